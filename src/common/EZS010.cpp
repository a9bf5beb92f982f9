/*
 * Lays out the search conditions of report screens and carries their query and total steps. The
 * constructor puts a grid-layout panel into the search field. Each add* helper places its inputs
 * through addLabeled, which tags every input with its caption and hooks focusable ones into
 * eventFilter and watchInput. The season field looks up its name on focus-out and opens its picker
 * on F1, and the check* helpers refuse bad conditions before a search. setStatement binds code
 * heads and values into qryQuery. showTotal then reuses those parameter values in qryFooter for
 * the footer total, and addRowDetails mirrors the current row into panInfo.
 */
#include "EZS010.h"
#include "PrintLayout.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DbError.h"
#include "FormHelpers.h"
#include "EZC000.h"
#include "MaskEdit.h"
#include "Pickers.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include <QBoxLayout>
#include "DateEdit.h"
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

namespace {
// Dynamic property name under which addLabeled stores each input's caption and labelCaption reads
// it back.
const char *const kCaption = "conditionCaption";
// Serves as the first filter entry's text and value, and as the default word for an open period
// bound.
const QString kAll = QStringLiteral("[전체]");
const QString kSeasonHead = QStringLiteral("E0004");
} // namespace

TfrmEZS010::TfrmEZS010(QWidget *parent) : TfrmEZS000(parent)
{
    m_conditions = new QWidget;
    m_conditions->setObjectName(QStringLiteral("panConditions"));
    m_conditionLayout = new QGridLayout(m_conditions);
    m_conditionLayout->setContentsMargins(0, 0, 0, 0);
    m_conditionLayout->setVerticalSpacing(2);
    addSearchField(m_conditions);
}

QLabel *TfrmEZS010::addLabeled(int row, const QString &labelName, const QString &caption, QList<QWidget *> inputs)
{
    // m_rowFill counts the groups already in each row, and each new group takes the next column:
    // two calls for row 1 land in columns 0 and 1 of that row.
    while (m_rowFill.size() <= row)
        m_rowFill << 0;
    auto *label = new QLabel(caption, m_conditions);
    label->setObjectName(labelName);
    auto *line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(label);
    for (QWidget *w : inputs) {
        line->addWidget(w);
        w->setProperty(kCaption, caption);
        // Labels and widgets without focus, such as the period's tilde, get the caption but no
        // filter or watch.
        if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel *>(w)) {
            w->installEventFilter(this);
            watchInput(w);
        }
    }
    m_conditionLayout->addLayout(line, row, m_rowFill[row]++, Qt::AlignLeft);
    // The panel's height follows the row just added: row 1 gives 14 + 28 * 2 = 70 pixels, row 2
    // gives 98; row 0 leaves the height alone.
    if (row > 0)
        m_panSearch->setFixedHeight(14 + 28 * (row + 1));
    return label;
}

CodeCombo *TfrmEZS010::addArea(int row, const QString &caption)
{
    m_cboArea = new CodeCombo;
    m_cboArea->setObjectName(QStringLiteral("cboArea"));
    m_cboArea->setMinimumWidth(100);
    addLabeled(row, QStringLiteral("lblArea"), caption, {m_cboArea});
    // A failed fill shows its error and leaves the combo in place, possibly empty, which is why
    // the index is set only when entries exist.
    try {
        FillCodeCombo(m_cboArea, QStringLiteral("E0017"));
    } catch (const DbError &e) {
        ShowError(e.message());
    }
    if (m_cboArea->count() > 0)
        m_cboArea->setCurrentIndex(0);
    return m_cboArea;
}

CodeCombo *TfrmEZS010::addCodeFilter(int row, const QString &name, const QString &caption, const QString &head)
{
    auto *combo = new CodeCombo;
    combo->setObjectName(name);
    combo->setMinimumWidth(110);
    // Added before the code list so it is index 0, which filterValue reads as no filter.
    combo->addItemValue(kAll, kAll);
    try {
        FillCodeCombo(combo, head);
    } catch (const DbError &e) {
        ShowError(e.message());
    }
    combo->setCurrentIndex(0);
    // The label name takes the combo name from its fourth character, e.g. "cboKind" gives
    // "lblKind".
    addLabeled(row, QStringLiteral("lbl") + name.mid(3), caption, {combo});
    return combo;
}

