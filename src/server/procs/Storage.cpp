/*
 * Registers the storage desk's save procedure PR_EBI050_01. Its handler saveKeep inserts, updates
 * or deletes one EB050MS row keyed by season, area and storage number. An insert draws the next
 * number from the counter through nextKeepNo; updates and deletes use the number the screen sends.
 * keepColumns sets one order shared by the parameter list, the INSERT columns and the UPDATE SET
 * list. captions gives checkInputs the field names for its messages.
 */
#include "Counter.h"
#include "ProcCatalog.h"
#include "Registry.h"

// Procedures of the storage desk: guests' own equipment kept per season and area.

namespace {

// An insert uses this database-clock text for both INPUT_DATE and U_DATE; an update uses it for
// U_DATE only.
const QString kNow = QStringLiteral("TO_CHAR(SYSDATE(), 'YYYY-MM-DD HH24:MI:SS')");

// Next storage number of a season and area; a second desk saving at the same
// moment waits on the counter and takes the following number.
qlonglong nextKeepNo(ProcContext &c, const QString &season, const QString &area)
{
    // Both the seed and the probe bind season and area from this hash.
    const QVariantHash key{{QStringLiteral("SEASON_GUBUN"), season}, {QStringLiteral("AREA_GUBUN"), area}};
    const QString scope = QStringLiteral(" FROM EB050MS WHERE SEASON_GUBUN = :SEASON_GUBUN AND AREA_GUBUN = :AREA_GUBUN");
    // Counter kind KEEP, scoped by season and area, so each season and area pair numbers its rows
    // separately; the seed is the current MAX(KEEP_NO) and the probe checks whether a number is
    // taken.
    return Counter::next(
        c, QStringLiteral("KEEP"), season, area,
        [&] { return c.scalar(QStringLiteral("SELECT MAX(KEEP_NO)") + scope, key).toLongLong(); },
        [&](qlonglong no) {
            QVariantHash k = key;
            k.insert(QStringLiteral("KEEP_NO"), no);
            return !c.select(QStringLiteral("SELECT KEEP_NO") + scope + QStringLiteral(" AND KEEP_NO = :KEEP_NO"), k).isEmpty();
        });
}

// The row's columns in the order of the procedure's parameters.
const QStringList &keepColumns()
{
    // Built once. Adding a name here adds a procedure parameter, an INSERT column and an UPDATE
    // SET entry, so the screen must send it in the same position.
    static const QStringList columns = {
        QStringLiteral("KEEP_STAT"),     QStringLiteral("IPGO_DATE"),        QStringLiteral("CHULGO_DATE"),
        QStringLiteral("GUEST_NO"),      QStringLiteral("GUEST_NAME"),       QStringLiteral("KEEP_GUBUN"),
        QStringLiteral("EQUIP_GUBUN"),   QStringLiteral("EQUIP_NAME_GUBUN"), QStringLiteral("EQUIP_NAME_ETC"),
        QStringLiteral("NATIVE_NO"),     QStringLiteral("POELS_YN"),         QStringLiteral("POELS_NAME"),
        QStringLiteral("MEMBER_NO"),     QStringLiteral("KEEP_NAME"),        QStringLiteral("ZIP_CODE"),
        QStringLiteral("ADDR1"),         QStringLiteral("ADDR2"),            QStringLiteral("TEL_NO"),
        QStringLiteral("MOBILE_NO"),     QStringLiteral("KEEP_BOX_NO"),      QStringLiteral("REMARK"),
        QStringLiteral("CONF_QUESTION"), QStringLiteral("CONF_ANSWER"),
    };
    return columns;
}

// The storage number arrives as the ten-digit text the screen shows.
qlonglong keepNoOf(const ProcContext &c)
{
    // "0000000042" becomes 42; "", "0", "-5" and "12a" fail, and the message quotes the text as
    // sent.
    bool ok = false;
    const qlonglong no = c.in(QStringLiteral("AKEEP_NO")).trimmed().toLongLong(&ok);
    if (!ok || no <= 0)
        ProcContext::fail(QStringLiteral("보관번호가 올바르지 않습니다. [%1]").arg(c.in(QStringLiteral("AKEEP_NO"))));
    return no;
}

// Field names of the storage desk, for the messages about what a column cannot hold.
const QHash<QString, QString> &captions()
{
    // Keyed by column name without the 'A' prefix. Besides the row columns it covers the key
    // columns and the audit columns.
    static const QHash<QString, QString> names{
        {QStringLiteral("SEASON_GUBUN"), QStringLiteral("*시즌")},       {QStringLiteral("AREA_GUBUN"), QStringLiteral("*지역구분")},
        {QStringLiteral("KEEP_STAT"), QStringLiteral("보관상태")},       {QStringLiteral("IPGO_DATE"), QStringLiteral("입고일자")},
        {QStringLiteral("CHULGO_DATE"), QStringLiteral("출고일자")},     {QStringLiteral("GUEST_NO"), QStringLiteral("우대번호")},
        {QStringLiteral("GUEST_NAME"), QStringLiteral("우대명")},        {QStringLiteral("KEEP_GUBUN"), QStringLiteral("보관구분")},
        {QStringLiteral("EQUIP_GUBUN"), QStringLiteral("장비구분")},     {QStringLiteral("EQUIP_NAME_GUBUN"), QStringLiteral("장비명구분")},
        {QStringLiteral("EQUIP_NAME_ETC"), QStringLiteral("장비명기타")}, {QStringLiteral("NATIVE_NO"), QStringLiteral("고유번호")},
        {QStringLiteral("POELS_YN"), QStringLiteral("폴유무")},          {QStringLiteral("POELS_NAME"), QStringLiteral("폴명")},
        {QStringLiteral("MEMBER_NO"), QStringLiteral("회원번호")},       {QStringLiteral("KEEP_NAME"), QStringLiteral("보관자명")},
        {QStringLiteral("ZIP_CODE"), QStringLiteral("우편번호")},        {QStringLiteral("ADDR1"), QStringLiteral("주소1")},
        {QStringLiteral("ADDR2"), QStringLiteral("주소2")},              {QStringLiteral("TEL_NO"), QStringLiteral("연락처(자택)")},
        {QStringLiteral("MOBILE_NO"), QStringLiteral("연락처(핸드폰)")}, {QStringLiteral("KEEP_BOX_NO"), QStringLiteral("보관함번호")},
        {QStringLiteral("REMARK"), QStringLiteral("비고")},              {QStringLiteral("CONF_QUESTION"), QStringLiteral("질문")},
        {QStringLiteral("CONF_ANSWER"), QStringLiteral("답변")},         {QStringLiteral("U_EMP_NO"), QStringLiteral("사원번호")},
        {QStringLiteral("U_IP"), QStringLiteral("IP주소")},
    };
    return names;
}

void saveKeep(ProcContext &c)
{
    // Trimmed and required for all three actions because both are part of the key.
    const QString season = c.in(QStringLiteral("ASEASON_GUBUN")).trimmed();
    const QString area = c.in(QStringLiteral("AAREA_GUBUN")).trimmed();
    if (season.isEmpty() || area.isEmpty())
        ProcContext::fail(QStringLiteral("시즌과 지역구분이 없는 보관자료는 저장할 수 없습니다."));

    const QString status = c.in(QStringLiteral("AEDITSTATUS"));
    if (status != QLatin1String("1") && status != QLatin1String("2") && status != QLatin1String("3"))
        ProcContext::fail(QStringLiteral("작업구분이 올바르지 않습니다. [%1]").arg(status));
    // Deletes skip the input check, so a row with bad stored values can still be removed.
    if (status != QLatin1String("3"))
        c.checkInputs(QStringLiteral("EB050MS"), captions());

    // Season and area are then set to the trimmed values; the audit values are read with c.value
    // rather than c.in.
    QVariantHash v = c.columns(keepColumns());
    v.insert(QStringLiteral("SEASON_GUBUN"), season);
    v.insert(QStringLiteral("AREA_GUBUN"), area);
    v.insert(QStringLiteral("U_EMP_NO"), c.value(QStringLiteral("AU_EMP_NO")));
    v.insert(QStringLiteral("U_IP"), c.value(QStringLiteral("AU_IP")));

    if (status == QLatin1String("2")) {
        // The number is drawn only after every check has passed. INPUT_* and U_* receive the same
        // employee, IP and clock stamp.
        v.insert(QStringLiteral("KEEP_NO"), nextKeepNo(c, season, area));
        QStringList names{QStringLiteral("SEASON_GUBUN"), QStringLiteral("AREA_GUBUN"), QStringLiteral("KEEP_NO")};
        names += keepColumns();
        QStringList binds;
        for (const QString &n : names)
            binds << QLatin1Char(':') + n;
        c.exec(QStringLiteral("INSERT INTO EB050MS (%1, INPUT_EMP_NO, INPUT_IP, INPUT_DATE, U_EMP_NO, U_IP, U_DATE) "
                              "VALUES (%2, :U_EMP_NO, :U_IP, %3, :U_EMP_NO, :U_IP, %3)")
                   .arg(names.join(QStringLiteral(", ")), binds.join(QStringLiteral(", ")), kNow),
               v);
        return;
    }

    // The number is parsed only for updates and deletes, so an insert ignores AKEEP_NO.
    v.insert(QStringLiteral("KEEP_NO"), keepNoOf(c));
    const QString where = QStringLiteral(" WHERE SEASON_GUBUN = :SEASON_GUBUN AND AREA_GUBUN = :AREA_GUBUN AND KEEP_NO = :KEEP_NO");
    if (status == QLatin1String("1")) {
        QStringList sets;
        for (const QString &n : keepColumns())
            sets << n + QStringLiteral(" = :") + n;
        const int n = c.exec(QStringLiteral("UPDATE EB050MS SET %1, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = %2")
                                 .arg(sets.join(QStringLiteral(", ")), kNow)
                                 + where,
                             v);
        // Zero rows means no row has this season, area and number, and the message quotes the
        // number as sent; a delete that matches nothing fails the same way.
        if (n == 0)
            ProcContext::fail(QStringLiteral("수정할 보관자료가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오. [%1]")
                                  .arg(c.in(QStringLiteral("AKEEP_NO"))));
    } else if (c.exec(QStringLiteral("DELETE FROM EB050MS") + where, v) == 0) {
        ProcContext::fail(QStringLiteral("삭제할 보관자료가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오. [%1]")
                              .arg(c.in(QStringLiteral("AKEEP_NO"))));
    }
}

} // namespace

void registerStorageProcedures(ProcCatalog &catalog)
{
    // Order: season, area, storage number, the keepColumns in order, then employee, IP and action.
    QStringList params{QStringLiteral("ASEASON_GUBUN"), QStringLiteral("AAREA_GUBUN"), QStringLiteral("AKEEP_NO")};
    for (const QString &n : keepColumns())
        params << QLatin1Char('A') + n;
    params << QStringLiteral("AU_EMP_NO") << QStringLiteral("AU_IP") << QStringLiteral("AEDITSTATUS");
    catalog.add(QStringLiteral("PR_EBI050_01"), params, saveKeep);
}
