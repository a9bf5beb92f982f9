/*
 * An equipment rental and return desk. One rental number per work date and area groups a header
 * (handler, keep kind, box number) with grid rows, one per rented piece. A search reads the header
 * and the rows; when no header is found the rental counts as new (m_masterStatus 2), so saving
 * first runs the header procedure, takes the number it returns, and then lets the base save the
 * rows under that number. A piece is chosen from a free list filtered by date, area, kind and
 * size. It is held through PR_EBI040_03 with status "2" and given back with "3" on piece cancel,
 * row delete, form cancel and close. The state buttons set the rental state written into the
 * current row, and after a save, tickets are printed for the rows that were new.
 */
#include "EBI040.h"
#include "ByteLimit.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DateEdit.h"
#include "DbError.h"
#include "EZC000.h"
#include "FormHelpers.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "Pickers.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredProc.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include "ZZMain.h"
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Grid column positions, in the same order as the list query's SELECT and the columns given to
// SetGridColumns. ColTemp is index 17, one past REMARK, and is read only as a cell: a row whose
// cell there is "Y" counts as saved.
enum Column {
    ColRentSeq, ColTicketKind, ColRentStat, ColEquipGubun, ColEquipNo, ColRentName, ColTelNo, ColHeight, ColWeight,
    ColShoesSize, ColBinding, ColZipCode, ColAddr1, ColAddr2, ColSvrlFrom, ColSvrlTo, ColRemark, ColTemp
};

// Prefix for the message shown when a hold or release call fails.
const QString kSaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");
// The three rental state codes. kDay is also the RENT_STAT value the free-list query excludes.
const QString kDay = QStringLiteral("D");
const QString kSeveralDays = QStringLiteral("S");
const QString kReturned = QStringLiteral("R");

// The query lists pieces of the given area, kind and size that may be rented and are not on a
// multi-day rental. It leaves out pieces already out on a day rental for that date, and pieces
// listed in EB020TM for that date and kind. Repeated named parameters are each bound once.
const QString kFreeList = QStringLiteral(
    "SELECT EQUIP_NO FROM EB020MS WHERE AREA_GUBUN = :AREA_GUBUN AND EQUIP_GUBUN = :EQUIP_GUBUN AND "
    "EQUIP_SIZE_GUBUN = :EQUIP_SIZE_GUBUN AND EQUIP_RENT_YN = 'Y' AND SVRL_RENT_YN = 'N' AND EQUIP_NO NOT IN "
    "(SELECT EQUIP_NO FROM EB040DT WHERE RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN AND "
    "EQUIP_GUBUN = :EQUIP_GUBUN AND RENT_STAT = :RENT_STAT) AND EQUIP_NO NOT IN (SELECT EQUIP_NO FROM EB020TM "
    "WHERE RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN AND EQUIP_GUBUN = :EQUIP_GUBUN) ORDER BY EQUIP_NO");

