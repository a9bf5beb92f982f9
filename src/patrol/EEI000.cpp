/*
 * Builds the skiing-accident record screen in three kinds: Entry lists one work date's accidents
 * and saves them; ByName and Viewer look them up by injured person's name and hide the save, add
 * and delete buttons. The kFields table drives the select list, the grid columns (one per field
 * plus a trailing column), the inputs bound to those columns by title, and the code lists filled
 * into both the grid and the combos. The inputs are laid out on tab pages from kEntryFirstPage and
 * kPages, each input once, followed by three picture pages whose draggable markers keep their x
 * and y in coordinate columns. ShowRow copies the current row into the inputs. Edits flow back
 * cell by cell through StoreControl, and CheckRow stops a row from being left or saved without the
 * required fields.
 */
#include "EEI000.h"
#include "ByteLimit.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EZC000.h"
#include "FormHelpers.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "PatrolPictures.h"
#include "Pickers.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <vector>
#include <QToolButton>

// The ski name a new row gets on the writing screens. isBlankRow treats it like an empty cell, so
// a row with only this default still counts as untouched.
const QString TfrmEEI000::kSkiDefault = QStringLiteral("스키");

namespace {

// The kind of input a field gets. None fields have no input; they hold the marker coordinates,
// which isNumberColumn counts as numbers.
enum class Ctl { Label, Edit, Digits, Mask, Num, Temperature, Combo, ReadOnly, SkiName, None };

// One field of the record: its grid column, the input bound to it and the
// caption that input carries.
struct Field
{
    const char *field;
    const char16_t *title;
    int width;        // data width in characters
    const char *name; // the input; nullptr: bound to no input
    Ctl ctl;
    const char *arg;  // code head, mask, or most bytes / digits
    // The label text shown beside the input on its page. title, not caption, is the grid column
    // title the input is bound to.
    const char16_t *caption;
};

// The position in this table is the grid column index. Code below relies on index 6 being
// TEMPERATURE, 7 TP_COURSE_GUBUN, 15 IN_SEX and 46 IN_SKI_LOOSE_GUBUN, so inserting or reordering
// entries shifts those columns.
const Field kFields[] = {
    {"TROB_NO", u"사고번호", 16, "wlbTrobNo", Ctl::Label, "", u"사고번호"},
    {"PEAK_GUBUN", u"PEAK구분", 16, "cboPeak", Ctl::Combo, "E0027", u"PEAK구분"},
    {"IN_NAME", u"부상자-부상자신상-성명", 16, "edtInName", Ctl::Edit, "30", u"부상자명"},
    {"TROB_TIME", u"사고시간", 16, "edtTrobTime", Ctl::Mask, "99:99", u"사고시간"},
    {"TROB_TIME_GUBUN", u"사고시간구분", 4, "cboTrobTime", Ctl::Combo, "E0028", u"사고시간구분"},
    {"WEATHER_STAT_GUBUN", u"기상상태구분", 16, "cboWeatherStat", Ctl::Combo, "E0029", u"기상상태"},
    {"TEMPERATURE", u"기온", 16, "wneTemperature", Ctl::Temperature, "3", u"기온(℃)"},
    {"TP_COURSE_GUBUN", u"사고장소-코스구분", 16, "cboTpCourse", Ctl::Combo, "E0006", u"코스"},
    {"TP_LIFT_GUBUN", u"사고장소-리프트구분", 16, "cboTpLift", Ctl::Combo, "E0007", u"리프트"},
    {"TP_DETAIL_DESC", u"사고장소-구체적기술", 80, "edtTpDetailDesc", Ctl::Edit, "80", u"구체적기술"},
    {"TP_COURSELEVEL_GUBUN", u"사고장소-코스난이도구분", 16, "cboTpCourseLevel", Ctl::Combo, "E0030", u"코스난이도"},
    {"TP_SNOW_GUGUBN", u"사고장소-코스상태-눈구분", 16, "cboTpSnow", Ctl::Combo, "E0031", u"눈"},
    {"TP_SNOWKIND_GUBUN", u"사고장소-코스상태-눈종류구분", 16, "cboTpSnowkind", Ctl::Combo, "E0032", u"눈종류"},
    {"TP_ETC", u"사고장소-코스상태-기타", 80, "edtTpEtc", Ctl::Edit, "80", u"코스상태 기타"},
    {"TP_CLASSIFY_GUBUN", u"사고장소-코스상태-분류구분", 16, "cboTpClassify", Ctl::Combo, "E0033", u"분류"},
    {"IN_SEX", u"부상자-부상자신상-성별", 16, "cboInSex", Ctl::Combo, "Z0008", u"성별"},
    {"IN_AGE", u"부상자-부상자신상-나이", 3, "edtInAge", Ctl::Digits, "2", u"나이"},
    {"IN_HEIGHT", u"부상자-부상자신상-신장", 3, "wneInHeight", Ctl::Num, "3", u"신장(cm)"},
    {"IN_WEIGHT", u"부상자-부상자신상-체중", 3, "wneInWeight", Ctl::Num, "3", u"체중(kg)"},
    {"IN_ZIP_CODE", u"부상자-부상자신상-우편번호", 6, "wmeInZipCode", Ctl::Mask, "999-999", u"우편번호"},
    {"IN_ADDR1", u"부상자-부상자신상-주소1", 60, "edtInAddr1", Ctl::ReadOnly, "", u"주소"},
    {"IN_ADDR2", u"부상자-부상자신상-주소2", 60, "wlbInAddr2", Ctl::Edit, "60", u"상세주소"},
    {"IN_ID_NO", u"부상자-부상자신상-주민번호", 13, "wmeInIdNo", Ctl::Mask, "999999-9999999", u"주민번호"},
    {"IN_TEL_NO", u"부상자-부상자신상-연락처", 20, "edtInTelNo", Ctl::Edit, "20", u"연락처"},
    {"IN_JOB", u"부상자-부상자신상-직업", 40, "edtInJob", Ctl::Edit, "40", u"직업"},
    {"IN_POSITION_GUBUN", u"부상자-부상부위-위치구분", 16, "cboInPosition", Ctl::Combo, "E0034", u"위치"},
    {"IN_DETAIL_GUBUN", u"부상자-부상부위-상세구분", 16, "cboInDetAILail", Ctl::Combo, "E0035", u"상세"},
    {"IN_STAT_GUBUN", u"부상자-부상상태-부상상태구분", 16, "cboInStat", Ctl::Combo, "E0036", u"부상상태"},
    {"IN_STAT_ETC", u"부상자-부상상태-기타", 40, "edtInStatEtc", Ctl::Edit, "40", u"기타"},
    {"IN_CAUSE_GUBUN", u"부상자-부상원인-부상원인구분", 16, "cboInCause", Ctl::Combo, "E0037", u"부상원인"},
    {"IN_CAUSE_ETC", u"부상자-부상원인-기타", 40, "edtInCauseEtc", Ctl::Edit, "40", u"기타"},
    {"IN_FACTOR_GUBUN", u"부상자-부상요인-부상요인구분", 16, "cboInFactor", Ctl::Combo, "E0038", u"부상요인"},
    {"IN_FACTOR_ETC", u"부상자-부상요인-부상요인기타", 40, "edtInFactorEtc", Ctl::Edit, "40", u"기타"},
    {"IN_LEVEL_GUBUN", u"부상자-스키경력-수준구분", 16, "cboInLevel", Ctl::Combo, "E0039", u"수준"},
    {"IN_DAYSKI_GUBUN", u"부상자-스키경력-당일스키탄시간구분", 16, "cboInDaySki", Ctl::Combo, "E0040", u"당일 탄 시간"},
    {"IN_DAYUSE_GUBUN", u"부상자-스키경력-당스키장사용일수구분", 16, "cboInDayUse", Ctl::Combo, "E0041", u"사용일수"},
    {"IN_LECTURE_GUBUN", u"부상자-스키경력-강습이수구분", 16, "cboInLecture", Ctl::Combo, "E0042", u"강습이수"},
    {"IN_SKI_NAME", u"부상자-부상자장비-스키명", 40, "cboInSkiName", Ctl::SkiName, "E0053", u"사용장비"},
    {"IN_SKI_SIZE_GUBUN", u"부상자-부상자장비-스키사이즈구분", 16, "cboInSkiSize", Ctl::Combo, "E0010", u"스키사이즈"},
    {"IN_BINDING_NAME", u"부상자-부상자장비-바인딩명", 40, "edtInBindingName", Ctl::Edit, "40", u"바인딩명"},
    {"IN_BOOTS_NAME", u"부상자-부상자장비-부츠명", 40, "edtInBootsName", Ctl::Edit, "40", u"부츠명"},
    {"IN_BOOTS_SIZE_GUBUN", u"부상자-부상자장비-부츠사이즈구분", 16, "cboInBootsSize", Ctl::Combo, "E0011", u"부츠사이즈"},
    {"IN_ARTICLE_NAME", u"부상자-부상자장비-품명", 40, "edtInArticleName", Ctl::Edit, "40", u"품명"},
    {"IN_RENT_GUBUN", u"부상자-부상자장비-대여구분", 16, "cboInRent", Ctl::Combo, "E0043", u"대여구분"},
    {"IN_RENT_PLACE", u"부상자-부상자장비-대여장소", 40, "edtInRentPlace", Ctl::Edit, "40", u"대여장소"},
    {"IN_BINDING_TEST_GUBUN", u"부상자-부상자장비-바인딩테스트구분", 16, "cboInBindingTest", Ctl::Combo, "E0044", u"바인딩테스트"},
    {"IN_SKI_LOOSE_GUBUN", u"부상자-부상자장비-스키풀림구분", 16, "cboInSkiLoose", Ctl::Combo, "E0045", u"스키풀림"},
    {"IN_BINDING_STRENGTH_GUBUN", u"부상자-부상자장비-바인딩강도구분", 16, "cboInBindingStrength", Ctl::Combo, "E0046", u"바인딩강도"},
    {"IN_BINDING_LEFT_F", u"부상자-부상자장비-바인딩강도(좌앞)", 3, "wneInBindingLeftF", Ctl::Num, "3", u"바인딩강도(좌) 앞"},
    {"IN_BINDING_LEFT_B", u"부상자-부상자장비-바인딩강도(좌뒤)", 3, "wneInBindingLeftB", Ctl::Num, "3", u"바인딩강도(좌) 뒤"},
    {"IN_BINDING_RIGHT_F", u"부상자-부상자장비-바인딩강도(우앞)", 3, "wneInBindingRightF", Ctl::Num, "3", u"바인딩강도(우) 앞"},
    {"IN_BINDING_RIGHT_B", u"부상자-부상자장비-바인딩강도(우뒤)", 3, "wneInBindingRightB", Ctl::Num, "3", u"바인딩강도(우) 뒤"},
    {"WI_NAME", u"최초목격및사고경위-성명", 30, "edtWiName", Ctl::Edit, "30", u"성명"},
    {"WI_ID_NO", u"최초목격및사고경위-주민등록번호", 13, "wmeWiIdNo", Ctl::Mask, "999999-9999999", u"주민등록번호"},
    {"WI_TEL_NO", u"최초목격및사고경위-연락처", 20, "edtWiTelNo", Ctl::Edit, "20", u"연락처"},
    {"WI_ACC_STAT", u"최초목격및사고경위-접근시현장상황", 80, "edtWiAccStat", Ctl::Edit, "80", u"접근시 현장상황"},
    {"WI_TROB_DETAIL", u"최초목격및사고경위-사고발생경위", 80, "edtWiTrobDetail", Ctl::Edit, "80", u"사고발생경위"},
    {"PT_PHOTO_GUBUN", u"사진촬영-사진촬영여부", 16, "cboPtPhotoYn", Ctl::Combo, "E0051", u"사진촬영여부"},
    {"PT_PHOTO_NAME", u"사진촬영-사진촬영자", 30, "edtPtPhotoName", Ctl::Edit, "30", u"촬영자"},
    {"EV_METHOD_GUBUN", u"후송방법-후송방법구분", 16, "cboEvMethod", Ctl::Combo, "E0047", u"후송방법"},
    {"EV_MEANS_GUBUN", u"후송방법-후송수단구분", 16, "cboEvMeans", Ctl::Combo, "E0048", u"후송수단"},
    {"EV_ETC", u"후송방법-후송수단기타", 40, "edtEvEtc", Ctl::Edit, "40", u"후송수단 기타"},
    {"ME_SPOT_TIME", u"부상자조치-패트롤-현장도착시간", 4, "wmeMeSpotTime", Ctl::Mask, "99:99", u"현장도착시간"},
    {"ME_NAME", u"부상자조치-패트롤-성명", 30, "edtMeName", Ctl::Edit, "30", u"처리자"},
    {"ME_TEL_NO", u"부상자조치-패트롤-연락처", 20, "edtMeTelNo", Ctl::Edit, "20", u"연락처"},
    {"ME_EMERGENCY", u"부상자조치-패트롤-응급조치사항", 80, "edtMeEmergency", Ctl::Edit, "80", u"응급조치사항"},
    {"ME_MEDICAL_TIME", u"부상자조치-의무실-도착시간", 4, "wmeMeMedicalTime", Ctl::Mask, "99:99", u"도착시간"},
    {"ME_MEDICAL_NAME", u"부상자조치-의무실-의료진", 40, "edtMeMedicalName", Ctl::Edit, "40", u"의료진"},
    {"ME_PATIENT_STAT", u"부상자조치-의무실-환자상태", 80, "edtMePatientStat", Ctl::Edit, "80", u"환자상태"},
    {"ME_AFTER", u"부상자조치-의무실-조치사항", 80, "edtMeAfter", Ctl::Edit, "80", u"조치사항"},
    {"TE_MEANS_GUBUN", u"2차후송및귀가형태-후송수단구분", 16, "cboTeMeans", Ctl::Combo, "E0049", u"후송수단"},
    {"TE_OBJECT_GUBUN", u"2차후송및귀가형태-후송목적지구분", 16, "cboTeObject", Ctl::Combo, "E0050", u"후송목적지"},
    {"CO_NAME", u"충돌자신상-성명", 30, "edtCoName", Ctl::Edit, "30", u"성명"},
    {"CO_ID_NO", u"충돌자신상-주민등록번호", 13, "wmeCoIdNo", Ctl::Mask, "999999-9999999", u"주민등록번호"},
    {"CO_TEL_NO", u"충돌자신상-연락처", 20, "edtCoTelNo", Ctl::Edit, "20", u"연락처"},
    {"CO_ZIP_CODE", u"충돌자신상-우편번호", 6, "wmeCoZipCode", Ctl::Mask, "999-999", u"우편번호"},
    {"CO_ADDR1", u"충돌자신상-주소1", 60, "edtCoAddr1", Ctl::ReadOnly, "", u"주소"},
    {"CO_ADDR2", u"충돌자신상-주소2", 60, "edtCoAddr2", Ctl::Edit, "60", u"상세주소"},
    {"TROB_POINT_X", u"사고발생지점X좌표", 4, nullptr, Ctl::None, "", u""},
    {"TROB_POINT_Y", u"사고발생지점Y좌표", 4, nullptr, Ctl::None, "", u""},
    {"REGION_F_X", u"부상부위(앞)X좌표", 4, nullptr, Ctl::None, "", u""},
    {"REGION_F_Y", u"부상부위(앞)Y좌표", 4, nullptr, Ctl::None, "", u""},
    {"REGION_B_X", u"부상부위(뒤)X좌표", 4, nullptr, Ctl::None, "", u""},
    {"REGION_B_Y", u"부상부위(뒤)Y좌표", 4, nullptr, Ctl::None, "", u""},
};
constexpr int kFieldCount = int(std::size(kFields));

// Read through the personal-data function on the screens that show them masked.
const char *const kPersonal[] = {"IN_ADDR1", "IN_ADDR2", "IN_ID_NO", "IN_TEL_NO", "ME_TEL_NO", "CO_ID_NO", "CO_ADDR1", "CO_ADDR2"};

// A group box on a page: its title and the input object names in the order they are laid out.
// Names that match no input of the current kind are skipped.
struct Group
{
    const char16_t *title;
    std::vector<const char *> names;
};
struct Page
{
    const char16_t *title;
    std::vector<Group> groups;
};

// Page 0 of the entry screen: what the patrol writes at the scene.
const Page kEntryFirstPage = {
    u"기본사항 및 사고장소",
    {{u"기본사항", {"wlbTrobNo", "edtTrobTime", "cboTrobTime", "cboPeak", "cboTpCourse", "edtTpDetailDesc2", "cboInSkiLoose3"}},
     {u"부상자신상", {"edtInName", "cboInSex", "edtInAge", "wmeInZipCode", "edtInAddr1", "wlbInAddr2", "wmeInIdNo", "edtInTelNo"}},
     {u"부상부위", {"cboInPosition", "cboInDetAILail"}},
     {u"부상상태", {"cboInStat"}},
     {u"부상원인", {"cboInCause", "edtInCauseEtc2"}},
     {u"스키경력", {"cboInLevel", "cboInLecture", "cboInSkiName"}},
     {u"후송방법", {"cboEvMethod", "cboEvMeans"}},
     {u"패트롤 및 의무실 조치사항", {"wmeMeSpotTime", "edtMeName", "edtMeTelNo", "edtMeEmergency"}}}};

// Every field once, as the read-only screen shows them (the entry screen keeps
// the fields page 0 lacks on these pages, hidden).
const Page kPages[] = {
    {u"기본사항 및 사고장소",
     {{u"기본사항", {"wlbTrobNo", "edtTrobTime", "cboTrobTime", "cboPeak", "cboWeatherStat", "wneTemperature"}},
      {u"사고장소", {"cboTpCourse", "cboTpLift", "edtTpDetailDesc", "cboTpCourseLevel", "cboTpSnow", "cboTpSnowkind", "edtTpEtc",
                    "cboTpClassify"}}}},
    {u"부상자",
     {{u"부상자신상", {"edtInName", "cboInSex", "edtInAge", "wneInHeight", "wneInWeight", "wmeInZipCode", "edtInAddr1", "wlbInAddr2",
                      "wmeInIdNo", "edtInTelNo", "edtInJob"}},
      {u"부상부위", {"cboInPosition", "cboInDetAILail"}},
      {u"부상자장비", {"cboInSkiName", "cboInSkiSize", "edtInBindingName", "edtInBootsName", "cboInBootsSize", "edtInArticleName",
                      "cboInRent", "edtInRentPlace", "cboInBindingTest", "cboInSkiLoose", "cboInBindingStrength"}},
      {u"바인딩강도 (좌)", {"wneInBindingLeftF", "wneInBindingLeftB"}},
      {u"바인딩강도 (우)", {"wneInBindingRightF", "wneInBindingRightB"}},
      {u"부상상태", {"cboInStat", "edtInStatEtc"}},
      {u"부상원인", {"cboInCause", "edtInCauseEtc"}},
      {u"부상요인", {"cboInFactor", "edtInFactorEtc"}},
      {u"스키경력", {"cboInLevel", "cboInDaySki", "cboInDayUse", "cboInLecture"}}}},
    {u"기타",
     {{u"최초목격 및 사고경위", {"edtWiName", "wmeWiIdNo", "edtWiTelNo", "edtWiAccStat", "edtWiTrobDetail"}},
      {u"사진촬영여부", {"cboPtPhotoYn", "edtPtPhotoName"}},
      {u"후송방법", {"cboEvMethod", "cboEvMeans", "edtEvEtc"}},
      {u"패트롤 조치사항", {"wmeMeSpotTime", "edtMeName", "edtMeTelNo", "edtMeEmergency"}},
      {u"의무실 조치사항", {"wmeMeMedicalTime", "edtMeMedicalName", "edtMePatientStat", "edtMeAfter"}},
      {u"2차후송 및 귀가형태", {"cboTeMeans", "cboTeObject"}},
      {u"충돌자 신상", {"edtCoName", "wmeCoIdNo", "edtCoTelNo", "wmeCoZipCode", "edtCoAddr1", "edtCoAddr2"}}}},
};

// Columns whose inputs show numbers: a 0 there is as good as nothing.
bool isNumberColumn(int column)
{
    // A column past the table, which is the trailing TEMPERATURE or TROB_DATE column, is treated
    // as a temperature, so it counts as a number. For example, column 17 (IN_HEIGHT, Num) is a
    // number column and column 2 (IN_NAME) is not.
    const Ctl c = column < kFieldCount ? kFields[column].ctl : Ctl::Temperature;
    return c == Ctl::Num || c == Ctl::Temperature || c == Ctl::None;
}

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

} // namespace

