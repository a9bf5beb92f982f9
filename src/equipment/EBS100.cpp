/*
 * Builds the stored-items inquiry: season, area, an owner-name edit and four code combos on the
 * filter bar, a footerless grid of the storedItems columns, and a detail panel for the current
 * row. A search turns each non-empty filter into a StorageFilter flag plus its bind value before
 * asking storedItems for the statement, then runs the base search and refreshes the panel.
 * Printing copies the same filter widgets as condition lines onto a TfrmEBP100 template.
 */
#include "EBS100.h"
#include "ByteLimit.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "EBP100.h"
#include "FormHelpers.h"
#include <QPushButton>
#include <QLineEdit>
#include <QSplitter>

TfrmEBS100::TfrmEBS100(QWidget *parent) : TfrmEBS000(parent)
{
    setObjectName(QStringLiteral("frmEBS100"));
    setWindowTitle(QStringLiteral("장비보관 현황 조회,출력"));
    addSeason(0);
    addArea(0, QStringLiteral("지역구분"));
    m_edtKeepName = new QLineEdit;
    m_edtKeepName->setObjectName(QStringLiteral("edtKeepName"));
    LimitBytes(m_edtKeepName, 30);
    addLabeled(0, QStringLiteral("lblKeepName"), QStringLiteral("보관자명"), {m_edtKeepName});
    // The heads match GC_KEEP_STAT_CODE, GC_KEEP_GUBUN_CODE, GC_EQUIP_GUBUN_CODE and
    // GC_EQUIP_NAME_GUBUN_CODE in EquipmentReports::codeHeads; a change to one belongs in both.
    m_cboKeepStat = addCodeFilter(1, QStringLiteral("cboKeepStat"), QStringLiteral("보관상태"), QStringLiteral("E0015"));
    m_cboKeepGubun = addCodeFilter(1, QStringLiteral("cboKeepGubun"), QStringLiteral("보관구분"), QStringLiteral("E0016"));
    m_cboEquipGubun = addCodeFilter(1, QStringLiteral("cboEquipGubun"), QStringLiteral("장비구분"), QStringLiteral("E0009"));
    m_cboEquipNameGubun =
        addCodeFilter(1, QStringLiteral("cboEquipNameGubun"), QStringLiteral("장비명구분"), QStringLiteral("E0021"));

    // The grid shows the list; the panel the rest of the current item.
    m_rgrGrid->setFooterVisible(false); // a list without totals
    // Each field must match a column name storedItems returns; POELS_YN shows 유 or 무, and the
    // dates and zip code arrive dashed.
    m_rgrGrid->setColumns({
        column(QStringLiteral("KEEP_NO"), QStringLiteral("보관번호"), 90, Qt::AlignCenter),
        column(QStringLiteral("KEEP_STAT_NAME"), QStringLiteral("보관상태"), 70),
        column(QStringLiteral("KEEP_GUBUN_NAME"), QStringLiteral("보관구분"), 80),
        column(QStringLiteral("EQUIP_GUBUN_NAME"), QStringLiteral("장비구분"), 80),
        column(QStringLiteral("EQUIP_NAME_GUBUN_NAME"), QStringLiteral("장비명구분"), 80),
        column(QStringLiteral("MEMBER_NO"), QStringLiteral("회원번호"), 90, Qt::AlignCenter),
        column(QStringLiteral("KEEP_NAME"), QStringLiteral("보관자명"), 80),
        column(QStringLiteral("KEEP_BOX_NO"), QStringLiteral("보관함번호"), 80),
        column(QStringLiteral("GUEST_NO"), QStringLiteral("우대번호")),
        column(QStringLiteral("GUEST_NAME"), QStringLiteral("우대명")),
        column(QStringLiteral("EQUIP_NAME_ETC"), QStringLiteral("장비명기타")),
        column(QStringLiteral("NATIVE_NO"), QStringLiteral("고유번호")),
        column(QStringLiteral("POELS_YN"), QStringLiteral("폴유무")),
        column(QStringLiteral("POELS_NAME"), QStringLiteral("폴명")),
        column(QStringLiteral("IPGO_DATE"), QStringLiteral("입고일")),
        column(QStringLiteral("CHULGO_DATE"), QStringLiteral("출고일")),
        column(QStringLiteral("ZIP_CODE"), QStringLiteral("우편번호")),
        column(QStringLiteral("ADDR1"), QStringLiteral("주소1")),
        column(QStringLiteral("ADDR2"), QStringLiteral("주소2")),
        column(QStringLiteral("MOBILE_NO"), QStringLiteral("연락처(핸드폰)")),
        column(QStringLiteral("TEL_NO"), QStringLiteral("연락처(자택)")),
        column(QStringLiteral("REMARK"), QStringLiteral("비고")),
        column(QStringLiteral("CONF_QUESTION"), QStringLiteral("보관증 분실시 확인질문")),
        column(QStringLiteral("CONF_ANSWER"), QStringLiteral("보관증 분실시 확인답변")),
    });

    // The panel repeats the grid columns after KEEP_BOX_NO; the 주소 entry takes three fields, the
    // zip code and both address lines.
    addRowDetails({
        {"우대번호", {QStringLiteral("GUEST_NO")}},
        {"우대명", {QStringLiteral("GUEST_NAME")}},
        {"장비명기타", {QStringLiteral("EQUIP_NAME_ETC")}},
        {"고유번호", {QStringLiteral("NATIVE_NO")}},
        {"폴유무", {QStringLiteral("POELS_YN")}},
        {"폴명", {QStringLiteral("POELS_NAME")}},
        {"입고일", {QStringLiteral("IPGO_DATE")}},
        {"출고일", {QStringLiteral("CHULGO_DATE")}},
        {"주소", {QStringLiteral("ZIP_CODE"), QStringLiteral("ADDR1"), QStringLiteral("ADDR2")}},
        {"연락처(핸드폰)", {QStringLiteral("MOBILE_NO")}},
        {"연락처(자택)", {QStringLiteral("TEL_NO")}},
        {"비고", {QStringLiteral("REMARK")}},
        {"보관증 분실시 확인질문", {QStringLiteral("CONF_QUESTION")}},
        {"보관증 분실시 확인답변", {QStringLiteral("CONF_ANSWER")}},
    });
}

