/*
 * Builds the ski club trainee screen: a season field and a lecture-number range above a grid
 * without a footer. A search first checks that the season can be used, then turns the two number
 * edits into LECTURE_NO bounds added to the season value, and passes SchoolReports::clubTrainees
 * with those values to the base search. Printing creates an ECP090 report whose two condition
 * lines carry the season name and the range text.
 */
#include "ECS090.h"
#include "DataGrid.h"
#include "ECP090.h"
#include "FormHelpers.h"
#include "RangeBounds.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmECS090::TfrmECS090(QWidget *parent) : TfrmECS000(parent)
{
    setObjectName(QStringLiteral("frmECS090"));
    setWindowTitle(QStringLiteral("스키클럽 수강현황 조회,출력"));
    m_edtLectureNoFrom = numberEdit(QStringLiteral("edtLectureNoFrom"), 8);
    m_edtLectureNoTo = numberEdit(QStringLiteral("edtLectureNoTo"), 8);
    // The lecture-number edits are created before this call because the lower one is passed as
    // `next`, where focus moves once a season is chosen from the list.
    addSchoolSeason(0, m_edtLectureNoFrom);
    auto *tilde = new QLabel(QStringLiteral("∼"));
    tilde->setObjectName(QStringLiteral("lblLectureNoTilde"));
    addLabeled(0, QStringLiteral("lblLectureNo"), QStringLiteral("수강번호"), {m_edtLectureNoFrom, tilde, m_edtLectureNoTo});
    m_rgrGrid->setFooterVisible(false); // a list without totals
    m_rgrGrid->setColumns({
        column(QStringLiteral("LECTURE_NO"), QStringLiteral("수강번호"), 75, Qt::AlignCenter),
        column(QStringLiteral("MEMBER_NO"), QStringLiteral("회원번호"), 85, Qt::AlignCenter),
        column(QStringLiteral("TRAINER_NAME"), QStringLiteral("수강자명"), 80),
        column(QStringLiteral("ENTER_DATE"), QStringLiteral("등록일자"), 85, Qt::AlignCenter),
        column(QStringLiteral("SEX"), QStringLiteral("성별"), 40, Qt::AlignCenter),
        column(QStringLiteral("AGE"), QStringLiteral("나이"), 40, Qt::AlignRight),
        column(QStringLiteral("ID_NO"), QStringLiteral("주민등록번호"), 115, Qt::AlignCenter),
        column(QStringLiteral("TEL_NO"), QStringLiteral("연락처(자택)"), 105),
        column(QStringLiteral("MOBILE_NO"), QStringLiteral("연락처(핸드폰)"), 105),
        column(QStringLiteral("EMAIL"), QStringLiteral("E-MAIL"), 130),
        column(QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("강습종목"), 80),
        column(QStringLiteral("LECTURE_REC_GUBUN"), QStringLiteral("강습접수"), 80),
        column(QStringLiteral("LECTURER_EMP_NO"), QStringLiteral("담당강사사번"), 90, Qt::AlignCenter),
        column(QStringLiteral("LECTURER_NAME"), QStringLiteral("담당강사명"), 80),
    });
}

bool TfrmECS090::bbtSearchClick()
{
    // Returns before any statement is set, so a season that cannot be used leaves the previous
    // statement in place.
    if (!seasonSearchUsable())
        return false;
    QVariantHash values{{QStringLiteral("SEASON_GUBUN"), season()}};
    // numberBounds either writes the LECTURE_NO bounds into values or returns false; on false the
    // search stops here and setStatement is never reached.
    if (!RangeBounds::numberBounds(m_edtLectureNoFrom, m_edtLectureNoTo, QStringLiteral("수강번호"), QStringLiteral("LECTURE_NO"), true, values))
        return false;
    setStatement(SchoolReports::clubTrainees(), values);
    // The base search runs the statement and values set just above and returns its result.
    return TfrmECS000::bbtSearchClick();
}

std::unique_ptr<TfrmZZP010> TfrmECS090::CreateReport()
{
    // Returns null when canPrint refuses, so the caller receives no report.
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmECP090>();
    report->setCondition2(ConditionText(QStringLiteral("*시즌"), seasonName()));
    // The range text is read from the edits' current text, not from the bounds of the last search.
    report->setCondition(ConditionText(QStringLiteral("수강번호"),
                                       RangeBounds::rangeText(m_edtLectureNoFrom->text().trimmed(), m_edtLectureNoTo->text().trimmed())));
    return report;
}
