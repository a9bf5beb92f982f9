/*
 * Builds the ski school trainee screen: a season, then a condition combo beside a stack of three
 * input pages (none, receipt dates, receipt numbers). filter() turns the combo index into a
 * TraineeFilter, and both search and print switch on it. A search always binds the season and adds
 * only the chosen page's bounds. The filter is passed to schoolTrainees to pick the statement.
 * Printing fills three condition lines: the season, the condition name and the chosen range.
 */
#include "ECS100.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "ECP100.h"
#include "FormHelpers.h"
#include "MaskEdit.h"
#include "RangeBounds.h"
#include "ZZC000.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <tuple>

using SchoolReports::TraineeFilter;


TfrmECS100::TfrmECS100(QWidget *parent) : TfrmECS000(parent)
{
    setObjectName(QStringLiteral("frmECS100"));
    setWindowTitle(QStringLiteral("스키학교 수강생 현황 조회,출력"));
    // conditionSwitch returns the combo and the page stack as a pair, and std::tie assigns both
    // members at once.
    std::tie(m_cboCondition, m_pages) = RangeBounds::conditionSwitch({QStringLiteral("접수일자"), QStringLiteral("접수번호")});
    // Choosing a season moves focus on to the condition combo.
    addSchoolSeason(0, m_cboCondition);

    // The empty page goes in first. The pages are added in TraineeFilter order (All, EnterDate,
    // ReceiptNo), the same order filter() reads from the combo index.
    m_pages->addWidget(RangeBounds::page({}));
    m_wmeEnterDateFrom = RangeBounds::dateEdit(QStringLiteral("wmeEnterDateFrom"));
    m_wmeEnterDateTo = RangeBounds::dateEdit(QStringLiteral("wmeEnterDateTo"));
    m_pages->addWidget(RangeBounds::page({m_wmeEnterDateFrom, new QLabel(QStringLiteral("∼")), m_wmeEnterDateTo}));
    // Ten digits at most, the width to which the statement pads receipt numbers on both sides.
    m_edtReceiptNoFrom = numberEdit(QStringLiteral("edtReceiptNoFrom"), 10);
    m_edtReceiptNoTo = numberEdit(QStringLiteral("edtReceiptNoTo"), 10);
    m_pages->addWidget(RangeBounds::page({m_edtReceiptNoFrom, new QLabel(QStringLiteral("∼")), m_edtReceiptNoTo}));
    addLabeled(0, QStringLiteral("lblCondition"), QStringLiteral("검색조건"), {m_cboCondition, m_pages});
    // Enter moves through the page's inputs into the search, as in the other conditions.
    for (QWidget *input : std::initializer_list<QWidget *>{m_wmeEnterDateFrom, m_wmeEnterDateTo, m_edtReceiptNoFrom, m_edtReceiptNoTo}) {
        // All four inputs are registered, including those on pages that are not visible.
        input->installEventFilter(this);
        watchInput(input);
    }

    m_rgrGrid->setFooterVisible(false); // a list without totals
    m_rgrGrid->setColumns({
        column(QStringLiteral("RECEIPT_NO"), QStringLiteral("접수번호"), 90, Qt::AlignCenter),
        column(QStringLiteral("ENTER_DATE"), QStringLiteral("접수일자"), 85, Qt::AlignCenter),
        column(QStringLiteral("RECEIPT_NAME"), QStringLiteral("접수자명"), 80),
        column(QStringLiteral("RECEIPT_SEQ"), QStringLiteral("순번"), 40, Qt::AlignRight),
        column(QStringLiteral("MEMBER_NO"), QStringLiteral("회원번호"), 85, Qt::AlignCenter),
        column(QStringLiteral("TRAINER_NAME"), QStringLiteral("수강자명"), 80),
        column(QStringLiteral("SEX"), QStringLiteral("성별"), 40, Qt::AlignCenter),
        column(QStringLiteral("AGE"), QStringLiteral("나이"), 40, Qt::AlignRight),
        column(QStringLiteral("ID_NO"), QStringLiteral("주민등록번호"), 115, Qt::AlignCenter),
        column(QStringLiteral("TEL_NO"), QStringLiteral("연락처(자택)"), 105),
        column(QStringLiteral("MOBILE_NO"), QStringLiteral("연락처(핸드폰)"), 105),
        column(QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("강습종목"), 80),
        column(QStringLiteral("LECTURE_REC_GUBUN"), QStringLiteral("강습접수"), 80),
        column(QStringLiteral("LECTURE_DETAIL_GUBUN"), QStringLiteral("강습세부"), 80),
        column(QStringLiteral("LECTURER_EMP_NO"), QStringLiteral("담당강사사번"), 90, Qt::AlignCenter),
        column(QStringLiteral("LECTURER_NAME"), QStringLiteral("담당강사명"), 80),
    });
}

TraineeFilter TfrmECS100::filter() const
{
    // The combo index is clamped to 0..2. An index of -1 (no current item) becomes 0, which is
    // All, and anything above 2 becomes ReceiptNo.
    return TraineeFilter(qBound(0, m_cboCondition->currentIndex(), 2));
}

bool TfrmECS100::bbtSearchClick()
{
    if (!seasonSearchUsable())
        return false;
    QVariantHash values{{QStringLiteral("SEASON_GUBUN"), season()}};
    switch (filter()) {
    case TraineeFilter::EnterDate:
        // Receipt dates are bound as ENTER_DATE. On failure the search stops before the statement
        // is set.
        if (!RangeBounds::dateBounds(m_wmeEnterDateFrom, m_wmeEnterDateTo, QStringLiteral("접수일자"), QStringLiteral("ENTER_DATE"), values))
            return false;
        break;
    case TraineeFilter::ReceiptNo:
        // Receipt numbers are bound as RECEIPT_NO with false in the flag where ECS090 passes true.
        if (!RangeBounds::numberBounds(m_edtReceiptNoFrom, m_edtReceiptNoTo, QStringLiteral("접수번호"), QStringLiteral("RECEIPT_NO"), false, values))
            return false;
        break;
    // All adds nothing beyond the season.
    case TraineeFilter::All:
        break;
    }
    // filter() is read again here. The combo has not changed since the switch, so the statement
    // matches the bounds just bound.
    setStatement(SchoolReports::schoolTrainees(filter()), values);
    return TfrmECS000::bbtSearchClick();
}

QString TfrmECS100::filterCondition() const
{
    switch (filter()) {
    case TraineeFilter::EnterDate:
        // The date range text is built from the two date edits.
        return RangeBounds::dateRangeText(m_wmeEnterDateFrom, m_wmeEnterDateTo);
    case TraineeFilter::ReceiptNo:
        return RangeBounds::rangeText(m_edtReceiptNoFrom->text().trimmed(), m_edtReceiptNoTo->text().trimmed());
    case TraineeFilter::All:
        break;
    }
    // All leaves the third condition line blank.
    return {};
}

std::unique_ptr<TfrmZZP010> TfrmECS100::CreateReport()
{
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmECP100>();
    report->setCondition1(ConditionText(QStringLiteral("*시즌"), seasonName()));
    // The second line shows the combo's visible text, not its index.
    report->setCondition2(ConditionText(QStringLiteral("검색조건"), m_cboCondition->currentText()));
    report->setCondition(filterCondition());
    return report;
}
