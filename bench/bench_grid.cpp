// A 100,000-row, 10-column result read from the database into the grid, against
// a bare QSqlQuery read into a trivial table model, on SQLite and on PostgreSQL
// when SPORTS_TEST_PG_HOST is set. Each measurement runs in a process of its
// own, so that its peak memory is its own: "result" only fetches the RowSet
// (the size of the result in memory), "grid" fetches it and fills the grid by
// field name, "bare" is the floor. Times include the first paint of the view.
// Run with QT_QPA_PLATFORM=offscreen on a machine without a display.
#include "BenchSupport.h"
#include "DataGrid.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTextStream>

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 10;
const QString kSelect = QStringLiteral("SELECT F0, F1, F2, F3, F4, F5, F6, F7, F8, F9 FROM BENCH_GRID WHERE F0 >= :F0 ORDER BY F0");

void load(Session &s)
{
    s.execute(QStringLiteral("CREATE TABLE BENCH_GRID (F0 NUMERIC(10) PRIMARY KEY, F1 VARCHAR(30), F2 NUMERIC(12,2), "
                             "F3 NUMERIC(10), F4 VARCHAR(30), F5 NUMERIC(12,2), F6 NUMERIC(10), F7 VARCHAR(30), "
                             "F8 NUMERIC(12,2), F9 NUMERIC(10))"));
    const QString names[] = {QStringLiteral("스키"), QStringLiteral("보드"), QStringLiteral("부츠")};
    Transaction tx(s);
    {
        Batch rows(s, QStringLiteral("INSERT INTO BENCH_GRID VALUES "));
        for (int r = 0; r < kRows; ++r) {
            QStringList cells;
            for (int c = 0; c < kColumns; ++c) {
                switch (c % 3) {
                case 0: cells << QString::number(qlonglong(r) * 10 + c); break;
                case 1: cells << QLatin1Char('\'') + names[r % 3] + QString::number(r) + QLatin1Char('\''); break;
                default: cells << (r % 7 == 0 ? QStringLiteral("NULL") : QString::number(r * 0.5, 'f', 1));
                }
            }
            rows.add(QLatin1Char('(') + cells.join(QLatin1Char(',')) + QLatin1Char(')'));
        }
    }
    tx.commit();
    s.execute(QStringLiteral("ANALYZE"));
}

// The floor: every value in one vector, nothing else.
class BareModel : public QAbstractTableModel
{
public:
    void read(QSqlQuery &q)
    {
        beginResetModel();
        m_columns = q.record().count();
        while (q.next())
            for (int c = 0; c < m_columns; ++c)
                m_values.append(q.value(c));
        endResetModel();
    }
    int rowCount(const QModelIndex & = {}) const override { return m_columns ? int(m_values.size() / m_columns) : 0; }
    int columnCount(const QModelIndex & = {}) const override { return m_columns; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        return role == Qt::DisplayRole ? m_values.at(qsizetype(i.row()) * m_columns + i.column()) : QVariant();
    }

private:
    int m_columns = 0;
    QVector<QVariant> m_values;
};

int child(const QString &mode, ConnectionSettings settings)
{
    Session s(settings);
    s.open();
    QTableView bareView;
    DataGrid grid;
    QVector<DataGridColumn> cols;
    for (int c = kColumns - 1; c >= 0; --c) { // reversed, so the fill maps by name
        DataGridColumn col;
        col.title = QStringLiteral("제목 %1").arg(c);
        col.fieldName = QStringLiteral("F%1").arg(c);
        cols.append(col);
    }
    grid.setColumns(cols);
    QWidget &view = mode == QLatin1String("bare") ? static_cast<QWidget &>(bareView) : grid;
    view.resize(1000, 600);
    view.show();
    QCoreApplication::processEvents();
    const long before = peakKb();

    QElapsedTimer t;
    t.start();
    BareModel bare;
    RowSet rows;
    if (mode == QLatin1String("bare")) {
        QSqlQuery q(s.database());
        q.setForwardOnly(true);
        q.prepare(SqlQuery::positional(kSelect, nullptr));
        q.bindValue(0, 0);
        q.exec();
        bare.read(q);
        bareView.setModel(&bare);
    } else {
        rows = SqlQuery::select(s, kSelect, {{QStringLiteral("F0"), 0}});
        if (mode == QLatin1String("grid"))
            grid.fill(rows, DataGridModel::FillMode::ByFieldName);
    }
    QCoreApplication::processEvents();
    const qint64 ms = t.elapsed();
    const int count = mode == QLatin1String("bare") ? bare.rowCount() : rows.rowCount();
    QTextStream(stdout) << ms << ' ' << (peakKb() - before) << ' ' << count << '\n';
    return 0;
}

struct Run
{
    double ms = 0;
    double mb = 0;
    int rows = 0;
};

Run measure(const QString &mode, const ConnectionSettings &settings)
{
    QProcess p;
    // The child reaches the server as the tests do, through the environment
    // it inherits; only the database is named here.
    const bool pg = settings.engine == Dialect::Engine::Postgres;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--child"), mode, pg ? QStringLiteral("postgres") : QStringLiteral("sqlite"),
             pg ? settings.database : settings.file});
    p.waitForFinished(-1);
    const QStringList parts = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char(' '));
    if (parts.size() < 3)
        qFatal("%s failed: %s", qPrintable(mode), p.readAllStandardError().constData());
    return {parts.at(0).toDouble(), parts.at(1).toDouble() / 1024, parts.at(2).trimmed().toInt()};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--child")) {
        ConnectionSettings settings;
        if (args.value(3) == QLatin1String("postgres")) {
            settings = testServerSettings(args.value(4));
        } else {
            settings.engine = Dialect::Engine::Sqlite;
            settings.file = args.value(4);
        }
        return child(args.value(2), settings);
    }
    QTextStream out(stdout);
    for (const QString &engine : availableEngines()) {
        TestDatabase db(engine);
        load(db.session());
        const ConnectionSettings settings = db.settings();
        Run best[3];
        const QString modes[] = {QStringLiteral("result"), QStringLiteral("grid"), QStringLiteral("bare")};
        for (int i = 0; i < 3; ++i) {
            for (int round = 0; round < 3; ++round) { // best time of three; memory of the same runs
                const Run r = measure(modes[i], settings);
                if (round == 0 || r.ms < best[i].ms)
                    best[i] = {r.ms, std::max(best[i].mb, r.mb), r.rows};
            }
        }
        out << QStringLiteral("%1: %2 x %3 to the screen  grid %4 ms  bare read %5 ms  ratio %6x\n")
                   .arg(engine)
                   .arg(best[1].rows)
                   .arg(kColumns)
                   .arg(best[1].ms, 0, 'f', 0)
                   .arg(best[2].ms, 0, 'f', 0)
                   .arg(best[1].ms / best[2].ms, 0, 'f', 2);
        out << QStringLiteral("%1: peak memory  grid %2 MB  result set alone %3 MB  ratio %4x  (bare read %5 MB)\n")
                   .arg(engine)
                   .arg(best[1].mb, 0, 'f', 1)
                   .arg(best[0].mb, 0, 'f', 1)
                   .arg(best[1].mb / best[0].mb, 0, 'f', 2)
                   .arg(best[2].mb, 0, 'f', 1);
        out.flush();
    }
    return 0;
}