QString TfrmEZS010::filterValue(const CodeCombo *combo)
{
    // Index 0 (the all entry) and no selection (-1) both yield "".
    return combo->currentIndex() > 0 ? combo->value() : QString();
}

QDateEdit *TfrmEZS010::addDatePicker(int row, const QString &caption)
{
    auto *picker = new DateEdit;
    picker->setObjectName(QStringLiteral("dtpDate"));
    picker->setCaption(caption);
    addLabeled(row, QStringLiteral("lblDate"), caption, {picker});
    WatchDatePicker(picker);
    return picker;
}

void TfrmEZS010::addSeason(int row)
{
    m_edtSeason = new QLineEdit;
    m_edtSeason->setObjectName(QStringLiteral("edtSeason"));
    m_edtSeason->setMaxLength(2);
    m_edtSeason->setFixedWidth(36);
    m_sbtSeason = MakeLookupButton(QStringLiteral("sbtSeason"));
    m_wlbSeasonName = new QLabel;
    m_wlbSeasonName->setObjectName(QStringLiteral("wlbSeasonName"));
    m_wlbSeasonName->setMinimumWidth(110);
    m_wlbSeasonName->setFrameShape(QFrame::StyledPanel);
    addLabeled(row, QStringLiteral("lblSeason"), QStringLiteral("*시즌"), {m_edtSeason, m_sbtSeason, m_wlbSeasonName});
    // textEdited fires only on user edits, so the setText here does not trigger it again; the
    // cursor is put back where it was.
    connect(m_edtSeason, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int at = m_edtSeason->cursorPosition();
        m_edtSeason->setText(text.toUpper());
        m_edtSeason->setCursorPosition(at);
    });
    // Any change of the code clears the name, so a name never stands beside a code it was not
    // looked up for.
    connect(m_edtSeason, &QLineEdit::textChanged, m_wlbSeasonName, &QLabel::clear);
    connect(m_sbtSeason, &QToolButton::clicked, this, &TfrmEZS010::pickSeason);
}

void TfrmEZS010::addPeriod(int row, const QString &caption)
{
    m_periodCaption = caption;
    auto mask = [&caption](const QString &name) {
        auto *e = new MaskEdit;
        e->setObjectName(name);
        e->setEditMask(QStringLiteral("9999-99-99"));
        e->setFixedWidth(90);
        e->setCaption(caption);
        return e;
    };
    m_wmeDateFrom = mask(QStringLiteral("wmeDateFrom"));
    m_wmeDateTo = mask(QStringLiteral("wmeDateTo"));
    auto *tilde = new QLabel(QStringLiteral("∼"));
    tilde->setObjectName(QStringLiteral("lblDateTilde"));
    addLabeled(row, QStringLiteral("lblPeriod"), caption, {m_wmeDateFrom, tilde, m_wmeDateTo});
}

DateEdit *TfrmEZS010::todayPicker(const QString &name, const QString &caption)
{
    auto *picker = new DateEdit;
    picker->setObjectName(name);
    picker->setCaption(caption);
    picker->setDate(QDate::currentDate());
    return picker;
}

void TfrmEZS010::lookUpSeason()
{
    // An empty code is not looked up; the name stays empty.
    const QString code = season();
    if (!code.isEmpty())
        m_wlbSeasonName->setText(GetCodeName(kSeasonHead, code));
}

void TfrmEZS010::pickSeason()
{
    QString code, name;
    if (PickCode(QStringLiteral("스키 시즌구분"), kSeasonHead, code, name)) {
        // Code before name: setting the code clears the name through textChanged.
        m_edtSeason->setText(code);
        m_wlbSeasonName->setText(name);
        // With neither widget set the focus stays where the dialog left it.
        if (m_seasonNext)
            m_seasonNext->setFocus();
        else if (m_cboArea)
            m_cboArea->setFocus();
    } else {
        m_edtSeason->setFocus();
    }
}

