/*
 * Opens every screen over a database holding only code lists and measures whether each combo, edit
 * and grid title has room for its widest content. It also checks that a grid's current row is
 * drawn with enough contrast. The helpers ask the style for the text area each widget really has.
 * Desk builds the database, attaches it and shows the main window, in that order.
 */
#include "DataGrid.h"
#include "E0Main.h"
#include "MaskEdit.h"
#include "SportsGrid.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include "ZZI000.h"
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Code lists of every head the screens read, with names of the lengths a resort uses.
QString codeLists()
{
    // Two fixed heads plus E0004 to E0026 (the 4-digit zero-padded arg), 25 heads in all; three
    // names each gives 75 rows.
    QStringList heads{QStringLiteral("I0005"), QStringLiteral("Z0008")};
    for (int h = 4; h <= 26; ++h)
        heads << QStringLiteral("E%1").arg(h, 4, 10, QLatin1Char('0'));
    // Names grow in length so that every combo must fit the longest.
    const QStringList names{QStringLiteral("정상"), QStringLiteral("기문(레이싱)"), QStringLiteral("카빙스키 상급자용")};
    QString script;
    for (const QString &head : heads)
        for (int i = 0; i < names.size(); ++i)
            script += QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3) "
                                     "VALUES ('%1', '0%2', '%3', '%4', 'Y', 'Y');")
                          .arg(head)
                          .arg(i + 1)
                          .arg(names.at(i), head == QLatin1String("E0016") ? QStringLiteral("3") : QStringLiteral("Y"));
    return script;
}

// Pixels a combo has for the text of its current entry.
int comboTextWidth(const QComboBox *combo)
{
    QStyleOptionComboBox opt;
    // The option is filled like the combo's own paint, so the edit-field rect is the one the style
    // really draws text in.
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width();
}

// Pixels an edit has for its text (the edit's own margin of 2 on each side).
int editTextWidth(const QLineEdit *edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    // The frame width matters because SE_LineEditContents is the area inside the frame.
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    const QMargins m = edit->textMargins();
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width() - m.left() - m.right() - 4;
}

// What an edit must show whole: a mask filled with digits, or a short code or
// number of its full length.
QString longestEntry(const QLineEdit *edit)
{
    if (const auto *mask = qobject_cast<const MaskEdit *>(edit))
        return QString(mask->editMask()).replace(QLatin1Char('9'), QLatin1Char('0'));
    // A place-code edit with maxLength 2 needs "00"; longer edits, including the default
    // maxLength, are free text and return empty so they are skipped.
    if (edit->maxLength() <= 10)
        return QString(edit->maxLength(), QLatin1Char('0'));
    return {};
}

bool insideGrid(const QWidget *w)
{
    // Editors anywhere under an item view belong to grid editing and are skipped.
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

// The colour most pixels of the area have, and the pixel that stands out most from it.
QPair<QColor, QColor> backgroundAndText(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    // Both edges of the rect are inclusive.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    // The most frequent colour is the background; on a tie the first one met in hash order wins.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), background = it.key();
    QColor text;
    double best = 0;
    // The text colour is whichever pixel colour contrasts most with the background.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = ContrastRatio(QColor(it.key()), QColor(background));
        if (c > best)
            best = c, text = QColor(it.key());
    }
    return {QColor(background), text};
}
} // namespace

// The main window shown over a database holding only the code lists.
struct Desk
{
    TestDatabase db{QStringLiteral("sqlite")};
    PresenterGuard presenter;
    std::unique_ptr<TfrmE0Main> main;

    Desk()
    {
        // The code lists are inserted before the database is attached, so screens read them from
        // the start.
        db.exec(codeLists());
        db.attachToDataModule();
        main = std::make_unique<TfrmE0Main>();
        main->show();
    }
};

