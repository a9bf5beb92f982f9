#pragma once
#include "EZS010.h"
#include <QStringList>

class DateEdit;
class ReportViewer;

// Season locker sales summary (EHS040): the shipped report design over a
// sale-date range, shown in the report viewer where the grid would be.
class TfrmEHS040 : public TfrmEZS010
{
    Q_OBJECT
public:
    explicit TfrmEHS040(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

    ReportViewer *viewer() const { return m_viewer; }
    // FROM and TO as yyyymmdd, as the design takes them; a start after the end
    // goes as it is.
    QStringList reportValues() const;

    static const QString ReportFile;

private:
    DateEdit *m_dtpFromDate = nullptr;
    DateEdit *m_dtpToDate = nullptr;
    ReportViewer *m_viewer = nullptr;
};
