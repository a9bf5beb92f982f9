/*
 * Member registration: a read-only list from BA040MS sits beside a detail panel with one input per
 * field, some shown and the rest hidden. The field number is the index into Fields, the grid
 * columns and m_edits alike, so a cell, its input and its procedure parameter line up. Entering a
 * row loads the inputs, and some edits flow straight back into the row. m_detailDirty lets row
 * moves, Add and Cancel ask before dropping edits. Save validates, calls PR_EGI020_01 in a
 * transaction and copies the stored values back into the current row.
 */
#include "EGI020.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EZC000.h"
#include "FormHelpers.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredProc.h"
#include "WaitCursor.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Indices into Fields. Fields the code names are listed here; the rest are used by number, such as
// 2 for MEMBER_NAME_ENG. FieldCount sizes both Fields and m_edits.
enum Field {
    MemberNo = 0, MemberName = 1, IdNo = 3, SexCode = 4, MainMemberNo = 11, EMail = 16, HomeTel = 17, MobileTel = 21,
    HomePost = 22, HomeAddress1 = 23, HomeAddress2 = 24, UseDateFrom = 28, UseDateTo = 29, MemberGroup = 30, GuestType = 31,
    GolfCode = 32, UseRoomType = 33, FieldCount = 35
};

// This order is both the grid column order and the SELECT order, so cell(row, f) and Fields[f]
// name the same field.
const char *const Fields[FieldCount] = {
    "MEMBER_NO",     "MEMBER_NAME",     "MEMBER_NAME_ENG", "ID_NO",         "SEX_CODE",        "NATION_CODE",
    "PASSWORD_NO",   "BIRTH_DAY",       "CALENDAR_CODE",   "MEMORIAL_DAY",  "MEMORIAL_DAY_CODE", "MAIN_MEMBER_NO",
    "JOB_CODE",      "COMPANY_NAME",    "POST_NAME",       "OFFICE_POSITION", "E_MAIL",        "HOME_TEL",
    "HOME_FAX",      "OFFICE_TEL",      "OFFICE_FAX",      "MOBILE_TEL",    "HOME_POST",       "HOME_ADDRESS1",
    "HOME_ADDRESS2", "OFFICE_POST",     "OFFICE_ADDRESS1", "OFFICE_ADDRESS2", "USE_DATE_FROM", "USE_DATE_TO",
    "MEMBER_GROUP_CODE", "GUEST_TYPE",  "GOLF_CODE",       "USE_ROOM_TYPE", "MEMBER_REMARK"};

// The visible detail controls: field, caption, most characters.
struct Shown
{
    int field;
    const char16_t *caption;
    // Passed to setMaxLength for line edits. The 0 belongs to the sex combo, which is not a line
    // edit and skips that call.
    int length;
};
// Also sets the top-to-bottom order of the detail form; every field missing here goes into the
// hidden panel.
const Shown ShownFields[] = {
    {MemberNo, u"회원번호 :", 10},    {MemberName, u"회원명 :", 30},     {2, u"영문명 :", 30},
    {IdNo, u"주민번호 :", 13},        {SexCode, u"성 별 :", 0},          {EMail, u"E-Mail :", 50},
    {HomeTel, u"자택전화 :", 20},     {MobileTel, u"휴대폰 :", 20},      {HomePost, u"우편번호 :", 6},
    {HomeAddress1, u"주소1 :", 50},   {HomeAddress2, u"주소2 :", 50},    {UseDateFrom, u"사용시작일자 :", 8},
    {UseDateTo, u"사용종료일자 :", 8}};

// Grid titles of the list; a field without a title is a hidden column.
QString gridTitle(int field)
{
    switch (field) {
    case MemberNo: return QStringLiteral("회원번호");
    case MemberName: return QStringLiteral("회원명");
    case MainMemberNo: return QStringLiteral("주회원번호");
    case HomeTel: return QStringLiteral("자택전화");
    case MobileTel: return QStringLiteral("휴대폰");
    case UseDateFrom: return QStringLiteral("사용시작일자");
    case UseDateTo: return QStringLiteral("사용종료일자");
    case MemberGroup: return QStringLiteral("회원구분");
    case GuestType: return QStringLiteral("우대구분");
    case GolfCode: return QStringLiteral("골프코드");
    case UseRoomType: return QStringLiteral("사용가능객실");
    // Fields without a case fall back to their raw name, e.g. ID_NO for field 3.
    default: return QString::fromLatin1(Fields[field]);
    }
}

