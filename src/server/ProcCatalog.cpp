/*
 * Implements the context that procedure bodies run against and the process-wide catalog of
 * procedure definitions. ProcCatalog::add normalises each definition: it upper-cases the names,
 * derives each parameter's column (its name without a leading "A") and rebuilds the
 * name-to-position index. ProcContext's first constructor copies these, so a call's values line up
 * with the parameters by position. The second constructor builds the same shape from a
 * name-to-value map, so checkInputs can run outside a call. Queries go through SqlQuery on the
 * caller's session, and a broken rule throws DbError through fail().
 */
#include "ProcCatalog.h"
#include "Cp949.h"
#include "DbError.h"
#include "SqlQuery.h"
#include "TableColumns.h"
#include "UpperName.h"
#include "procs/Registry.h"
#include <QDate>

ProcContext::ProcContext(Session &session, const ProcDef &def, QVariantList values)
    : m_session(&session), m_params(def.params), m_index(def.index), m_values(std::move(values))
{
    // Pads missing trailing values with null QVariants, or drops extras, so every parameter index
    // is valid in value() and checkInputs.
    m_values.resize(m_params.size());
}

ProcContext::ProcContext(Session &session, const QHash<QString, QVariant> &inputs) : m_session(&session)
{
    QStringList names = inputs.keys();
    names.sort(); // checks in a fixed order, so the same input gives the same message
    for (const QString &name : std::as_const(names)) {
        const QString upper = name.toUpper();
        m_index.insert(upper, int(m_params.size()));
        // "AEQUIP_NO" gets the column "EQUIP_NO". A name without the leading A gets an empty
        // column, so checkInputs skips it.
        m_params.append({upper, ProcParam::In, upper.startsWith(QLatin1Char('A')) ? upper.mid(1) : QString()});
        m_values.append(inputs.value(name));
    }
}

RowSet ProcContext::select(const QString &sql, const QVariantHash &params, const QVariantList &values)
{
    return SqlQuery::select(*m_session, sql, params, values);
}

int ProcContext::exec(const QString &sql, const QVariantHash &params, const QVariantList &values)
{
    return SqlQuery::execute(*m_session, sql, params, values);
}

QString ProcContext::scalar(const QString &sql, const QVariantHash &params)
{
    return select(sql, params).scalarText();
}

bool ProcContext::isYmd(const QString &text)
{
    // Digit by digit: the format parser would cost more than the rest of a
    // row's checks together, and each row of a save has a few dates.
    if (text.size() != 8)
        return false;
    int v = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // The loop has already seen exactly eight digits, so v is at most 99999999 and fits in an
        // int. A 30 February splits into a day QDate reports invalid, so the text is refused.
        v = v * 10 + (c.unicode() - '0');
    }
    return QDate(v / 10000, v / 100 % 100, v % 100).isValid();
}

void ProcContext::fail(const QString &message)
{
    throw DbError(message);
}

QVariantHash ProcContext::columns(const QStringList &names) const
{
    QVariantHash h;
    for (const QString &n : names)
        h.insert(n.toUpper(), value(QLatin1Char('A') + n));
    return h;
}

void ProcContext::checkInputs(const QString &table, const QHash<QString, QString> &captions) const
{
    const QHash<QString, TextColumn> &columns = TableColumns::of(table);
    // fail() throws, so an unknown table stops the check before any input is looked at.
    if (columns.isEmpty())
        fail(QStringLiteral("테이블 %1의 컬럼 정보가 없습니다.").arg(table));
    for (int i = 0; i < m_params.size(); ++i) {
        const QString &column = m_params.at(i).column;
        // Output parameters and inputs with no derived column are skipped. So are null or empty
        // values and columns the table lacks (below), which lets empty inputs pass.
        if (column.isEmpty() || m_params.at(i).direction != ProcParam::In)
            continue;
        const QVariant &v = m_values.at(i);
        if (v.isNull())
            continue;
        const auto col = columns.constFind(column);
        if (col == columns.cend())
            continue;
        const QString text = RowSet::toText(v);
        if (text.isEmpty())
            continue;
        const QString caption = captions.value(column, column);
        // The checks run in a fixed order: unencodable character, then CP949 byte length, then
        // date. A text that breaks several rules reports only the first.
        const qsizetype bad = Cp949::firstUnencodable(text);
        if (bad >= 0) {
            const QChar c = text.at(bad);
            // A whole surrogate pair is shown as its two units. A lone surrogate or a
            // non-printable character is shown by its code: a bell character becomes "U+0007",
            // padded to four hex digits and upper-cased.
            const bool pair = c.isHighSurrogate() && bad + 1 < text.size() && text.at(bad + 1).isLowSurrogate();
            // Half a pair or a control character cannot be shown; its code can.
            const QString shown = pair ? text.mid(bad, 2)
                                  : c.isSurrogate() || !c.isPrint()
                                      ? QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper()
                                      : QString(c);
            fail(QStringLiteral("%1에 저장할 수 없는 문자(%2)가 있습니다.").arg(caption, shown));
        }
        const int bytes = Cp949::byteLength(text);
        if (bytes > col->bytes)
            fail(QStringLiteral("%1은(는) %2바이트까지 입력할 수 있습니다. (입력: %3바이트, 한글은 한 자에 2바이트)")
                     .arg(caption)
                     .arg(col->bytes)
                     .arg(bytes));
        if (col->date) {
            if (!isYmd(text))
                fail(QStringLiteral("%1을(를) 정확히 입력하십시오. (없는 날짜: %2)").arg(caption, text));
        }
    }
}

ProcCatalog &ProcCatalog::instance()
{
    // A function-local static is built once, on first use, with initialisation that C++ makes
    // thread-safe. Its constructor registers every procedure.
    static ProcCatalog catalog;
    return catalog;
}

ProcCatalog::ProcCatalog()
{
    registerAllProcedures(*this);
}

void ProcCatalog::add(const ProcDef &def)
{
    // Works on a copy and rebuilds the index from scratch, so stale entries disappear. Each
    // parameter's column is recomputed from its name, replacing any column passed in.
    ProcDef d = def;
    d.name = d.name.toUpper();
    d.index.clear();
    for (int i = 0; i < d.params.size(); ++i) {
        ProcParam &p = d.params[i];
        p.name = p.name.toUpper();
        p.column = p.name.startsWith(QLatin1Char('A')) ? p.name.mid(1) : QString();
        d.index.insert(p.name, i);
    }
    // A definition with the same upper-case name replaces the earlier one.
    m_defs.insert(d.name, d);
}

void ProcCatalog::add(const QString &name, const QStringList &params, const ProcBody &body, const ProcBatchBody &batch)
{
    ProcDef d{name, {}, body, batch, {}};
    for (const QString &p : params) {
        // "=RESULT" becomes an Out parameter named RESULT. add(d) then upper-cases it and derives
        // its column.
        if (p.startsWith(QLatin1Char('=')))
            d.params.append({p.mid(1), ProcParam::Out, {}});
        else
            d.params.append({p, ProcParam::In, {}});
    }
    add(d);
}

const ProcDef *ProcCatalog::find(const QString &name) const
{
    auto it = m_defs.constFind(name.toUpper());
    // The pointer points into the hash, so a later add or remove may invalidate it.
    return it == m_defs.cend() ? nullptr : &it.value();
}

QStringList ProcCatalog::names() const
{
    QStringList n = m_defs.keys();
    n.sort();
    return n;
}

void ProcCatalog::remove(const QString &name)
{
    m_defs.remove(name.toUpper());
}
