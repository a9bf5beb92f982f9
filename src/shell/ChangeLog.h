#pragma once
#include <QStringList>
#include <QVector>
#include <functional>

class StoredProc;

// Rows of an entry screen waiting to be sent to its save procedure, in the order
// they are sent. Each entry holds a copy of a grid row's cells (by position), the
// row's state (RowState: 1 changed, 2 new, 3 deleted) and a key naming the grid
// row it came from (<= 0: none). The first fields().size() cells feed the
// procedure's parameters "A" + field name.
//
// A save that the server refused rolls back as a whole, so the log is kept as it
// was; the refused entry is marked and gives way to the next entry logged for the
// same row, which carries the user's correction.
class ChangeLog
{
public:
    struct Entry
    {
        QStringList cells;
        int state = 0;
        int key = 0;
        bool refused = false;
    };

    // The query's field names; cell j of an entry feeds parameter "A" + fields[j].
    void setFields(const QStringList &fields) { m_fields = fields; }
    const QStringList &fields() const { return m_fields; }
    // "A" + every field name, then AEDITSTATUS: what the entries feed.
    QStringList parameterNames() const;

    // Appends an entry; a row may be logged several times and each entry is sent.
    void append(const QStringList &cells, int state, int key);
    // Logs a row by its key: an entry with the same key is overwritten in place,
    // otherwise one is appended, so that a row is sent once with its last values.
    void put(int key, const QStringList &cells, int state);
    // Forgets every entry of a row (a new row deleted before it was ever sent).
    void remove(int key);
    void removeAt(int index) { m_entries.removeAt(index); }
    void clear() { m_entries.clear(); }

    int indexOf(int key) const;
    bool contains(int key) const { return indexOf(key) >= 0; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    int size() const { return int(m_entries.size()); }
    const Entry &at(int index) const { return m_entries.at(index); }
    const QVector<Entry> &entries() const { return m_entries; }

    // The edit status digit a state is sent as. A row without a state (loaded or
    // saved) already exists on the server, so it goes as "1": a "2" would insert
    // it a second time.
    static QString editStatus(int state);

    // Sends every entry in order through `proc`: each parameter "A" + field
    // (compared without regard to case) takes the entry's cell as text, and
    // AU_EMP_NO, AU_IP and AEDITSTATUS, where the procedure has them, the signed-in
    // employee, the workstation address and the entry's edit status. Parameters
    // the caller set before stay unless an entry overwrites them. `execute` runs
    // the call (default: proc.execProc(); consecutive new rows go together
    // through proc.execBatch()). An exception marks the failing entry
    // refused and propagates; the log itself is left as it was. The log is not
    // emptied here: the caller does that once the transaction committed.
    void send(StoredProc &proc, const std::function<void(const Entry &)> &execute = {});

private:
    QStringList m_fields;
    QVector<Entry> m_entries;
};
