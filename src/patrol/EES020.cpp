/*
 * Lists the accidents of a day or of a period. The constructor sets up date pickers, a peak filter
 * and grid columns according to Span. Search builds the statement with listSql and binds the
 * matching dates and peak. CreateReport hands the same conditions to an EEP020 print. Day mode
 * uses the base date picker and Period uses its own two pickers, so every date read branches on
 * m_span.
 */
#include "EES020.h"
#include "CodeCombo.h"
#include "CodeNames.h"
#include "DataGrid.h"
#include "DateEdit.h"
#include "EEP020.h"
#include "FormHelpers.h"
#include "ZZC000.h"
#include <QLabel>
#include <QPushButton>

namespace {

// Pairs a list column with the code head whose names that column shows.
struct CodedField
{
    const char *column;
    const char *head;
};

// The coded columns of the list in their order, each shown by its name.
const CodedField kCoded[] = {
    {"WEATHER_STAT_GUBUN", "E0029"}, {"TP_COURSE_GUBUN", "E0006"}, {"TP_LIFT_GUBUN", "E0007"},
    {"IN_SEX", "Z0008"},             {"IN_POSITION_GUBUN", "E0034"}, {"IN_DETAIL_GUBUN", "E0035"},
    {"IN_STAT_GUBUN", "E0036"},      {"IN_CAUSE_GUBUN", "E0037"},    {"EV_METHOD_GUBUN", "E0047"},
    {"TE_MEANS_GUBUN", "E0049"},     {"TE_OBJECT_GUBUN", "E0050"},
};

// Turns a column name into its head parameter name: IN_SEX gives GC_IN_SEX_CODE.
QString headParam(const char *column)
{
    return QStringLiteral("GC_") + QLatin1String(column) + QStringLiteral("_CODE");
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

// Maps the head parameter of each kCoded column to its head, such as GC_IN_SEX_CODE to Z0008. The
// map is built once, on the first call, and then shared.
const QVariantHash &TfrmEES020::codeHeads()
{
    static const QVariantHash heads = [] {
        QVariantHash h;
        for (const CodedField &f : kCoded)
            h.insert(headParam(f.column), QLatin1String(f.head));
        return h;
    }();
    return heads;
}

QString TfrmEES020::listSql(bool period, bool peak)
{
    CodeNames names;
    // Asks CodeNames for the name expression of an A. column under that column's head parameter.
    // The same object later supplies the joins.
    const auto name = [&names](const char *column) {
        return names.name(headParam(column), QStringLiteral("A.") + QLatin1String(column));
    };
    // A missing time or identity number shows nothing rather than a lone
    // separator.
    QString sql = QStringLiteral("SELECT ") + (period ? QStringLiteral("A.TROB_DATE, ") : QString())
        + QStringLiteral("A.TROB_NO, DECODE(A.TROB_TIME, NULL, NULL, SUBSTR(A.TROB_TIME,1,2) || ':' || "
                         "SUBSTR(A.TROB_TIME,3,2)) AS TROB_TIME, ");
    sql += name("WEATHER_STAT_GUBUN") + QStringLiteral(", A.TEMPERATURE, ");
    sql += name("TP_COURSE_GUBUN") + QStringLiteral(", ") + name("TP_LIFT_GUBUN") + QStringLiteral(", A.IN_NAME, ");
    // An identity number of 13 characters is split 6 and 7 around a dash, and a time such as 0930
    // shows as 09:30.
    sql += name("IN_SEX") + QStringLiteral(", A.IN_AGE, DECODE(A.IN_ID_NO, NULL, NULL, SUBSTR(A.IN_ID_NO,1,6) || '-' || "
                                           "SUBSTR(A.IN_ID_NO,7,7)) AS IN_ID_NO");
    for (const char *column : {"IN_POSITION_GUBUN", "IN_DETAIL_GUBUN", "IN_STAT_GUBUN", "IN_CAUSE_GUBUN", "EV_METHOD_GUBUN",
                               "TE_MEANS_GUBUN", "TE_OBJECT_GUBUN"})
        sql += QStringLiteral(", ") + name(column);
    // The joins are taken only after the last name() call.
    sql += QStringLiteral(" FROM EE010MS A ") + names.joins();
    // These bind names must match the keys that bbtSearchClick inserts: TROB_DATE for a day, or
    // TROB_FROM_DATE and TROB_TO_DATE for a period. Both bounds are inclusive.
    sql += period ? QStringLiteral("WHERE A.TROB_DATE >= :TROB_FROM_DATE AND A.TROB_DATE <= :TROB_TO_DATE")
                  : QStringLiteral("WHERE A.TROB_DATE = :TROB_DATE");
    // This clause is added only when a peak is chosen, in step with the PEAK_GUBUN value.
    if (peak)
        sql += QStringLiteral(" AND A.PEAK_GUBUN = :PEAK_GUBUN");
    // In the order of the record numbers, the same on every engine.
    return sql + QStringLiteral(" ORDER BY A.TROB_DATE, A.TROB_NO");
}

// The public constructor is the day list; EES120 uses the Span constructor with Period.
TfrmEES020::TfrmEES020(QWidget *parent) : TfrmEES020(Span::Day, parent)
{
    setObjectName(QStringLiteral("frmEES020"));
    setWindowTitle(QStringLiteral("일일 사고현황 조회,출력"));
}

TfrmEES020::TfrmEES020(Span span, QWidget *parent) : TfrmEZS010(parent), m_span(span)
{
    // Gives the base the heads behind the GC_ parameters that listSql uses.
    setCodeHeads(codeHeads());
    const QString dateCaption = QStringLiteral("*사고일자");
    // Day mode uses the base's own date picker, read through SearchDate, and leaves both picker
    // members null.
    if (span == Span::Day) {
        addDatePicker(0, dateCaption);
    } else {
        m_dtpFromDate = todayPicker(QStringLiteral("dtpfromDate"), dateCaption);
        m_dtpToDate = todayPicker(QStringLiteral("dtptoDate"), dateCaption);
        auto *tilde = new QLabel(QStringLiteral("~"));
        tilde->setObjectName(QStringLiteral("lblTilde"));
        addLabeled(0, QStringLiteral("lblDate"), dateCaption, {m_dtpFromDate, tilde, m_dtpToDate});
    }
    m_cboPeak = addCodeFilter(0, QStringLiteral("cboPeak"), QStringLiteral("PEAK구분"), QStringLiteral("E0027"));

    m_rgrGrid->setFooterVisible(false); // a list without totals
    const QStringList place{QStringLiteral("사고장소")};
    const QStringList injured{QStringLiteral("부상자")};
    QVector<DataGridColumn> columns;
    // In a period the date comes first, and the mask shows the stored eight digits with dashes.
    if (span == Span::Period) {
        DataGridColumn date = column(QStringLiteral("TROB_DATE"), QStringLiteral("사고일자"), 80, Qt::AlignCenter);
        date.kind = DataGridColumn::Kind::Mask;
        date.mask = QStringLiteral("9999-99-99");
        columns << date;
    }
    columns << column(QStringLiteral("TROB_NO"), QStringLiteral("사고번호"), 60, Qt::AlignCenter)
            << column(QStringLiteral("TROB_TIME"), QStringLiteral("사고시간"), 60, Qt::AlignCenter)
            << column(QStringLiteral("WEATHER_STAT_GUBUN_NAME"), QStringLiteral("기상상태"), 60)
            << column(QStringLiteral("TEMPERATURE"), QStringLiteral("기온"), 45, Qt::AlignRight)
            << column(QStringLiteral("TP_COURSE_GUBUN_NAME"), QStringLiteral("코스"), 90).under(place)
            << column(QStringLiteral("TP_LIFT_GUBUN_NAME"), QStringLiteral("리프트"), 90).under(place)
            << column(QStringLiteral("IN_NAME"), QStringLiteral("부상자명"), 70).under(injured)
            << column(QStringLiteral("IN_SEX_NAME"), QStringLiteral("성별"), 40, Qt::AlignCenter).under(injured)
            << column(QStringLiteral("IN_AGE"), QStringLiteral("나이"), 40, Qt::AlignRight).under(injured)
            << column(QStringLiteral("IN_ID_NO"), QStringLiteral("주민등록번호"), 110, Qt::AlignCenter).under(injured)
            << column(QStringLiteral("IN_POSITION_GUBUN_NAME"), QStringLiteral("부상위치"), 70)
            << column(QStringLiteral("IN_DETAIL_GUBUN_NAME"), QStringLiteral("부상부위"), 70)
            << column(QStringLiteral("IN_STAT_GUBUN_NAME"), QStringLiteral("부상상태"), 70)
            << column(QStringLiteral("IN_CAUSE_GUBUN_NAME"), QStringLiteral("부상원인"), 90)
            << column(QStringLiteral("EV_METHOD_GUBUN_NAME"), QStringLiteral("후송방법"), 70)
            << column(QStringLiteral("TE_MEANS_GUBUN_NAME"), QStringLiteral("2차후송수단"), 80)
            << column(QStringLiteral("TE_OBJECT_GUBUN_NAME"), QStringLiteral("2차후송목적지"), 90);
    m_rgrGrid->setColumns(columns);
}

// In Day mode, the from and to dates are both the searched date.
QString TfrmEES020::fromDate() const
{
    return m_span == Span::Day ? SearchDate() : dateText(m_dtpFromDate->date());
}

QString TfrmEES020::toDate() const
{
    return m_span == Span::Day ? SearchDate() : dateText(m_dtpToDate->date());
}

bool TfrmEES020::bbtSearchClick()
{
    // Nothing runs when the search button is not usable.
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    // An empty filter value means every peak area: no peak clause is added and no PEAK_GUBUN value
    // is bound.
    const QString peak = filterValue(m_cboPeak);
    QVariantHash values;
    if (m_span == Span::Day) {
        values.insert(QStringLiteral("TROB_DATE"), SearchDate());
    } else {
        values.insert(QStringLiteral("TROB_FROM_DATE"), fromDate());
        values.insert(QStringLiteral("TROB_TO_DATE"), toDate());
    }
    if (!peak.isEmpty())
        values.insert(QStringLiteral("PEAK_GUBUN"), peak);
    // The period flag and the peak flag follow the same tests as the values above, so every bind
    // in the statement gets a value.
    setStatement(listSql(m_span == Span::Period, !peak.isEmpty()), values);
    return TfrmEZS010::bbtSearchClick();
}

std::unique_ptr<TfrmZZP010> TfrmEES020::CreateReport()
{
    // When canPrint() fails, no report is made.
    if (!canPrint())
        return nullptr;
    const bool period = m_span == Span::Period;
    auto report = std::make_unique<TfrmEEP020>(period);
    // A period prints as two dashed dates joined by a wave dash, and a day prints as one dashed
    // date.
    const QString dates = period ? ToDashedDate(fromDate()) + QStringLiteral("∼") + ToDashedDate(toDate())
                                 : ToDashedDate(SearchDate());
    // Only the period list replaces the report's title; the day list keeps the title set by
    // EEP020.
    if (period)
        report->setTitle(QStringLiteral("기간별 사고현황"));
    report->setCondition2(ConditionText(QStringLiteral("*사고일자"), dates));
    report->setCondition(comboCondition(m_cboPeak));
    return report;
}
