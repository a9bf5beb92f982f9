/*
 * Shared data and parameter helpers for the ski school tests. kScript fills the code tables that
 * the screens use to turn codes into names, plus a season, two bookings, instructors, members and
 * partner groups. The other fixtures append their own rows after it. validRow() builds a full
 * parameter set for each save procedure. Tests then change one key with with() and pass the result
 * to call() when the save should succeed, or to failure() when they expect an error text.
 */
#pragma once
#include "DbError.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredProc.h"
#include "TestSupport.h"
#include <QStringList>
#include <QVariantHash>

// Small fixture of the ski school tests: the lesson codes, a season, two
// bookings (one without trainees), instructors in both personnel tables,
// members and partner groups (one cancelled).
namespace SchoolFixture {

// The text that save procedures are expected to raise when a row repeats an existing key.
inline const QString kDuplicate = QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오.");

// Code heads map codes to names. For example, E0022 '01' becomes 스키, Z0008 '1' becomes 남, and
// E0017 'M' becomes 솔빛. Q043/Q044 and ZX900DT give the team and duty names. Member 0000000318 and
// group 4400000003 have a CANCEL_DATE. Receipt 0000000002 has no EC020DT rows. Receipt 0000000001
// has two trainees with different lesson codes.
inline const char *const kScript = R"sql(
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0004', '04', '2004-2005 시즌');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0004', '05', '2005-2006 시즌');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0008', '1', '남');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0008', '2', '여');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0017', 'M', '솔빛');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0017', 'S', '가람');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0022', '01', '스키');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0022', '02', '스노보드');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0023', '01', '개인강습');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0023', '02', '단체강습');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0024', '01', '초급');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0024', '02', '중급');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0025', '01', '기초활강');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0025', '02', '숏턴');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Q043', '01', '코드표1조');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Q044', '01', '코드표팀장');
INSERT INTO ZX900DT (GRP_NO, CODE_NO, CODE_NAME) VALUES ('Q043', '01', '1조');
INSERT INTO ZX900DT (GRP_NO, CODE_NO, CODE_NAME) VALUES ('Q044', '01', '팀장');
INSERT INTO ZX030MS (ZIP_CODE, SEQ, ADDRESS1, ADDRESS2, ADDRESS3) VALUES ('232950', 1, '강원도', '평창군', '대관령면');
INSERT INTO QA010MS (EMP_NO, EMP_K_NAME, EMP_WORK_CODE, EMP_STAY_CODE, EMP_POS_CODE, EMP_WORK_GRP_CODE, EMP_WORK_GRP_DUTY_CODE)
  VALUES ('19990012', '최민호', '81', '01', '11', '01', '01');
INSERT INTO QA010MS (EMP_NO, EMP_K_NAME, EMP_WORK_CODE, EMP_STAY_CODE, EMP_POS_CODE, EMP_WORK_GRP_CODE, EMP_WORK_GRP_DUTY_CODE)
  VALUES ('20000077', '신동엽', '81', '03', '11', '01', '01');
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE, CANCEL_DATE) VALUES ('0000000101', '김철수', '00', NULL);
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE, CANCEL_DATE) VALUES ('0000000318', '최지우', '00', '20040115');
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE, CANCEL_DATE) VALUES ('4400000001', '한빛스키동호회', '44', NULL);
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE, CANCEL_DATE) VALUES ('4400000003', '대한은행 스키동호회', '44', '20040331');
INSERT INTO EC020MS (SEASON_GUBUN, RECEIPT_NO, ENTER_DATE, RECEIPT_NAME) VALUES ('04', '0000000001', '20041210', '김철수');
INSERT INTO EC020MS (SEASON_GUBUN, RECEIPT_NO, ENTER_DATE, RECEIPT_NAME) VALUES ('04', '0000000002', '20041211', '빈접수');
INSERT INTO EC020DT (SEASON_GUBUN, RECEIPT_NO, RECEIPT_SEQ, TRAINER_NAME, SEX, AGE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN)
  VALUES ('04', '0000000001', 1, '김철수', '1', 39, '01', '01', '02');
INSERT INTO EC020DT (SEASON_GUBUN, RECEIPT_NO, RECEIPT_SEQ, TRAINER_NAME, SEX, AGE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN)
  VALUES ('04', '0000000001', 2, '이영희', '2', 36, '02', '02', '01');
)sql";

// A thin wrapper so tests can call the test support's callProc and procFailure through this
// namespace.
inline void call(Session &s, const QString &proc, const QVariantHash &params)
{
    callProc(s, proc, params);
}

// Returns whatever procFailure reports for the call, which tests compare with texts such as
// kDuplicate.
inline QString failure(Session &s, const QString &proc, const QVariantHash &params)
{
    return procFailure(s, proc, params);
}

