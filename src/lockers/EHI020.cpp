/*
 * Sells season lockers: the search conditions select rows of EH020MS into a read-only grid, and a
 * side panel edits the current row. Each panel input is paired with a grid column in m_inputs;
 * showRow() fills the inputs from the row, and user edits go back to the cell through writeBack(),
 * marking the row modified for the base save (PR_EHI020_01). The inputs stay disabled until "판매
 * 등록" or "락카키 관리" enables a group of them. For a locker already sold, the ask box offers a sale
 * cancel or a locker change; both run PR_EHI020_03 with the row's ROW_STAMP and then clear the
 * sale columns.
 */
#include "EHI020.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DbError.h"
#include "FormHelpers.h"
#include "LockerForm.h"
#include "LockerRules.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredProc.h"
#include "WaitCursor.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include <QBoxLayout>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <iterator>

namespace {

// The order must match both the SELECT fields and the columns vector; ColCardFirst is 21 and
// ColRowStamp comes out at 35, after the 14 card fields.
enum Column {
    ColSeason, ColLocation, ColAreaZone, ColLockerType, ColLockerNo, ColUnitAmt, ColMemberAmt, ColSaleDate, ColMId, ColMName,
    ColMIdno, ColMTophone, ColPayCode, ColSaleAmt, ColIpgumAmt, ColIpgumYN, ColAssuranceAmt, ColReceiptDate, ColRestoreDate,
    ColDcRemarks, ColUseYN, ColCardFirst, ColRowStamp = ColCardFirst + 14
};

const char *const CardFields[] = {"TERMINAL_ID", "APPROVAL_NO", "APPROVAL_TIME", "ACQUIRE_CODE", "CARD_ISSUER",
                                  "RESULT",      "RESULT_MSG",  "STATUS_FLAG",   "FAPPSTATE",    "FRESERVESTATE",
                                  "FCOMPLETECODE", "FBANK",     "CARD_SEQ_NO",   "CARD_JOIN_NO"};
// Adding a card field without moving ColRowStamp makes this check fail at compile time.
static_assert(ColRowStamp == ColCardFirst + int(std::size(CardFields)));

// One locker of the list by the parameters of rowKey().
const QString kRowWhere = QStringLiteral(" FROM EH020MS WHERE SEASON_YEAR = :aSEASON_YEAR AND LOCATION = :aLOCATION AND "
                                         "AREA_ZONE = :aAREA_ZONE AND LOCKER_TYPE = :aLOCKER_TYPE AND LOCKER_NO = :aLOCKER_NO");

// A width of 0 hides the column, and every column is read-only; money columns get thousands
// separators.
DataGridColumn col(const QString &field, const QString &title, int width, bool money = false)
{
    DataGridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = width;
    c.visible = width > 0;
    c.readOnly = true;
    if (money) {
        c.kind = DataGridColumn::Kind::Number;
        c.thousands = true;
    }
    return c;
}

// A blank edit gives an empty text, not "0", so clearing an amount clears its cell; otherwise the
// value is cut to a whole number, so 1500.7 gives "1500".
QString amountText(const NumEdit *e)
{
    return e->text().trimmed().isEmpty() ? QString() : QString::number(qlonglong(e->value()));
}

// Used for both the sale cancel and the locker change, which share runChangeCancel().
const QString kSaleCancelError = QStringLiteral("판매취소 오류\r\r에러내용:\r");

} // namespace

