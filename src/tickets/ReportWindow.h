#pragma once
#include <QStringList>
#include <QWidget>

class ReportViewer;

// A small free-standing window that holds only a report viewer and opens its one
// report, with the values its caller stored, when it is first shown.
class ReportWindow : public QWidget
{
    Q_OBJECT
public:
    ReportWindow(const QString &objectName, const QString &file, QWidget *parent = nullptr);

    void setValues(const QStringList &values) { m_values = values; }
    const QStringList &values() const { return m_values; }
    const QString &file() const { return m_file; }
    ReportViewer *viewer() const { return m_viewer; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_file;
    QStringList m_values;
    ReportViewer *m_viewer;
    bool m_opened = false;
};
