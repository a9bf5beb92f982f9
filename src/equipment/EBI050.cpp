/*
 * Builds the storage ticket and runs the equipment storage and release screen: a grid of storage
 * rows for one season and area, with body editors bound to the grid columns. Two state buttons, K
 * and R, also reachable on F5 and F6, set the state. Lookups fire on leaving an input or on F1,
 * and the save goes through PR_EBI050_01. The chosen state lives in m_state and is stamped onto
 * the current row whenever a control is stored. AfterSave snapshots which rows were unsaved and
 * their cell signatures; once the base save returns, bbtSaveClick matches those signatures against
 * the reloaded rows, and the TicketDesk prints the matched rows.
 */
#include "EBI050.h"
#include "ByteLimit.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EZC000.h"
#include "FormHelpers.h"
#include "MaskEdit.h"
#include "Pickers.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// ---------------------------------------------------------------- ticket

QList<TicketLine> KeepTicketLines(const TKeepTicketInfo &info)
{
    // The native number is printed in parentheses; in the first block it stands on its own line,
    // indented by ten spaces.
    const QString serial = QLatin1Char('(') + info.nativeNo + QLatin1Char(')');
    // Each entry is four strings handed to the printer as they stand. The labelled lines use the
    // big pair, and the bare copies of the same values, whose first string ends in 690, use the
    // small pair.
    const QString big = QStringLiteral("2,2");
    const QString small = QStringLiteral("1,1");
    return {
        {QStringLiteral("5,150"), big, QStringLiteral("3"), QStringLiteral("장비보관증")},
        {QStringLiteral("70,400"), small, QStringLiteral("5"), QStringLiteral("NO: ") + info.ticketNo},
        {QStringLiteral("110,10"), big, QStringLiteral("2"), QStringLiteral("보관함번호: ") + info.keepBoxNo},
        {QStringLiteral("150,10"), big, QStringLiteral("2"), QStringLiteral("고객명    : ") + info.keepName},
        {QStringLiteral("190,10"), big, QStringLiteral("2"), QStringLiteral("장비명    : ") + info.equipName},
        {QStringLiteral("230,10"), big, QStringLiteral("2"), QString(10, QLatin1Char(' ')) + serial},
        {QStringLiteral("270,10"), big, QStringLiteral("2"), QStringLiteral("보관종류  : ") + info.keepKindName},
        {QStringLiteral("310,10"), big, QStringLiteral("2"), QStringLiteral("보관일자  : ") + info.ipgoDate},
        {QStringLiteral("70,690"), small, QStringLiteral("3"), info.ticketNo},
        {QStringLiteral("110,690"), small, QStringLiteral("3"), info.keepBoxNo},
        {QStringLiteral("150,690"), small, QStringLiteral("3"), info.keepName},
        {QStringLiteral("190,690"), small, QStringLiteral("3"), info.equipName},
        {QStringLiteral("230,690"), small, QStringLiteral("3"), serial},
        {QStringLiteral("270,690"), small, QStringLiteral("3"), info.keepKindName},
        {QStringLiteral("310,690"), small, QStringLiteral("3"), info.ipgoDate},
    };
}

// Returns whatever printTicket reports for this one ticket, so the caller learns whether it
// printed.
bool PrintKeepTicket(TicketPrinter &printer, const TKeepTicketInfo &info)
{
    return printer.printTicket(QStringLiteral("<NR>"), KeepTicketLines(info));
}

// ---------------------------------------------------------------- screen

namespace {

// Code head used both to name a typed season and to list seasons in the picker.
const QString kSeasonHead = QStringLiteral("E0004");

// Grid column indexes in the order of the SELECT and of SetGridColumns. ColTemp follows the 24
// listed columns and is not one of them. A 'Y' in it is read as a row that is already saved;
// anything else is read as a new row.
enum Column {
    ColKeepNo, ColKeepStat, ColIpgoDate, ColChulgoDate, ColGuestNo, ColGuestName, ColKeepGubun, ColEquipGubun,
    ColEquipNameGubun, ColEquipNameEtc, ColNativeNo, ColPoelsYn, ColPoelsName, ColMemberNo, ColKeepName, ColZipCode,
    ColAddr1, ColAddr2, ColTelNo, ColMobileNo, ColKeepBoxNo, ColRemark, ColConfQuestion, ColConfAnswer, ColTemp
};

// Turns an eight-character YYYYMMDD into YYYY/MM/DD for the ticket. Any other length, empty
// included, is returned unchanged.
QString dashedToSlashed(const QString &yyyymmdd)
{
    if (yyyymmdd.size() != 8)
        return yyyymmdd;
    return yyyymmdd.left(4) + QLatin1Char('/') + yyyymmdd.mid(4, 2) + QLatin1Char('/') + yyyymmdd.mid(6, 2);
}

} // namespace