TfrmEHI020::TfrmEHI020(QWidget *parent) : TfrmZZI090(parent)
{
    setObjectName(QStringLiteral("frmEHI020"));
    setWindowTitle(QStringLiteral("시즌락카 판매"));
    // Rows come only from EH020MS; the grid also refuses inserts and deletes further down.
    m_bbtAdd->hide();
    m_bbtDelete->hide();

    m_edtSeasonYear = LockerForm::seasonEdit();
    m_wcbLocation = LockerForm::codeCombo(QStringLiteral("wcbLocation"), QStringLiteral("E0017"),
                                          {QString(), QString(), QStringLiteral("Y")}, QStringLiteral("전체"));
    m_wcbAreaZone = LockerForm::codeCombo(QStringLiteral("wcbAreaZone"), QStringLiteral("E0055"), {}, QStringLiteral("전체"));
    m_wcbLockerType = LockerForm::codeCombo(QStringLiteral("wcbLockerType"), QStringLiteral("E0056"), {}, QStringLiteral("전체"));
    m_wcbLockerNo = new QLineEdit;
    m_wcbLockerNo->setObjectName(QStringLiteral("wcbLockerNo"));
    m_wcbLockerNo->setMaxLength(4);
    m_wcbLockerNo->setFixedWidth(50);
    m_wcbMname = new QLineEdit;
    m_wcbMname->setObjectName(QStringLiteral("wcbMname"));
    m_wcbMname->setMaxLength(30);
    m_wcbMname->setFixedWidth(90);
    m_wcbSaleYN = LockerForm::saleCombo();
    const QList<QPair<QString, QWidget *>> conditions{
        {QStringLiteral("시즌년도"), m_edtSeasonYear}, {QStringLiteral("위치"), m_wcbLocation},
        {QStringLiteral("구역"), m_wcbAreaZone},       {QStringLiteral("TYPE"), m_wcbLockerType},
        {QStringLiteral("락카번호"), m_wcbLockerNo},   {QStringLiteral("고객명"), m_wcbMname},
        {QStringLiteral("판매여부"), m_wcbSaleYN}};
    // Each condition adds its caption and then its input, in the order of the list.
    for (const auto &[text, input] : conditions) {
        addSearchField(LockerForm::caption(text, input));
        addSearchField(input);
    }

    QStringList fields{QStringLiteral("SEASON_YEAR"), QStringLiteral("LOCATION"), QStringLiteral("AREA_ZONE"),
                       QStringLiteral("LOCKER_TYPE"), QStringLiteral("LOCKER_NO"), QStringLiteral("UNIT_AMT"),
                       QStringLiteral("MEMBER_AMT"),  QStringLiteral("SALE_DATE"), QStringLiteral("M_ID"),
                       QStringLiteral("M_NAME"),      QStringLiteral("FN_ZA010MS_04(M_IDNO) AS M_IDNO"),
                       QStringLiteral("FN_ZA010MS_04(M_TOPHONE) AS M_TOPHONE"), QStringLiteral("PAY_CODE"),
                       QStringLiteral("SALE_AMT"),    QStringLiteral("IPGUM_AMT"), QStringLiteral("IPGUM_YN"),
                       QStringLiteral("ASSURANCE_AMT"), QStringLiteral("KEY_RECEIPT_DATE"), QStringLiteral("KEY_RESTORE_DATE"),
                       QStringLiteral("DC_REMARKS"),  QStringLiteral("USE_YN")};
    // The card fields follow USE_YN so that they start at ColCardFirst.
    for (const char *f : CardFields)
        fields << QString::fromLatin1(f);
    // Sent back with every change, so the server can refuse one made on a locker
    // another desk changed in the meantime.
    fields << LockerRules::rowStamp(QStringLiteral("EH020MS")) + QStringLiteral(" AS ROW_STAMP");
    // The sale filter asks the stored sale, not the in-use flag.
    qryQuery().setSql(QStringLiteral("SELECT ") + fields.join(QStringLiteral(", "))
                      + QStringLiteral(" FROM EH020MS WHERE SEASON_YEAR = :SEASON_YEAR AND (LOCATION = :LOCATION OR :LOCATION IS NULL) "
                                       "AND (AREA_ZONE = :AREA_ZONE OR :AREA_ZONE IS NULL) AND (LOCKER_TYPE = :LOCKER_TYPE OR "
                                       ":LOCKER_TYPE IS NULL) AND (LOCKER_NO = :LOCKER_NO OR :LOCKER_NO IS NULL) AND (M_NAME = "
                                       ":M_NAME OR :M_NAME IS NULL) AND ")
                      + LockerRules::saleFilter(QStringLiteral("EH020MS"))
                      + QStringLiteral(" ORDER BY SEASON_YEAR, TO_NUMBER(LOCKER_NO)"));
    setSaveProcName(QStringLiteral("PR_EHI020_01"));

    QVector<DataGridColumn> columns{
        col(QStringLiteral("SEASON_YEAR"), QStringLiteral("시즌년도"), 60),
        col(QStringLiteral("LOCATION"), QStringLiteral("위치"), 40),
        col(QStringLiteral("AREA_ZONE"), QStringLiteral("구역"), 40),
        col(QStringLiteral("LOCKER_TYPE"), QStringLiteral("TYPE"), 40),
        col(QStringLiteral("LOCKER_NO"), QStringLiteral("락카번호"), 60),
        col(QStringLiteral("UNIT_AMT"), QStringLiteral("일반요금"), 0, true),
        col(QStringLiteral("MEMBER_AMT"), QStringLiteral("회원요금"), 0, true),
        col(QStringLiteral("SALE_DATE"), QStringLiteral("판매일자"), 70),
        col(QStringLiteral("M_ID"), QStringLiteral("고객ID"), 0),
        col(QStringLiteral("M_NAME"), QStringLiteral("고객명"), 70),
        col(QStringLiteral("M_IDNO"), QStringLiteral("고객주민번호"), 0),
        col(QStringLiteral("M_TOPHONE"), QStringLiteral("고객연락처"), 0),
        col(QStringLiteral("PAY_CODE"), QStringLiteral("입금구분"), 70),
        col(QStringLiteral("SALE_AMT"), QStringLiteral("판매금액"), 80, true),
        col(QStringLiteral("IPGUM_AMT"), QStringLiteral("입금금액"), 80, true),
        col(QStringLiteral("IPGUM_YN"), QStringLiteral("입금완료여부"), 0),
        col(QStringLiteral("ASSURANCE_AMT"), QStringLiteral("보증금"), 70, true),
        col(QStringLiteral("KEY_RECEIPT_DATE"), QStringLiteral("수령일자"), 70),
        col(QStringLiteral("KEY_RESTORE_DATE"), QStringLiteral("반납일자"), 70),
        col(QStringLiteral("DC_REMARKS"), QStringLiteral("DC Remaks"), 80),
        col(QStringLiteral("USE_YN"), QStringLiteral("사용여부"), 50)};
    // The card and stamp columns are hidden (width 0) and titled by their field names.
    for (const char *f : CardFields)
        columns << col(QString::fromLatin1(f), QString::fromLatin1(f), 0);
    columns << col(QStringLiteral("ROW_STAMP"), QStringLiteral("ROW_STAMP"), 0);
    SetGridColumns(columns);
    // The grid itself is not edited; changes reach it only through the side panel.
    rgrGrid()->setOption(DataGrid::Inserting, false);
    rgrGrid()->setOption(DataGrid::Deleting, false);

    // ---- side panel
    auto *panel7 = new QFrame(Panel1());
    panel7->setObjectName(QStringLiteral("Panel7"));
    auto *stripLayout = new QVBoxLayout(panel7);
    stripLayout->setContentsMargins(2, 2, 2, 2);
    auto *speed = new QToolButton(panel7);
    speed->setObjectName(QStringLiteral("SpeedButton1"));
    speed->setText(QStringLiteral("◀"));
    stripLayout->addWidget(speed);
    auto *stripCaption = new QLabel(QStringLiteral("판매관리"), panel7);
    stripCaption->setWordWrap(true);
    stripCaption->setFixedWidth(20);
    stripLayout->addWidget(stripCaption);
    stripLayout->addStretch();

    // The panel starts hidden; the ◀ button toggles it.
    m_panTleft = new QFrame(Panel1());
    m_panTleft->setObjectName(QStringLiteral("pan_Tleft"));
    m_panTleft->setFixedWidth(300);
    m_panTleft->hide();
    connect(speed, &QToolButton::clicked, this, [this] { m_panTleft->setVisible(!m_panTleft->isVisible()); });
    auto *side = new QVBoxLayout(m_panTleft);

    auto *sbtLockerKey = new QToolButton(m_panTleft);
    sbtLockerKey->setObjectName(QStringLiteral("sbtLockerKey"));
    sbtLockerKey->setText(QStringLiteral("락카키 관리"));
    connect(sbtLockerKey, &QToolButton::clicked, this, &TfrmEHI020::sbtLockerKeyClick);
    side->addWidget(sbtLockerKey);

    // Every amount edit of the panel is limited to 10 digits.
    const auto numEdit = [this](const QString &name, QWidget *parent) {
        auto *e = new NumEdit(parent);
        e->setObjectName(name);
        e->setMaxDigits(10);
        return e;
    };
    const auto maskEdit = [](const QString &name, const QString &mask, const QString &caption, QWidget *parent) {
        auto *e = new MaskEdit(parent);
        e->setObjectName(name);
        e->setEditMask(mask);
        e->setCaption(caption);
        return e;
    };
    const auto lineEdit = [](const QString &name, int length, QWidget *parent) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setMaxLength(length);
        return e;
    };

    auto *saleBox = new QGroupBox(QStringLiteral("[ 판매정보 ]"), m_panTleft);
    auto *saleForm = new QFormLayout(saleBox);
    m_edtUnitAmt = numEdit(QStringLiteral("edt_UNIT_AMT"), saleBox);
    m_edtUnitAmt->setReadOnly(true);
    m_wcbPayCode = LockerForm::codeCombo(QStringLiteral("wcbPayCode"), QStringLiteral("C0003"), {QStringLiteral("Y")}, QStringLiteral(""));
    m_edtSaleAmt = numEdit(QStringLiteral("edt_SALE_AMT"), saleBox);
    m_edtIpgumAmt = numEdit(QStringLiteral("edt_IPGUM_AMT"), saleBox);
    m_edtSaleDate = maskEdit(QStringLiteral("edt_SALE_DATE"), QStringLiteral("9999-99-99"), QStringLiteral("판 매  일 자"), saleBox);
    saleForm->addRow(QStringLiteral("일 반  요 금"), m_edtUnitAmt);
    saleForm->addRow(QStringLiteral("입 금  구 분"), m_wcbPayCode);
    saleForm->addRow(QStringLiteral("판 매  금 액"), m_edtSaleAmt);
    saleForm->addRow(QStringLiteral("입 금  금 액"), m_edtIpgumAmt);
    saleForm->addRow(QStringLiteral("판 매  일 자"), m_edtSaleDate);
    side->addWidget(saleBox);

    auto *customerBox = new QGroupBox(QStringLiteral("[ 고객정보 ]"), m_panTleft);
    auto *customerForm = new QFormLayout(customerBox);
    m_edtMId = lineEdit(QStringLiteral("edt_M_ID"), 20, customerBox);
    m_edtMName = lineEdit(QStringLiteral("edt_M_NAME"), 10, customerBox);
    m_edtMIdno = maskEdit(QStringLiteral("edt_M_IDNO"), QStringLiteral("999999-9999999"), QStringLiteral("고객주민번호"), customerBox);
    m_edtMTophone = lineEdit(QStringLiteral("edt_M_TOPHONE"), 30, customerBox);
    customerForm->addRow(QStringLiteral("고객로그인ID "), m_edtMId);
    customerForm->addRow(QStringLiteral("고객      성명"), m_edtMName);
    customerForm->addRow(QStringLiteral("고객주민번호"), m_edtMIdno);
    customerForm->addRow(QStringLiteral("고객   연락처"), m_edtMTophone);
    side->addWidget(customerBox);

    // Shown only by sbtSaleRegistClick() when the current locker is already sold.
    m_panAskBox = new QFrame(m_panTleft);
    m_panAskBox->setObjectName(QStringLiteral("panAskBox"));
    m_panAskBox->setFrameShape(QFrame::Box);
    m_panAskBox->hide();
    auto *ask = new QVBoxLayout(m_panAskBox);
    for (const QString &t : {QStringLiteral("이미 판매된 락카입니다. "), QStringLiteral("판매취소를 원하시면 취소버튼을 눌러주세요."),
                             QStringLiteral("락카변경을 원하시면 변경버튼을"), QStringLiteral("판매취소시 신용카드 결재의 경우"),
                             QStringLiteral("카드결재 취소의뢰를 하시기 바랍니다.")})
        ask->addWidget(new QLabel(t, m_panAskBox));
    auto *askButtons = new QHBoxLayout;
    auto *bbtSaleCancel = MakeButton(QStringLiteral("판매취소"), QStringLiteral("bbt_SaleCancel"), m_panAskBox);
    auto *bbtSaleClose = MakeButton(QStringLiteral("종  료"), QStringLiteral("bbt_SaleClose"), m_panAskBox);
    askButtons->addWidget(bbtSaleCancel);
    askButtons->addWidget(bbtSaleClose);
    ask->addLayout(askButtons);
    auto *changeRow = new QHBoxLayout;
    // Read-only; it shows the current row's locker number, filled when the ask box opens.
    m_edtPreLocker = lineEdit(QStringLiteral("edt_PreLocker"), 4, m_panAskBox);
    m_edtPreLocker->setReadOnly(true);
    m_edtLockerChange = lineEdit(QStringLiteral("edt_LockerChange"), 4, m_panAskBox);
    auto *bbtLockerChange = MakeButton(QStringLiteral("변경"), QStringLiteral("bbt_LockerChange"), m_panAskBox);
    changeRow->addWidget(new QLabel(QStringLiteral("현재락카"), m_panAskBox));
    changeRow->addWidget(m_edtPreLocker);
    changeRow->addWidget(new QLabel(QStringLiteral("변경락카"), m_panAskBox));
    changeRow->addWidget(m_edtLockerChange);
    changeRow->addWidget(bbtLockerChange);
    ask->addLayout(changeRow);
    side->addWidget(m_panAskBox);
    connect(bbtSaleCancel, &QPushButton::clicked, this, &TfrmEHI020::bbtSaleCancelClick);
    connect(bbtSaleClose, &QPushButton::clicked, this, &TfrmEHI020::bbtSaleCloseClick);
    connect(bbtLockerChange, &QPushButton::clicked, this, &TfrmEHI020::bbtLockerChangeClick);

    auto *sbtSaleRegist = new QToolButton(m_panTleft);
    sbtSaleRegist->setObjectName(QStringLiteral("sbtSaleRegist"));
    sbtSaleRegist->setText(QStringLiteral("판매 등록"));
    connect(sbtSaleRegist, &QToolButton::clicked, this, &TfrmEHI020::sbtSaleRegistClick);
    side->addWidget(sbtSaleRegist);

    auto *keyBox = new QGroupBox(QStringLiteral("[ 키 관리 ]"), m_panTleft);
    auto *keyForm = new QFormLayout(keyBox);
    m_edtAssuranceAmt = numEdit(QStringLiteral("edt_ASSURANCE_AMT"), keyBox);
    m_edtReceiptDate = maskEdit(QStringLiteral("edt_RECEIPT_DATE"), QStringLiteral("9999-99-99"), QStringLiteral("키 수령일자"), keyBox);
    m_edtRestoreDate = maskEdit(QStringLiteral("edt_RESTORE_DATE"), QStringLiteral("9999-99-99"), QStringLiteral("키 반납일자"), keyBox);
    m_wcbUseYN = new CodeCombo(keyBox);
    m_wcbUseYN->setObjectName(QStringLiteral("wcbUseYN"));
    m_wcbUseYN->setItemsAndValues({QStringLiteral("Y"), QStringLiteral("N")}, {QStringLiteral("Y"), QStringLiteral("N")});
    // Index -1 leaves the combo blank for rows without a USE_YN value.
    m_wcbUseYN->setCurrentIndex(-1);
    keyForm->addRow(QStringLiteral("보 증  금 액"), m_edtAssuranceAmt);
    keyForm->addRow(QStringLiteral("키 수령일자"), m_edtReceiptDate);
    keyForm->addRow(QStringLiteral("키 반납일자"), m_edtRestoreDate);
    keyForm->addRow(QStringLiteral("사 용  여 부"), m_wcbUseYN);
    side->addWidget(keyBox);
    side->addStretch();

    // Each input is paired with the grid column it shows and writes; writeBack(), disableInputs()
    // and bbtCancelClick() all walk this list.
    m_inputs = {{m_edtMId, ColMId},           {m_edtMName, ColMName},           {m_edtMIdno, ColMIdno},
                {m_edtMTophone, ColMTophone}, {m_edtUnitAmt, ColUnitAmt},       {m_edtSaleDate, ColSaleDate},
                {m_edtSaleAmt, ColSaleAmt},   {m_wcbPayCode, ColPayCode},       {m_edtIpgumAmt, ColIpgumAmt},
                {m_edtAssuranceAmt, ColAssuranceAmt}, {m_edtReceiptDate, ColReceiptDate}, {m_edtRestoreDate, ColRestoreDate},
                {m_wcbUseYN, ColUseYN}};
    // textEdited and activated fire only on user action, so values set by showRow() or setValue()
    // do not come back here; an input that is neither a line edit nor a combo gets no connection.
    for (const auto &[input, column] : m_inputs) {
        if (auto *edit = qobject_cast<QLineEdit *>(input))
            connect(edit, &QLineEdit::textEdited, this, [this, input] { writeBack(input); });
        else if (auto *combo = qobject_cast<QComboBox *>(input))
            connect(combo, &QComboBox::activated, this, [this, input] { writeBack(input); });
    }
    // Runs on every keystroke; lookUpPrice() ignores a number until it is complete.
    connect(m_edtMIdno, &QLineEdit::textEdited, this, &TfrmEHI020::lookUpPrice);

    // The grid moves out of the base layout into a row with the strip and the side panel, and
    // keeps all spare width through stretch 1.
    auto *panelLayout = static_cast<QVBoxLayout *>(Panel1()->layout());
    panelLayout->removeWidget(rgrGrid());
    auto *body = new QHBoxLayout;
    body->addWidget(rgrGrid(), 1);
    body->addWidget(panel7);
    body->addWidget(m_panTleft);
    panelLayout->addLayout(body);

    // Moving to another row ends any open sale or key entry: the panel shows the new row, its
    // inputs lock, and the ask box closes.
    connect(rgrGrid(), &DataGrid::rowEnter, this, [this](int row) {
        showRow(row);
        disableInputs();
        m_panAskBox->hide();
    });
    SetSearchMode(true);
}

