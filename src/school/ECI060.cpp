/*
 * Registers private lessons for one day. The grid lists the EC060MS rows whose LECTURE_DATE is the
 * chosen work date, and the edits below it edit the current row. Saving goes through PR_ECI060_01
 * with that same date attached. Searching and saving both read WorkDate at call time, so they use
 * the date shown when the button is pressed. The three lesson code combos are filled from code
 * groups and bound to their grid columns by index.
 */
#include "ECI060.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "NumEdit.h"
#include "SqlQuery.h"
#include <QLabel>
#include <QLineEdit>

namespace {
// Indexes into the grid columns in the order SetGridColumns lists them. ColLectureItem is 4
// because LECTURE_ITEM_GUBUN comes after SEQ_NO, LECTURER_NAME, TEL_NO and ISSUE_NO. Reordering
// the columns without this enum would bind the combos filled at the end of the constructor to the
// wrong fields.
enum Column { ColSeqNo, ColLecturerName, ColTelNo, ColIssueNo, ColLectureItem, ColLectureRec, ColLectureDetail, ColLectureAmt };
} // namespace

TfrmECI060::TfrmECI060(QWidget *parent) : TfrmECI000(parent)
{
    setObjectName(QStringLiteral("frmECI060"));
    setWindowTitle(QStringLiteral("사설강습 등록"));
    buildDateSearch(QStringLiteral("*강습일자"));

    qryQuery().setSql(QStringLiteral(
        "SELECT SEQ_NO, LECTURER_NAME, TEL_NO, ISSUE_NO, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, "
        "LECTURE_AMT, REMARK FROM EC060MS WHERE LECTURE_DATE = :LECTURE_DATE"));
    setSaveProcName(QStringLiteral("PR_ECI060_01"));

    // The amount column is built on its own so it can be made a number with thousands grouping,
    // matching the amount edit on the form.
    DataGridColumn amount = column(QStringLiteral("LECTURE_AMT"), QStringLiteral("금액"), 12, 78);
    amount.kind = DataGridColumn::Kind::Number;
    amount.thousands = true;
    SetGridColumns({
        centred(column(QStringLiteral("SEQ_NO"), QStringLiteral("순번"), 16, 34)),
        column(QStringLiteral("LECTURER_NAME"), QStringLiteral("강사명"), 30, 76),
        column(QStringLiteral("TEL_NO"), QStringLiteral("연락처"), 20, 82),
        column(QStringLiteral("ISSUE_NO"), QStringLiteral("자격증번호"), 20, 49),
        column(QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("강습종목구분"), 2, 53),
        column(QStringLiteral("LECTURE_REC_GUBUN"), QStringLiteral("강습접수구분"), 2, 77),
        column(QStringLiteral("LECTURE_DETAIL_GUBUN"), QStringLiteral("강습세부구분"), 2, 79),
        amount,
        column(QStringLiteral("REMARK"), QStringLiteral("비고"), 40, 126),
    });

    addCaption(QStringLiteral("lblSeqNo"), QStringLiteral("순번"));
    addLine({display(QStringLiteral("lblLectureSeq"), QStringLiteral("순번"))});
    addCaption(QStringLiteral("lblLecturerName"), QStringLiteral("*강사명"));
    m_edtLecturerName = edit(QStringLiteral("edtLecturerName"), 30, QStringLiteral("강사명"));
    addLine({m_edtLecturerName});
    addCaption(QStringLiteral("lblTel"), QStringLiteral("연락처"));
    addLine({edit(QStringLiteral("edtTel"), 20, QStringLiteral("연락처"))});
    addCaption(QStringLiteral("lblIssueNo"), QStringLiteral("자격증번호"));
    addLine({edit(QStringLiteral("edtIssueNo"), 20, QStringLiteral("자격증번호"))});
    addCaption(QStringLiteral("lblLectureItem"), QStringLiteral("*강습종목구분"));
    auto *cboLectureItem = combo(QStringLiteral("cboLectureItem"), QStringLiteral("강습종목구분"));
    addLine({cboLectureItem});
    addCaption(QStringLiteral("lblLectureRec"), QStringLiteral("강습접수구분"));
    auto *cboLectureRec = combo(QStringLiteral("cboLectureRec"), QStringLiteral("강습접수구분"));
    addLine({cboLectureRec});
    addCaption(QStringLiteral("lblLectureDetail"), QStringLiteral("강습세부구분"));
    auto *cboLectureDetail = combo(QStringLiteral("cboLectureDetail"), QStringLiteral("강습세부구분"));
    addLine({cboLectureDetail});
    addCaption(QStringLiteral("lblLectureAmt"), QStringLiteral("*금액"));
    // The amount edit also groups thousands, so the edit and the grid show the amount the same
    // way.
    auto *amountEdit = numEdit(QStringLiteral("wneLectureAmt"), 12, QStringLiteral("금액"));
    amountEdit->setThousands(true);
    addLine({amountEdit, new QLabel(QStringLiteral("원"), m_panBody)});
    addCaption(QStringLiteral("lblRemark"), QStringLiteral("비고"));
    addLine({edit(QStringLiteral("edtRemark"), 40, QStringLiteral("비고"))});

    // Each combo is filled from its code group and given the Column index of the grid field it
    // edits. E0022 goes to item, E0023 to reception and E0024 to detail.
    fillCodes(cboLectureItem, QStringLiteral("E0022"), ColLectureItem);
    fillCodes(cboLectureRec, QStringLiteral("E0023"), ColLectureRec);
    fillCodes(cboLectureDetail, QStringLiteral("E0024"), ColLectureDetail);
}

bool TfrmECI060::bbtSearchClick()
{
    if (!searchUsable())
        return false;
    // The date parameter is bound only after searchUsable passes, and the base search then runs
    // the query with it.
    qryQuery().setParam(QStringLiteral("LECTURE_DATE"), WorkDate());
    return TfrmECI000::bbtSearchClick();
}

bool TfrmECI060::SaveData()
{
    // Attaches the work date to the save procedure so every saved row is stored under the day
    // being shown, then lets the base class save.
    prcSaveData().setParam(QStringLiteral("ALECTURE_DATE"), WorkDate());
    return TfrmECI000::SaveData();
}

bool TfrmECI060::CheckRow()
{
    // Only the lecturer name is required here. A name made only of spaces counts as blank, and the
    // result of missing is returned with the name edit as the place to focus.
    if (m_edtLecturerName->text().trimmed().isEmpty())
        return missing(QStringLiteral("*강사명"), m_edtLecturerName);
    return true;
}
