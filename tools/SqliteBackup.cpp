#include "SqliteBackup.h"
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// A connection closed on every path.
class Db
{
public:
    Db(const QString &path, int flags)
    {
        m_rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        if (m_db)
            sqlite3_busy_timeout(m_db, 15000);
    }
    ~Db() { sqlite3_close_v2(m_db); }
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;

    bool ok() const { return m_rc == SQLITE_OK; }
    sqlite3 *handle() const { return m_db; }
    QString message() const { return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory"); }

    // The first column of every row of a statement.
    bool column(const char *sql, QStringList *values, QString *error) const
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK) {
            *error = message();
            return false;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            *values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) {
            *error = message();
            return false;
        }
        return true;
    }

private:
    sqlite3 *m_db = nullptr;
    int m_rc = SQLITE_ERROR;
};

QString failed(const QString &what, const QString &engine)
{
    return QStringLiteral("%1\n에러내용:\n%2").arg(what, engine);
}

// Copies every page of from into to in one step: the source is read inside one
// read transaction, so the copy is consistent even while other connections write.
QString copyPages(const Db &from, const Db &to)
{
    sqlite3_backup *b = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!b)
        return to.message();
    int rc;
    // BUSY/LOCKED: another connection holds a lock the copy needs; wait and retry.
    for (int tries = 0; (rc = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED; ++tries) {
        if (tries > 600)
            break;
        sqlite3_sleep(50);
    }
    sqlite3_backup_finish(b);
    return rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errstr(rc));
}

} // namespace

namespace SqliteBackup {

QString verify(const QString &copy)
{
    if (!QFileInfo(copy).isFile())
        return QStringLiteral("백업 파일이 없습니다: %1").arg(copy);
    Db db(copy, SQLITE_OPEN_READONLY);
    if (!db.ok())
        return failed(QStringLiteral("백업 파일을 열 수 없습니다: %1").arg(copy), db.message());
    QStringList result;
    QString error;
    if (!db.column("PRAGMA integrity_check", &result, &error))
        return failed(QStringLiteral("백업 파일을 검사하지 못했습니다: %1").arg(copy), error);
    if (result != QStringList{QStringLiteral("ok")})
        return failed(QStringLiteral("백업 파일이 손상되었습니다: %1").arg(copy), result.join(QLatin1Char('\n')));
    // The menu and code tables exist in every database the client can use.
    QStringList tables;
    if (!db.column("SELECT name FROM sqlite_master WHERE type = 'table' AND name IN ('ZA040MS', 'ZX010MS')", &tables, &error))
        return failed(QStringLiteral("백업 파일을 검사하지 못했습니다: %1").arg(copy), error);
    if (tables.size() != 2)
        return QStringLiteral("스포츠관리 데이터베이스의 백업이 아닙니다: %1").arg(copy);
    return {};
}

QString backup(const QString &source, const QString &destination)
{
    if (!QFileInfo(source).isFile())
        return QStringLiteral("데이터베이스 파일이 없습니다: %1").arg(source);
    // Written beside the destination and renamed at the end: an interrupted copy
    // never replaces a good older backup.
    const QString partial = destination + QStringLiteral(".partial");
    QFile::remove(partial);
    {
        Db from(source, SQLITE_OPEN_READONLY);
        if (!from.ok())
            return failed(QStringLiteral("데이터베이스를 열 수 없습니다: %1").arg(source), from.message());
        Db to(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!to.ok())
            return failed(QStringLiteral("백업 파일을 만들 수 없습니다: %1").arg(partial), to.message());
        const QString error = copyPages(from, to);
        if (!error.isEmpty()) {
            QFile::remove(partial);
            return failed(QStringLiteral("백업하지 못했습니다."), error);
        }
        // A copy of a WAL database is itself in WAL mode; one self-contained file is
        // what an administrator expects to move around.
        sqlite3_exec(to.handle(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    const QString bad = verify(partial);
    if (!bad.isEmpty()) {
        QFile::remove(partial);
        return bad;
    }
    QFile::remove(destination);
    if (!QFile::rename(partial, destination))
        return QStringLiteral("백업 파일을 저장하지 못했습니다: %1").arg(destination);
    return {};
}

QString restore(const QString &copy, const QString &target, const QString &keptAs)
{
    const QString bad = verify(copy);
    if (!bad.isEmpty())
        return bad;
    if (!keptAs.isEmpty() && QFileInfo(target).isFile()) {
        const QString error = backup(target, keptAs);
        if (!error.isEmpty())
            return QStringLiteral("지금의 데이터베이스를 보관하지 못해 복원하지 않았습니다.\n") + error;
    }
    Db from(copy, SQLITE_OPEN_READONLY);
    if (!from.ok())
        return failed(QStringLiteral("백업 파일을 열 수 없습니다: %1").arg(copy), from.message());
    Db to(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!to.ok())
        return failed(QStringLiteral("데이터베이스를 열 수 없습니다: %1").arg(target), to.message());
    // The backup API writes the target under its write lock, so desks still
    // connected wait and then see the restored database.
    const QString error = copyPages(from, to);
    if (!error.isEmpty())
        return failed(QStringLiteral("복원하지 못했습니다."), error);
    return {};
}

} // namespace SqliteBackup