QLabel *caption(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Returns true for an empty string, so an empty rental number passes the search check and the
// search treats the rental as new. QChar::isDigit accepts any Unicode decimal digit.
bool isDigits(const QString &text)
{
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

TfrmEBI040::TfrmEBI040(QWidget *parent) : TfrmEZI010(parent)
{
    setObjectName(QStringLiteral("frmEBI040"));
    setWindowTitle(QStringLiteral("장비 대여/반납 작업"));

    // Reads the rows of one rental in sequence order. The column order equals the Column enum.
    qryQuery().setSql(QStringLiteral(
        "SELECT RENT_SEQ, TICKET_KIND, RENT_STAT, EQUIP_GUBUN, EQUIP_NO, RENT_NAME, TEL_NO, HEIGHT, WEIGHT, SHOES_SIZE, "
        "BINDING, ZIP_CODE, ADDR1, ADDR2, SVRL_RENT_FROM_DATE, SVRL_RENT_TO_DATE, REMARK FROM EB040DT WHERE "
        "RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN AND RENT_NO = :RENT_NO ORDER BY RENT_SEQ"));
    setSaveProcName(QStringLiteral("PR_EBI040_02"));

    buildSearchPanel();
    buildHeader();
    buildBody();

    // The ticket desk gets two callbacks. One prints a row's ticket from the information built by
    // ticketOf; the other gives a row's renter name.
    m_tickets = new TicketDesk(this, QStringLiteral("대여증"), QStringLiteral("대여증 재발급(F99)"),
                               [this](TicketPrinter &printer, int row) { return PrintRentTicket(printer, ticketOf(row)); },
                               [this](int row) { return m_rgrGrid->cell(row, ColRentName); });
    for (QPushButton *b : m_tickets->buttons())
        addBarButton(b);
    // at(0) and at(1) require the desk to supply at least two buttons: the first reissues a ticket
    // and the second reopens the printer.
    connect(m_tickets->buttons().at(0), &QPushButton::clicked, this, &TfrmEBI040::bbtReissueClick);
    connect(m_tickets->buttons().at(1), &QPushButton::clicked, this, &TfrmEBI040::bbtPrinterInitClick);

    // Each key acts only while its button is usable.
    const auto key = [this](const char *name, const QString &text, Qt::Key k, QAbstractButton *button) {
        // Each hotkey is registered as a named action with its key.
        QAction *a = addHotkey(QString::fromLatin1(name), text, QKeySequence(k));
        connect(a, &QAction::triggered, this, [this, button] {
            if (ButtonUsable(button, this))
                button->click();
        });
    };
    // These keys capture the button pointers by value when they are created, so they must come
    // after buildBody has created the buttons.
    key("popHotkeyDay", QStringLiteral("일일대여"), Qt::Key_F5, m_sbtRentDay);
    key("popHotkeySvrl", QStringLiteral("연일대여"), Qt::Key_F6, m_sbtRentSvrl);
    key("popHotkeyReturn", QStringLiteral("반납"), Qt::Key_F7, m_sbtRentReturn);
    key("popHotkeyEquipSelect", QStringLiteral("장비선택"), Qt::Key_F10, m_bbtEquipSelect);
    key("popHotkeyEquipCancel", QStringLiteral("장비취소"), Qt::Key_F11, m_bbtEquipCancel);

    // fillCodes runs after the widgets are built: it fills combos created there and copies their
    // items into the grid columns.
    fillCodes();
    // At start no state button is raised, and the free list shows no rows with a footer of "0".
    showState(QString());
    closeFreeList();
}

TfrmEBI040::~TfrmEBI040() = default;

// ---------------------------------------------------------------- layout

void TfrmEBI040::buildSearchPanel()
{
    // The date edit has no member; it is only handed to the search bar and to WatchDatePicker.
    auto *dtpDate = new DateEdit;
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setCaption(QStringLiteral("*대여일자"));
    m_cboArea = new CodeCombo;
    m_cboArea->setObjectName(QStringLiteral("cboArea"));
    m_edtRentNo = new QLineEdit;
    m_edtRentNo->setObjectName(QStringLiteral("edtRentNo"));
    LimitBytes(m_edtRentNo, 10);
    m_edtRentNo->setFixedWidth(90);
    m_sbtRentNo = MakeLookupButton(QStringLiteral("sbtRentNo"), nullptr);
    for (QWidget *w : std::initializer_list<QWidget *>{caption(QStringLiteral("lblDate"), QStringLiteral("*대여일자"), nullptr), dtpDate,
                                                       caption(QStringLiteral("lblArea"), QStringLiteral("*지역구분"), nullptr), m_cboArea,
                                                       caption(QStringLiteral("lblRentNo"), QStringLiteral("대여번호"), nullptr),
                                                       m_edtRentNo, m_sbtRentNo})
        addSearchField(w);
    WatchDatePicker(dtpDate);
    // The event filter sends F1 on this field to the rental number lookup.
    m_edtRentNo->installEventFilter(this);
    connect(m_sbtRentNo, &QToolButton::clicked, this, &TfrmEBI040::pickRentNo);
}

void TfrmEBI040::buildHeader()
{
    // The header panel is shown here with a fixed height. Its three fields are the values saved by
    // PR_EBI040_01.
    m_panHead->setFixedHeight(36);
    m_panHead->show();
    auto *row = new QHBoxLayout(m_panHead);
    row->setContentsMargins(6, 4, 6, 4);
    m_edtDealName = new QLineEdit(m_panHead);
    m_edtDealName->setObjectName(QStringLiteral("edtDealName"));
    LimitBytes(m_edtDealName, 30);
    m_cboKeepKind = new CodeCombo(m_panHead);
    m_cboKeepKind->setObjectName(QStringLiteral("cboKeepKind"));
    m_edtKeepBoxNo = new QLineEdit(m_panHead);
    m_edtKeepBoxNo->setObjectName(QStringLiteral("edtKeepBoxNo"));
    LimitBytes(m_edtKeepBoxNo, 5);
    row->addWidget(caption(QStringLiteral("lblDealName"), QStringLiteral("*취급자"), m_panHead));
    row->addWidget(m_edtDealName);
    row->addWidget(caption(QStringLiteral("lblKeepKind"), QStringLiteral("*보관내용구분"), m_panHead));
    row->addWidget(m_cboKeepKind);
    row->addWidget(caption(QStringLiteral("lblKeepBoxNo"), QStringLiteral("*보관함번호"), m_panHead));
    row->addWidget(m_edtKeepBoxNo);
    row->addStretch(1);
    for (QWidget *w : std::initializer_list<QWidget *>{m_edtDealName, m_cboKeepKind, m_edtKeepBoxNo})
        watchInput(w);
}

void TfrmEBI040::buildBody()
{
    QWidget *body = m_panBody;
    auto *grid = new QGridLayout(body);
    int line = 0;
    // addLine puts the caption in column 0 and the control in column 1. An extra widget goes in
    // column 2; without one, the control spans columns 1 and 2.
    const auto addLine = [&](const QString &name, const QString &text, QWidget *w, QWidget *extra = nullptr) {
        grid->addWidget(caption(name, text, body), line, 0);
        grid->addWidget(w, line, 1, 1, extra ? 1 : 2);
        if (extra)
            grid->addWidget(extra, line, 2);
        ++line;
    };

    m_cboRentTicketKind = new CodeCombo(body);
    m_cboRentTicketKind->setObjectName(QStringLiteral("cboRentTicketKind"));
    addLine(QStringLiteral("lblRentTicketKind"), QStringLiteral("*권종"), m_cboRentTicketKind);

    auto *states = new QWidget(body);
    states->setObjectName(QStringLiteral("panRentStat"));
    auto *stateRow = new QHBoxLayout(states);
    stateRow->setContentsMargins(0, 0, 0, 0);
    // State buttons take no focus, so clicking them leaves the focus in the edit controls. Each
    // click passes its own state code to stateButtonClick.
    const auto stateButton = [&](const char *name, const QString &text, const QString &state) {
        auto *b = new QToolButton(states);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setFocusPolicy(Qt::NoFocus);
        stateRow->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, state] { stateButtonClick(state); });
        return b;
    };
    m_sbtRentDay = stateButton("sbtRentDay", QStringLiteral("일일대여[F5]"), kDay);
    m_sbtRentSvrl = stateButton("sbtRentSvrl", QStringLiteral("연일대여[F6]"), kSeveralDays);
    m_sbtRentReturn = stateButton("sbtRentReturn", QStringLiteral("반납[F7]"), kReturned);
    addLine(QStringLiteral("lblRentStat"), QStringLiteral("대여상태"), states);

    m_cboRentEquip = new CodeCombo(body);
    m_cboRentEquip->setObjectName(QStringLiteral("cboRentEquip"));
    addLine(QStringLiteral("lblRentEquip"), QStringLiteral("*장비구분"), m_cboRentEquip);

    auto *group = new QGroupBox(QStringLiteral(" 장비선택 "), body);
    group->setObjectName(QStringLiteral("grpEquip"));
    auto *g = new QGridLayout(group);
    m_edtRentEquipNo = new QLineEdit(group);
    m_edtRentEquipNo->setObjectName(QStringLiteral("edtRentEquipNo"));
    // The piece number is read-only: it changes only through select and cancel, which hold and
    // release the piece on the server.
    m_edtRentEquipNo->setReadOnly(true);
    m_cboEquipSizeGubun = new CodeCombo(group);
    m_cboEquipSizeGubun->setObjectName(QStringLiteral("cboEquipSizeGubun"));
    m_rgrEquipNo = new DataGrid(group);
    m_rgrEquipNo->setObjectName(QStringLiteral("rgrEquipNo"));
    // The free list has one read-only column and a footer, which shows the row count.
    m_rgrEquipNo->setOptions(DataGrid::RowSelect);
    m_rgrEquipNo->setFocusPolicy(Qt::ClickFocus);
    DataGridColumn no;
    no.fieldName = QStringLiteral("EQUIP_NO");
    no.title = QStringLiteral("장비번호");
    no.width = 90;
    no.readOnly = true;
    no.alignment = Qt::AlignCenter;
    m_rgrEquipNo->setColumns({no});
    m_rgrEquipNo->setFooterVisible(true);
    m_bbtEquipSelect = new QPushButton(QStringLiteral("선택(F10)"), group);
    m_bbtEquipSelect->setObjectName(QStringLiteral("bbtEquipSelect"));
    m_bbtEquipCancel = new QPushButton(QStringLiteral("취소(F11)"), group);
    m_bbtEquipCancel->setObjectName(QStringLiteral("bbtEquipCancel"));
    m_bbtEquipRefresh = new QPushButton(QStringLiteral("다시보기"), group);
    m_bbtEquipRefresh->setObjectName(QStringLiteral("bbtEquipRefresh"));
    // ClickFocus keeps these buttons out of the tab order; they are reached by mouse or by F10 and
    // F11.
    for (QPushButton *b : {m_bbtEquipSelect, m_bbtEquipCancel, m_bbtEquipRefresh})
        b->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(caption(QStringLiteral("lblRentEquipNo"), QStringLiteral("*장비번호"), group), 0, 0);
    g->addWidget(m_edtRentEquipNo, 0, 1);
    g->addWidget(caption(QStringLiteral("lblEquipSizeGubun"), QStringLiteral("사이즈"), group), 1, 0);
    g->addWidget(m_cboEquipSizeGubun, 1, 1);
    // The free list spans rows 0 to 3 in column 2, beside the number, size and buttons.
    g->addWidget(m_rgrEquipNo, 0, 2, 4, 1);
    g->addWidget(m_bbtEquipSelect, 2, 0);
    g->addWidget(m_bbtEquipCancel, 2, 1);
    g->addWidget(m_bbtEquipRefresh, 3, 0);
    grid->addWidget(group, line++, 0, 1, 3);
    connect(m_bbtEquipSelect, &QPushButton::clicked, this, &TfrmEBI040::bbtEquipSelectClick);
    connect(m_bbtEquipCancel, &QPushButton::clicked, this, &TfrmEBI040::bbtEquipCancelClick);
    connect(m_bbtEquipRefresh, &QPushButton::clicked, this, &TfrmEBI040::RefreshFreeList);

    m_edtRentName = new QLineEdit(body);
    m_edtRentName->setObjectName(QStringLiteral("edtRentName"));
    LimitBytes(m_edtRentName, 30);
    addLine(QStringLiteral("lblRentName"), QStringLiteral("*대여자명"), m_edtRentName);
    m_edtRentTel = new QLineEdit(body);
    m_edtRentTel->setObjectName(QStringLiteral("edtRentTel"));
    LimitBytes(m_edtRentTel, 20);
    addLine(QStringLiteral("lblRentTel"), QStringLiteral("연락처"), m_edtRentTel);
    const auto number = [&](const char *name) {
        auto *n = new NumEdit(body);
        n->setObjectName(QString::fromLatin1(name));
        n->setMaxDigits(3);
        return n;
    };
    m_wneRentHeight = number("wneRentHeight");
    addLine(QStringLiteral("lblRentHeight"), QStringLiteral("신장"), m_wneRentHeight, new QLabel(QStringLiteral("Cm"), body));
    m_wneRentWeight = number("wneRentWeight");
    addLine(QStringLiteral("lblRentWeight"), QStringLiteral("체중"), m_wneRentWeight, new QLabel(QStringLiteral("Kg"), body));
    m_cboRentBootsSize = new CodeCombo(body);
    m_cboRentBootsSize->setObjectName(QStringLiteral("cboRentBootsSize"));
    addLine(QStringLiteral("lblRentBootsSize"), QStringLiteral("*부츠사이즈"), m_cboRentBootsSize);
    m_wneRentBinding = number("wneRentBinding");
    addLine(QStringLiteral("lblRentBinding"), QStringLiteral("바인딩강도"), m_wneRentBinding);
    m_wmeRentZipCode = new MaskEdit(body);
    m_wmeRentZipCode->setObjectName(QStringLiteral("wmeRentZipCode"));
    m_wmeRentZipCode->setEditMask(QStringLiteral("999-999"));
    m_sbtZipCode = MakeLookupButton(QStringLiteral("sbtZipCode"), body);
    addLine(QStringLiteral("lblRentZipCode"), QStringLiteral("우편번호"), m_wmeRentZipCode, m_sbtZipCode);
    m_edtRentAddr1 = new QLineEdit(body);
    m_edtRentAddr1->setObjectName(QStringLiteral("edtRentAddr1"));
    m_edtRentAddr1->setReadOnly(true);
    addLine(QStringLiteral("lblRentAddr"), QStringLiteral("주소"), m_edtRentAddr1);
    m_wlbRentAddr2 = new QLineEdit(body);
    m_wlbRentAddr2->setObjectName(QStringLiteral("wlbRentAddr2"));
    LimitBytes(m_wlbRentAddr2, 60);
    addLine(QStringLiteral("lblRentAddr2"), QString(), m_wlbRentAddr2);
    m_wmeRentSvrlDateFrom = new MaskEdit(body);
    m_wmeRentSvrlDateFrom->setObjectName(QStringLiteral("wmeRentSvrlDateFrom"));
    m_wmeRentSvrlDateTo = new MaskEdit(body);
    m_wmeRentSvrlDateTo->setObjectName(QStringLiteral("wmeRentSvrlDateTo"));
    for (MaskEdit *m : {m_wmeRentSvrlDateFrom, m_wmeRentSvrlDateTo}) {
        m->setEditMask(QStringLiteral("9999-99-99"));
        m->setCaption(QStringLiteral("연일대여기간"));
    }
    addLine(QStringLiteral("lblRentSvrlDate"), QStringLiteral("연일대여기간"), m_wmeRentSvrlDateFrom, m_wmeRentSvrlDateTo);
    m_edtRentRemark = new QLineEdit(body);
    m_edtRentRemark->setObjectName(QStringLiteral("edtRentRemark"));
    LimitBytes(m_edtRentRemark, 60);
    addLine(QStringLiteral("lblRentRemark"), QStringLiteral("비고"), m_edtRentRemark);
    // The stretch row after the last line keeps the form lines packed at the top.
    grid->setRowStretch(line, 1);

    connect(m_cboRentEquip, &QComboBox::currentIndexChanged, this, &TfrmEBI040::equipKindChanged);
    // A size change refreshes the free list, except while a row is being shown or the sizes are
    // being refilled.
    connect(m_cboEquipSizeGubun, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_showingRow)
            RefreshFreeList();
    });
    // Any change to the piece number, from select, cancel or row display, re-enables or disables
    // the select button and the kind combo.
    connect(m_edtRentEquipNo, &QLineEdit::textChanged, this, &TfrmEBI040::updateEquipButtons);
    // textEdited fires only on user typing, not on setText, so a zip typed by hand clears the old
    // address. CheckRow then refuses the zip until an address is filled again.
    connect(m_wmeRentZipCode, &QLineEdit::textEdited, this, [this] {
        if (!m_loading)
            m_edtRentAddr1->clear();
    });
    connect(m_sbtZipCode, &QToolButton::clicked, this, &TfrmEBI040::pickZipCode);
    // The filter handles F1 for the zip lookup and fills the address when focus leaves the zip
    // field.
    m_wmeRentZipCode->installEventFilter(this);
    watchInput(m_cboEquipSizeGubun);
}

