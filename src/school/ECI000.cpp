/*
 * Builds the shared parts of the ski school entry screens on top of TfrmEZI010. The body is a
 * two-column grid: addCaption puts a caption at column 0 of the current line, and addLine or
 * addWide fill that line and advance m_line, so a caption must come just before its line. The
 * factory methods create inputs on m_panBody and bind each one by its title. Look-up fields
 * register pick and exit callbacks in m_lookups, and eventFilter runs pick on F1 and exit on
 * focus-out, but only when the field was typed into during that visit (tracked in m_edited) or is
 * the season field. Head finders in m_headFinders run their callback on Enter, and a DbError
 * thrown by any of these callbacks is shown instead of passed on.
 */
#include "ECI000.h"
#include "ByteLimit.h"
#include "CodeCombo.h"
#include "Cp949.h"
#include "DataGrid.h"
#include "DbError.h"
#include "FormHelpers.h"
#include "EZC000.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "Pickers.h"
#include "ZZC000.h"
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {
// The season code list head, passed both to the picker and to the name look-up so that the two
// read the same list.
const QString kSeasonHead = QStringLiteral("E0004");
} // namespace

TfrmECI000::TfrmECI000(QWidget *parent) : TfrmEZI010(parent)
{
    // A trailing stretch after the grid keeps the lines packed at the top when the panel is taller
    // than they are.
    auto *outer = new QVBoxLayout(m_panBody);
    outer->setContentsMargins(8, 8, 8, 8);
    m_body = new QGridLayout;
    outer->addLayout(m_body);
    outer->addStretch();
}

// Does not advance m_line. The addLine that follows puts its inputs in column 1 of the same row
// and moves on, so two captions in a row would land in the same cell.
QLabel *TfrmECI000::addCaption(const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption, m_panBody);
    label->setObjectName(name);
    m_body->addWidget(label, m_line, 0);
    return label;
}

void TfrmECI000::addLine(std::initializer_list<QWidget *> widgets)
{
    // The trailing stretch keeps the inputs at their own widths, packed to the left of the line.
    auto *line = new QHBoxLayout;
    for (QWidget *w : widgets)
        line->addWidget(w);
    line->addStretch();
    m_body->addLayout(line, m_line++, 1);
}

void TfrmECI000::addWide(QWidget *widget)
{
    // Spans columns 0 and 1 of the current line, so it must not follow an addCaption on that line
    // or it would cover the caption.
    m_body->addWidget(widget, m_line++, 0, 1, 2);
}

QLineEdit *TfrmECI000::edit(const QString &name, int maxBytes, const QString &title)
{
    auto *e = new QLineEdit(m_panBody);
    e->setObjectName(name);
    LimitBytes(e, maxBytes);
    BindControl(e, title);
    return e;
}

QLineEdit *TfrmECI000::digitsEdit(const QString &name, int digits, const QString &title)
{
    auto *e = edit(name, digits, title);
    // The pattern accepts between zero and `digits` ASCII digits, so the field can still be
    // emptied. For example, digits 3 gives "[0-9]{0,3}" and a width of 3*9+16 = 43 pixels.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), e));
    e->setFixedWidth(digits * 9 + 16);
    return e;
}

