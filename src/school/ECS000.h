#pragma once
#include "EZS010.h"
#include <QString>
#include <QVariantHash>

class QLineEdit;

// Statements of the lesson reports (ECS090 .. ECS160), apart from the widgets so
// that they can be run on their own. Code names come from outer joins to the
// code tables, so a row whose code a list lacks still shows (with an empty
// name). Stored dates, resident numbers, zip codes and times are cut into their
// shown form; an empty one stays empty instead of showing its separators.
namespace SchoolReports {

// Code heads of the statements ("GC_SEX_CODE" -> "Z0008", ...).
const QVariantHash &codeHeads();

// ECS090: club trainees of a season (":SEASON_GUBUN") within lecture numbers
// (":LECTURE_NO_FROM", ":LECTURE_NO_TO", numbers or NULL for open).
QString clubTrainees();

// ECS100: school trainees of a season, all of them, by receipt date
// (":ENTER_DATE_FROM", ":ENTER_DATE_TO", yyyymmdd or NULL) or by receipt number
// (":RECEIPT_NO_FROM", ":RECEIPT_NO_TO", digits or NULL). Receipt numbers are
// text; both sides are compared padded to ten digits, so "2" lies between "1"
// and "10" on every engine.
enum class TraineeFilter { All, EnterDate, ReceiptNo };
QString schoolTrainees(TraineeFilter filter);

// ECS110: the instructor assignments of a day (":LECTURE_DATE").
QString assignments();

// ECS120: the assignments within a period (":LECTURE_DATE_FROM",
// ":LECTURE_DATE_TO", yyyymmdd or NULL), by instructor and date, each
// instructor followed by a subtotal row (LEVEL_NO 1, "소계" in the lesson-kind
// column and the count in the intake column); the total apart.
QString attendance();
QString attendanceTotal();

// ECS130: the staff reservations of a day (":YAEYAK_DATE").
QString reservations();

// ECS140: the private lessons of a day (":LECTURE_DATE").
QString privateLessons();

// ECS150: the lesson accidents of a day (":TROB_DATE").
QString accidents();

// ECS160: the lesson days of a partner group (":EVENT_NO"), the counts and
// their sums per row; a missing count adds nothing.
QString partnerLessons();
// The 24 count fields: TRAINER_ then LECTURER_, each SKI, BOARD, BABY by
// AM, PM, NT, DN.
QStringList partnerCountFields();

} // namespace SchoolReports

// Base of the eight lesson reports: the code heads of their statements and
// the season field under the names these screens give it.
class TfrmECS000 : public TfrmEZS010
{
    Q_OBJECT
public:
    explicit TfrmECS000(QWidget *parent = nullptr);

protected:
    // "*시즌" with edtSeason, bbtSeason and wlbSeason; a season chosen in the
    // list moves on to `next`.
    void addSchoolSeason(int row, QWidget *next);
    // An edit of a number bound, `digits` long at most.
    static QLineEdit *numberEdit(const QString &name, int digits);
};