bool TfrmEBS100::bbtSearchClick()
{
    if (!seasonSearchUsable())
        return false;
    EquipmentReports::StorageFilter filter;
    // Season and area are always bound, since storedItems puts both in every statement.
    QVariantHash values{{QStringLiteral("SEASON_GUBUN"), season()}, {QStringLiteral("AREA_GUBUN"), m_cboArea->value()}};
    // Each entry ties a combo to the StorageFilter flag it sets, through a member pointer, and to
    // the bind name of the condition that flag adds.
    const std::tuple<CodeCombo *, bool EquipmentReports::StorageFilter::*, const char *> filters[] = {
        {m_cboKeepStat, &EquipmentReports::StorageFilter::state, "KEEP_STAT"},
        {m_cboKeepGubun, &EquipmentReports::StorageFilter::storageKind, "KEEP_GUBUN"},
        {m_cboEquipGubun, &EquipmentReports::StorageFilter::equipKind, "EQUIP_GUBUN"},
        {m_cboEquipNameGubun, &EquipmentReports::StorageFilter::equipName, "EQUIP_NAME_GUBUN"},
    };
    for (const auto &[combo, flag, param] : filters) {
        const QString value = filterValue(combo);
        // An empty combo value leaves the flag false and binds nothing, so the statement and the
        // values name the same parameters.
        filter.*flag = !value.isEmpty();
        if (filter.*flag)
            values.insert(QString::fromLatin1(param), value);
    }
    // A name of only spaces counts as none; 김 is bound as %김% so it matches anywhere in KEEP_NAME.
    const QString name = m_edtKeepName->text().trimmed();
    filter.ownerName = !name.isEmpty();
    if (filter.ownerName)
        values.insert(QStringLiteral("KEEP_NAME"), QLatin1Char('%') + name + QLatin1Char('%'));
    setStatement(EquipmentReports::storedItems(filter), values);
    // The base search runs the statement just set; the panel is refreshed afterwards so it follows
    // the new current row, and the base's result is returned as is.
    const bool searched = TfrmEBS000::bbtSearchClick();
    showRowDetails();
    return searched;
}

// The condition lines read the filter widgets when the report is made, and an empty owner name
// prints as [전체]; when canPrint fails no template is made.
std::unique_ptr<TfrmZZP010> TfrmEBS100::CreateReport()
{
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmEBP100>();
    const QString name = m_edtKeepName->text().trimmed();
    report->setCondition1(ConditionLine({ConditionText(QStringLiteral("*시즌"), seasonName()), comboCondition(m_cboArea)}));
    report->setCondition2(ConditionLine({comboCondition(m_cboKeepStat), comboCondition(m_cboKeepGubun)}));
    report->setCondition(ConditionLine({comboCondition(m_cboEquipGubun), comboCondition(m_cboEquipNameGubun),
                                        ConditionText(QStringLiteral("보관자명"), name.isEmpty() ? QStringLiteral("[전체]") : name)}));
    return report;
}
