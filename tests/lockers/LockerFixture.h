#pragma once
#include "LockerRules.h"
#include "Session.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QStringList>
#include <QVariantHash>

// Small fixture of the locker tests: season 2026 with the codes the screens
// name, blocks saved and batched through the procedures, and calls that sell,
// cancel and move as the desk does.
namespace LockerFixture {

inline const QString kSeason = QStringLiteral("2026");
inline const QString kSold = QStringLiteral("이미 판매된 락카입니다.");

// The refusal of a change made on a locker as it was before another desk changed it.
inline QString changedElsewhere(const QString &no)
{
    return QStringLiteral("다른 곳에서 먼저 변경된 락카입니다. 다시 조회한 후 작업하십시오. (락카번호: %1)").arg(no);
}

inline QString codes()
{
    return QStringLiteral(
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM3) VALUES ('E0017', 'M', '솔빛', 'Y');"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM3) VALUES ('E0017', 'X', '정상', 'N');"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0055', 'A', 'A구역');"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0056', 'S', '소형');"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0056', 'L', '대형');"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0003', '10', '현금', 'Y');"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0003', '90', '상품권', 'N');");
}

inline QVariantHash audit(QVariantHash p, const QString &ip = QStringLiteral("10.0.0.1"))
{
    p.insert(QStringLiteral("AU_EMP_NO"), QStringLiteral("20040001"));
    p.insert(QStringLiteral("AU_IP"), ip);
    return p;
}

inline QVariantHash block(const QString &status, const QString &seq, const QString &type, const QString &beginning, int qty,
                          const QString &season = kSeason)
{
    QVariantHash p = audit({{QStringLiteral("ASEASON_YEAR"), season},        {QStringLiteral("ASEQ_NO"), seq},
                  {QStringLiteral("ALOCATION"), QStringLiteral("M")}, {QStringLiteral("AAREA_ZONE"), QStringLiteral("A")},
                  {QStringLiteral("ALOCKER_TYPE"), type},           {QStringLiteral("AUNIT_AMT"), QStringLiteral("150000")},
                  {QStringLiteral("AMEMBER_AMT"), QStringLiteral("120000")}, {QStringLiteral("ABEGINNING_NO"), beginning},
                  {QStringLiteral("ALOCKER_QTY"), QString::number(qty)}});
    if (!status.isEmpty()) // the batch takes no edit status
        p.insert(QStringLiteral("AEDITSTATUS"), status);
    return p;
}

// Saves a new block and batches it; returns its number.
inline QString addBatchedBlock(Session &s, const QString &type, const QString &beginning, int qty)
{
    callProc(s, QStringLiteral("PR_EHI010_01"), block(QStringLiteral("2"), {}, type, beginning, qty));
    const QString seq = SqlQuery::select(s, QStringLiteral("SELECT MAX(SEQ_NO) FROM EH010MS WHERE SEASON_YEAR = '2026'")).scalarText();
    callProc(s, QStringLiteral("PR_EHI010_02"), block(QString(), seq, type, beginning, qty));
    return seq;
}

inline QVariantHash lockerKey(Session &s, const QString &no)
{
    const RowSet r = SqlQuery::select(s, QStringLiteral("SELECT LOCATION, AREA_ZONE, LOCKER_TYPE FROM EH020MS WHERE SEASON_YEAR = '2026' "
                                                        "AND LOCKER_NO = :N"),
                                      {{QStringLiteral("N"), no}});
    return {{QStringLiteral("ASEASON_YEAR"), kSeason}, {QStringLiteral("ALOCATION"), r.text(0, 0)},
            {QStringLiteral("AAREA_ZONE"), r.text(0, 1)}, {QStringLiteral("ALOCKER_TYPE"), r.text(0, 2)},
            {QStringLiteral("ALOCKER_NO"), no}};
}

// The locker's state as a desk reads it with the list, sent back with a change.
inline QString rowStamp(Session &s, const QString &no)
{
    return SqlQuery::select(s, QStringLiteral("SELECT ") + LockerRules::rowStamp(QStringLiteral("EH020MS"))
                                   + QStringLiteral(" FROM EH020MS WHERE SEASON_YEAR = '2026' AND LOCKER_NO = :N"),
                            {{QStringLiteral("N"), no}})
        .scalarText();
}

// The key of a locker and its state, as a desk that has just listed it sends them.
inline QVariantHash listedLocker(Session &s, const QString &no, const QString &ip)
{
    QVariantHash p = audit(lockerKey(s, no), ip);
    p.insert(QStringLiteral("AROW_STAMP"), rowStamp(s, no));
    return p;
}

// A sale row as the desk sends it after registering the customer.
inline QVariantHash sale(Session &s, const QString &no, const QString &name, const QString &price = QStringLiteral("150000"),
                         const QString &ip = QStringLiteral("10.0.0.1"))
{
    QVariantHash p = listedLocker(s, no, ip);
    p.insert(QStringLiteral("AEDITSTATUS"), QStringLiteral("1"));
    p.insert(QStringLiteral("ASALE_DATE"), QStringLiteral("20261210"));
    p.insert(QStringLiteral("AM_NAME"), name);
    p.insert(QStringLiteral("AM_IDNO"), QStringLiteral("8001011234567"));
    p.insert(QStringLiteral("APAY_CODE"), QStringLiteral("현금"));
    p.insert(QStringLiteral("ASALE_AMT"), price);
    p.insert(QStringLiteral("AIPGUM_AMT"), price);
    return p;
}

inline QVariantHash changeCancel(Session &s, const QString &no, const QString &status, const QString &target = {},
                                 const QString &ip = QStringLiteral("10.0.0.1"))
{
    QVariantHash p = listedLocker(s, no, ip);
    p.insert(QStringLiteral("ALOCKER_NO_CHANGE"), target);
    p.insert(QStringLiteral("AEDITSTATUS"), status);
    return p;
}

inline QString buyer(Session &s, const QString &no)
{
    return SqlQuery::select(s, QStringLiteral("SELECT M_NAME FROM EH020MS WHERE SEASON_YEAR = '2026' AND LOCKER_NO = :N"),
                            {{QStringLiteral("N"), no}})
        .scalarText();
}

} // namespace LockerFixture