// The Viewer body is wider (860 against 820). Entry searches by accident date; the other kinds
// search by a name box limited to 30 bytes, and Enter there runs the search.
TfrmEEI000::TfrmEEI000(Kind kind, QWidget *parent) : TfrmEZI010(parent), m_kind(kind)
{
    m_panBody->setFixedWidth(kind == Kind::Viewer ? 860 : 820);
    if (kind == Kind::Entry) {
        buildDateSearch(QStringLiteral("*사고일자"));
    } else {
        auto *label = new QLabel(QStringLiteral("*부상자명"));
        label->setObjectName(QStringLiteral("lblName"));
        m_edtName = new QLineEdit;
        m_edtName->setObjectName(QStringLiteral("Edt_Name"));
        LimitBytes(m_edtName, 30);
        m_edtName->setFixedWidth(140);
        addSearchField(label);
        addSearchField(m_edtName);
        watchInput(m_edtName);
        connect(m_edtName, &QLineEdit::returnPressed, this, [this] { bbtSearchClick(); });
        // Nothing here is ever saved.
        for (QWidget *b : {static_cast<QWidget *>(m_bbtSave), static_cast<QWidget *>(m_bbtAdd), static_cast<QWidget *>(m_bbtDelete)})
            b->hide();
    }

    // One select item per kFields entry, in table order, so each result column lines up with the
    // grid column built from the same entry.
    QStringList select;
    for (const Field &f : kFields) {
        const QString name = QLatin1String(f.field);
        bool personal = false;
        for (const char *p : kPersonal)
            personal = personal || name == QLatin1String(p);
        // TROB_NO comes back as four zero-padded digits ('FM0000'), so 12 shows as "0012". The
        // personal fields pass through FN_ZA010MS_04 on every kind except Viewer.
        if (name == QLatin1String("TROB_NO"))
            select << QStringLiteral("TO_CHAR(TROB_NO, 'FM0000') AS TROB_NO");
        else if (personal && kind != Kind::Viewer)
            select << QStringLiteral("FN_ZA010MS_04(%1) AS %1").arg(name);
        else
            select << name;
    }
    // The entry screen reads the temperature a second time as its last column.
    select << (kind == Kind::Entry ? QStringLiteral("TEMPERATURE") : QStringLiteral("TROB_DATE"));
    // Entry reads the accidents of one date and the look-ups read those of one exact injured name.
    // bbtSearchClick binds the parameter before each search.
    const QString filter = kind == Kind::Entry ? QStringLiteral("WHERE TROB_DATE = :TROB_DATE") : QStringLiteral("WHERE IN_NAME = :IN_NAME");
    qryQuery().setSql(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM EE010MS ") + filter);
    setSaveProcName(QStringLiteral("PR_EEI010_01"));

    // This order is needed: buildPages places the inputs that buildControls created, and
    // fillCodeLists indexes the grid's columns and looks up those same inputs.
    buildColumns();
    buildControls();
    buildPages();
    fillCodeLists();
}

// The first three columns, and on Entry also TP_COURSE_GUBUN (7) and IN_SEX (15), get fixed shown
// widths. The rest pass 0 and keep column()'s default.
void TfrmEEI000::buildColumns()
{
    QVector<DataGridColumn> columns;
    const bool entry = m_kind == Kind::Entry;
    for (int i = 0; i < kFieldCount; ++i) {
        const Field &f = kFields[i];
        int shownWidth = 0;
        if (i == 0)
            shownWidth = 60;
        else if (i == 1)
            shownWidth = 64;
        else if (i == 2)
            shownWidth = 80;
        else if (entry && i == 7)
            shownWidth = 90;
        else if (entry && i == 15)
            shownWidth = 50;
        DataGridColumn c = column(QLatin1String(f.field), text(f.title), f.width, shownWidth);
        if (i == 0)
            c.alignment = Qt::AlignCenter;
        columns << c;
    }
    // The trailing column must match the last select item in the constructor: TEMPERATURE a second
    // time on Entry, TROB_DATE otherwise.
    if (entry)
        columns << column(QStringLiteral("TEMPERATURE"), QStringLiteral("기온"), 16);
    else
        columns << column(QStringLiteral("TROB_DATE"), QStringLiteral("사고일자"), 8, 80);
    SetGridColumns(columns);
}

void TfrmEEI000::buildControls()
{
    // Each input is registered under its object name in m_controls and m_captions and bound by its
    // column title. HintOf and StoreControl later find the column through that title.
    const auto add = [this](const QString &name, QWidget *w, const QString &title, const QString &caption) {
        w->setObjectName(name);
        m_controls.insert(name, w);
        m_captions.insert(name, caption);
        BindControl(w, title);
    };
    for (const Field &f : kFields) {
        // The coordinate fields have no input; the markers on the picture pages write their cells.
        if (!f.name)
            continue;
        const QString name = QLatin1String(f.name);
        const QString title = text(f.title);
        const QString arg = QLatin1String(f.arg);
        QWidget *w = nullptr;
        switch (f.ctl) {
        case Ctl::Label: {
            auto *l = new QLabel(m_panBody);
            l->setFrameShape(QFrame::StyledPanel);
            l->setMinimumWidth(80);
            w = l;
            break;
        }
        case Ctl::Edit:
        case Ctl::ReadOnly: {
            auto *e = new QLineEdit(m_panBody);
            if (f.ctl == Ctl::ReadOnly) {
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
            } else {
                // arg holds the most bytes, for example "80" for TP_DETAIL_DESC.
                LimitBytes(e, arg.toInt());
            }
            w = e;
            break;
        }
        case Ctl::Digits: {
            // An age: digits only, two of them on the entry screen.
            const int digits = m_kind == Kind::Entry ? arg.toInt() : 3;
            auto *e = new QLineEdit(m_panBody);
            e->setMaxLength(digits);
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), e));
            e->setFixedWidth(50);
            w = e;
            break;
        }
        case Ctl::Mask: {
            auto *m = new MaskEdit(m_panBody);
            m->setEditMask(arg);
            // The width follows the mask length: "99:99" gives 5 × 9 + 16 = 61, and
            // "999999-9999999" gives 14 × 9 + 16 = 142.
            m->setFixedWidth(arg.size() * 9 + 16);
            w = m;
            break;
        }
        case Ctl::Num:
        case Ctl::Temperature: {
            auto *n = new NumEdit(m_panBody);
            n->setMaxDigits(arg.toInt());
            // Only the temperature takes one decimal and a minus sign. Height, weight and binding
            // strength stay whole and positive.
            if (f.ctl == Ctl::Temperature) {
                n->setDecimals(1);
                n->setAllowNegative(true);
            }
            n->setAlignment(Qt::AlignRight);
            n->setFixedWidth(70);
            w = n;
            break;
        }
        case Ctl::SkiName:
            // On Viewer the ski name is a free text input named edtInSkiName, so a name outside
            // the code list still shows. continue skips the add below, because add is already
            // called here. On the other kinds this case falls through to a code combo.
            if (m_kind == Kind::Viewer) {
                auto *e = new QLineEdit(m_panBody);
                LimitBytes(e, 40);
                add(QStringLiteral("edtInSkiName"), e, title, text(f.caption));
                continue;
            }
            [[fallthrough]];
        case Ctl::Combo: {
            auto *c = new CodeCombo(m_panBody);
            c->setMinimumWidth(150);
            w = c;
            break;
        }
        case Ctl::None:
            break;
        }
        if (w)
            add(name, w, title, text(f.caption));
    }
    // These extra inputs carry the same titles as edtTpDetailDesc, edtInCauseEtc and
    // cboInSkiLoose, so they bind to the same grid columns as the original inputs.
    if (m_kind == Kind::Entry) {
        // Second inputs of three fields on the first page.
        auto *desc = new QLineEdit(m_panBody);
        LimitBytes(desc, 80);
        add(QStringLiteral("edtTpDetailDesc2"), desc, QStringLiteral("사고장소-구체적기술"), QStringLiteral("구체적기술"));
        auto *cause = new QLineEdit(m_panBody);
        LimitBytes(cause, 40);
        add(QStringLiteral("edtInCauseEtc2"), cause, QStringLiteral("부상자-부상원인-기타"), QStringLiteral("기타"));
        auto *loose = new CodeCombo(m_panBody);
        loose->setMinimumWidth(150);
        add(QStringLiteral("cboInSkiLoose3"), loose, QStringLiteral("부상자-부상자장비-스키풀림구분"), QStringLiteral("스키풀림"));
    } else if (m_kind == Kind::Viewer) {
        // The read-only screen marks what the entry screen requires.
        for (const char *n : {"edtTrobTime", "edtInName", "edtInAge", "wmeInIdNo", "edtInTelNo", "wmeMeSpotTime", "edtMeName", "edtMeTelNo"})
            m_captions[QLatin1String(n)].prepend(QLatin1Char('*'));
    }
    // The name caption is set after the starring loop, so Viewer ends up with "*부상자명" and the
    // others with the plain caption, whatever the table says.
    if (m_kind == Kind::Viewer)
        m_captions[QStringLiteral("edtInName")] = QStringLiteral("*부상자명");
    else
        m_captions[QStringLiteral("edtInName")] = QStringLiteral("부상자명");

    auto *peak = control<CodeCombo>("cboPeak");
    connect(peak, &QComboBox::currentIndexChanged, this, &TfrmEEI000::peakChanged);
    connect(control<MaskEdit>("edtTrobTime"), &QLineEdit::textChanged, this, &TfrmEEI000::timeChanged);
    control<QLineEdit>("edtInName")->installEventFilter(this);
    // The same wiring is applied to the injured person's zip code and address and to the other
    // party's zip code and address.
    for (const auto &[zipName, addrName] : {std::pair{"wmeInZipCode", "edtInAddr1"}, std::pair{"wmeCoZipCode", "edtCoAddr1"}}) {
        auto *zip = control<MaskEdit>(zipName);
        auto *address = control<QLineEdit>(addrName);
        zip->installEventFilter(this);
        // textEdited fires only on user typing, not on setText, so loading a row never marks a zip
        // code as typed. eventFilter looks up an address only when this flag is set.
        connect(zip, &QLineEdit::textEdited, this, [this, zip] { m_zipTyped[zip] = true; });
        // A changed zip code no longer holds the address looked up from it.
        connect(zip, &QLineEdit::textChanged, this, [this, address] {
            if (!isLoading())
                address->clear();
        });
    }
}

