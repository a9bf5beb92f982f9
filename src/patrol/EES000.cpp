/*
 * Pairs a list of report rows with a report viewer. Search fills the grid with the rows of head
 * E0054. Moving to a row maps its DETAIL to a design file and opens that file in the viewer, with
 * its location and the period parameters. Subclasses override location() to change where designs
 * are read and openReport() to limit which rows open.
 */
#include "EES000.h"
#include "DataGrid.h"
#include "DateEdit.h"
#include "ReportViewer.h"
#include <QLabel>
#include <QSplitter>

namespace {
// Design files in DETAIL order: the entry at index n-1 belongs to DETAIL n, so the order of this
// list must not change.
const char16_t *const kReports[] = {
    u"01.전년대비부상자전체현황.mrd",  u"02.시간대별부상자현황.mrd",
    u"03.부상자의성별현황.mrd",        u"04.부상자의연령별현황.mrd",
    u"05.부상자의지역별현황.mrd",      u"06.부상자의부상부위별현황.mrd",
    u"07.부상자의부상종류별현황.mrd",  u"08.슬로프별부상자현황.mrd",
    u"09.부상자중스키학교강습여부현황.mrd", u"10.부상자의사고요지현황.mrd",
    u"11.스키경력별부상자현황.mrd",    u"12.앰블런스후송현황.mrd",
    u"13.패트롤후송현황.mrd",          u"14.부상종류별부상부위현황.mrd",
};

// Every period picker starts at today, so the default period is a single day.
DateEdit *picker(const QString &name)
{
    auto *p = new DateEdit;
    p->setObjectName(name);
    p->setCaption(QStringLiteral("검색기간"));
    p->setDate(QDate::currentDate());
    return p;
}
} // namespace

TfrmEES000::TfrmEES000(QWidget *parent) : TfrmEZS010(parent)
{
    m_dtpFromDate = picker(QStringLiteral("dtpFromDate"));
    m_dtpToDate = picker(QStringLiteral("dtpToDate"));
    auto *from = new QLabel(QStringLiteral("FROM"));
    from->setObjectName(QStringLiteral("lblFrom"));
    auto *to = new QLabel(QStringLiteral("TO"));
    to->setObjectName(QStringLiteral("lblTo"));
    addLabeled(0, QStringLiteral("lblPeriod"), QStringLiteral("검색기간 :"), {from, m_dtpFromDate, to, m_dtpToDate});

    m_rgrGrid->setColumns({column(QStringLiteral("DETAIL"), QStringLiteral("NO"), 40, Qt::AlignCenter),
                           column(QStringLiteral("DETAIL_NAME"), QStringLiteral("PROJECT"), 220)});
    m_rgrGrid->setFooterVisible(false);
    m_rgrGrid->setMaximumWidth(300);
    m_viewer = new ReportViewer;
    m_splSplitter->insertWidget(1, m_viewer);
    m_splSplitter->setStretchFactor(1, 4);
    // Row indexes outside the grid, such as -1, are ignored. The result of openReport is dropped
    // here.
    connect(m_rgrGrid, &DataGrid::rowChange, this, [this](int, int row) {
        if (row >= 0 && row < m_rgrGrid->rowCount())
            openReport(m_rgrGrid->cell(row, QStringLiteral("DETAIL")));
    });
}

bool TfrmEES000::bbtSearchClick()
{
    setStatement(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'E0054' ORDER BY DETAIL"), {});
    return TfrmEZS010::bbtSearchClick();
}

QString TfrmEES000::fromDate() const
{
    return m_dtpFromDate->date().toString(QStringLiteral("yyyyMMdd"));
}

QString TfrmEES000::toDate() const
{
    return m_dtpToDate->date().toString(QStringLiteral("yyyyMMdd"));
}

QString TfrmEES000::reportFile(const QString &detail)
{
    // Only exactly two digit characters pass. '07' gives 7 and the seventh file, while '7', '007'
    // or '0A' give an empty name.
    if (detail.size() != 2 || !detail.at(0).isDigit() || !detail.at(1).isDigit())
        return {};
    const int no = detail.toInt();
    // '00' and '15' fall outside the fourteen entries and also give an empty name.
    if (no < 1 || no > int(std::size(kReports)))
        return {};
    return QString::fromUtf16(kReports[no - 1]);
}

QString TfrmEES000::location(const QString &file) const
{
    return ReportLocation(file);
}

QString TfrmEES000::parameters() const
{
    return ReportParameters({fromDate(), toDate()});
}

bool TfrmEES000::openReport(const QString &detail)
{
    const QString file = reportFile(detail);
    if (file.isEmpty())
        return false;
    return m_viewer->Open(location(file), parameters());
}
