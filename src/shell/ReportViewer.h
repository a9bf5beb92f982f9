#pragma once
#include "ReportDesign.h"
#include "RowSet.h"
#include <QStringList>
#include <QVariantHash>
#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class Report;
class ReportPageView;
class ReportRows;
class Session;

// The report viewer of the report screens: loads a design (.mrd) from the report
// server or a local folder, runs its statements read-only on the program's
// connection with the values of the "/rp" string, and shows the pages with zoom,
// page navigation, preview, print and PDF. Whatever keeps a report from showing
// (no server, no file, a broken design, a database failure, no rows) is said in
// Korean inside the viewer, where the pages would be.
class ReportViewer : public QWidget
{
    Q_OBJECT
public:
    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    // 1: every page is fitted to the width of the viewer; 0: the zoom ratio holds.
    void setAutoAdjust(int value);
    int autoAdjust() const { return m_autoAdjust; }
    // Zoom in percent (10..400).
    void setZoomRatio(int percent);
    int zoomRatio() const { return m_zoom; }
    // Loads the design at location (http(s) address, file:// address or local
    // path) and fills it with the values of "/rp [a] [b] ...". True when pages are
    // shown; otherwise message() says why.
    bool Open(const QString &location, const QString &parameters);

    // The connection the statements run on; the data module's by default.
    void setSession(Session *session) { m_session = session; }
    // Seconds to wait for the report server (default 15).
    void setTimeout(int seconds) { m_timeoutSeconds = seconds; }

    QString message() const;
    const ReportDesign &design() const { return m_design; }
    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_page; } // 0-based
    void showPage(int page);
    // Rows of a section as printed, subtotal and total rows included.
    int rowCount(int section) const;

    // All pages onto a printer or PDF writer.
    bool render(QPagedPaintDevice *device);
    bool exportPdf(const QString &path);
    // Print and preview honour SPORTS_REPORT_PDF as the banded reports do.
    bool print();
    bool preview();
    bool savePdf();

Q_SIGNALS:
    // Every property setting and open call as it comes, e.g. "ZoomRatio 90".
    void called(const QString &call);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString fetch(const QString &location, bool *ok);
    bool fail(const QString &text);
    void build(const QVariantHash &values, const std::vector<RowSet> &results);
    void updateView();

    int m_autoAdjust = 1;
    int m_zoom = 100;
    int m_timeoutSeconds = 15;
    Session *m_session = nullptr;
    ReportDesign m_design;
    std::vector<std::unique_ptr<ReportRows>> m_rows;
    std::vector<std::unique_ptr<Report>> m_reports;
    struct PageRef { int report; int page; };
    std::vector<PageRef> m_pages;
    int m_page = 0;

    QStackedWidget *m_stack = nullptr;
    QLabel *m_lblMessage = nullptr;
    QScrollArea *m_scroll = nullptr;
    ReportPageView *m_view = nullptr;
    QLabel *m_lblPage = nullptr;
    QComboBox *m_cboZoom = nullptr;
    QList<QPushButton *> m_pageButtons;
    QList<QPushButton *> m_outputButtons;
};

// Where a report file is served: "<Server>/REPORT/스포츠관리/<file>" when the
// executable's INI names a server ([Report] Server=http://host:port), otherwise
// the reports/ folder beside the executable.
QString ReportLocation(const QString &file);
// "/rp [a] [b] ...": each value in brackets, one blank between.
QString ReportParameters(const QStringList &values);
// What every report screen does to show a report: AutoAdjust 0, ZoomRatio 90,
// then the open call with the location of the file and the values.
bool ShowReport(ReportViewer *viewer, const QString &file, const QStringList &values);
