/*
 * A search dialog over the ED020MS entries of the dialog's season, found by participant name. It
 * shows receipt number, name, apply date, ID number and apply class name. The statement formats
 * the fields for display and joins the class code name. takeResults then hands the row back with
 * the dashes the statement added taken out again.
 */
#include "EZH070.h"
#include "CodeNames.h"
#include "SqlQuery.h"
#include <QLineEdit>

TfrmEZH070::TfrmEZH070(QWidget *parent) : TfrmEZH000(parent)
{
    setObjectName(QStringLiteral("frmEZH070"));
    setWindowTitle(QStringLiteral("접수번호"));
    resize(560, 294);
    m_edtAddress = addSearchInput(QStringLiteral("edtAddress"), QStringLiteral("참가자명"));
    setGridColumns({column(QStringLiteral("RECV_NO"), QStringLiteral("접수번호"), 70),
                    column(QStringLiteral("ENTRY_NAME_KOR"), QStringLiteral("참가자명"), 90),
                    column(QStringLiteral("APPLY_DATE"), QStringLiteral("신청일"), 90),
                    column(QStringLiteral("ID_NO"), QStringLiteral("주민등록번호"), 120),
                    column(QStringLiteral("APPLY_CLASS"), QStringLiteral("신청급수"), 90)});
    CodeNames names;
    // RECV_NO is zero-padded to six digits, so 42 gives "000042". APPLY_DATE "20240315" shows as
    // "2024-03-15", and ID_NO is split 6 + 7 around a dash.
    const QString columns = QStringLiteral(
        "SELECT TO_CHAR(ED020MS.RECV_NO, 'FM000000') AS RECV_NO, ED020MS.ENTRY_NAME_KOR, SUBSTR(ED020MS.APPLY_DATE,1,4) ||'-'|| "
        "SUBSTR(ED020MS.APPLY_DATE,5,2) ||'-'|| SUBSTR(ED020MS.APPLY_DATE,7,2) AS APPLY_DATE, SUBSTR(ED020MS.ID_NO,1,6) ||'-'|| "
        "SUBSTR(ED020MS.ID_NO,7,7) AS ID_NO, ")
        + names.name(QStringLiteral("GC_APPLY_CLASS_CODE"), QStringLiteral("ED020MS.APPLY_CLASS"), QStringLiteral("APPLY_CLASS"));
    qryQuery().setSql(columns + QStringLiteral(" FROM ED020MS ") + names.joins()
                      + QStringLiteral("WHERE ED020MS.SEASON_GUBUN = :SEASON_GUBUN AND ED020MS.ENTRY_NAME_KOR LIKE :ENTRY_NAME_KOR"));
}

void TfrmEZH070::setParams()
{
    SqlQuery &q = qryQuery();
    // Head for the :GC_APPLY_CLASS_CODE placeholder the join added.
    q.setParam(QStringLiteral("GC_APPLY_CLASS_CODE"), QStringLiteral("E0026"));
    q.setParam(QStringLiteral("SEASON_GUBUN"), m_season);
    q.setParam(QStringLiteral("ENTRY_NAME_KOR"), Like(m_edtAddress->text()));
}

// Replaces the base class's result taking: five fields from the current row, always accepted.
// APPLY_CLASS returns the class name from the join, not the code.
bool TfrmEZH070::takeResults()
{
    // Undoes the dashes the statement added: "2024-03-15" gives "20240315". RECV_NO is not passed
    // through it and keeps its zero padding.
    const auto undashed = [this](const QString &field) { return currentValue(field).remove(QLatin1Char('-')); };
    m_result.insert(QStringLiteral("RECV_NO"), currentValue(QStringLiteral("RECV_NO")));
    m_result.insert(QStringLiteral("ENTRY_NAME_KOR"), currentValue(QStringLiteral("ENTRY_NAME_KOR")));
    m_result.insert(QStringLiteral("APPLY_DATE"), undashed(QStringLiteral("APPLY_DATE")));
    m_result.insert(QStringLiteral("ID_NO"), undashed(QStringLiteral("ID_NO")));
    m_result.insert(QStringLiteral("APPLY_CLASS"), currentValue(QStringLiteral("APPLY_CLASS")));
    return true;
}
