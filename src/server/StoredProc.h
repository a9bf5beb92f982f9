#pragma once
#include "ProcCatalog.h"
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

class Session;

// Calls a catalog procedure by name with named inputs. Runs inside the session's
// transaction when one is active (a failed call undoes only its own work, as a
// statement does, unless the transaction is all or nothing), or in a
// transaction of its own otherwise.
class StoredProc
{
public:
    explicit StoredProc(Session &session, const QString &procName = {});

    // Throws DbError when the server has no such procedure.
    void setProcName(const QString &name);
    QString procName() const { return m_def ? m_def->name : QString(); }
    // The server's description: ordered parameters with their direction.
    const QList<ProcParam> &params() const;
    bool hasParam(const QString &name) const;
    void setParam(const QString &name, const QVariant &value);
    void clearParams() { m_inputs.clear(); m_outputs.clear(); }
    const QHash<QString, QVariant> &inputs() const { return m_inputs; }

    void execProc();
    QVariant output(const QString &name) const { return m_outputs.value(name.toUpper()); }

    // Runs several calls, each with its own inputs (as inputs() after the
    // setParam of that call), with the same result as execProc for each in
    // order, but in one go where the procedure takes calls in batches. The
    // outputs are those of the last call. A failure throws as execProc does;
    // failedCall() then gives the position of the call that failed.
    void execBatch(const QList<QHash<QString, QVariant>> &calls);
    int failedCall() const { return m_failedCall; }

private:
    QHash<QString, QVariant> callInputs(const QHash<QString, QVariant> &given) const;
    void runGuarded(const std::function<void()> &work);

    Session &m_session;
    const ProcDef *m_def = nullptr;
    QHash<QString, QVariant> m_inputs;
    QHash<QString, QVariant> m_outputs;
    int m_failedCall = -1;
};
