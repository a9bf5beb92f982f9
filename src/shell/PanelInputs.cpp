/*
 * Collects the widgets below a panel by container level, then empties or enables and recolours
 * them: walk descends only into widgets whose exact class is a plain container, treating tab pages
 * and scroll content as that container's inside, ClearInput chooses how to empty by widget type,
 * and EnablePanel applies both to everything ControlsBelow returns.
 */
#include "PanelInputs.h"
#include "DataGrid.h"
#include "NumEdit.h"
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// How deep EnablePanel reaches below its panel.
constexpr int PanelDepth = 5;

// Appends each child widget of `parent` before its own inside, skipping top-level windows; an
// exact tab widget or scroll area's other children, such as the tab bar, are never visited.
void walk(QWidget *parent, int level, int levels, QList<QWidget *> &out)
{
    // Example: with levels 2, a group box under the root is on level 1, its edits on level 2, and
    // anything inside those edits is left out.
    if (level > levels)
        return;
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        out << w;
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            // A derived tab widget counts as one control: its pages are neither listed nor walked.
            if (QByteArray(w->metaObject()->className()) == "QTabWidget")
                for (int i = 0; i < tabs->count(); ++i)
                    if (QWidget *page = tabs->widget(i)) {
                        out << page;
                        walk(page, level + 1, levels, out);
                    }
        } else if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
            if (QWidget *content = scroll->widget(); content && IsPlainContainer(w)) {
                out << content;
                walk(content, level + 1, levels, out);
            }
        } else if (IsPlainContainer(w)) {
            walk(w, level + 1, levels, out);
        }
    }
}

bool isEditLike(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w);
}

} // namespace

bool IsPlainContainer(const QWidget *w)
{
    const QByteArray cls = w->metaObject()->className();
    return cls == "QWidget" || cls == "QFrame" || cls == "QGroupBox" || cls == "QSplitter"
           || cls == "QStackedWidget" || cls == "QTabWidget" || cls == "QScrollArea";
}

QList<QWidget *> ControlsBelow(QWidget *root, int levels)
{
    QList<QWidget *> out;
    if (root)
        walk(root, 1, levels, out);
    return out;
}

bool ClearInput(QWidget *control, ComboClear combo)
{
    // NumEdit is tested before QLineEdit, from which it derives; otherwise a numeric edit would be
    // left empty instead of showing 0.
    if (auto *num = qobject_cast<NumEdit *>(control)) {
        num->setValue(0);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->clear();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        plain->clear();
    } else if (auto *text = qobject_cast<QTextEdit *>(control)) {
        text->clear();
    } else if (auto *box = qobject_cast<QComboBox *>(control)) {
        box->setCurrentIndex(combo == ComboClear::FirstEntry && box->count() > 0 ? 0 : -1);
    } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
        check->setChecked(false);
    } else if (auto *grid = qobject_cast<DataGrid *>(control)) {
        grid->clearRows();
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        if (!label->buddy() && !label->objectName().isEmpty())
            label->clear();
    } else {
        return false;
    }
    return true;
}

void EnablePanel(QWidget *panel, bool enabled, bool recolour, bool clear)
{
    for (QWidget *w : ControlsBelow(panel, PanelDepth)) {
        w->setEnabled(enabled);
        if (clear)
            ClearInput(w, ComboClear::FirstEntry);
        if (!recolour)
            continue;
        QPalette palette = w->palette();
        // Taken from the application's default palette rather than the widget's own, so a widget
        // recoloured earlier still gets the standard face.
        const QColor face = QPalette().color(QPalette::Button);
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QLabel *>(w)) {
            palette.setColor(QPalette::Window, face);
            // Without auto-fill the Window colour would not be painted behind a label or check
            // box.
            w->setAutoFillBackground(true);
        } else if (isEditLike(w)) {
            palette.setColor(QPalette::Base, enabled ? QPalette().color(QPalette::Base) : face);
        } else {
            // Containers and other controls keep their palette; only the enabled state and the
            // clearing apply to them.
            continue;
        }
        w->setPalette(palette);
    }
}