TfrmEHI020::~TfrmEHI020() = default;

// Created on first use and reused afterwards; callers clear its parameters before each run.
StoredProc &TfrmEHI020::prcSaleAmt()
{
    if (!m_prcSaleAmt)
        m_prcSaleAmt = std::make_unique<StoredProc>(Db(), QStringLiteral("PR_EHI020_02"));
    return *m_prcSaleAmt;
}

StoredProc &TfrmEHI020::prcChangeCancel()
{
    if (!m_prcChangeCancel)
        m_prcChangeCancel = std::make_unique<StoredProc>(Db(), QStringLiteral("PR_EHI020_03"));
    return *m_prcChangeCancel;
}

void TfrmEHI020::disableInputs()
{
    for (const auto &[input, column] : m_inputs)
        input->setEnabled(false);
}

// A row out of range leaves the panel as it is. m_showing is set while filling, so writeBack()
// ignores any signal it raises. Empty amount cells give 0, and combo text that is not found leaves
// no selection.
void TfrmEHI020::showRow(int row)
{
    if (row < 0 || row >= rgrGrid()->rowCount())
        return;
    m_showing = true;
    const auto cell = [&](int c) { return rgrGrid()->cell(row, c); };
    m_edtMId->setText(cell(ColMId));
    m_edtMName->setText(cell(ColMName));
    m_edtMIdno->setValue(cell(ColMIdno));
    m_edtMTophone->setText(cell(ColMTophone));
    m_edtUnitAmt->setValue(cell(ColUnitAmt).toDouble());
    m_edtSaleDate->setValue(cell(ColSaleDate));
    m_edtSaleAmt->setValue(cell(ColSaleAmt).toDouble());
    m_wcbPayCode->setCurrentIndex(m_wcbPayCode->findText(cell(ColPayCode)));
    m_edtIpgumAmt->setValue(cell(ColIpgumAmt).toDouble());
    m_edtAssuranceAmt->setValue(cell(ColAssuranceAmt).toDouble());
    m_edtReceiptDate->setValue(cell(ColReceiptDate));
    m_edtRestoreDate->setValue(cell(ColRestoreDate));
    m_wcbUseYN->setCurrentIndex(m_wcbUseYN->findText(cell(ColUseYN)));
    m_showing = false;
}

