#include "Counter.h"
#include "ProcCatalog.h"
#include "Registry.h"
#include "Session.h"
#include <QSet>
#include <algorithm>
#include <functional>
#include <iterator>
#include <tuple>

// Stored procedures of the equipment masters and the rental desk. Whatever
// checks a piece and then writes locks the piece's EB020MS row first; holds of
// a piece (EB020TM) are also guarded by the table's key; new numbers by the
// general counter; rows of one rental by updating their header first.

namespace {

const QString kNow = QStringLiteral("TO_CHAR(SYSDATE(), 'YYYYMMDDHH24MISS')");
const QString kBusy = QStringLiteral("선택하신 장비는 이미 대여되었거나 작업중입니다");
const QString kDayRental = QStringLiteral("D");
const QString kMultiDay = QStringLiteral("S");

QString sql(const char *text)
{
    return QString::fromUtf8(text).replace(QLatin1String("$NOW"), kNow);
}

void requireDate(const ProcContext &ctx, const QString &param, const QString &caption, bool required)
{
    const QString v = ctx.in(param);
    if (v.isEmpty() && !required)
        return;
    if (!ProcContext::isYmd(v))
        ProcContext::fail(caption + QStringLiteral("을(를) 정확히 입력하십시오."));
}

void requireText(const ProcContext &ctx, const QString &param, const QString &caption)
{
    if (ctx.in(param).trimmed().isEmpty())
        ProcContext::fail(caption + QStringLiteral("을(를) 먼저 입력하십시오."));
}

// A whole number of at most `digits` digits, or empty. SQLite would keep any
// text in a numeric column, so the check cannot be left to the engine.
void requireNumber(const ProcContext &ctx, const QString &param, const QString &caption, int digits, bool fraction = false)
{
    const QString v = ctx.in(param).trimmed();
    if (v.isEmpty())
        return;
    // By hand: a pattern built per call costs a compile on every row of a save.
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype whole = 0;
    while (whole < v.size() && isDigit(v.at(whole)))
        ++whole;
    const bool ok = whole >= 1 && whole <= digits
        && (whole == v.size()
            || (fraction && v.size() == whole + 2 && v.at(whole) == QLatin1Char('.') && isDigit(v.at(whole + 1))));
    if (!ok)
        ProcContext::fail(caption + QStringLiteral("을(를) 정확히 입력하십시오."));
}

// Field names of the desks, for the messages about what a column cannot hold.
const QHash<QString, QString> &captions()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("RUN_DATE"), QStringLiteral("운행일자")},
        {QStringLiteral("FAC_GUBUN"), QStringLiteral("코스,리프트구분")},
        {QStringLiteral("FAC_DETAIL_GUBUN"), QStringLiteral("세부구분")},
        {QStringLiteral("RUN_YN"), QStringLiteral("운행여부")},
        {QStringLiteral("AREA_GUBUN"), QStringLiteral("*지역구분")},
        {QStringLiteral("EQUIP_GUBUN"), QStringLiteral("*장비구분")},
        {QStringLiteral("EQUIP_NO"), QStringLiteral("*장비번호")},
        {QStringLiteral("EQUIP_SIZE_GUBUN"), QStringLiteral("*사이즈")},
        {QStringLiteral("BUY_DATE"), QStringLiteral("*구입일자")},
        {QStringLiteral("BOOTS_SIZE_GUBUN"), QStringLiteral("*사이즈")},
        {QStringLiteral("RENT_DATE"), QStringLiteral("*대여일자")},
        {QStringLiteral("DEAL_NAME"), QStringLiteral("*취급자")},
        {QStringLiteral("KEEP_KIND_GUBUN"), QStringLiteral("보관내용")},
        {QStringLiteral("KEEP_BOX_NO"), QStringLiteral("보관함번호")},
        {QStringLiteral("TICKET_KIND"), QStringLiteral("권종")},
        {QStringLiteral("RENT_STAT"), QStringLiteral("대여상태")},
        {QStringLiteral("RENT_NAME"), QStringLiteral("대여자명")},
        {QStringLiteral("TEL_NO"), QStringLiteral("연락처")},
        {QStringLiteral("SHOES_SIZE"), QStringLiteral("부츠사이즈")},
        {QStringLiteral("ZIP_CODE"), QStringLiteral("우편번호")},
        {QStringLiteral("ADDR1"), QStringLiteral("주소1")},
        {QStringLiteral("ADDR2"), QStringLiteral("주소2")},
        {QStringLiteral("SVRL_RENT_FROM_DATE"), QStringLiteral("연일대여시작일자")},
        {QStringLiteral("SVRL_RENT_TO_DATE"), QStringLiteral("연일대여끝일자")},
        {QStringLiteral("REMARK"), QStringLiteral("비고")},
        {QStringLiteral("U_EMP_NO"), QStringLiteral("사원번호")},
        {QStringLiteral("U_IP"), QStringLiteral("IP주소")},
    };
    return names;
}

QString editStatus(const ProcContext &ctx)
{
    const QString s = ctx.in(QStringLiteral("AEDITSTATUS"));
    if (s != QLatin1String("1") && s != QLatin1String("2") && s != QLatin1String("3"))
        ProcContext::fail(QStringLiteral("작업구분이 올바르지 않습니다. (%1)").arg(s));
    return s;
}

QVariantHash audit(const ProcContext &ctx)
{
    return {{QStringLiteral("U_EMP_NO"), ctx.in(QStringLiteral("AU_EMP_NO"))},
            {QStringLiteral("U_IP"), ctx.in(QStringLiteral("AU_IP"))}};
}

