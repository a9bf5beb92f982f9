/*
 * Seeds the patrol tests' database and builds accident records for them. kScript holds INSERT
 * statements that fill the ZX010MS code lists and add one ZX030MS zip row. validAccident returns
 * one complete accident as a hash keyed by column name. with() copies that hash with some fields
 * replaced, so a test can vary one field at a time from a known-good record. The record's code
 * fields only make sense once kScript has been run against the same database.
 */
#pragma once
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QStringList>
#include <QVariantHash>

// Small fixture of the patrol tests: the code lists the accident record uses
// most (areas, time classes, courses of two areas, sexes, transports, ski
// names) and one zip code.
namespace PatrolFixture {

// One INSERT per line, all inside one raw string literal, so the Korean names need no escaping.
// Only the course rows (E0006) fill ITEM1 and ITEM2, and courses C01/C02 carry ITEM2 '1' while
// C04/C05 carry '2'. The ZX030MS zip row is the only address the fixture supplies.
inline const char *const kScript = R"sql(
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0027', 'P1', 'PEAKI', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0027', 'P2', 'PEAKII', 2);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0027', 'P3', '기타', 3);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0028', '1', '오전', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0028', '2', '오후', 2);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0028', '3', '야간', 3);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0028', '4', '새벽', 4);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0028', '5', '심야', 5);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, SORT_SEQ) VALUES ('E0006', 'C01', '펭귄', 'C', '1', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, SORT_SEQ) VALUES ('E0006', 'C02', '드래곤', 'C', '1', 2);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, SORT_SEQ) VALUES ('E0006', 'C04', '파라다이스', 'C', '2', 3);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, SORT_SEQ) VALUES ('E0006', 'C05', '실버', 'C', '2', 4);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('Z0008', '1', '남', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('Z0008', '2', '여', 2);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0049', '01', '구급차', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0049', '02', '자가용', 2);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0053', '01', '스노보드', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0053', '02', '스키', 2);
INSERT INTO ZX030MS (ZIP_CODE, SEQ, ADDRESS1, ADDRESS2, ADDRESS3) VALUES ('232950', 1, '강원도', '평창군', '대관령면');
)sql";

// A record that passes every check, saved as new.
inline QVariantHash validAccident(const QString &date, const QString &ip = QStringLiteral("10.0.0.1"))
{
    // Every code here is one that kScript seeds: APEAK_GUBUN P1, time class 1, course C02 and sex
    // 2. Every value, age and temperature included, is a string rather than a number. ATROB_NO is
    // an empty QString, and date and IP come from the caller. A test can therefore make two
    // records that differ only in day or address.
    return {{QStringLiteral("ATROB_DATE"), date},
            {QStringLiteral("ATROB_NO"), QString()},
            {QStringLiteral("APEAK_GUBUN"), QStringLiteral("P1")},
            {QStringLiteral("AIN_NAME"), QStringLiteral("김하린")},
            {QStringLiteral("ATROB_TIME"), QStringLiteral("1040")},
            {QStringLiteral("ATROB_TIME_GUBUN"), QStringLiteral("1")},
            {QStringLiteral("ATEMPERATURE"), QStringLiteral("-3.5")},
            {QStringLiteral("ATP_COURSE_GUBUN"), QStringLiteral("C02")},
            {QStringLiteral("AIN_SEX"), QStringLiteral("2")},
            {QStringLiteral("AIN_AGE"), QStringLiteral("17")},
            {QStringLiteral("AIN_ID_NO"), QStringLiteral("0805124234561")},
            {QStringLiteral("AIN_TEL_NO"), QStringLiteral("010-2233-4455")},
            {QStringLiteral("ATROB_POINT_X"), QStringLiteral("120")},
            {QStringLiteral("ATROB_POINT_Y"), QStringLiteral("88")},
            {QStringLiteral("AU_EMP_NO"), QStringLiteral("20040001")},
            {QStringLiteral("AU_IP"), ip},
            {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}};
}

// base is taken by value, so the caller's hash is left untouched and the changed copy is returned.
// For example, with(validAccident(d), {{"AIN_AGE", "abc"}}) gives the same record with only the
// age replaced.
inline QVariantHash with(QVariantHash base, const QVariantHash &changes)
{
    // QHash::insert overwrites the value of an existing key and adds a key that is absent. A
    // change whose value is an empty QVariant therefore keeps the key with a null value rather
    // than removing it. An empty changes hash returns base as it was.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace PatrolFixture
