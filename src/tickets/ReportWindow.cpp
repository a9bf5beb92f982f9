/*
 * Puts one report viewer across the whole window, titled with the report file name minus .mrd.
 * setValues must come before the first show, because showEvent passes m_values to ShowReport only
 * then.
 */
#include "ReportWindow.h"
#include "ReportViewer.h"
#include <QVBoxLayout>

ReportWindow::ReportWindow(const QString &objectName, const QString &file, QWidget *parent)
    : QWidget(parent), m_file(file), m_viewer(new ReportViewer(this))
{
    setObjectName(objectName);
    setWindowTitle(QString(file).remove(QStringLiteral(".mrd")));
    resize(1000, 720);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_viewer);
}

void ReportWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_opened)
        return;
    m_opened = true;
    ShowReport(m_viewer, m_file, m_values);
}