void TfrmEBI040::fillCodes()
{
    // This combo is local and never shown. It only supplies item texts and values for the state
    // column and is destroyed on return.
    CodeCombo states;
    try {
        FillCodeCombo(m_cboArea, QStringLiteral("E0017"));
        FillCodeCombo(m_cboKeepKind, QStringLiteral("E0013"));
        FillCodeCombo(m_cboRentTicketKind, QStringLiteral("I0005"));
        FillCodeCombo(&states, QStringLiteral("E0012"));
        FillCodeCombo(m_cboRentEquip, QStringLiteral("E0009"));
        FillCodeCombo(m_cboRentBootsSize, QStringLiteral("E0011"));
    } catch (const DbError &e) {
        ShowError(e.message());
    }

    // pick takes the column by value and returns it with the given combo's item texts and stored
    // values.
    const auto pick = [](DataGridColumn c, const CodeCombo *from) {
        c.pickItems = from->items();
        c.pickValues = from->values();
        return c;
    };
    DataGridColumn seq = column(QStringLiteral("RENT_SEQ"), QStringLiteral("대여순번"), 4, 38);
    seq.alignment = Qt::AlignRight | Qt::AlignVCenter;
    DataGridColumn ticket = pick(column(QStringLiteral("TICKET_KIND"), QStringLiteral("권종"), 40, 130), m_cboRentTicketKind);
    ticket.alignment = Qt::AlignCenter;
    DataGridColumn state = pick(column(QStringLiteral("RENT_STAT"), QStringLiteral("대여상태"), 40, 64), &states);
    state.alignment = Qt::AlignCenter;
    const auto numberColumn = [](DataGridColumn c) {
        c.kind = DataGridColumn::Kind::Number;
        return c;
    };
    const auto dateColumn = [](DataGridColumn c) {
        c.kind = DataGridColumn::Kind::Mask;
        c.mask = QStringLiteral("9999-99-99");
        return c;
    };
    // The columns must stay in the order of the Column enum, since the code reads cells by those
    // positions.
    SetGridColumns({seq, ticket, state,
                    pick(column(QStringLiteral("EQUIP_GUBUN"), QStringLiteral("장비구분"), 40), m_cboRentEquip),
                    column(QStringLiteral("EQUIP_NO"), QStringLiteral("장비번호"), 5),
                    column(QStringLiteral("RENT_NAME"), QStringLiteral("대여자명"), 30),
                    column(QStringLiteral("TEL_NO"), QStringLiteral("연락처"), 20),
                    numberColumn(column(QStringLiteral("HEIGHT"), QStringLiteral("신장"), 3)),
                    numberColumn(column(QStringLiteral("WEIGHT"), QStringLiteral("체중"), 3)),
                    pick(column(QStringLiteral("SHOES_SIZE"), QStringLiteral("부츠사이즈"), 40), m_cboRentBootsSize),
                    numberColumn(column(QStringLiteral("BINDING"), QStringLiteral("바인딩강도"), 3)),
                    column(QStringLiteral("ZIP_CODE"), QStringLiteral("우편번호"), 6),
                    column(QStringLiteral("ADDR1"), QStringLiteral("주소1"), 60),
                    column(QStringLiteral("ADDR2"), QStringLiteral("주소2"), 60),
                    dateColumn(column(QStringLiteral("SVRL_RENT_FROM_DATE"), QStringLiteral("연일대여시작일자"), 16)),
                    dateColumn(column(QStringLiteral("SVRL_RENT_TO_DATE"), QStringLiteral("연일대여끝일자"), 16)),
                    column(QStringLiteral("REMARK"), QStringLiteral("비고"), 60)});

    // Controls are bound by column title, so each string must equal a title passed to
    // SetGridColumns above.
    BindControl(m_cboRentTicketKind, QStringLiteral("권종"));
    BindControl(m_cboRentEquip, QStringLiteral("장비구분"));
    BindControl(m_edtRentEquipNo, QStringLiteral("장비번호"));
    BindControl(m_edtRentName, QStringLiteral("대여자명"));
    BindControl(m_edtRentTel, QStringLiteral("연락처"));
    BindControl(m_wneRentHeight, QStringLiteral("신장"));
    BindControl(m_wneRentWeight, QStringLiteral("체중"));
    BindControl(m_cboRentBootsSize, QStringLiteral("부츠사이즈"));
    BindControl(m_wneRentBinding, QStringLiteral("바인딩강도"));
    BindControl(m_wmeRentZipCode, QStringLiteral("우편번호"));
    BindControl(m_edtRentAddr1, QStringLiteral("주소1"));
    BindControl(m_wlbRentAddr2, QStringLiteral("주소2"));
    BindControl(m_wmeRentSvrlDateFrom, QStringLiteral("연일대여시작일자"));
    BindControl(m_wmeRentSvrlDateTo, QStringLiteral("연일대여끝일자"));
    BindControl(m_edtRentRemark, QStringLiteral("비고"));

    // The first item of each combo is selected. The piece size combo is not in this list; it is
    // filled when a kind is chosen.
    for (CodeCombo *c : {m_cboArea, m_cboKeepKind, m_cboRentTicketKind, m_cboRentEquip, m_cboRentBootsSize})
        if (c->count() > 0)
            c->setCurrentIndex(0);
}

