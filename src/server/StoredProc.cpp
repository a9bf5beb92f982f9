#include "StoredProc.h"
#include "DbError.h"
#include "Session.h"

StoredProc::StoredProc(Session &session, const QString &procName) : m_session(session)
{
    if (!procName.isEmpty())
        setProcName(procName);
}

void StoredProc::setProcName(const QString &name)
{
    m_def = ProcCatalog::instance().find(name);
    m_inputs.clear();
    m_outputs.clear();
    if (!m_def)
        throw DbError(QStringLiteral("procedure %1 does not exist").arg(name.toUpper()));
}

const QList<ProcParam> &StoredProc::params() const
{
    static const QList<ProcParam> none;
    return m_def ? m_def->params : none;
}

bool StoredProc::hasParam(const QString &name) const
{
    return m_def && m_def->index.contains(name.toUpper());
}

void StoredProc::setParam(const QString &name, const QVariant &value)
{
    const QString upper = name.toUpper();
    if (!m_def || !m_def->index.contains(upper))
        throw DbError(QStringLiteral("procedure %1 has no parameter %2").arg(procName(), upper));
    m_inputs.insert(upper, value);
}

QHash<QString, QVariant> StoredProc::callInputs(const QHash<QString, QVariant> &given) const
{
    QHash<QString, QVariant> inputs;
    inputs.reserve(m_def->params.size());
    for (const ProcParam &p : m_def->params) {
        if (p.direction != ProcParam::In)
            continue;
        QVariant v = given.value(p.name);
        if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
            v = QVariant(); // Oracle: '' is NULL
        inputs.insert(p.name, v);
    }
    return inputs;
}

void StoredProc::runGuarded(const std::function<void()> &work)
{
    const bool own = m_session.startTransaction();
    if (own) {
        try {
            work();
            m_session.commit();
        } catch (...) {
            try { m_session.rollback(); } catch (...) {}
            throw;
        }
    } else if (m_session.isAllOrNothing()) {
        // The caller rolls the whole transaction back on failure; an undo point
        // per call would only cost two round trips.
        try {
            work();
        } catch (...) {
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
    ProcContext ctx(m_session, callInputs(m_inputs));
    m_failedCall = -1;
    runGuarded([&] { m_def->body(ctx); });
    m_outputs = ctx.outputs();
}

void StoredProc::execBatch(const QList<QHash<QString, QVariant>> &calls)
{
    if (!m_def)
        throw DbError(QStringLiteral("no procedure name"));
    m_failedCall = -1;
    if (calls.isEmpty())
        return;
    QList<ProcContext> contexts;
    contexts.reserve(calls.size());
    for (const auto &given : calls)
        contexts.append(ProcContext(m_session, callInputs(given)));
    int at = 0;
    // Undone as a whole, a batch leaves what the calls one by one would only
    // where a failure undoes everything anyway: inside an all-or-nothing
    // transaction. Elsewhere the calls before a failure must stay.
    const bool asOne = m_def->batch && m_session.isAllOrNothing();
    try {
        if (asOne) {
            runGuarded([&] { m_def->batch(contexts, at); });
        } else {
            for (at = 0; at < contexts.size(); ++at)
                runGuarded([&] { m_def->body(contexts[at]); });
            at = int(contexts.size()) - 1;
        }
    } catch (...) {
        m_failedCall = at;
        throw;
    }
    m_outputs = contexts.at(at).outputs();
}
