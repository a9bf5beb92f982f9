/*
 * Shared helpers for the tests: a scripted presenter installed for one scope, test databases that
 * are either an SQLite file in a temporary directory or a PostgreSQL database made for each
 * instance on a server named by environment variables, and readers that turn exported XLS files
 * (read by python3 with xlrd) and PDF files (read by pdftotext) into text and JSON that tests can
 * compare. It also holds row readers for grids and sheets, relative-luminance contrast checks, and
 * short calls for SQL queries and stored procedures. External tools run as child processes with a
 * 30-second limit; when one fails, the helper returns an empty result and, where it has an error
 * parameter, fills in an error text.
 */
#include "TestSupport.h"
#include "DataGrid.h"
#include "DbError.h"
#include "ReportViewer.h"
#include "Schema.h"
#include "SqlQuery.h"
#include "SqlScript.h"
#include "StoredProc.h"
#include "ZZD000.h"
#include <QApplication>
#include <QAtomicInt>
#include <QColor>
#include <QImage>
#include <QRect>
#include <cmath>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>

// Each question is recorded twice, as a question and as a message, and takes the next scripted
// answer; once the list is empty every question gets yes, so scripting only the first answers
// leaves the rest as yes.
bool ScriptedPresenter::ask(const QString &text)
{
    questions << text;
    messages.append({Icon::Question, text});
    return answers.isEmpty() ? true : answers.takeFirst();
}

QStringList ScriptedPresenter::texts() const
{
    QStringList t;
    for (const Message &m : messages)
        t << m.text;
    return t;
}

PresenterGuard::PresenterGuard()
{
    // The raw pointer is taken before ownership moves to Presenter::install, which gives back the
    // presenter that was there before; the destructor puts that one back.
    auto p = std::make_unique<ScriptedPresenter>();
    m_presenter = p.get();
    m_previous = Presenter::install(std::move(p));
}

PresenterGuard::~PresenterGuard()
{
    Presenter::install(std::move(m_previous));
}

namespace {
bool postgresConfigured()
{
    return !qEnvironmentVariableIsEmpty("SPORTS_TEST_PG_HOST");
}
} // namespace

// Always lists both engines, so data rows exist for postgres even where no server is configured;
// availableEngines lists only the engines that can run here.
QStringList testEngines()
{
    return {QStringLiteral("sqlite"), QStringLiteral("postgres")};
}

QStringList availableEngines()
{
    QStringList e{QStringLiteral("sqlite")};
    if (postgresConfigured())
        e << QStringLiteral("postgres");
    return e;
}

// Acts only for a data column named "engine"; when that engine cannot run, it fails the row if
// SPORTS_TEST_REQUIRE_PG is set and otherwise skips it. Returning true tells the caller to stop
// the row.
bool TestSupport::engineMissing(const char *column)
{
    if (qstrcmp(column, "engine") != 0)
        return false;
    const QString engine = *static_cast<QString *>(QTest::qData("engine", QMetaType::QString));
    if (availableEngines().contains(engine))
        return false;
    if (!qEnvironmentVariableIsEmpty("SPORTS_TEST_REQUIRE_PG"))
        QTest::qFail("SPORTS_TEST_REQUIRE_PG is set but no PostgreSQL server is named (SPORTS_TEST_PG_HOST)", __FILE__,
                     __LINE__);
    else
        QTest::qSkip("no PostgreSQL test server: set SPORTS_TEST_PG_HOST, SPORTS_TEST_PG_PORT and SPORTS_TEST_PG_USER",
                     __FILE__, __LINE__);
    return true;
}

void addEngineRows()
{
    QTest::addColumn<QString>("engine");
    for (const QString &e : testEngines())
        QTest::newRow(e.toUtf8().constData()) << e;
}

ConnectionSettings testServerSettings(const QString &database)
{
    ConnectionSettings s;
    s.engine = Dialect::Engine::Postgres;
    s.host = qEnvironmentVariable("SPORTS_TEST_PG_HOST");
    // An unset or non-numeric port reads as 0 and falls back to 5432.
    s.port = qEnvironmentVariableIntValue("SPORTS_TEST_PG_PORT");
    if (s.port == 0)
        s.port = 5432;
    s.user = qEnvironmentVariable("SPORTS_TEST_PG_USER", QStringLiteral("postgres"));
    s.password = qEnvironmentVariable("SPORTS_TEST_PG_PASSWORD");
    s.database = database;
    return s;
}