// ---------------------------------------------------------------- rental state

void TfrmEBI040::showState(const QString &state)
{
    // m_state keeps the chosen code. Its button is drawn blue and not auto-raised; the others are
    // maroon and auto-raised. An empty code lowers all three.
    m_state = state;
    const auto paint = [](QToolButton *b, bool raised) {
        b->setAutoRaise(!raised);
        b->setStyleSheet(raised ? QStringLiteral("color: blue") : QStringLiteral("color: maroon"));
    };
    paint(m_sbtRentDay, state == kDay);
    paint(m_sbtRentSvrl, state == kSeveralDays);
    paint(m_sbtRentReturn, state == kReturned);
}

void TfrmEBI040::SelectState(const QString &state)
{
    // Public entry point with the same effect as clicking the matching state button.
    stateButtonClick(state);
}

// Ignored while m_loading is set. Otherwise the code is remembered, the form is marked modified,
// and the code is written into the current row's state cell; for example, the multi-day button on
// row 2 puts "S" in cell (2, ColRentStat).
void TfrmEBI040::stateButtonClick(const QString &state)
{
    if (m_loading)
        return;
    showState(state);
    m_modified = true;
    const int row = m_rgrGrid->currentRow();
    if (row >= 0 && row < m_rgrGrid->rowCount())
        m_rgrGrid->setCell(row, ColRentStat, state);
}

