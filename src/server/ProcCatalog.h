#pragma once
#include "RowSet.h"
#include "UpperName.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class Session;

// One parameter of a stored procedure as the server describes it.
struct ProcParam
{
    enum Direction { In, Out };
    QString name;           // upper case, e.g. "AEQUIP_NO"
    Direction direction = In;
    QString column;         // the name without its "A": the table column it fills
};

struct ProcDef;

// What a procedure body sees: its input values, a place for its outputs, and the
// caller's session, inside the caller's transaction. A broken business rule is
// raised with fail(), which throws DbError with the Korean text.
class ProcContext
{
public:
    // A call of `def`: one value per parameter, in the order of its parameters.
    ProcContext(Session &session, const ProcDef &def, QVariantList values);
    // Inputs by name, for checks outside a call.
    ProcContext(Session &session, const QHash<QString, QVariant> &inputs);

    Session &session() { return *m_session; }
    // Input as text ("" when missing or NULL), names without regard to case.
    QString in(const QString &name) const { return RowSet::toText(value(name)); }
    QVariant value(const QString &name) const
    {
        const int at = m_index.value(upperName(name), -1);
        return at < 0 ? QVariant() : m_values.at(at);
    }
    void setOut(const QString &name, const QVariant &value) { m_outputs.insert(upperName(name), value); }
    const QHash<QString, QVariant> &outputs() const { return m_outputs; }

    // `values` are those of the unnamed placeholders ("?"), in order.
    RowSet select(const QString &sql, const QVariantHash &params = {}, const QVariantList &values = {});
    int exec(const QString &sql, const QVariantHash &params = {}, const QVariantList &values = {});
    QString scalar(const QString &sql, const QVariantHash &params = {});
    [[noreturn]] static void fail(const QString &message);
    // A real calendar day written yyyymmdd.
    static bool isYmd(const QString &text);
    // Inputs whose names begin with "A", keyed without the "A": the row's columns.
    QVariantHash columns(const QStringList &names) const;
    // Refuses, with a Korean message naming the field, any input "A" + column of
    // the table's text columns that the column cannot hold as this system means
    // it: wider than the column in CP949 bytes, with a character CP949 lacks, or
    // not a real yyyymmdd date in a date column. Empty inputs pass. captions
    // name the columns in the messages (by column name; the column name otherwise).
    void checkInputs(const QString &table, const QHash<QString, QString> &captions = {}) const;

private:
    Session *m_session;
    // Shared with the procedure's description: a call copies no names.
    QList<ProcParam> m_params;
    QHash<QString, int> m_index;
    QVariantList m_values;
    QHash<QString, QVariant> m_outputs;
};

using ProcBody = std::function<void(ProcContext &)>;
// Several calls of one procedure at once (the new rows of a save), for a body
// that can do with a few statements what the calls would do one by one. It must
// end as the calls in order would: the same checks and messages, and on a
// failure `at` names the call that failed as the calls one by one would have.
using ProcBatchBody = std::function<void(QList<ProcContext> &calls, int &at)>;

struct ProcDef
{
    QString name;
    QList<ProcParam> params;
    ProcBody body;
    ProcBatchBody batch; // optional; without it the calls run one by one
    // Position of each parameter by its upper-case name (filled by the catalog).
    QHash<QString, int> index;
};

// The server's description of its stored procedures: name -> ordered parameters
// -> body. Save loops match "A" + field name against the parameters.
class ProcCatalog
{
public:
    static ProcCatalog &instance();
    void add(const ProcDef &def);
    // Convenience: inputs listed by name; names starting with "=" are outputs.
    void add(const QString &name, const QStringList &params, const ProcBody &body, const ProcBatchBody &batch = {});
    const ProcDef *find(const QString &name) const;
    QStringList names() const;
    void remove(const QString &name);

private:
    ProcCatalog();
    QHash<QString, ProcDef> m_defs;
};
