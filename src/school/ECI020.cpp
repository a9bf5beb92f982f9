/*
 * Ski school lesson records, loaded one booking at a time. The search strip takes a season and a
 * receipt number, and a look-up fills in the receipt's name and entry date. Only a receipt whose
 * name was found is queried. The grid holds the booking's trainee rows, edited through the body
 * fields below it, and SaveData sends the same season and receipt number to the save procedure, so
 * each row is stored against the booking it was read from. The receipt-name label doubles as the
 * "looked up" flag: editing the number clears it, and searching refills it before it is trusted.
 */
#include "ECI020.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "EZC000.h"
#include "MaskEdit.h"
#include "Pickers.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// Grid column indexes handed to fillCodes. The order must match the first fourteen columns given
// to SetGridColumns, so a column inserted there needs the same insertion here.
enum Column {
    ColReceiptSeq, ColMemberNo, ColTrainerName, ColSex, ColAge, ColIdNo, ColZipCode, ColAddr1, ColAddr2, ColTelNo,
    ColMobileNo, ColLectureItem, ColLectureRec, ColLectureDetail
};
} // namespace

TfrmECI020::TfrmECI020(QWidget *parent) : TfrmECI000(parent)
{
    setObjectName(QStringLiteral("frmECI020"));
    setWindowTitle(QStringLiteral("스키학교 수강/기록 등록"));
    buildSeason();
    auto *receiptLabel = new QLabel(QStringLiteral("*접수번호"));
    receiptLabel->setObjectName(QStringLiteral("lblReceiptNo"));
    m_edtReceiptNo = new QLineEdit;
    m_edtReceiptNo->setObjectName(QStringLiteral("edtReceiptNo"));
    m_edtReceiptNo->setMaxLength(10);
    m_edtReceiptNo->setFixedWidth(100);
    auto *bbtReceiptNo = lookupButton(QStringLiteral("bbtReceiptNo"));
    m_wlbReceiptName = new QLabel;
    m_wlbReceiptName->setObjectName(QStringLiteral("wlbReceiptName"));
    m_wlbReceiptEnterDate = new QLabel;
    m_wlbReceiptEnterDate->setObjectName(QStringLiteral("wlbReceiptEnterDate"));
    // Both read-only receipt labels get a frame and a minimum width, so they stay visible while
    // empty.
    for (QLabel *l : {m_wlbReceiptName, m_wlbReceiptEnterDate}) {
        l->setMinimumWidth(100);
        l->setFrameShape(QFrame::StyledPanel);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{receiptLabel, m_edtReceiptNo, bbtReceiptNo, m_wlbReceiptName, m_wlbReceiptEnterDate})
        addSearchField(w);
    watchInput(m_edtReceiptNo);
    // Any change to the number drops the name and date shown for the previous one, so
    // bbtSearchClick sees an empty name and looks the new number up again. The clearing is skipped
    // when cancelOrCloseFocused() reports true.
    connect(m_edtReceiptNo, &QLineEdit::textChanged, this, [this] {
        if (cancelOrCloseFocused())
            return;
        m_wlbReceiptName->clear();
        m_wlbReceiptEnterDate->clear();
    });
    // The button or look-up key opens the receipt picker; leaving the field runs receiptExit to
    // fill the labels from the typed number.
    addLookup(m_edtReceiptNo, bbtReceiptNo, [this] { bbtReceiptNoClick(); }, [this] { receiptExit(); });

    // The sequence comes back as text padded to four digits, e.g. 7 becomes "0007". The two named
    // parameters are bound in bbtSearchClick just before each query.
    qryQuery().setSql(QStringLiteral(
        "SELECT TO_CHAR(RECEIPT_SEQ, 'FM0000') AS RECEIPT_SEQ, MEMBER_NO, TRAINER_NAME, SEX, AGE, Fn_Za010ms_04(ID_NO) AS ID_NO, "
        "ZIP_CODE, ADDR1, ADDR2, TEL_NO, MOBILE_NO, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, TRAIN_TEST, "
        "LECTURER_VIEW, NEXT_TRAIN_CONTENT, LECTURER_EMP_NO, LECTURER_NAME, SPE_REMARK, REMARK FROM EC020DT "
        "WHERE SEASON_GUBUN = :SEASON_GUBUN AND RECEIPT_NO = :RECEIPT_NO"));
    setSaveProcName(QStringLiteral("PR_ECI020_01"));

    SetGridColumns({
        centred(column(QStringLiteral("RECEIPT_SEQ"), QStringLiteral("순번"), 16, 64)),
        column(QStringLiteral("MEMBER_NO"), QStringLiteral("회원번호"), 10, 85),
        column(QStringLiteral("TRAINER_NAME"), QStringLiteral("수강자명"), 30, 187),
        column(QStringLiteral("SEX"), QStringLiteral("성별"), 2),
        column(QStringLiteral("AGE"), QStringLiteral("나이"), 3),
        column(QStringLiteral("ID_NO"), QStringLiteral("주민등록번호"), 13),
        column(QStringLiteral("ZIP_CODE"), QStringLiteral("우편번호"), 6),
        column(QStringLiteral("ADDR1"), QStringLiteral("주소1"), 60),
        column(QStringLiteral("ADDR2"), QStringLiteral("주소2"), 60),
        column(QStringLiteral("TEL_NO"), QStringLiteral("연락처(자택)"), 20),
        column(QStringLiteral("MOBILE_NO"), QStringLiteral("연락처(핸드폰)"), 20),
        column(QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("강습종목구분"), 2),
        column(QStringLiteral("LECTURE_REC_GUBUN"), QStringLiteral("강습접수구분"), 2),
        column(QStringLiteral("LECTURE_DETAIL_GUBUN"), QStringLiteral("강습세부구분"), 2),
        column(QStringLiteral("TRAIN_TEST"), QStringLiteral("강습전테스트"), 500),
        column(QStringLiteral("LECTURER_VIEW"), QStringLiteral("강습후평가"), 500),
        column(QStringLiteral("NEXT_TRAIN_CONTENT"), QStringLiteral("차기강습"), 500),
        column(QStringLiteral("LECTURER_EMP_NO"), QStringLiteral("담당강사사번"), 16),
        column(QStringLiteral("LECTURER_NAME"), QStringLiteral("담당강사명"), 30),
        column(QStringLiteral("SPE_REMARK"), QStringLiteral("특이사항"), 500),
        column(QStringLiteral("REMARK"), QStringLiteral("비고"), 500),
    });

    addCaption(QStringLiteral("lblReceiptSeq"), QStringLiteral("순번"));
    addLine({display(QStringLiteral("wlbReceiptSeq"), QStringLiteral("순번"))});
    // The sex combo is created before memberLookup is wired, because that call takes the combo's
    // pointer as it is at that moment.
    const MemberLines member = addMemberLines();
    m_edtTrainerName = member.name;
    m_cboSex = addSexAndAge(false).first;
    memberLookup(member.memberNo, member.button, m_edtTrainerName, m_cboSex);
    addCaption(QStringLiteral("lblIdNo"), QStringLiteral("주민등록번호"));
    addLine({maskEdit(QStringLiteral("wmeIdNo"), QStringLiteral("999999-9999999"), QStringLiteral("주민등록번호"))});
    addAddressLines();
    addCaption(QStringLiteral("lblTel"), QStringLiteral("연락처(자택)"));
    addLine({edit(QStringLiteral("edtTel"), 20, QStringLiteral("연락처(자택)"))});
    addCaption(QStringLiteral("lblMobileNo"), QStringLiteral("연락처(핸드폰)"));
    addLine({edit(QStringLiteral("edtMobileNo"), 20, QStringLiteral("연락처(핸드폰)"))});
    addCaption(QStringLiteral("lblLectureItem"), QStringLiteral("*강습종목구분"));
    m_cboLectureItem = combo(QStringLiteral("cboLectureItem"), QStringLiteral("강습종목구분"));
    addLine({m_cboLectureItem});
    addCaption(QStringLiteral("lblLectureRec"), QStringLiteral("*강습접수구분"));
    m_cboLectureRec = combo(QStringLiteral("cboLectureRec"), QStringLiteral("강습접수구분"));
    addLine({m_cboLectureRec});
    addCaption(QStringLiteral("lblLectureDetail"), QStringLiteral("강습세부구분"));
    auto *cboLectureDetail = combo(QStringLiteral("cboLectureDetail"), QStringLiteral("강습세부구분"));
    addLine({cboLectureDetail});
    addCaption(QStringLiteral("lblTrainTest"), QStringLiteral("강습전테스트"));
    addLine({memo(QStringLiteral("memTrainTest"), 500, QStringLiteral("강습전테스트"))});
    addCaption(QStringLiteral("lblLecturerView"), QStringLiteral("강습후평가"));
    addLine({memo(QStringLiteral("memLecturerView"), 500, QStringLiteral("강습후평가"))});
    addCaption(QStringLiteral("lblNextTrainContent"), QStringLiteral("차기강습"));
    addLine({memo(QStringLiteral("memNextTrainContent"), 500, QStringLiteral("차기강습"))});
    addLecturerAndRemarks(500);

    // Each combo is filled from its code group and tied to the grid column named by the Column
    // enum.
    fillCodes(m_cboSex, QStringLiteral("Z0008"), ColSex);
    fillCodes(m_cboLectureItem, QStringLiteral("E0022"), ColLectureItem);
    fillCodes(m_cboLectureRec, QStringLiteral("E0023"), ColLectureRec);
    fillCodes(cboLectureDetail, QStringLiteral("E0024"), ColLectureDetail);

    // Trainee rows belong to the booking: none are added or removed here.
    m_bbtAdd->hide();
    m_bbtDelete->hide();
}