TfrmEBI050::TfrmEBI050(QWidget *parent) : TfrmEZI010(parent)
{
    setObjectName(QStringLiteral("frmEBI050"));
    setWindowTitle(QStringLiteral("장비 보관/불출 작업"));

    // Saved rows come back in storage-number order, so new items (numbered last)
    // stand after the ones that were already on the screen.
    qryQuery().setSql(QStringLiteral(
        "SELECT TO_CHAR(KEEP_NO, 'FM0000000000') AS KEEP_NO, KEEP_STAT, IPGO_DATE, CHULGO_DATE, GUEST_NO, GUEST_NAME, "
        "KEEP_GUBUN, EQUIP_GUBUN, EQUIP_NAME_GUBUN, EQUIP_NAME_ETC, NATIVE_NO, POELS_YN, POELS_NAME, MEMBER_NO, "
        "KEEP_NAME, ZIP_CODE, ADDR1, ADDR2, TEL_NO, MOBILE_NO, KEEP_BOX_NO, REMARK, CONF_QUESTION, CONF_ANSWER "
        "FROM EB050MS WHERE SEASON_GUBUN = :SEASON_GUBUN AND AREA_GUBUN = :AREA_GUBUN ORDER BY EB050MS.KEEP_NO"));
    // SaveData adds the season and area parameters to this procedure before each save.
    setSaveProcName(QStringLiteral("PR_EBI050_01"));

    // The in-date column shows its cell through the date mask. The out-date column is a copy, so
    // it keeps the same kind, mask and sizes, and only its field name and title differ.
    DataGridColumn inDate = column(QStringLiteral("IPGO_DATE"), QStringLiteral("입고일자"), 16, 80);
    inDate.kind = DataGridColumn::Kind::Mask;
    inDate.mask = QStringLiteral("9999-99-99");
    DataGridColumn outDate = inDate;
    outDate.fieldName = QStringLiteral("CHULGO_DATE");
    outDate.title = QStringLiteral("출고일자");
    DataGridColumn keepNo = column(QStringLiteral("KEEP_NO"), QStringLiteral("보관번호"), 10, 84);
    keepNo.alignment = Qt::AlignCenter;
    DataGridColumn state = column(QStringLiteral("KEEP_STAT"), QStringLiteral("보관상태"), 1, 60);
    state.alignment = Qt::AlignCenter;
    SetGridColumns({
        keepNo,
        state,
        inDate,
        outDate,
        column(QStringLiteral("GUEST_NO"), QStringLiteral("우대번호"), 10),
        column(QStringLiteral("GUEST_NAME"), QStringLiteral("우대명"), 30),
        column(QStringLiteral("KEEP_GUBUN"), QStringLiteral("보관구분"), 2),
        column(QStringLiteral("EQUIP_GUBUN"), QStringLiteral("장비구분"), 2),
        column(QStringLiteral("EQUIP_NAME_GUBUN"), QStringLiteral("장비명구분"), 2),
        column(QStringLiteral("EQUIP_NAME_ETC"), QStringLiteral("장비명기타"), 40),
        column(QStringLiteral("NATIVE_NO"), QStringLiteral("고유번호"), 40),
        column(QStringLiteral("POELS_YN"), QStringLiteral("폴유무"), 1),
        column(QStringLiteral("POELS_NAME"), QStringLiteral("폴명"), 40),
        column(QStringLiteral("MEMBER_NO"), QStringLiteral("회원번호"), 10),
        column(QStringLiteral("KEEP_NAME"), QStringLiteral("보관자명"), 30),
        column(QStringLiteral("ZIP_CODE"), QStringLiteral("우편번호"), 6),
        column(QStringLiteral("ADDR1"), QStringLiteral("주소1"), 60),
        column(QStringLiteral("ADDR2"), QStringLiteral("주소2"), 60),
        column(QStringLiteral("TEL_NO"), QStringLiteral("연락처(자택)"), 20),
        column(QStringLiteral("MOBILE_NO"), QStringLiteral("연락처(핸드폰)"), 20),
        column(QStringLiteral("KEEP_BOX_NO"), QStringLiteral("보관함번호"), 10),
        column(QStringLiteral("REMARK"), QStringLiteral("비고"), 60),
        column(QStringLiteral("CONF_QUESTION"), QStringLiteral("질문"), 80),
        column(QStringLiteral("CONF_ANSWER"), QStringLiteral("답변"), 80),
    });

    // The body must exist before fillCodes, which reads the poles combo's fixed items and fills
    // the other body combos.
    buildSearchPanel();
    buildBody();

    // The desk prints a row's ticket from ticketOf and identifies a row by its KEEP_NO cell.
    m_tickets = new TicketDesk(this, QStringLiteral("보관증"), QStringLiteral("보관증 재발급"),
                               [this](TicketPrinter &printer, int row) { return PrintKeepTicket(printer, ticketOf(row)); },
                               [this](int row) { return m_rgrGrid->cell(row, ColKeepNo); });
    for (QPushButton *b : m_tickets->buttons())
        addBarButton(b);
    // These connections rely on the desk's button order: the first button reissues and the second
    // reopens the printer.
    connect(m_tickets->buttons().at(0), &QPushButton::clicked, this, &TfrmEBI050::bbtReissueClick);
    connect(m_tickets->buttons().at(1), &QPushButton::clicked, this, &TfrmEBI050::bbtPrinterInitClick);

    // F5 and F6 reach the same handler as the state buttons, so they obey the same enabled and
    // search-mode checks.
    m_popHotkeyKeep = addHotkey(QStringLiteral("popHotkeyKeep"), QStringLiteral("보관"), QKeySequence(Qt::Key_F5));
    m_popHotkeyRelease = addHotkey(QStringLiteral("popHotkeyRelease"), QStringLiteral("불출"), QKeySequence(Qt::Key_F6));
    connect(m_popHotkeyKeep, &QAction::triggered, this, [this] { stateButtonClick(QStringLiteral("K")); });
    connect(m_popHotkeyRelease, &QAction::triggered, this, [this] { stateButtonClick(QStringLiteral("R")); });

    fillCodes();
    // Starts with no state chosen, so both buttons are shown unselected.
    showState(QString());
}

TfrmEBI050::~TfrmEBI050() = default;

