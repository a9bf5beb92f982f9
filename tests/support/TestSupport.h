#pragma once
#include "Presenter.h"
#include "Session.h"
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>
#include <QVariantHash>
#include <map>
#include <memory>

// A presenter that records every message and answers questions from a script
// (default: yes). File dialogs return the scripted name; documents are not opened.
class QWidget;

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

// The demo resort, loaded once per engine and kept while the object lives
// (a member of the test class): loading it takes seconds.
class DemoDatabases
{
public:
    TestDatabase &get(const QString &engine);
    void clear() { m_dbs.clear(); }

private:
    std::map<QString, std::unique_ptr<TestDatabase>> m_dbs;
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

// Types text into a widget one key event per character, the non-Latin ones too
// (QTest::keyClicks knows only Latin keys).
void typeText(QWidget *widget, const QString &text);

// Runs a stored procedure on the session; returns its outputs. Throws DbError.
QVariantHash callProc(Session &session, const QString &proc, const QVariantHash &params);
// The message of a failing procedure call, empty when it succeeded.
QString procFailure(Session &session, const QString &proc, const QVariantHash &params);