void TfrmECI020::seasonPicked()
{
    // Once a season is chosen, the receipt number is the next thing needed, so focus goes there.
    m_edtReceiptNo->setFocus();
}

// Looks nothing up until both the receipt number and the season are filled. Whatever name
// GetLessonReceipt returns goes into the label, and the entry date is redrawn by ToDashedDate.
// bbtSearchClick treats an empty name as a wrong number.
void TfrmECI020::receiptExit()
{
    const QString receiptNo = m_edtReceiptNo->text().trimmed();
    if (receiptNo.isEmpty() || m_edtSeason->text().trimmed().isEmpty())
        return;
    const LessonReceipt receipt = GetLessonReceipt(m_edtSeason->text().trimmed(), receiptNo);
    m_wlbReceiptName->setText(receipt.receiptName);
    m_wlbReceiptEnterDate->setText(ToDashedDate(receipt.enterDate));
}

void TfrmECI020::bbtReceiptNoClick()
{
    // The picker is offered only in search mode, and only once a season passes checkSeason.
    if (!isSearchMode() || !checkSeason(false))
        return;
    QString receiptNo, enterDate, receiptName;
    // A picked receipt fills all three fields and starts the search at once; a cancelled picker
    // returns focus to the number.
    if (PickLessonReceipt(m_edtSeason->text().trimmed(), receiptNo, enterDate, receiptName)) {
        m_edtReceiptNo->setText(receiptNo);
        m_wlbReceiptEnterDate->setText(enterDate);
        m_wlbReceiptName->setText(receiptName);
        bbtSearchClick();
    } else {
        m_edtReceiptNo->setFocus();
    }
}

