/*
 * A member search dialog built on TfrmEZH000. The user types part of a member name, and the grid
 * lists matches from BB010VE, with the member group and sex shown as code names. A panel below
 * shows the chosen row's contacts. The constructor builds the statement with CodeNames, then
 * setParams binds the name pattern and the two code heads the joins read. Each grid row change
 * refills the read-only panel from the current row. takeResults refuses a member with a cancel
 * date before handing over to the base class.
 */
#include "EZH030.h"
#include "CodeNames.h"
#include "DataGrid.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

TfrmEZH030::TfrmEZH030(QWidget *parent) : TfrmEZH000(parent)
{
    setObjectName(QStringLiteral("frmEZH030"));
    setWindowTitle(QStringLiteral("회원"));
    resize(640, 460);
    m_edtMemberName = addSearchInput(QStringLiteral("edtMemberName"), QStringLiteral("회원명"));
    setGridColumns({column(QStringLiteral("MEMBER_NO"), QStringLiteral("회원번호"), 80),
                    column(QStringLiteral("MEMBER_NAME"), QStringLiteral("회원명"), 100),
                    column(QStringLiteral("ID_NO"), QStringLiteral("주민/사업번호"), 110),
                    column(QStringLiteral("MEMBER_GROUP_NAME"), QStringLiteral("회원구분"), 100),
                    column(QStringLiteral("SEX_NAME"), QStringLiteral("성별"), 50),
                    column(QStringLiteral("CANCEL_DATE"), QStringLiteral("해약일자"), 80)});
    m_resultFields = {QStringLiteral("MEMBER_NO"), QStringLiteral("MEMBER_NAME")};
    CodeNames names;
    // Selects the contact fields too, though the grid shows none of them, so showDetails can read
    // them from the current row.
    const QString columns = QStringLiteral("SELECT /*+ RULE */ BB010VE.MEMBER_NO, BB010VE.MEMBER_NAME, BB010VE.ID_NO, ")
        + names.name(QStringLiteral("GC_MEMBER_GROUP_CODE"), QStringLiteral("BB010VE.MEMBER_GROUP_CODE"),
                     QStringLiteral("MEMBER_GROUP_NAME"))
        + QStringLiteral(", ") + names.name(QStringLiteral("GC_SEX_CODE"), QStringLiteral("BB010VE.SEX_CODE"))
        + QStringLiteral(", BB010VE.CANCEL_DATE, BB010VE.MAIN_MEMBER_NAME, BB010VE.MEMBER_INFO, BB010VE.HOME_TEL, "
                         "BB010VE.HOME_POST, BB010VE.HOME_ADDRESS1, BB010VE.HOME_ADDRESS2, BB010VE.OFFICE_TEL, "
                         "BB010VE.OFFICE_POST, BB010VE.OFFICE_ADDRESS1, BB010VE.OFFICE_ADDRESS2, BB010VE.MOBILE_TEL ");
    // joins() is read in this later statement, after both name() calls have added their joins.
    qryQuery().setSql(columns + QStringLiteral("FROM BB010VE ") + names.joins()
                      + QStringLiteral("WHERE BB010VE.MEMBER_NAME LIKE :MEMBER_NAME"));

    auto *details = new QWidget(m_panMain);
    details->setObjectName(QStringLiteral("panDetail"));
    auto *grid = new QGridLayout(details);
    grid->setContentsMargins(4, 4, 4, 4);
    // Each caption with the fields its edit joins; each address combines a post code and two
    // address lines.
    const struct { const char *caption; QStringList fields; } rows[] = {
        {"대표자명", {QStringLiteral("MAIN_MEMBER_NAME")}},
        {"분양정보", {QStringLiteral("MEMBER_INFO")}},
        {"자택전호", {QStringLiteral("HOME_TEL")}},
        {"자택주소", {QStringLiteral("HOME_POST"), QStringLiteral("HOME_ADDRESS1"), QStringLiteral("HOME_ADDRESS2")}},
        {"회사주소", {QStringLiteral("OFFICE_POST"), QStringLiteral("OFFICE_ADDRESS1"), QStringLiteral("OFFICE_ADDRESS2")}},
        {"회사전호", {QStringLiteral("OFFICE_TEL")}},
        {"핸드폰", {QStringLiteral("MOBILE_TEL")}},
    };
    int at = 0;
    for (const auto &r : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(r.caption), details), at, 0);
        auto *edit = new QLineEdit(details);
        // Named after the first field, e.g. "edtHOME_POST" for the home address.
        edit->setObjectName(QStringLiteral("edt") + r.fields.constFirst());
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(edit, at++, 1);
        m_details.append({edit, r.fields});
    }
    m_panMain->layout()->addWidget(details);
    connect(m_rgrGrid, &DataGrid::rowChange, this, &TfrmEZH030::showDetails);
}

void TfrmEZH030::setParams()
{
    SqlQuery &q = qryQuery();
    q.setParam(QStringLiteral("MEMBER_NAME"), Like(m_edtMemberName->text()));
    // The heads fill the :GC_MEMBER_GROUP_CODE and :GC_SEX_CODE placeholders the joins added.
    q.setParam(QStringLiteral("GC_MEMBER_GROUP_CODE"), QStringLiteral("B0001"));
    q.setParam(QStringLiteral("GC_SEX_CODE"), QStringLiteral("Z0008"));
}

void TfrmEZH030::showDetails()
{
    // Empty values are skipped so the join has no doubled spaces. Post "12345", an empty first
    // line and second line "Apt 3" show "12345 Apt 3"; all empty gives an empty edit.
    for (const auto &[edit, fields] : std::as_const(m_details)) {
        QStringList parts;
        for (const QString &f : fields)
            if (const QString v = currentValue(f); !v.isEmpty())
                parts << v;
        edit->setText(parts.join(QLatin1Char(' ')));
    }
}

bool TfrmEZH030::takeResults()
{
    // Any non-empty cancel date refuses the selection with a message and returns false without
    // taking results. Other rows go to the base class's result taking.
    if (!currentValue(QStringLiteral("CANCEL_DATE")).isEmpty()) {
        ShowInfo(QStringLiteral("해약된 회원입니다"));
        return false;
    }
    return TfrmEZH000::takeResults();
}
