/*
 * Screen that lists the judging of one season and examination day within a receipt-number range.
 * The search binds the season, the date and the checked receipt bounds into EventReports::judging,
 * and printing passes the same three conditions to the judging print layout.
 */
#include "EDS060.h"
#include "DataGrid.h"
#include "EDP060.h"
#include "EDS000.h"
#include "EventsRange.h"
#include "FormHelpers.h"
#include "ZZC000.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmEDS060::TfrmEDS060(QWidget *parent) : TfrmEZS010(parent)
{
    setObjectName(QStringLiteral("frmEDS060"));
    setWindowTitle(QStringLiteral("뱃지테스트 심사 현황 조회,출력"));
    setCodeHeads(EventReports::codeHeads());
    addSeason(0);
    addDatePicker(0, QStringLiteral("*심사일자"));
    m_edtRecvNoFrom = EventsRange::receiptEdit(QStringLiteral("edtRecvNoFrom"));
    m_edtRecvNoTo = EventsRange::receiptEdit(QStringLiteral("edtRecvNoTo"));
    addLabeled(0, QStringLiteral("lblRecvNo"), QStringLiteral("접수번호"), {m_edtRecvNoFrom, new QLabel(QStringLiteral("∼")), m_edtRecvNoTo});

    // Each examiner's name, scores and total sit under a title of their own,
    // in the grid as in the exported sheet.
    QVector<DataGridColumn> columns{column(QStringLiteral("RECV_NO"), QStringLiteral("접수번호"), 65, Qt::AlignCenter),
                                    column(QStringLiteral("APPLY_NAME"), QStringLiteral("참가자명"), 80)};
    // Column names are built from the same letters and elements() as the statement's aliases
    // (EXAMINER_A, PFLUG_BOGEN_A, ..., A_SCORE), so the grid and the statement stay in step; each
    // examiner's columns share one group heading.
    for (const char *x : {"A", "B", "C"}) {
        const QString letter = QLatin1String(x);
        const QStringList group{QStringLiteral("심사자(%1)").arg(letter)};
        columns << column(QStringLiteral("EXAMINER_") + letter, QStringLiteral("심사자명"), 80).under(group);
        for (const EventReports::Element &e : EventReports::elements())
            columns << column(e.field + QLatin1Char('_') + letter, e.title, 70, Qt::AlignRight).under(group);
        columns << column(letter + QStringLiteral("_SCORE"), QStringLiteral("합계"), 60, Qt::AlignRight).under(group);
    }
    columns << column(QStringLiteral("TOT_SCORE"), QStringLiteral("총점"), 60, Qt::AlignRight)
            << column(QStringLiteral("AVG_SCORE"), QStringLiteral("평균"), 60, Qt::AlignRight);
    m_rgrGrid->setFooterVisible(false); // a list without totals
    m_rgrGrid->setColumns(columns);
}

bool TfrmEDS060::bbtSearchClick()
{
    // If a season search is not usable, this returns false before any value is built.
    if (!seasonSearchUsable())
        return false;
    QVariantHash values{{QStringLiteral("SEASON_GUBUN"), season()}, {QStringLiteral("EXAMINE_DATE"), SearchDate()}};
    // Open bounds go in as NULL, which the statement widens to 0 or 999999; a bound that is not a
    // number stops the search.
    if (!EventsRange::receiptBounds(m_edtRecvNoFrom, m_edtRecvNoTo, QStringLiteral("접수번호"), values))
        return false;
    setStatement(EventReports::judging(), values);
    return TfrmEZS010::bbtSearchClick();
}

std::unique_ptr<TfrmZZP010> TfrmEDS060::CreateReport()
{
    // Gives a null pointer when printing is not possible.
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmEDP060>();
    report->setCondition1(ConditionText(QStringLiteral("*시즌"), seasonName()));
    report->setCondition2(ConditionText(QStringLiteral("*심사일자"), ToDashedDate(SearchDate())));
    // An open bound prints as [전체] in the range text.
    report->setCondition(ConditionText(QStringLiteral("접수번호"),
                                       EventsRange::rangeText(m_edtRecvNoFrom->text().trimmed(), m_edtRecvNoTo->text().trimmed())));
    return report;
}