bool gridShows(int field)
{
    return field == MemberNo || field == MemberName || field == HomeTel || field == MobileTel || field == UseDateFrom
           || field == UseDateTo;
}

// Fields whose edits go into the list at once: the name, the main member and
// the hidden carriers.
bool writesBack(int field)
{
    // MemberName is checked first because it is in ShownFields and would otherwise be refused.
    // Traced: HomeTel (17) is shown, so false; GolfCode (32) is not, so true.
    if (field == MemberName || field == MainMemberNo)
        return true;
    for (const Shown &s : ShownFields)
        if (s.field == field)
            return false;
    return true;
}

// A new member of this screen unless told otherwise.
const QString NewMemberDefaults[] = {QStringLiteral("20"), QStringLiteral("250"), QStringLiteral("99"), QStringLiteral("99")};

// Turns "회원명 :" into "회원명" for the validation messages.
QString captionWord(const QString &caption)
{
    QString c = caption;
    c.remove(QLatin1Char(':'));
    return c.trimmed();
}

} // namespace

TfrmEGI020::TfrmEGI020(QWidget *parent) : TfrmEZI020(parent)
{
    setObjectName(QStringLiteral("frmEGI020"));
    setWindowTitle(QStringLiteral("회원 등록"));
    m_bbtDelete->hide();

    auto *lblName = new QLabel(QStringLiteral("회원명 :"));
    m_edtMemberNo = new QLineEdit;
    m_edtMemberNo->setObjectName(QStringLiteral("edt_Member_No"));
    m_edtMemberNo->setMaxLength(30);
    lblName->setBuddy(m_edtMemberNo);
    auto *lblSearch = new QLabel(QStringLiteral("검색조건 :"));
    m_cboSearch = new QComboBox;
    m_cboSearch->setObjectName(QStringLiteral("cboSearch"));
    m_cboSearch->addItems({QStringLiteral("전     체"), QStringLiteral("정상회원"), QStringLiteral("만료회원")});
    lblSearch->setBuddy(m_cboSearch);
    addSearchField(lblName);
    addSearchField(m_edtMemberNo);
    addSearchField(lblSearch);
    addSearchField(m_cboSearch);

    QVector<DataGridColumn> columns;
    for (int f = 0; f < FieldCount; ++f) {
        DataGridColumn c;
        c.fieldName = QString::fromLatin1(Fields[f]);
        c.title = gridTitle(f);
        c.visible = gridShows(f);
        c.readOnly = true;
        // Every column is read-only, so the list changes only through the detail panel.
        c.width = f == MemberName ? 90 : 100;
        columns << c;
    }
    SetGridColumns(columns);
    rgrGrid()->setOption(DataGrid::Inserting, false);
    rgrGrid()->setOption(DataGrid::Deleting, false);

    // The detail panel beside the list.
    auto *panDetail = new QFrame(Panel1());
    panDetail->setObjectName(QStringLiteral("panDetail"));
    panDetail->setFrameShape(QFrame::StyledPanel);
    panDetail->setFixedWidth(330);
    auto *form = new QFormLayout(panDetail);
    auto *hidden = new QWidget(panDetail);
    hidden->setObjectName(QStringLiteral("panHidden"));
    hidden->hide();
    auto *hiddenLayout = new QVBoxLayout(hidden);
    // The sex slot holds the combo and every other slot a QLineEdit; fieldText and setFieldText
    // cast on that basis.
    m_edits.resize(FieldCount);
    for (int f = 0; f < FieldCount; ++f) {
        const QString name = QStringLiteral("Edit%1").arg(f);
        if (f == SexCode) {
            m_sex = new CodeCombo(panDetail);
            m_sex->setObjectName(name);
            m_edits[f] = m_sex;
            continue;
        }
        auto *edit = new QLineEdit(panDetail);
        edit->setObjectName(name);
        m_edits[f] = edit;
        // textEdited fires only on user typing, so loading a row with setText neither marks the
        // detail dirty nor writes back.
        connect(edit, &QLineEdit::textEdited, this, [this, f] {
            m_detailDirty = true;
            writeBack(f);
        });
    }
    for (const Shown &s : ShownFields) {
        auto *label = new QLabel(QString::fromUtf16(s.caption), panDetail);
        label->setBuddy(m_edits[s.field]);
        if (auto *edit = qobject_cast<QLineEdit *>(m_edits[s.field]))
            edit->setMaxLength(s.length);
        if (s.field == SexCode) {
            m_wlbSexCode = new QLabel(panDetail);
            m_wlbSexCode->setObjectName(QStringLiteral("wlbSexCode"));
            auto *row = new QHBoxLayout;
            row->addWidget(m_sex, 1);
            row->addWidget(m_wlbSexCode);
            form->addRow(label, row);
        } else {
            form->addRow(label, m_edits[s.field]);
        }
    }
    static_cast<QLineEdit *>(m_edits[MemberNo])->setReadOnly(true);
    for (int f = 0; f < FieldCount; ++f) {
        bool shown = false;
        for (const Shown &s : ShownFields)
            shown = shown || s.field == f;
        // Unshown inputs still exist in the hidden panel, so their values load from the grid and
        // are sent to the procedure.
        if (!shown) {
            m_edits[f]->setParent(hidden);
            hiddenLayout->addWidget(m_edits[f]);
        }
    }
    form->addRow(hidden);
    connect(m_sex, &QComboBox::currentTextChanged, this, &TfrmEGI020::onSexChanged);
    connect(m_sex, &QComboBox::activated, this, [this] { m_detailDirty = true; });

    // Swaps the grid in Panel1's layout for a row of grid plus detail panel. The static_cast
    // relies on that layout being a QVBoxLayout.
    auto *panelLayout = static_cast<QVBoxLayout *>(Panel1()->layout());
    panelLayout->removeWidget(rgrGrid());
    auto *side = new QHBoxLayout;
    side->addWidget(rgrGrid(), 1);
    side->addWidget(panDetail);
    panelLayout->addLayout(side);

    // A failed code read shows the server's message and leaves the sex combo with whatever it
    // holds.
    try {
        FillCodeCombo(m_sex, QStringLiteral("Z0008"));
    } catch (const DbError &e) {
        ShowError(QStringLiteral("에러내용:\r") + e.message());
    }
    setSaveProcName(QStringLiteral("PR_EGI020_01"));

    connect(rgrGrid(), &DataGrid::rowEnter, this, &TfrmEGI020::showRow);
    connect(rgrGrid(), &DataGrid::rowExit, this, &TfrmEGI020::onRowExit);
    connect(rgrGrid(), &DataGrid::cellDoubleClicked, this, [this] {
        if (AskYesNo(QStringLiteral("등록하시겠습니까?\r\n내용수정후 저장버튼을 누르시면 등록내용이 저장됩니다.")))
            m_edits[MemberName]->setFocus();
    });
    SetSearchMode(true);
}