// The state has no bound control, so it is written into the current row here from m_state after
// the base has stored the control. Nothing is written when the form is unmodified, no row is
// current, or no state has been chosen.
void TfrmEBI040::StoreControl(QWidget *control)
{
    TfrmEZI010::StoreControl(control);
    const int row = m_rgrGrid->currentRow();
    if (!m_modified || row < 0 || row >= m_rgrGrid->rowCount() || m_state.isEmpty())
        return;
    m_rgrGrid->setCell(row, ColRentStat, m_state);
}

// ---------------------------------------------------------------- rows

bool TfrmEBI040::isNewRow(int row) const
{
    // A row index out of range is never new. Any other row is new unless its ColTemp cell holds
    // "Y".
    return row >= 0 && row < m_rgrGrid->rowCount() && m_rgrGrid->cell(row, ColTemp) != QLatin1String("Y");
}

void TfrmEBI040::ShowRow()
{
    // While the flag is set, the size handlers skip their refresh, so the base can fill the
    // controls without one list query per change. One refresh follows once the flag is cleared.
    m_showingRow = true;
    TfrmEZI010::ShowRow();
    const int row = m_rgrGrid->currentRow();
    if (row >= 0 && row < m_rgrGrid->rowCount()) {
        // Only the three known codes raise a button. Any other value leaves m_state and the
        // buttons as they were.
        const QString state = m_rgrGrid->cell(row, ColRentStat);
        if (state == kDay || state == kSeveralDays || state == kReturned)
            showState(state);
    }
    // Each row shown starts from the first size in the combo, whatever size the row's piece has.
    if (m_cboEquipSizeGubun->count() > 0)
        m_cboEquipSizeGubun->setCurrentIndex(0);
    m_showingRow = false;
    RefreshFreeList();
    // A saved row can neither be deleted nor give its piece back here.
    const bool fresh = isNewRow(row);
    // In search mode the buttons are left as they are.
    if (!isSearchMode()) {
        m_bbtEquipCancel->setEnabled(fresh);
        m_bbtDelete->setEnabled(fresh);
    }
    updateEquipButtons();
}

void TfrmEBI040::updateEquipButtons()
{
    if (isSearchMode())
        return;
    const bool noPiece = m_edtRentEquipNo->text().isEmpty();
    m_bbtEquipSelect->setEnabled(noPiece);
    // The kind belongs to the chosen piece: another kind would file its number
    // under a different piece and leave the chosen one held for the day.
    m_cboRentEquip->setEnabled(noPiece);
}

// Header fields are checked first, then the row fields, then the zip and address, the period and
// the state. The first failure returns and points at its control, or at nothing when it has none.
bool TfrmEBI040::CheckRow()
{
    if (m_edtDealName->text().trimmed().isEmpty())
        return missing(QStringLiteral("*취급자"), m_edtDealName);
    if (m_cboKeepKind->currentIndex() < 0)
        return missing(QStringLiteral("*보관내용구분"), m_cboKeepKind);
    if (m_edtKeepBoxNo->text().trimmed().isEmpty())
        return missing(QStringLiteral("*보관함번호"), m_edtKeepBoxNo);
    if (m_cboRentEquip->currentIndex() < 0)
        return missing(QStringLiteral("*장비구분"), m_cboRentEquip);
    // No control is given because the piece number field is read-only; only the select button
    // fills it.
    if (m_edtRentEquipNo->text().trimmed().isEmpty())
        return missing(QStringLiteral("*장비번호"), nullptr);
    if (m_edtRentName->text().trimmed().isEmpty())
        return missing(QStringLiteral("*대여자명"), m_edtRentName);
    if (m_cboRentBootsSize->currentIndex() < 0)
        return missing(QStringLiteral("*부츠사이즈"), m_cboRentBootsSize);
    if (m_cboRentTicketKind->currentIndex() < 0)
        return missing(QStringLiteral("*권종"), m_cboRentTicketKind);
    // A zip with no address means the lookup found nothing or the zip was typed after the address
    // was filled.
    if (!m_wmeRentZipCode->value().trimmed().isEmpty() && m_edtRentAddr1->text().trimmed().isEmpty())
        return wrong(QStringLiteral("주소"), m_wmeRentZipCode);
    const QString from = m_wmeRentSvrlDateFrom->value().trimmed();
    const QString to = m_wmeRentSvrlDateTo->value().trimmed();
    if (!from.isEmpty() && !IsValidYmd(from))
        return wrong(QStringLiteral("연일대여기간"), m_wmeRentSvrlDateFrom);
    if (!to.isEmpty() && !IsValidYmd(to))
        return wrong(QStringLiteral("연일대여기간"), m_wmeRentSvrlDateTo);
    // A start date with no end date is refused; an end date alone passes these period checks.
    if (!from.isEmpty() && to.isEmpty())
        return wrong(QStringLiteral("연일대여기간"), m_wmeRentSvrlDateTo);
    // A period that ends before it begins would be stored as it stands.
    if (!from.isEmpty() && DigitsOnly(to) < DigitsOnly(from))
        return wrong(QStringLiteral("연일대여기간"), m_wmeRentSvrlDateTo);
    if (m_state.isEmpty())
        return fail(QStringLiteral("대여상태를 선택하십시요"), nullptr);
    // With both dates filled, the day state is refused; the return state is allowed with or
    // without a period.
    if (!from.isEmpty() && !to.isEmpty() && m_state == kDay)
        return fail(QStringLiteral("연일대여기간 등록시 대여상태는 [연일대여]만 설정가능합니다"), nullptr);
    if (m_state == kSeveralDays && (from.isEmpty() || to.isEmpty()))
        return fail(QStringLiteral("대여상태가 [연일대여]일 경우 연일대여기간을 입력하십시요"), m_wmeRentSvrlDateFrom);
    return true;
}

