#pragma once
#include "Presenter.h"
#include "Report.h"
#include "Session.h"
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>
#include <QWidget>
#include <QVariantHash>
#include <functional>
#include <map>
#include <memory>

// A presenter that records every message and answers questions from a script
// (default: yes). File dialogs return the scripted name; documents are not opened.

class ScriptedPresenter : public Presenter
{
public:
    struct Message { Icon icon; QString text; };
    QList<Message> messages;
    QList<bool> answers;           // consumed by ask(); empty means yes
    QStringList questions;
    QString nextSaveName;
    QStringList suggestedNames;    // what each save dialog proposed
    QStringList opened;
    bool canOpen = true;           // whether a program for the document exists

    void message(Icon icon, const QString &text) override { messages.append({icon, text}); }
    bool ask(const QString &text) override;
    QString saveFileName(const QString &, const QString &suggested, const QString &) override
    {
        suggestedNames << suggested;
        return nextSaveName;
    }
    bool openDocument(const QString &path) override
    {
        if (canOpen)
            opened << path;
        return canOpen;
    }

    QStringList texts() const;
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
    void clear() { messages.clear(); questions.clear(); answers.clear(); }
};

// Installs a ScriptedPresenter for the lifetime of the guard.
class PresenterGuard
{
public:
    PresenterGuard();
    ~PresenterGuard();
    ScriptedPresenter &operator*() { return *m_presenter; }
    ScriptedPresenter *operator->() { return m_presenter; }
private:
    ScriptedPresenter *m_presenter;
    std::unique_ptr<Presenter> m_previous;
};

// The engines every database test has rows for: SQLite and PostgreSQL. A
// PostgreSQL row runs when the environment names a server (SPORTS_TEST_PG_HOST,
// _PORT, _USER); otherwise it is skipped with the reason, or fails when
// SPORTS_TEST_REQUIRE_PG is set (CI), so that a run without the server never
// passes for one that covered both engines.
QStringList testEngines();
// The engines a test can open a database on now (for set-up outside the rows).
QStringList availableEngines();
// Adds one QTest row per engine: column "engine" (QString).
void addEngineRows();
// How to reach a database of the test server the environment names
// (SPORTS_TEST_PG_HOST, _PORT, _USER, _PASSWORD).
ConnectionSettings testServerSettings(const QString &database);

namespace TestSupport {
// Called by QFETCH for every column: true when the column is the row's engine
// and that engine is not available; the skip or failure is then recorded.
bool engineMissing(const char *column);
} // namespace TestSupport