void TfrmEBI050::buildSearchPanel()
{
    auto *seasonLabel = new QLabel(QStringLiteral("*시즌"));
    seasonLabel->setObjectName(QStringLiteral("lblSeason"));
    m_edtSeason = new QLineEdit;
    m_edtSeason->setObjectName(QStringLiteral("edtSeason"));
    // The season code is at most two bytes.
    LimitBytes(m_edtSeason, 2);
    m_edtSeason->setFixedWidth(36);
    m_sbtSeason = MakeLookupButton(QStringLiteral("sbtSeason"), nullptr);
    m_wlbSeasonName = new QLabel;
    m_wlbSeasonName->setObjectName(QStringLiteral("wlbSeasonName"));
    m_wlbSeasonName->setMinimumWidth(120);
    m_wlbSeasonName->setFrameShape(QFrame::StyledPanel);
    auto *areaLabel = new QLabel(QStringLiteral("*지역구분"));
    areaLabel->setObjectName(QStringLiteral("lblArea"));
    m_cboArea = new CodeCombo;
    m_cboArea->setObjectName(QStringLiteral("cboArea"));
    m_cboArea->setMinimumWidth(100);
    for (QWidget *w : std::initializer_list<QWidget *>{seasonLabel, m_edtSeason, m_sbtSeason, m_wlbSeasonName, areaLabel, m_cboArea})
        addSearchField(w);
    watchInput(m_edtSeason);
    watchInput(m_cboArea);
    // The filter handles the season's focus-out and F1. The area combo's events go on to the base
    // filter.
    m_edtSeason->installEventFilter(this);
    m_cboArea->installEventFilter(this);

    connect(m_edtSeason, &QLineEdit::textEdited, this, [this](const QString &text) {
        // setText would move the cursor to the end, so its position is saved and restored around
        // the upper-casing.
        const int at = m_edtSeason->cursorPosition();
        m_edtSeason->setText(text.toUpper());
        m_edtSeason->setCursorPosition(at);
    });
    // A changed season has no name until it is looked up again.
    connect(m_edtSeason, &QLineEdit::textChanged, m_wlbSeasonName, &QLabel::clear);
    connect(m_sbtSeason, &QToolButton::clicked, this, &TfrmEBI050::pickSeason);
}

