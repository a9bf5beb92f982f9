/*
 * Shared test data and helpers for the event screens and reports: a seed script of code-list rows
 * and two season-03 applications, constants for the season, the examination day and the duplicate
 * message, and builders of the parameter hashes that the save procedures take. Test classes put
 * script() ahead of their own statements when opening a database, then fill screens or call
 * procedures with these hashes. Each builder fills every parameter it knows, leaving the edit
 * status and a few keys to the caller.
 */
#pragma once
#include "DbError.h"
#include "EDS040.h"
#include "EDS050.h"
#include "EDS060.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredProc.h"
#include "TestSupport.h"
#include <QStringList>
#include <QVariantHash>
#include <memory>

// Small fixture of the competition and badge-test tests: the codes they name,
// two applications of season 03 and calls of the save procedures.
namespace EventsFixture {

// A report screen by its program ID (EDS040, EDS050, EDS060).
inline std::unique_ptr<TfrmEZS010> reportScreen(const QString &program)
{
    // Any other ID, an unknown one included, yields the judging report EDS060; the caller owns the
    // returned screen.
    if (program == QLatin1String("EDS040"))
        return std::make_unique<TfrmEDS040>();
    if (program == QLatin1String("EDS050"))
        return std::make_unique<TfrmEDS050>();
    return std::make_unique<TfrmEDS060>();
}

inline const QString kSeason = QStringLiteral("03");
// Dates are held as yyyyMMdd text, so this is 10 January 2004, the day the report and judging
// tests seed their competitions and judging rows on.
inline const QString kExamDate = QStringLiteral("20040110");
// Compared with the last message after a second judging row for an already judged receipt is
// saved.
inline const QString kDuplicate = QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오.");

// Season 03, slopes C01/C02, grades 01/02; applications 1 (김철수, grade 01)
// and 2 (이영희, grade 99, which the code list does not know).
inline QString script()
{
    // The statements are joined into one string, each ending in a semicolon, so callers can append
    // further statements after it.
    return QStringLiteral(
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0004', '03', '2003-2004 시즌');"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0006', 'C01', '펭귄');"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0006', 'C02', '실버');"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0026', '01', '1급');"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0026', '02', '2급');"
        "INSERT INTO ED020MS (SEASON_GUBUN, RECV_NO, APPLY_DATE, ENTRY_NAME_KOR, ID_NO, MOBILE_NO, APPLY_CLASS, APPLY_AMT) "
        "VALUES ('03', 1, '20040102', '김철수', '7001011234567', '010-1111-2222', '01', 50000);"
        "INSERT INTO ED020MS (SEASON_GUBUN, RECV_NO, APPLY_DATE, ENTRY_NAME_KOR, ID_NO, MOBILE_NO, APPLY_CLASS, APPLY_AMT) "
        "VALUES ('03', 2, '20040103', '이영희', '7502022345678', '010-3333-4444', '99', 40000);");
}

// Thin wrappers over callProc and procFailure; failure returns that helper's text for a call that
// is expected to be refused.
inline void call(Session &s, const QString &proc, const QVariantHash &params)
{
    callProc(s, proc, params);
}

inline QString failure(Session &s, const QString &proc, const QVariantHash &params)
{
    return procFailure(s, proc, params);
}

// Parameters of the competition save procedure: the date is fixed to kExamDate and the slope to
// C01, and the sequence number stays empty unless given; status goes to AEDITSTATUS unchanged.
inline QVariantHash game(const QString &status, const QString &seq = {}, const QString &name = QStringLiteral("회전 대회"))
{
    return {{QStringLiteral("AGAME_DATE"), kExamDate},        {QStringLiteral("ASEQ_NO"), seq},
            {QStringLiteral("AGAME_NAME"), name},             {QStringLiteral("ASOCIETY_NAME"), QStringLiteral("스키협회")},
            {QStringLiteral("ASLOPE"), QStringLiteral("C01")}, {QStringLiteral("ASLOPE_AMT"), QStringLiteral("1500000")},
            {QStringLiteral("AU_EMP_NO"), QStringLiteral("E001")}, {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.1")},
            {QStringLiteral("AEDITSTATUS"), status}};
}

// Parameters of the application save procedure for season 03 and grade 02, with the receipt number
// empty unless given.
inline QVariantHash entry(const QString &status, const QString &recvNo = {}, const QString &name = QStringLiteral("박민수"))
{
    return {{QStringLiteral("ASEASON_GUBUN"), kSeason},          {QStringLiteral("ARECV_NO"), recvNo},
            {QStringLiteral("AAPPLY_DATE"), QStringLiteral("20040105")}, {QStringLiteral("AENTRY_NAME_KOR"), name},
            {QStringLiteral("AID_NO"), QStringLiteral("8001011234567")}, {QStringLiteral("AMOBILE_NO"), QStringLiteral("010-5555-6666")},
            {QStringLiteral("AAPPLY_CLASS"), QStringLiteral("02")},     {QStringLiteral("AAPPLY_AMT"), QStringLiteral("60000")},
            {QStringLiteral("AU_EMP_NO"), QStringLiteral("E001")},       {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.1")},
            {QStringLiteral("AEDITSTATUS"), status}};
}

// A judging row with every score `score` (empty: no scores).
inline QVariantHash judging(const QString &status, const QString &recvNo, const QString &score = QStringLiteral("5"))
{
    QVariantHash p{{QStringLiteral("AEXAMINE_DATE"), kExamDate}, {QStringLiteral("ASEASON_GUBUN"), kSeason},
                   {QStringLiteral("ARECV_NO"), recvNo},         {QStringLiteral("AU_EMP_NO"), QStringLiteral("E001")},
                   {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.1")}, {QStringLiteral("AEDITSTATUS"), status}};
    // Each examiner A, B and C gets a name and six event scores, so 21 keys join the 6 above; for
    // examiner A and a score of 5 this adds AEXAMINER_A and APFLUG_BOGEN_A through AGEN_DESCENT_A,
    // each 5.
    for (const char *x : {"A", "B", "C"}) {
        p.insert(QStringLiteral("AEXAMINER_") + QLatin1String(x), QStringLiteral("심사%1").arg(QLatin1String(x)));
        for (const char *e : {"PFLUG_BOGEN", "STEM_TURN", "PARALLEL_TURN", "WEDERN_TURN", "MIDDLE_TURN", "GEN_DESCENT"})
            p.insert(QStringLiteral("A%1_%2").arg(QLatin1String(e), QLatin1String(x)), score);
    }
    return p;
}

} // namespace EventsFixture
