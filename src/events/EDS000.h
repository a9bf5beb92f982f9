#pragma once
#include <QString>
#include <QStringList>
#include <QVariantHash>

// Statements of the competition and badge-test reports (EDS040 .. EDS060),
// apart from the widgets so that they can be run on their own. Code names come
// from outer joins to the code table, so a row whose code the list lacks still
// shows (with an empty name).
namespace EventReports {

// Code heads of the statements ("GC_SLOPE_CODE" -> "E0006", ...).
const QVariantHash &codeHeads();

// EDS040: the competitions of a day (":GAME_DATE").
QString competitions();

// EDS050: the applications of a season (":SEASON_GUBUN"), narrowed by one
// condition: receipt numbers (":RECV_NO_FROM", ":RECV_NO_TO", numbers or
// NULL), a part of the Korean name (":ENTRY_NAME_KOR" = "%" + text + "%") or
// application dates (":APPLY_DATE_FROM", ":APPLY_DATE_TO", yyyymmdd or NULL).
enum class ApplicantFilter { All, ReceiptNo, Name, ApplyDate };
QString applicants(ApplicantFilter filter);

// EDS060: the judging of a season and examination day within receipt numbers,
// with each examiner's total, the total of all eighteen scores and its third
// rounded to one place. A missing score empties every sum it is part of.
QString judging();

// The six judged elements: field stem and title.
struct Element
{
    QString field;
    QString title;
};
const QList<Element> &elements();

} // namespace EventReports
