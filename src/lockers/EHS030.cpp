/*
 * Read-only status list of one season's lockers from EH020MS. The constructor builds the season
 * edit, four filter combos and the grid columns; each combo starts on its first entry. The search
 * assembles the SELECT text and a hash of bound values. It adds a condition only for each combo
 * moved off index 0, then hands the statement to the base class to run. ID number and phone are
 * selected through FN_ZA010MS_04, not as plain columns.
 */
#include "EHS030.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "FormHelpers.h"
#include "LockerForm.h"
#include "LockerRules.h"
#include <QLineEdit>
#include <QPushButton>

TfrmEHS030::TfrmEHS030(QWidget *parent) : TfrmEZS010(parent)
{
    setObjectName(QStringLiteral("frmEHS030"));
    setWindowTitle(QStringLiteral("시즌락카 현황 조회"));
    // The season starts at the current one, not at a fixed year.
    m_edtSeasonYear = LockerForm::seasonEdit();
    // The location list is read with the filters given here, while the zone and type lists get
    // none. Each of the three combos gets 전체 with an empty value as index 0.
    m_wcbLocation = LockerForm::codeCombo(QStringLiteral("wcbLocation"), QStringLiteral("E0017"),
                                          {QString(), QString(), QStringLiteral("Y")}, QStringLiteral("전체"));
    m_wcbAreaZone = LockerForm::codeCombo(QStringLiteral("wcbAreaZone"), QStringLiteral("E0055"), {}, QStringLiteral("전체"));
    m_wcbLockerType = LockerForm::codeCombo(QStringLiteral("wcbLockerType"), QStringLiteral("E0056"), {}, QStringLiteral("전체"));
    m_wcbSaleYN = LockerForm::saleCombo();
    addLabeled(0, QStringLiteral("lblSeasonYear"), QStringLiteral("시즌년도"), {m_edtSeasonYear});
    addLabeled(0, QStringLiteral("lblLocation"), QStringLiteral("위치"), {m_wcbLocation});
    addLabeled(0, QStringLiteral("lblAreaZone"), QStringLiteral("구역"), {m_wcbAreaZone});
    addLabeled(0, QStringLiteral("lblLockerType"), QStringLiteral("TYPE"), {m_wcbLockerType});
    addLabeled(0, QStringLiteral("lblSaleYN"), QStringLiteral("판매여부"), {m_wcbSaleYN});

    m_rgrGrid->setFooterVisible(false);
    // Takes the column by value and returns the changed copy, so it can wrap column() calls
    // inline. Money columns become right-aligned numbers with thousands separators.
    const auto money = [](DataGridColumn c) {
        c.kind = DataGridColumn::Kind::Number;
        c.thousands = true;
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        return c;
    };
    m_rgrGrid->setColumns({
        column(QStringLiteral("SEASON_YEAR"), QStringLiteral("시즌년도"), 60),
        column(QStringLiteral("LOCATION"), QStringLiteral("위치"), 40),
        column(QStringLiteral("AREA_ZONE"), QStringLiteral("장소"), 40),
        column(QStringLiteral("LOCKER_TYPE"), QStringLiteral("락카TYPE"), 60),
        column(QStringLiteral("LOCKER_NO"), QStringLiteral("락카번호"), 60),
        column(QStringLiteral("SALE_DATE"), QStringLiteral("판매일자"), 70),
        column(QStringLiteral("M_ID"), QStringLiteral("고객ID"), 70),
        column(QStringLiteral("M_NAME"), QStringLiteral("성명"), 70),
        column(QStringLiteral("M_IDNO"), QStringLiteral("주민번호"), 100),
        column(QStringLiteral("M_TOPHONE"), QStringLiteral("연락처"), 100),
        column(QStringLiteral("PAY_CODE"), QStringLiteral("결재방법"), 70),
        money(column(QStringLiteral("SALE_AMT"), QStringLiteral("판매금액"), 80)),
        column(QStringLiteral("DC_REMARKS"), QStringLiteral("할인종류"), 80),
        money(column(QStringLiteral("IPGUM_AMT"), QStringLiteral("입금금액"), 80)),
        column(QStringLiteral("IPGUM_YN"), QStringLiteral("입금여부"), 60),
        money(column(QStringLiteral("ASSURANCE_AMT"), QStringLiteral("보증금"), 70)),
        column(QStringLiteral("KEY_RECEIPT_DATE"), QStringLiteral("키수령일자"), 70),
        column(QStringLiteral("KEY_RESTORE_DATE"), QStringLiteral("키반환일자"), 70),
        column(QStringLiteral("USE_YN"), QStringLiteral("사용여부"), 60),
        column(QStringLiteral("APPROVAL_NO"), QStringLiteral("승인번호"), 80),
    });
}

bool TfrmEHS030::bbtSearchClick()
{
    // Returns false without building or running a query when the search button is not usable.
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    QString sql = QStringLiteral(
        "SELECT SEASON_YEAR, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, SALE_DATE, M_ID, M_NAME, FN_ZA010MS_04(M_IDNO) AS M_IDNO, "
        "FN_ZA010MS_04(M_TOPHONE) AS M_TOPHONE, PAY_CODE, SALE_AMT, DC_REMARKS, IPGUM_AMT, IPGUM_YN, ASSURANCE_AMT, KEY_RECEIPT_DATE, "
        "KEY_RESTORE_DATE, USE_YN, APPROVAL_NO FROM EH020MS WHERE SEASON_YEAR = :SEASON_YEAR");
    QVariantHash values{{QStringLiteral("SEASON_YEAR"), m_edtSeasonYear->text().trimmed()}};
    const QList<std::pair<CodeCombo *, QString>> filters{{m_wcbLocation, QStringLiteral("LOCATION")},
                                                         {m_wcbAreaZone, QStringLiteral("AREA_ZONE")},
                                                         {m_wcbLockerType, QStringLiteral("LOCKER_TYPE")}};
    // Index 0 is the 전체 entry, so only a real choice narrows the query. For example, a zone picked
    // past index 0 appends " AND AREA_ZONE = :AREA_ZONE" and binds that combo's value under
    // AREA_ZONE.
    for (const auto &[combo, field] : filters)
        if (combo->currentIndex() > 0) {
            sql += QStringLiteral(" AND %1 = :%1").arg(field);
            values.insert(field, combo->value());
        }
    // The sale filter asks the stored sale, not the in-use flag.
    if (m_wcbSaleYN->currentIndex() > 0) {
        // LockerRules supplies the condition text for the EH020MS table, and the chosen value (Y,
        // N or C) is bound under SALE_YN.
        sql += QStringLiteral(" AND ") + LockerRules::saleFilter(QStringLiteral("EH020MS"));
        values.insert(QStringLiteral("SALE_YN"), m_wcbSaleYN->value());
    }
    // Numeric ordering keeps locker 10 after locker 9; a text sort of LOCKER_NO would put "10"
    // before "9".
    sql += QStringLiteral(" ORDER BY TO_NUMBER(LOCKER_NO)");
    // The values hash always holds SEASON_YEAR plus one entry for each condition added above; the
    // base search runs the statement with them.
    setStatement(sql, values);
    return TfrmEZS010::bbtSearchClick();
}