QString TfrmEGI020::fieldText(int field) const
{
    // The sex field is read from the code label (1, 2 or Z), not from the combo text.
    if (field == SexCode)
        return m_wlbSexCode->text();
    return static_cast<QLineEdit *>(m_edits[field])->text();
}

void TfrmEGI020::setFieldText(int field, const QString &text)
{
    if (field == SexCode) {
        // Stored codes map to combo texts: 1 to 남, 2 to 여, anything else to 구분없슴. A text the combo
        // lacks makes findText return -1, which clears the selection.
        m_sex->setCurrentIndex(m_sex->findText(text == QLatin1String("1")   ? QStringLiteral("남")
                                               : text == QLatin1String("2") ? QStringLiteral("여")
                                                                            : QStringLiteral("구분없슴")));
        // Called directly because currentTextChanged does not fire when the text stays the same,
        // and the label must still match.
        onSexChanged();
        return;
    }
    static_cast<QLineEdit *>(m_edits[field])->setText(text);
}

void TfrmEGI020::onSexChanged()
{
    const QString t = m_sex->currentText();
    // For example, 남 gives 1 and 여 gives 2; any other text, empty included, gives Z.
    m_wlbSexCode->setText(t == QStringLiteral("남") ? QStringLiteral("1") : t == QStringLiteral("여") ? QStringLiteral("2") : QStringLiteral("Z"));
}

