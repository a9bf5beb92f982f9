/*
 * Builds a read-only view of a change log. The grid has one column per log field plus an
 * EDITSTATUS column, each 130 wide, and is filled from every entry's cells followed by its edit
 * status. Beside it, a fixed-width read-only text box lists the log's parameter names, one per
 * line.
 */
#include "EZH999.h"
#include "DataGrid.h"
#include "EZI000.h"
#include "RowSet.h"
#include <QHBoxLayout>
#include <QPlainTextEdit>

TfrmEZH999::TfrmEZH999(const ChangeLog &log, QWidget *parent) : TfrmZZH000(parent)
{
    setObjectName(QStringLiteral("frmEZH999"));
    setWindowTitle(QStringLiteral("GridBack DisPlay"));
    resize(997, 284);
    auto *layout = new QHBoxLayout(m_panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new DataGrid(m_panMain);
    m_grid->setObjectName(QStringLiteral("rgrGrid"));
    // The fields, then the edit status each entry is sent with.
    QStringList titles = log.fields();
    titles << QStringLiteral("EDITSTATUS");
    QVector<DataGridColumn> columns;
    for (const QString &title : titles) {
        DataGridColumn c;
        c.title = title;
        c.fieldName = title;
        c.width = 130;
        columns << c;
    }
    m_grid->setColumns(columns);
    QVector<QVariant> cells;
    // Cells go row by row into one flat vector. Each entry adds exactly one cell per field, with
    // value() giving an empty QVariant for a missing position, and then its status. With 3 fields
    // and 2 entries this gives 8 values against 4 titles.
    for (const ChangeLog::Entry &entry : log.entries()) {
        for (int c = 0; c < log.fields().size(); ++c)
            cells << entry.cells.value(c);
        cells << ChangeLog::editStatus(entry.state);
    }
    m_grid->fill(RowSet(titles, cells), DataGridModel::FillMode::Positional);
    layout->addWidget(m_grid, 1);

    m_memParam = new QPlainTextEdit(m_panMain);
    m_memParam->setObjectName(QStringLiteral("memParam"));
    m_memParam->setReadOnly(true);
    m_memParam->setPlainText(log.parameterNames().join(QLatin1Char('\n')));
    m_memParam->setFixedWidth(200);
    layout->addWidget(m_memParam);
}