// Does nothing while showRow() is filling or when there is no current row, and for an input that
// is not in m_inputs.
void TfrmEHI020::writeBack(QWidget *input)
{
    const int row = rgrGrid()->currentRow();
    if (m_showing || row < 0)
        return;
    int column = -1;
    for (const auto &[w, c] : m_inputs)
        if (w == input)
            column = c;
    if (column < 0)
        return;
    QString text;
    // The specific edit types are tried before the plain QLineEdit, so amounts and masked values
    // reach the grid in their own form.
    if (auto *num = qobject_cast<NumEdit *>(input))
        text = amountText(num);
    else if (auto *mask = qobject_cast<MaskEdit *>(input))
        text = mask->value();
    else if (auto *combo = qobject_cast<QComboBox *>(input))
        text = combo->currentText();
    else if (auto *edit = qobject_cast<QLineEdit *>(input))
        text = edit->text();
    rgrGrid()->setCell(row, column, text);
    // Only an unchanged row becomes Modified; a row already in another state keeps it.
    if (rgrGrid()->rowState(row) == RowState::None)
        rgrGrid()->setRowState(row, RowState::Modified);
    GridAfterPost(row);
}

// The text is applied only to NumEdit and MaskEdit inputs; any other input writes back what it
// already holds.
void TfrmEHI020::setAndWriteBack(QWidget *input, const QString &text)
{
    if (auto *num = qobject_cast<NumEdit *>(input))
        num->setValue(text.toDouble());
    else if (auto *mask = qobject_cast<MaskEdit *>(input))
        mask->setValue(text);
    writeBack(input);
}

