/*
 * Screen that lists a season's badge-test applicants, either all of them or narrowed by one of
 * three conditions. A combo picks the condition and a stacked set of pages shows its inputs. On
 * search, the chosen filter decides which bounds are checked and bound into the values and which
 * WHERE clause EventReports::applicants adds. After a search that succeeds, the remaining fields
 * of the current row are shown beside the list, and printing repeats the season, the condition's
 * name and its text.
 */
#include "EDS050.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "EDP050.h"
#include "EventsRange.h"
#include "FormHelpers.h"
#include "MaskEdit.h"
#include "RangeBounds.h"
#include "ZZC000.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <tuple>

using EventReports::ApplicantFilter;

TfrmEDS050::TfrmEDS050(QWidget *parent) : TfrmEZS010(parent)
{
    setObjectName(QStringLiteral("frmEDS050"));
    setWindowTitle(QStringLiteral("뱃지테스트 참가자 현황 조회,출력"));
    setCodeHeads(EventReports::codeHeads());
    addSeason(0);

    std::tie(m_cboCondition, m_pages) =
        RangeBounds::conditionSwitch({QStringLiteral("접수번호"), QStringLiteral("참가자명"), QStringLiteral("신청일")});
    auto *all = new QLabel(QStringLiteral("전체"));
    all->setObjectName(QStringLiteral("lblAll"));
    // Pages are added in ApplicantFilter order (all, receipt numbers, name, dates), so page n and
    // filter n belong together.
    m_pages->addWidget(all);
    m_edtRecvNoFrom = EventsRange::receiptEdit(QStringLiteral("edtRecvNoFrom"));
    m_edtRecvNoTo = EventsRange::receiptEdit(QStringLiteral("edtRecvNoTo"));
    m_pages->addWidget(EventsRange::page({m_edtRecvNoFrom, new QLabel(QStringLiteral("∼")), m_edtRecvNoTo}));
    m_edtEntryNameKor = new QLineEdit;
    m_edtEntryNameKor->setObjectName(QStringLiteral("edtEntryNameKor"));
    // Thirty characters at most; the text is trimmed and wrapped in % when it is searched.
    m_edtEntryNameKor->setMaxLength(30);
    m_pages->addWidget(EventsRange::page({m_edtEntryNameKor}));
    m_wmeApplyDateFrom = EventsRange::dateEdit(QStringLiteral("wmeApplyDateFrom"));
    m_wmeApplyDateTo = EventsRange::dateEdit(QStringLiteral("wmeApplyDateTo"));
    m_pages->addWidget(EventsRange::page({m_wmeApplyDateFrom, new QLabel(QStringLiteral("∼")), m_wmeApplyDateTo}));
    addLabeled(0, QStringLiteral("lblCondition"), QStringLiteral("검색조건"), {m_cboCondition, m_pages});

    m_rgrGrid->setFooterVisible(false); // a list without totals
    m_rgrGrid->setColumns({
        column(QStringLiteral("RECV_NO"), QStringLiteral("접수번호"), 70, Qt::AlignCenter),
        column(QStringLiteral("APPLY_DATE"), QStringLiteral("신청일"), 90, Qt::AlignCenter),
        column(QStringLiteral("ENTRY_NAME_KOR"), QStringLiteral("참가자명"), 90),
        column(QStringLiteral("ENTRY_NAME_CHI"), QStringLiteral("참가자명(한문)")),
        column(QStringLiteral("ENTRY_NAME_ENG"), QStringLiteral("참가자명(영문)")),
        column(QStringLiteral("ID_NO"), QStringLiteral("주민등록번호"), 120, Qt::AlignCenter),
        column(QStringLiteral("SKI_SKILL"), QStringLiteral("스키경력"), 150),
        column(QStringLiteral("HOME_ZIP_CODE"), QStringLiteral("우편번호(자택)")),
        column(QStringLiteral("HOME_ADDR1"), QStringLiteral("주소1(자택)")),
        column(QStringLiteral("HOME_ADDR2"), QStringLiteral("주소2(자택)")),
        column(QStringLiteral("HOME_TEL_NO"), QStringLiteral("전화번호(자택)")),
        column(QStringLiteral("HOME_FAX_NO"), QStringLiteral("FAX번호(자택)")),
        column(QStringLiteral("OFFICE_ZIP_CODE"), QStringLiteral("우편번호(직장)")),
        column(QStringLiteral("OFFICE_ADDR1"), QStringLiteral("주소1(직장)")),
        column(QStringLiteral("OFFICE_ADDR2"), QStringLiteral("주소2(직장)")),
        column(QStringLiteral("OFFICE_TEL_NO"), QStringLiteral("전화번호(직장)")),
        column(QStringLiteral("OFFICE_FAX_NO"), QStringLiteral("FAX번호(직장)")),
        column(QStringLiteral("MOBILE_NO"), QStringLiteral("핸드폰"), 110),
        column(QStringLiteral("EMAIL"), QStringLiteral("E-MAIL")),
        column(QStringLiteral("APPLY_CLASS"), QStringLiteral("신청급수"), 80),
        column(QStringLiteral("APPLY_AMT"), QStringLiteral("참가비"), 80, Qt::AlignRight),
    });

    // Each entry pairs a caption with the fields shown for it; each address entry combines the zip
    // code and both address lines.
    addRowDetails({
        {"참가자명(한문)", {QStringLiteral("ENTRY_NAME_CHI")}},
        {"참가자명(영문)", {QStringLiteral("ENTRY_NAME_ENG")}},
        {"자택 전화번호", {QStringLiteral("HOME_TEL_NO")}},
        {"자택 FAX번호", {QStringLiteral("HOME_FAX_NO")}},
        {"자택 주소", {QStringLiteral("HOME_ZIP_CODE"), QStringLiteral("HOME_ADDR1"), QStringLiteral("HOME_ADDR2")}},
        {"직장 전화번호", {QStringLiteral("OFFICE_TEL_NO")}},
        {"직장 FAX번호", {QStringLiteral("OFFICE_FAX_NO")}},
        {"직장 주소", {QStringLiteral("OFFICE_ZIP_CODE"), QStringLiteral("OFFICE_ADDR1"), QStringLiteral("OFFICE_ADDR2")}},
        {"E-MAIL", {QStringLiteral("EMAIL")}},
    });
}

