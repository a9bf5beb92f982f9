/*
 * Gives the accident record's column names after TROB_DATE, as Latin-1 text. The same list sets
 * the save procedure's parameters, its INSERT columns and, without the first entry, its UPDATE
 * columns.
 */
#pragma once
#include <QStringList>

// The columns of an accident record after its date, in the order the entry
// screen reads them and the save procedure takes them.
inline QStringList patrolAccidentFields()
{
    // TROB_NO must stay first, because saveAccident drops entry 0 to get the columns an update
    // sets; if it were moved, an update would rewrite the key and skip another column.
    static const char *const names[] = {
        "TROB_NO", "PEAK_GUBUN", "IN_NAME", "TROB_TIME", "TROB_TIME_GUBUN", "WEATHER_STAT_GUBUN", "TEMPERATURE",
        "TP_COURSE_GUBUN", "TP_LIFT_GUBUN", "TP_DETAIL_DESC", "TP_COURSELEVEL_GUBUN", "TP_SNOW_GUGUBN", "TP_SNOWKIND_GUBUN",
        "TP_ETC", "TP_CLASSIFY_GUBUN", "IN_SEX", "IN_AGE", "IN_HEIGHT", "IN_WEIGHT", "IN_ZIP_CODE", "IN_ADDR1", "IN_ADDR2",
        "IN_ID_NO", "IN_TEL_NO", "IN_JOB", "IN_POSITION_GUBUN", "IN_DETAIL_GUBUN", "IN_STAT_GUBUN", "IN_STAT_ETC",
        "IN_CAUSE_GUBUN", "IN_CAUSE_ETC", "IN_FACTOR_GUBUN", "IN_FACTOR_ETC", "IN_LEVEL_GUBUN", "IN_DAYSKI_GUBUN",
        "IN_DAYUSE_GUBUN", "IN_LECTURE_GUBUN", "IN_SKI_NAME", "IN_SKI_SIZE_GUBUN", "IN_BINDING_NAME", "IN_BOOTS_NAME",
        "IN_BOOTS_SIZE_GUBUN", "IN_ARTICLE_NAME", "IN_RENT_GUBUN", "IN_RENT_PLACE", "IN_BINDING_TEST_GUBUN",
        "IN_SKI_LOOSE_GUBUN", "IN_BINDING_STRENGTH_GUBUN", "IN_BINDING_LEFT_F", "IN_BINDING_LEFT_B", "IN_BINDING_RIGHT_F",
        "IN_BINDING_RIGHT_B", "WI_NAME", "WI_ID_NO", "WI_TEL_NO", "WI_ACC_STAT", "WI_TROB_DETAIL", "PT_PHOTO_GUBUN",
        "PT_PHOTO_NAME", "EV_METHOD_GUBUN", "EV_MEANS_GUBUN", "EV_ETC", "ME_SPOT_TIME", "ME_NAME", "ME_TEL_NO",
        "ME_EMERGENCY", "ME_MEDICAL_TIME", "ME_MEDICAL_NAME", "ME_PATIENT_STAT", "ME_AFTER", "TE_MEANS_GUBUN",
        "TE_OBJECT_GUBUN", "CO_NAME", "CO_ID_NO", "CO_TEL_NO", "CO_ZIP_CODE", "CO_ADDR1", "CO_ADDR2", "TROB_POINT_X",
        "TROB_POINT_Y", "REGION_F_X", "REGION_F_Y", "REGION_B_X", "REGION_B_Y"};
    QStringList out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}