void TfrmEBI050::buildBody()
{
    auto *outer = new QVBoxLayout(m_panBody);
    outer->setContentsMargins(8, 8, 8, 8);

    auto *statePanel = new QFrame(m_panBody);
    statePanel->setObjectName(QStringLiteral("panState"));
    auto *stateLayout = new QHBoxLayout(statePanel);
    stateLayout->setContentsMargins(0, 0, 0, 0);
    m_sbtKeep = new QToolButton(statePanel);
    m_sbtKeep->setObjectName(QStringLiteral("sbtKeep"));
    m_sbtKeep->setText(QStringLiteral("보관[F5]"));
    m_sbtRelease = new QToolButton(statePanel);
    m_sbtRelease->setObjectName(QStringLiteral("sbtRelease"));
    m_sbtRelease->setText(QStringLiteral("불출[F6]"));
    for (QToolButton *b : {m_sbtKeep, m_sbtRelease}) {
        b->setFixedSize(90, 26);
        b->setFocusPolicy(Qt::NoFocus);
        stateLayout->addWidget(b);
    }
    stateLayout->addStretch();
    connect(m_sbtKeep, &QToolButton::clicked, this, [this] { stateButtonClick(QStringLiteral("K")); });
    connect(m_sbtRelease, &QToolButton::clicked, this, [this] { stateButtonClick(QStringLiteral("R")); });
    outer->addWidget(statePanel);

    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch();
    // line is the grid row being filled. label puts a caption in column 0 of it, and row adds the
    // editors in column 1 and then moves to the next line. Each label call must therefore come
    // before its row call.
    int line = 0;
    auto label = [&](const QString &name, const QString &caption) {
        auto *l = new QLabel(caption, m_panBody);
        l->setObjectName(name);
        grid->addWidget(l, line, 0);
        return l;
    };
    // edit limits the input by bytes and hands the control to BindControl with a title. mask and
    // combo do the same, and each title matches one grid column title.
    auto edit = [&](const QString &name, int maxBytes, const QString &title) {
        auto *e = new QLineEdit(m_panBody);
        e->setObjectName(name);
        LimitBytes(e, maxBytes);
        BindControl(e, title);
        return e;
    };
    auto mask = [&](const QString &name, const QString &pattern, const QString &title) {
        auto *e = new MaskEdit(m_panBody);
        e->setObjectName(name);
        e->setEditMask(pattern);
        e->setFixedWidth(100);
        BindControl(e, title);
        return e;
    };
    auto combo = [&](const QString &name, const QString &title) {
        auto *c = new CodeCombo(m_panBody);
        c->setObjectName(name);
        c->setMinimumWidth(140);
        BindControl(c, title);
        return c;
    };
    auto row = [&](std::initializer_list<QWidget *> widgets) {
        auto *h = new QHBoxLayout;
        for (QWidget *w : widgets)
            h->addWidget(w);
        h->addStretch();
        grid->addLayout(h, line++, 1);
    };

    label(QStringLiteral("lblKeepNo"), QStringLiteral("보관번호"));
    // The storage number is a bound label with no editor. It is filled from the KEEP_NO cell that
    // the reload after a save brings back.
    m_wlbKeepNo = new QLabel(m_panBody);
    m_wlbKeepNo->setObjectName(QStringLiteral("wlbKeepNo"));
    m_wlbKeepNo->setFixedWidth(100);
    m_wlbKeepNo->setAutoFillBackground(true);
    m_wlbKeepNo->setStyleSheet(QStringLiteral("background-color: yellow;"));
    BindControl(m_wlbKeepNo, QStringLiteral("보관번호"));
    row({m_wlbKeepNo});

    label(QStringLiteral("lblKeepInDate"), QStringLiteral("*입고일"));
    m_wmeKeepInDate = mask(QStringLiteral("wmeKeepInDate"), QStringLiteral("9999-99-99"), QStringLiteral("입고일자"));
    m_wmeKeepInDate->setCaption(QStringLiteral("*입고일"));
    // Captions inside a row, like this one, go through neither label nor row, so they take no grid
    // line of their own.
    auto *outLabel = new QLabel(QStringLiteral("출고일"), m_panBody);
    outLabel->setObjectName(QStringLiteral("lblKeepOutDate"));
    m_wmeKeepOutDate = mask(QStringLiteral("wmeKeepOutDate"), QStringLiteral("9999-99-99"), QStringLiteral("출고일자"));
    m_wmeKeepOutDate->setCaption(QStringLiteral("출고일"));
    row({m_wmeKeepInDate, outLabel, m_wmeKeepOutDate});

    label(QStringLiteral("lblKeepWoodaeNo"), QStringLiteral("우대번호"));
    m_edtKeepWoodaeNo = edit(QStringLiteral("edtKeepWoodaeNo"), 10, QStringLiteral("우대번호"));
    m_edtKeepWoodaeNo->setFixedWidth(100);
    m_sbtKeepWoodaeNo = MakeLookupButton(QStringLiteral("sbtKeepWoodaeNo"), m_panBody);
    // The guest name is a bound label, so the looked-up name is kept in the GUEST_NAME cell;
    // setCellOf writes it there.
    m_wlbKeepWoodaeNo = new QLabel(m_panBody);
    m_wlbKeepWoodaeNo->setObjectName(QStringLiteral("wlbKeepWoodaeNo"));
    m_wlbKeepWoodaeNo->setMinimumWidth(140);
    m_wlbKeepWoodaeNo->setFrameShape(QFrame::StyledPanel);
    BindControl(m_wlbKeepWoodaeNo, QStringLiteral("우대명"));
    row({m_edtKeepWoodaeNo, m_sbtKeepWoodaeNo, m_wlbKeepWoodaeNo});

    label(QStringLiteral("lblKeep"), QStringLiteral("*보관구분"));
    m_cboKeep = combo(QStringLiteral("cboKeep"), QStringLiteral("보관구분"));
    row({m_cboKeep});
    label(QStringLiteral("lblKeepEquip"), QStringLiteral("*장비구분"));
    m_cboKeepEquip = combo(QStringLiteral("cboKeepEquip"), QStringLiteral("장비구분"));
    row({m_cboKeepEquip});
    label(QStringLiteral("lblKeepEquipName"), QStringLiteral("*장비명"));
    m_cboKeepEquipName = combo(QStringLiteral("cboKeepEquipName"), QStringLiteral("장비명구분"));
    m_edtKeepEquipNameEtc = edit(QStringLiteral("edtKeepEquipNameEtc"), 40, QStringLiteral("장비명기타"));
    row({m_cboKeepEquipName, m_edtKeepEquipNameEtc});
    label(QStringLiteral("lblKeepEquipID"), QStringLiteral("*고유번호"));
    m_edtKeepEquipID = edit(QStringLiteral("edtKeepEquipID"), 40, QStringLiteral("고유번호"));
    row({m_edtKeepEquipID});
    label(QStringLiteral("lblKeepPoles"), QStringLiteral("폴유무"));
    m_cboKeepPoles = combo(QStringLiteral("cboKeepPoles"), QStringLiteral("폴유무"));
    m_cboKeepPoles->setMinimumWidth(60);
    // The poles combo has fixed items: '유' stores Y and '무' stores N, matching the POELS_YN
    // values.
    m_cboKeepPoles->setItemsAndValues({QStringLiteral("유"), QStringLiteral("무")}, {QStringLiteral("Y"), QStringLiteral("N")});
    auto *polesName = new QLabel(QStringLiteral("폴명"), m_panBody);
    polesName->setObjectName(QStringLiteral("lblKeepPolesName"));
    m_edtKeepPolesName = edit(QStringLiteral("edtKeepPolesName"), 40, QStringLiteral("폴명"));
    row({m_cboKeepPoles, polesName, m_edtKeepPolesName});

    label(QStringLiteral("lblKeepMemberNo"), QStringLiteral("회원번호"));
    m_edtKeepMemberNo = edit(QStringLiteral("edtKeepMemberNo"), 10, QStringLiteral("회원번호"));
    m_edtKeepMemberNo->setFixedWidth(100);
    m_sbtKeepMemberNo = MakeLookupButton(QStringLiteral("sbtKeepMemberNo"), m_panBody);
    row({m_edtKeepMemberNo, m_sbtKeepMemberNo});
    label(QStringLiteral("lblKeepName"), QStringLiteral("*보관자명"));
    m_edtKeepName = edit(QStringLiteral("edtKeepName"), 30, QStringLiteral("보관자명"));
    row({m_edtKeepName});

    label(QStringLiteral("lblKeepZipCode"), QStringLiteral("우편번호"));
    m_wmeKeepZipCode = mask(QStringLiteral("wmeKeepZipCode"), QStringLiteral("999-999"), QStringLiteral("우편번호"));
    m_sbtKeepZipCode = MakeLookupButton(QStringLiteral("sbtKeepZipCode"), m_panBody);
    m_edtKeepAddr1 = edit(QStringLiteral("edtKeepAddr1"), 60, QStringLiteral("주소1"));
    m_edtKeepAddr1->setReadOnly(true);
    row({m_wmeKeepZipCode, m_sbtKeepZipCode, m_edtKeepAddr1});
    label(QStringLiteral("lblKeepAddr2"), QStringLiteral("주소2"));
    m_wlbKeepAddr2 = edit(QStringLiteral("wlbKeepAddr2"), 60, QStringLiteral("주소2"));
    row({m_wlbKeepAddr2});
    label(QStringLiteral("lblKeepTel"), QStringLiteral("*연락처(자택)"));
    m_edtKeepTel = edit(QStringLiteral("edtKeepTel"), 20, QStringLiteral("연락처(자택)"));
    row({m_edtKeepTel});
    label(QStringLiteral("lblKeepMobile"), QStringLiteral("연락처(핸드폰)"));
    m_edtKeepMobile = edit(QStringLiteral("edtKeepMobile"), 20, QStringLiteral("연락처(핸드폰)"));
    row({m_edtKeepMobile});
    label(QStringLiteral("lblKeepBoxNo"), QStringLiteral("*보관함번호"));
    m_edtKeepBoxNo = edit(QStringLiteral("edtKeepBoxNo"), 10, QStringLiteral("보관함번호"));
    row({m_edtKeepBoxNo});
    label(QStringLiteral("lblKeepRemark"), QStringLiteral("비고"));
    m_edtKeepRemark = edit(QStringLiteral("edtKeepRemark"), 60, QStringLiteral("비고"));
    row({m_edtKeepRemark});

    auto *loss = new QGroupBox(QStringLiteral("보관증 분실시 확인 질문/답변"), m_panBody);
    loss->setObjectName(QStringLiteral("grpKeepLoss"));
    auto *lossLayout = new QGridLayout(loss);
    m_edtKeepLossQuestion = new QLineEdit(loss);
    m_edtKeepLossQuestion->setObjectName(QStringLiteral("edtKeepLossQuestion"));
    LimitBytes(m_edtKeepLossQuestion, 80);
    BindControl(m_edtKeepLossQuestion, QStringLiteral("질문"));
    m_edtKeepLossAnswer = new QLineEdit(loss);
    m_edtKeepLossAnswer->setObjectName(QStringLiteral("edtKeepLossAnswer"));
    LimitBytes(m_edtKeepLossAnswer, 80);
    BindControl(m_edtKeepLossAnswer, QStringLiteral("답변"));
    lossLayout->addWidget(new QLabel(QStringLiteral("질문"), loss), 0, 0);
    lossLayout->addWidget(m_edtKeepLossQuestion, 0, 1);
    lossLayout->addWidget(new QLabel(QStringLiteral("답변"), loss), 1, 0);
    lossLayout->addWidget(m_edtKeepLossAnswer, 1, 1);
    // The loss question group spans both grid columns below the last field line.
    grid->addWidget(loss, line++, 0, 1, 2);

    // Inputs whose leaving or F1 does more than the base.
    for (QWidget *w : std::initializer_list<QWidget *>{m_wmeKeepInDate, m_edtKeepWoodaeNo, m_edtKeepMemberNo, m_wmeKeepZipCode}) {
        // The filter runs the exit lookups and F1 pickers of these four inputs, which are all
        // connected as QLineEdit.
        w->installEventFilter(this);
        // Marks the input as typed in since it got focus. eventFilter clears the mark on focus-in
        // and reruns a lookup on focus-out only while the mark is set.
        connect(static_cast<QLineEdit *>(w), &QLineEdit::textEdited, this, [this, w] { m_edited.insert(w); });
    }
    // What was looked up from a number no longer holds once the number changes.
    connect(m_edtKeepWoodaeNo, &QLineEdit::textEdited, this, [this] { setCellOf(m_wlbKeepWoodaeNo, QString()); });
    connect(m_edtKeepMemberNo, &QLineEdit::textEdited, m_edtKeepName, &QLineEdit::clear);
    connect(m_wmeKeepZipCode, &QLineEdit::textEdited, m_edtKeepAddr1, &QLineEdit::clear);
    connect(m_sbtKeepWoodaeNo, &QToolButton::clicked, this, &TfrmEBI050::pickGuest);
    connect(m_sbtKeepMemberNo, &QToolButton::clicked, this, &TfrmEBI050::pickMember);
    connect(m_sbtKeepZipCode, &QToolButton::clicked, this, &TfrmEBI050::pickZipCode);
}