// ---------------------------------------------------------------- equipment choice

void TfrmEBI040::equipKindChanged()
{
    // Nothing happens while focus is on the form's cancel or close button.
    QWidget *focus = QApplication::focusWidget();
    if (focus == m_bbtCancel || focus == m_bbtClose)
        return;
    const QString kind = m_cboRentEquip->value();
    QStringList filter;
    // Only the kinds "CS", "SB" and "NS" refill the size combo. Each gets a filter with "Y" at
    // position 1, 2 or 3. Any other kind keeps the sizes already listed and only refreshes the
    // list.
    if (kind == QLatin1String("CS"))
        filter = {QStringLiteral("Y")};
    else if (kind == QLatin1String("SB"))
        filter = {QString(), QStringLiteral("Y")};
    else if (kind == QLatin1String("NS"))
        filter = {QString(), QString(), QStringLiteral("Y")};
    if (!filter.isEmpty()) {
        const bool showing = m_showingRow;
        m_showingRow = true; // one refresh below, not one per entry
        m_cboEquipSizeGubun->clearItems();
        try {
            FillCodeCombo(m_cboEquipSizeGubun, QStringLiteral("E0010"), filter);
        } catch (const DbError &e) {
            ShowError(e.message());
        }
        // With no sizes, the list is cleared here, because RefreshFreeList returns early when no
        // size is selected and would leave the old rows in place.
        if (m_cboEquipSizeGubun->count() > 0)
            m_cboEquipSizeGubun->setCurrentIndex(0);
        else
            closeFreeList();
        // The caller's flag is restored, so a call made during ShowRow still skips the refresh.
        m_showingRow = showing;
    }
    if (!m_showingRow)
        RefreshFreeList();
}

void TfrmEBI040::closeFreeList()
{
    m_rgrEquipNo->clearRows();
    m_rgrEquipNo->setFooterText(0, QStringLiteral("0"));
}

void TfrmEBI040::RefreshFreeList()
{
    // Without an area, kind and size selected, or in search mode, the list is left as it is, not
    // cleared.
    if (isSearchMode() || m_cboArea->currentIndex() < 0 || m_cboRentEquip->currentIndex() < 0
        || m_cboEquipSizeGubun->currentIndex() < 0)
        return;
    // The list is cleared before the query, so a failed query leaves it empty with a footer of
    // "0".
    closeFreeList();
    try {
        const RowSet rows = SqlQuery::select(Db(), kFreeList,
                                             {{QStringLiteral("AREA_GUBUN"), m_cboArea->value()},
                                              {QStringLiteral("EQUIP_GUBUN"), m_cboRentEquip->value()},
                                              {QStringLiteral("EQUIP_SIZE_GUBUN"), m_cboEquipSizeGubun->value()},
                                              {QStringLiteral("RENT_DATE"), WorkDate()},
                                              {QStringLiteral("RENT_STAT"), kDay}});
        // The first listed piece becomes current so that select can take it at once.
        m_rgrEquipNo->fill(rows, DataGridModel::FillMode::ByFieldName);
        if (m_rgrEquipNo->rowCount() > 0)
            m_rgrEquipNo->setCurrentRow(0);
        m_rgrEquipNo->setFooterText(0, QString::number(m_rgrEquipNo->rowCount()));
    } catch (const DbError &e) {
        ShowError(e.message());
    }
}

// Runs PR_EBI040_03 for one piece with the work date, the area, the user and the given status. It
// returns false after showing the error message.
bool TfrmEBI040::holdCall(const QString &kind, const QString &equipNo, const QString &status)
{
    try {
        StoredProc proc(Db(), QStringLiteral("PR_EBI040_03"));
        proc.setParam(QStringLiteral("ARENT_DATE"), WorkDate());
        proc.setParam(QStringLiteral("AAREA_GUBUN"), m_cboArea->value());
        // The kind is a parameter, not read from the combo, because releaseHeldPieces passes each
        // unsaved row's own kind.
        proc.setParam(QStringLiteral("AEQUIP_GUBUN"), kind);
        proc.setParam(QStringLiteral("AEQUIP_NO"), equipNo);
        proc.setParam(QStringLiteral("AU_EMP_NO"), Login::EmpNo);
        proc.setParam(QStringLiteral("AU_IP"), Login::LocalIP);
        proc.setParam(QStringLiteral("AEDITSTATUS"), status);
        proc.execProc(); // a transaction of its own: other desks see the hold at once
    } catch (const DbError &e) {
        ShowError(kSaveFailed + e.message());
        return false;
    }
    return true;
}

bool TfrmEBI040::bbtEquipSelectClick()
{
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtEquipSelect, this))
        return false;
    const int listed = m_rgrEquipNo->currentRow();
    // An empty list, or one with no current row, gives a message and holds nothing.
    if (m_rgrEquipNo->rowCount() == 0 || listed < 0) {
        ShowInfo(QStringLiteral("조건[지역, 장비, 장비사이즈]에 맞는 잔여장비가 없습니다"));
        return false;
    }
    const QString equipNo = m_rgrEquipNo->cell(listed, 0);
    // The flag starts true, so the piece is never held unless the check really reports it free.
    bool unavailable = true;
    try {
        // The piece is checked again just before holding it, because the list may be out of date
        // if another desk has taken the piece meanwhile.
        unavailable = IsEquipUnavailable(WorkDate(), m_cboArea->value(), m_cboRentEquip->value(), equipNo);
    } catch (const DbError &e) {
        ShowError(e.message());
        return false;
    }
    if (unavailable) {
        ShowInfo(QStringLiteral("선택하신 장비는 이미 대여되었거나 작업중입니다"));
        RefreshFreeList();
        return false;
    }
    // Status "2" is sent when a piece is chosen. If the call fails, the list is refreshed and the
    // number field stays empty.
    if (!holdCall(m_cboRentEquip->value(), equipNo, QStringLiteral("2"))) {
        RefreshFreeList();
        return false;
    }
    m_edtRentEquipNo->setText(equipNo); // bound: the row's piece column follows
    RefreshFreeList();
    return true;
}