// QFETCH as QtTest defines it, ending the test function at once on a row for an
// engine that is not available. Every database test fetches its "engine" first.
#undef QFETCH
#define QFETCH(Type, name)                                                                                         \
    Type name = *static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<typename std::remove_cv<Type>::type>())); \
    if (TestSupport::engineMissing(#name))                                                                         \
    return

// An empty database on the named engine ("sqlite" or "postgres"), with the schema
// created and nothing else; dropped when the object goes.
class TestDatabase
{
public:
    explicit TestDatabase(const QString &engine, bool withSchema = true);
    ~TestDatabase();
    Session &session() { return *m_session; }
    ConnectionSettings settings() const { return m_settings; }
    // A second connection to the same database (another desk).
    std::unique_ptr<Session> openAnother() const;
    bool isPostgres() const { return m_settings.engine == Dialect::Engine::Postgres; }
    // Installs this database as the data module's connection (creating the module if needed).
    void attachToDataModule();
    // Runs a script of ";"-terminated statements (fixtures).
    void exec(const QString &script);

private:
    ConnectionSettings m_settings;
    std::unique_ptr<Session> m_session;
    QTemporaryDir m_dir;
    QString m_pgName;
};

// A new database on the engine with the fixture script run, installed as the
// data module's connection, as the screens under test find it.
std::unique_ptr<TestDatabase> openAttached(const QString &engine, const QString &script);

// One database per engine, made by setUp the first time a case asks for the
// engine and kept while the object lives (a member of the test class), for
// cases that share a fixture which leaves nothing behind between them.
class EngineDatabases
{
public:
    using SetUp = std::function<void(TestDatabase &db)>;
    explicit EngineDatabases(SetUp setUp) : m_setUp(std::move(setUp)) {}
    // A fixture given as a script of ";"-terminated statements.
    explicit EngineDatabases(const QString &script);
    TestDatabase &get(const QString &engine);
    Session &session(const QString &engine) { return get(engine).session(); }
    void clear() { m_dbs.clear(); }

private:
    SetUp m_setUp;
    std::map<QString, std::unique_ptr<TestDatabase>> m_dbs;
};

// The demo resort: loading it takes seconds.
class DemoDatabases : public EngineDatabases
{
public:
    DemoDatabases();
};

// Path of a file in the source tree (SPORTS_SOURCE_DIR is set by CTest).
QString sourcePath(const QString &relative);

// The first sheet of an .xls file as the system's python3-xlrd reads it, with no
// encoding given: one array per row of [cell type, value] pairs (type 0 empty,
// 1 text, 2 number). Empty with *error set when xlrd refuses the file.
QJsonArray readXlsSheet(const QString &path, QString *error);
// The same sheet with the values only.
QJsonArray readXlsValues(const QString &path, QString *error);

// Every run of blanks as one blank: a printed layout keeps the words in place,
// not the exact spacing between them.
QString simplifiedBlanks(const QString &text);
// The text of a PDF as poppler's pdftotext lays it out, blanks simplified; empty
// when the file cannot be read.
QString readPdfText(const QString &path);
// Runs action with every report it puts out handed to handler instead of the
// preview or the printer; the previous handler is back afterwards, also when
// action throws. Returns what action returned.
bool withReportOutput(const Report::OutputHandler &handler, const std::function<bool()> &action);
// The same with every report written to the PDF file at pdfPath.
bool printToPdf(const QString &pdfPath, const std::function<bool()> &print);
// Which of the expected texts (blanks simplified) the text lacks, as a failure
// message that shows the text; empty when it has them all.
QString missingTexts(const QString &text, const QStringList &expected);

// Answers the save dialog with path, runs the export and reads its first sheet
// back with readXlsValues(). *error says why when the export wrote elsewhere or
// xlrd refuses the file.
QJsonArray exportAndReadBack(ScriptedPresenter &presenter, const QString &path, const std::function<QString()> &exportFile,
                             QString *error);
// One row of such a sheet as texts (a number as QVariant writes it).
QStringList sheetRow(const QJsonArray &sheet, int row);

class DataGrid;
// Every row of a grid as its cells of the fields (every column when none is
// named) joined by "|".
QStringList gridRows(const DataGrid *grid, const QStringList &fields = {});
// The footer text of every column.
QStringList gridFooters(const DataGrid *grid);

// A shipped report design shown on the session with the "/rp" values: it has
// the title, at least minRows printed rows in its first section, and its PDF
// (written to pdfPath) holds the title and every figure the statements count.
// Fails the running test otherwise.
void checkDesignPrints(Session &session, const QString &file, const QStringList &values, const QString &title,
                       const QStringList &figureSql, const QString &pdfPath, int minRows = 1);

class QColor;
class QImage;
class QRect;
// Contrast ratio of two colours as the accessibility guidelines define it, from
// 1 (the same) to 21 (black on white); text wants at least 4.5.
double ContrastRatio(const QColor &a, const QColor &b);
// The least contrast between `text` and any pixel of `area` in the image.
double LeastContrast(const QImage &image, const QRect &area, const QColor &text);
// Column widths of that sheet in characters, by column (0 where the file gives none).
QVector<double> readXlsColumnWidths(const QString &path, QString *error);

// Shows the window and waits until it is active, so that leaving a field is a
// real focus change; false when it never became active.
bool showActive(QWidget *window);
// A new screen of the type, shown active; null when it never became active.
template <class T>
std::unique_ptr<T> openScreen()
{
    auto form = std::make_unique<T>();
    if (!showActive(form.get()))
        return nullptr;
    return form;
}
// The form's child of the type and name; a missing one ends the run, named.
template <class T>
T *child(QWidget *form, const char *name)
{
    auto *w = form->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

// Types text into a widget one key event per character, the non-Latin ones too
// (QTest::keyClicks knows only Latin keys).
void typeText(QWidget *widget, const QString &text);

// The first value a statement returns; empty when it returns no row.
QString scalar(Session &session, const QString &sql);
// The first column of every row a statement returns.
QStringList column(Session &session, const QString &sql);

// Runs a stored procedure on the session; returns its outputs. Throws DbError.
QVariantHash callProc(Session &session, const QString &proc, const QVariantHash &params);
// The message of a failing procedure call, empty when it succeeded.
QString procFailure(Session &session, const QString &proc, const QVariantHash &params);