QString TfrmEZS010::season() const
{
    return m_edtSeason ? m_edtSeason->text().trimmed() : QString();
}

QString TfrmEZS010::seasonName() const
{
    return m_wlbSeasonName ? m_wlbSeasonName->text() : QString();
}

bool TfrmEZS010::checkSeason()
{
    // Screens without a season field pass.
    if (!m_edtSeason)
        return true;
    auto refuse = [this](const QString &text) {
        ShowInfo(QStringLiteral("*시즌") + text);
        m_edtSeason->setFocus();
        return false;
    };
    if (season().isEmpty())
        return refuse(QStringLiteral("을(를) 먼저 입력하십시오."));
    // F3 straight from the season field: the name was not looked up yet.
    if (seasonName().isEmpty())
        lookUpSeason();
    // The lookup found no name for the code, so the code is refused with the wrong-entry wording.
    if (seasonName().isEmpty())
        return refuse(QStringLiteral("을(를) 정확히 입력하십시오."));
    return true;
}

bool TfrmEZS010::seasonSearchUsable()
{
    // The season is checked only when the search button is usable.
    return ButtonUsable(m_bbtSearch, this) && checkSeason();
}

bool TfrmEZS010::checkPeriod()
{
    // Each bound is checked on its own; an empty bound is open and passes, and only a non-empty
    // value that is no date is refused.
    for (MaskEdit *bound : {m_wmeDateFrom, m_wmeDateTo}) {
        if (!bound)
            continue;
        const QString value = bound->value().trimmed();
        if (!value.isEmpty() && !IsValidYmd(value)) {
            ShowInfo(m_periodCaption + QStringLiteral("을(를) 정확히 입력하십시오."));
            bound->setFocus();
            return false;
        }
    }
    return true;
}

QString TfrmEZS010::periodFrom() const
{
    return m_wmeDateFrom ? m_wmeDateFrom->value().trimmed() : QString();
}

QString TfrmEZS010::periodTo() const
{
    return m_wmeDateTo ? m_wmeDateTo->value().trimmed() : QString();
}

QString TfrmEZS010::periodCondition() const
{
    return periodCondition(kAll, kAll, true);
}

// With from empty and to set, the result is caption + ": " + openFrom + "  ∼  " + to, to being
// dashed or left as its raw value depending on dashed.
QString TfrmEZS010::periodCondition(const QString &openFrom, const QString &openTo, bool dashed) const
{
    const auto shown = [dashed](const QString &bound, const QString &open) {
        return bound.isEmpty() ? open : dashed ? ToDashedDate(bound) : bound;
    };
    return m_periodCaption + QStringLiteral(": ") + shown(periodFrom(), openFrom) + QStringLiteral("  ∼  ")
        + shown(periodTo(), openTo);
}

QString TfrmEZS010::labelCaption(const QWidget *input) const
{
    // Inputs not placed through addLabeled have no such property and give "".
    return input->property(kCaption).toString();
}

QString TfrmEZS010::comboCondition(const CodeCombo *combo) const
{
    return ConditionText(labelCaption(combo), combo->currentText());
}

// Unlike the entry layer's column helper, this one sets an alignment, no data width and no
// read-only flag.
DataGridColumn TfrmEZS010::column(const QString &field, const QString &title, int width, Qt::Alignment alignment)
{
    DataGridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = width > 0 ? width : 80;
    c.visible = width > 0;
    c.alignment = alignment;
    return c;
}

void TfrmEZS010::setStatement(const QString &sql, const QVariantHash &values)
{
    SqlQuery &q = qryQuery();
    q.setSql(sql);
    // A code head is bound only where the statement names that parameter; values are bound
    // afterwards, so a value with the same name replaces a head.
    for (auto it = m_codeHeads.cbegin(); it != m_codeHeads.cend(); ++it)
        if (q.hasParam(it.key()))
            q.setParam(it.key(), it.value());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.setParam(it.key(), it.value());
}

