/*
 * Shared base of the single-point weather screens: it builds the point-code input with its name
 * label, checks the code before a search, lays out the measure columns and fills the grid footer
 * with averages. The name label is cleared on every change to the code, so an empty name means
 * "not looked up yet" or "unknown". A search goes through searchWithAverages: base search first,
 * then showAverages with the main query's bound values. Printing goes through weatherReport, which
 * runs the same footer statement again for the template's summary. addPlace must run before
 * checkPlace or pickPlace, and setMeasureColumns before showAverages, because these use the
 * widgets and columns they create.
 */
#include "EAS000.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EAP020.h"
#include "EZC000.h"
#include "FormHelpers.h"
#include "Pickers.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// Code-list head under which point codes are both looked up by name and offered in the picker.
const QString kPlaceHead = QStringLiteral("E0001");
// Serves as the field label, as the prefix of both refusal messages and as the caption of the
// print condition.
const QString kPlaceCaption = QStringLiteral("*관측장소");
} // namespace

TfrmEAS000::TfrmEAS000(QWidget *parent) : TfrmEZS010(parent) {}

const QStringList &TfrmEAS000::measureFields()
{
    // The order here is indexed together with TfrmEAP020::measureTitles in setMeasureColumns, and
    // it fixes the order of the values showAverages returns.
    static const QStringList fields{QStringLiteral("TEMPERATURE"), QStringLiteral("HUMIDITY"), QStringLiteral("WIND_VELOCITY"),
                                    QStringLiteral("WIND_DIRECTION"), QStringLiteral("RADIATION"), QStringLiteral("ATMOSPHERIC"),
                                    QStringLiteral("SNOWFALL")};
    return fields;
}

void TfrmEAS000::addPlace(int row)
{
    m_edtPlace = new QLineEdit;
    m_edtPlace->setObjectName(QStringLiteral("edtPlace"));
    // Codes are at most two characters; the textEdited handler below upper-cases them as typed.
    m_edtPlace->setMaxLength(2);
    m_edtPlace->setFixedWidth(36);
    m_sbtPlace = MakeLookupButton(QStringLiteral("sbtPlace"));
    m_wlbPlaceName = new QLabel;
    m_wlbPlaceName->setObjectName(QStringLiteral("wlbPlaceName"));
    m_wlbPlaceName->setMinimumWidth(110);
    m_wlbPlaceName->setFrameShape(QFrame::StyledPanel);
    addLabeled(row, QStringLiteral("lblPlace"), kPlaceCaption, {m_edtPlace, m_sbtPlace, m_wlbPlaceName});
    // textEdited fires only for user edits, not for the setText inside, so this does not recurse;
    // the cursor is restored because setText moves it to the end.
    connect(m_edtPlace, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int at = m_edtPlace->cursorPosition();
        m_edtPlace->setText(text.toUpper());
        m_edtPlace->setCursorPosition(at);
    });
    // Keeps the name tied to the code: any new code, typed or set, blanks the name until a lookup
    // or pick refills it.
    connect(m_edtPlace, &QLineEdit::textChanged, m_wlbPlaceName, &QLabel::clear);
    connect(m_sbtPlace, &QToolButton::clicked, this, &TfrmEAS000::pickPlace);
}

QString TfrmEAS000::place() const
{
    // Empty when addPlace was never called, and trimmed so blanks count as no code.
    return m_edtPlace ? m_edtPlace->text().trimmed() : QString();
}

QString TfrmEAS000::placeName() const
{
    return m_wlbPlaceName ? m_wlbPlaceName->text() : QString();
}

void TfrmEAS000::lookUpPlace()
{
    // An empty code leaves the label as it is; GetCodeName's DbError reaches the caller, and
    // checkPlace reads an empty name as an unknown code.
    if (!place().isEmpty())
        m_wlbPlaceName->setText(GetCodeName(kPlaceHead, place()));
}

void TfrmEAS000::pickPlace()
{
    QString code, name;
    if (PickCode(QStringLiteral("관측장소 구분"), kPlaceHead, code, name)) {
        // The code must be set before the name: setText clears the label through the textChanged
        // connection.
        m_edtPlace->setText(code);
        m_wlbPlaceName->setText(name);
        // A successful pick starts the search at once.
        m_bbtSearch->click();
    } else {
        m_edtPlace->setFocus();
    }
}

