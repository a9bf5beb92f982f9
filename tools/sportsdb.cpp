// sportsdb: the administrator's command line for the sports client's database.
// Creates the schema (optionally with the demo resort and the desks' login roles),
// loads demo data, runs one statement or one catalog procedure, backs up and
// restores an embedded database, writes the launcher's enciphered password file,
// and lists the procedure catalog. Exit codes: 0 done, 1 the database or the
// file system refused, 2 the command line was wrong.
#include "DbError.h"
#include "IniFile.h"
#include "PgRoles.h"
#include "ProcCatalog.h"
#include "Schema.h"
#include "Session.h"
#include "SqlQuery.h"
#include "SqlScript.h"
#include "SqliteBackup.h"
#include "StoredProc.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <optional>

namespace {

// Builds one stdout stream on first use and returns that same object on every later call, so all
// commands write results through one buffered QTextStream. The commands that print many lines with
// '\n' flush it themselves before they return.
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// Same pattern for stderr. Usage and database messages go here, so they stay apart from the
// results a command writes to stdout.
QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

// Help text. It goes to stdout with exit 0 for --help or -h, and to stderr with exit 2 when no
// subcommand is given. It is UTF-8 and is converted with QString::fromUtf8 in main.
const char kUsage[] =
    "사용법:\n"
    "  sportsdb create <대상> [--demo] [역할]  스키마를 만듭니다 (--demo: 데모 자료도 넣습니다).\n"
    "                                         --pg 대상의 데이터베이스가 없으면 먼저 만듭니다.\n"
    "  sportsdb roles <--pg 대상> 역할        있는 데이터베이스에 로그인 역할을 만들거나 권한을 다시 줍니다.\n"
    "  sportsdb demo <대상>                   스키마가 있는 데이터베이스에 데모 자료를 넣습니다.\n"
    "  sportsdb sql <대상> \"SQL\" [이름=값 ...]  문장 하나를 실행합니다. SELECT는 탭으로 구분한 행을,\n"
    "                                         그 밖의 문장은 처리한 행 수를 출력합니다.\n"
    "  sportsdb call <대상> PR_이름 [A이름=값 ...] 프로시저 하나를 자체 트랜잭션으로 실행하고\n"
    "                                         출력 매개변수를 이름=값 줄로 출력합니다.\n"
    "  sportsdb backup --sqlite 파일 백업파일  사용 중인 데이터베이스를 일관된 사본으로 백업하고 검사합니다.\n"
    "  sportsdb restore --sqlite 파일 백업파일 백업을 검사한 뒤 되돌립니다. 지금의 파일은\n"
    "                                         파일.before-restore-날짜시각으로 보관합니다.\n"
    "  sportsdb password --write 폴더 비밀번호  폴더/QVUpdate.ini [PROGRAM] PASS에 암호화해 씁니다.\n"
    "  sportsdb password --check 값           암호화된 값을 풀어 출력합니다.\n"
    "  sportsdb procedures                    프로시저 목록과 매개변수를 출력합니다.\n"
    "\n"
    "<대상>:\n"
    "  --sqlite 파일\n"
    "  --pg 호스트[:포트]/데이터베이스 --user 사용자 [--password 비밀번호]\n"
    "  --alias 별칭 --ini databases.ini경로 --user 사용자 [--password 비밀번호]\n"
    "    (별칭의 비밀번호를 주지 않으면 databases.ini 옆 QVUpdate.ini의 값, 없으면 사용자 이름)\n"
    "\n"
    "역할 (PostgreSQL만; 대상의 사용자가 스키마의 소유자여야 합니다):\n"
    "  --desk-role 이름 [--desk-password 비밀번호]      테이블을 읽고 쓰지만 만들거나 바꾸거나 지울 수 없는 창구 역할\n"
    "  --report-role 이름 [--report-password 비밀번호]  읽기만 하는 보고서 역할\n";

// Thrown only by usage() and caught in main, which prints the message and a hint to use --help,
// then exits with 2. Any helper, however deep, can end the command this way without each caller
// checking a return value.
struct UsageError
{
    QString message;
};

// Never returns, so callers can treat the code after a failed check as running only with a valid
// value.
[[noreturn]] void usage(const QString &message)
{
    throw UsageError{message};
}

// Options of the command line after the subcommand: "--name value" pairs and
// switches, everything else positional, in order.
struct Args
{
    // Value options by name, e.g. "--sqlite" -> "a.db". parse lets each name appear at most once.
    QHash<QString, QString> options;
    // Appended without a duplicate check; callers only ask contains().
    QStringList switches;
    QStringList positional;

