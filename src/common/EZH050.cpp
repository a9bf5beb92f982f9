/*
 * A receipt number search dialog. The master grid lists the EC020MS receipts of the dialog's
 * season whose receipt name matches, with ENTER_DATE shown as yyyy-mm-dd. A detail grid lists the
 * lines of the current receipt from EC020DT. receiptLines builds the detail statement once, with
 * four code-name joins, and the lambda given to addDetailGrid supplies its parameters for a
 * receipt key. The selected receipt's number, date and name are the results.
 */
#include "EZH050.h"
#include "CodeNames.h"
#include "SqlQuery.h"
#include <QLineEdit>

namespace {
QString receiptLines()
{
    CodeNames names;
    // Each alias repeats its column's name, so the detail grid columns named after the raw fields
    // show the code names instead.
    const QString columns = QStringLiteral("SELECT T1.RECEIPT_SEQ, T1.TRAINER_NAME, ")
        + names.name(QStringLiteral("GC_SEX_CODE"), QStringLiteral("T1.SEX"), QStringLiteral("SEX")) + QStringLiteral(", T1.AGE, ")
        + names.name(QStringLiteral("GC_LECTURE_ITEM_CODE"), QStringLiteral("T1.LECTURE_ITEM_GUBUN"), QStringLiteral("LECTURE_ITEM_GUBUN"))
        + QStringLiteral(", ")
        + names.name(QStringLiteral("GC_LECTURE_REC_CODE"), QStringLiteral("T1.LECTURE_REC_GUBUN"), QStringLiteral("LECTURE_REC_GUBUN"))
        + QStringLiteral(", ")
        + names.name(QStringLiteral("GC_LECTURE_DETAIL_CODE"), QStringLiteral("T1.LECTURE_DETAIL_GUBUN"),
                     QStringLiteral("LECTURE_DETAIL_GUBUN"));
    // Leading space because the select list ends without one. Each join ends with a space, so
    // WHERE follows cleanly.
    return columns + QStringLiteral(" FROM EC020DT T1 ") + names.joins()
        + QStringLiteral("WHERE T1.SEASON_GUBUN = :SEASON_GUBUN AND T1.RECEIPT_NO = :RECEIPT_NO");
}
} // namespace

TfrmEZH050::TfrmEZH050(QWidget *parent) : TfrmEZH000(parent)
{
    setObjectName(QStringLiteral("frmEZH050"));
    setWindowTitle(QStringLiteral("접수번호"));
    resize(620, 420);
    m_edtReceiptName = addSearchInput(QStringLiteral("edtReceiptName"), QStringLiteral("접수자명"));
    setGridColumns({column(QStringLiteral("RECEIPT_NO"), QStringLiteral("접수번호"), 90),
                    column(QStringLiteral("ENTER_DATE"), QStringLiteral("등록일자"), 90),
                    column(QStringLiteral("RECEIPT_NAME"), QStringLiteral("접수자명"), 120)});
    m_resultFields = {QStringLiteral("RECEIPT_NO"), QStringLiteral("ENTER_DATE"), QStringLiteral("RECEIPT_NAME")};
    // ENTER_DATE "20240315" shows as "2024-03-15", and the result field takes this shown form.
    qryQuery().setSql(QStringLiteral(
        "SELECT RECEIPT_NO, SUBSTR(ENTER_DATE,1,4)||'-'||SUBSTR(ENTER_DATE,5,2)||'-'||SUBSTR(ENTER_DATE,7,2) AS ENTER_DATE, "
        "RECEIPT_NAME FROM EC020MS WHERE SEASON_GUBUN = :SEASON_GUBUN AND RECEIPT_NAME LIKE :RECEIPT_NAME ORDER BY RECEIPT_NO"));

    addDetailGrid({column(QStringLiteral("RECEIPT_SEQ"), QStringLiteral("순번"), 40),
                   column(QStringLiteral("TRAINER_NAME"), QStringLiteral("수강자명"), 100),
                   column(QStringLiteral("SEX"), QStringLiteral("성별"), 50),
                   column(QStringLiteral("AGE"), QStringLiteral("나이"), 40),
                   column(QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("강습종목"), 100),
                   column(QStringLiteral("LECTURE_REC_GUBUN"), QStringLiteral("강습접수"), 100),
                   column(QStringLiteral("LECTURE_DETAIL_GUBUN"), QStringLiteral("강습세부"), 100)},
                  QStringLiteral("RECEIPT_NO"),
                  receiptLines(),
                  [this](const QString &key) -> QVariantHash {
                      // Runs per receipt key. m_season is read through this at that moment, so the
                      // detail follows the season the dialog holds then. The code heads match the
                      // four GC_ placeholders in receiptLines.
                      return {{QStringLiteral("GC_SEX_CODE"), QStringLiteral("Z0008")},
                              {QStringLiteral("GC_LECTURE_ITEM_CODE"), QStringLiteral("E0022")},
                              {QStringLiteral("GC_LECTURE_REC_CODE"), QStringLiteral("E0023")},
                              {QStringLiteral("GC_LECTURE_DETAIL_CODE"), QStringLiteral("E0024")},
                              {QStringLiteral("SEASON_GUBUN"), m_season},
                              {QStringLiteral("RECEIPT_NO"), key}};
                  });
}

void TfrmEZH050::setParams()
{
    qryQuery().setParam(QStringLiteral("SEASON_GUBUN"), m_season);
    qryQuery().setParam(QStringLiteral("RECEIPT_NAME"), Like(m_edtReceiptName->text()));
}