bool TfrmEAS000::checkPlace()
{
    // Returns false so each refusal is a single `return refuse(...)`.
    const auto refuse = [this](const QString &text) {
        ShowInfo(kPlaceCaption + text);
        m_edtPlace->setFocus();
        return false;
    };
    if (place().isEmpty())
        return refuse(QStringLiteral("을(를) 먼저 입력하십시오."));
    // F3 straight from the code: the name was not looked up yet.
    if (placeName().isEmpty()) {
        try {
            lookUpPlace();
        } catch (const DbError &e) {
            // A failing lookup shows only its database error, not the "enter correctly" message as
            // well.
            ShowError(e.message());
            return false;
        }
    }
    // Still empty after the lookup, so the code list does not know the code.
    if (placeName().isEmpty())
        return refuse(QStringLiteral("을(를) 정확히 입력하십시오."));
    return true;
}

void TfrmEAS000::setMeasureColumns(const QString &firstField, const QString &firstTitle, int firstWidth)
{
    QVector<DataGridColumn> columns{column(firstField, firstTitle, firstWidth, Qt::AlignCenter)};
    const QStringList titles = TfrmEAP020::measureTitles();
    // titles.at(i) needs measureTitles to have at least as many entries as measureFields.
    for (int i = 0; i < measureFields().size(); ++i)
        columns << column(measureFields().at(i), titles.at(i), 70, Qt::AlignRight);
    m_rgrGrid->setColumns(columns);
    m_rgrGrid->setFooterText(0, QStringLiteral("평 균"));
    ResetFooter();
}

QStringList TfrmEAS000::showAverages(const QString &footerSql)
{
    SqlQuery &footer = qryFooter();
    footer.setSql(footerSql);
    // The footer takes each parameter it names from the main query, so it describes the rows on
    // screen, not whatever the inputs hold now.
    for (const QString &name : footer.paramNames())
        footer.setParam(name, qryQuery().param(name));
    const RowSet &rows = footer.open();
    QStringList values;
    for (const QString &field : measureFields()) {
        // Values are read by field name from row 0, so the list follows measureFields whatever the
        // SELECT's column order.
        values << rows.text(0, field);
        m_rgrGrid->setFooterText(m_rgrGrid->columnOfField(field), values.last());
    }
    return values;
}

bool TfrmEAS000::searchWithAverages(const QString &sql, const QVariantHash &values, const QString &footerSql)
{
    setStatement(sql, values);
    if (!TfrmEZS010::bbtSearchClick())
        return false;
    // An empty result skips the footer statement.
    if (m_rgrGrid->rowCount() == 0)
        return true;
    try {
        // A failing average shows its error but still returns true, leaving the rows in place.
        showAverages(footerSql);
    } catch (const DbError &e) {
        ShowError(e.message());
    }
    return true;
}

std::unique_ptr<TfrmEAP020> TfrmEAS000::weatherReport(const QString &firstField, const QString &firstTitle,
                                                      const QString &dateCondition, const QString &footerSql)
{
    // No template and no message of its own when printing is not allowed.
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmEAP020>(firstField, firstTitle);
    report->setCondition2(dateCondition);
    report->setCondition(ConditionText(kPlaceCaption, placeName()));
    try {
        // Runs the footer again against the last search's values, so the page and the grid footer
        // show the same numbers; it also rewrites the footer.
        report->setAverages(showAverages(footerSql));
    } catch (const DbError &e) {
        ShowError(e.message());
        return nullptr;
    }
    return report;
}

bool TfrmEAS000::eventFilter(QObject *watched, QEvent *event)
{
    // Only the point-code edit is handled here, and only after addPlace has created it.
    if (m_edtPlace && watched == m_edtPlace) {
        if (event->type() == QEvent::FocusOut) {
            try {
                // Leaving the edit looks up the name; an error is shown and focus is not forced
                // back.
                lookUpPlace();
            } catch (const DbError &e) {
                ShowError(e.message());
            }
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            pickPlace();
            // F1 is consumed so the base filter does not handle it too.
            return true;
        }
    }
    return TfrmEZS010::eventFilter(watched, event);
}