void TfrmEBI050::fillCodes()
{
    try {
        // Each filled list starts on its first entry when it has any.
        FillCodeCombo(m_cboArea, QStringLiteral("E0017"));
        if (m_cboArea->count() > 0)
            m_cboArea->setCurrentIndex(0);
        // The state column of the grid shows names from this code list.
        FillCodeColumn(m_rgrGrid, ColKeepStat, QStringLiteral("E0015"));
        const std::pair<CodeCombo *, QString> lists[] = {
            {m_cboKeep, QStringLiteral("E0016")}, {m_cboKeepEquip, QStringLiteral("E0009")}, {m_cboKeepEquipName, QStringLiteral("E0021")}};
        for (const auto &[combo, head] : lists) {
            FillCodeCombo(combo, head);
            if (combo->count() > 0)
                combo->setCurrentIndex(0);
        }
        // The grid pick lists copy the combos' names and values, so the grid and ticketOf's
        // displayText show names for stored codes. The poles list comes from the fixed items set
        // in buildBody.
        m_rgrGrid->setPickList(ColKeepGubun, m_cboKeep->items(), m_cboKeep->values());
        m_rgrGrid->setPickList(ColEquipGubun, m_cboKeepEquip->items(), m_cboKeepEquip->values());
        m_rgrGrid->setPickList(ColEquipNameGubun, m_cboKeepEquipName->items(), m_cboKeepEquipName->values());
        m_rgrGrid->setPickList(ColPoelsYn, m_cboKeepPoles->items(), m_cboKeepPoles->values());
    } catch (const DbError &e) {
        ShowError(e.message());
    }
}

// ---------------------------------------------------------------- state