// Every complete resident number asks the server for the price again: a
// corrected number may change a member price into the general one.
void TfrmEHI020::lookUpPrice()
{
    const int row = rgrGrid()->currentRow();
    const QString idNo = m_edtMIdno->value();
    // Only a value of exactly 13 characters, as many as the mask has digit places, queries the
    // server.
    if (row < 0 || idNo.size() != 13)
        return;
    QString price;
    try {
        StoredProc &proc = prcSaleAmt();
        proc.clearParams();
        proc.setParam(QStringLiteral("aM_IDNO"), idNo);
        const QVariantHash key = rowKey(row);
        for (auto it = key.cbegin(); it != key.cend(); ++it)
            proc.setParam(it.key(), it.value());
        proc.execProc();
        // The server price comes back in the output parameter aSALE_AMT.
        price = proc.output(QStringLiteral("aSALE_AMT")).toString();
    } catch (const DbError &e) {
        ShowError(QStringLiteral("시즌락카 요금조회 오류\r\r에러내용:\r") + e.message());
        // On an error the sale amount keeps its old value.
        return;
    }
    // The price lands in both the sale amount edit and the grid cell, which marks the row
    // modified.
    setAndWriteBack(m_edtSaleAmt, price);
}

// Returns the five key cells of the row under the parameter names that kRowWhere and PR_EHI020_02
// and PR_EHI020_03 use.
QVariantHash TfrmEHI020::rowKey(int row) const
{
    return {{QStringLiteral("aSEASON_YEAR"), rgrGrid()->cell(row, ColSeason)},
            {QStringLiteral("aLOCATION"), rgrGrid()->cell(row, ColLocation)},
            {QStringLiteral("aAREA_ZONE"), rgrGrid()->cell(row, ColAreaZone)},
            {QStringLiteral("aLOCKER_TYPE"), rgrGrid()->cell(row, ColLockerType)},
            {QStringLiteral("aLOCKER_NO"), rgrGrid()->cell(row, ColLockerNo)}};
}

