/*
 * Equipment registration for one area and one kind. The constructor puts the two filters in the
 * search bar, sets the list query and the save procedure, builds the edit panel, fills the code
 * combos, defines the grid columns and binds each edit control to a grid column by its title.
 * Searching sends the two filter values as query parameters, and saving sends them to the save
 * procedure, so rows are read and stored under the area and kind shown in the search bar. The
 * multi-day rental columns come from a left join, so a piece with no matching rental row shows
 * them empty.
 */
#include "EBI020.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DbError.h"
#include "SqlQuery.h"
#include "EZC000.h"
#include "MaskEdit.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TfrmEBI020::TfrmEBI020(QWidget *parent) : TfrmEZI010(parent)
{
    setObjectName(QStringLiteral("frmEBI020"));
    setWindowTitle(QStringLiteral("장비등록"));

    auto *areaLabel = new QLabel(QStringLiteral("*지역구분"));
    areaLabel->setObjectName(QStringLiteral("lblAreaGubun"));
    m_cboAreaGubun = new CodeCombo;
    m_cboAreaGubun->setObjectName(QStringLiteral("cboAreaGubun"));
    auto *kindLabel = new QLabel(QStringLiteral("*장비구분"));
    kindLabel->setObjectName(QStringLiteral("lblEquipGubun"));
    m_cboEquipGubun = new CodeCombo;
    m_cboEquipGubun->setObjectName(QStringLiteral("cboEquipGubun"));
    // The four widgets go into the search bar in this order: a label, then its combo, then the
    // next label and its combo.
    for (QWidget *w : std::initializer_list<QWidget *>{areaLabel, m_cboAreaGubun, kindLabel, m_cboEquipGubun})
        addSearchField(w);

    // The join matches the rental row whose RENT_DATE equals the piece's SVRL_FROM_DATE. DECODE
    // splits each stored eight-character date into 4, 2 and 2 characters joined by dashes, and a
    // NULL date stays empty. Rows come back sorted by size, then by number.
    qryQuery().setSql(QStringLiteral(
        "SELECT T1.EQUIP_NO, T1.EQUIP_SIZE_GUBUN, T1.EQUIP_RENT_YN, T1.BUY_DATE, T1.REMARK, T1.SVRL_RENT_YN, "
        "DECODE(T2.SVRL_RENT_FROM_DATE, NULL, '', SUBSTR(T2.SVRL_RENT_FROM_DATE,1,4) || '-' || SUBSTR(T2.SVRL_RENT_FROM_DATE,5,2) "
        "|| '-' || SUBSTR(T2.SVRL_RENT_FROM_DATE,7,2)) AS SVRL_RENT_FROM_DATE, DECODE(T2.SVRL_RENT_TO_DATE, NULL, '', "
        "SUBSTR(T2.SVRL_RENT_TO_DATE,1,4) || '-' || SUBSTR(T2.SVRL_RENT_TO_DATE,5,2) || '-' || SUBSTR(T2.SVRL_RENT_TO_DATE,7,2)) "
        "AS SVRL_RENT_TO_DATE FROM EB020MS T1 LEFT JOIN EB040DT T2 ON T1.AREA_GUBUN = T2.AREA_GUBUN AND "
        "T1.EQUIP_GUBUN = T2.EQUIP_GUBUN AND T1.EQUIP_NO = T2.EQUIP_NO AND T1.SVRL_FROM_DATE = T2.RENT_DATE "
        "WHERE T1.AREA_GUBUN = :AREA_GUBUN AND T1.EQUIP_GUBUN = :EQUIP_GUBUN ORDER BY T1.EQUIP_SIZE_GUBUN, T1.EQUIP_NO"));
    setSaveProcName(QStringLiteral("PR_EBI020_01"));

    // The piece number is shown in a label, not an editor, so it cannot be typed on this form.
    m_wlbEquipNo = new QLabel(m_panBody);
    m_wlbEquipNo->setObjectName(QStringLiteral("wlbEquipNo"));
    m_wlbEquipNo->setStyleSheet(QStringLiteral("background-color: yellow"));
    m_wlbEquipNo->setFrameShape(QFrame::StyledPanel);
    m_cboEquipSizeGubun = new CodeCombo(m_panBody);
    m_cboEquipSizeGubun->setObjectName(QStringLiteral("cboEquipSizeGubun"));
    m_cboEquipRentYn = new CodeCombo(m_panBody);
    m_cboEquipRentYn->setObjectName(QStringLiteral("cboEquipRentYn"));
    // The rent combo uses fixed items instead of a code group. The shown texts map by position to
    // the stored values "Y" and "N".
    m_cboEquipRentYn->setItemsAndValues({QStringLiteral("가능"), QStringLiteral("불가능")}, {QStringLiteral("Y"), QStringLiteral("N")});
    m_wmeBuyDate = new MaskEdit(m_panBody);
    m_wmeBuyDate->setObjectName(QStringLiteral("wmeBuyDate"));
    m_wmeBuyDate->setEditMask(QStringLiteral("9999-99-99"));
    m_edtRemark = new QLineEdit(m_panBody);
    m_edtRemark->setObjectName(QStringLiteral("edtRemark"));
    m_edtRemark->setMaxLength(60);
    // The three multi-day labels have no member. They are bound below and only display what the
    // row holds.
    auto *svrlYn = new QLabel(m_panBody);
    svrlYn->setObjectName(QStringLiteral("wlbSvrlRentYn"));
    auto *svrlFrom = new QLabel(m_panBody);
    svrlFrom->setObjectName(QStringLiteral("wlbSvrlRentFromDate"));
    auto *svrlTo = new QLabel(m_panBody);
    svrlTo->setObjectName(QStringLiteral("wlbSvrlRentToDate"));

    // A failed code lookup shows its message and construction goes on. The affected combos stay
    // partly or wholly empty, and the row check later refuses rows that need them.
    try {
        FillCodeCombo(m_cboAreaGubun, QStringLiteral("E0017"));
        FillCodeCombo(m_cboEquipGubun, QStringLiteral("E0009"));
        FillCodeCombo(m_cboEquipSizeGubun, QStringLiteral("E0010"));
    } catch (const DbError &e) {
        ShowError(e.message());
    }
    // The first area and kind are selected so a search has parameter values at once. An empty
    // combo keeps no selection (index -1).
    for (CodeCombo *c : {m_cboAreaGubun, m_cboEquipGubun})
        if (c->count() > 0)
            c->setCurrentIndex(0);

    DataGridColumn no = column(QStringLiteral("EQUIP_NO"), QStringLiteral("장비번호"), 5, 70);
    no.alignment = Qt::AlignCenter;
    DataGridColumn size = column(QStringLiteral("EQUIP_SIZE_GUBUN"), QStringLiteral("사이즈"), 40, 70);
    // The size column copies the edit combo's item texts and stored values, so the grid and the
    // combo show the same names. The combo must therefore be filled before this line.
    size.pickItems = m_cboEquipSizeGubun->items();
    size.pickValues = m_cboEquipSizeGubun->values();
    DataGridColumn rentYn = column(QStringLiteral("EQUIP_RENT_YN"), QStringLiteral("장비대여가능여부"), 1, 110);
    rentYn.pickItems = m_cboEquipRentYn->items();
    rentYn.pickValues = m_cboEquipRentYn->values();
    DataGridColumn buyDate = column(QStringLiteral("BUY_DATE"), QStringLiteral("구입일자"), 8, 90);
    buyDate.kind = DataGridColumn::Kind::Mask;
    buyDate.mask = QStringLiteral("9999-99-99");
    SetGridColumns({no, size, rentYn, buyDate, column(QStringLiteral("REMARK"), QStringLiteral("비고"), 60, 200),
                    column(QStringLiteral("SVRL_RENT_YN"), QStringLiteral("연일대여여부"), 1),
                    column(QStringLiteral("SVRL_RENT_FROM_DATE"), QStringLiteral("연일사용기간FROM"), 10),
                    column(QStringLiteral("SVRL_RENT_TO_DATE"), QStringLiteral("연일사용기간TO"), 10)});

    auto *grid = new QGridLayout(m_panBody);
    int line = 0;
    // addRow puts the caption in column 0 and the control in column 1. With a second control, the
    // row also gets "~" in column 2 and that control in column 3; without one, the first control
    // spans columns 1 to 3.
    const auto addRow = [&](const QString &name, const QString &caption, QWidget *w, QWidget *second = nullptr) {
        auto *label = new QLabel(caption, m_panBody);
        label->setObjectName(name);
        grid->addWidget(label, line, 0);
        grid->addWidget(w, line, 1, 1, second ? 1 : 3);
        if (second) {
            grid->addWidget(new QLabel(QStringLiteral("~"), m_panBody), line, 2);
            grid->addWidget(second, line, 3);
        }
        ++line;
    };
    addRow(QStringLiteral("lblEquipNo"), QStringLiteral("장비번호"), m_wlbEquipNo);
    addRow(QStringLiteral("lblEquipSizeGubun"), QStringLiteral("*사이즈"), m_cboEquipSizeGubun);
    addRow(QStringLiteral("lblEquipRentYn"), QStringLiteral("*장비대여\r\n 가능여부"), m_cboEquipRentYn);
    addRow(QStringLiteral("lblBuyDate"), QStringLiteral("*구입일자"), m_wmeBuyDate);
    addRow(QStringLiteral("lblRemark"), QStringLiteral("비고"), m_edtRemark);
    addRow(QStringLiteral("lblSvrlRentYn"), QStringLiteral("연일 대여여부"), svrlYn);
    addRow(QStringLiteral("lblSvrlRentDate"), QStringLiteral("연일사용기간"), svrlFrom, svrlTo);
    // The stretch row after the last line keeps the filled rows packed at the top.
    grid->setRowStretch(line, 1);

    // Each control is paired with a grid column through that column's title, so these strings must
    // equal the titles given to SetGridColumns above.
    BindControl(m_wlbEquipNo, QStringLiteral("장비번호"));
    BindControl(m_cboEquipSizeGubun, QStringLiteral("사이즈"));
    BindControl(m_cboEquipRentYn, QStringLiteral("장비대여가능여부"));
    BindControl(m_wmeBuyDate, QStringLiteral("구입일자"));
    BindControl(m_edtRemark, QStringLiteral("비고"));
    BindControl(svrlYn, QStringLiteral("연일대여여부"));
    BindControl(svrlFrom, QStringLiteral("연일사용기간FROM"));
    BindControl(svrlTo, QStringLiteral("연일사용기간TO"));
}

