#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class ReportBand;
class TfrmZZP010;

// A column of a printed list: its title, the group captions over it, the field
// printed under it and the detail line it goes on.
struct ReportColumn
{
    QString field;                  // empty: the room stays free
    QString title;
    qreal width = 0;                // relative: the columns of a line fill the page width
    Qt::Alignment alignment = Qt::AlignLeft;
    // Captions over the title, outermost first. Neighbouring columns of a line with
    // the same captions share one caption; a column with fewer captions than the
    // deepest of its line gets a taller title.
    QStringList groups;
    int line = 0;                   // detail line of the record
};

struct ReportColumnStyle
{
    QString face = QStringLiteral("굴림");
    qreal fontSize = 12;
    qreal lineHeight = 18;
    bool ruleUnderGroups = true;    // a thin line under each caption, over what it spans
};

// Puts the titles (with their captions) into the column header band and one
// field per column into the detail band, each line of the record under its own
// titles, with a rule above and below the header. Elements are named
// "qrlTitle_" / "qrlGroup<level>_" / "qrd" + field + "_" + line.
void LayoutReportColumns(ReportBand &header, ReportBand &detail, qreal pageWidth, const QList<ReportColumn> &columns,
                         const ReportColumnStyle &style = {});
void LayoutReportColumns(TfrmZZP010 &report, const QList<ReportColumn> &columns, const ReportColumnStyle &style = {});
