#include "ProcCatalog.h"
#include "Cp949.h"
#include "DbError.h"
#include "SqlQuery.h"
#include "TableColumns.h"
#include "procs/Registry.h"
#include <QDate>

QString ProcContext::in(const QString &name) const
{
    return RowSet::toText(m_inputs.value(name.toUpper()));
}

RowSet ProcContext::select(const QString &sql, const QVariantHash &params)
{
    return SqlQuery::select(*m_session, sql, params);
}

int ProcContext::exec(const QString &sql, const QVariantHash &params)
{
    return SqlQuery::execute(*m_session, sql, params);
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
        h.insert(n.toUpper(), m_inputs.value(QLatin1Char('A') + n.toUpper()));
    return h;
}

void ProcContext::checkInputs(const QString &table, const QHash<QString, QString> &captions) const
{
    const QHash<QString, TextColumn> &columns = TableColumns::of(table);
    if (columns.isEmpty())
        fail(QStringLiteral("테이블 %1의 컬럼 정보가 없습니다.").arg(table));
    for (auto it = m_inputs.cbegin(); it != m_inputs.cend(); ++it) {
        if (!it.key().startsWith(QLatin1Char('A')))
            continue;
        const QString column = it.key().mid(1);
        const auto col = columns.constFind(column);
        if (col == columns.cend())
            continue;
        const QString text = RowSet::toText(it.value());
        if (text.isEmpty())
            continue;
        const QString caption = captions.value(column, column);
        const qsizetype bad = Cp949::firstUnencodable(text);
        if (bad >= 0) {
            const QChar c = text.at(bad);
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
    static ProcCatalog catalog;
    return catalog;
}

ProcCatalog::ProcCatalog()
{
    registerAllProcedures(*this);
}

void ProcCatalog::add(const ProcDef &def)
{
    ProcDef d = def;
    d.name = d.name.toUpper();
    d.index.clear();
    for (int i = 0; i < d.params.size(); ++i) {
        ProcParam &p = d.params[i];
        p.name = p.name.toUpper();
        d.index.insert(p.name, i);
    }
    m_defs.insert(d.name, d);
}

void ProcCatalog::add(const QString &name, const QStringList &params, const ProcBody &body, const ProcBatchBody &batch)
{
    ProcDef d{name, {}, body, batch, {}};
    for (const QString &p : params) {
        if (p.startsWith(QLatin1Char('=')))
            d.params.append({p.mid(1), ProcParam::Out});
        else
            d.params.append({p, ProcParam::In});
    }
    add(d);
}

const ProcDef *ProcCatalog::find(const QString &name) const
{
    auto it = m_defs.constFind(name.toUpper());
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