void TfrmEBI050::showState(const QString &state)
{
    // Only records and shows the state; writeState is what puts it into the grid.
    m_state = state;
    const auto look = [](QToolButton *b, bool raised) {
        // The chosen button loses auto-raise and turns bold blue. Any other value, empty included,
        // leaves both buttons unselected.
        b->setAutoRaise(!raised);
        b->setStyleSheet(raised ? QStringLiteral("color: blue; font-weight: bold;") : QStringLiteral("color: maroon;"));
    };
    look(m_sbtKeep, state == QLatin1String("K"));
    look(m_sbtRelease, state == QLatin1String("R"));
}

void TfrmEBI050::stateButtonClick(const QString &state)
{
    // Any state other than K is taken as the release button.
    QToolButton *button = state == QLatin1String("K") ? m_sbtKeep : m_sbtRelease;
    // Clicks and hotkeys alike are ignored while the button is disabled or the screen is in search
    // mode.
    if (!button->isEnabled() || isSearchMode())
        return;
    showState(state);
    // Marking the row modified first lets writeState stamp the state onto the current row.
    m_modified = true;
    writeState();
}

void TfrmEBI050::SelectState(const QString &state)
{
    // The public entry goes through the same checks as a click.
    stateButtonClick(state);
}

void TfrmEBI050::writeState()
{
    const int row = m_rgrGrid->currentRow();
    // Writes nothing unless something changed, a row is current and a state is chosen, so merely
    // showing a row never alters its state cell.
    if (!m_modified || row < 0 || m_rgrGrid->rowCount() == 0 || m_state.isEmpty())
        return;
    m_rgrGrid->setCell(row, ColKeepStat, m_state);
}

void TfrmEBI050::StoreControl(QWidget *control)
{
    TfrmEZI010::StoreControl(control);
    // Runs after each stored control, so editing any field of a new row also writes the state
    // shown for it, such as the default K.
    writeState();
}

void TfrmEBI050::ShowRow()
{
    // The base fills the editors first; the state buttons follow the row afterwards.
    TfrmEZI010::ShowRow();
    const int row = m_rgrGrid->currentRow();
    if (row < 0 || row >= m_rgrGrid->rowCount())
        return;
    const QString state = m_rgrGrid->cell(row, ColKeepStat);
    // A row with an empty state that is marked Y, or with any state other than K or R, leaves the
    // buttons as they were.
    if (state == QLatin1String("K") || state == QLatin1String("R"))
        showState(state);
    else if (state.isEmpty() && m_rgrGrid->cell(row, ColTemp) != QLatin1String("Y"))
        showState(QStringLiteral("K")); // a new item starts as stored, not as the row shown before
    // Clearing the edit marks keeps a lookup from rerunning on a freshly shown row when focus
    // leaves an input that was not typed in.
    m_edited.clear();
}

// ---------------------------------------------------------------- checks

bool TfrmEBI050::CheckRow()
{
    // Checks run in screen order and stop at the first failure. Each failure names the field and
    // passes its control.
    const QString inDate = m_wmeKeepInDate->value().trimmed();
    const QString outDate = m_wmeKeepOutDate->value().trimmed();
    // A guest number counts only once its name has been looked up. Typing clears the name, and a
    // lookup or the picker sets it again.
    if (!m_edtKeepWoodaeNo->text().trimmed().isEmpty() && m_wlbKeepWoodaeNo->text().trimmed().isEmpty())
        return wrong(QStringLiteral("우대번호"), m_edtKeepWoodaeNo);
    if (m_cboKeep->currentIndex() < 0)
        return missing(QStringLiteral("*보관구분"), m_cboKeep);
    if (m_cboKeepEquip->currentIndex() < 0)
        return missing(QStringLiteral("*장비구분"), m_cboKeepEquip);
    if (m_cboKeepEquipName->currentIndex() < 0)
        return missing(QStringLiteral("*장비명"), m_cboKeepEquipName);
    if (m_edtKeepEquipID->text().trimmed().isEmpty())
        return missing(QStringLiteral("*고유번호"), m_edtKeepEquipID);
    if (inDate.isEmpty())
        return missing(QStringLiteral("*입고일"), m_wmeKeepInDate);
    if (!IsValidYmd(inDate))
        return wrong(QStringLiteral("*입고일"), m_wmeKeepInDate);
    if (m_edtKeepName->text().trimmed().isEmpty())
        return missing(QStringLiteral("*보관자명"), m_edtKeepName);
    if (m_edtKeepTel->text().trimmed().isEmpty())
        return missing(QStringLiteral("*연락처(자택)"), m_edtKeepTel);
    if (m_edtKeepBoxNo->text().trimmed().isEmpty())
        return missing(QStringLiteral("*보관함번호"), m_edtKeepBoxNo);
    // The state has no input control of its own, so no control is passed.
    if (m_state.isEmpty())
        return fail(QStringLiteral("보관상태를 선택하십시요"), nullptr);
    // Release requires an out date. For stored items the out date is optional, but it must be a
    // valid date when given.
    if (m_state == QLatin1String("R") && outDate.isEmpty())
        return fail(QStringLiteral("보관상태가 [불출]일 경우 출고일을 입력하십시요"), m_wmeKeepOutDate);
    if (!outDate.isEmpty() && !IsValidYmd(outDate))
        return wrong(QStringLiteral("출고일"), m_wmeKeepOutDate);
    return true;
}

// ---------------------------------------------------------------- search, save, cancel

bool TfrmEBI050::bbtSearchClick()
{
    if (!searchUsable())
        return false;
    ShowStatus(QString());
    const QString season = m_edtSeason->text().trimmed();
    if (season.isEmpty())
        return missing(QStringLiteral("*시즌"), m_edtSeason);
    // F3 straight from the season field: the name was not looked up yet.
    if (m_wlbSeasonName->text().isEmpty())
        seasonExit();
    // An unknown season leaves the name empty, so it is refused here.
    if (m_wlbSeasonName->text().isEmpty())
        return wrong(QStringLiteral("*시즌"), m_edtSeason);
    // These parameters bind the SELECT's season and area conditions.
    qryQuery().setParam(QStringLiteral("SEASON_GUBUN"), season);
    qryQuery().setParam(QStringLiteral("AREA_GUBUN"), m_cboArea->value());
    return TfrmEZI010::bbtSearchClick();
}

