/*
 * Badge-test application screen for one season. The inherited season field restricts the ED020MS
 * query, and rows are saved through PR_EDI020_01 with the season added by the base class. The
 * constructor builds the SQL field list, the edit panel, the grid columns and the control
 * bindings, and the grid and the bindings use the same titles. Home and office each have a zip
 * code, a lookup button and two address lines. An event filter on both zip fields looks up the
 * address when focus leaves and opens the picker on F1, while typing in a zip code clears its
 * first address line.
 */
#include "EDI020.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EZC000.h"
#include "EventsForm.h"
#include "EventsSeason.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "Pickers.h"
#include "SqlQuery.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// Creates a named masked edit on the body panel; unlike body.edit it gets no length, and it is
// placed only when passed to body.row.
MaskEdit *maskEdit(QWidget *parent, const QString &name, const QString &mask)
{
    auto *m = new MaskEdit(parent);
    m->setObjectName(name);
    m->setEditMask(mask);
    return m;
}
} // namespace

TfrmEDI020::TfrmEDI020(QWidget *parent) : TfrmEDI000(parent)
{
    setObjectName(QStringLiteral("frmEDI020"));
    setWindowTitle(QStringLiteral("뱃지테스트 참가자 등록"));

    // Aliases keep the result columns named RECV_NO and ID_NO, and TO_CHAR pads the receipt number
    // to six digits, e.g. 42 becomes 000042. The remaining names follow in the same order as the
    // grid columns below, 21 fields in all.
    QStringList fields{QStringLiteral("TO_CHAR(RECV_NO, 'FM000000') AS RECV_NO"), QStringLiteral("APPLY_DATE"),
                       QStringLiteral("ENTRY_NAME_KOR"), QStringLiteral("Fn_Za010ms_04(ID_NO) AS ID_NO")};
    for (const char *f : {"ENTRY_NAME_CHI", "ENTRY_NAME_ENG", "SKI_SKILL", "HOME_TEL_NO", "HOME_FAX_NO", "HOME_ZIP_CODE", "HOME_ADDR1",
                          "HOME_ADDR2", "OFFICE_TEL_NO", "OFFICE_FAX_NO", "OFFICE_ZIP_CODE", "OFFICE_ADDR1", "OFFICE_ADDR2", "MOBILE_NO",
                          "EMAIL", "APPLY_CLASS", "APPLY_AMT"})
        fields << QLatin1String(f);
    // SEASON_GUBUN is bound by seasonUsable, which bbtSearchClick calls before the query opens.
    qryQuery().setSql(QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM ED020MS WHERE SEASON_GUBUN = :SEASON_GUBUN"));
    setSaveProcName(QStringLiteral("PR_EDI020_01"));

    EventsForm body(m_panBody);
    m_wlbRecvNo = body.display(QStringLiteral("wlbRecvNo"));
    m_wmeApplyDate = maskEdit(m_panBody, QStringLiteral("wmeApplyDate"), QStringLiteral("9999-99-99"));
    m_edtEntryNameKor = body.edit(QStringLiteral("edtEntryNameKor"), 30);
    QLineEdit *nameChi = body.edit(QStringLiteral("edtEntryNameChi"), 30);
    QLineEdit *nameEng = body.edit(QStringLiteral("edtEntryNameEng"), 30);
    m_wmeIdNo = maskEdit(m_panBody, QStringLiteral("wmeIdNo"), QStringLiteral("999999-9999999"));
    QLineEdit *skill = body.edit(QStringLiteral("edtSkiSkill"), 40);
    QLineEdit *homeTel = body.edit(QStringLiteral("edtHomeTelNo"), 20);
    QLineEdit *homeFax = body.edit(QStringLiteral("edtHomeFaxNo"), 20);
    m_wmeHomeZipCode = maskEdit(m_panBody, QStringLiteral("wmeHomeZipCode"), QStringLiteral("999-999"));
    QToolButton *homeZip = EventsForm::lookupButton(QStringLiteral("bbtHomeZipCode"), m_panBody);
    m_edtHomeAddr1 = body.edit(QStringLiteral("edtHomeAddr1"), 60, true);
    m_wlbHomeAddr2 = body.edit(QStringLiteral("wlbHomeAddr2"), 60);
    QLineEdit *officeTel = body.edit(QStringLiteral("edtOfficeTelNo"), 20);
    QLineEdit *officeFax = body.edit(QStringLiteral("edtOfficeFaxNo"), 20);
    m_wmeOfficeZipCode = maskEdit(m_panBody, QStringLiteral("wmeOfficeZipCode"), QStringLiteral("999-999"));
    QToolButton *officeZip = EventsForm::lookupButton(QStringLiteral("bbtOfficeZipCode"), m_panBody);
    m_edtOfficeAddr1 = body.edit(QStringLiteral("edtOfficeAddr1"), 60, true);
    m_edtOfficeAddr2 = body.edit(QStringLiteral("edtOfficeAddr2"), 60);
    m_edtMobileNo = body.edit(QStringLiteral("edtMobileNo"), 20);
    QLineEdit *email = body.edit(QStringLiteral("edtEmail"), 40);
    m_cboApplyClass = new CodeCombo(m_panBody);
    m_cboApplyClass->setObjectName(QStringLiteral("cboApplyClass"));
    auto *amount = new NumEdit(m_panBody);
    amount->setObjectName(QStringLiteral("wneApplyAmt"));
    amount->setMaxDigits(10);
    amount->setThousands(true);
    auto *won = new QLabel(QStringLiteral("원"), m_panBody);
    won->setObjectName(QStringLiteral("lblWon"));
    // If the fill throws, the error is shown and the screen still opens, with an empty grade combo
    // and an empty pick list for APPLY_CLASS.
    try {
        FillCodeCombo(m_cboApplyClass, QStringLiteral("E0026"));
    } catch (const DbError &e) {
        ShowError(e.message());
    }
    if (m_cboApplyClass->count() > 0)
        m_cboApplyClass->setCurrentIndex(0);

    // Wraps column for the entries given as C strings, converting the field name with
    // QLatin1String and passing no fourth argument.
    const auto hidden = [](const char *field, const QString &title, int width) {
        return column(QLatin1String(field), title, width);
    };
    DataGridColumn recv = column(QStringLiteral("RECV_NO"), QStringLiteral("접수번호"), 6, 74);
    recv.alignment = Qt::AlignCenter;
    DataGridColumn date = column(QStringLiteral("APPLY_DATE"), QStringLiteral("신청일"), 16, 78);
    date.kind = DataGridColumn::Kind::Mask;
    date.mask = QStringLiteral("9999-99-99");
    DataGridColumn id = column(QStringLiteral("ID_NO"), QStringLiteral("주민등록번호"), 13, 118);
    id.kind = DataGridColumn::Kind::Mask;
    id.mask = QStringLiteral("999999-9999999");
    // The grade column maps stored codes to the combo's texts, so it is built after the fill
    // above.
    DataGridColumn grade = hidden("APPLY_CLASS", QStringLiteral("신청급수"), 2);
    grade.pickItems = m_cboApplyClass->items();
    grade.pickValues = m_cboApplyClass->values();
    DataGridColumn fee = hidden("APPLY_AMT", QStringLiteral("참가비"), 10);
    fee.kind = DataGridColumn::Kind::Number;
    SetGridColumns({recv, date, column(QStringLiteral("ENTRY_NAME_KOR"), QStringLiteral("참가자명"), 30, 132), id,
                    hidden("ENTRY_NAME_CHI", QStringLiteral("참가자명(한문)"), 30), hidden("ENTRY_NAME_ENG", QStringLiteral("참가자명(영문)"), 30),
                    hidden("SKI_SKILL", QStringLiteral("스키경력"), 40), hidden("HOME_TEL_NO", QStringLiteral("전화번호(자택)"), 20),
                    hidden("HOME_FAX_NO", QStringLiteral("FAX번호(자택)"), 20), hidden("HOME_ZIP_CODE", QStringLiteral("우편번호(자택)"), 6),
                    hidden("HOME_ADDR1", QStringLiteral("주소1(자택)"), 60), hidden("HOME_ADDR2", QStringLiteral("주소2(자택)"), 60),
                    hidden("OFFICE_TEL_NO", QStringLiteral("전화번호(직장)"), 20), hidden("OFFICE_FAX_NO", QStringLiteral("FAX번호(직장)"), 20),
                    hidden("OFFICE_ZIP_CODE", QStringLiteral("우편번호(직장)"), 6), hidden("OFFICE_ADDR1", QStringLiteral("주소1(직장)"), 60),
                    hidden("OFFICE_ADDR2", QStringLiteral("주소2(직장)"), 60), hidden("MOBILE_NO", QStringLiteral("핸드폰번호"), 20),
                    hidden("EMAIL", QStringLiteral("이메일"), 40), grade, fee});

    body.row(QStringLiteral("lblRecvNo"), QStringLiteral("접수번호"), m_wlbRecvNo);
    body.row(QStringLiteral("lblApplyDate"), QStringLiteral("*신청일"), m_wmeApplyDate);
    body.group(QStringLiteral("grpEntryName"), QStringLiteral("참가자명"));
    body.row(QStringLiteral("lblEntryNameKor"), QStringLiteral("*한글"), m_edtEntryNameKor);
    body.row(QStringLiteral("lblEntryNameChi"), QStringLiteral("한문"), nameChi);
    body.row(QStringLiteral("lblEntryNameEng"), QStringLiteral("영문"), nameEng);
    body.group(QString(), QString());
    body.row(QStringLiteral("lblIdNo"), QStringLiteral("*주민등록번호"), m_wmeIdNo);
    body.row(QStringLiteral("lblSkiSkill"), QStringLiteral("스키경력"), skill);
    body.group(QStringLiteral("grpHome"), QStringLiteral("자택정보"));
    body.row(QStringLiteral("lblHomeTelNo"), QStringLiteral("전화번호"), homeTel);
    body.row(QStringLiteral("lblHomeFaxNo"), QStringLiteral("FAX번호"), homeFax);
    // The zip code, its button and the first address line share one row, and the second line
    // follows on its own row.
    body.row(QStringLiteral("lblHomeZipCode"), QStringLiteral("우편번호"), m_wmeHomeZipCode, homeZip, m_edtHomeAddr1);
    body.row(QStringLiteral("lblHomeAddr2"), QStringLiteral("주소"), m_wlbHomeAddr2);
    body.group(QStringLiteral("grpOffice"), QStringLiteral("직장정보"));
    body.row(QStringLiteral("lblOfficeTelNo"), QStringLiteral("전화번호"), officeTel);
    body.row(QStringLiteral("lblOfficeFaxNo"), QStringLiteral("FAX번호"), officeFax);
    body.row(QStringLiteral("lblOfficeZipCode"), QStringLiteral("우편번호"), m_wmeOfficeZipCode, officeZip, m_edtOfficeAddr1);
    body.row(QStringLiteral("lblOfficeAddr2"), QStringLiteral("주소"), m_edtOfficeAddr2);
    body.group(QString(), QString());
    body.row(QStringLiteral("lblMobileNo"), QStringLiteral("*핸드폰번호"), m_edtMobileNo);
    body.row(QStringLiteral("lblEmail"), QStringLiteral("이메일"), email);
    body.row(QStringLiteral("lblApplyClass"), QStringLiteral("*신청급수"), m_cboApplyClass);
    body.row(QStringLiteral("lblApplyAmt"), QStringLiteral("*참가비"), amount, won);
    body.finish();

    // Each title is spelled exactly as a grid column title above, including the home and office
    // suffixes; keep both lists in step.
    const QList<QPair<QWidget *, QString>> bindings{
        {m_wlbRecvNo, QStringLiteral("접수번호")},        {m_wmeApplyDate, QStringLiteral("신청일")},
        {m_edtEntryNameKor, QStringLiteral("참가자명")},  {m_wmeIdNo, QStringLiteral("주민등록번호")},
        {nameChi, QStringLiteral("참가자명(한문)")},      {nameEng, QStringLiteral("참가자명(영문)")},
        {skill, QStringLiteral("스키경력")},              {homeTel, QStringLiteral("전화번호(자택)")},
        {homeFax, QStringLiteral("FAX번호(자택)")},       {m_wmeHomeZipCode, QStringLiteral("우편번호(자택)")},
        {m_edtHomeAddr1, QStringLiteral("주소1(자택)")},  {m_wlbHomeAddr2, QStringLiteral("주소2(자택)")},
        {officeTel, QStringLiteral("전화번호(직장)")},    {officeFax, QStringLiteral("FAX번호(직장)")},
        {m_wmeOfficeZipCode, QStringLiteral("우편번호(직장)")}, {m_edtOfficeAddr1, QStringLiteral("주소1(직장)")},
        {m_edtOfficeAddr2, QStringLiteral("주소2(직장)")}, {m_edtMobileNo, QStringLiteral("핸드폰번호")},
        {email, QStringLiteral("이메일")},                {m_cboApplyClass, QStringLiteral("신청급수")},
        {amount, QStringLiteral("참가비")}};
    for (const auto &b : bindings)
        BindControl(b.first, b.second);

    // The filter lets eventFilter see focus-out and F1 key presses on the two zip fields.
    for (MaskEdit *zip : {m_wmeHomeZipCode, m_wmeOfficeZipCode})
        zip->installEventFilter(this);
    // A changed zip code has no address until it is looked up again.
    connect(m_wmeHomeZipCode, &QLineEdit::textEdited, m_edtHomeAddr1, &QLineEdit::clear);
    // textEdited is not emitted for programmatic changes such as setValue in pickZipCode, so only
    // typing clears the address.
    connect(m_wmeOfficeZipCode, &QLineEdit::textEdited, m_edtOfficeAddr1, &QLineEdit::clear);
    // The button and F1 both go through pickZipCode, and after a pick the focus moves to the
    // second address line of the same block.
    connect(homeZip, &QToolButton::clicked, this, [this] { pickZipCode(m_wmeHomeZipCode, m_edtHomeAddr1, m_wlbHomeAddr2); });
    connect(officeZip, &QToolButton::clicked, this, [this] { pickZipCode(m_wmeOfficeZipCode, m_edtOfficeAddr1, m_edtOfficeAddr2); });
}

bool TfrmEDI020::bbtSearchClick()
{
    // Search fields are checked first; only then is the season looked up and bound, and the base
    // search runs only if both pass.
    if (!searchUsable())
        return false;
    if (!seasonUsable())
        return false;
    return TfrmEDI000::bbtSearchClick();
}

bool TfrmEDI020::CheckRow()
{
    // The size test expects value() without the dashes, i.e. eight digits; a date with only six
    // digits typed is refused as wrong before IsValidYmd is asked.
    const QString date = m_wmeApplyDate->value().trimmed();
    if (date.isEmpty())
        return missing(QStringLiteral("*신청일"), m_wmeApplyDate);
    if (date.size() != 8 || !IsValidYmd(date))
        return wrong(QStringLiteral("*신청일"), m_wmeApplyDate);
    // The name is tested after the date, so when both are empty the date's message and focus come
    // first.
    if (m_edtEntryNameKor->text().trimmed().isEmpty())
        return missing(QStringLiteral("참가자명"), m_edtEntryNameKor);
    // Only the presence of the ID number is checked here, not its digit count.
    if (m_wmeIdNo->value().trimmed().isEmpty())
        return missing(QStringLiteral("*주민등록번호"), m_wmeIdNo);
    if (m_edtMobileNo->text().trimmed().isEmpty())
        return missing(QStringLiteral("*핸드폰번호"), m_edtMobileNo);
    return true;
}

// Runs on focus-out. An empty code, or an address that is already filled, leaves the address
// untouched. Typing a new code first clears the address through textEdited, and that is what lets
// this lookup run again.
void TfrmEDI020::zipCodeExit(MaskEdit *zip, QLineEdit *address)
{
    const QString code = zip->value().trimmed();
    if (code.isEmpty() || !address->text().isEmpty())
        return;
    try {
        // GetZipAddress is called only with a non-empty code; on DbError the error is shown and
        // the address stays empty.
        address->setText(GetZipAddress(code).trimmed());
    } catch (const DbError &e) {
        ShowError(e.message());
    }
}

void TfrmEDI020::pickZipCode(MaskEdit *zip, QLineEdit *address, QWidget *next)
{
    // A disabled zip field or search mode makes both the button and F1 do nothing.
    if (!zip->isEnabled() || isSearchMode())
        return;
    QString code, text;
    // On success the code, the trimmed address and the focus change together; when PickZipCode
    // returns false, the focus goes back to the zip field with its text unchanged.
    if (PickZipCode(code, text)) {
        zip->setValue(code);
        address->setText(text.trimmed());
        next->setFocus();
    } else {
        zip->setFocus();
    }
}

bool TfrmEDI020::eventFilter(QObject *watched, QEvent *event)
{
    // Maps each watched zip field to its first address line; any other object gets nullptr and
    // goes straight to the base filter.
    const auto addressOf = [this](QObject *w) -> QLineEdit * {
        return w == m_wmeHomeZipCode ? m_edtHomeAddr1 : w == m_wmeOfficeZipCode ? m_edtOfficeAddr1 : nullptr;
    };
    if (QLineEdit *address = addressOf(watched)) {
        // addressOf is non-null only for the two MaskEdit members, so watched is one of them here.
        auto *zip = static_cast<MaskEdit *>(watched);
        if (event->type() == QEvent::FocusOut) {
            zipCodeExit(zip, address);
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            pickZipCode(zip, address, zip == m_wmeHomeZipCode ? static_cast<QWidget *>(m_wlbHomeAddr2) : m_edtOfficeAddr2);
            return true;
        }
    }
    return TfrmEDI000::eventFilter(watched, event);
}
