/*
 * Maintains the ski club lesson and record register: it lists the EC010MS rows of one season
 * chosen in the search panel, edits one trainee per row in a body built from TfrmECI000's shared
 * lines, and saves through PR_ECI010_01 with the season passed in. The Column enum indexes the
 * list columns in the order SetGridColumns declares them, and pick lists, findRow and cell reads
 * depend on that order. A head finder takes a lesson number and moves the list to that row, and
 * ShowRow keeps the finder showing the current row's number. Search and save both take the season
 * from the field at the time of the call.
 */
#include "ECI010.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "EZC000.h"
#include "FormHelpers.h"
#include "MaskEdit.h"
#include "SqlQuery.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <tuple>
#include <QToolButton>

namespace {
// Must stay in the same order as the SetGridColumns list below; adding a column to one without the
// other shifts every index after it.
enum Column {
    ColLectureNo, ColMemberNo, ColTrainerName, ColEnterDate, ColSex, ColAge, ColIdNo, ColZipCode, ColAddr1, ColAddr2, ColJob,
    ColTelNo, ColMobileNo, ColEmail, ColPlayerExp, ColLectureItem, ColLectureRec, ColWantSkill, ColUseSkiPlace,
    ColTrainerAbility, ColEnterMotive, ColLecturerEmpNo, ColLecturerName, ColSpeRemark, ColRemark
};
} // namespace