namespace {
// Connects to the server's "postgres" database, so test databases can be created and dropped
// without being connected to themselves.
ConnectionSettings pgAdmin()
{
    return testServerSettings(QStringLiteral("postgres"));
}
} // namespace

TestDatabase::TestDatabase(const QString &engine, bool withSchema)
{
    if (engine == QLatin1String("postgres")) {
        static QAtomicInt counter;
        // The process id, a counter shared across the process and the milliseconds mod 100000 keep
        // names apart between instances and runs, for example "sports_t4242_0_12345".
        m_pgName = QStringLiteral("sports_t%1_%2_%3")
                       .arg(QCoreApplication::applicationPid())
                       .arg(counter.fetchAndAddRelaxed(1))
                       .arg(QDateTime::currentMSecsSinceEpoch() % 100000);
        Session admin(pgAdmin());
        admin.open();
        // Removes any database left under the same name before creating it.
        admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_pgName));
        // Built from template0 so the UTF8 encoding can be chosen whatever encoding template1 has.
        admin.execute(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(m_pgName));
        m_settings = pgAdmin();
        m_settings.database = m_pgName;
    } else {
        m_settings.engine = Dialect::Engine::Sqlite;
        // The SQLite file lives in the member temporary directory, which is removed with the
        // object.
        m_settings.file = m_dir.filePath(QStringLiteral("test.db"));
    }
    m_session = std::make_unique<Session>(m_settings);
    m_session->open();
    if (withSchema)
        Schema::create(*m_session);
}

std::unique_ptr<TestDatabase> openAttached(const QString &engine, const QString &script)
{
    auto db = std::make_unique<TestDatabase>(engine);
    // The script runs before the data module is given the session.
    db->exec(script);
    db->attachToDataModule();
    return db;
}

// Keeps one database per engine; get creates it and runs the script only the first time an engine
// is asked for.
EngineDatabases::EngineDatabases(const QString &script) : m_setUp([script](TestDatabase &db) { db.exec(script); }) {}

TestDatabase &EngineDatabases::get(const QString &engine)
{
    auto &db = m_dbs[engine];
    if (!db) {
        db = std::make_unique<TestDatabase>(engine);
        m_setUp(*db);
    }
    return *db;
}

DemoDatabases::DemoDatabases() : EngineDatabases([](TestDatabase &db) { Schema::loadDemoData(db.session()); }) {}

TestDatabase::~TestDatabase()
{
    // Detaches the data module if it still uses this session, so it is never left pointing at the
    // session destroyed on the next step.
    if (TfrmZZD000::instance()) {
        try {
            if (&TfrmZZD000::instance()->session() == m_session.get())
                TfrmZZD000::instance()->useSession(nullptr);
        } catch (const DbError &) {
        }
    }
    m_session.reset();
    if (!m_pgName.isEmpty()) {
        try {
            Session admin(pgAdmin());
            admin.open();
            // FORCE ends any sessions still connected, such as ones from openAnother; errors are
            // swallowed so the destructor cannot throw.
            admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgName));
        } catch (const DbError &) {
        }
    }
}

// A second, independent connection to the same database, owned by the caller.
std::unique_ptr<Session> TestDatabase::openAnother() const
{
    auto s = std::make_unique<Session>(m_settings);
    s->open();
    return s;
}

void TestDatabase::attachToDataModule()
{
    // Created only once and parented to the application object; later calls just hand it another
    // session.
    if (!TfrmZZD000::instance())
        new TfrmZZD000(QCoreApplication::instance());
    TfrmZZD000::instance()->useSession(m_session.get());
}

void TestDatabase::exec(const QString &script)
{
    SqlScript::run(*m_session, script);
}

QString sourcePath(const QString &relative)
{
    return qEnvironmentVariable("SPORTS_SOURCE_DIR") + QLatin1Char('/') + relative;
}