bool TfrmEHI020::bbtSearchClick()
{
    SqlQuery &q = qryQuery();
    q.setParam(QStringLiteral("SEASON_YEAR"), m_edtSeasonYear->text().trimmed());
    q.setParam(QStringLiteral("LOCATION"), m_wcbLocation->value());
    q.setParam(QStringLiteral("AREA_ZONE"), m_wcbAreaZone->value());
    q.setParam(QStringLiteral("LOCKER_TYPE"), m_wcbLockerType->value());
    q.setParam(QStringLiteral("LOCKER_NO"), m_wcbLockerNo->text().trimmed());
    q.setParam(QStringLiteral("M_NAME"), m_wcbMname->text().trimmed());
    // SALE_YN is bound here for the condition added by LockerRules::saleFilter.
    q.setParam(QStringLiteral("SALE_YN"), m_wcbSaleYN->value());
    if (!TfrmZZI090::bbtSearchClick())
        return false;
    // After a search the panel shows the current row, locked, with the ask box closed.
    showRow(rgrGrid()->currentRow());
    disableInputs();
    m_panAskBox->hide();
    return true;
}

bool TfrmEHI020::bbtSaveClick()
{
    const bool saved = TfrmZZI090::bbtSaveClick();
    if (saved) {
        // The panel is filled again from the row as saved and locked.
        showRow(rgrGrid()->currentRow());
        disableInputs();
    }
    return saved;
}

