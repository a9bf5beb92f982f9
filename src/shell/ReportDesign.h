#pragma once
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <Qt>

// A report design (.mrd): what the report viewer prints and where its data
// comes from. The format is described in reports/FORMAT.md; parse() reads it and
// says in Korean what is wrong with a file it cannot use.
struct ReportDesign
{
    enum class Format { Text, Number, Sum, Date };
    enum class ChartKind { None, Bars, Lines, Split };

    struct Parameter
    {
        int position = 0;  // 1-based place in the "/rp [..] [..]" string
        QString name;      // bound as :NAME in the statements
        QString caption;
    };
    struct Column
    {
        QString field;
        QString title;
        qreal width = 1;
        Qt::Alignment alignment = Qt::AlignLeft;
        Format format = Format::Text;
        QStringList groups; // captions over the title, outermost first
    };
    struct Chart
    {
        ChartKind kind = ChartKind::None;
        QString labelField;
        QStringList valueFields;
        QString title;
    };
    struct Section
    {
        QString caption;
        QString sql;
        QList<Column> columns;
        QString groupField;   // subtotal row after each run of equal values
        QString groupLabel;
        QString totalLabel;   // empty: no grand total row
        Chart chart;
    };

    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QList<Parameter> parameters;
    QStringList conditions; // lines under the title, "{NAME}" / "{NAME:date}" filled in
    QList<Section> sections;

    // Empty with *error set when the text is not a usable design.
    static ReportDesign parse(const QString &text, QString *error);
    // The values of "/rp [a] [b] ..." in order; the text inside the brackets is kept
    // exactly, blanks included. Text outside brackets after "/rp" is ignored.
    static QStringList splitParameters(const QString &parameters);
    // Parameter name -> value by position; a missing value is empty.
    QVariantHash bind(const QStringList &values) const;
    // A condition line with its "{NAME}" references filled from the bound values.
    static QString fill(const QString &line, const QVariantHash &values);
};