bool TfrmEBI050::SaveData()
{
    // The procedure gets the season text and the area as they stand at the moment of saving.
    prcSaveData().setParam(QStringLiteral("ASEASON_GUBUN"), m_edtSeason->text().trimmed());
    prcSaveData().setParam(QStringLiteral("AAREA_GUBUN"), m_cboArea->value());
    return TfrmEZI010::SaveData();
}

// Joins every cell from ColKeepStat up to, but not including, ColTemp with the 0x1f separator.
// KEEP_NO, which a new row lacks before saving, is thereby left out, so two rows that differ only
// in their number have the same signature.
QString TfrmEBI050::rowSignature(int row) const
{
    QStringList cells;
    for (int c = ColKeepStat; c < ColTemp; ++c)
        cells << m_rgrGrid->cell(row, c);
    return cells.join(QChar(0x1f));
}

bool TfrmEBI050::AfterSave()
{
    // The snapshot makes sense only while the grid still holds the unsaved rows.
    m_newPositions.clear();
    m_newSignatures.clear();
    m_knownNumbers.clear();
    // Numbers of rows marked Y are recorded as known. Every other row is a new item, and its
    // position and signature are recorded.
    for (int r = 0; r < m_rgrGrid->rowCount(); ++r) {
        if (m_rgrGrid->cell(r, ColTemp) == QLatin1String("Y")) {
            m_knownNumbers.insert(m_rgrGrid->cell(r, ColKeepNo));
        } else {
            m_newPositions << r;
            m_newSignatures << rowSignature(r);
        }
    }
    return true;
}

bool TfrmEBI050::bbtSaveClick()
{
    // Cleared first so that only signatures recorded during this save are matched.
    m_newPositions.clear();
    m_newSignatures.clear();
    const bool saved = TfrmEZI010::bbtSaveClick();
    if (saved && !m_newSignatures.isEmpty()) {
        // The reloaded rows carry the numbers the server gave. Each new item is
        // the first row with its cells that was not on the screen before, so a
        // row another desk saved meanwhile does not take its ticket.
        QList<int> rows;
        // Example: two identical new items give the same signature twice. The first pass takes the
        // first unknown row with it, say row 5; the second pass skips row 5, because it is already
        // in rows, and takes row 6.
        for (const QString &signature : std::as_const(m_newSignatures)) {
            for (int r = 0; r < m_rgrGrid->rowCount(); ++r) {
                if (!rows.contains(r) && m_rgrGrid->cell(r, ColTemp) == QLatin1String("Y")
                    && !m_knownNumbers.contains(m_rgrGrid->cell(r, ColKeepNo)) && rowSignature(r) == signature) {
                    rows << r;
                    break;
                }
            }
        }
        // A signature with no matching row adds nothing, so fewer tickets than saved items can be
        // printed.
        m_tickets->print(rows);
        m_tickets->reportFailures(true);
    }
    // Cleared on every exit so the next save starts without a stale snapshot.
    m_newPositions.clear();
    m_newSignatures.clear();
    m_knownNumbers.clear();
    return saved;
}

bool TfrmEBI050::bbtCancelClick()
{
    // Only a successful base cancel clears the state display.
    if (!TfrmEZI010::bbtCancelClick())
        return false;
    showState(QString());
    return true;
}

// ---------------------------------------------------------------- tickets

TKeepTicketInfo TfrmEBI050::ticketOf(int row) const
{
    TKeepTicketInfo t;
    // The ticket number is the season, a dash and the ten-digit KEEP_NO from the query's
    // FM0000000000 format. Season AB with number 123 gives AB-0000000123.
    t.ticketNo = m_edtSeason->text().trimmed() + QLatin1Char('-') + m_rgrGrid->cell(row, ColKeepNo);
    t.keepName = m_rgrGrid->cell(row, ColKeepName);
    // Coded columns use the grid's display text, which is the name from the pick list rather than
    // the stored code.
    t.equipName = m_rgrGrid->displayText(row, ColEquipNameGubun);
    t.nativeNo = m_rgrGrid->cell(row, ColNativeNo);
    t.keepKindName = m_rgrGrid->displayText(row, ColKeepGubun);
    // A date cell that is not eight characters long is printed as it is.
    t.ipgoDate = dashedToSlashed(m_rgrGrid->cell(row, ColIpgoDate));
    t.keepBoxNo = m_rgrGrid->cell(row, ColKeepBoxNo);
    return t;
}

void TfrmEBI050::bbtReissueClick()
{
    const int row = m_rgrGrid->currentRow();
    // Only a saved row, marked Y, can be reissued. Otherwise -1 is passed for the row.
    m_tickets->reissueClick(row >= 0 && m_rgrGrid->cell(row, ColTemp) == QLatin1String("Y") ? row : -1);
}

void TfrmEBI050::bbtPrinterInitClick()
{
    // Reopens the printer held by the TicketDesk.
    m_tickets->reopenPrinter();
}

// ---------------------------------------------------------------- lookups

void TfrmEBI050::setCellOf(QWidget *control, const QString &text)
{
    // Display labels do not report changes; their cell is written here.
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    // While loading, the text is shown but not stored, and the row is not marked modified.
    if (m_loading)
        return;
    m_modified = true;
    // Storing the control also runs writeState through the override above.
    StoreControl(control);
}

void TfrmEBI050::seasonExit()
{
    const QString season = m_edtSeason->text().trimmed();
    // An unknown code can leave the name empty, and bbtSearchClick then refuses the season.
    if (!season.isEmpty())
        m_wlbSeasonName->setText(GetCodeName(kSeasonHead, season));
}