namespace {
// Runs a python3-xlrd script on a file and gives back what it printed as JSON.
QJsonDocument runXlrd(const QString &script, const QString &path, QString *error)
{
    // The system's interpreter, where python3-xlrd is installed.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    QProcess p;
    // The script goes in through -c, and path becomes sys.argv[1] inside it.
    p.start(python, {QStringLiteral("-c"), script, path});
    // A timeout, a failed start and a nonzero exit all end here, using stderr or a fixed text as
    // the error.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        if (error->isEmpty())
            *error = QStringLiteral("python3 with xlrd did not run");
        return {};
    }
    // Output that is not valid JSON gives an empty document with no error text set.
    return QJsonDocument::fromJson(p.readAllStandardOutput());
}
} // namespace

QJsonArray readXlsSheet(const QString &path, QString *error)
{
    // Each cell becomes a pair [type, value], row by row, over the whole used range of the first
    // sheet.
    return runXlrd(QStringLiteral("import sys, json, xlrd\n"
                                  "book = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr)\n"
                                  "sh = book.sheet_by_index(0)\n"
                                  "print(json.dumps([[[sh.cell_type(r, c), sh.cell_value(r, c)] for c in range(sh.ncols)]"
                                  " for r in range(sh.nrows)]))\n"),
                   path, error)
        .array();
}

QVector<double> readXlsColumnWidths(const QString &path, QString *error)
{
    // Widths are formatting: xlrd reads them only when asked for it.
    const QJsonObject widths =
        runXlrd(QStringLiteral("import sys, json, xlrd\n"
                               "book = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr, formatting_info=True)\n"
                               "sh = book.sheet_by_index(0)\n"
                               "print(json.dumps({str(c): i.width / 256 for c, i in sh.colinfo_map.items()}))\n"),
                path, error)
            .object();
    QVector<double> out;
    // Keys are column indexes as text, and a width is in 1/256 of a character; columns without an
    // entry stay 0, so keys "0" and "3" give four widths with the middle two at 0.
    for (auto it = widths.begin(); it != widths.end(); ++it) {
        const int column = it.key().toInt();
        if (out.size() <= column)
            out.resize(column + 1, 0.0);
        out[column] = it.value().toDouble();
    }
    return out;
}

QJsonArray readXlsValues(const QString &path, QString *error)
{
    QJsonArray rows;
    for (const QJsonValue &row : readXlsSheet(path, error)) {
        QJsonArray values;
        for (const QJsonValue &cell : row.toArray())
            values.append(cell.toArray().at(1));
        rows.append(values);
    }
    return rows;
}