    bool has(const QString &name) const { return options.contains(name); }
    QString value(const QString &name) const { return options.value(name); }
};

// Walks the words once. A value option takes the next word as its value even when that word starts
// with "--", so "--password --x" sets the password to "--x". Example: {"--sqlite","a.db","SELECT
// 1","N=2"} with kTargetOptions gives options {"--sqlite":"a.db"} and positional {"SELECT
// 1","N=2"}. Words with a single leading '-' count as positional.
Args parse(const QStringList &list, const QStringList &valueOptions, const QStringList &switchOptions)
{
    Args a;
    for (int i = 0; i < list.size(); ++i) {
        const QString &arg = list.at(i);
        if (valueOptions.contains(arg)) {
            // A value option given as the last word has nothing to take.
            if (i + 1 >= list.size())
                usage(QStringLiteral("%1 다음에 값이 없습니다.").arg(arg));
            if (a.options.contains(arg))
                usage(QStringLiteral("%1을(를) 두 번 지정했습니다.").arg(arg));
            // The pre-increment skips the value, so it is not read again as a positional word.
            a.options.insert(arg, list.at(++i));
        } else if (switchOptions.contains(arg)) {
            a.switches << arg;
        } else if (arg.startsWith(QLatin1String("--"))) {
            usage(QStringLiteral("알 수 없는 옵션입니다: %1").arg(arg));
        } else {
            a.positional << arg;
        }
    }
    return a;
}

// Every database subcommand accepts all six. Which combinations are valid is decided in
// targetFrom, not in parse.
const QStringList kTargetOptions = {QStringLiteral("--sqlite"), QStringLiteral("--pg"), QStringLiteral("--user"),
                                    QStringLiteral("--password"), QStringLiteral("--alias"), QStringLiteral("--ini")};

// The password of an alias when none is given: as the client does, QVUpdate.ini
// beside the executable (here: beside databases.ini), else the account name.
QString aliasPassword(const QString &iniPath, const QString &user)
{
    // The folder comes from the absolute path of iniPath, so a relative --ini still finds the
    // QVUpdate.ini beside it.
    const IniFile ini(QFileInfo(iniPath).absoluteDir().filePath(QStringLiteral("QVUpdate.ini")));
    const QString stored = ini.readString(QStringLiteral("PROGRAM"), QStringLiteral("PASS"));
    // An empty or absent PASS falls back to the account name as the password.
    if (stored.isEmpty())
        return user;
    const std::optional<QString> plain = DecipherPassword(stored, LauncherStartKey);
    // A stored value that cannot be deciphered is reported as a command-line error (exit 2) asking
    // for --password, not as a database failure.
    if (!plain)
        usage(QStringLiteral("QVUpdate.ini의 비밀번호(PASS)가 올바르지 않습니다. --password로 지정하십시오."));
    return *plain;
}

// Counting the three booleans catches both the case of none given and the case of more than one.
// For SQLite only the file is taken; --user and --password are ignored.
ConnectionSettings targetFrom(const Args &a)
{
    const int kinds = int(a.has(QStringLiteral("--sqlite"))) + int(a.has(QStringLiteral("--pg")))
                      + int(a.has(QStringLiteral("--alias")));
    if (kinds != 1)
        usage(QStringLiteral("대상은 --sqlite, --pg, --alias 중 하나로 지정하십시오."));
    ConnectionSettings s;
    if (a.has(QStringLiteral("--sqlite"))) {
        s.engine = Dialect::Engine::Sqlite;
        s.file = a.value(QStringLiteral("--sqlite"));
        return s;
    }
    s.user = a.value(QStringLiteral("--user"));
    s.password = a.value(QStringLiteral("--password"));
    if (a.has(QStringLiteral("--pg"))) {
        // HOST[:PORT]/DATABASE
        static const QRegularExpression re(QStringLiteral("^([^:/]+)(?::(\\d+))?/(.+)$"));
        // The host runs up to the first ':' or '/', the port is optional digits, and the database
        // is everything after the '/'. Example: "db.local:6543/sports" gives host db.local, port
        // 6543, database sports; "db.local/sports" keeps the default 5432.
        const QRegularExpressionMatch m = re.match(a.value(QStringLiteral("--pg")));
        if (!m.hasMatch())
            usage(QStringLiteral("--pg는 호스트[:포트]/데이터베이스 형식이어야 합니다: %1").arg(a.value(QStringLiteral("--pg"))));
        if (s.user.isEmpty())
            usage(QStringLiteral("--pg에는 --user가 필요합니다."));
        s.engine = Dialect::Engine::Postgres;
        s.host = m.captured(1);
        s.port = 5432;
        if (!m.captured(2).isEmpty()) {
            bool ok = false;
            // toInt reports failure when the digits overflow an int, and the range check then
            // rejects values such as 0 or 70000.
            s.port = m.captured(2).toInt(&ok);
            if (!ok || s.port < 1 || s.port > 65535)
                usage(QStringLiteral("포트 번호는 1에서 65535 사이여야 합니다: %1").arg(m.captured(2)));
        }
        s.database = m.captured(3);
        return s;
    }
    const QString ini = a.value(QStringLiteral("--ini"));
    if (ini.isEmpty())
        usage(QStringLiteral("--alias에는 --ini가 필요합니다."));
    if (!QFileInfo::exists(ini))
        usage(QStringLiteral("databases.ini 파일이 없습니다: %1").arg(ini));
    QString error;
    // Fills the engine and connection fields from databases.ini. A failure is reported as a usage
    // error with the resolver's own text.
    if (!TfrmZZD000::resolveAlias(ini, a.value(QStringLiteral("--alias")), &s, &error))
        usage(error);
    // --user always replaces whatever the alias supplied, even when --user is absent (empty). A
    // SQLite alias then gets no further checks.
    s.user = a.value(QStringLiteral("--user"));
    if (s.engine == Dialect::Engine::Postgres) {
        if (s.user.isEmpty())
            usage(QStringLiteral("PostgreSQL 별칭에는 --user가 필요합니다."));
        // An explicit --password wins even when it is empty. Only its absence leads to the
        // QVUpdate.ini lookup.
        if (!a.has(QStringLiteral("--password")))
            s.password = aliasPassword(ini, s.user);
        else
            s.password = a.value(QStringLiteral("--password"));
    }
    return s;
}

// The target of a command that works on an existing database: a SQLite file that
// is not there would be created empty by the driver, so it is refused instead.
ConnectionSettings existingTarget(const Args &a)
{
    // isFile is false both for a missing path and for a directory, so both are refused before the
    // driver can open them.
    const ConnectionSettings s = targetFrom(a);
    if (s.engine == Dialect::Engine::Sqlite && !QFileInfo(s.file).isFile())
        usage(QStringLiteral("데이터베이스 파일이 없습니다: %1").arg(s.file));
    return s;
}

// PostgreSQL: the database of the target is created when it is missing (through
// the server's "postgres" database).
void ensurePgDatabase(const ConnectionSettings &target)
{
    // The copy keeps host, port, user and password; only the database name changes, for the
    // existence check and the CREATE.
    ConnectionSettings admin = target;
    admin.database = QStringLiteral("postgres");
    Session s(admin);
    s.open();
    // The lookup can bind the name as a parameter, but CREATE DATABASE takes no parameters, so the
    // name is quoted by hand below.
    const RowSet found = SqlQuery::select(s, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :NAME"),
                                          {{QStringLiteral("NAME"), target.database}});
    if (!found.isEmpty())
        return;
    QString quoted = target.database;
    // Doubling embedded quotes keeps the name inside one quoted identifier: a"b becomes "a""b".
    // Quoting also keeps its letter case.
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // PostgreSQL accepts an explicit encoding that may differ from the default template's only
    // when template0 is used, hence both clauses together.
    s.execute(QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE template0").arg(quoted));
    out() << QStringLiteral("데이터베이스 %1을(를) 만들었습니다.").arg(target.database) << Qt::endl;
}

const QStringList kRoleOptions = {QStringLiteral("--desk-role"), QStringLiteral("--desk-password"),
                                  QStringLiteral("--report-role"), QStringLiteral("--report-password")};

// Any of the four options, even a password alone, sends the command through checkRoleOptions, so a
// stray --desk-password is reported rather than ignored.
bool wantsRoles(const Args &a)
{
    for (const QString &o : kRoleOptions)
        if (a.has(o))
            return true;
    return false;
}

// Both kinds get the same checks: a given role name must not be blank, a password needs its role,
// and a role must differ from the connecting user. Then the two roles must differ from each other.
// Non-PostgreSQL targets are refused first.
void checkRoleOptions(const Args &a, const ConnectionSettings &target)
{
    if (target.engine != Dialect::Engine::Postgres)
        usage(QStringLiteral("역할은 PostgreSQL 데이터베이스에만 만들 수 있습니다."));
    for (const QLatin1String kind : {QLatin1String("desk"), QLatin1String("report")}) {
        const QString role = a.value(QStringLiteral("--%1-role").arg(kind));
        // trimmed() also catches a name made only of spaces, such as "   ".
        if (a.has(QStringLiteral("--%1-role").arg(kind)) && role.trimmed().isEmpty())
            usage(QStringLiteral("--%1-role의 이름이 비어 있습니다.").arg(kind));
        if (a.has(QStringLiteral("--%1-password").arg(kind)) && role.isEmpty())
            usage(QStringLiteral("--%1-password에는 --%1-role이 필요합니다.").arg(kind));
        if (!role.isEmpty() && role == target.user)
            usage(QStringLiteral("역할 이름이 스키마 소유자(%1)와 같습니다. 다른 이름을 지정하십시오.").arg(role));
    }
    // This compares only when --desk-role is present. An absent --report-role reads as empty, and
    // the desk name is already known to be non-blank, so it cannot falsely match.
    if (a.has(QStringLiteral("--desk-role")) && a.value(QStringLiteral("--desk-role")) == a.value(QStringLiteral("--report-role")))
        usage(QStringLiteral("창구 역할과 보고서 역할은 이름이 달라야 합니다."));
}

// Handles desk first, then report, and skips a kind with no role name. A missing password option
// is passed on as an empty string. Each grant is announced on stdout.
void grantRoles(Session &s, const Args &a)
{
    const struct
    {
        PgRoles::Kind kind;
        QLatin1String name;
        const char *label;
    } kinds[] = {{PgRoles::Kind::Desk, QLatin1String("desk"), "창구"}, {PgRoles::Kind::Report, QLatin1String("report"), "보고서"}};
    for (const auto &k : kinds) {
        const QString role = a.value(QStringLiteral("--%1-role").arg(k.name));
        if (role.isEmpty())
            continue;
        PgRoles::grant(s, k.kind, role, a.value(QStringLiteral("--%1-password").arg(k.name)));
        out() << QStringLiteral("%1 역할 %2에 권한을 주었습니다.").arg(QString::fromUtf8(k.label), role) << Qt::endl;
    }
}

// Everything that can be a usage error is checked before touching the server. Then come, in order:
// creating the database, the schema, the optional demo data and the grants. Database failures
// along the way surface as DbError, exit 1.
int cmdCreate(const QStringList &rest)
{
    const Args a = parse(rest, kTargetOptions + kRoleOptions, {QStringLiteral("--demo")});
    if (!a.positional.isEmpty())
        usage(QStringLiteral("필요 없는 인수입니다: %1").arg(a.positional.join(QLatin1Char(' '))));
    const ConnectionSettings target = targetFrom(a);
    // size() is 0 for a missing file, so a new path or an empty file passes; only a file with
    // content is refused.
    if (target.engine == Dialect::Engine::Sqlite && QFileInfo(target.file).size() > 0)
        usage(QStringLiteral("이미 있는 파일입니다. 다른 이름을 지정하거나 파일을 지우십시오: %1").arg(target.file));
    // Role options are checked before any connection, so asking for roles on SQLite fails before a
    // file is created.
    if (wantsRoles(a))
        checkRoleOptions(a, target);
    if (target.engine == Dialect::Engine::Postgres)
        ensurePgDatabase(target);
    Session s(target);
    s.open();
    Schema::create(s);
    out() << QStringLiteral("스키마를 만들었습니다.") << Qt::endl;
    if (a.switches.contains(QStringLiteral("--demo"))) {
        Schema::loadDemoData(s);
        out() << QStringLiteral("데모 자료를 넣었습니다.") << Qt::endl;
    }
    // Called unconditionally; with no role options it does nothing.
    grantRoles(s, a);
    return 0;
}

int cmdRoles(const QStringList &rest)
{
    const Args a = parse(rest, kTargetOptions + kRoleOptions, {});
    if (!a.positional.isEmpty())
        usage(QStringLiteral("필요 없는 인수입니다: %1").arg(a.positional.join(QLatin1Char(' '))));
    // existingTarget first refuses a missing SQLite file; checkRoleOptions then refuses any SQLite
    // target.
    const ConnectionSettings target = existingTarget(a);
    checkRoleOptions(a, target);
    // A lone --desk-password already fails in checkRoleOptions. This catches the case of no role
    // options at all.
    if (!a.has(QStringLiteral("--desk-role")) && !a.has(QStringLiteral("--report-role")))
        usage(QStringLiteral("--desk-role 또는 --report-role을 지정하십시오."));
    Session s(target);
    s.open();
    grantRoles(s, a);
    return 0;
}

// backup/restore --sqlite FILE COPY
QPair<QString, QString> fileAndCopy(const QStringList &rest, const char *command)
{
    // Only --sqlite is accepted, so backup and restore never reach PostgreSQL.
    const Args a = parse(rest, {QStringLiteral("--sqlite")}, {});
    if (!a.has(QStringLiteral("--sqlite")) || a.positional.size() != 1)
        usage(QStringLiteral("%1 --sqlite 데이터베이스파일 백업파일").arg(QLatin1String(command)));
    const QPair<QString, QString> paths{a.value(QStringLiteral("--sqlite")), a.positional.first()};
    // Comparing absolute paths makes "a.db" and "./a.db" count as the same file.
    if (QFileInfo(paths.first).absoluteFilePath() == QFileInfo(paths.second).absoluteFilePath())
        usage(QStringLiteral("백업 파일은 데이터베이스 파일과 달라야 합니다."));
    return paths;
}

// Maps SqliteBackup's convention (empty string means success) to an exit code. The reason goes to
// stderr with 1, the done message to stdout with 0.
int reported(const QString &error, const QString &done)
{
    if (!error.isEmpty()) {
        err() << error << Qt::endl;
        return 1;
    }
    out() << done << Qt::endl;
    return 0;
}

int cmdBackup(const QStringList &rest)
{
    const auto [file, copy] = fileAndCopy(rest, "backup");
    return reported(SqliteBackup::backup(file, copy), QStringLiteral("%1을(를) %2에 백업했습니다.").arg(file, copy));
}

int cmdRestore(const QStringList &rest)
{
    const auto [file, copy] = fileAndCopy(rest, "restore");
    // The kept name is the target path plus ".before-restore-" and a 14-digit local timestamp down
    // to the second, e.g. sports.db.before-restore- followed by those digits.
    const QString kept = QStringLiteral("%1.before-restore-%2")
                             .arg(file, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
    const int rc = reported(SqliteBackup::restore(copy, file, kept), QStringLiteral("%1을(를) %2에서 복원했습니다.").arg(file, copy));
    // The kept file is mentioned only if it exists; per the header, restore keeps the target only
    // when it is not empty.
    if (rc == 0 && QFileInfo::exists(kept))
        out() << QStringLiteral("복원 전의 데이터베이스는 %1에 있습니다.").arg(kept) << Qt::endl;
    return rc;
}

// Needs an existing database file or server database; whether a schema exists is left to
// loadDemoData, whose failures come back as DbError.
int cmdDemo(const QStringList &rest)
{
    const Args a = parse(rest, kTargetOptions, {});
    if (!a.positional.isEmpty())
        usage(QStringLiteral("필요 없는 인수입니다: %1").arg(a.positional.join(QLatin1Char(' '))));
    Session s(existingTarget(a));
    s.open();
    Schema::loadDemoData(s);
    out() << QStringLiteral("데모 자료를 넣었습니다.") << Qt::endl;
    return 0;
}

// NAME=VALUE arguments; an empty value is NULL, as everywhere in the client.
QList<QPair<QString, QString>> assignments(const QStringList &list)
{
    QList<QPair<QString, QString>> result;
    for (const QString &item : list) {
        const int eq = item.indexOf(QLatin1Char('='));
        if (eq <= 0)
            usage(QStringLiteral("매개변수는 이름=값 형식이어야 합니다: %1").arg(item));
        result.append({item.left(eq), item.mid(eq + 1)});
    }
    return result;
}

// Skips leading whitespace, "--" line comments, block comments and opening parentheses, then tests
// the first word. Example: "  -- note\n(select 1)" gives SELECT and so true. Text with no word
// gives an empty capture and false, so it goes through exec.
bool returnsRows(const QString &sql)
{
    static const QRegularExpression lead(QStringLiteral("^(?:\\s+|--[^\\n]*\\n?|/\\*.*?\\*/|\\()*(\\w+)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QString word = lead.match(sql).captured(1).toUpper();
    return word == QLatin1String("SELECT") || word == QLatin1String("WITH") || word == QLatin1String("VALUES")
           || word == QLatin1String("PRAGMA") || word == QLatin1String("SHOW") || word == QLatin1String("EXPLAIN");
}

// Tabs and line breaks inside a value would break the table; they are shown escaped.
QString cell(const QString &text)
{
    // Backslashes are escaped first, so a literal backslash-t in the data prints as \\t and stays
    // distinct from an escaped tab, which prints as \t.
    QString t = text;
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    t.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return t;
}

int cmdSql(const QStringList &rest)
{
    // The first positional word is the SQL text; the rest are NAME=VALUE parameters.
    const Args a = parse(rest, kTargetOptions, {});
    if (a.positional.isEmpty())
        usage(QStringLiteral("실행할 SQL 문장이 없습니다."));
    // One statement only: PostgreSQL would run every statement of the text and
    // report on the last, SQLite would refuse with a meaningless message.
    const QStringList statements = SqlScript::split(a.positional.first());
    if (statements.isEmpty())
        usage(QStringLiteral("실행할 SQL 문장이 없습니다."));
    if (statements.size() > 1)
        usage(QStringLiteral("SQL 문장은 한 번에 하나만 실행할 수 있습니다. (%1개의 문장이 있습니다)").arg(statements.size()));
    const QString sql = statements.first();
    // The session opens before parameters are checked, so a connection failure (exit 1) is
    // reported before a wrong parameter name (exit 2).
    Session s(existingTarget(a));
    s.open();
    SqlQuery q(s, sql);
    for (const auto &p : assignments(a.positional.mid(1))) {
        // A name the statement does not use is refused, not silently dropped.
        if (!q.hasParam(p.first))
            usage(QStringLiteral("문장에 없는 매개변수입니다: %1").arg(p.first));
        q.setParam(p.first, p.second);
    }
    // Parameters left without a value are refused rather than bound as NULL; to pass NULL give
    // "NAME=" explicitly.
    if (!q.unsetParams().isEmpty())
        usage(QStringLiteral("값이 없는 매개변수가 있습니다: %1").arg(q.unsetParams().join(QStringLiteral(", "))));
    if (!returnsRows(sql)) {
        out() << q.exec() << Qt::endl;
        return 0;
    }
    const RowSet &rows = q.open();
    // One header line of field names, then one line per row, both tab-separated, with each value
    // escaped by cell.
    out() << rows.fields().join(QLatin1Char('\t')) << '\n';
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < rows.fieldCount(); ++c)
            line << cell(rows.text(r, c));
        out() << line.join(QLatin1Char('\t')) << '\n';
    }
    out().flush();
    return 0;
}

int cmdCall(const QStringList &rest)
{
    const Args a = parse(rest, kTargetOptions, {});
    if (a.positional.isEmpty())
        usage(QStringLiteral("실행할 프로시저 이름이 없습니다."));
    // The name is checked against the catalog and the inputs are parsed before connecting, so
    // these errors never depend on reaching the database.
    const QString name = a.positional.first();
    if (!ProcCatalog::instance().find(name))
        usage(QStringLiteral("없는 프로시저입니다: %1").arg(name));
    const auto inputs = assignments(a.positional.mid(1));
    Session s(existingTarget(a));
    s.open();
    StoredProc proc(s, name);
    for (const auto &p : inputs) {
        // Names missing from the procedure's parameter list are refused before anything runs.
        if (!proc.hasParam(p.first))
            usage(QStringLiteral("%1에 없는 매개변수입니다: %2").arg(proc.procName(), p.first));
        proc.setParam(p.first, p.second);
    }
    proc.execProc(); // outside a transaction: a transaction of its own
    // Only Out parameters are printed, in parameter-list order, each as NAME=text.
    for (const ProcParam &p : proc.params())
        if (p.direction == ProcParam::Out)
            out() << p.name << '=' << RowSet::toText(proc.output(p.name)) << '\n';
    out().flush();
    return 0;
}

int cmdPassword(const QStringList &rest)
{
    // The arguments are matched by count and position, without parse. The password is validated
    // before the folder, so a bad password is reported even when the folder is also missing.
    if (rest.size() == 3 && rest.at(0) == QLatin1String("--write")) {
        const QString dir = rest.at(1);
        const std::optional<QString> value = EncipherPassword(rest.at(2), LauncherStartKey);
        if (!value)
            usage(QStringLiteral("비밀번호는 1자에서 16자까지의 영문, 숫자, 기호여야 합니다."));
        if (!QFileInfo(dir).isDir())
            usage(QStringLiteral("폴더가 없습니다: %1").arg(dir));
        const QString path = QDir(dir).filePath(QStringLiteral("QVUpdate.ini"));
        IniFile ini(path);
        ini.writeString(QStringLiteral("PROGRAM"), QStringLiteral("PASS"), *value);
        // A save failure is a file-system refusal, exit 1, not a usage error.
        if (!ini.save()) {
            err() << QStringLiteral("파일을 저장하지 못했습니다: %1").arg(path) << Qt::endl;
            return 1;
        }
        out() << QStringLiteral("%1에 비밀번호를 저장했습니다.").arg(path) << Qt::endl;
        return 0;
    }
    if (rest.size() == 2 && rest.at(0) == QLatin1String("--check")) {
        // Only deciphers and prints; a value that cannot be deciphered gives exit 1.
        const std::optional<QString> plain = DecipherPassword(rest.at(1), LauncherStartKey);
        if (!plain) {
            err() << QStringLiteral("올바른 암호화 값이 아닙니다 (16진수 64자리).") << Qt::endl;
            return 1;
        }
        out() << *plain << Qt::endl;
        return 0;
    }
    // usage throws, so control never falls off the end of this int function.
    usage(QStringLiteral("password --write 폴더 비밀번호, 또는 password --check 값"));
}

int cmdProcedures(const QStringList &rest)
{
    if (!rest.isEmpty())
        usage(QStringLiteral("필요 없는 인수입니다: %1").arg(rest.join(QLatin1Char(' '))));
    const ProcCatalog &catalog = ProcCatalog::instance();
    // names() comes from the same catalog, so find(name) is dereferenced without a check. Out
    // parameters carry an "OUT " prefix.
    for (const QString &name : catalog.names()) {
        QStringList params;
        for (const ProcParam &p : catalog.find(name)->params)
            params << (p.direction == ProcParam::Out ? QStringLiteral("OUT ") + p.name : p.name);
        out() << name << '(' << params.join(QStringLiteral(", ")) << ")\n";
    }
    out().flush();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Drops the program name; the first remaining word is the subcommand and the rest go to its
    // handler.
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        (args.isEmpty() ? err() : out()) << QString::fromUtf8(kUsage);
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("create"))
            return cmdCreate(args);
        if (command == QLatin1String("demo"))
            return cmdDemo(args);
        if (command == QLatin1String("sql"))
            return cmdSql(args);
        if (command == QLatin1String("call"))
            return cmdCall(args);
        if (command == QLatin1String("roles"))
            return cmdRoles(args);
        if (command == QLatin1String("backup"))
            return cmdBackup(args);
        if (command == QLatin1String("restore"))
            return cmdRestore(args);
        if (command == QLatin1String("password"))
            return cmdPassword(args);
        if (command == QLatin1String("procedures"))
            return cmdProcedures(args);
        // An unknown command throws as well, so the try block never ends without a return.
        usage(QStringLiteral("알 수 없는 명령입니다: %1").arg(command));
    } catch (const UsageError &e) {
        err() << e.message << '\n' << QStringLiteral("사용법은 sportsdb --help 로 보십시오.") << Qt::endl;
        return 2;
    } catch (const DbError &e) {
        err() << QStringLiteral("데이터베이스 작업을 하지 못했습니다.\n에러내용:\n") << e.message() << Qt::endl;
        return 1;
    }
}