TfrmECI010::TfrmECI010(QWidget *parent) : TfrmECI000(parent)
{
    setObjectName(QStringLiteral("frmECI010"));
    setWindowTitle(QStringLiteral("스키클럽 수강,기록 등록"));
    // The season field is built first; its code is bound to :SEASON_GUBUN only when a search runs.
    buildSeason();

    // LECTURE_NO comes back as eight digits with leading zeros, for example 123 as "00000123";
    // lectureNoEnter pads what is typed the same way so the two match.
    qryQuery().setSql(QStringLiteral(
        "SELECT TO_CHAR(LECTURE_NO, 'FM00000000') AS LECTURE_NO, MEMBER_NO, TRAINER_NAME, ENTER_DATE, SEX, AGE, "
        "Fn_Za010ms_04(ID_NO) AS ID_NO, ZIP_CODE, ADDR1, ADDR2, JOB, TEL_NO, MOBILE_NO, EMAIL, PLAYER_EXP, LECTURE_ITEM_GUBUN, "
        "LECTURE_REC_GUBUN, WANT_SKILL_GUBUN, USE_SKI_PLACE, TRAINER_ABILITY, ENTER_MOTIVE, LECTURER_EMP_NO, LECTURER_NAME, "
        "SPE_REMARK, REMARK FROM EC010MS WHERE SEASON_GUBUN = :SEASON_GUBUN"));
    setSaveProcName(QStringLiteral("PR_ECI010_01"));

    DataGridColumn enterDate = column(QStringLiteral("ENTER_DATE"), QStringLiteral("등록일자"), 16);
    // The enter date is edited in the list through the mask 9999-99-99, the same mask as the body
    // field.
    enterDate.kind = DataGridColumn::Kind::Mask;
    enterDate.mask = QStringLiteral("9999-99-99");
    SetGridColumns({
        centred(column(QStringLiteral("LECTURE_NO"), QStringLiteral("수강번호"), 16, 70)),
        centred(column(QStringLiteral("MEMBER_NO"), QStringLiteral("회원번호"), 10, 77)),
        centred(column(QStringLiteral("TRAINER_NAME"), QStringLiteral("수강자명"), 30, 96)),
        enterDate,
        column(QStringLiteral("SEX"), QStringLiteral("성별"), 2),
        column(QStringLiteral("AGE"), QStringLiteral("나이"), 3),
        column(QStringLiteral("ID_NO"), QStringLiteral("주민등록번호"), 13),
        column(QStringLiteral("ZIP_CODE"), QStringLiteral("우편번호"), 6),
        column(QStringLiteral("ADDR1"), QStringLiteral("주소1"), 60),
        column(QStringLiteral("ADDR2"), QStringLiteral("주소2"), 60),
        column(QStringLiteral("JOB"), QStringLiteral("직업"), 40),
        column(QStringLiteral("TEL_NO"), QStringLiteral("연락처(자택)"), 20),
        column(QStringLiteral("MOBILE_NO"), QStringLiteral("연락처(핸드폰)"), 20),
        column(QStringLiteral("EMAIL"), QStringLiteral("이메일"), 40),
        column(QStringLiteral("PLAYER_EXP"), QStringLiteral("선수경험"), 80),
        column(QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("강습종목구분"), 2),
        column(QStringLiteral("LECTURE_REC_GUBUN"), QStringLiteral("강습접수구분"), 2),
        column(QStringLiteral("WANT_SKILL_GUBUN"), QStringLiteral("희망습득기술구분"), 2),
        column(QStringLiteral("USE_SKI_PLACE"), QStringLiteral("주이용스키장"), 40),
        column(QStringLiteral("TRAINER_ABILITY"), QStringLiteral("수강자실력"), 80),
        column(QStringLiteral("ENTER_MOTIVE"), QStringLiteral("입학동기"), 80),
        column(QStringLiteral("LECTURER_EMP_NO"), QStringLiteral("담당강사사번"), 16),
        column(QStringLiteral("LECTURER_NAME"), QStringLiteral("담당강사명"), 30),
        column(QStringLiteral("SPE_REMARK"), QStringLiteral("특이사항"), 80),
        column(QStringLiteral("REMARK"), QStringLiteral("비고"), 80),
    });

    // Body lines appear top to bottom in the order they are added here.
    addCaption(QStringLiteral("lblLectureNo"), QStringLiteral("수강번호"));
    m_wlbLectureNo = display(QStringLiteral("wlbLectureNo"), QStringLiteral("수강번호"));
    addLine({m_wlbLectureNo});
    const MemberLines member = addMemberLines();
    m_edtTrainerName = member.name;
    addCaption(QStringLiteral("lblEnterDate"), QStringLiteral("*등록일자"));
    m_wmeEnterDate = maskEdit(QStringLiteral("wmeEnterDate"), QStringLiteral("9999-99-99"), QStringLiteral("등록일자"));
    addLine({m_wmeEnterDate});
    std::tie(m_cboSex, m_edtAge) = addSexAndAge(true);
    // Wired only now because the sex combo, where focus moves after a member is picked, exists
    // from the line above.
    memberLookup(member.memberNo, member.button, m_edtTrainerName, m_cboSex);
    addCaption(QStringLiteral("lblIdNo"), QStringLiteral("*주민등록번호"));
    m_wmeIdNo = maskEdit(QStringLiteral("wmeIdNo"), QStringLiteral("999999-9999999"), QStringLiteral("주민등록번호"));
    addLine({m_wmeIdNo});
    addAddressLines();
    addCaption(QStringLiteral("lblJob"), QStringLiteral("직업"));
    addLine({edit(QStringLiteral("edtJob"), 40, QStringLiteral("직업"))});
    addCaption(QStringLiteral("lblTel"), QStringLiteral("*연락처(자택)"));
    m_edtTel = edit(QStringLiteral("edtTel"), 20, QStringLiteral("연락처(자택)"));
    addLine({m_edtTel});
    addCaption(QStringLiteral("lblMobileNo"), QStringLiteral("연락처(핸드폰)"));
    addLine({edit(QStringLiteral("edtMobileNo"), 20, QStringLiteral("연락처(핸드폰)"))});
    addCaption(QStringLiteral("lblEmail"), QStringLiteral("이메일"));
    addLine({edit(QStringLiteral("edtEmail"), 40, QStringLiteral("이메일"))});
    addCaption(QStringLiteral("lblPlayerExp"), QStringLiteral("선수경험"));
    m_edtPlayerExp = edit(QStringLiteral("edtPlayerExp"), 80, QStringLiteral("선수경험"));
    addLine({m_edtPlayerExp});
    addCaption(QStringLiteral("lblLectureItem"), QStringLiteral("강습종목구분"));
    auto *cboLectureItem = combo(QStringLiteral("cboLectureItem"), QStringLiteral("강습종목구분"));
    addLine({cboLectureItem});
    addCaption(QStringLiteral("lblLectureRec"), QStringLiteral("강습접수구분"));
    auto *cboLectureRec = combo(QStringLiteral("cboLectureRec"), QStringLiteral("강습접수구분"));
    addLine({cboLectureRec});
    addCaption(QStringLiteral("lblWantSkill"), QStringLiteral("희망습득기술구분"));
    auto *cboWantSkill = combo(QStringLiteral("cboWantSkill"), QStringLiteral("희망습득기술구분"));
    addLine({cboWantSkill});
    addCaption(QStringLiteral("lblUseSkiPlace"), QStringLiteral("주이용스키장"));
    addLine({edit(QStringLiteral("edtUseSkiPlace"), 40, QStringLiteral("주이용스키장"))});
    addCaption(QStringLiteral("lblTrainerAbility"), QStringLiteral("수강자실력"));
    addLine({edit(QStringLiteral("edtTrainerAbility"), 80, QStringLiteral("수강자실력"))});
    addCaption(QStringLiteral("lblEnterMotive"), QStringLiteral("입학동기"));
    addLine({edit(QStringLiteral("edtEnterMotive"), 80, QStringLiteral("입학동기"))});
    // 특이사항 and 비고 are each limited to 80 bytes.
    addLecturerAndRemarks(80);

    // Each combo's items also become the pick list of its list column, so these calls come after
    // SetGridColumns.
    fillCodes(m_cboSex, QStringLiteral("Z0008"), ColSex);
    fillCodes(cboLectureItem, QStringLiteral("E0022"), ColLectureItem);
    fillCodes(cboLectureRec, QStringLiteral("E0023"), ColLectureRec);
    fillCodes(cboWantSkill, QStringLiteral("E0025"), ColWantSkill);

    // The head shows the number of the trainee in the body; typing another
    // number and Enter goes to that trainee.
    m_edtLectureNo = addHeadFinder(QStringLiteral("lblHeadLectureNo"), QStringLiteral("수강번호"), QStringLiteral("edtLectureNo"), 8,
                                   [this] { lectureNoEnter(); });
    // Digits only, up to eight, matching the finder's maximum length and the width of the padded
    // number.
    m_edtLectureNo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), m_edtLectureNo));

    m_bbtRecordInfo = new QPushButton(QStringLiteral("기록정보등록"));
    m_bbtRecordInfo->setObjectName(QStringLiteral("bbtRecordInfo"));
    m_bbtRecordInfo->setFixedSize(100, 25);
    addBarButton(m_bbtRecordInfo);
    // The button is added to the bar and calls bbtRecordInfoClick on click.
    connect(m_bbtRecordInfo, &QPushButton::clicked, this, [this] { bbtRecordInfoClick(); });
}