void TfrmEGI020::showRow(int row)
{
    // An out-of-range row, such as -1 on an empty grid, leaves the panel untouched.
    if (row < 0 || row >= rgrGrid()->rowCount())
        return;
    m_showing = true;
    for (int f = 0; f < FieldCount; ++f)
        setFieldText(f, rgrGrid()->cell(row, f));
    m_showing = false;
    m_detailDirty = false;
}

void TfrmEGI020::writeBack(int field)
{
    const int row = rgrGrid()->currentRow();
    // Returns early while a row is being shown, for fields that stay only in the panel, and when
    // no row is current.
    if (m_showing || !writesBack(field) || row < 0)
        return;
    rgrGrid()->setCell(row, field, fieldText(field));
}

void TfrmEGI020::onRowExit(int, bool &allow)
{
    if (m_detailDirty && !AskYesNo(QStringLiteral("저장하지 않은 회원정보가 있습니다. 저장하지 않고 다른 회원으로 이동하시겠습니까?")))
        allow = false;
}

bool TfrmEGI020::bbtSearchClick()
{
    QString sql = QStringLiteral("SELECT ");
    QStringList fields;
    for (const char *f : Fields)
        fields << QString::fromLatin1(f);
    // Selects every field in Fields order so the columns match field numbers. Only member numbers
    // starting with 20 are listed, and the name text may match anywhere in MEMBER_NAME.
    sql += fields.join(QStringLiteral(", "))
           + QStringLiteral(" FROM BA040MS WHERE MEMBER_NO LIKE '20%' "
                            "AND (MEMBER_NAME LIKE '%' ||:MEMBER_NAME ||'%' OR :MEMBER_NAME IS NULL)");
    // With 전체, or with no selection after Cancel (currentText is then empty), no date condition is
    // added and :date_to is never bound.
    const QString filter = m_cboSearch->currentText();
    if (filter == QStringLiteral("정상회원"))
        sql += QStringLiteral(" and use_date_to >= :date_to");
    else if (filter == QStringLiteral("만료회원"))
        sql += QStringLiteral(" and use_date_to < :date_to");
    sql += QStringLiteral(" ORDER BY MEMBER_NO");
    qryQuery().setSql(sql);
    qryQuery().setParam(QStringLiteral("MEMBER_NAME"), m_edtMemberNo->text());
    if (sql.contains(QLatin1String(":date_to")))
        qryQuery().setParam(QStringLiteral("date_to"), TodayText());
    m_detailDirty = false;
    if (!TfrmEZI020::bbtSearchClick())
        return false;
    if (rgrGrid()->rowCount() > 0)
        showRow(rgrGrid()->currentRow());
    return true;
}

bool TfrmEGI020::bbtAddClick()
{
    if (m_detailDirty && !AskYesNo(QStringLiteral("저장하지 않은 회원정보가 있습니다. 저장하지 않고 다른 회원으로 이동하시겠습니까?")))
        return false;
    m_detailDirty = false;
    // The list is emptied and its row states reset before the base Add, so no earlier row stays
    // behind or stays marked.
    rgrGrid()->clearRows();
    rgrGrid()->resetRowStates();
    if (!TfrmEZI020::bbtAddClick())
        return false;
    m_showing = true;
    for (int f = 0; f < FieldCount; ++f)
        if (f != SexCode)
            setFieldText(f, QString());
    // A new member starts as 남 (code 1), with both use dates set to today's text.
    m_sex->setCurrentIndex(m_sex->findText(QStringLiteral("남")));
    onSexChanged();
    setFieldText(UseDateFrom, TodayText());
    setFieldText(UseDateTo, TodayText());
    m_showing = false;
    m_edits[MemberName]->setFocus();
    return true;
}