void TfrmEEI000::buildPages()
{
    // Lays the pages out into m_pages inside the body and sets the tab order in the order the
    // inputs were placed.
    auto *outer = new QVBoxLayout(m_panBody);
    outer->setContentsMargins(4, 4, 4, 4);
    m_pages = new QTabWidget(m_panBody);
    m_pages->setObjectName(QStringLiteral("pgcPages"));
    outer->addWidget(m_pages);

    // Holds the object names already laid out. A later page naming the same input skips it, so
    // each input lives in exactly one group: on Entry, the first page that names it.
    QSet<QString> placed;
    QList<QWidget *> order;
    const auto buildPage = [&](const Page &page) {
        auto *widget = new QWidget;
        widget->setObjectName(QStringLiteral("tabPage%1").arg(m_pages->count()));
        auto *grid = new QGridLayout(widget);
        grid->setContentsMargins(4, 4, 4, 4);
        int at = 0;
        // The groups fill two columns top-down, perColumn per column, rounded up. With 9 groups,
        // perColumn is 5: groups 0–4 go to column 0 and groups 5–8 to column 1. A group skipped
        // for having no inputs does not advance at.
        const int perColumn = int(page.groups.size() + 1) / 2;
        for (const Group &g : page.groups) {
            QList<QWidget *> inputs;
            for (const char *n : g.names) {
                const QString name = QLatin1String(n);
                QWidget *w = m_controls.value(name);
                // Viewer has no cboInSkiName, so its slot takes the free-text ski name input.
                if (m_kind == Kind::Viewer && name == QLatin1String("cboInSkiName"))
                    w = m_controls.value(QStringLiteral("edtInSkiName"));
                if (!w || placed.contains(w->objectName()))
                    continue;
                placed.insert(w->objectName());
                inputs << w;
            }
            if (inputs.isEmpty())
                continue;
            auto *box = new QGroupBox(text(g.title), widget);
            auto *form = new QGridLayout(box);
            form->setContentsMargins(6, 4, 6, 4);
            form->setVerticalSpacing(2);
            int row = 0;
            for (QWidget *w : inputs) {
                auto *caption = new QLabel(m_captions.value(w->objectName()), box);
                // The label is named after the input with its three-letter prefix swapped:
                // edtInName gives lblInName.
                caption->setObjectName(QStringLiteral("lbl") + w->objectName().mid(3));
                w->setParent(box);
                form->addWidget(caption, row, 0);
                form->addWidget(w, row, 1);
                order << w;
                const QString zipButton = w->objectName() == QLatin1String("wmeInZipCode")   ? QStringLiteral("bbtInZipCode")
                                          : w->objectName() == QLatin1String("wmeCoZipCode") ? QStringLiteral("bbtCoZipCode")
                                                                                              : QString();
                if (!zipButton.isEmpty()) {
                    auto *b = new QToolButton(box);
                    b->setObjectName(zipButton);
                    b->setText(QStringLiteral("…"));
                    b->setFocusPolicy(Qt::NoFocus);
                    form->addWidget(b, row, 2);
                    auto *zip = qobject_cast<MaskEdit *>(w);
                    const bool injured = zipButton == QLatin1String("bbtInZipCode");
                    // The button picks only while it is enabled, so a disabled button does nothing
                    // even if a click reaches this handler.
                    connect(b, &QToolButton::clicked, this, [this, b, zip, injured] {
                        if (b->isEnabled())
                            PickZipInto(zip, control<QLineEdit>(injured ? "edtInAddr1" : "edtCoAddr1"),
                                    m_controls.value(injured ? QStringLiteral("wlbInAddr2") : QStringLiteral("edtCoAddr2")));
                    });
                }
                ++row;
            }
            form->setColumnStretch(1, 1);
            grid->addWidget(box, at % perColumn, at / perColumn);
            ++at;
        }
        grid->setRowStretch(perColumn, 1);
        m_pages->addTab(widget, text(page.title));
        return widget;
    };

    // Page 0 holds the fields written at the scene. kPages follows so that the inputs page 0 lacks
    // still get a parent and a binding, but those tabs are hidden.
    if (m_kind == Kind::Entry) {
        buildPage(kEntryFirstPage);
        const int first = m_pages->count();
        // The rest of the record: kept, bound and saved, not shown.
        for (const Page &p : kPages)
            buildPage(p);
        for (int i = first; i < m_pages->count(); ++i)
            m_pages->setTabVisible(i, false);
        // The first hidden page is renamed; it stays hidden.
        m_pages->setTabText(first, QStringLiteral("사고장소 상세"));
    } else {
        for (const Page &p : kPages)
            buildPage(p);
    }
    // The three picture pages come last on every kind. On Entry they follow the hidden pages, so
    // they are the visible tabs after page 0.
    for (int which = 0; which < 3; ++which)
        m_pages->addTab(buildPicturePage(which), which == 0 ? QStringLiteral("사고발생지점")
                                                 : which == 1 ? QStringLiteral("부상부위(앞)")
                                                              : QStringLiteral("부상부위(뒤)"));
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

QWidget *TfrmEEI000::buildPicturePage(int which)
{
    static const char *const markerNames[] = {"imgPeakPoint", "imgRegionPointF", "imgRegionPointB"};
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tabPicture%1").arg(which));
    auto *layout = new QVBoxLayout(page);
    auto *panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("panPicture%1").arg(which));
    // The accident-point page holds both slope pictures, and peakChanged shows one of them. The
    // panel takes the first picture's size.
    if (which == 0) {
        m_imgPeak1 = new VectorPicture(QStringLiteral(":/patrol/pictures/slope1.pic"), panel);
        m_imgPeak1->setObjectName(QStringLiteral("imgPeak1"));
        m_imgPeak2 = new VectorPicture(QStringLiteral(":/patrol/pictures/slope2.pic"), panel);
        m_imgPeak2->setObjectName(QStringLiteral("imgPeak2"));
        m_imgPeak2->hide();
        panel->setFixedSize(m_imgPeak1->size());
    } else {
        auto *body = new VectorPicture(which == 1 ? QStringLiteral(":/patrol/pictures/body_front.pic")
                                                  : QStringLiteral(":/patrol/pictures/body_back.pic"),
                                       panel);
        body->setObjectName(which == 1 ? QStringLiteral("imgRegionF") : QStringLiteral("imgRegionB"));
        panel->setFixedSize(body->size());
    }
    // The marker is raised above the picture so that it stays draggable. Its drag writes
    // coordinates through markerDragged, and placeMarkers moves it back from the grid.
    auto *marker = new DragMarker(panel);
    marker->setObjectName(QLatin1String(markerNames[which]));
    marker->raise();
    m_markers[which] = marker;
    connect(marker, &DragMarker::dragged, this, [this, which] { markerDragged(which); });
    layout->addWidget(panel, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
    return page;
}

void TfrmEEI000::fillCodeLists()
{
    try {
        for (int i = 0; i < kFieldCount; ++i) {
            const Field &f = kFields[i];
            if (f.ctl != Ctl::Combo && f.ctl != Ctl::SkiName)
                continue;
            const QString head = QLatin1String(f.arg);
            // The column's list is the whole code list; a combo may show part of it.
            CodeCombo all;
            all.addItemValue(QString(), QString());
            FillCodeCombo(&all, head);
            const QStringList items = all.items();
            // The ski name is stored as the name itself.
            const QStringList values = f.ctl == Ctl::SkiName ? items : all.values();
            // The read-only screen keeps any ski name as typed.
            if (!(f.ctl == Ctl::SkiName && m_kind == Kind::Viewer))
                m_rgrGrid->setPickList(i, items, values);
            QList<CodeCombo *> combos;
            if (auto *c = control<CodeCombo>(f.name))
                combos << c;
            // Index 46 is IN_SKI_LOOSE_GUBUN. Its second combo on Entry's first page must offer
            // the same list as the original.
            if (i == 46 && m_controls.contains(QStringLiteral("cboInSkiLoose3")))
                combos << control<CodeCombo>("cboInSkiLoose3");
            for (CodeCombo *c : combos) {
                // Signals stay blocked while the items are replaced, so that filling cboPeak or
                // the course combo does not run peakChanged or store a value into the row.
                const QSignalBlocker block(c);
                c->clearItems();
                c->setItemsAndValues(items, values);
                c->setCurrentIndex(0);
            }
        }
    } catch (const DbError &e) {
        ShowError(e.message());
    }
}

// The current course code is kept across the refill. An empty area loads the whole E0006 list;
// area "1" passes {"C", "1"} to FillCodeCombo. If the kept code is not in the new list, the blank
// entry is selected.
void TfrmEEI000::fillCourses(const QString &area)
{
    auto *course = control<CodeCombo>("cboTpCourse");
    const QSignalBlocker block(course);
    const QString kept = course->value();
    course->clearItems();
    course->addItemValue(QString(), QString());
    try {
        FillCodeCombo(course, QStringLiteral("E0006"), area.isEmpty() ? QStringList{} : QStringList{QStringLiteral("C"), area});
    } catch (const DbError &e) {
        ShowError(e.message());
    }
    course->setValue(kept);
    if (course->currentIndex() < 0)
        course->setCurrentIndex(0);
}

// P1 and P2 switch between the two slope pictures; any other value, including blank, leaves the
// shown picture as it was.
void TfrmEEI000::peakChanged()
{
    const QString peak = control<CodeCombo>("cboPeak")->value();
    if (peak == QLatin1String("P1") || peak == QLatin1String("P2")) {
        m_imgPeak1->setVisible(peak == QLatin1String("P1"));
        m_imgPeak2->setVisible(peak == QLatin1String("P2"));
    }
    // Only the entry screen narrows the courses to the area; the look-ups show them all.
    if (m_kind != Kind::Entry)
        return;
    auto *course = control<CodeCombo>("cboTpCourse");
    const QString before = course->value();
    // The area is the last character of the peak code: "P2" gives "2". A blank peak gives the
    // whole course list.
    fillCourses(peak.isEmpty() ? QString() : peak.right(1));
    // A course of another area is no longer the record's course.
    if (!isLoading() && course->value() != before)
        StoreControl(course);
}

// Accepts four digits from 0000 to 2359, plus 2400. "930" is rejected for length and "1260" for
// its minutes.
bool TfrmEEI000::isClock(const QString &hhmm)
{
    static const QRegularExpression clock(QStringLiteral("^(([01][0-9]|2[0-3])[0-5][0-9]|2400)$"));
    return clock.match(hhmm).hasMatch();
}

void TfrmEEI000::timeChanged()
{
    if (isLoading())
        return;
    const QString t = control<MaskEdit>("edtTrobTime")->value().trimmed();
    // A time being typed or one the clock does not have chooses nothing.
    if (!isClock(t))
        return;
    // The four-digit strings compare in time order. For example, "0915" is past "0830" and not
    // past "1200", so it gives position 0. A time before 0630 chooses no class and leaves the
    // combo as it is.
    int position = -1;
    if (t >= QLatin1String("0630") && t <= QLatin1String("0830"))
        position = 3;
    else if (t > QLatin1String("0830") && t <= QLatin1String("1200"))
        position = 0;
    else if (t > QLatin1String("1200") && t <= QLatin1String("1630"))
        position = 1;
    else if (t > QLatin1String("1630") && t <= QLatin1String("2200"))
        position = 2;
    else if (t > QLatin1String("2200"))
        position = 4;
    if (position < 0)
        return;
    auto *cls = control<CodeCombo>("cboTrobTime");
    // Positions count the code list, not the blank entry in front of it.
    const int blank = cls->count() > 0 && cls->values().first().isEmpty() ? 1 : 0;
    if (position + blank < cls->count())
        cls->setCurrentIndex(position + blank);
}

void TfrmEEI000::markerDragged(int which)
{
    // The read-only screens move the marker on the screen only.
    const int row = m_rgrGrid->currentRow();
    // Nothing is written on the look-up kinds or with no current row, so a drag there only moves
    // the marker.
    if (!writes() || row < 0 || m_rgrGrid->rowCount() == 0)
        return;
    const QPoint at = m_markers[which]->pos();
    m_modified = true;
    // Each marker's x and y cells sit side by side, starting at kFirstMarkerColumn: marker 0 is
    // the accident point, 1 the front and 2 the back body picture.
    m_rgrGrid->setCell(row, kFirstMarkerColumn + 2 * which, QString::number(at.x()));
    m_rgrGrid->setCell(row, kFirstMarkerColumn + 2 * which + 1, QString::number(at.y()));
}

void TfrmEEI000::placeMarkers()
{
    const int row = m_rgrGrid->currentRow();
    for (int which = 0; which < 3; ++which) {
        // With no current row, every marker goes to (0,0).
        const int x = row < 0 ? 0 : m_rgrGrid->cell(row, kFirstMarkerColumn + 2 * which).toInt();
        const int y = row < 0 ? 0 : m_rgrGrid->cell(row, kFirstMarkerColumn + 2 * which + 1).toInt();
        m_markers[which]->place(QPoint(x, y));
    }
}

// Wraps the base's copy of the row into the inputs and then repairs what the base shows
// differently: number cells, the temperature, empty numbers and the code combos.
void TfrmEEI000::ShowRow()
{
    const int row = m_rgrGrid->currentRow();
    if (m_rgrGrid->rowCount() == 0 || row < 0)
        return;
    // The base shows numbers as whole numbers and writes 0 into empty ones; the
    // temperature keeps its decimal and stays empty when nobody gave it.
    const int last = m_rgrGrid->columnCount() - 2;
    QList<QPair<int, QString>> kept;
    for (int c = 0; c <= last; ++c)
        if (isNumberColumn(c))
            kept << qMakePair(c, m_rgrGrid->cell(row, c));
    TfrmEZI010::ShowRow();
    // Marks the screen as loading while the inputs are set, so that the handlers checking
    // isLoading (zip address clearing, course storing) leave the row alone.
    m_loading = true;
    for (const auto &[c, value] : kept)
        m_rgrGrid->setCell(row, c, value);
    // Column 6 is TEMPERATURE. For example, a stored "-3.5" shows as -3.5, and an empty cell
    // leaves the input empty rather than showing 0.
    const QString temperature = m_rgrGrid->cell(row, 6);
    auto *wne = control<NumEdit>("wneTemperature");
    if (temperature.trimmed().isEmpty())
        wne->clear();
    else
        wne->setValue(temperature.toDouble());
    // The other number inputs are cleared when their cell is empty, so an unknown height or
    // binding strength does not show as 0.
    for (int c = 0; c < kFieldCount; ++c) {
        if (!isNumberColumn(c) || kFields[c].ctl == Ctl::None || kFields[c].ctl == Ctl::Temperature)
            continue;
        if (m_rgrGrid->cell(row, c).trimmed().isEmpty())
            control<NumEdit>(kFields[c].name)->clear();
    }
    // Code inputs show the code of their cell, whatever part of the list they hold.
    peakChanged();
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        auto *combo = qobject_cast<CodeCombo *>(it.value());
        if (!combo)
            continue;
        // Each combo finds its column by the title it is bound to. This also sets the second
        // skis-loose combo, which shares its title with cboInSkiLoose.
        const int c = m_rgrGrid->columnOfTitle(HintOf(combo));
        if (c < 0)
            continue;
        const QString code = m_rgrGrid->cell(row, c);
        combo->setValue(code);
        // A stored course outside the area's list reloads the whole list, so the record's course
        // is still shown.
        if (combo->currentIndex() < 0 && it.key() == QLatin1String("cboTpCourse")) {
            fillCourses(QString()); // a course outside the area's list is still shown
            combo->setValue(code);
        }
        if (combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
    }
    placeMarkers();
    m_loading = false;
}

// Writes one input's value into the current row, but only after a user edit (m_modified), and
// never on an empty grid.
void TfrmEEI000::StoreControl(QWidget *control)
{
    const int row = m_rgrGrid->currentRow();
    if (!m_modified || m_rgrGrid->rowCount() == 0 || row < 0)
        return;
    const QString hint = HintOf(control);
    auto *combo = qobject_cast<CodeCombo *>(control);
    auto *num = qobject_cast<NumEdit *>(control);
    const bool temperature = control->objectName() == QLatin1String("wneTemperature");
    // Everything except code combos, the temperature and empty number inputs goes to the base.
    // Those three cases are written here: the combo's code, the temperature with one decimal (for
    // example "-3.5"), or an empty cell.
    if (!combo && !temperature && !(num && num->text().trimmed().isEmpty())) {
        TfrmEZI010::StoreControl(control);
        return;
    }
    QString value;
    if (combo)
        value = combo->value(); // the code itself, never a position in a shortened list
    else if (temperature && !num->text().trimmed().isEmpty())
        value = QString::number(num->value(), 'f', 1);
    // Every column with the input's title gets the value, so both inputs sharing a title keep one
    // cell in step.
    for (int c = 0; c < m_rgrGrid->columnCount(); ++c)
        if (m_rgrGrid->column(c).title == hint)
            m_rgrGrid->setCell(row, c, value);
}

// A row counts as blank when every cell before the last one is empty, holds the default ski name,
// or is a number column worth 0, such as a height of "0" or a marker at 0.
bool TfrmEEI000::isBlankRow(int row) const
{
    const int temp = m_rgrGrid->columnCount() - 1;
    // A row whose last cell holds "Y" is never blank, and neither is a row index outside the grid.
    if (row < 0 || row >= m_rgrGrid->rowCount() || temp < 0 || m_rgrGrid->cell(row, temp) == QLatin1String("Y"))
        return false;
    for (int c = 0; c < temp; ++c) {
        const QString cell = m_rgrGrid->cell(row, c).trimmed();
        if (cell.isEmpty() || (c == kSkiNameColumn && cell == kSkiDefault))
            continue;
        if (isNumberColumn(c) && cell.toDouble() == 0)
            continue;
        return false;
    }
    return true;
}

// Puts the default ski name into the current row on the writing screens. A row whose last cell
// holds "Y" is skipped.
void TfrmEEI000::setNewRowDefaults()
{
    const int row = m_rgrGrid->currentRow();
    auto *ski = control<CodeCombo>("cboInSkiName");
    if (!writes() || !ski || row < 0 || m_rgrGrid->cell(row, m_rgrGrid->columnCount() - 1) == QLatin1String("Y"))
        return;
    // m_modified is forced on so that StoreControl writes the default, and it is then restored. A
    // row holding only the default therefore raises no question about unsaved changes.
    const bool modified = m_modified;
    ski->setValue(kSkiDefault);
    m_modified = true;
    StoreControl(ski);
    // A default is not an edit: leaving the row untouched asks nothing.
    m_modified = modified;
}

bool TfrmEEI000::bbtSearchClick()
{
    if (!searchUsable())
        return false;
    // Entry always searches the work date. The look-ups search the trimmed name, so " 홍" and "홍"
    // find the same rows.
    if (m_kind == Kind::Entry)
        qryQuery().setParam(QStringLiteral("TROB_DATE"), WorkDate());
    else
        qryQuery().setParam(QStringLiteral("IN_NAME"), m_edtName->text().trimmed());
    if (!TfrmEZI010::bbtSearchClick())
        return false;
    // An empty number in the first cell of the current row counts as no result on ByName: the grid
    // and inputs are cleared, and a notice is shown in place of a blank row.
    if (m_kind == Kind::ByName && m_rgrGrid->cell(m_rgrGrid->currentRow(), 0).trimmed().isEmpty()) {
        ClearGrid();
        ClearControls();
        ShowInfo(QStringLiteral("검색결과가 없습니다."));
        return true;
    }
    // After every successful search, add or save, the current row gets the ski default and the
    // first page is shown.
    setNewRowDefaults();
    m_pages->setCurrentIndex(0);
    return true;
}

bool TfrmEEI000::bbtAddClick()
{
    if (!TfrmEZI010::bbtAddClick())
        return false;
    setNewRowDefaults();
    m_pages->setCurrentIndex(0);
    return true;
}

bool TfrmEEI000::bbtSaveClick()
{
    if (!TfrmEZI010::bbtSaveClick())
        return false;
    setNewRowDefaults();
    ShowInfo(QStringLiteral("정상적으로 저장 되었습니다."));
    return true;
}

// Cancel also empties the name box on the look-ups and moves the markers back to the current row's
// stored points.
bool TfrmEEI000::bbtCancelClick()
{
    if (!TfrmEZI010::bbtCancelClick())
        return false;
    if (m_edtName)
        m_edtName->clear();
    placeMarkers();
    return true;
}

bool TfrmEEI000::SaveData()
{
    // The work date goes to the procedure with every save, beside the base's parameters.
    prcSaveData().setParam(QStringLiteral("ATROB_DATE"), WorkDate());
    return TfrmEZI010::SaveData();
}

bool TfrmEEI000::hasUnsavedChanges() const
{
    // The look-up screens cannot save, so they have nothing to lose.
    return writes() && TfrmEZI010::hasUnsavedChanges();
}

// Only visible tabs are chosen, so on Entry an input on a hidden page does not switch the view.
void TfrmEEI000::showPageOf(QWidget *control)
{
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->isAncestorOf(control) && m_pages->isTabVisible(i))
            m_pages->setCurrentIndex(i);
}