bool TfrmECI020::bbtSearchClick()
{
    if (!searchUsable())
        return false;
    if (!checkSeason(true))
        return false;
    // Checks run in order: season, receipt number present, receipt known. The first failure
    // reports and returns before any query parameter is bound.
    if (m_edtReceiptNo->text().trimmed().isEmpty())
        return missing(QStringLiteral("*접수번호"), m_edtReceiptNo);
    // The name is empty when the number was typed but the field never left, or was edited after
    // its look-up. One look-up is tried before the number is called wrong.
    if (m_wlbReceiptName->text().isEmpty())
        receiptExit();
    if (m_wlbReceiptName->text().isEmpty())
        return wrong(QStringLiteral("*접수번호"), m_edtReceiptNo);
    qryQuery().setParam(QStringLiteral("SEASON_GUBUN"), m_edtSeason->text().trimmed());
    qryQuery().setParam(QStringLiteral("RECEIPT_NO"), m_edtReceiptNo->text().trimmed());
    return TfrmECI000::bbtSearchClick();
}

bool TfrmECI020::SaveData()
{
    // Uses the same season and receipt as the search, so the rows go back to the booking they came
    // from.
    prcSaveData().setParam(QStringLiteral("ASEASON_GUBUN"), m_edtSeason->text().trimmed());
    prcSaveData().setParam(QStringLiteral("ARECEIPT_NO"), m_edtReceiptNo->text().trimmed());
    return TfrmECI000::SaveData();
}

bool TfrmECI020::CheckRow()
{
    // Trainee name, lesson kind and intake kind are required; the detail kind is left optional. A
    // currentIndex() below zero means no code was chosen.
    if (m_edtTrainerName->text().trimmed().isEmpty())
        return missing(QStringLiteral("*수강자명"), m_edtTrainerName);
    if (m_cboLectureItem->currentIndex() < 0)
        return missing(QStringLiteral("*강습종목구분"), m_cboLectureItem);
    if (m_cboLectureRec->currentIndex() < 0)
        return missing(QStringLiteral("*강습접수구분"), m_cboLectureRec);
    return true;
}