bool TfrmEGI020::checkDetail()
{
    const auto refuse = [this](int field, const QString &message) {
        ShowInfo(message);
        m_edits[field]->setFocus();
        return false;
    };
    const auto caption = [](int field) {
        for (const Shown &s : ShownFields)
            if (s.field == field)
                return captionWord(QString::fromUtf16(s.caption));
        return QString();
    };
    if (fieldText(MemberName).trimmed().isEmpty())
        return refuse(MemberName, caption(MemberName) + QStringLiteral("을(를) 먼저 입력하십시오."));
    const QString idNo = fieldText(IdNo);
    // An empty ID number passes. A filled one must be exactly 13 digits, so 12 digits or a hyphen
    // is refused.
    if (!idNo.isEmpty() && !QRegularExpression(QStringLiteral("^[0-9]{13}$")).match(idNo).hasMatch())
        return refuse(IdNo, caption(IdNo) + QStringLiteral("을(를) 정확히 입력하십시오."));
    for (int f : {UseDateFrom, UseDateTo})
        if (!fieldText(f).isEmpty() && (fieldText(f).size() != 8 || !IsValidYmd(fieldText(f))))
            return refuse(f, caption(f) + QStringLiteral("을(를) 정확히 입력하십시오."));
    // Same-length 8-character dates compare as text in date order. A start after the end is
    // reported on the end-date input.
    if (!fieldText(UseDateFrom).isEmpty() && !fieldText(UseDateTo).isEmpty() && fieldText(UseDateFrom) > fieldText(UseDateTo))
        return refuse(UseDateTo, caption(UseDateTo) + QStringLiteral("을(를) 정확히 입력하십시오."));
    return true;
}

bool TfrmEGI020::bbtSaveClick()
{
    // TfrmZZI010's save check runs first; a refusal there stops before any validation.
    if (!TfrmZZI010::bbtSaveClick())
        return false;
    if (!checkDetail())
        return false;
    // A blank member number means a new member. For one, MemberGroup + i walks fields 30 to 33
    // (MEMBER_GROUP_CODE through USE_ROOM_TYPE) and fills only the empty ones from
    // NewMemberDefaults, in the same order.
    const bool isNew = fieldText(MemberNo).isEmpty();
    // Defaults belong to a new member; a listed member keeps what it has.
    if (isNew)
        for (int i = 0; i < 4; ++i)
            if (fieldText(MemberGroup + i).isEmpty())
                setFieldText(MemberGroup + i, NewMemberDefaults[i]);
    QString newNo;
    {
        WaitCursor wait;
        try {
            Transaction tx(Db());
            StoredProc &proc = prcProc();
            // Clearing first keeps earlier parameters from being sent. Each field then goes as A
            // plus its name, e.g. AMEMBER_NO, with AEDITSTATUS 2 for a new member and 1 otherwise.
            proc.clearParams();
            proc.setParam(QStringLiteral("AEDITSTATUS"), isNew ? QStringLiteral("2") : QStringLiteral("1"));
            for (int f = 0; f < FieldCount; ++f)
                proc.setParam(QLatin1Char('A') + QString::fromLatin1(Fields[f]), fieldText(f));
            proc.setParam(QStringLiteral("AU_EMP_NO"), Login::EmpNo);
            proc.setParam(QStringLiteral("AU_IP"), Login::LocalIP);
            proc.execProc();
            // The output is read before the commit. On a DbError the transaction leaves scope
            // uncommitted, the message is shown, and neither the panel nor the grid changes.
            newNo = proc.output(QStringLiteral("ANEW_MEMBER_NO")).toString();
            tx.commit();
        } catch (const DbError &e) {
            ShowError(QStringLiteral("자료를 저장하지 못했습니다\r\r에러내용:\r") + e.message());
            return false;
        }
    }
    // The list shows what was stored, the new number included, so a second
    // save changes this member instead of registering another.
    setFieldText(MemberNo, newNo);
    // The whole current row is rewritten from the panel and its state set to None.
    const int row = rgrGrid()->currentRow();
    if (row >= 0) {
        for (int f = 0; f < FieldCount; ++f)
            rgrGrid()->setCell(row, f, fieldText(f));
        rgrGrid()->setRowState(row, RowState::None);
    }
    m_detailDirty = false;
    ShowInfo(QStringLiteral("자료를 정상적으로 저장했습니다."));
    return true;
}

bool TfrmEGI020::bbtCancelClick()
{
    // Asks only when the detail is dirty, the grid reports no change and the cancel button is
    // usable; answering no keeps everything.
    if (m_detailDirty && !isChanged() && ButtonUsable(m_bbtCancel, this)
        && !AskYesNo(QStringLiteral("변경된 자료가 있습니다. 자료를 취소하시겠습니까?")))
        return false;
    m_detailDirty = false;
    if (!TfrmEZI020::bbtCancelClick())
        return false;
    // Index -1 leaves the search combo without a choice, so the next search adds no date
    // condition.
    m_cboSearch->setCurrentIndex(-1);
    m_edtMemberNo->setFocus();
    return true;
}