void TfrmEZS010::setSummaryColumns(const QVector<DataGridColumn> &columns, const QString &footerCaption,
                                   const QString &levelField)
{
    QVector<DataGridColumn> all = columns;
    DataGridColumn level;
    level.fieldName = levelField;
    level.title = levelField;
    level.visible = false;
    all << level;
    m_rgrGrid->setColumns(all);
    m_rgrGrid->setFooterText(0, footerCaption);
    // The level column is always last, and showTotal and the styler rely on that index.
    const int levelColumn = int(all.size()) - 1;
    m_rgrGrid->setCellStyler([this, levelColumn](int row, int, CellStyle &style) {
        // Subtotal rows ("1" in the level column) are drawn black on yellow.
        if (m_rgrGrid->cell(row, levelColumn) == QLatin1String("1")) {
            style.background = Qt::yellow;
            style.foreground = Qt::black;
        }
    });
}

QString TfrmEZS010::showTotal(const QString &totalSql)
{
    SqlQuery &footer = qryFooter();
    footer.setSql(totalSql);
    const SqlQuery &q = qryQuery();
    // Each parameter of the total statement takes the search's value of the same name, so both
    // statements must use the same names.
    for (const QString &name : footer.paramNames())
        footer.setParam(name, q.param(name));
    m_total = footer.open().scalarText();
    // The count column is the last one shown; the hidden level column follows it.
    m_rgrGrid->setFooterText(m_rgrGrid->columnCount() - 2, m_total);
    return m_total;
}

bool TfrmEZS010::searchWithTotal(const QString &sql, const QVariantHash &values, const QString &totalSql)
{
    setStatement(sql, values);
    // A failed search leaves the previous footer and total untouched.
    if (!TfrmEZS000::bbtSearchClick())
        return false;
    try {
        // A failing total shows its error, yet the search still counts as done.
        showTotal(totalSql);
    } catch (const DbError &e) {
        ShowError(e.message());
    }
    return true;
}

bool TfrmEZS010::putTotal(TfrmZZP010 &report, const QString &totalSql)
{
    try {
        // Also refreshes the grid footer and m_total.
        PrintLayout::setSum(report, showTotal(totalSql));
        return true;
    } catch (const DbError &e) {
        ShowError(e.message());
        return false;
    }
}

bool TfrmEZS010::canPrint()
{
    if (isDataOpen())
        return true;
    ShowStatus(QStringLiteral("조회 결과가 없습니다. 조회를 먼저 하십시오."));
    return false;
}

bool TfrmEZS010::eventFilter(QObject *watched, QEvent *event)
{
    // Only the season field is handled; focus-out still reaches the base filter, while F1 is
    // consumed.
    if (m_edtSeason && watched == m_edtSeason) {
        if (event->type() == QEvent::FocusOut) {
            try {
                lookUpSeason();
            } catch (const DbError &e) {
                ShowError(e.message());
            }
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            pickSeason();
            return true;
        }
    }
    return TfrmEZS000::eventFilter(watched, event);
}

void TfrmEZS010::addRowDetails(const QList<std::pair<const char *, QStringList>> &lines)
{
    auto *form = new QFormLayout(m_panInfo);
    // Each line needs at least one field: its first names the value label.
    for (const auto &[caption, fields] : lines) {
        auto *value = new QLabel(m_panInfo);
        value->setObjectName(QStringLiteral("lblInfo_") + fields.first());
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(QString::fromUtf8(caption), value);
        m_rowDetails.append({value, fields});
    }
    m_panInfo->setMinimumWidth(300);
    m_panInfo->show();
    // From here on every row change refreshes the labels.
    connect(m_rgrGrid, &DataGrid::rowChange, this, &TfrmEZS010::showRowDetails);
}

void TfrmEZS010::showRowDetails()
{
    const int row = m_rgrGrid->currentRow();
    // With no current row every label is emptied.
    for (const auto &[label, fields] : std::as_const(m_rowDetails)) {
        QStringList parts;
        if (row >= 0)
            for (const QString &f : fields)
                if (!m_rgrGrid->cell(row, f).isEmpty())
                    parts << m_rgrGrid->cell(row, f);
        label->setText(parts.join(QLatin1Char(' ')));
    }
}