bool TfrmEEI000::need(QWidget *control, const QString &caption)
{
    showPageOf(control);
    return missing(caption, control);
}

// The check order is the order of the prompts: the accident time must be present and a real clock
// time; then the name, age, ID number and phone must each be present; then the scene arrival time,
// which is optional, must be a clock time when given.
bool TfrmEEI000::CheckRow()
{
    // The look-up screens save nothing, so a record they show never holds the user.
    if (!writes())
        return true;
    auto *time = control<MaskEdit>("edtTrobTime");
    if (time->value().trimmed().isEmpty())
        return need(time, m_captions.value(time->objectName()));
    if (!isClock(time->value().trimmed())) {
        showPageOf(time);
        return wrong(m_captions.value(time->objectName()), time);
    }
    for (const char *name : {"edtInName", "edtInAge", "wmeInIdNo", "edtInTelNo"}) {
        auto *w = m_controls.value(QLatin1String(name));
        // The ID number is a masked input and is read through value(); the others are plain line
        // edits read through text().
        const QString value = qobject_cast<MaskEdit *>(w) ? static_cast<MaskEdit *>(w)->value() : static_cast<QLineEdit *>(w)->text();
        if (value.trimmed().isEmpty())
            return need(w, m_captions.value(QLatin1String(name)));
    }
    auto *spot = control<MaskEdit>("wmeMeSpotTime");
    if (!spot->value().trimmed().isEmpty() && !isClock(spot->value().trimmed())) {
        showPageOf(spot);
        return wrong(m_captions.value(spot->objectName()), spot);
    }
    return true;
}