// When searchUsable refuses, the search returns false without touching the query. Otherwise both
// parameters are set from the current combo values and the base runs the query.
bool TfrmEBI020::bbtSearchClick()
{
    if (!searchUsable())
        return false;
    qryQuery().setParam(QStringLiteral("AREA_GUBUN"), m_cboAreaGubun->value());
    qryQuery().setParam(QStringLiteral("EQUIP_GUBUN"), m_cboEquipGubun->value());
    return TfrmEZI010::bbtSearchClick();
}

// The area and kind are added to the save procedure's parameters before the base saves the rows.
bool TfrmEBI020::SaveData()
{
    prcSaveData().setParam(QStringLiteral("AAREA_GUBUN"), m_cboAreaGubun->value());
    prcSaveData().setParam(QStringLiteral("AEQUIP_GUBUN"), m_cboEquipGubun->value());
    return TfrmEZI010::SaveData();
}

// The checks run in this order: size, rent flag, size group, then purchase date. The first failure
// returns through missing, wrong or fail, each of which is given the control to point at.
bool TfrmEBI020::CheckRow()
{
    if (m_cboEquipSizeGubun->currentIndex() < 0)
        return missing(QStringLiteral("*사이즈"), m_cboEquipSizeGubun);
    if (m_cboEquipRentYn->currentIndex() < 0)
        return missing(QStringLiteral("*장비대여\r\n 가능여부"), m_cboEquipRentYn);
    bool inGroup = false;
    try {
        // The group check combines the chosen size with the area and kind from the search bar, not
        // with values stored in the row.
        inGroup = IsSizeInGroup(m_cboAreaGubun->value(), m_cboEquipGubun->value(), m_cboEquipSizeGubun->value());
    } catch (const DbError &) {
        // A check that cannot be read refuses, as a size outside every group.
    }
    if (!inGroup)
        return fail(QStringLiteral("선택하신 지역,장비에 해당하는 사이즈그룹이 존재하지 않습니다\r\r공통코드를 확인 하십시요!"),
                    m_cboEquipSizeGubun);
    // The date is trimmed first. A mask holding only blanks therefore counts as empty and gets the
    // missing message, not the invalid-date one.
    const QString buyDate = m_wmeBuyDate->value().trimmed();
    if (buyDate.isEmpty())
        return missing(QStringLiteral("*구입일자"), m_wmeBuyDate);
    if (!IsValidYmd(buyDate))
        return wrong(QStringLiteral("*구입일자"), m_wmeBuyDate);
    return true;
}
