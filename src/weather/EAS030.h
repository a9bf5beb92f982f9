#pragma once
#include "EAS000.h"

class QDateEdit;
class ReportChartView;

// The daily averages of one measuring point over a period, with the average of
// those days in the footer and a chart of temperature and snowfall beside the
// table and on the page; printable.
class TfrmEAS030 : public TfrmEAS000
{
    Q_OBJECT
public:
    explicit TfrmEAS030(QWidget *parent = nullptr);
    bool bbtSearchClick() override;
    ReportChartView *chart() const { return m_chart; }

    static const QString Statement;
    static const QString FooterStatement;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;

private:
    QDateEdit *m_dtpDateFrom = nullptr;
    QDateEdit *m_dtpDateTo = nullptr;
    ReportChartView *m_chart = nullptr;
};