void TfrmECI010::seasonPicked()
{
    // Picking a season from the picker runs the search at once.
    bbtSearchClick();
}

bool TfrmECI010::bbtSearchClick()
{
    // The season is checked before the base search and a failure focuses it, so no query runs
    // without a valid season.
    if (!searchUsable())
        return false;
    if (!checkSeason(true))
        return false;
    qryQuery().setParam(QStringLiteral("SEASON_GUBUN"), m_edtSeason->text().trimmed());
    return TfrmECI000::bbtSearchClick();
}

bool TfrmECI010::SaveData()
{
    // The procedure's season comes from the search field at save time, not from the loaded rows.
    prcSaveData().setParam(QStringLiteral("ASEASON_GUBUN"), m_edtSeason->text().trimmed());
    return TfrmECI000::SaveData();
}

bool TfrmECI010::CheckRow()
{
    // The checks run in this order and stop at the first failure, which is reported and focused.
    // The date is first tested for emptiness and then for being a valid year-month-day.
    const QString enterDate = m_wmeEnterDate->value().trimmed();
    if (enterDate.isEmpty())
        return missing(QStringLiteral("*등록일자"), m_wmeEnterDate);
    if (!IsValidYmd(enterDate))
        return wrong(QStringLiteral("*등록일자"), m_wmeEnterDate);
    if (m_edtTrainerName->text().trimmed().isEmpty())
        return missing(QStringLiteral("*수강자명"), m_edtTrainerName);
    if (m_wmeIdNo->value().trimmed().isEmpty())
        return missing(QStringLiteral("*주민등록번호"), m_wmeIdNo);
    if (m_edtTel->text().trimmed().isEmpty())
        return missing(QStringLiteral("*연락처(자택)"), m_edtTel);
    // Index -1 occurs when the sex combo has no entries, for example after its codes failed to
    // load.
    if (m_cboSex->currentIndex() < 0)
        return missing(QStringLiteral("*성별"), m_cboSex);
    if (m_edtAge->text().trimmed().isEmpty())
        return missing(QStringLiteral("*나이"), m_edtAge);
    return true;
}

bool TfrmECI010::lectureNoEnter()
{
    const QString typed = m_edtLectureNo->text().trimmed();
    if (typed.isEmpty())
        return missing(QStringLiteral("수강번호"), m_edtLectureNo);
    // Typed without its leading zeros, as the list never shows it.
    const QString number = QStringLiteral("%1").arg(typed.toLongLong(), 8, 10, QLatin1Char('0'));
    const int row = findRow(ColLectureNo, number);
    if (row < 0)
        return wrong(QStringLiteral("수강번호"), m_edtLectureNo);
    // Leaving the current row runs its checks; a failing row keeps the user there.
    if (row != m_rgrGrid->currentRow() && !m_rgrGrid->setCurrentRow(row))
        return false;
    // The padded form is written back, so the finder shows the number as the list shows it.
    m_edtLectureNo->setText(number);
    m_edtTrainerName->setFocus();
    return true;
}

bool TfrmECI010::bbtRecordInfoClick()
{
    // Needs a usable button and a current row, and the row must pass CheckRow before focus moves
    // on to the 선수경험 field.
    if (!ButtonUsable(m_bbtRecordInfo, this) || m_rgrGrid->currentRow() < 0)
        return false;
    if (!CheckRow())
        return false;
    m_edtPlayerExp->setFocus();
    return true;
}

void TfrmECI010::ShowRow()
{
    // After the base shows the row, the finder takes that row's lesson number; with no current row
    // it is emptied.
    TfrmECI000::ShowRow();
    const int row = m_rgrGrid->currentRow();
    m_edtLectureNo->setText(row >= 0 ? m_rgrGrid->cell(row, ColLectureNo) : QString());
}