QString simplifiedBlanks(const QString &text)
{
    // Only runs of spaces and tabs collapse to one space; line breaks stay.
    return QString(text).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

QString readPdfText(const QString &path)
{
    QProcess p;
    // -layout keeps the page's columns side by side, and "-" sends the text to stdout; any failure
    // gives an empty string.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return simplifiedBlanks(QString::fromUtf8(p.readAllStandardOutput()));
}

bool withReportOutput(const Report::OutputHandler &handler, const std::function<bool()> &action)
{
    struct Restore
    {
        Report::OutputHandler previous;
        ~Restore() { Report::installOutputHandler(previous); }
    } restore{Report::installOutputHandler(handler)};
    return action();
}

bool printToPdf(const QString &pdfPath, const std::function<bool()> &print)
{
    // Every report output request, whatever its action, becomes a PDF export to pdfPath.
    return withReportOutput([&](Report &report, Report::Action) { return report.exportPdf(pdfPath); }, print);
}

QString missingTexts(const QString &text, const QStringList &expected)
{
    QStringList missing;
    for (const QString &e : expected)
        if (!text.contains(simplifiedBlanks(e)))
            missing << e;
    // Empty when all texts were found; otherwise the missing texts followed by the whole text, for
    // a failure message.
    return missing.isEmpty() ? QString() : missing.join(QStringLiteral(", ")) + QStringLiteral(" not in:\n") + text;
}

QJsonArray exportAndReadBack(ScriptedPresenter &presenter, const QString &path, const std::function<QString()> &exportFile,
                             QString *error)
{
    presenter.nextSaveName = path;
    const QString written = exportFile();
    // The written path must equal the scripted save name; any other name means the export did not
    // use it.
    if (written != path) {
        *error = QStringLiteral("the export wrote \"%1\", not \"%2\"").arg(written, path);
        return {};
    }
    error->clear();
    return readXlsValues(written, error);
}

QStringList sheetRow(const QJsonArray &sheet, int row)
{
    QStringList out;
    // Numbers become their QVariant string form, so a cell value of 3.0 reads "3".
    for (const QJsonValue &v : sheet.at(row).toArray())
        out << v.toVariant().toString();
    return out;
}

QStringList gridRows(const DataGrid *grid, const QStringList &fields)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        // Without field names, every column is read by index; with names, only those fields in the
        // given order; cells are joined with '|'.
        if (fields.isEmpty())
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << grid->cell(r, c);
        else
            for (const QString &f : fields)
                cells << grid->cell(r, f);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QStringList gridFooters(const DataGrid *grid)
{
    QStringList out;
    for (int c = 0; c < grid->columnCount(); ++c)
        out << grid->footerText(c);
    return out;
}

void checkDesignPrints(Session &session, const QString &file, const QStringList &values, const QString &title,
                       const QStringList &figureSql, const QString &pdfPath, int minRows)
{
    ReportViewer viewer;
    viewer.setSession(&session);
    viewer.resize(900, 700);
    // The QVERIFY and QCOMPARE checks here return only from this helper, so the caller must check
    // QTest::currentTestFailed() to stop.
    QVERIFY2(ShowReport(&viewer, file, values), qPrintable(viewer.message()));
    QCOMPARE(viewer.design().title, title);
    QVERIFY(viewer.pageCount() >= 1);
    QVERIFY(viewer.rowCount(0) >= minRows);

    QVERIFY(viewer.exportPdf(pdfPath));
    const QString text = readPdfText(pdfPath);
    QVERIFY2(text.contains(title), qPrintable(text));
    for (const QString &sql : figureSql) {
        const qint64 figure = SqlQuery::select(session, sql).scalarText().toLongLong();
        QVERIFY2(figure > 0, qPrintable(sql));
        // Figures are looked for with English digit grouping, so 12345 must appear as "12,345".
        const QString shown = QLocale(QLocale::English).toString(figure);
        QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" not in\n") + text));
    }
}

namespace {
double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        // Converts an sRGB channel to linear light, with 0.03928 as the cut between the linear and
        // power parts.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // Ranges from 1 to 21; black on white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

double LeastContrast(const QImage &image, const QRect &area, const QColor &text)
{
    // Starts at the highest possible ratio, so an area outside the image returns 21.
    double least = 21.0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            least = qMin(least, ContrastRatio(QColor(image.pixel(x, y)), text));
    return least;
}

bool showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    // Shows the window and makes it active, then waits until the window system reports it active;
    // false on timeout.
    return QTest::qWaitForWindowActive(window);
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

QString scalar(Session &session, const QString &sql)
{
    return SqlQuery::select(session, sql).scalarText();
}

QStringList column(Session &session, const QString &sql)
{
    // Only column 0 of each row is read.
    const RowSet r = SqlQuery::select(session, sql);
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i)
        out << r.text(i, 0);
    return out;
}

QVariantHash callProc(Session &session, const QString &proc, const QVariantHash &params)
{
    StoredProc p(session, proc);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        p.setParam(it.key(), it.value());
    p.execProc();
    QVariantHash out;
    // Only output parameters are returned, keyed by name; inputs are left out.
    for (const ProcParam &pp : p.params())
        if (pp.direction == ProcParam::Out)
            out.insert(pp.name, p.output(pp.name));
    return out;
}

QString procFailure(Session &session, const QString &proc, const QVariantHash &params)
{
    try {
        callProc(session, proc, params);
        // Empty on success; a DbError's message otherwise, while any other exception still
        // propagates.
        return {};
    } catch (const DbError &e) {
        return e.message();
    }
}