// Clearing the line edits runs with m_showing set, so nothing is written back to the grid. The pay
// code returns to its first entry and the customer-name search condition is also emptied.
bool TfrmEHI020::bbtCancelClick()
{
    if (!TfrmZZI090::bbtCancelClick())
        return false;
    m_showing = true;
    for (const auto &[input, column] : m_inputs) {
        if (auto *edit = qobject_cast<QLineEdit *>(input))
            edit->clear();
    }
    m_wcbPayCode->setCurrentIndex(0);
    m_wcbUseYN->setCurrentIndex(-1);
    m_showing = false;
    disableInputs();
    m_panAskBox->hide();
    m_wcbMname->clear();
    return true;
}

void TfrmEHI020::sbtSaleRegistClick()
{
    // Works only on a current row and outside search mode.
    const int row = rgrGrid()->currentRow();
    if (row < 0 || isSearchMode())
        return;
    // Whether the locker is sold is the server's word, not the grid's: another
    // desk may have sold it since the list was read.
    QString storedSale;
    try {
        const QVariantHash key = rowKey(row);
        storedSale = SqlQuery::select(Db(), QStringLiteral("SELECT SALE_DATE") + kRowWhere, key)
                         .scalarText()
                         .trimmed();
    } catch (const DbError &e) {
        ShowError(QStringLiteral("에러내용:\r") + e.message());
        return;
    }
    // An eight-character sale date, on the server or in the grid, counts as a sale; the ask box
    // then offers cancel or change instead of a new sale.
    if (storedSale.size() == 8 || rgrGrid()->cell(row, ColSaleDate).size() == 8) {
        m_edtPreLocker->setText(rgrGrid()->cell(row, ColLockerNo));
        m_panAskBox->show();
        return;
    }
    ShowInfo(QStringLiteral("고객정보와 판매정보를 등록하신 후 Save 버튼을 누르세요"));
    // The sale amount stays disabled, since lookUpPrice() fills it from the resident number, and
    // the unit price is read-only.
    for (QWidget *w : QList<QWidget *>{m_edtMId, m_edtMName, m_edtMIdno, m_edtMTophone, m_wcbPayCode, m_edtIpgumAmt})
        w->setEnabled(true);
    // Writing today's date marks the row modified, so the next save stores the sale.
    setAndWriteBack(m_edtSaleDate, TodayText());
    m_edtMId->setFocus();
}

void TfrmEHI020::sbtLockerKeyClick()
{
    // Works only on a current row and outside search mode, like sbtSaleRegistClick().
    if (rgrGrid()->currentRow() < 0 || isSearchMode())
        return;
    // A deposit already taken stays as it is.
    if (m_edtAssuranceAmt->value() == 0)
        setAndWriteBack(m_edtAssuranceAmt, QStringLiteral("30000"));
    // Only the key group is enabled; the customer and sale inputs stay locked.
    for (QWidget *w : QList<QWidget *>{m_edtAssuranceAmt, m_edtReceiptDate, m_edtRestoreDate, m_wcbUseYN})
        w->setEnabled(true);
}