QVariantHash merged(QVariantHash a, const QVariantHash &b)
{
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

struct PieceKey
{
    QString date, area, kind, no;
    QVariantHash params() const
    {
        return {{QStringLiteral("RENT_DATE"), date}, {QStringLiteral("AREA_GUBUN"), area},
                {QStringLiteral("EQUIP_GUBUN"), kind}, {QStringLiteral("EQUIP_NO"), no}};
    }
};

// Every check-then-write on pieces starts by locking the pieces' master rows,
// always in key order, so that desks meeting on the same pieces queue one
// behind the other (and never wait for each other in a circle); each check
// after it reads what the desk before has committed. SQLite's writers are
// queued by the database lock already.
// What the lock reads of each piece is current (PostgreSQL hands a locking
// read the row as the desk before committed it), so the checks use it instead
// of reading the row again.
struct PieceState
{
    bool exists = false;
    QString rentYn, multiDayYn;
};

// A piece by its master key, the rental date aside.
struct PieceId
{
    QString area, kind, no;
    explicit PieceId(const PieceKey &p) : area(p.area), kind(p.kind), no(p.no) {}
    PieceId(QString a, QString k, QString n) : area(std::move(a)), kind(std::move(k)), no(std::move(n)) {}
    bool operator==(const PieceId &o) const { return no == o.no && kind == o.kind && area == o.area; }
};

size_t qHash(const PieceId &p, size_t seed = 0)
{
    return qHashMulti(seed, p.area, p.kind, p.no);
}

using PieceStates = QHash<PieceId, PieceState>;

// Runs `part(from, n)` over 0..count in parts of at most kPart whose sizes are
// powers of two: a statement for many rows takes one part, and a few texts of
// it serve every count. Larger parts save little: preparing a statement costs
// the SQLite driver time that grows with the square of its placeholders.
constexpr int kPart = 32;
void inParts(qsizetype count, const std::function<void(int from, int n)> &part)
{
    for (int from = 0; from < count;) {
        int n = kPart;
        while (n > count - from)
            n /= 2;
        part(from, n);
        from += n;
    }
}

// "(SELECT column1, column2, column3 FROM (VALUES (area, kind, number), ...))"
// of pieces [from, from + n), their values added to `values`. SQLite runs
// "(a, b, c) IN (VALUES ...)" as a scan of the outer table, but a subquery
// over the list by the outer table's key.
QString pieceList(const QList<PieceKey> &pieces, int from, int n, QVariantList &values)
{
    for (int k = 0; k < n; ++k) {
        const PieceKey &p = pieces.at(from + k);
        values << p.area << p.kind << p.no;
    }
    return QStringLiteral("(SELECT column1, column2, column3 FROM (VALUES ")
        + QStringList(n, QStringLiteral("(?, ?, ?)")).join(QStringLiteral(", ")) + QStringLiteral(") P)");
}

PieceStates lockPieces(ProcContext &ctx, QList<PieceKey> pieces)
{
    const auto key = [](const PieceKey &p) { return std::tie(p.area, p.kind, p.no); };
    std::sort(pieces.begin(), pieces.end(), [&](const PieceKey &a, const PieceKey &b) { return key(a) < key(b); });
    pieces.erase(std::unique(pieces.begin(), pieces.end(), [&](const PieceKey &a, const PieceKey &b) { return key(a) == key(b); }),
                 pieces.end());
    pieces.removeIf([](const PieceKey &p) { return p.no.isEmpty(); });
    // The engine takes the locks in the order it returns the rows, which must
    // be the order above whatever the database's collation. Where the read
    // locks nothing (SQLite queues its writers as a whole), the order does
    // not matter and the sort is left out.
    const QString forUpdate = ctx.session().dialect().forUpdate();
    const QString byKey = ctx.session().dialect().binaryCollation();
    const QString order = forUpdate.isEmpty() ? QString()
                                              : QStringLiteral(" ORDER BY AREA_GUBUN%1, EQUIP_GUBUN%1, EQUIP_NO%1").arg(byKey);
    PieceStates states;
    inParts(pieces.size(), [&](int from, int n) {
        QVariantList values;
        const QString list = pieceList(pieces, from, n, values);
        const RowSet r = ctx.select(QStringLiteral("SELECT AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO, EQUIP_RENT_YN, SVRL_RENT_YN FROM EB020MS "
                                                   "WHERE (AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO) IN ")
                                        + list + order + forUpdate,
                                    {}, values);
        for (int i = 0; i < r.rowCount(); ++i)
            states.insert(PieceId(r.text(i, 0), r.text(i, 1), r.text(i, 2)), {true, r.text(i, 3), r.text(i, 4)});
    });
    return states;
}

PieceState stateOf(const PieceStates &states, const PieceKey &p)
{
    return states.value(PieceId(p));
}

// ---- EBI010: course and lift run information ------------------------------

void createRunDay(ProcContext &ctx)
{
    requireDate(ctx, QStringLiteral("ARUN_DATE"), QStringLiteral("운행일자"), true);
    ctx.checkInputs(QStringLiteral("EB010MS"), captions());
    // Every course (E0006) and lift (E0007) with its facility kind, running by
    // default; rows already there are kept, so a second call changes nothing.
    ctx.exec(sql("INSERT INTO EB010MS (RUN_DATE, FAC_GUBUN, FAC_DETAIL_GUBUN, RUN_YN, INPUT_EMP_NO, INPUT_IP, "
                 "INPUT_DATE, U_EMP_NO, U_IP, U_DATE) "
                 "SELECT :RUN_DATE, ITEM1, DETAIL, 'Y', :U_EMP_NO, :U_IP, $NOW, :U_EMP_NO, :U_IP, $NOW "
                 "FROM ZX010MS WHERE HEAD IN ('E0006', 'E0007') AND NULLIF(TRIM(DETAIL),'') IS NOT NULL "
                 "AND NULLIF(TRIM(ITEM1),'') IS NOT NULL ON CONFLICT DO NOTHING"),
             merged(audit(ctx), {{QStringLiteral("RUN_DATE"), ctx.in(QStringLiteral("ARUN_DATE"))}}));
}

void saveRunRow(ProcContext &ctx)
{
    const QString status = editStatus(ctx);
    requireDate(ctx, QStringLiteral("ARUN_DATE"), QStringLiteral("운행일자"), true);
    const QVariantHash p = merged(audit(ctx), {{QStringLiteral("RUN_DATE"), ctx.in(QStringLiteral("ARUN_DATE"))},
                                               {QStringLiteral("FAC_GUBUN"), ctx.in(QStringLiteral("AFAC_GUBUN"))},
                                               {QStringLiteral("FAC_DETAIL_GUBUN"), ctx.in(QStringLiteral("AFAC_DETAIL_GUBUN"))},
                                               {QStringLiteral("RUN_YN"), ctx.in(QStringLiteral("ARUN_YN"))}});
    const QString key = QStringLiteral(" WHERE RUN_DATE = :RUN_DATE AND FAC_GUBUN = :FAC_GUBUN AND FAC_DETAIL_GUBUN = :FAC_DETAIL_GUBUN");
    if (status == QLatin1String("3")) {
        ctx.exec(QStringLiteral("DELETE FROM EB010MS") + key, p);
        return;
    }
    requireText(ctx, QStringLiteral("AFAC_GUBUN"), QStringLiteral("코스,리프트구분"));
    requireText(ctx, QStringLiteral("AFAC_DETAIL_GUBUN"), QStringLiteral("세부구분"));
    ctx.checkInputs(QStringLiteral("EB010MS"), captions());
    const QString update = sql("UPDATE EB010MS SET RUN_YN = :RUN_YN, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = $NOW") + key;
    // A second desk creating the same row at the same moment waits on the key
    // and then updates the row the first one created.
    if (ctx.exec(update, p) == 0
        && ctx.exec(sql("INSERT INTO EB010MS (RUN_DATE, FAC_GUBUN, FAC_DETAIL_GUBUN, RUN_YN, INPUT_EMP_NO, INPUT_IP, INPUT_DATE, "
                        "U_EMP_NO, U_IP, U_DATE) VALUES (:RUN_DATE, :FAC_GUBUN, :FAC_DETAIL_GUBUN, :RUN_YN, :U_EMP_NO, :U_IP, "
                        "$NOW, :U_EMP_NO, :U_IP, $NOW) ON CONFLICT DO NOTHING"),
                    p)
               == 0)
        ctx.exec(update, p);
}

// ---- EBI020: equipment pieces ----------------------------------------------

QString nextEquipNo(ProcContext &ctx, const QString &area, const QString &kind)
{
    const QVariantHash key{{QStringLiteral("AREA_GUBUN"), area}, {QStringLiteral("EQUIP_GUBUN"), kind}};
    const qlonglong n = Counter::next(
        ctx, QStringLiteral("EQUIP"), area, kind,
        [&] {
            qlonglong highest = 0;
            const RowSet r = ctx.select(QStringLiteral("SELECT EQUIP_NO FROM EB020MS WHERE AREA_GUBUN = :AREA_GUBUN "
                                                       "AND EQUIP_GUBUN = :EQUIP_GUBUN"),
                                        key);
            for (int i = 0; i < r.rowCount(); ++i) {
                bool ok = false;
                const qlonglong v = r.text(i, 0).toLongLong(&ok);
                if (ok && v > highest)
                    highest = v;
            }
            return highest;
        },
        [&](qlonglong candidate) {
            if (candidate > 99999)
                ProcContext::fail(QStringLiteral("더 이상 부여할 장비번호가 없습니다."));
            return !ctx.select(QStringLiteral("SELECT EQUIP_NO FROM EB020MS WHERE AREA_GUBUN = :AREA_GUBUN "
                                              "AND EQUIP_GUBUN = :EQUIP_GUBUN AND EQUIP_NO = :EQUIP_NO"),
                               merged(key, {{QStringLiteral("EQUIP_NO"),
                                             QStringLiteral("%1").arg(candidate, 5, 10, QLatin1Char('0'))}}))
                        .isEmpty();
        });
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

void saveEquipment(ProcContext &ctx)
{
    const QString status = editStatus(ctx);
    requireText(ctx, QStringLiteral("AAREA_GUBUN"), QStringLiteral("*지역구분"));
    requireText(ctx, QStringLiteral("AEQUIP_GUBUN"), QStringLiteral("*장비구분"));
    QVariantHash p = merged(audit(ctx), {{QStringLiteral("AREA_GUBUN"), ctx.in(QStringLiteral("AAREA_GUBUN"))},
                                         {QStringLiteral("EQUIP_GUBUN"), ctx.in(QStringLiteral("AEQUIP_GUBUN"))},
                                         {QStringLiteral("EQUIP_NO"), ctx.in(QStringLiteral("AEQUIP_NO"))},
                                         {QStringLiteral("EQUIP_SIZE_GUBUN"), ctx.in(QStringLiteral("AEQUIP_SIZE_GUBUN"))},
                                         {QStringLiteral("EQUIP_RENT_YN"), ctx.in(QStringLiteral("AEQUIP_RENT_YN"))},
                                         {QStringLiteral("BUY_DATE"), ctx.in(QStringLiteral("ABUY_DATE"))},
                                         {QStringLiteral("REMARK"), ctx.in(QStringLiteral("AREMARK"))}});
    const QString key = QStringLiteral(" WHERE AREA_GUBUN = :AREA_GUBUN AND EQUIP_GUBUN = :EQUIP_GUBUN AND EQUIP_NO = :EQUIP_NO");

    if (status == QLatin1String("3")) {
        // A piece that is out, or chosen at a desk, must not vanish from under
        // its rental.
        lockPieces(ctx, {{QString(), ctx.in(QStringLiteral("AAREA_GUBUN")), ctx.in(QStringLiteral("AEQUIP_GUBUN")),
                          ctx.in(QStringLiteral("AEQUIP_NO"))}});
        const RowSet piece = ctx.select(QStringLiteral("SELECT SVRL_RENT_YN FROM EB020MS") + key, p);
        if (piece.isEmpty())
            return;
        const bool busy = piece.text(0, 0) == QLatin1String("Y")
            || !ctx.select(QStringLiteral("SELECT EQUIP_NO FROM EB020TM") + key, p).isEmpty()
            || !ctx.select(QStringLiteral("SELECT EQUIP_NO FROM EB040DT") + key
                               + QStringLiteral(" AND RENT_STAT = 'D' AND RENT_DATE = TO_CHAR(SYSDATE(), 'YYYYMMDD')"),
                           p)
                    .isEmpty();
        if (busy)
            ProcContext::fail(QStringLiteral("대여중이거나 대여작업중인 장비는 삭제할 수 없습니다. (장비번호: %1)")
                                  .arg(ctx.in(QStringLiteral("AEQUIP_NO"))));
        ctx.exec(QStringLiteral("DELETE FROM EB020MS") + key, p);
        return;
    }

    requireText(ctx, QStringLiteral("AEQUIP_SIZE_GUBUN"), QStringLiteral("*사이즈"));
    const QString rentYn = ctx.in(QStringLiteral("AEQUIP_RENT_YN"));
    if (rentYn != QLatin1String("Y") && rentYn != QLatin1String("N"))
        ProcContext::fail(QStringLiteral("*장비대여 가능여부을(를) 정확히 입력하십시오."));
    requireDate(ctx, QStringLiteral("ABUY_DATE"), QStringLiteral("*구입일자"), true);
    ctx.checkInputs(QStringLiteral("EB020MS"), captions());

    if (status == QLatin1String("2")) {
        // The screen never types a number: a new piece takes the next one of its area and kind.
        p.insert(QStringLiteral("EQUIP_NO"), nextEquipNo(ctx, ctx.in(QStringLiteral("AAREA_GUBUN")), ctx.in(QStringLiteral("AEQUIP_GUBUN"))));
        ctx.exec(sql("INSERT INTO EB020MS (AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO, EQUIP_SIZE_GUBUN, EQUIP_RENT_YN, BUY_DATE, "
                     "REMARK, SVRL_RENT_YN, INPUT_EMP_NO, INPUT_IP, INPUT_DATE, U_EMP_NO, U_IP, U_DATE) VALUES "
                     "(:AREA_GUBUN, :EQUIP_GUBUN, :EQUIP_NO, :EQUIP_SIZE_GUBUN, :EQUIP_RENT_YN, :BUY_DATE, :REMARK, 'N', "
                     ":U_EMP_NO, :U_IP, $NOW, :U_EMP_NO, :U_IP, $NOW)"),
                 p);
        return;
    }
    // The multi-day columns belong to the rental desk; the master screen only shows them.
    if (ctx.exec(sql("UPDATE EB020MS SET EQUIP_SIZE_GUBUN = :EQUIP_SIZE_GUBUN, EQUIP_RENT_YN = :EQUIP_RENT_YN, "
                     "BUY_DATE = :BUY_DATE, REMARK = :REMARK, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = $NOW")
                     + key,
                 p)
        == 0)
        ProcContext::fail(QStringLiteral("수정할 장비가 존재하지 않습니다. (장비번호: %1)").arg(ctx.in(QStringLiteral("AEQUIP_NO"))));
}

// ---- EBI030: boots base stock ------------------------------------------------

void saveBootsStock(ProcContext &ctx)
{
    const QString status = editStatus(ctx);
    requireText(ctx, QStringLiteral("AAREA_GUBUN"), QStringLiteral("*지역구분"));
    requireText(ctx, QStringLiteral("ABOOTS_SIZE_GUBUN"), QStringLiteral("*사이즈"));
    requireNumber(ctx, QStringLiteral("ASTOCK_QTY"), QStringLiteral("*기준재고수량"), 4);
    QString qty = ctx.in(QStringLiteral("ASTOCK_QTY")).trimmed();
    if (qty.isEmpty())
        qty = QStringLiteral("0");
    const QVariantHash p = merged(audit(ctx), {{QStringLiteral("AREA_GUBUN"), ctx.in(QStringLiteral("AAREA_GUBUN"))},
                                               {QStringLiteral("BOOTS_SIZE_GUBUN"), ctx.in(QStringLiteral("ABOOTS_SIZE_GUBUN"))},
                                               {QStringLiteral("STOCK_QTY"), qty}});
    const QString key = QStringLiteral(" WHERE AREA_GUBUN = :AREA_GUBUN AND BOOTS_SIZE_GUBUN = :BOOTS_SIZE_GUBUN");
    if (status != QLatin1String("3"))
        ctx.checkInputs(QStringLiteral("EB030MS"), captions());
    if (status == QLatin1String("3")) {
        ctx.exec(QStringLiteral("DELETE FROM EB030MS") + key, p);
    } else if (status == QLatin1String("2")) {
        if (ctx.exec(sql("INSERT INTO EB030MS (AREA_GUBUN, BOOTS_SIZE_GUBUN, STOCK_QTY, INPUT_EMP_NO, INPUT_IP, INPUT_DATE, "
                         "U_EMP_NO, U_IP, U_DATE) VALUES (:AREA_GUBUN, :BOOTS_SIZE_GUBUN, :STOCK_QTY, :U_EMP_NO, :U_IP, $NOW, "
                         ":U_EMP_NO, :U_IP, $NOW) ON CONFLICT DO NOTHING"),
                     p)
            == 0)
            ProcContext::fail(QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오."));
    } else if (ctx.exec(sql("UPDATE EB030MS SET STOCK_QTY = :STOCK_QTY, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = $NOW") + key, p)
               == 0) {
        ProcContext::fail(QStringLiteral("수정할 자료가 존재하지 않습니다."));
    }
}

// ---- EBI040: rental desk -------------------------------------------------------

QVariantHash rentalKey(const ProcContext &ctx)
{
    return {{QStringLiteral("RENT_DATE"), ctx.in(QStringLiteral("ARENT_DATE"))},
            {QStringLiteral("AREA_GUBUN"), ctx.in(QStringLiteral("AAREA_GUBUN"))},
            {QStringLiteral("RENT_NO"), ctx.in(QStringLiteral("ARENT_NO"))}};
}

void saveRentalHeader(ProcContext &ctx)
{
    const QString status = ctx.in(QStringLiteral("AEDITSTATUS"));
    requireDate(ctx, QStringLiteral("ARENT_DATE"), QStringLiteral("*대여일자"), true);
    requireText(ctx, QStringLiteral("AAREA_GUBUN"), QStringLiteral("*지역구분"));
    ctx.checkInputs(QStringLiteral("EB040MS"), captions());
    QVariantHash p = merged(audit(ctx), merged(rentalKey(ctx), {{QStringLiteral("DEAL_NAME"), ctx.in(QStringLiteral("ADEAL_NAME"))},
                                                                {QStringLiteral("KEEP_KIND_GUBUN"), ctx.in(QStringLiteral("AKEEP_KIND_GUBUN"))},
                                                                {QStringLiteral("KEEP_BOX_NO"), ctx.in(QStringLiteral("AKEEP_BOX_NO"))}}));
    if (status == QLatin1String("2")) {
        const QString date = ctx.in(QStringLiteral("ARENT_DATE"));
        const QString area = ctx.in(QStringLiteral("AAREA_GUBUN"));
        const QVariantHash dayKey{{QStringLiteral("RENT_DATE"), date}, {QStringLiteral("AREA_GUBUN"), area}};
        const qlonglong number = Counter::next(
            ctx, QStringLiteral("RENT"), date, area,
            [&] {
                return ctx.scalar(QStringLiteral("SELECT MAX(RENT_NO) FROM EB040MS WHERE RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN"),
                                  dayKey)
                    .toLongLong();
            },
            [&](qlonglong candidate) {
                return !ctx.select(QStringLiteral("SELECT RENT_NO FROM EB040MS WHERE RENT_DATE = :RENT_DATE AND "
                                                  "AREA_GUBUN = :AREA_GUBUN AND RENT_NO = :RENT_NO"),
                                   merged(dayKey, {{QStringLiteral("RENT_NO"), candidate}}))
                            .isEmpty();
            });
        p.insert(QStringLiteral("RENT_NO"), number);
        ctx.exec(sql("INSERT INTO EB040MS (RENT_DATE, AREA_GUBUN, RENT_NO, DEAL_NAME, KEEP_KIND_GUBUN, KEEP_BOX_NO, "
                     "INPUT_EMP_NO, INPUT_IP, INPUT_DATE, U_EMP_NO, U_IP, U_DATE) VALUES (:RENT_DATE, :AREA_GUBUN, :RENT_NO, "
                     ":DEAL_NAME, :KEEP_KIND_GUBUN, :KEEP_BOX_NO, :U_EMP_NO, :U_IP, $NOW, :U_EMP_NO, :U_IP, $NOW)"),
                 p);
        ctx.setOut(QStringLiteral("ANEW_RENT_NO"), QString::number(number));
        return;
    }
    if (status != QLatin1String("1"))
        ProcContext::fail(QStringLiteral("작업구분이 올바르지 않습니다. (%1)").arg(status));
    requireNumber(ctx, QStringLiteral("ARENT_NO"), QStringLiteral("대여번호"), 10);
    requireText(ctx, QStringLiteral("ARENT_NO"), QStringLiteral("대여번호"));
    if (ctx.exec(sql("UPDATE EB040MS SET DEAL_NAME = :DEAL_NAME, KEEP_KIND_GUBUN = :KEEP_KIND_GUBUN, KEEP_BOX_NO = :KEEP_BOX_NO, "
                     "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = $NOW WHERE RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN "
                     "AND RENT_NO = :RENT_NO"),
                 p)
        == 0)
        ProcContext::fail(QStringLiteral("대여번호 %1 의 대여자료가 존재하지 않습니다.").arg(ctx.in(QStringLiteral("ARENT_NO"))));
    ctx.setOut(QStringLiteral("ANEW_RENT_NO"), ctx.in(QStringLiteral("ARENT_NO")));
}

// Refuses a piece that cannot be rented or is out on a multi-day rental, by
// what the lock read of it. `ownsMultiDay`: this row is the one that has it out.
void ensurePieceRentable(const PieceState &master, const PieceKey &piece, bool ownsMultiDay)
{
    if (!master.exists || master.rentYn != QLatin1String("Y"))
        ProcContext::fail(QStringLiteral("대여할 수 없는 장비입니다. (장비번호: %1)").arg(piece.no));
    if (master.multiDayYn == QLatin1String("Y") && !ownsMultiDay)
        ProcContext::fail(kBusy);
}

// The condition, for the statement that writes the row, that no other rental
// row has the piece out and no other desk holds it: the write and the check
// are one statement, and a write that touched nothing means the piece is busy.
// Own row: rent number and sequence (0 for a new row). The piece: `kind` and `no`.
QString pieceFreeCondition(const QString &kind = QStringLiteral(":EQUIP_GUBUN"), const QString &no = QStringLiteral(":EQUIP_NO"))
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM EB040DT O WHERE O.RENT_DATE = :RENT_DATE AND O.AREA_GUBUN = :AREA_GUBUN "
                          "AND O.EQUIP_GUBUN = %1 AND O.EQUIP_NO = %2 AND O.RENT_STAT = 'D' AND "
                          "NOT (O.RENT_NO = :RENT_NO AND O.RENT_SEQ = :OWN_SEQ)) AND NOT EXISTS (SELECT 1 FROM EB020TM H "
                          "WHERE H.RENT_DATE = :RENT_DATE AND H.AREA_GUBUN = :AREA_GUBUN AND H.EQUIP_GUBUN = %1 "
                          "AND H.EQUIP_NO = %2 AND NVL(H.U_IP, ' ') <> NVL(:U_IP, ' '))")
        .arg(kind, no);
}

void setMultiDay(ProcContext &ctx, const PieceKey &piece, bool out)
{
    if (piece.no.isEmpty())
        return;
    if (out)
        ctx.exec(sql("UPDATE EB020MS SET SVRL_RENT_YN = 'Y', SVRL_FROM_DATE = :RENT_DATE, U_DATE = $NOW "
                     "WHERE AREA_GUBUN = :AREA_GUBUN AND EQUIP_GUBUN = :EQUIP_GUBUN AND EQUIP_NO = :EQUIP_NO"),
                 piece.params());
    else // only the flag this row set: the piece may be out on a later rental by now
        ctx.exec(sql("UPDATE EB020MS SET SVRL_RENT_YN = 'N', SVRL_FROM_DATE = NULL, U_DATE = $NOW "
                     "WHERE AREA_GUBUN = :AREA_GUBUN AND EQUIP_GUBUN = :EQUIP_GUBUN AND EQUIP_NO = :EQUIP_NO "
                     "AND SVRL_RENT_YN = 'Y' AND SVRL_FROM_DATE = :RENT_DATE"),
                 piece.params());
}

// Only this workstation's hold: a piece shown at the desk may meanwhile be
// held by another desk.
void releaseOwnHold(ProcContext &ctx, const PieceKey &piece)
{
    if (piece.no.isEmpty())
        return;
    ctx.exec(QStringLiteral("DELETE FROM EB020TM WHERE RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN AND "
                            "EQUIP_GUBUN = :EQUIP_GUBUN AND EQUIP_NO = :EQUIP_NO AND NVL(U_IP, ' ') = NVL(:U_IP, ' ')"),
             merged(audit(ctx), piece.params()));
}

bool rentsOut(const QString &state)
{
    return state == kDayRental || state == kMultiDay;
}

// The rental key as typed, before anything is read: date, area, number, sequence.
void checkRentalKey(const ProcContext &ctx)
{
    requireDate(ctx, QStringLiteral("ARENT_DATE"), QStringLiteral("*대여일자"), true);
    requireText(ctx, QStringLiteral("AAREA_GUBUN"), QStringLiteral("*지역구분"));
    requireText(ctx, QStringLiteral("ARENT_NO"), QStringLiteral("대여번호"));
    requireNumber(ctx, QStringLiteral("ARENT_NO"), QStringLiteral("대여번호"), 10);
    requireNumber(ctx, QStringLiteral("ARENT_SEQ"), QStringLiteral("대여순번"), 4);
}

// The header row guards its rows: a second desk adding to the same rental
// waits here. Once locked, it stays locked to the end of the transaction, so
// the rows after the first of a save do not lock it again.
void lockRentalHeader(ProcContext &ctx)
{
    const QString guard = QStringLiteral("EB040MS\x1f%1\x1f%2\x1f%3")
                              .arg(ctx.in(QStringLiteral("ARENT_DATE")), ctx.in(QStringLiteral("AAREA_GUBUN")),
                                   ctx.in(QStringLiteral("ARENT_NO")));
    if (ctx.session().holdsGuard(guard))
        return;
    if (ctx.exec(sql("UPDATE EB040MS SET U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = $NOW WHERE RENT_DATE = :RENT_DATE "
                     "AND AREA_GUBUN = :AREA_GUBUN AND RENT_NO = :RENT_NO"),
                 merged(audit(ctx), rentalKey(ctx)))
        == 0)
        ProcContext::fail(QStringLiteral("대여번호 %1 의 대여자료가 존재하지 않습니다.").arg(ctx.in(QStringLiteral("ARENT_NO"))));
    ctx.session().noteGuard(guard);
}

// What a row to be written says of itself: its piece, state and inputs.
// Returns the piece.
PieceKey checkRentalRow(const ProcContext &ctx)
{
    // Every row hands out one piece; a day-rental row without a number would also
    // empty the desks' free lists (NOT IN over a NULL).
    requireText(ctx, QStringLiteral("AEQUIP_GUBUN"), QStringLiteral("*장비구분"));
    requireText(ctx, QStringLiteral("AEQUIP_NO"), QStringLiteral("*장비번호"));
    const QString state = ctx.in(QStringLiteral("ARENT_STAT"));
    if (state != QLatin1String("D") && state != QLatin1String("S") && state != QLatin1String("R"))
        ProcContext::fail(QStringLiteral("대여상태를 선택하십시요"));
    requireNumber(ctx, QStringLiteral("AHEIGHT"), QStringLiteral("신장"), 3);
    requireNumber(ctx, QStringLiteral("AWEIGHT"), QStringLiteral("체중"), 3);
    requireNumber(ctx, QStringLiteral("ABINDING"), QStringLiteral("바인딩강도"), 3, true);
    requireDate(ctx, QStringLiteral("ASVRL_RENT_FROM_DATE"), QStringLiteral("연일대여기간"), false);
    requireDate(ctx, QStringLiteral("ASVRL_RENT_TO_DATE"), QStringLiteral("연일대여기간"), false);
    const QString from = ctx.in(QStringLiteral("ASVRL_RENT_FROM_DATE"));
    const QString to = ctx.in(QStringLiteral("ASVRL_RENT_TO_DATE"));
    if (!from.isEmpty() && !to.isEmpty() && to < from)
        ProcContext::fail(QStringLiteral("연일대여기간을(를) 정확히 입력하십시오."));
    ctx.checkInputs(QStringLiteral("EB040DT"), captions());
    return {ctx.in(QStringLiteral("ARENT_DATE")), ctx.in(QStringLiteral("AAREA_GUBUN")), ctx.in(QStringLiteral("AEQUIP_GUBUN")),
            ctx.in(QStringLiteral("AEQUIP_NO"))};
}

// The row's own columns; a blank input is stored as NULL.
const char *const kRentalColumns[] = {"TICKET_KIND", "RENT_STAT", "EQUIP_GUBUN", "EQUIP_NO", "RENT_NAME", "TEL_NO",
                                      "HEIGHT", "WEIGHT", "SHOES_SIZE", "BINDING", "ZIP_CODE", "ADDR1", "ADDR2",
                                      "SVRL_RENT_FROM_DATE", "SVRL_RENT_TO_DATE", "REMARK"};

// Input c of the row's columns, named once for every row.
QString rentalColumn(const ProcContext &ctx, qsizetype c)
{
    static const QStringList inputs = [] {
        QStringList names;
        for (const char *column : kRentalColumns)
            names << QLatin1Char('A') + QLatin1String(column);
        return names;
    }();
    const QString v = ctx.in(inputs.at(c));
    return v.trimmed().isEmpty() ? QString() : v;
}

void saveRentalRow(ProcContext &ctx)
{
    const QString status = editStatus(ctx);
    checkRentalKey(ctx);
    const QVariantHash key = rentalKey(ctx);
    lockRentalHeader(ctx);

    QString seq = ctx.in(QStringLiteral("ARENT_SEQ"));
    RowSet old;
    if (status != QLatin1String("2")) {
        old = ctx.select(QStringLiteral("SELECT RENT_STAT, EQUIP_GUBUN, EQUIP_NO FROM EB040DT WHERE RENT_DATE = :RENT_DATE AND "
                                        "AREA_GUBUN = :AREA_GUBUN AND RENT_NO = :RENT_NO AND RENT_SEQ = :RENT_SEQ"),
                         merged(key, {{QStringLiteral("RENT_SEQ"), seq}}));
        if (old.isEmpty()) {
            if (status == QLatin1String("3"))
                return;
            ProcContext::fail(QStringLiteral("수정할 대여자료가 존재하지 않습니다. (대여순번: %1)").arg(seq));
        }
    }
    const QString date = ctx.in(QStringLiteral("ARENT_DATE"));
    const QString area = ctx.in(QStringLiteral("AAREA_GUBUN"));
    const PieceKey oldPiece = old.isEmpty() ? PieceKey{} : PieceKey{date, area, old.text(0, 1), old.text(0, 2)};
    const QString oldState = old.isEmpty() ? QString() : old.text(0, 0);

    if (status == QLatin1String("3")) {
        lockPieces(ctx, {oldPiece});
        ctx.exec(QStringLiteral("DELETE FROM EB040DT WHERE RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN AND "
                                "RENT_NO = :RENT_NO AND RENT_SEQ = :RENT_SEQ"),
                 merged(key, {{QStringLiteral("RENT_SEQ"), seq}}));
        if (oldState == kMultiDay)
            setMultiDay(ctx, oldPiece, false);
        return;
    }

    const PieceKey piece = checkRentalRow(ctx);
    const QString state = ctx.in(QStringLiteral("ARENT_STAT"));
    const PieceStates states = lockPieces(ctx, {oldPiece, piece});
    const bool samePiece = oldPiece.kind == piece.kind && oldPiece.no == piece.no;
    const bool checked = rentsOut(state);
    if (checked)
        ensurePieceRentable(stateOf(states, piece), piece, samePiece && oldState == kMultiDay);

    QVariantHash row = merged(audit(ctx), key);
    for (qsizetype c = 0; c < qsizetype(std::size(kRentalColumns)); ++c)
        row.insert(QString::fromLatin1(kRentalColumns[c]), rentalColumn(ctx, c));
    const QString free = checked ? pieceFreeCondition() : QStringLiteral("1 = 1");
    row.insert(QStringLiteral("OWN_SEQ"), status == QLatin1String("1") ? seq : QStringLiteral("0"));

    int written = 0;
    if (status == QLatin1String("2")) {
        // The next sequence is read in the same statement; the header lock keeps
        // it to this desk.
        written = ctx.exec(
            sql("INSERT INTO EB040DT (RENT_DATE, AREA_GUBUN, RENT_NO, RENT_SEQ, TICKET_KIND, RENT_STAT, EQUIP_GUBUN, "
                "EQUIP_NO, RENT_NAME, TEL_NO, HEIGHT, WEIGHT, SHOES_SIZE, BINDING, ZIP_CODE, ADDR1, ADDR2, "
                "SVRL_RENT_FROM_DATE, SVRL_RENT_TO_DATE, REMARK, RENT_TIME, INPUT_EMP_NO, INPUT_IP, INPUT_DATE, "
                "U_EMP_NO, U_IP, U_DATE) SELECT :RENT_DATE, :AREA_GUBUN, :RENT_NO, (SELECT NVL(MAX(S.RENT_SEQ), 0) + 1 "
                "FROM EB040DT S WHERE S.RENT_DATE = :RENT_DATE AND S.AREA_GUBUN = :AREA_GUBUN AND S.RENT_NO = :RENT_NO), "
                ":TICKET_KIND, :RENT_STAT, :EQUIP_GUBUN, :EQUIP_NO, :RENT_NAME, :TEL_NO, :HEIGHT, :WEIGHT, :SHOES_SIZE, "
                ":BINDING, :ZIP_CODE, :ADDR1, :ADDR2, :SVRL_RENT_FROM_DATE, :SVRL_RENT_TO_DATE, :REMARK, "
                "TO_CHAR(SYSDATE(), 'HH24MI'), :U_EMP_NO, :U_IP, $NOW, :U_EMP_NO, :U_IP, $NOW WHERE ")
                + free,
            row);
    } else {
        row.insert(QStringLiteral("RENT_SEQ"), seq);
        written = ctx.exec(sql("UPDATE EB040DT SET TICKET_KIND = :TICKET_KIND, RENT_STAT = :RENT_STAT, EQUIP_GUBUN = :EQUIP_GUBUN, "
                               "EQUIP_NO = :EQUIP_NO, RENT_NAME = :RENT_NAME, TEL_NO = :TEL_NO, HEIGHT = :HEIGHT, WEIGHT = :WEIGHT, "
                               "SHOES_SIZE = :SHOES_SIZE, BINDING = :BINDING, ZIP_CODE = :ZIP_CODE, ADDR1 = :ADDR1, ADDR2 = :ADDR2, "
                               "SVRL_RENT_FROM_DATE = :SVRL_RENT_FROM_DATE, SVRL_RENT_TO_DATE = :SVRL_RENT_TO_DATE, REMARK = :REMARK, "
                               "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = $NOW WHERE RENT_DATE = :RENT_DATE AND "
                               "AREA_GUBUN = :AREA_GUBUN AND RENT_NO = :RENT_NO AND RENT_SEQ = :RENT_SEQ AND ")
                               + free,
                           row);
    }
    // The row itself is there (read above, under the header lock): nothing
    // written means the piece is out on another row or held at another desk.
    if (written == 0)
        ProcContext::fail(kBusy);
    if (status != QLatin1String("2") && oldState == kMultiDay && (state != kMultiDay || !samePiece))
        setMultiDay(ctx, oldPiece, false);
    if (state == kMultiDay)
        setMultiDay(ctx, piece, true);
    // The piece is on a saved row now; the desk's hold has done its work.
    releaseOwnHold(ctx, piece);
}

// New rows of one rental from one desk, each checked by checkRentalRow,
// written together: their pieces locked at once, the rows inserted by one
// statement per part under the same condition as one by one, and the desk's
// holds of them released at once. A row refused sets `at` to its call.
void insertRentalRows(QList<ProcContext> &calls, const QList<int> &rows, int &at)
{
    ProcContext &first = calls[rows.first()];
    const QVariantHash key = rentalKey(first);
    QList<PieceKey> pieces;
    for (int i : rows)
        pieces << PieceKey{key.value(QStringLiteral("RENT_DATE")).toString(), key.value(QStringLiteral("AREA_GUBUN")).toString(),
                           calls.at(i).in(QStringLiteral("AEQUIP_GUBUN")), calls.at(i).in(QStringLiteral("AEQUIP_NO"))};
    at = rows.first();
    const PieceStates states = lockPieces(first, pieces);

    // As one by one: a piece the lock found unfit fails its row, and so does a
    // piece an earlier row of these has out already (the condition of the
    // insert does not see the rows of its own statement).
    QSet<PieceId> taken;
    for (int k = 0; k < rows.size(); ++k) {
        at = rows.at(k);
        if (!rentsOut(calls.at(at).in(QStringLiteral("ARENT_STAT"))))
            continue;
        const PieceKey &piece = pieces.at(k);
        ensurePieceRentable(stateOf(states, piece), piece, false);
        const PieceId id(piece);
        if (taken.contains(id))
            ProcContext::fail(kBusy);
        taken.insert(id);
    }

    // VALUES names its columns column1, column2, ... on both engines: the
    // sequence, whether the piece goes out, then kRentalColumns. PostgreSQL
    // types them as text, hence the casts of the numbers.
    QStringList select{QStringLiteral("CAST(V.column1 AS NUMERIC)")};
    for (int c = 0; c < int(std::size(kRentalColumns)); ++c) {
        const QString column = QStringLiteral("V.column%1").arg(c + 3);
        const QLatin1String name(kRentalColumns[c]);
        select << (name == QLatin1String("HEIGHT") || name == QLatin1String("WEIGHT") || name == QLatin1String("BINDING")
                       ? QStringLiteral("CAST(%1 AS NUMERIC)").arg(column)
                       : column);
    }
    const QString columns = QStringList(std::begin(kRentalColumns), std::end(kRentalColumns)).join(QStringLiteral(", "));
    // The values of a row, by position.
    const QString rowTuple = QLatin1Char('(') + QStringList(std::size(kRentalColumns) + 2, QStringLiteral("?")).join(QStringLiteral(", "))
        + QLatin1Char(')');
    // The header lock keeps the sequence to this desk: each part takes the
    // numbers after the last one's.
    const qlonglong before = first.scalar(QStringLiteral("SELECT NVL(MAX(RENT_SEQ), 0) FROM EB040DT WHERE RENT_DATE = :RENT_DATE "
                                                         "AND AREA_GUBUN = :AREA_GUBUN AND RENT_NO = :RENT_NO"),
                                          key)
                                 .toLongLong();
    inParts(rows.size(), [&](int from, int n) {
        at = rows.at(from);
        const qlonglong last = before + from;
        QVariantHash params = merged(audit(first), key);
        params.insert(QStringLiteral("OWN_SEQ"), QStringLiteral("0"));
        QVariantList values;
        values.reserve(n * qsizetype(std::size(kRentalColumns) + 2));
        for (int k = 0; k < n; ++k) {
            const ProcContext &ctx = calls.at(rows.at(from + k));
            values << QString::number(last + k + 1)
                   << (rentsOut(ctx.in(QStringLiteral("ARENT_STAT"))) ? QStringLiteral("Y") : QStringLiteral("N"));
            for (qsizetype c = 0; c < qsizetype(std::size(kRentalColumns)); ++c)
                values << rentalColumn(ctx, c);
        }
        const int written = first.exec(
            sql("INSERT INTO EB040DT (RENT_DATE, AREA_GUBUN, RENT_NO, RENT_SEQ, %1, RENT_TIME, INPUT_EMP_NO, INPUT_IP, "
                "INPUT_DATE, U_EMP_NO, U_IP, U_DATE) SELECT :RENT_DATE, :AREA_GUBUN, :RENT_NO, %2, TO_CHAR(SYSDATE(), 'HH24MI'), "
                ":U_EMP_NO, :U_IP, $NOW, :U_EMP_NO, :U_IP, $NOW FROM (VALUES %3) V WHERE V.column2 = 'N' OR (%4)")
                .arg(columns, select.join(QStringLiteral(", ")), QStringList(n, rowTuple).join(QStringLiteral(", ")),
                     pieceFreeCondition(QStringLiteral("V.column5"), QStringLiteral("V.column6"))),
            params, values);
        if (written == n)
            return;
        // The first row whose piece is out on another row or held at another desk.
        const RowSet saved = first.select(QStringLiteral("SELECT RENT_SEQ FROM EB040DT WHERE RENT_DATE = :RENT_DATE AND "
                                                         "AREA_GUBUN = :AREA_GUBUN AND RENT_NO = :RENT_NO AND RENT_SEQ > :LAST"),
                                          merged(key, {{QStringLiteral("LAST"), last}}));
        QSet<qlonglong> seqs;
        for (int i = 0; i < saved.rowCount(); ++i)
            seqs.insert(saved.text(i, 0).toLongLong());
        for (int k = 0; k < n; ++k)
            if (!seqs.contains(last + k + 1)) {
                at = rows.at(from + k);
                break;
            }
        ProcContext::fail(kBusy);
    });
    for (int k = 0; k < rows.size(); ++k)
        if (calls.at(rows.at(k)).in(QStringLiteral("ARENT_STAT")) == kMultiDay) {
            at = rows.at(k);
            setMultiDay(first, pieces.at(k), true);
        }
    // The pieces are on saved rows now; the desk's holds of them have done
    // their work (only this workstation's: another desk may hold one).
    at = rows.first();
    first.exec(QStringLiteral("DELETE FROM EB020TM WHERE RENT_DATE = :RENT_DATE AND NVL(U_IP, ' ') = NVL(:U_IP, ' ') AND "
                              "(AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO) IN (SELECT AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO FROM EB040DT "
                              "WHERE RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN AND RENT_NO = :RENT_NO AND RENT_SEQ > :BEFORE)"),
               merged(audit(first), merged(key, {{QStringLiteral("BEFORE"), before}})));
}

bool sameRental(const ProcContext &a, const ProcContext &b)
{
    for (const QString &name : {QStringLiteral("ARENT_DATE"), QStringLiteral("AAREA_GUBUN"), QStringLiteral("ARENT_NO"),
                                QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP")})
        if (a.in(name) != b.in(name))
            return false;
    return true;
}

// The rows of a save: new rows of one rental are written together, every
// other row as saveRentalRow writes it, all in the order given.
void saveRentalRows(QList<ProcContext> &calls, int &at)
{
    QList<int> pending;
    const auto flush = [&] {
        const int current = at;
        if (!pending.isEmpty())
            insertRentalRows(calls, pending, at);
        pending.clear();
        at = current;
    };
    for (at = 0; at < calls.size(); ++at) {
        ProcContext &ctx = calls[at];
        const bool samePending = !pending.isEmpty() && sameRental(calls.at(pending.first()), ctx);
        if (!pending.isEmpty() && !samePending)
            flush();
        try {
            if (editStatus(ctx) != QLatin1String("2")) {
                flush();
                saveRentalRow(ctx);
                continue;
            }
            if (samePending) {
                // The first row of the rental checked the same key and locked its header.
                requireNumber(ctx, QStringLiteral("ARENT_SEQ"), QStringLiteral("대여순번"), 4);
            } else {
                checkRentalKey(ctx);
                lockRentalHeader(ctx);
            }
            checkRentalRow(ctx);
        } catch (...) {
            // One by one, the rows before would have been written first and
            // may have failed first.
            const int failed = at;
            flush();
            at = failed;
            throw;
        }
        pending << at;
    }
    at = int(calls.size()) - 1;
    flush();
}

void holdOrRelease(ProcContext &ctx)
{
    const QString status = ctx.in(QStringLiteral("AEDITSTATUS"));
    const PieceKey piece{ctx.in(QStringLiteral("ARENT_DATE")), ctx.in(QStringLiteral("AAREA_GUBUN")),
                         ctx.in(QStringLiteral("AEQUIP_GUBUN")), ctx.in(QStringLiteral("AEQUIP_NO"))};
    if (status == QLatin1String("3")) {
        // Only this workstation's hold: a saved row's piece shown at the desk may
        // meanwhile be held by another desk.
        releaseOwnHold(ctx, piece);
        return;
    }
    if (status != QLatin1String("2"))
        ProcContext::fail(QStringLiteral("작업구분이 올바르지 않습니다. (%1)").arg(status));
    requireDate(ctx, QStringLiteral("ARENT_DATE"), QStringLiteral("*대여일자"), true);
    if (piece.no.isEmpty())
        ProcContext::fail(QStringLiteral("선택된 장비가 없습니다"));
    ctx.checkInputs(QStringLiteral("EB020TM"), captions());
    // Behind a desk that is saving this piece, so the check below sees its row.
    lockPieces(ctx, {piece});
    // The piece must be rentable and not out, and the key of EB020TM lets only
    // the first of two desks in.
    const int held = ctx.exec(sql("INSERT INTO EB020TM (RENT_DATE, AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO, U_EMP_NO, U_IP, U_DATE) "
                                  "SELECT :RENT_DATE, AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO, :U_EMP_NO, :U_IP, $NOW FROM EB020MS "
                                  "WHERE AREA_GUBUN = :AREA_GUBUN AND EQUIP_GUBUN = :EQUIP_GUBUN AND EQUIP_NO = :EQUIP_NO "
                                  "AND EQUIP_RENT_YN = 'Y' AND SVRL_RENT_YN = 'N' AND NOT EXISTS (SELECT 1 FROM EB040DT D "
                                  "WHERE D.RENT_DATE = :RENT_DATE AND D.AREA_GUBUN = :AREA_GUBUN AND D.EQUIP_GUBUN = :EQUIP_GUBUN "
                                  "AND D.EQUIP_NO = :EQUIP_NO AND D.RENT_STAT = 'D') ON CONFLICT DO NOTHING"),
                              merged(audit(ctx), piece.params()));
    if (held != 1)
        ProcContext::fail(kBusy);
}

} // namespace

void registerEquipmentProcedures(ProcCatalog &catalog)
{
    catalog.add(QStringLiteral("PR_EBI010_01"), {QStringLiteral("ARUN_DATE"), QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP")},
                createRunDay);
    catalog.add(QStringLiteral("PR_EBI010_02"),
                {QStringLiteral("ARUN_DATE"), QStringLiteral("AFAC_GUBUN_NAME"), QStringLiteral("AFAC_DETAIL_GUBUN_NAME"),
                 QStringLiteral("ARUN_YN"), QStringLiteral("AFAC_GUBUN"), QStringLiteral("AFAC_DETAIL_GUBUN"),
                 QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP"), QStringLiteral("AEDITSTATUS")},
                saveRunRow);
    catalog.add(QStringLiteral("PR_EBI020_01"),
                {QStringLiteral("AAREA_GUBUN"), QStringLiteral("AEQUIP_GUBUN"), QStringLiteral("AEQUIP_NO"),
                 QStringLiteral("AEQUIP_SIZE_GUBUN"), QStringLiteral("AEQUIP_RENT_YN"), QStringLiteral("ABUY_DATE"),
                 QStringLiteral("AREMARK"), QStringLiteral("ASVRL_RENT_YN"), QStringLiteral("ASVRL_RENT_FROM_DATE"),
                 QStringLiteral("ASVRL_RENT_TO_DATE"), QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP"),
                 QStringLiteral("AEDITSTATUS")},
                saveEquipment);
    catalog.add(QStringLiteral("PR_EBI030_01"),
                {QStringLiteral("AAREA_GUBUN"), QStringLiteral("ABOOTS_SIZE_GUBUN"), QStringLiteral("ASTOCK_QTY"),
                 QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP"), QStringLiteral("AEDITSTATUS")},
                saveBootsStock);
    catalog.add(QStringLiteral("PR_EBI040_01"),
                {QStringLiteral("ARENT_DATE"), QStringLiteral("AAREA_GUBUN"), QStringLiteral("ARENT_NO"),
                 QStringLiteral("ADEAL_NAME"), QStringLiteral("AKEEP_KIND_GUBUN"), QStringLiteral("AKEEP_BOX_NO"),
                 QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP"), QStringLiteral("AEDITSTATUS"),
                 QStringLiteral("=ANEW_RENT_NO")},
                saveRentalHeader);
    catalog.add(QStringLiteral("PR_EBI040_02"),
                {QStringLiteral("ARENT_DATE"), QStringLiteral("AAREA_GUBUN"), QStringLiteral("ARENT_NO"),
                 QStringLiteral("ARENT_SEQ"), QStringLiteral("ATICKET_KIND"), QStringLiteral("ARENT_STAT"),
                 QStringLiteral("AEQUIP_GUBUN"), QStringLiteral("AEQUIP_NO"), QStringLiteral("ARENT_NAME"),
                 QStringLiteral("ATEL_NO"), QStringLiteral("AHEIGHT"), QStringLiteral("AWEIGHT"), QStringLiteral("ASHOES_SIZE"),
                 QStringLiteral("ABINDING"), QStringLiteral("AZIP_CODE"), QStringLiteral("AADDR1"), QStringLiteral("AADDR2"),
                 QStringLiteral("ASVRL_RENT_FROM_DATE"), QStringLiteral("ASVRL_RENT_TO_DATE"), QStringLiteral("AREMARK"),
                 QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP"), QStringLiteral("AEDITSTATUS")},
                saveRentalRow, saveRentalRows);
    catalog.add(QStringLiteral("PR_EBI040_03"),
                {QStringLiteral("ARENT_DATE"), QStringLiteral("AAREA_GUBUN"), QStringLiteral("AEQUIP_GUBUN"),
                 QStringLiteral("AEQUIP_NO"), QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP"),
                 QStringLiteral("AEDITSTATUS")},
                holdOrRelease);
}