// base is taken by value, so the caller's hash is left unchanged. QHash::insert replaces keys that
// already exist. For example, with(validRow(...), {{"AAGE", "x"}}) changes only the age.
inline QVariantHash with(QVariantHash base, const QVariantHash &changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// A valid row of each save procedure with the given edit status; the numbered
// key is left empty.
inline QVariantHash validRow(const QString &proc, const QString &status, const QString &ip = QStringLiteral("10.0.0.1"))
{
    // Every row starts with the editing user, IP and edit status. A procedure name not listed
    // below gets only these three keys.
    QVariantHash p{{QStringLiteral("AU_EMP_NO"), QStringLiteral("20040001")}, {QStringLiteral("AU_IP"), ip},
                   {QStringLiteral("AEDITSTATUS"), status}};
    if (proc == QLatin1String("PR_ECI010_01"))
        return with(p, {{QStringLiteral("ASEASON_GUBUN"), QStringLiteral("04")}, {QStringLiteral("ATRAINER_NAME"), QStringLiteral("박민수")},
                        {QStringLiteral("AENTER_DATE"), QStringLiteral("20041205")}, {QStringLiteral("ASEX"), QStringLiteral("1")},
                        {QStringLiteral("AAGE"), QStringLiteral("32")}, {QStringLiteral("AID_NO"), QStringLiteral("7201051234561")},
                        {QStringLiteral("ATEL_NO"), QStringLiteral("031-712-4455")},
                        {QStringLiteral("ALECTURE_ITEM_GUBUN"), QStringLiteral("01")}});
    // Receipt 0000000002 is the booking that has no trainees yet, so adding a trainee to it does
    // not hit an existing sequence.
    if (proc == QLatin1String("PR_ECI020_01"))
        return with(p, {{QStringLiteral("ASEASON_GUBUN"), QStringLiteral("04")}, {QStringLiteral("ARECEIPT_NO"), QStringLiteral("0000000002")},
                        {QStringLiteral("ATRAINER_NAME"), QStringLiteral("정우진")}, {QStringLiteral("AAGE"), QStringLiteral("9")},
                        {QStringLiteral("ALECTURE_ITEM_GUBUN"), QStringLiteral("01")},
                        {QStringLiteral("ALECTURE_REC_GUBUN"), QStringLiteral("01")}});
    // The instructor 19990012, area 'M' and the codes used here all appear in the fixture tables,
    // so the row refers only to known data.
    if (proc == QLatin1String("PR_ECI030_01"))
        return with(p, {{QStringLiteral("ALECTURE_DATE"), QStringLiteral("20041220")}, {QStringLiteral("ALECTURER_EMP_NO"), QStringLiteral("19990012")},
                        {QStringLiteral("ALECTURER_NAME"), QStringLiteral("최민호")}, {QStringLiteral("AAREA_GUBUN"), QStringLiteral("M")},
                        {QStringLiteral("ALECTURE_DETAIL_GUBUN"), QStringLiteral("01")}, {QStringLiteral("ATEAM"), QStringLiteral("01")},
                        {QStringLiteral("ALECTURER_GUBUN"), QStringLiteral("01")}, {QStringLiteral("ALECTURE_CNT"), QStringLiteral("8")}});
    if (proc == QLatin1String("PR_ECI060_01"))
        return with(p, {{QStringLiteral("ALECTURE_DATE"), QStringLiteral("20041220")}, {QStringLiteral("ALECTURER_NAME"), QStringLiteral("장강사")},
                        {QStringLiteral("AISSUE_NO"), QStringLiteral("KSIA-0415")}, {QStringLiteral("ALECTURE_AMT"), QStringLiteral("80000")}});
    if (proc == QLatin1String("PR_ECI070_01"))
        return with(p, {{QStringLiteral("ATROB_DATE"), QStringLiteral("20041220")}, {QStringLiteral("ATROB_NAME"), QStringLiteral("초급 슬로프 충돌")},
                        {QStringLiteral("ALECTURER_EMP_NO"), QStringLiteral("19990012")}, {QStringLiteral("ALECTURER_NAME"), QStringLiteral("최민호")},
                        {QStringLiteral("ATROB_TIME"), QStringLiteral("1030")}, {QStringLiteral("ATROB_PLACE"), QStringLiteral("펭귄 슬로프")}});
    // Group 4400000001 is the partner group without a CANCEL_DATE. The cancelled group 4400000003
    // would not qualify.
    if (proc == QLatin1String("PR_ECI080_01"))
        return with(p, {{QStringLiteral("AEVENT_NO"), QStringLiteral("4400000001")}, {QStringLiteral("ALECTURE_DATE"), QStringLiteral("20041220")},
                        {QStringLiteral("ATRAINER_CNT_SKI_AM"), QStringLiteral("12")}, {QStringLiteral("ALECTURER_CNT_SKI_AM"), QStringLiteral("2")}});
    return p;
}

} // namespace SchoolFixture
