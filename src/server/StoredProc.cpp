/*
 * Calls procedures of the ProcCatalog. The definition found by name gives the parameter order,
 * inputs are kept one per position, and each call runs the definition's body on a ProcContext
 * built from those inputs. runGuarded ties each call to the session's transaction in one of three
 * ways: a transaction of its own, a shared all-or-nothing transaction, or a savepoint inside a
 * partial one.
 */
#include "StoredProc.h"
#include "DbError.h"
#include "Session.h"
#include "UpperName.h"

StoredProc::StoredProc(Session &session, const QString &procName) : m_session(session)
{
    if (!procName.isEmpty())
        setProcName(procName);
}

void StoredProc::setProcName(const QString &name)
{
    m_def = ProcCatalog::instance().find(name);
    // An unknown name leaves no definition, so execProc and execBatch throw "no procedure name"
    // until a valid name is set.
    if (!m_def) {
        m_values.clear();
        m_outputs.clear();
        throw DbError(QStringLiteral("procedure %1 does not exist").arg(name.toUpper()));
    }
    clearParams();
}

void StoredProc::clearParams()
{
    // Each parameter starts as an invalid QVariant, which callInputs passes on as NULL.
    m_values = QVariantList(m_def ? m_def->params.size() : 0);
    m_outputs.clear();
}

int StoredProc::paramIndex(const QString &name) const
{
    return m_def ? m_def->index.value(upperName(name), -1) : -1;
}

const QList<ProcParam> &StoredProc::params() const
{
    static const QList<ProcParam> none;
    return m_def ? m_def->params : none;
}

bool StoredProc::hasParam(const QString &name) const
{
    return m_def && m_def->index.contains(upperName(name));
}

int StoredProc::requireParam(const QString &name) const
{
    const int at = paramIndex(name);
    if (at < 0)
        throw DbError(QStringLiteral("procedure %1 has no parameter %2").arg(procName(), upperName(name)));
    return at;
}

void StoredProc::setParam(const QString &name, const QVariant &value)
{
    m_values[requireParam(name)] = value;
}

QVariantList StoredProc::callInputs(QVariantList given) const
{
    // Extra values are cut off and missing ones are added as invalid. Non-input parameters always
    // start NULL, whatever was set for them.
    given.resize(m_def->params.size());
    for (int i = 0; i < given.size(); ++i) {
        QVariant &v = given[i];
        if (m_def->params.at(i).direction != ProcParam::In)
            v = QVariant();
        else if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
            v = QVariant(); // Oracle: '' is NULL
    }
    return given;
}

void StoredProc::runGuarded(const std::function<void()> &work)
{
    // True only when no transaction was active, so this call owns it.
    const bool own = m_session.startTransaction();
    if (own) {
        try {
            work();
            m_session.commit();
        } catch (...) {
            // A failing rollback is swallowed so that the original error is the one that
            // propagates.
            try { m_session.rollback(); } catch (...) {}
            throw;
        }
    } else if (m_session.isAllOrNothing()) {
        // The caller rolls the whole transaction back on failure; an undo point
        // per call would only cost two round trips.
        try {
            work();
        } catch (...) {
            // The transaction is marked so that it can only be rolled back.
            m_session.markFailed();
            throw;
        }
    } else {
        // Statement-level atomicity inside the caller's transaction.
        m_session.savepoint();
        try {
            work();
            m_session.releaseSavepoint();
        } catch (...) {
            try { m_session.rollbackToSavepoint(); } catch (...) {}
            throw;
        }
    }
}

void StoredProc::execProc()
{
    if (!m_def)
        throw DbError(QStringLiteral("no procedure name"));
    ProcContext ctx(m_session, *m_def, callInputs(m_values));
    m_failedCall = -1;
    runGuarded([&] { m_def->body(ctx); });
    // Outputs are replaced only after a successful call; on failure the previous outputs remain.
    m_outputs = ctx.outputs();
}

void StoredProc::execBatch(const QList<QHash<QString, QVariant>> &calls)
{
    QList<QVariantList> byPosition;
    byPosition.reserve(calls.size());
    for (const auto &given : calls) {
        QVariantList values(params().size());
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            values[requireParam(it.key())] = it.value();
        byPosition << values;
    }
    execBatch(byPosition);
}

void StoredProc::execBatch(const QList<QVariantList> &calls)
{
    if (!m_def)
        throw DbError(QStringLiteral("no procedure name"));
    m_failedCall = -1;
    // An empty list runs nothing and leaves the outputs as they were.
    if (calls.isEmpty())
        return;
    QList<ProcContext> contexts;
    contexts.reserve(calls.size());
    // All contexts are built before the first call.
    for (const auto &given : calls)
        contexts.append(ProcContext(m_session, *m_def, callInputs(given)));
    int at = 0;
    // Undone as a whole, a batch leaves what the calls one by one would only
    // where a failure undoes everything anyway: inside an all-or-nothing
    // transaction. Elsewhere the calls before a failure must stay.
    const bool asOne = m_def->batch && m_session.isAllOrNothing();
    try {
        if (asOne) {
            // at is passed by reference, so the batch function sets the position reported on
            // failure and the context whose outputs are taken after success.
            runGuarded([&] { m_def->batch(contexts, at); });
        } else {
            // Each call gets its own runGuarded. With no transaction active, every call commits
            // alone; inside a partial transaction, each gets its own savepoint.
            for (at = 0; at < contexts.size(); ++at)
                runGuarded([&] { m_def->body(contexts[at]); });
            // The loop leaves at equal to the count, one past the last call.
            at = int(contexts.size()) - 1;
        }
    } catch (...) {
        m_failedCall = at;
        throw;
    }
    m_outputs = contexts.at(at).outputs();
}
