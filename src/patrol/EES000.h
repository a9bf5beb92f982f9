#pragma once
#include "EZS010.h"

class DateEdit;
class ReportViewer;

// Base of the accident report screens: the report list of E0054 beside a report
// viewer, and the period. Search lists the reports; moving to a row opens its
// report for the period.
class TfrmEES000 : public TfrmEZS010
{
    Q_OBJECT
public:
    explicit TfrmEES000(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    ReportViewer *viewer() const { return m_viewer; }

    // The period as yyyymmdd, as the report designs take it.
    QString fromDate() const;
    QString toDate() const;
    // The design of a report row: "<DETAIL>.<name>.mrd", "" for a row outside
    // the fourteen reports.
    static QString reportFile(const QString &detail);
    // Shows the report of the row; true when its pages show. A row outside the
    // fourteen reports opens nothing.
    virtual bool openReport(const QString &detail);

protected:
    // Where the design is read from; the report server, or the shipped folder.
    virtual QString location(const QString &file) const;
    // "/rp [from] [to]"
    QString parameters() const;

    DateEdit *m_dtpFromDate = nullptr;
    DateEdit *m_dtpToDate = nullptr;

private:
    ReportViewer *m_viewer = nullptr;
};