bool TfrmEBI040::bbtEquipCancelClick()
{
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtEquipCancel, this))
        return false;
    if (m_edtRentEquipNo->text().isEmpty()) {
        ShowInfo(QStringLiteral("선택된 장비가 없습니다"));
        return false;
    }
    // Status "3" gives the piece back. If the release fails, the number stays, so the piece is
    // still shown as chosen.
    if (!holdCall(m_cboRentEquip->value(), m_edtRentEquipNo->text(), QStringLiteral("3")))
        return false;
    m_edtRentEquipNo->clear();
    RefreshFreeList();
    return true;
}

bool TfrmEBI040::releaseHeldPieces()
{
    // The shown piece goes back even when the field is empty (nothing to do then).
    if (!holdCall(m_cboRentEquip->value(), m_edtRentEquipNo->text(), QStringLiteral("3")))
        return false;
    // Pieces chosen on other unsaved rows would otherwise stay held for the day.
    const int current = m_rgrGrid->currentRow();
    // Other rows are released only when they are unsaved and carry a piece number; saved rows keep
    // their pieces.
    for (int r = 0; r < m_rgrGrid->rowCount(); ++r) {
        if (r == current || !isNewRow(r) || m_rgrGrid->cell(r, ColEquipNo).isEmpty())
            continue;
        if (!holdCall(m_rgrGrid->cell(r, ColEquipGubun), m_rgrGrid->cell(r, ColEquipNo), QStringLiteral("3")))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- search, save, cancel, close

bool TfrmEBI040::bbtSearchClick()
{
    if (!searchUsable())
        return false;
    ShowStatus(QString());
    const QString rentNo = m_edtRentNo->text().trimmed();
    if (!isDigits(rentNo))
        return wrong(QStringLiteral("대여번호"), m_edtRentNo);
    // The rental counts as new until a header is found for the date, area and number.
    m_masterStatus = 2;
    try {
        const RowSet header = SqlQuery::select(Db(),
                                               QStringLiteral("SELECT DEAL_NAME, KEEP_KIND_GUBUN, KEEP_BOX_NO FROM EB040MS WHERE "
                                                              "RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN AND RENT_NO = :RENT_NO"),
                                               {{QStringLiteral("RENT_DATE"), WorkDate()},
                                                {QStringLiteral("AREA_GUBUN"), m_cboArea->value()},
                                                {QStringLiteral("RENT_NO"), rentNo}});
        // When a header is found, its fields are shown and the rental is marked as existing
        // (status 1).
        if (!header.isEmpty()) {
            m_edtDealName->setText(header.text(0, QStringLiteral("DEAL_NAME")));
            m_cboKeepKind->setValue(header.text(0, QStringLiteral("KEEP_KIND_GUBUN")));
            m_edtKeepBoxNo->setText(header.text(0, QStringLiteral("KEEP_BOX_NO")));
            m_masterStatus = 1;
        }
    } catch (const DbError &) {
        // A header that cannot be read counts as a new rental.
    }
    // The rows query uses the same date, area and number as the header lookup.
    SqlQuery &q = qryQuery();
    q.setParam(QStringLiteral("RENT_DATE"), WorkDate());
    q.setParam(QStringLiteral("AREA_GUBUN"), m_cboArea->value());
    q.setParam(QStringLiteral("RENT_NO"), rentNo);
    if (!TfrmEZI010::bbtSearchClick())
        return false;
    m_edtDealName->setFocus();
    return true;
}

bool TfrmEBI040::SaveData()
{
    // The status and number in force before the save are kept so that a failed save can restore
    // them.
    const int status = m_masterStatus;
    const QString rentNo = m_edtRentNo->text().trimmed();
    try {
        StoredProc header(Db(), QStringLiteral("PR_EBI040_01"));
        header.setParam(QStringLiteral("ARENT_DATE"), WorkDate());
        header.setParam(QStringLiteral("AAREA_GUBUN"), m_cboArea->value());
        header.setParam(QStringLiteral("ARENT_NO"), rentNo);
        header.setParam(QStringLiteral("ADEAL_NAME"), m_edtDealName->text());
        header.setParam(QStringLiteral("AKEEP_KIND_GUBUN"), m_cboKeepKind->value());
        header.setParam(QStringLiteral("AKEEP_BOX_NO"), m_edtKeepBoxNo->text());
        header.setParam(QStringLiteral("AU_EMP_NO"), Login::EmpNo);
        header.setParam(QStringLiteral("AU_IP"), Login::LocalIP);
        // The header procedure receives the status as text: "2" for a new rental, "1" for an
        // existing one.
        header.setParam(QStringLiteral("AEDITSTATUS"), QString::number(status));
        header.execProc();
        // For a new rental, the number returned in ANEW_RENT_NO is shown and set on the list
        // query, so the reload after saving reads the new rental.
        if (status == 2) {
            const QString given = header.output(QStringLiteral("ANEW_RENT_NO")).toString();
            m_edtRentNo->setText(given);
            qryQuery().setParam(QStringLiteral("RENT_NO"), given);
        }
        StoredProc &rows = prcSaveData();
        rows.setParam(QStringLiteral("ARENT_DATE"), WorkDate());
        rows.setParam(QStringLiteral("AAREA_GUBUN"), m_cboArea->value());
        rows.setParam(QStringLiteral("ARENT_NO"), m_edtRentNo->text().trimmed());
        // The status is set to 1 before the rows are saved, so a later save updates this header
        // instead of creating another one.
        m_masterStatus = 1;
        return TfrmEZI010::SaveData();
    } catch (...) {
        // The save is rolled back: the rental is as new as before, and its
        // number was never given.
        m_masterStatus = status;
        m_edtRentNo->setText(rentNo);
        qryQuery().setParam(QStringLiteral("RENT_NO"), rentNo);
        // The error is thrown on, so the base save handles and reports it.
        throw;
    }
}

TRentTicketInfo TfrmEBI040::ticketOf(int row) const
{
    TRentTicketInfo t;
    // displayText gives the shown item text of a pick column; cell gives the stored value, as used
    // for the name, height and weight.
    t.ticketKindName = m_rgrGrid->displayText(row, ColTicketKind);
    t.equipKindName = m_rgrGrid->displayText(row, ColEquipGubun);
    t.rentStatName = m_rgrGrid->displayText(row, ColRentStat);
    t.areaName = m_cboArea->currentText();
    t.rentDate = TicketRentDate(WorkDate());
    t.rentName = m_rgrGrid->cell(row, ColRentName);
    t.height = m_rgrGrid->cell(row, ColHeight);
    t.weight = m_rgrGrid->cell(row, ColWeight);
    t.bootsSizeName = m_rgrGrid->displayText(row, ColShoesSize);
    const QString from = m_rgrGrid->cell(row, ColSvrlFrom);
    // The period goes on the ticket only when the start date is filled.
    if (!from.isEmpty()) {
        t.svrlFromDate = TicketPeriodDate(from);
        t.svrlToDate = TicketPeriodDate(m_rgrGrid->cell(row, ColSvrlTo));
    }
    t.rentNo = TicketRentNo(m_edtRentNo->text());
    t.keepBoxNo = m_edtKeepBoxNo->text();
    return t;
}

bool TfrmEBI040::AfterSave()
{
    // After the commit, before the reload: the rows without TEMP are the new ones.
    QList<int> fresh;
    for (int r = 0; r < m_rgrGrid->rowCount(); ++r)
        if (isNewRow(r))
            fresh << r;
    // Tickets are printed only for these new rows, so saved rows are not printed again.
    m_tickets->print(fresh);
    return true;
}

bool TfrmEBI040::bbtSaveClick()
{
    // Ticket failures are cleared before the save and reported after it.
    m_tickets->clearFailures();
    const bool saved = TfrmEZI010::bbtSaveClick();
    // The free list is refreshed only after a successful save.
    if (saved)
        RefreshFreeList();
    m_tickets->reportFailures(true);
    return saved;
}

bool TfrmEBI040::bbtDeleteClick()
{
    const int row = m_rgrGrid->currentRow();
    const bool fresh = isNewRow(row);
    // The kind and number are read before the base deletes the row, since they cannot be read once
    // it is gone. Saved rows give empty values and release nothing.
    const QString kind = fresh ? m_rgrGrid->cell(row, ColEquipGubun) : QString();
    const QString equipNo = fresh ? m_rgrGrid->cell(row, ColEquipNo) : QString();
    if (!TfrmEZI010::bbtDeleteClick())
        return false;
    // The deleted new row's piece is no longer chosen by anyone.
    if (!equipNo.isEmpty())
        holdCall(kind, equipNo, QStringLiteral("3"));
    // The list is refreshed after any successful delete, so a released piece shows up again.
    RefreshFreeList();
    return true;
}

bool TfrmEBI040::BeforeCancel()
{
    // The cancel is refused when a piece cannot be released, so held pieces are not lost from
    // view.
    if (!releaseHeldPieces())
        return false;
    // The header fields and state buttons are reset, and the free list is emptied.
    if (m_cboKeepKind->count() > 0)
        m_cboKeepKind->setCurrentIndex(0);
    m_edtKeepBoxNo->clear();
    showState(QString());
    closeFreeList();
    return true;
}

bool TfrmEBI040::BeforeClose()
{
    // In search mode the close goes ahead without releasing anything.
    if (isSearchMode() || releaseHeldPieces())
        return true;
    // A release that failed has shown its message. It keeps the desk open, except
    // when the whole program is closing: staying open would not bring the
    // database back, and the holds lapse with the day.
    TfrmZZMain *main = host();
    return main && main->isClosingAll();
}

// ---------------------------------------------------------------- tickets, lookups

void TfrmEBI040::bbtReissueClick()
{
    const int row = m_rgrGrid->currentRow();
    // Only a saved row can be reissued; a new row, or no row at all, passes -1.
    m_tickets->reissueClick(row >= 0 && !isNewRow(row) ? row : -1);
}

void TfrmEBI040::bbtPrinterInitClick()
{
    m_tickets->reopenPrinter();
}

void TfrmEBI040::zipCodeExit()
{
    // A blank zip leaves the address as it is. A failed lookup shows its message and leaves the
    // address unchanged.
    const QString zip = m_wmeRentZipCode->value().trimmed();
    if (zip.isEmpty())
        return;
    try {
        m_edtRentAddr1->setText(GetZipAddress(zip));
    } catch (const DbError &e) {
        ShowError(e.message());
    }
}

void TfrmEBI040::pickZipCode()
{
    if (!ButtonUsable(m_sbtZipCode, this))
        return;
    QString zip, address;
    // A chosen zip fills both the zip and the address and moves focus to the second address line.
    // A cancelled pick returns focus to the zip.
    if (PickZipCode(zip, address)) {
        m_wmeRentZipCode->setValue(zip);
        m_edtRentAddr1->setText(address);
        m_wlbRentAddr2->setFocus();
    } else {
        m_wmeRentZipCode->setFocus();
    }
}

void TfrmEBI040::pickRentNo()
{
    if (!ButtonUsable(m_sbtRentNo, this))
        return;
    QString chosen;
    // The lookup starts from the number typed so far. A chosen number triggers a search at once.
    if (PickRentNo(WorkDate(), m_cboArea->value(), m_edtRentNo->text().trimmed(), chosen)) {
        m_edtRentNo->setText(chosen);
        bbtSearchClick();
    } else {
        m_edtRentNo->setFocus();
    }
}

bool TfrmEBI040::eventFilter(QObject *watched, QEvent *event)
{
    // F1 on the rental number or the zip field opens its lookup, and the key press is consumed.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (watched == m_edtRentNo) {
            pickRentNo();
            return true;
        }
        if (watched == m_wmeRentZipCode) {
            pickZipCode();
            return true;
        }
    }
    // Leaving the zip field fills the address, except while m_loading is set. The event still goes
    // on to the base filter.
    if (event->type() == QEvent::FocusOut && watched == m_wmeRentZipCode && !m_loading)
        zipCodeExit();
    return TfrmEZI010::eventFilter(watched, event);
}