// Every screen as a clerk sees it: inputs wide enough for what they hold, grid
// titles whole, the current row readable.
class TestLegibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Login::ExeDir = m_dir.path() + QLatin1Char('/');
        TfrmZZMain::setProjectId(QStringLiteral("SPORTS"));
    }

    void inputsAndTitlesFit()
    {
        Desk desk;
        TfrmE0Main &w = *desk.main;
        QStringList faults;
        int combos = 0, titles = 0;
        for (const QString &id : TfrmE0Main::programIds()) {
            if (!TfrmE0Main::hasScreen(id))
                continue;
            QVERIFY2(w.OpenProgram(id, id), qPrintable(id));
            QWidget *screen = w.programAt(w.activeIndex());
            // Lets pending layout events run so widths are measured as shown.
            QTest::qWait(0);
            for (QComboBox *c : screen->findChildren<QComboBox *>()) {
                // Hidden combos, combos in a grid and empty combos are not counted.
                if (!c->isVisibleTo(screen) || insideGrid(c) || c->count() == 0)
                    continue;
                ++combos;
                int widest = 0;
                for (int i = 0; i < c->count(); ++i)
                    widest = qMax(widest, c->fontMetrics().horizontalAdvance(c->itemText(i)));
                if (comboTextWidth(c) < widest)
                    faults << QStringLiteral("%1 %2: %3 < %4").arg(id, c->objectName()).arg(comboTextWidth(c)).arg(widest);
            }
            for (QLineEdit *e : screen->findChildren<QLineEdit *>()) {
                const QString longest = longestEntry(e);
                // Edits with nothing to measure, hidden ones, grid editors and the inner edits of
                // combos and spin boxes are skipped.
                if (longest.isEmpty() || !e->isVisibleTo(screen) || insideGrid(e)
                    || qobject_cast<QComboBox *>(e->parentWidget()) || qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
                    continue;
                const int needed = e->fontMetrics().horizontalAdvance(longest);
                if (editTextWidth(e) < needed)
                    faults << QStringLiteral("%1 %2: %3 < %4").arg(id, e->objectName()).arg(editTextWidth(e)).arg(needed);
            }
            for (DataGrid *g : screen->findChildren<DataGrid *>()) {
                if (!g->isVisibleTo(screen))
                    continue;
                const QHeaderView *header = g->horizontalHeader();
                const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                for (int c = 0; c < g->columnCount(); ++c) {
                    const QString title = g->column(c).title;
                    if (g->isColumnHidden(c) || title.isEmpty())
                        continue;
                    ++titles;
                    // The header margin counts on both sides of the title.
                    const int needed = header->fontMetrics().horizontalAdvance(title) + 2 * margin;
                    if (header->sectionSize(c) < needed)
                        faults << QStringLiteral("%1 %2 \"%3\": %4 < %5")
                                      .arg(id, g->objectName(), title)
                                      .arg(header->sectionSize(c))
                                      .arg(needed);
                }
            }
            // Each screen is closed before the next one opens.
            QVERIFY(w.closeActiveProgram());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Fails if the loop measured no combo or no title, which would make the first check empty.
        QVERIFY(combos > 0 && titles > 0);
    }

    // The current row's text against its background, as drawn.
    void currentRowContrast_data()
    {
        // One case uses a standalone grid with the sports colours; the other uses the grid of the
        // EBI020 entry screen.
        QTest::addColumn<bool>("entryBase");
        QTest::newRow("inquiry and lookup grids") << false;
        QTest::newRow("entry screens") << true;
    }
    void currentRowContrast()
    {
        QFETCH(bool, entryBase);
        Desk desk;
        TfrmE0Main &w = *desk.main;
        DataGrid *grid = nullptr;
        std::unique_ptr<DataGrid> own;
        if (entryBase) {
            QVERIFY(w.OpenProgram(QStringLiteral("장비등록"), QStringLiteral("EBI020")));
            grid = w.programAt(w.activeIndex())->findChild<DataGrid *>(QStringLiteral("rgrGrid"));
        } else {
            own = std::make_unique<DataGrid>();
            own->setColors(SportsGridColors());
            DataGridColumn c;
            c.title = QStringLiteral("이름");
            c.width = 160;
            own->setColumns({c});
            own->resize(200, 120);
            own->show();
            grid = own.get();
        }
        QVERIFY(grid);
        int shown = 0;
        // The text goes in the first column that is not hidden.
        while (shown < grid->columnCount() && grid->isColumnHidden(shown))
            ++shown;
        QVERIFY(shown < grid->columnCount());
        // Two rows, so a non-current row exists next to the current one.
        for (int r = 0; r < 2; ++r) {
            grid->appendRow();
            // The cell text mixes Hangul, Latin letters and digits.
            grid->setCell(r, shown, QStringLiteral("가나다 WM 88"));
        }
        // With row 0 current and the grid focused, the cell is drawn as a focused current row; the
        // wait lets it paint.
        grid->setCurrentRow(0);
        grid->setFocus();
        QTest::qWait(0);
        const QImage shot = grid->viewport()->grab().toImage();
        // Shrinks the cell by 1 pixel on each side so grid lines do not count as text or
        // background.
        const QRect cell = grid->visualRect(grid->gridModel()->index(0, shown)).adjusted(1, 1, -1, -1);
        const auto [background, text] = backgroundAndText(shot, cell);
        const double contrast = ContrastRatio(background, text);
        // The current row must reach a contrast ratio of at least 4.5.
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), background.name()).arg(contrast)));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
