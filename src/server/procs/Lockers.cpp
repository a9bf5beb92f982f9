/*
 * Implements the server procedures behind the season locker screens, registered by name in a
 * ProcCatalog together with the parameters each one takes. Each procedure reads its A-prefixed
 * inputs from the ProcContext, checks them, stops with a desk message through ProcContext::fail,
 * and writes SQL against three tables: EH010MS for blocks, EH020MS for lockers and EH030MS for
 * penalties. The order of work is fixed by the data. A block is saved first and so gets its
 * SEQ_NO. batchBlock then creates that block's locker rows once. saveSale, salePrice, cancelOrMove
 * and savePenalty work on those rows afterwards.
 */
#include "Counter.h"
#include "LockerRules.h"
#include "ProcCatalog.h"
#include "Registry.h"
#include "Session.h"
#include <QRegularExpression>

// Procedures of the season lockers: blocks and their batch, sales, prices,
// cancellations, moves and penalties. Whatever decides from a locker's state
// reads it from the stored row under a row lock first (a second desk waits and
// then sees the first desk's sale); a move locks both lockers in number order so
// two moves never wait for each other in a circle. Blocks are locked the same way
// before their batch. Block and penalty numbers come from the general counter.

namespace {

// SQL text, not values: kNow yields a 14-digit timestamp string used for every U_DATE. kToday
// yields an 8-digit date string used for CANCEL_DATE and for the membership date comparison.
const QString kNow = QStringLiteral("TO_CHAR(SYSDATE(), 'YYYYMMDDHH24MISS')");
const QString kToday = QStringLiteral("TO_CHAR(SYSDATE(), 'YYYYMMDD')");
// Desk messages passed to ProcContext::fail when a sale, move or batch is refused.
const QString kSold = QStringLiteral("이미 판매된 락카입니다.");
const QString kBadTarget = QStringLiteral("변경 락카번호 입력을 확인하세요.");
const QString kTargetSold = QStringLiteral("이미 판매된 락카번호로는 변경이 불가합니다.");
const QString kOtherType = QStringLiteral("변경 락카번호의 락카형이 달라서 변경할수 없습니다.확인하세요");
const QString kBatchDone = QStringLiteral("시즌락카 일괄처리 작업이 이미 완료되었습니다. 확인바랍니다.");
const QString kNotSold = QStringLiteral("판매되지 않은 락카입니다.");
// The %1 placeholder is filled with the locker number by requireUnchanged.
const QString kChanged = QStringLiteral("다른 곳에서 먼저 변경된 락카입니다. 다시 조회한 후 작업하십시오. (락카번호: %1)");

// Message for a required input left empty; the caption names the field on the screen.
QString missing(const QString &caption)
{
    return caption + QStringLiteral("을(를) 먼저 입력하십시오.");
}

// Message for an input that is present but does not have the required form.
QString wrong(const QString &caption)
{
    return caption + QStringLiteral("을(를) 정확히 입력하십시오.");
}

// The pattern is compiled on each call. Every pattern used here is anchored with ^ and $, so the
// whole text must match.
bool matches(const QString &pattern, const QString &text)
{
    return QRegularExpression(pattern).match(text).hasMatch();
}

// Returns the trimmed value, so an input made only of spaces counts as empty.
QString requireText(const ProcContext &ctx, const QString &param, const QString &caption)
{
    const QString v = ctx.in(param).trimmed();
    if (v.isEmpty())
        ProcContext::fail(missing(caption));
    return v;
}

// Accepts exactly four digits; "24" or " 2024x" is refused.
QString requireSeason(const ProcContext &ctx)
{
    const QString season = requireText(ctx, QStringLiteral("ASEASON_YEAR"), QStringLiteral("시즌년도"));
    if (!matches(QStringLiteral("^[0-9]{4}$"), season))
        ProcContext::fail(wrong(QStringLiteral("시즌년도")));
    return season;
}

// A whole amount as the grid sends it ("30000", "30000.0"); 0 when empty.
qlonglong amount(const ProcContext &ctx, const QString &param, const QString &caption)
{
    // Worked cases: "30000.00" passes, and section() keeps "30000". "30000.5" and "-100" are
    // refused, so a result is never negative. Ten digits at most always fit in a qlonglong.
    const QString v = ctx.in(param).trimmed();
    if (v.isEmpty())
        return 0;
    if (!matches(QStringLiteral("^[0-9]{1,10}(\\.0*)?$"), v))
        ProcContext::fail(wrong(caption));
    return v.section(QLatin1Char('.'), 0, 0).toLongLong();
}

QVariant nullable(const QString &text)
{
    // An empty text is bound as a typed null QString, so the column receives NULL rather than an
    // empty string.
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// The code must match one of the allowed codes exactly, with no trimming, and it is returned to
// the caller. saveBlock uses 1 for update, 2 for insert and 3 for delete. cancelOrMove uses 3 for
// cancel and 4 for move.
QString editStatus(const ProcContext &ctx, const QStringList &allowed)
{
    const QString s = ctx.in(QStringLiteral("AEDITSTATUS"));
    if (!allowed.contains(s))
        ProcContext::fail(QStringLiteral("작업구분이 올바르지 않습니다. (%1)").arg(s));
    return s;
}

// ---- blocks ------------------------------------------------------------------

struct Block
{
    // beginning stays as text so that its width, including leading zeros, can be reused when
    // batchBlock numbers the lockers.
    QString location, zone, type, beginning;
    qlonglong qty = 0;
    qlonglong first() const { return beginning.toLongLong(); }
    // Example: beginning "0101" with qty 20 gives first 101 and last 120.
    qlonglong last() const { return first() + qty - 1; }
};

// Every field is required. The start number may have one to four digits. The range must end by
// 9999, so beginning 9990 with qty 20 (last 10009) is refused.
Block blockFromInputs(const ProcContext &ctx)
{
    Block b;
    b.location = requireText(ctx, QStringLiteral("ALOCATION"), QStringLiteral("위치"));
    b.zone = requireText(ctx, QStringLiteral("AAREA_ZONE"), QStringLiteral("구역"));
    b.type = requireText(ctx, QStringLiteral("ALOCKER_TYPE"), QStringLiteral("Type"));
    b.beginning = requireText(ctx, QStringLiteral("ABEGINNING_NO"), QStringLiteral("시작락카번호"));
    if (!matches(QStringLiteral("^[0-9]{1,4}$"), b.beginning))
        ProcContext::fail(wrong(QStringLiteral("시작락카번호")));
    b.qty = amount(ctx, QStringLiteral("ALOCKER_QTY"), QStringLiteral("락카수량"));
    if (b.qty <= 0)
        ProcContext::fail(missing(QStringLiteral("락카수량")));
    if (b.last() > 9999)
        ProcContext::fail(QStringLiteral("락카번호는 9999번을 넘을 수 없습니다. 락카수량을 확인하십시오."));
    return b;
}

// Key clause for a row identified by season and SEQ_NO. savePenalty reuses it on EH030MS, which
// has the same key columns.
const QString kBlockKey = QStringLiteral(" WHERE SEASON_YEAR = :SEASON_YEAR AND SEQ_NO = :SEQ_NO");

// Locks the block row first and reads it after: a desk that waited on the lock
// then sees the lockers the desk before it created.
RowSet lockBlock(ProcContext &ctx, const QVariantHash &key)
{
    // The first SELECT only takes the row lock, and its result is ignored. The second SELECT reads
    // the columns in a fixed order (0 to 4 define the block, 5 and 6 are the prices) that callers
    // index by position. It also reads a BATCH flag, Y or N, from LockerRules::blockBatched on
    // alias A.
    ctx.select(QStringLiteral("SELECT SEQ_NO FROM EH010MS") + kBlockKey + ctx.session().dialect().forUpdate(), key);
    return ctx.select(QStringLiteral("SELECT LOCATION, AREA_ZONE, LOCKER_TYPE, BEGINNING_NO, LOCKER_QTY, UNIT_AMT, MEMBER_AMT, "
                                     "CASE WHEN %1 THEN 'Y' ELSE 'N' END AS BATCH FROM EH010MS A")
                          .arg(LockerRules::blockBatched(QStringLiteral("A")))
                          + QStringLiteral(" WHERE A.SEASON_YEAR = :SEASON_YEAR AND A.SEQ_NO = :SEQ_NO"),
                      key);
}

// Returns the block or penalty sequence number; one to five digits are allowed.
qlonglong seqNo(const ProcContext &ctx)
{
    const QString v = ctx.in(QStringLiteral("ASEQ_NO")).trimmed();
    if (v.isEmpty())
        ProcContext::fail(missing(QStringLiteral("순번")));
    if (!matches(QStringLiteral("^[0-9]{1,5}$"), v))
        ProcContext::fail(wrong(QStringLiteral("순번")));
    return v.toLongLong();
}

// Status 2 inserts a new block numbered by the counter. Status 1 updates a block and status 3
// deletes it; both first lock and re-read the stored block. A block whose lockers exist cannot be
// deleted, and only its prices may change.
void saveBlock(ProcContext &ctx)
{
    const QString status = editStatus(ctx, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    const QString season = requireSeason(ctx);
    QVariantHash key{{QStringLiteral("SEASON_YEAR"), season}};

    // Only an existing block can be locked; a new one has no row yet.
    if (status != QLatin1String("2")) {
        key.insert(QStringLiteral("SEQ_NO"), seqNo(ctx));
        const RowSet stored = lockBlock(ctx, key);
        if (stored.isEmpty())
            ProcContext::fail(QStringLiteral("블록이 없습니다. 다른 곳에서 삭제되었는지 확인하십시오. (순번: %1)")
                                  .arg(ctx.in(QStringLiteral("ASEQ_NO"))));
        const bool batched = stored.text(0, QStringLiteral("BATCH")) == QLatin1String("Y");
        if (status == QLatin1String("3")) {
            if (batched)
                ProcContext::fail(QStringLiteral("락카가 생성된 블록은 삭제할 수 없습니다. (순번: %1)").arg(ctx.in(QStringLiteral("ASEQ_NO"))));
            ctx.exec(QStringLiteral("DELETE FROM EH010MS") + kBlockKey, key);
            return;
        }
        // The comparison is on text, so sending beginning "101" for a stored "0101" counts as a
        // change to the range and is refused for a batched block.
        const Block b = blockFromInputs(ctx);
        if (batched
            && (b.location != stored.text(0, 0) || b.zone != stored.text(0, 1) || b.type != stored.text(0, 2)
                || b.beginning != stored.text(0, 3) || b.qty != stored.text(0, 4).toLongLong()))
            ProcContext::fail(QStringLiteral("락카가 생성된 블록의 위치, 구역, Type, 락카번호 범위는 변경할 수 없습니다. (순번: %1)")
                                  .arg(ctx.in(QStringLiteral("ASEQ_NO"))));
    }

    const Block b = blockFromInputs(ctx);
    QVariantHash p = key;
    p.insert(QStringLiteral("LOCATION"), b.location);
    p.insert(QStringLiteral("AREA_ZONE"), b.zone);
    p.insert(QStringLiteral("LOCKER_TYPE"), b.type);
    p.insert(QStringLiteral("BEGINNING_NO"), b.beginning);
    p.insert(QStringLiteral("LOCKER_QTY"), b.qty);
    p.insert(QStringLiteral("UNIT_AMT"), amount(ctx, QStringLiteral("AUNIT_AMT"), QStringLiteral("일반요금")));
    p.insert(QStringLiteral("MEMBER_AMT"), amount(ctx, QStringLiteral("AMEMBER_AMT"), QStringLiteral("회원요금")));
    p.insert(QStringLiteral("U_EMP_NO"), ctx.in(QStringLiteral("AU_EMP_NO")));
    p.insert(QStringLiteral("U_IP"), ctx.in(QStringLiteral("AU_IP")));
    ctx.checkInputs(QStringLiteral("EH010MS"));

    if (status == QLatin1String("2")) {
        // The lambda supplies the season's highest stored SEQ_NO, which is 0 when the season has
        // no block yet, to Counter::next under the LOCKERBLOCK kind.
        const qlonglong seq = Counter::next(ctx, QStringLiteral("LOCKERBLOCK"), season, QString(), [&] {
            return ctx.scalar(QStringLiteral("SELECT MAX(SEQ_NO) FROM EH010MS WHERE SEASON_YEAR = :SEASON_YEAR"), key).toLongLong();
        });
        p.insert(QStringLiteral("SEQ_NO"), seq);
        ctx.exec(QStringLiteral("INSERT INTO EH010MS (SEASON_YEAR, SEQ_NO, LOCATION, AREA_ZONE, LOCKER_TYPE, UNIT_AMT, MEMBER_AMT, "
                                "BEGINNING_NO, LOCKER_QTY, U_EMP_NO, U_IP, U_DATE) VALUES (:SEASON_YEAR, :SEQ_NO, :LOCATION, "
                                ":AREA_ZONE, :LOCKER_TYPE, :UNIT_AMT, :MEMBER_AMT, :BEGINNING_NO, :LOCKER_QTY, :U_EMP_NO, :U_IP, ")
                     + kNow + QStringLiteral(")"),
                 p);
        return;
    }
    // The block row is rewritten from the inputs. For a batched block these inputs were already
    // proven equal to the stored range, so only the prices can differ.
    ctx.exec(QStringLiteral("UPDATE EH010MS SET LOCATION = :LOCATION, AREA_ZONE = :AREA_ZONE, LOCKER_TYPE = :LOCKER_TYPE, "
                            "UNIT_AMT = :UNIT_AMT, MEMBER_AMT = :MEMBER_AMT, BEGINNING_NO = :BEGINNING_NO, LOCKER_QTY = :LOCKER_QTY, "
                            "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = ")
                 + kNow + kBlockKey,
             p);
    // Lockers not sold yet follow the block's prices; a sale keeps its own amount.
    ctx.exec(QStringLiteral("UPDATE EH020MS SET UNIT_AMT = :UNIT_AMT, MEMBER_AMT = :MEMBER_AMT WHERE SEASON_YEAR = :SEASON_YEAR "
                            "AND LOCATION = :LOCATION AND AREA_ZONE = :AREA_ZONE AND LOCKER_TYPE = :LOCKER_TYPE "
                            "AND TO_NUMBER(LOCKER_NO) BETWEEN :FIRST AND :LAST"),
             {{QStringLiteral("UNIT_AMT"), p.value(QStringLiteral("UNIT_AMT"))},
              {QStringLiteral("MEMBER_AMT"), p.value(QStringLiteral("MEMBER_AMT"))},
              {QStringLiteral("SEASON_YEAR"), season}, {QStringLiteral("LOCATION"), b.location},
              {QStringLiteral("AREA_ZONE"), b.zone}, {QStringLiteral("LOCKER_TYPE"), b.type},
              {QStringLiteral("FIRST"), b.first()}, {QStringLiteral("LAST"), b.last()}});
}

// Creates the lockers of one stored block, from the block as stored (the
// screen's copy may be stale); numbers keep the width of the first number.
void batchBlock(ProcContext &ctx)
{
    const QString season = requireSeason(ctx);
    // An empty ASEQ_NO means the block was never saved, so it gets its own message before seqNo
    // would report it as missing.
    if (ctx.in(QStringLiteral("ASEQ_NO")).trimmed().isEmpty())
        ProcContext::fail(QStringLiteral("저장되지 않은 블록입니다. 먼저 저장하십시오."));
    const QVariantHash key{{QStringLiteral("SEASON_YEAR"), season}, {QStringLiteral("SEQ_NO"), seqNo(ctx)}};
    const RowSet stored = lockBlock(ctx, key);
    if (stored.isEmpty())
        ProcContext::fail(QStringLiteral("블록이 없습니다. 다른 곳에서 삭제되었는지 확인하십시오. (순번: %1)").arg(ctx.in(QStringLiteral("ASEQ_NO"))));
    // A second batch of the same block is refused, so its lockers are created only once.
    if (stored.text(0, QStringLiteral("BATCH")) == QLatin1String("Y"))
        ProcContext::fail(kBatchDone);
    Block b;
    b.location = stored.text(0, 0);
    b.zone = stored.text(0, 1);
    b.type = stored.text(0, 2);
    b.beginning = stored.text(0, 3);
    b.qty = stored.text(0, 4).toLongLong();
    // Example: beginning "0101" gives width 4, so 101 to 120 become "0101" to "0120". Beginning
    // "1" with qty 12 gives "1" to "12", with no padding.
    const int width = int(b.beginning.size());
    // The check covers the whole season, not only this location, zone and type. It returns the
    // lowest existing number in the numeric range, or an empty string when the range is free.
    const QString taken = ctx.scalar(QStringLiteral("SELECT MIN(LOCKER_NO) FROM EH020MS WHERE SEASON_YEAR = :SEASON_YEAR "
                                                    "AND TO_NUMBER(LOCKER_NO) BETWEEN :FIRST AND :LAST"),
                                     {{QStringLiteral("SEASON_YEAR"), season}, {QStringLiteral("FIRST"), b.first()},
                                      {QStringLiteral("LAST"), b.last()}});
    if (!taken.isEmpty())
        ProcContext::fail(QStringLiteral("락카번호 %1은(는) 이 시즌에 이미 있습니다. 블록의 락카번호 범위를 확인하십시오.").arg(taken));

    // Prices are taken from the stored block row, not from the screen inputs.
    QVariantHash p{{QStringLiteral("SEASON_YEAR"), season},
                   {QStringLiteral("LOCATION"), b.location},
                   {QStringLiteral("AREA_ZONE"), b.zone},
                   {QStringLiteral("LOCKER_TYPE"), b.type},
                   {QStringLiteral("UNIT_AMT"), stored.value(0, 5)},
                   {QStringLiteral("MEMBER_AMT"), stored.value(0, 6)},
                   {QStringLiteral("U_EMP_NO"), ctx.in(QStringLiteral("AU_EMP_NO"))},
                   {QStringLiteral("U_IP"), ctx.in(QStringLiteral("AU_IP"))}};
    const QString head = QStringLiteral("INSERT INTO EH020MS (SEASON_YEAR, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, UNIT_AMT, "
                                        "MEMBER_AMT, SALE_AMT, IPGUM_AMT, ASSURANCE_AMT, USE_YN, U_EMP_NO, U_IP, U_DATE) VALUES ");
    // Only the locker number is spliced in through %1. Every other value is a bound parameter
    // shared by all rows of one statement. Each new locker starts unsold, with zero amounts and
    // USE_YN 'N'.
    const QString row = QStringLiteral("(:SEASON_YEAR, :LOCATION, :AREA_ZONE, :LOCKER_TYPE, '%1', :UNIT_AMT, :MEMBER_AMT, 0, 0, 0, "
                                       "'N', :U_EMP_NO, :U_IP, ")
        + kNow + QLatin1Char(')');
    QStringList values;
    // Rows are sent in multi-row INSERTs of at most 200 rows. The last partial chunk is flushed
    // when n reaches last, so qty 450 runs three statements of 200, 200 and 50 rows.
    for (qlonglong n = b.first(); n <= b.last(); ++n) {
        values << row.arg(n, width, 10, QLatin1Char('0'));
        if (values.size() == 200 || n == b.last()) {
            ctx.exec(head + values.join(QLatin1Char(',')), p);
            values.clear();
        }
    }
}

// ---- sales -------------------------------------------------------------------

// The sale columns of a locker, emptied by a cancel and carried by a move.
const QStringList &saleColumns()
{
    static const QStringList c{QStringLiteral("SALE_DATE"), QStringLiteral("M_ID"),     QStringLiteral("M_NAME"),
                               QStringLiteral("M_IDNO"),    QStringLiteral("M_TOPHONE"), QStringLiteral("PAY_CODE"),
                               QStringLiteral("SALE_AMT"),  QStringLiteral("IPGUM_AMT"), QStringLiteral("IPGUM_YN")};
    return c;
}

// The card payment of a sale: carried by a move, never edited here.
const QStringList &cardColumns()
{
    static const QStringList c{
        QStringLiteral("DC_REMARKS"),    QStringLiteral("TERMINAL_ID"), QStringLiteral("APPROVAL_NO"),
        QStringLiteral("APPROVAL_TIME"), QStringLiteral("ACQUIRE_CODE"), QStringLiteral("CARD_ISSUER"),
        QStringLiteral("RESULT"),        QStringLiteral("RESULT_MSG"),   QStringLiteral("STATUS_FLAG"),
        QStringLiteral("FAPPSTATE"),     QStringLiteral("FRESERVESTATE"), QStringLiteral("FCOMPLETECODE"),
        QStringLiteral("FBANK"),         QStringLiteral("CARD_SEQ_NO"),  QStringLiteral("CARD_JOIN_NO")};
    return c;
}

// Maps column names to screen captions and is passed to checkInputs together with the table name.
const QHash<QString, QString> &captions()
{
    static const QHash<QString, QString> c{
        {QStringLiteral("SALE_DATE"), QStringLiteral("판매일자")},       {QStringLiteral("M_ID"), QStringLiteral("고객ID")},
        {QStringLiteral("M_NAME"), QStringLiteral("고객명")},            {QStringLiteral("M_IDNO"), QStringLiteral("고객주민번호")},
        {QStringLiteral("M_TOPHONE"), QStringLiteral("고객연락처")},     {QStringLiteral("PAY_CODE"), QStringLiteral("입금구분")},
        {QStringLiteral("KEY_RECEIPT_DATE"), QStringLiteral("키 수령일자")}, {QStringLiteral("KEY_RESTORE_DATE"), QStringLiteral("키 반납일자")},
        {QStringLiteral("USE_YN"), QStringLiteral("사용여부")},         {QStringLiteral("IPGUM_DATE"), QStringLiteral("위약금 입금일자")},
        {QStringLiteral("RETURN_DATE"), QStringLiteral("환불일자")},
    };
    return c;
}

// The season is validated. Location, zone, type and number are taken as sent, without trimming,
// because they must match the stored key exactly.
QVariantHash lockerKey(const ProcContext &ctx)
{
    QVariantHash key{{QStringLiteral("SEASON_YEAR"), requireSeason(ctx)}};
    for (const QString &c : {QStringLiteral("LOCATION"), QStringLiteral("AREA_ZONE"), QStringLiteral("LOCKER_TYPE"),
                             QStringLiteral("LOCKER_NO")})
        key.insert(c, ctx.in(QLatin1Char('A') + c));
    return key;
}

const QString kLockerKey = QStringLiteral(" WHERE SEASON_YEAR = :SEASON_YEAR AND LOCATION = :LOCATION AND AREA_ZONE = :AREA_ZONE "
                                          "AND LOCKER_TYPE = :LOCKER_TYPE AND LOCKER_NO = :LOCKER_NO");

// The column list shared by both locking reads. ROW_STAMP comes from LockerRules::rowStamp and is
// what requireUnchanged compares.
QString lockerColumns()
{
    return QStringLiteral("LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, UNIT_AMT, MEMBER_AMT, ") + saleColumns().join(QStringLiteral(", "))
        + QStringLiteral(", ") + cardColumns().join(QStringLiteral(", ")) + QStringLiteral(", ")
        + LockerRules::rowStamp(QStringLiteral("EH020MS")) + QStringLiteral(" AS ROW_STAMP");
}

// A desk acts on the locker as it last read it (AROW_STAMP); a locker changed
// since - sold, cancelled, moved or edited at another desk - is refused, so that
// no desk writes over what it has not seen. `locker` is the row read under lock.
void requireUnchanged(const ProcContext &ctx, const RowSet &locker)
{
    // The comparison is exact text, so a desk that sends no AROW_STAMP is refused unless the
    // stored stamp is empty too.
    if (ctx.in(QStringLiteral("AROW_STAMP")) != locker.text(0, QStringLiteral("ROW_STAMP")))
        ProcContext::fail(kChanged.arg(locker.text(0, QStringLiteral("LOCKER_NO"))));
}

// Locks one locker by its full key and stops with a message when no such row exists, so callers
// always get exactly one row.
RowSet lockLocker(ProcContext &ctx, const QVariantHash &key)
{
    const RowSet r = ctx.select(QStringLiteral("SELECT ") + lockerColumns() + QStringLiteral(" FROM EH020MS") + kLockerKey
                                    + ctx.session().dialect().forUpdate(),
                                key);
    if (r.isEmpty())
        ProcContext::fail(QStringLiteral("락카가 없습니다. (락카번호: %1)").arg(key.value(QStringLiteral("LOCKER_NO")).toString()));
    return r;
}

// Matches on season and number only, not on location, zone or type. It may return no row, and
// moveSale checks for that itself.
RowSet lockByNumber(ProcContext &ctx, const QString &season, const QString &no)
{
    return ctx.select(QStringLiteral("SELECT ") + lockerColumns()
                          + QStringLiteral(" FROM EH020MS WHERE SEASON_YEAR = :SEASON_YEAR AND LOCKER_NO = :LOCKER_NO")
                          + ctx.session().dialect().forUpdate(),
                      {{QStringLiteral("SEASON_YEAR"), season}, {QStringLiteral("LOCKER_NO"), no}});
}

// A locker counts as sold exactly when its SALE_DATE is not blank; clearSale sets it back to NULL.
bool isSold(const RowSet &locker)
{
    return !locker.text(0, QStringLiteral("SALE_DATE")).trimmed().isEmpty();
}

void saveSale(ProcContext &ctx)
{
    editStatus(ctx, {QStringLiteral("1")}); // lockers come from the batch; the screen only changes them
    const QVariantHash key = lockerKey(ctx);
    // The row is locked and read before any decision, so a desk that waited on the lock compares
    // against the sale another desk has just stored.
    const RowSet stored = lockLocker(ctx, key);
    ctx.checkInputs(QStringLiteral("EH020MS"), captions());

    QVariantHash p = key;
    p.insert(QStringLiteral("ASSURANCE_AMT"), amount(ctx, QStringLiteral("AASSURANCE_AMT"), QStringLiteral("보증금액")));
    for (const QString &c : {QStringLiteral("KEY_RECEIPT_DATE"), QStringLiteral("KEY_RESTORE_DATE"), QStringLiteral("USE_YN")})
        p.insert(c, nullable(ctx.in(QLatin1Char('A') + c)));
    p.insert(QStringLiteral("U_EMP_NO"), ctx.in(QStringLiteral("AU_EMP_NO")));
    p.insert(QStringLiteral("U_IP"), ctx.in(QStringLiteral("AU_IP")));
    QString sets = QStringLiteral("ASSURANCE_AMT = :ASSURANCE_AMT, KEY_RECEIPT_DATE = :KEY_RECEIPT_DATE, "
                                  "KEY_RESTORE_DATE = :KEY_RESTORE_DATE, USE_YN = :USE_YN");

    // The presence of a sale is decided by ASALE_DATE alone. Other sale fields sent without a date
    // are ignored.
    const bool withSale = !ctx.in(QStringLiteral("ASALE_DATE")).trimmed().isEmpty();
    // The same sale sent again (payment or key edits) is an update; any other
    // customer means a second sale of a sold locker.
    if (withSale && isSold(stored)) {
        // All five customer fields must equal the stored text exactly. Any difference, even in the
        // phone number, is treated as a second sale.
        for (const QString &c : {QStringLiteral("SALE_DATE"), QStringLiteral("M_ID"), QStringLiteral("M_NAME"),
                                 QStringLiteral("M_IDNO"), QStringLiteral("M_TOPHONE")})
            if (stored.text(0, c) != ctx.in(QLatin1Char('A') + c))
                ProcContext::fail(kSold);
    }
    // The stamp is checked after the sold check, so a second sale of a sold locker gets the sold
    // message rather than the changed message.
    requireUnchanged(ctx, stored);

    // A row sent without a sale changes the key data only.
    if (withSale) {
        requireText(ctx, QStringLiteral("AM_NAME"), QStringLiteral("고객명"));
        const qlonglong price = amount(ctx, QStringLiteral("ASALE_AMT"), QStringLiteral("판매금액"));
        if (price <= 0)
            ProcContext::fail(missing(QStringLiteral("판매금액")));
        const qlonglong paid = amount(ctx, QStringLiteral("AIPGUM_AMT"), QStringLiteral("입금금액"));
        const QString idNo = ctx.in(QStringLiteral("AM_IDNO"));
        // The ID number is optional, but when it is given it must be exactly 13 digits.
        if (!idNo.isEmpty() && !matches(QStringLiteral("^[0-9]{13}$"), idNo))
            ProcContext::fail(wrong(QStringLiteral("고객주민번호")));
        for (const QString &c : {QStringLiteral("SALE_DATE"), QStringLiteral("M_ID"), QStringLiteral("M_NAME"), QStringLiteral("M_IDNO"),
                                 QStringLiteral("M_TOPHONE"), QStringLiteral("PAY_CODE")})
            p.insert(c, nullable(ctx.in(QLatin1Char('A') + c)));
        p.insert(QStringLiteral("SALE_AMT"), price);
        p.insert(QStringLiteral("IPGUM_AMT"), paid);
        // Example: price 30000 with 20000 paid gives IPGUM_YN N; 30000 or more paid gives Y.
        p.insert(QStringLiteral("IPGUM_YN"), paid >= price ? QStringLiteral("Y") : QStringLiteral("N"));
        sets += QStringLiteral(", SALE_DATE = :SALE_DATE, M_ID = :M_ID, M_NAME = :M_NAME, M_IDNO = :M_IDNO, M_TOPHONE = :M_TOPHONE, "
                               "PAY_CODE = :PAY_CODE, SALE_AMT = :SALE_AMT, IPGUM_AMT = :IPGUM_AMT, IPGUM_YN = :IPGUM_YN");
    }
    // The deposit, key dates and USE_YN are written on every call. The sale columns are written
    // only when a sale was sent, so a key-only edit leaves the sale untouched.
    ctx.exec(QStringLiteral("UPDATE EH020MS SET ") + sets + QStringLiteral(", U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = ") + kNow
                 + kLockerKey,
             p);
}

// The price of a locker for a customer: the member price for a registered member
// whose membership runs today, the general price otherwise.
void salePrice(ProcContext &ctx)
{
    const QString idNo = ctx.in(QStringLiteral("AM_IDNO"));
    // A 13-digit ID number is required because the membership lookup matches on it.
    if (!matches(QStringLiteral("^[0-9]{13}$"), idNo))
        ProcContext::fail(wrong(QStringLiteral("고객주민번호")));
    const QVariantHash key = lockerKey(ctx);
    // This is a plain read without a lock, because the procedure writes nothing and only returns
    // ASALE_AMT.
    const RowSet locker = ctx.select(QStringLiteral("SELECT UNIT_AMT, MEMBER_AMT FROM EH020MS") + kLockerKey, key);
    if (locker.isEmpty())
        ProcContext::fail(QStringLiteral("락카가 없습니다. (락카번호: %1)").arg(key.value(QStringLiteral("LOCKER_NO")).toString()));
    // A member is an ID with a BA040MS row whose MEMBER_NO starts with "20", whose USE_DATE_TO is
    // today or later, and whose USE_DATE_FROM is empty or not after today. The dates are compared
    // as 8-digit text.
    const bool member = !ctx.select(QStringLiteral("SELECT MEMBER_NO FROM BA040MS WHERE ID_NO = :ID_NO AND MEMBER_NO LIKE '20%' "
                                                   "AND USE_DATE_TO >= ")
                                        + kToday + QStringLiteral(" AND (USE_DATE_FROM IS NULL OR USE_DATE_FROM <= ") + kToday
                                        + QStringLiteral(")"),
                                    {{QStringLiteral("ID_NO"), idNo}})
                             .isEmpty();
    const qlonglong memberPrice = locker.text(0, 1).toLongLong();
    // Example: unit 30000 and member 20000 give a member 20000 and anyone else 30000. A member
    // price of 0 falls back to the general price.
    const qlonglong price = member && memberPrice > 0 ? memberPrice : locker.text(0, 0).toLongLong();
    ctx.setOut(QStringLiteral("ASALE_AMT"), QString::number(price));
}

QString clearSale()
{
    // Amounts go back to 0 rather than NULL, which matches the state of a locker newly created by
    // batchBlock.
    return QStringLiteral("SALE_DATE = NULL, M_ID = NULL, M_NAME = NULL, M_IDNO = NULL, M_TOPHONE = NULL, PAY_CODE = NULL, "
                          "SALE_AMT = 0, IPGUM_AMT = 0, IPGUM_YN = NULL");
}

// A cancelled sale leaves a penalty row: a tenth of the price, taken from what
// was paid; the rest of the payment is to be refunded.
void cancelSale(ProcContext &ctx, const QVariantHash &key, const RowSet &locker)
{
    const QString season = key.value(QStringLiteral("SEASON_YEAR")).toString();
    const qlonglong price = locker.text(0, QStringLiteral("SALE_AMT")).toLongLong();
    const qlonglong paid = locker.text(0, QStringLiteral("IPGUM_AMT")).toLongLong();
    // Integer division: price 30000 with 20000 paid gives penalty 3000, covered 3000, PENALTY_YN Y
    // and RETURN_AMT 17000. With 1000 paid it gives covered 1000, N and a return of 0. A price of
    // 15 gives a penalty of 1.
    const qlonglong penalty = price / 10;
    const qlonglong covered = qMin(paid, penalty);
    // The penalty number comes from the LOCKERPENALTY counter for the season, and the lambda
    // supplies EH030MS's current highest SEQ_NO.
    const qlonglong seq = Counter::next(ctx, QStringLiteral("LOCKERPENALTY"), season, QString(), [&] {
        return ctx.scalar(QStringLiteral("SELECT MAX(SEQ_NO) FROM EH030MS WHERE SEASON_YEAR = :S"), {{QStringLiteral("S"), season}})
            .toLongLong();
    });
    QVariantHash p = key;
    p.insert(QStringLiteral("SEQ_NO"), seq);
    p.insert(QStringLiteral("M_NAME"), locker.value(0, QStringLiteral("M_NAME")));
    p.insert(QStringLiteral("PAY_CODE"), locker.value(0, QStringLiteral("PAY_CODE")));
    p.insert(QStringLiteral("PENALTY_AMT"), penalty);
    p.insert(QStringLiteral("IPGUM_AMT"), covered);
    p.insert(QStringLiteral("PENALTY_YN"), covered >= penalty ? QStringLiteral("Y") : QStringLiteral("N"));
    p.insert(QStringLiteral("RETURN_AMT"), qMax<qlonglong>(paid - penalty, 0));
    p.insert(QStringLiteral("U_EMP_NO"), ctx.in(QStringLiteral("AU_EMP_NO")));
    p.insert(QStringLiteral("U_IP"), ctx.in(QStringLiteral("AU_IP")));
    // CANCEL_DATE is stored as today's 8-digit date. The customer name and pay code are copied
    // from the locked row before the sale is cleared.
    ctx.exec(QStringLiteral("INSERT INTO EH030MS (SEASON_YEAR, SEQ_NO, CANCEL_DATE, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, M_NAME, "
                            "PENALTY_AMT, PAY_CODE, IPGUM_AMT, PENALTY_YN, RETURN_AMT, U_EMP_NO, U_IP, U_DATE) VALUES (:SEASON_YEAR, "
                            ":SEQ_NO, ")
                 + kToday
                 + QStringLiteral(", :LOCATION, :AREA_ZONE, :LOCKER_TYPE, :LOCKER_NO, :M_NAME, :PENALTY_AMT, :PAY_CODE, :IPGUM_AMT, "
                                  ":PENALTY_YN, :RETURN_AMT, :U_EMP_NO, :U_IP, ")
                 + kNow + QLatin1Char(')'),
             p);
    ctx.exec(QStringLiteral("UPDATE EH020MS SET ") + clearSale() + QStringLiteral(", U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = ")
                 + kNow + kLockerKey,
             p);
}

// Moves a sale, including its card payment, from the locker in key to the number in
// ALOCKER_NO_CHANGE within the same season. The target row is written first and the source row is
// cleared after.
void moveSale(ProcContext &ctx, const QVariantHash &key)
{
    const QString season = key.value(QStringLiteral("SEASON_YEAR")).toString();
    const QString from = key.value(QStringLiteral("LOCKER_NO")).toString();
    const QString to = ctx.in(QStringLiteral("ALOCKER_NO_CHANGE")).trimmed();
    // The target must be one to four digits and differ in text from the source. "101" against a
    // stored "0101" passes this check and relies on the ordering below.
    if (!matches(QStringLiteral("^[0-9]{1,4}$"), to) || to == from)
        ProcContext::fail(kBadTarget);
    // Both lockers in number order, whoever moves which way.
    const bool fromFirst = from.toLongLong() < to.toLongLong() || (from.toLongLong() == to.toLongLong() && from < to);
    RowSet source, target;
    if (fromFirst) {
        source = lockLocker(ctx, key);
        target = lockByNumber(ctx, season, to);
    } else {
        target = lockByNumber(ctx, season, to);
        source = lockLocker(ctx, key);
    }
    // An absent target is reported as a wrong target number, not as a missing locker.
    if (target.isEmpty())
        ProcContext::fail(kBadTarget);
    if (!isSold(source))
        ProcContext::fail(kNotSold);
    requireUnchanged(ctx, source);
    if (isSold(target))
        ProcContext::fail(kTargetSold);
    // The move is refused across locker types, so the moved sale keeps the type it was sold for.
    if (target.text(0, QStringLiteral("LOCKER_TYPE")) != source.text(0, QStringLiteral("LOCKER_TYPE")))
        ProcContext::fail(kOtherType);

    // The target is updated by season and number only, which matches how lockByNumber found it.
    QVariantHash p{{QStringLiteral("SEASON_YEAR"), season}, {QStringLiteral("LOCKER_NO"), to},
                   {QStringLiteral("U_EMP_NO"), ctx.in(QStringLiteral("AU_EMP_NO"))},
                   {QStringLiteral("U_IP"), ctx.in(QStringLiteral("AU_IP"))}};
    QStringList sets;
    // Every sale and card column is copied from the locked source row, not from screen inputs.
    for (const QString &c : saleColumns() + cardColumns()) {
        sets << c + QStringLiteral(" = :") + c;
        p.insert(c, source.value(0, c));
    }
    ctx.exec(QStringLiteral("UPDATE EH020MS SET ") + sets.join(QStringLiteral(", "))
                 + QStringLiteral(", U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = ") + kNow
                 + QStringLiteral(" WHERE SEASON_YEAR = :SEASON_YEAR AND LOCKER_NO = :LOCKER_NO"),
             p);
    // The source loses its sale columns and its card columns too, so the payment remains only on
    // the target.
    QStringList cardNulls;
    for (const QString &c : cardColumns())
        cardNulls << c + QStringLiteral(" = NULL");
    QVariantHash k = key;
    k.insert(QStringLiteral("U_EMP_NO"), p.value(QStringLiteral("U_EMP_NO")));
    k.insert(QStringLiteral("U_IP"), p.value(QStringLiteral("U_IP")));
    ctx.exec(QStringLiteral("UPDATE EH020MS SET ") + clearSale() + QStringLiteral(", ") + cardNulls.join(QStringLiteral(", "))
                 + QStringLiteral(", U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = ") + kNow + kLockerKey,
             k);
}

void cancelOrMove(ProcContext &ctx)
{
    // Status 4 moves and does its own locking in number order. Status 3 cancels, which needs only
    // the one locker.
    const QString status = editStatus(ctx, {QStringLiteral("3"), QStringLiteral("4")});
    const QVariantHash key = lockerKey(ctx);
    if (status == QLatin1String("4")) {
        moveSale(ctx, key);
        return;
    }
    const RowSet locker = lockLocker(ctx, key);
    // Only a sold locker can be cancelled, and only when the desk saw its current state.
    if (!isSold(locker))
        ProcContext::fail(kNotSold);
    requireUnchanged(ctx, locker);
    cancelSale(ctx, key, locker);
}

// ---- penalties ---------------------------------------------------------------

void savePenalty(ProcContext &ctx)
{
    // Only the deposit date and refund date of an existing penalty row, plus the audit columns,
    // are changed here. Penalty rows themselves are created by cancelSale.
    editStatus(ctx, {QStringLiteral("1")});
    const QString season = requireSeason(ctx);
    ctx.checkInputs(QStringLiteral("EH030MS"), captions());
    // No lock is taken. A key that matches no row updates 0 rows, and that case is reported as
    // missing penalty data.
    if (ctx.exec(QStringLiteral("UPDATE EH030MS SET IPGUM_DATE = :IPGUM_DATE, RETURN_DATE = :RETURN_DATE, U_EMP_NO = :U_EMP_NO, "
                                "U_IP = :U_IP, U_DATE = ")
                     + kNow + kBlockKey,
                 {{QStringLiteral("SEASON_YEAR"), season},
                  {QStringLiteral("SEQ_NO"), seqNo(ctx)},
                  {QStringLiteral("IPGUM_DATE"), nullable(ctx.in(QStringLiteral("AIPGUM_DATE")))},
                  {QStringLiteral("RETURN_DATE"), nullable(ctx.in(QStringLiteral("ARETURN_DATE")))},
                  {QStringLiteral("U_EMP_NO"), ctx.in(QStringLiteral("AU_EMP_NO"))},
                  {QStringLiteral("U_IP"), ctx.in(QStringLiteral("AU_IP"))}})
        == 0)
        ProcContext::fail(QStringLiteral("위약금 자료가 없습니다. (순번: %1)").arg(ctx.in(QStringLiteral("ASEQ_NO"))));
}

// Turns column names into the A-prefixed parameter names the screens send.
QStringList prefixed(const QStringList &columns)
{
    QStringList out;
    for (const QString &c : columns)
        out << QLatin1Char('A') + c;
    return out;
}

// The audit and status parameters shared by every procedure that takes AEDITSTATUS.
const QStringList kAudit{QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP"), QStringLiteral("AEDITSTATUS")};
const QStringList kLockerKeyParams{QStringLiteral("ASEASON_YEAR"), QStringLiteral("ALOCATION"), QStringLiteral("AAREA_ZONE"),
                                   QStringLiteral("ALOCKER_TYPE"), QStringLiteral("ALOCKER_NO")};

} // namespace

void registerLockerProcedures(ProcCatalog &catalog)
{
    // Each add call binds a procedure name to its parameter list and to the function that handles
    // it.
    const QStringList block{QStringLiteral("ASEASON_YEAR"), QStringLiteral("ASEQ_NO"),     QStringLiteral("ALOCATION"),
                            QStringLiteral("AAREA_ZONE"),   QStringLiteral("ALOCKER_TYPE"), QStringLiteral("AUNIT_AMT"),
                            QStringLiteral("AMEMBER_AMT"),  QStringLiteral("ABEGINNING_NO"), QStringLiteral("ALOCKER_QTY")};
    catalog.add(QStringLiteral("PR_EHI010_01"), block + kAudit, saveBlock);
    // The batch list leaves out AEDITSTATUS because batchBlock has only one action.
    catalog.add(QStringLiteral("PR_EHI010_02"), block + QStringList{QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP")}, batchBlock);

    QStringList sale = kLockerKeyParams;
    // The sale procedure takes every sale and card column, although saveSale writes only the sale,
    // deposit and key columns.
    sale << QStringLiteral("AUNIT_AMT") << QStringLiteral("AMEMBER_AMT") << prefixed(saleColumns())
         << QStringLiteral("AASSURANCE_AMT") << QStringLiteral("AKEY_RECEIPT_DATE") << QStringLiteral("AKEY_RESTORE_DATE")
         << QStringLiteral("AUSE_YN") << prefixed(cardColumns()) << QStringLiteral("AROW_STAMP");
    catalog.add(QStringLiteral("PR_EHI020_01"), sale + kAudit, saveSale);
    // The entry "=ASALE_AMT" names the value that salePrice returns through setOut.
    catalog.add(QStringLiteral("PR_EHI020_02"), QStringList{QStringLiteral("AM_IDNO")} + kLockerKeyParams + QStringList{QStringLiteral("=ASALE_AMT")},
                salePrice);
    catalog.add(QStringLiteral("PR_EHI020_03"),
                kLockerKeyParams + QStringList{QStringLiteral("ALOCKER_NO_CHANGE"), QStringLiteral("AROW_STAMP"),
                                               QStringLiteral("AEDITSTATUS"), QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP")},
                cancelOrMove);
    catalog.add(QStringLiteral("PR_EHI040_01"),
                QStringList{QStringLiteral("ASEASON_YEAR"), QStringLiteral("ASEQ_NO"), QStringLiteral("AIPGUM_DATE"),
                            QStringLiteral("ARETURN_DATE")}
                    + kAudit,
                savePenalty);
}