ApplicantFilter TfrmEDS050::filter() const
{
    // The combo index is taken as the enum value. Clamping keeps it within 0..3, so an index of
    // -1, with nothing chosen, reads as All.
    return ApplicantFilter(qBound(0, m_cboCondition->currentIndex(), 3));
}

bool TfrmEDS050::bbtSearchClick()
{
    if (!seasonSearchUsable())
        return false;
    // The season is bound for every filter; each case below adds only the placeholders that its
    // own clause uses.
    QVariantHash values{{QStringLiteral("SEASON_GUBUN"), season()}};
    switch (filter()) {
    case ApplicantFilter::ReceiptNo:
        // A bound that fails the check stops the search with false, and the range helper gives the
        // message and sets the focus.
        if (!EventsRange::receiptBounds(m_edtRecvNoFrom, m_edtRecvNoTo, QStringLiteral("접수번호"), values))
            return false;
        break;
    case ApplicantFilter::Name:
        // An empty name gives '%%', which matches every name that is not NULL.
        values.insert(QStringLiteral("ENTRY_NAME_KOR"), QLatin1Char('%') + m_edtEntryNameKor->text().trimmed() + QLatin1Char('%'));
        break;
    case ApplicantFilter::ApplyDate:
        if (!EventsRange::dateBounds(m_wmeApplyDateFrom, m_wmeApplyDateTo, QStringLiteral("신청일"), values))
            return false;
        break;
    case ApplicantFilter::All:
        break;
    }
    // filter() is read again here and gives the same value as in the switch above, because nothing
    // in between changes the combo.
    setStatement(EventReports::applicants(filter()), values);
    if (!TfrmEZS010::bbtSearchClick())
        return false;
    // Runs only after a search that succeeded, so the details follow the new rows.
    showRowDetails();
    return true;
}

QString TfrmEDS050::filterCondition() const
{
    switch (filter()) {
    case ApplicantFilter::ReceiptNo:
        return EventsRange::rangeText(m_edtRecvNoFrom->text().trimmed(), m_edtRecvNoTo->text().trimmed());
    case ApplicantFilter::Name:
        return m_edtEntryNameKor->text().trimmed();
    case ApplicantFilter::ApplyDate:
        return RangeBounds::dateRangeText(m_wmeApplyDateFrom, m_wmeApplyDateTo);
    case ApplicantFilter::All:
        break;
    }
    // All falls through to an empty condition text.
    return {};
}

std::unique_ptr<TfrmZZP010> TfrmEDS050::CreateReport()
{
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmEDP050>();
    report->setCondition1(ConditionText(QStringLiteral("*시즌"), seasonName()));
    report->setCondition2(ConditionText(QStringLiteral("검색조건"), m_cboCondition->currentText()));
    // The condition line itself is the bare filter text, with no caption.
    report->setCondition(filterCondition());
    return report;
}