void TfrmEBI050::keepInDateExit()
{
    const QString inDate = m_wmeKeepInDate->value().trimmed();
    // Skipped for an empty or invalid date, while loading and in search mode.
    if (inDate.isEmpty() || !IsValidYmd(inDate) || m_loading || isSearchMode())
        return;
    // A released item's release date is the day it went out, not a proposal.
    if (m_state == QLatin1String("R") && !m_wmeKeepOutDate->value().trimmed().isEmpty())
        return;
    // Proposing what is already there is no edit: an untouched row stays unchanged.
    const QString proposed = GetReleaseDate(inDate, m_cboKeep->value());
    // The proposed date depends on both the in date and the chosen keep kind.
    if (m_wmeKeepOutDate->value() != proposed)
        m_wmeKeepOutDate->setValue(proposed);
}

void TfrmEBI050::guestNoExit()
{
    const QString no = m_edtKeepWoodaeNo->text().trimmed();
    // Only a non-empty number refills the label, through setCellOf, so the grid's guest-name cell
    // is written as well. An empty number leaves the name cleared, which CheckRow accepts.
    if (!no.isEmpty())
        setCellOf(m_wlbKeepWoodaeNo, GetMemberName(no));
}

void TfrmEBI050::memberNoExit()
{
    const QString no = m_edtKeepMemberNo->text().trimmed();
    // Only a non-empty number is looked up; otherwise the name stays as typing left it.
    if (!no.isEmpty())
        m_edtKeepName->setText(GetMemberName(no));
}

void TfrmEBI050::zipCodeExit()
{
    const QString zip = m_wmeKeepZipCode->value().trimmed();
    if (!zip.isEmpty())
        m_edtKeepAddr1->setText(GetZipAddress(zip).trimmed());
}

void TfrmEBI050::pickSeason()
{
    QString code, name;
    if (PickCode(QStringLiteral("스키 시즌구분"), kSeasonHead, code, name)) {
        // setText fires textChanged, which clears the name label, so the name must be set after
        // the code and not before.
        m_edtSeason->setText(code);
        m_wlbSeasonName->setText(name);
        // On success focus moves on to the next input; on cancel it returns to the season field.
        m_cboArea->setFocus();
    } else {
        m_edtSeason->setFocus();
    }
}

// The preferential-guest number is a member number: the member picker and the
// member's name stand behind it, so a typed number can pass the guest check.
void TfrmEBI050::pickGuest()
{
    // Guarded so that neither F1 nor the button does anything while the lookup is disabled.
    if (!m_sbtKeepWoodaeNo->isEnabled())
        return;
    QString no, name;
    // Hands the picker an empty name, unlike pickMember, which hands it the keep name typed so
    // far.
    if (PickMember(QString(), no, name)) {
        m_edtKeepWoodaeNo->setText(no);
        // Goes through setCellOf so the picked name also lands in the grid's guest-name cell.
        setCellOf(m_wlbKeepWoodaeNo, name);
        m_cboKeep->setFocus();
    } else {
        m_edtKeepWoodaeNo->setFocus();
    }
}

void TfrmEBI050::pickMember()
{
    if (!m_sbtKeepMemberNo->isEnabled())
        return;
    QString no, name;
    // The keep name typed so far is handed to the picker.
    if (PickMember(m_edtKeepName->text().trimmed(), no, name)) {
        m_edtKeepMemberNo->setText(no);
        m_edtKeepName->setText(name);
        m_wmeKeepZipCode->setFocus();
    } else {
        m_edtKeepMemberNo->setFocus();
    }
}

void TfrmEBI050::pickZipCode()
{
    if (!m_sbtKeepZipCode->isEnabled())
        return;
    QString zip, address;
    if (PickZipCode(zip, address)) {
        // The picked zip goes through setValue on the masked editor, and the address is trimmed
        // before it is shown.
        m_wmeKeepZipCode->setValue(zip);
        m_edtKeepAddr1->setText(address.trimmed());
        m_wlbKeepAddr2->setFocus();
    } else {
        m_wmeKeepZipCode->setFocus();
    }
}

bool TfrmEBI050::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn) {
        // Entering an input forgets any earlier edit mark for it.
        m_edited.remove(w);
    } else if (event->type() == QEvent::FocusOut) {
        try {
            // The season and the in date are handled on every focus-out. The other three inputs
            // are handled only when typed in since they got focus, and their mark is dropped
            // before the lookup runs.
            if (w == m_edtSeason)
                seasonExit();
            else if (w == m_wmeKeepInDate)
                keepInDateExit(); // every time it is left with a date, typed or not
            else if (editedSinceEnter(w)) {
                m_edited.remove(w);
                if (w == m_edtKeepWoodaeNo)
                    guestNoExit();
                else if (w == m_edtKeepMemberNo)
                    memberNoExit();
                else if (w == m_wmeKeepZipCode)
                    zipCodeExit();
            }
        } catch (const DbError &e) {
            // A failed lookup shows the database error, and focus still moves on.
            ShowError(e.message());
        }
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        // F1 opens the picker of the focused input and is consumed. The guest number goes through
        // its button, so a disabled button blocks it.
        if (w == m_edtSeason)
            pickSeason();
        else if (w == m_edtKeepWoodaeNo)
            m_sbtKeepWoodaeNo->click();
        else if (w == m_edtKeepMemberNo)
            pickMember();
        else if (w == m_wmeKeepZipCode)
            pickZipCode();
        else
            return TfrmEZI010::eventFilter(watched, event);
        return true;
    }
    // All other events go to the base filter.
    return TfrmEZI010::eventFilter(watched, event);
}