QLineEdit *TfrmECI000::readOnlyEdit(const QString &name, const QString &title)
{
    auto *e = edit(name, 0, title);
    e->setReadOnly(true);
    // The field cannot take focus, so Tab passes over it; only look-ups fill it.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

MaskEdit *TfrmECI000::maskEdit(const QString &name, const QString &mask, const QString &title)
{
    auto *e = new MaskEdit(m_panBody);
    e->setObjectName(name);
    e->setEditMask(mask);
    // The width counts every mask character, separators included. For example, "999-999" is 7
    // characters, giving 7*9+16 = 79 pixels.
    e->setFixedWidth(mask.size() * 9 + 16);
    BindControl(e, title);
    return e;
}

CodeCombo *TfrmECI000::combo(const QString &name, const QString &title)
{
    auto *c = new CodeCombo(m_panBody);
    c->setObjectName(name);
    c->setMinimumWidth(140);
    BindControl(c, title);
    return c;
}

QPlainTextEdit *TfrmECI000::memo(const QString &name, int maxBytes, const QString &title)
{
    auto *m = new QPlainTextEdit(m_panBody);
    m->setObjectName(name);
    m->setTabChangesFocus(true);
    m->setFixedHeight(60);
    // What does not fit the column is cut at a whole character, as an edit refuses it.
    connect(m, &QPlainTextEdit::textChanged, this, [m, maxBytes] {
        const QString text = m->toPlainText();
        if (Cp949::byteLength(text) <= maxBytes)
            return;
        // Replacing the text moves the cursor, so the old position is put back, clamped to the
        // shorter text's length.
        QTextCursor at = m->textCursor();
        const int position = at.position();
        m->setPlainText(Cp949::truncateToBytes(text, maxBytes));
        at.setPosition(qMin(position, int(m->toPlainText().size())));
        m->setTextCursor(at);
    });
    BindControl(m, title);
    return m;
}

NumEdit *TfrmECI000::numEdit(const QString &name, int digits, const QString &title)
{
    auto *n = new NumEdit(m_panBody);
    n->setObjectName(name);
    n->setMaxDigits(digits);
    n->setAlignment(Qt::AlignRight);
    // For example, 5 digits gives 5*9+20 = 65 pixels, with room for right-aligned numbers.
    n->setFixedWidth(digits * 9 + 20);
    BindControl(n, title);
    return n;
}

QLabel *TfrmECI000::display(const QString &name, const QString &title)
{
    auto *l = new QLabel(m_panBody);
    l->setObjectName(name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(80);
    BindControl(l, title);
    return l;
}

QToolButton *TfrmECI000::lookupButton(const QString &name)
{
    return MakeLookupButton(name);
}

void TfrmECI000::fillCodes(CodeCombo *combo, const QString &head, int column)
{
    try {
        // A DbError while loading the codes is shown and building goes on; the list column then
        // gets whatever items the combo holds.
        FillCodeCombo(combo, head);
    } catch (const DbError &e) {
        ShowError(e.message());
    }
    // A negative column leaves the list's pick lists alone.
    if (column >= 0)
        m_rgrGrid->setPickList(column, combo->items(), combo->values());
    // An empty combo keeps index -1, which row checks read as a missing value.
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

void TfrmECI000::addLookup(QWidget *field, QToolButton *button, const std::function<void()> &pick,
                           const std::function<void()> &exit)
{
    // QHash::insert replaces an earlier registration for the same field, so only the last pick and
    // exit are kept.
    m_lookups.insert(field, {pick, exit});
    field->installEventFilter(this);
    // textEdited fires only for the user's own typing, not for setText, so values filled in by a
    // row display or a picker do not mark the field as typed.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        connect(edit, &QLineEdit::textEdited, this, [this, field] { m_edited.insert(field); });
    if (button && pick)
        connect(button, &QToolButton::clicked, this, [this, button, pick] {
            // The picker runs only while the button is enabled.
            if (button->isEnabled())
                pick();
        });
}

bool TfrmECI000::cancelOrCloseFocused() const
{
    QWidget *focus = QApplication::focusWidget();
    // While focus is on Cancel or Close, text changes come from restoring or closing the record,
    // and callers use this to leave the looked-up names alone.
    return focus && (focus == m_bbtCancel || focus == m_bbtClose);
}

void TfrmECI000::clearOnChange(QLineEdit *source, const QList<QWidget *> &dependents)
{
    connect(source, &QLineEdit::textChanged, this, [this, dependents] {
        // While m_loading is set, number and names arrive together from the row, so clearing here
        // would wipe the saved names.
        if (m_loading || cancelOrCloseFocused())
            return;
        // Only QLineEdit and QLabel dependents are cleared; any other widget type in the list is
        // left as it is.
        for (QWidget *w : dependents) {
            if (auto *e = qobject_cast<QLineEdit *>(w))
                e->clear();
            else if (auto *l = qobject_cast<QLabel *>(w))
                l->clear();
        }
    });
}

bool TfrmECI000::isNewDuplicate() const
{
    // The last list column is read as a marker. A row holding "Y" there never counts as a new
    // duplicate; otherwise the answer is HasDuplicateKey's. Having no current row (-1) gives
    // false.
    const int row = m_rgrGrid->currentRow();
    const int temp = m_rgrGrid->columnCount() - 1;
    return row >= 0 && m_rgrGrid->cell(row, temp) != QLatin1String("Y") && HasDuplicateKey();
}

// ---- shared look-ups

void TfrmECI000::memberLookup(QLineEdit *memberNo, QToolButton *button, QLineEdit *name, QWidget *next)
{
    clearOnChange(memberNo, {name});
    // The lambdas hold the widget pointers by value, so each look-up keeps its own fields however
    // many are wired.
    addLookup(memberNo, button, [=, this] { pickMember(memberNo, name, next); }, [=, this] { memberExit(memberNo, name); });
}

void TfrmECI000::zipLookup(MaskEdit *zip, QToolButton *button, QLineEdit *address, QWidget *next)
{
    clearOnChange(zip, {address});
    addLookup(zip, button, [=, this] { pickZip(zip, address, next); }, [=, this] { zipExit(zip, address); });
}

void TfrmECI000::lecturerLookup(QLineEdit *empNo, QToolButton *button, QLineEdit *name, QWidget *next)
{
    clearOnChange(empNo, {name});
    addLookup(empNo, button, [=, this] { pickLecturer(empNo, name, next); }, [=, this] { lecturerExit(empNo, name); });
}

void TfrmECI000::memberExit(QLineEdit *memberNo, QLineEdit *name)
{
    // An empty number leaves the name untouched; clearOnChange has already emptied it when the
    // number changed.
    const QString no = memberNo->text().trimmed();
    if (!no.isEmpty())
        name->setText(GetMemberName(no));
}

void TfrmECI000::pickMember(QLineEdit *memberNo, QLineEdit *name, QWidget *next)
{
    QString no, chosen;
    // An empty filter opens the picker unfiltered. Cancelling returns focus to the number so it
    // can be typed instead.
    if (PickMember(QString(), no, chosen)) {
        memberNo->setText(no);
        name->setText(chosen);
        next->setFocus();
    } else {
        memberNo->setFocus();
    }
}

void TfrmECI000::zipExit(MaskEdit *zip, QLineEdit *address)
{
    const QString code = zip->value().trimmed();
    // The address is looked up only for a non-empty code, and it is stored trimmed.
    if (!code.isEmpty())
        address->setText(GetZipAddress(code).trimmed());
}

void TfrmECI000::pickZip(MaskEdit *zip, QLineEdit *address, QWidget *next)
{
    PickZipInto(zip, address, next);
}

void TfrmECI000::lecturerExit(QLineEdit *empNo, QLineEdit *name)
{
    const QString no = empNo->text().trimmed();
    // Unlike memberExit, an emptied number also clears the name.
    name->setText(no.isEmpty() ? QString() : GetEmployeeInfo(no).name);
}

void TfrmECI000::pickLecturer(QLineEdit *empNo, QLineEdit *name, QWidget *next)
{
    Instructor chosen;
    if (PickInstructor(QString(), chosen)) {
        empNo->setText(chosen.empNo);
        name->setText(chosen.name);
        next->setFocus();
    } else {
        empNo->setFocus();
    }
}

// ---- trainee lines

TfrmECI000::MemberLines TfrmECI000::addMemberLines()
{
    // The member look-up is not wired here because the input that follows the name does not exist
    // yet; the caller passes it to memberLookup.
    MemberLines lines{};
    addCaption(QStringLiteral("lblMemberNo"), QStringLiteral("회원번호"));
    lines.memberNo = edit(QStringLiteral("edtMemberNo"), 10, QStringLiteral("회원번호"));
    lines.button = lookupButton(QStringLiteral("bbtMemberNo"));
    addLine({lines.memberNo, lines.button});
    addCaption(QStringLiteral("lblTrainerName"), QStringLiteral("*수강자명"));
    lines.name = edit(QStringLiteral("edtTrainerName"), 30, QStringLiteral("수강자명"));
    addLine({lines.name});
    return lines;
}

std::pair<CodeCombo *, QLineEdit *> TfrmECI000::addSexAndAge(bool required)
{
    // `required` only prefixes "*" to the two captions; the subclasses' row checks decide what is
    // really required.
    const QString star = required ? QStringLiteral("*") : QString();
    addCaption(QStringLiteral("lblSex"), star + QStringLiteral("성별"));
    CodeCombo *sex = combo(QStringLiteral("cboSex"), QStringLiteral("성별"));
    // The age caption sits inline after the sex combo, not in column 0, so both share one grid
    // line.
    auto *ageLabel = new QLabel(star + QStringLiteral("나이"), m_panBody);
    ageLabel->setObjectName(QStringLiteral("lblAge"));
    QLineEdit *age = digitsEdit(QStringLiteral("edtAge"), 3, QStringLiteral("나이"));
    addLine({sex, ageLabel, age});
    return {sex, age};
}

void TfrmECI000::addAddressLines()
{
    addCaption(QStringLiteral("lblZipCode"), QStringLiteral("우편번호"));
    MaskEdit *zip = maskEdit(QStringLiteral("wmeZipCode"), QStringLiteral("999-999"), QStringLiteral("우편번호"));
    QToolButton *button = lookupButton(QStringLiteral("bbtZipCode"));
    QLineEdit *address = readOnlyEdit(QStringLiteral("edtAddr1"), QStringLiteral("주소1"));
    addLine({zip, button, address});
    addCaption(QStringLiteral("lblAddr2"), QStringLiteral("주소2"));
    QLineEdit *address2 = edit(QStringLiteral("wlbAddr2"), 60, QStringLiteral("주소2"));
    addLine({address2});
    // Wired last, so the picker can move focus on to 주소2 once a zip has been chosen.
    zipLookup(zip, button, address, address2);
}

void TfrmECI000::addLecturerAndRemarks(int remarkBytes)
{
    addCaption(QStringLiteral("lblLecturerEmpNo"), QStringLiteral("담당강사"));
    QLineEdit *empNo = edit(QStringLiteral("edtLecturerEmpNo"), 8, QStringLiteral("담당강사사번"));
    empNo->setFixedWidth(80);
    QToolButton *button = lookupButton(QStringLiteral("bbtLecturerEmpNo"));
    QLineEdit *name = readOnlyEdit(QStringLiteral("edtLecturerName"), QStringLiteral("담당강사명"));
    addLine({empNo, button, name});
    addCaption(QStringLiteral("lblSpeRemark"), QStringLiteral("특이사항"));
    QLineEdit *speRemark = edit(QStringLiteral("edtSpeRemark"), remarkBytes, QStringLiteral("특이사항"));
    addLine({speRemark});
    addCaption(QStringLiteral("lblRemark"), QStringLiteral("비고"));
    addLine({edit(QStringLiteral("edtRemark"), remarkBytes, QStringLiteral("비고"))});
    // After a lecturer is picked, focus moves on to 특이사항.
    lecturerLookup(empNo, button, name, speRemark);
}

QLineEdit *TfrmECI000::addHeadFinder(const QString &labelName, const QString &caption, const QString &name, int maxLength,
                                     const std::function<void()> &enter)
{
    // The first call gives the head panel a line holding only a stretch and shows it; later calls
    // reuse that line.
    if (!m_panHead->layout()) {
        auto *line = new QHBoxLayout(m_panHead);
        line->setContentsMargins(8, 4, 8, 4);
        line->addStretch();
        m_panHead->setFixedHeight(40);
        m_panHead->show();
    }
    // Relies on the head panel's layout being the QHBoxLayout created above.
    auto *line = static_cast<QHBoxLayout *>(m_panHead->layout());
    auto *label = new QLabel(caption, m_panHead);
    label->setObjectName(labelName);
    auto *e = new QLineEdit(m_panHead);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    QFont big = e->font();
    // The finder is drawn 1.4 times larger and bold. Its width is maxLength*14+24, for example 8
    // gives 136 pixels.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    e->setFont(big);
    e->setFixedWidth(maxLength * 14 + 24);
    // The stretch is always last. With an empty line the count is 1, so at is 0; after one finder
    // (a label and an edit) the count is 3, so at is 2, and finders appear left to right in the
    // order they were added.
    const int at = line->count() - 1; // before the stretch
    line->insertWidget(at, label);
    line->insertWidget(at + 1, e);
    // Enter acts here instead of moving on to the next input.
    m_headFinders.insert(e, enter);
    e->installEventFilter(this);
    return e;
}

int TfrmECI000::findRow(int column, const QString &value) const
{
    // A linear scan with an exact string match; the first matching row wins.
    for (int r = 0; r < m_rgrGrid->rowCount(); ++r)
        if (m_rgrGrid->cell(r, column) == value)
            return r;
    return -1;
}

// ---- season

void TfrmECI000::buildSeason()
{
    auto *label = new QLabel(QStringLiteral("*시즌"));
    label->setObjectName(QStringLiteral("lblSeason"));
    m_edtSeason = new QLineEdit;
    m_edtSeason->setObjectName(QStringLiteral("edtSeason"));
    m_edtSeason->setMaxLength(2);
    m_edtSeason->setFixedWidth(36);
    // Season codes are Latin letters and digits, kept in upper case.
    m_edtSeason->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]{0,2}")), m_edtSeason));
    // Input methods are disabled, so no composed Hangul can enter the code.
    m_edtSeason->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_bbtSeason = lookupButton(QStringLiteral("bbtSeason"));
    m_wlbSeason = new QLabel;
    m_wlbSeason->setObjectName(QStringLiteral("wlbSeason"));
    m_wlbSeason->setMinimumWidth(120);
    m_wlbSeason->setFrameShape(QFrame::StyledPanel);
    for (QWidget *w : std::initializer_list<QWidget *>{label, m_edtSeason, m_bbtSeason, m_wlbSeason})
        addSearchField(w);
    watchInput(m_edtSeason);
    // setText moves the cursor to the end, so the position from before the upper-casing is
    // restored.
    connect(m_edtSeason, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int at = m_edtSeason->cursorPosition();
        m_edtSeason->setText(text.toUpper());
        m_edtSeason->setCursorPosition(at);
    });
    // A changed code has no name until it is looked up again; the search
    // fields do not mark the record changed.
    connect(m_edtSeason, &QLineEdit::textChanged, this, [this] {
        if (!cancelOrCloseFocused())
            m_wlbSeason->clear();
    });
    // The season is registered directly rather than through addLookup, so its typing is not
    // tracked; eventFilter therefore runs seasonExit on every leave. F1 clicks the button, so the
    // button's enabled check applies to it too.
    m_lookups.insert(m_edtSeason, {[this] { m_bbtSeason->click(); }, [this] { seasonExit(); }});
    m_edtSeason->installEventFilter(this);
    connect(m_bbtSeason, &QToolButton::clicked, this, [this] {
        if (!m_bbtSeason->isEnabled())
            return;
        QString code, name;
        // On success the code and its name are set together, then the seasonPicked hook runs,
        // which does nothing unless a subclass overrides it.
        if (PickCode(QStringLiteral("스키 시즌구분"), kSeasonHead, code, name)) {
            m_edtSeason->setText(code);
            m_wlbSeason->setText(name);
            seasonPicked();
        } else {
            m_edtSeason->setFocus();
        }
    });
}

void TfrmECI000::seasonExit()
{
    const QString season = m_edtSeason->text().trimmed();
    // An empty code leaves the name label as it is.
    if (!season.isEmpty())
        m_wlbSeason->setText(GetCodeName(kSeasonHead, season));
}

bool TfrmECI000::checkSeason(bool focusOnFailure)
{
    // A null focus reports a failure without moving focus.
    QWidget *focus = focusOnFailure ? m_edtSeason : nullptr;
    if (m_edtSeason->text().trimmed().isEmpty())
        return missing(QStringLiteral("*시즌"), focus);
    // For example, typing "A1" and pressing F3 without leaving the field leaves the label empty.
    // seasonExit fills it here, and if it is still empty the code counts as invalid.
    if (m_wlbSeason->text().isEmpty())
        seasonExit();
    if (m_wlbSeason->text().isEmpty())
        return wrong(QStringLiteral("*시즌"), focus);
    return true;
}

bool TfrmECI000::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    // Enter in a head finder is consumed, so the base filter never treats it as moving on to the
    // next input.
    if (event->type() == QEvent::KeyPress && w && m_headFinders.contains(w)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            try {
                m_headFinders.value(w)();
            } catch (const DbError &error) {
                ShowError(error.message());
            }
            return true;
        }
    }
    const auto it = w ? m_lookups.constFind(w) : m_lookups.cend();
    if (it != m_lookups.cend()) {
        if (event->type() == QEvent::FocusIn) {
            // Entering the field clears its typed flag, so only typing during this visit counts on
            // leaving.
            m_edited.remove(w);
        } else if (event->type() == QEvent::FocusOut) {
            // Only what the user typed is looked up again: passing through a
            // saved row keeps the names it was saved with.
            const bool typed = m_edited.contains(w) || w == m_edtSeason;
            m_edited.remove(w);
            if (typed && it->exit) {
                try {
                    it->exit();
                } catch (const DbError &e) {
                    ShowError(e.message());
                }
            }
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            if (it->pick && w->isEnabled()) {
                // The callable is copied before the call, so it stays alive even if the picker
                // changes m_lookups.
                const std::function<void()> pick = it->pick;
                pick();
            }
            // F1 is consumed even when the field is disabled or has no picker.
            return true;
        }
    }
    // All other events, and those of unregistered widgets, go to the base filter.
    return TfrmEZI010::eventFilter(watched, event);
}