// Runs PR_EHI020_03 for the current row in one transaction. bbtSaleCancelClick passes "3" and
// bbtLockerChangeClick passes "4" as aeditstatus. The row's ROW_STAMP goes along, so the server
// can refuse a row changed elsewhere since the read. It returns false after showing the error.
bool TfrmEHI020::runChangeCancel(const QString &status, const QString &target)
{
    const int row = rgrGrid()->currentRow();
    try {
        Transaction tx(Db());
        StoredProc &proc = prcChangeCancel();
        proc.clearParams();
        const QVariantHash key = rowKey(row);
        for (auto it = key.cbegin(); it != key.cend(); ++it)
            proc.setParam(it.key(), it.value());
        proc.setParam(QStringLiteral("aLOCKER_NO_CHANGE"), target);
        proc.setParam(QStringLiteral("aROW_STAMP"), rgrGrid()->cell(row, ColRowStamp));
        proc.setParam(QStringLiteral("aeditstatus"), status);
        proc.setParam(QStringLiteral("AU_EMP_NO"), Login::EmpNo);
        proc.setParam(QStringLiteral("AU_IP"), Login::LocalIP);
        proc.execProc();
        tx.commit();
    } catch (const DbError &e) {
        ShowError(kSaleCancelError + e.message());
        return false;
    }
    return true;
}

void TfrmEHI020::emptySaleColumns(int row)
{
    // Clears SALE_DATE through IPGUM_YN (columns 7 to 15); the deposit, key dates and USE_YN stay.
    for (int c = ColSaleDate; c <= ColIpgumYN; ++c)
        rgrGrid()->setCell(row, c, QString());
    // The row now is what the server made of it; its new stamp lets this desk go
    // on with it (a new sale, the key) without querying again.
    try {
        const QVariantHash key = rowKey(row);
        rgrGrid()->setCell(row, ColRowStamp,
                           SqlQuery::select(Db(),
                                            QStringLiteral("SELECT ") + LockerRules::rowStamp(QStringLiteral("EH020MS")) + kRowWhere,
                                            key)
                               .scalarText());
    } catch (const DbError &e) {
        // If the stamp cannot be read, the old stamp stays in the row and the panel is still
        // refreshed.
        ShowError(QStringLiteral("에러내용:\r") + e.message());
    }
    showRow(row);
}

void TfrmEHI020::bbtSaleCancelClick()
{
    const int row = rgrGrid()->currentRow();
    if (row < 0 || !AskYesNo(QStringLiteral("판매를 취소하시겠습니까?")))
        return;
    // A cancel also sends whatever is typed in the change field as aLOCKER_NO_CHANGE.
    if (!runChangeCancel(QStringLiteral("3"), m_edtLockerChange->text().trimmed()))
        return;
    ShowInfo(QStringLiteral("판매가 취소되었습니다."));
    m_panAskBox->hide();
    // The row stays in the grid with its sale columns empty, so the same locker can be sold again
    // at once.
    emptySaleColumns(row);
}

void TfrmEHI020::bbtLockerChangeClick()
{
    const int row = rgrGrid()->currentRow();
    if (row < 0)
        return;
    const QString target = m_edtLockerChange->text().trimmed();
    RowSet found;
    try {
        // The target is matched by season year and number only; the checks below look at the first
        // row found.
        found = SqlQuery::select(Db(), QStringLiteral("SELECT SALE_DATE,LOCKER_TYPE FROM EH020MS WHERE SEASON_YEAR = :SEASON_YEAR AND "
                                                      "LOCKER_NO = :LOCKER_NO"),
                                 {{QStringLiteral("SEASON_YEAR"), rgrGrid()->cell(row, ColSeason)}, {QStringLiteral("LOCKER_NO"), target}});
    } catch (const DbError &e) {
        ShowError(QStringLiteral("에러내용:\r") + e.message());
        return;
    }
    // A target is checked by whether it exists, whatever its length.
    if (target.isEmpty() || found.isEmpty() || target == rgrGrid()->cell(row, ColLockerNo)) {
        ShowInfo(QStringLiteral("변경 락카번호 입력을 확인하세요."));
        return;
    }
    // A target with any sale date is refused, whatever its length.
    if (!found.text(0, 0).trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("이미 판매된 락카번호로는 변경이 불가합니다."));
        return;
    }
    if (found.text(0, 1) != rgrGrid()->cell(row, ColLockerType)) {
        ShowInfo(QStringLiteral("변경 락카번호의 락카형이 달라서 변경할수 없습니다.확인하세요"));
        return;
    }
    if (!AskYesNo(QStringLiteral("락카를 변경하시겠습니까?")))
        return;
    if (!runChangeCancel(QStringLiteral("4"), target))
        return;
    ShowInfo(QStringLiteral("락카가 변경되었습니다."));
    m_panAskBox->hide();
    // The old row is cleared and the list is read again, so the moved sale shows under its new
    // locker.
    emptySaleColumns(row);
    if (bbtCancelClick())
        bbtSearchClick();
}

// Only hides the ask box; the inputs stay locked.
void TfrmEHI020::bbtSaleCloseClick()
{
    m_panAskBox->hide();
}
