#pragma once
#include "ProcCatalog.h"
#include "UpperName.h"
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
    // Position of a parameter (-1: none), for a caller that sets the same
    // parameters on many calls.
    int paramIndex(const QString &name) const;
    void setParamAt(int index, const QVariant &value) { m_values[index] = value; }
    void clearParams();
    // One value per parameter, in their order, as set so far.
    const QVariantList &values() const { return m_values; }

    void execProc();
    QVariant output(const QString &name) const { return m_outputs.value(upperName(name)); }

    // Runs several calls, each with its own inputs (as values() after the
    // setParam of that call), with the same result as execProc for each in
    // order, but in one go where the procedure takes calls in batches. The
    // outputs are those of the last call. A failure throws as execProc does;
    // failedCall() then gives the position of the call that failed.
    void execBatch(const QList<QVariantList> &calls);
    // The same with each call's inputs by name.
    void execBatch(const QList<QHash<QString, QVariant>> &calls);
    int failedCall() const { return m_failedCall; }

private:
    QVariantList callInputs(QVariantList given) const;
    // Position of a parameter the procedure must have; throws otherwise.
    int requireParam(const QString &name) const;
    void runGuarded(const std::function<void()> &work);

    Session &m_session;
    const ProcDef *m_def = nullptr;
    QVariantList m_values;
    QHash<QString, QVariant> m_outputs;
    int m_failedCall = -1;
};