// A blank zip code looks nothing up and keeps the address. A lookup error is shown and the address
// is left as it was.
void TfrmEEI000::zipTyped(MaskEdit *zip, QLineEdit *address)
{
    const QString code = zip->value().trimmed();
    if (code.isEmpty())
        return;
    try {
        address->setText(GetZipAddress(code).trimmed());
    } catch (const DbError &e) {
        ShowError(e.message());
    }
}

bool TfrmEEI000::eventFilter(QObject *watched, QEvent *event)
{
    auto *zip = qobject_cast<MaskEdit *>(watched);
    const bool injured = zip && zip == m_controls.value(QStringLiteral("wmeInZipCode"));
    const bool other = zip && zip == m_controls.value(QStringLiteral("wmeCoZipCode"));
    // F1 in either zip code opens the picker, which fills the zip code and the address and then
    // moves to the detail address. The key is consumed even when the input is disabled.
    if (injured || other) {
        auto *address = control<QLineEdit>(injured ? "edtInAddr1" : "edtCoAddr1");
        QWidget *next = m_controls.value(injured ? QStringLiteral("wlbInAddr2") : QStringLiteral("edtCoAddr2"));
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            if (zip->isEnabled())
                PickZipInto(zip, address, next);
            return true;
        }
        // The flag is cleared before the lookup, so a second focus-out without new typing does not
        // look up again.
        if (event->type() == QEvent::FocusOut && m_zipTyped.value(zip)) {
            // Only a code the user typed is looked up; passing through keeps the saved address.
            m_zipTyped[zip] = false;
            zipTyped(zip, address);
        }
    } else if (watched == m_controls.value(QStringLiteral("edtInName")) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter without modifiers in the injured name moves focus to the sex combo and is
        // consumed, so it does not reach the base's key handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            m_controls.value(QStringLiteral("cboInSex"))->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return TfrmEZI010::eventFilter(watched, event);
}
