/*
 * A staff reservation desk for one future day, built on TfrmZZI010 with two panes. The left pane
 * lists the day's lesson slots with places booked and capacity; the right pane holds an employee's
 * booking form and that employee's reservations from the server's today on, each with a cancel
 * button. Search checks the chosen date against the server's date, loads the slots and enters edit
 * mode. The save key, relabelled to reserve, validates the employee, count and slot, checks free
 * places and calls one stored procedure that also serves cancelling. m_workDate carries the chosen
 * day as yyyyMMdd, and m_empEdited marks a typed employee number not yet looked up. After each
 * reservation or cancel, both lists are reread.
 */
#include "ECI050.h"
#include "ByteLimit.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EZC000.h"
#include "EZH100.h"
#include "FormHelpers.h"
#include "NumEdit.h"
#include "Pickers.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredProc.h"
#include "ZZD000.h"
#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include "Focus.h"

namespace {

// One procedure serves both booking and cancelling: the callers pass AEDITSTATUS 1 to book and 2
// to cancel.
const QString kProc = QStringLiteral("PR_ECI050_01");
// Field names of the three codes that identify a slot. currentCodes, openSlots and both procedure
// calls read them from the grids in this order: item, intake, detail.
const QStringList kCodeFields{QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("LECTURE_REC_GUBUN"),
                              QStringLiteral("LECTURE_DETAIL_GUBUN")};

// The three code names, as both lists show them.
const QString kNames = QStringLiteral(
    "(SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = :GC_LECTURE_ITEM_CODE AND DETAIL = LECTURE_ITEM_GUBUN) AS LECTURE_ITEM_NAME, "
    "(SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = :GC_LECTURE_REC_CODE AND DETAIL = LECTURE_REC_GUBUN) AS LECTURE_REC_NAME, "
    "(SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = :GC_LECTURE_DETAIL_CODE AND DETAIL = LECTURE_DETAIL_GUBUN) AS LECTURE_DETAIL_NAME");

// The day's slots with the places booked in each; ordered by code so that a
// refreshed list keeps its order.
const QString kSlotsSql = QStringLiteral(
    "SELECT %1, YAEYAK_CNT, YAEYAK_ABILITY_CNT, REMARK, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN FROM "
    "(SELECT T1.LECTURE_ITEM_GUBUN, T1.LECTURE_REC_GUBUN, T1.LECTURE_DETAIL_GUBUN, NVL(T2.YAEYAK_CNT, 0) AS YAEYAK_CNT, "
    "T1.YAEYAK_ABILITY_CNT, T1.REMARK FROM EC040MS T1 LEFT JOIN (SELECT LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, "
    "LECTURE_DETAIL_GUBUN, SUM(YAEYAK_CNT) AS YAEYAK_CNT FROM EC050MS WHERE YAEYAK_DATE = :YAEYAK_DATE GROUP BY "
    "LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN) T2 ON T2.LECTURE_ITEM_GUBUN = T1.LECTURE_ITEM_GUBUN AND "
    "T2.LECTURE_REC_GUBUN = T1.LECTURE_REC_GUBUN AND T2.LECTURE_DETAIL_GUBUN = T1.LECTURE_DETAIL_GUBUN WHERE "
    "T1.YAEYAK_DATE = :YAEYAK_DATE) T3 ORDER BY LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN").arg(kNames);

// Every reservation of the employee from the server's today on.
const QString kReservationsSql = QStringLiteral(
    "SELECT SUBSTR(YAEYAK_DATE,1,4) ||'-'|| SUBSTR(YAEYAK_DATE,5,2) ||'-'|| SUBSTR(YAEYAK_DATE,7,2) YAEYAK_DATE, %1, "
    "YAEYAK_CNT, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN FROM EC050MS WHERE "
    "YAEYAK_DATE >= TO_CHAR(SYSDATE(), 'YYYYMMDD') AND TRIM(EMP_NO) = :EMP_NO "
    "ORDER BY 1, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN").arg(kNames);

// Binds the code-group heads used by the name subqueries that both list queries share; every query
// built from kSlotsSql or kReservationsSql needs them.
QVariantHash nameHeads()
{
    return {{QStringLiteral("GC_LECTURE_ITEM_CODE"), QStringLiteral("E0022")},
            {QStringLiteral("GC_LECTURE_REC_CODE"), QStringLiteral("E0023")},
            {QStringLiteral("GC_LECTURE_DETAIL_CODE"), QStringLiteral("E0024")}};
}

// Columns are read-only, and any column given no width is hidden, so raw codes, capacity and
// remark travel in the row without being shown.
DataGridColumn field(const QString &name, const QString &title, int width = 0)
{
    DataGridColumn c;
    c.fieldName = name;
    c.title = title;
    c.width = width;
    c.visible = width > 0;
    c.readOnly = true;
    return c;
}

DataGridColumn rightAligned(DataGridColumn c)
{
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

// Name displays take no focus, so moving to the next field with Enter or Tab skips them.
QLineEdit *shownName(const QString &name)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QLabel *caption(const QString &name, const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

// Prefix for look-up errors; the database message is appended to it.
const QString kLookupFailed = QStringLiteral("자료를 조회하지 못했습니다.\r\r에러내용:\r");

} // namespace

TfrmECI050::TfrmECI050(QWidget *parent) : TfrmZZI010(parent)
{
    setObjectName(QStringLiteral("frmECI050"));
    setWindowTitle(QStringLiteral("직원예약 등록"));
    m_bbtSave->setText(QStringLiteral("예약(F2)"));

    auto *lblDate = caption(QStringLiteral("lblDate"), QStringLiteral("*예약일자"));
    m_dtpDate = new QDateEdit;
    m_dtpDate->setObjectName(QStringLiteral("dtpDate"));
    m_dtpDate->setCalendarPopup(true);
    m_dtpDate->setDisplayFormat(QStringLiteral("yyyy년 M월 d일 dddd"));
    m_dtpDate->setMinimumWidth(200);
    addSearchField(lblDate);
    addSearchField(m_dtpDate);
    watchInput(m_dtpDate);
    m_dtpDate->installEventFilter(this);
    // The date and m_workDate are both set before dateChanged is connected, so this first setDate
    // never reaches the lambda; that is why m_workDate is set by hand.
    m_dtpDate->setDate(QDate::fromString(TodayText(), QStringLiteral("yyyyMMdd")));
    m_workDate = TodayText();
    // From here on m_workDate follows the picker, in the yyyyMMdd form that the queries and the
    // save procedure take.
    connect(m_dtpDate, &QDateEdit::dateChanged, this,
            [this](const QDate &d) { m_workDate = d.toString(QStringLiteral("yyyyMMdd")); });

    auto *main = new QHBoxLayout(m_panMain);
    main->setContentsMargins(6, 6, 6, 6);
    // Both panes get the same stretch factor, so extra width is shared equally between them.
    main->addWidget(buildSlots(), 1);
    main->addWidget(buildBooking(), 1);
}

QWidget *TfrmECI050::buildSlots()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("panLeft"));
    auto *box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(caption(QStringLiteral("lblSlots"), QStringLiteral("강습 현황")));
    m_rgrGrid = new DataGrid;
    m_rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    m_rgrGrid->setOptions(DataGrid::RowSelect | DataGrid::ColumnSizing);
    m_rgrGrid->setColumns({field(QStringLiteral("LECTURE_ITEM_NAME"), QStringLiteral("강습종목"), 90),
                           field(QStringLiteral("LECTURE_REC_NAME"), QStringLiteral("강습접수"), 90),
                           field(QStringLiteral("LECTURE_DETAIL_NAME"), QStringLiteral("강습세부"), 90),
                           rightAligned(field(QStringLiteral("YAEYAK_CNT"), QStringLiteral("강습예약인원"), 90)),
                           field(QStringLiteral("YAEYAK_ABILITY_CNT"), QStringLiteral("예약가능인원")),
                           field(QStringLiteral("REMARK"), QStringLiteral("비고")),
                           field(kCodeFields.at(0), QStringLiteral("강습종목구분")),
                           field(kCodeFields.at(1), QStringLiteral("강습접수구분")),
                           field(kCodeFields.at(2), QStringLiteral("강습세부구분"))});
    // Moving through the slots updates the three name fields and the remark shown below the list.
    connect(m_rgrGrid, &DataGrid::rowEnter, this, &TfrmECI050::showSlot);
    box->addWidget(m_rgrGrid, 1);
    box->addWidget(caption(QStringLiteral("lblMessage"), QStringLiteral("비고")));
    m_memMessage = new QPlainTextEdit;
    m_memMessage->setObjectName(QStringLiteral("memMessage"));
    m_memMessage->setReadOnly(true);
    // Tab leaves the read-only memo instead of being typed into it.
    m_memMessage->setTabChangesFocus(true);
    m_memMessage->setFixedHeight(90);
    box->addWidget(m_memMessage);
    return panel;
}

QWidget *TfrmECI050::buildBooking()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("panRight"));
    auto *box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    box->addLayout(grid);
    int line = 0;
    // Each call puts a caption in column 0 and the given widgets, packed to the left, in column 1
    // of the next grid line.
    const auto add = [&](QLabel *label, std::initializer_list<QWidget *> widgets) {
        grid->addWidget(label, line, 0);
        auto *row = new QHBoxLayout;
        for (QWidget *w : widgets)
            row->addWidget(w);
        row->addStretch();
        grid->addLayout(row, line++, 1);
    };
    m_edtLectureItem = shownName(QStringLiteral("edtLectureItem"));
    add(caption(QStringLiteral("lblLectureItem"), QStringLiteral("강습종목구분")), {m_edtLectureItem});
    m_edtLectureRec = shownName(QStringLiteral("edtLectureRec"));
    add(caption(QStringLiteral("lblLectureRec"), QStringLiteral("강습접수구분")), {m_edtLectureRec});
    m_edtLectureDetail = shownName(QStringLiteral("edtLectureDetail"));
    add(caption(QStringLiteral("lblLectureDetail"), QStringLiteral("강습세부구분")), {m_edtLectureDetail});

    m_edtEmpNo = new QLineEdit;
    m_edtEmpNo->setObjectName(QStringLiteral("edtEmpNo"));
    LimitBytes(m_edtEmpNo, 10);
    m_edtEmpNo->setFixedWidth(100);
    m_bbtEmpNo = MakeLookupButton(QStringLiteral("bbtEmpNo"));
    m_wlbEmpName = new QLabel;
    m_wlbEmpName->setObjectName(QStringLiteral("wlbEmpName"));
    m_wlbEmpName->setFrameShape(QFrame::StyledPanel);
    m_wlbEmpName->setMinimumWidth(100);
    add(caption(QStringLiteral("lblEmpNo"), QStringLiteral("사번")), {m_edtEmpNo, m_bbtEmpNo, m_wlbEmpName});

    m_wneLectureCnt = new NumEdit;
    m_wneLectureCnt->setObjectName(QStringLiteral("wneLectureCnt"));
    m_wneLectureCnt->setMaxDigits(4);
    m_wneLectureCnt->setAlignment(Qt::AlignRight);
    m_wneLectureCnt->setFixedWidth(60);
    add(caption(QStringLiteral("lblLectureCnt"), QStringLiteral("강습인원")), {m_wneLectureCnt, new QLabel(QStringLiteral("명"))});

    m_edtRemark = new QLineEdit;
    m_edtRemark->setObjectName(QStringLiteral("edtRemark"));
    LimitBytes(m_edtRemark, 500);
    m_edtRemark->setMinimumWidth(260);
    add(caption(QStringLiteral("lblRemark"), QStringLiteral("비고")), {m_edtRemark});

    box->addWidget(caption(QStringLiteral("lblYaeyak"), QStringLiteral("예약현황")));
    m_rgrGridYaeyak = new DataGrid;
    m_rgrGridYaeyak->setObjectName(QStringLiteral("rgrGridYaeyak"));
    m_rgrGridYaeyak->setOptions(DataGrid::RowSelect | DataGrid::ColumnSizing);
    // The cancel column has no field; it only draws a button in each row.
    DataGridColumn cancel = field(QString(), QStringLiteral("예약취소"), 62);
    cancel.action = DataGridColumn::Action::Button;
    cancel.buttonText = QStringLiteral("예약취소");
    m_rgrGridYaeyak->setColumns({field(QStringLiteral("YAEYAK_DATE"), QStringLiteral("예약일자"), 80),
                                 field(QStringLiteral("LECTURE_ITEM_NAME"), QStringLiteral("강습종목"), 80),
                                 field(QStringLiteral("LECTURE_REC_NAME"), QStringLiteral("강습접수"), 80),
                                 field(QStringLiteral("LECTURE_DETAIL_NAME"), QStringLiteral("강습세부"), 80),
                                 rightAligned(field(QStringLiteral("YAEYAK_CNT"), QStringLiteral("강습인원"), 60)), cancel,
                                 field(kCodeFields.at(0), QStringLiteral("강습종목구분")),
                                 field(kCodeFields.at(1), QStringLiteral("강습접수구분")),
                                 field(kCodeFields.at(2), QStringLiteral("강습세부구분"))});
    // The column index is looked up once by title and captured; a click in any other column does
    // nothing.
    const int cancelColumn = m_rgrGridYaeyak->columnOfTitle(QStringLiteral("예약취소"));
    connect(m_rgrGridYaeyak, &DataGrid::cellClick, this, [this, cancelColumn](int row, int column) {
        if (column == cancelColumn)
            cancelReservation(row);
    });
    box->addWidget(m_rgrGridYaeyak, 1);

    // These three fields get Enter-to-next-field and F1 handling from eventFilter.
    for (QWidget *w : std::initializer_list<QWidget *>{m_edtEmpNo, m_wneLectureCnt, m_edtRemark}) {
        watchInput(w);
        w->installEventFilter(this);
    }
    // A changed number is nobody until it is looked up again.
    connect(m_edtEmpNo, &QLineEdit::textEdited, this, [this] {
        m_empEdited = true;
        m_wlbEmpName->clear();
        m_rgrGridYaeyak->clearRows();
    });
    // Clicks are ignored while the button is disabled.
    connect(m_bbtEmpNo, &QToolButton::clicked, this, [this] {
        if (m_bbtEmpNo->isEnabled())
            pickEmployee();
    });
    return panel;
}

QStringList TfrmECI050::currentCodes() const
{
    // Returns an empty list when no slot is selected; bbtSaveClick reads that as nothing chosen.
    const int row = m_rgrGrid->currentRow();
    QStringList codes;
    if (row < 0)
        return codes;
    for (const QString &f : kCodeFields)
        codes << m_rgrGrid->cell(row, f);
    return codes;
}

void TfrmECI050::showSlot(int row)
{
    // Any row outside the grid, such as -1, clears the three names and the remark.
    const bool any = row >= 0 && row < m_rgrGrid->rowCount();
    m_edtLectureItem->setText(any ? m_rgrGrid->cell(row, QStringLiteral("LECTURE_ITEM_NAME")) : QString());
    m_edtLectureRec->setText(any ? m_rgrGrid->cell(row, QStringLiteral("LECTURE_REC_NAME")) : QString());
    m_edtLectureDetail->setText(any ? m_rgrGrid->cell(row, QStringLiteral("LECTURE_DETAIL_NAME")) : QString());
    m_memMessage->setPlainText(any ? m_rgrGrid->cell(row, QStringLiteral("REMARK")) : QString());
}

bool TfrmECI050::openSlots(const QStringList &keepCodes)
{
    // Slots are the EC040MS rows of m_workDate, left-joined with the sum of EC050MS bookings per
    // code triple, so a slot with no bookings shows 0 instead of dropping out. Rows come back
    // ordered by the three codes.
    QVariantHash params = nameHeads();
    params.insert(QStringLiteral("YAEYAK_DATE"), m_workDate);
    try {
        m_rgrGrid->fill(SqlQuery::select(Db(), kSlotsSql, params));
    } catch (const DbError &e) {
        // On failure the list and the shown slot are cleared before the error appears, so no stale
        // slot stays selectable.
        m_rgrGrid->clearRows();
        showSlot(-1);
        ShowError(kLookupFailed + e.message());
        return false;
    }
    // Selects the row whose three codes equal keepCodes; it falls back to the first row when
    // keepCodes is empty or nothing matches, and to none when the list is empty. For example,
    // after a booking the same slot stays selected even though its booked count changed.
    int row = m_rgrGrid->rowCount() > 0 ? 0 : -1;
    for (int r = 0; r < m_rgrGrid->rowCount() && !keepCodes.isEmpty(); ++r) {
        QStringList codes;
        for (const QString &f : kCodeFields)
            codes << m_rgrGrid->cell(r, f);
        if (codes == keepCodes) {
            row = r;
            break;
        }
    }
    if (row >= 0)
        m_rgrGrid->setCurrentRow(row);
    showSlot(row);
    return true;
}

void TfrmECI050::loadReservations()
{
    // With no employee number, the list is simply emptied.
    const QString empNo = m_edtEmpNo->text().trimmed();
    if (empNo.isEmpty()) {
        m_rgrGridYaeyak->clearRows();
        return;
    }
    QVariantHash params = nameHeads();
    params.insert(QStringLiteral("EMP_NO"), empNo);
    try {
        // Reads this employee's reservations from the server's today on, with dates shown as
        // yyyy-mm-dd; the stored EMP_NO is trimmed before comparing. The first row is selected
        // when there is any.
        m_rgrGridYaeyak->fill(SqlQuery::select(Db(), kReservationsSql, params));
        if (m_rgrGridYaeyak->rowCount() > 0)
            m_rgrGridYaeyak->setCurrentRow(0);
    } catch (const DbError &e) {
        m_rgrGridYaeyak->clearRows();
        ShowError(kLookupFailed + e.message());
    }
}

bool TfrmECI050::bbtSearchClick()
{
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    // Only days after the server's today can be booked; the desk's clock may be off.
    QString today;
    try {
        // Today comes from the server, so the comparison below does not depend on the desk's
        // clock.
        today = SqlQuery::select(Db(), QStringLiteral("SELECT TO_CHAR(SYSDATE(), 'YYYYMMDD')")).scalarText();
    } catch (const DbError &e) {
        ShowError(kLookupFailed + e.message());
        return false;
    }
    // Both values are yyyyMMdd strings, so string order is day order; today itself is refused too.
    if (m_workDate <= today) {
        ShowInfo(QStringLiteral("지난일자[오늘일자 포함]는 예약할 수 없습니다"));
        m_dtpDate->setFocus();
        return false;
    }
    // openSlots() with no codes selects the first slot; on failure it has already shown its own
    // error.
    if (!openSlots())
        return false;
    // A day without configured slots cannot be booked.
    if (m_rgrGrid->rowCount() == 0) {
        ShowInfo(QStringLiteral("선택하신 일자는 예약할 수 없습니다"));
        m_dtpDate->setFocus();
        return false;
    }
    // Edit mode starts only once slots exist; the employee's list is reread in case a number is
    // already in the field.
    BeginEdit();
    m_rgrGrid->setFocus();
    loadReservations();
    return true;
}

// Shows an information message, moves focus to the given widget and returns false, so callers can
// return its result directly. The focus widget must not be null.
bool TfrmECI050::refuse(const QString &message, QWidget *focus)
{
    ShowInfo(message);
    focus->setFocus();
    return false;
}

bool TfrmECI050::bbtSaveClick()
{
    // The base class's save check runs first, and a false from it stops here.
    if (!TfrmZZI010::bbtSaveClick())
        return false;
    const QString empNo = m_edtEmpNo->text().trimmed();
    if (empNo.isEmpty())
        return refuse(QStringLiteral("사번을(를) 먼저 입력하십시오."), m_edtEmpNo);
    // Covers a number typed and then saved with F2 before the field lost focus: the look-up that
    // focus-out would have run is run here.
    if (m_wlbEmpName->text().isEmpty() && m_empEdited)
        empNoExit(); // typed, then F2 without leaving the field
    if (m_wlbEmpName->text().isEmpty())
        return refuse(QStringLiteral("사번을(를) 정확히 입력하십시오."), m_edtEmpNo);
    // The count is widened to qlonglong for the capacity arithmetic below.
    const qlonglong wanted = qlonglong(m_wneLectureCnt->value());
    if (wanted <= 0)
        return refuse(QStringLiteral("강습인원을(를) 먼저 입력하십시오."), m_wneLectureCnt);
    const QStringList codes = currentCodes();
    if (codes.isEmpty())
        return refuse(QStringLiteral("강습을(를) 먼저 선택하십시오."), m_rgrGrid);

    int capacity = 0, booked = 0;
    try {
        // An employee who already holds this slot on this day is refused before any places are
        // counted.
        if (!IsNotReservedBy(m_workDate, codes.at(0), codes.at(1), codes.at(2), empNo))
            return refuse(QStringLiteral("선택한신 강습은 이미 예약이 되었습니다"), m_edtEmpNo);
        capacity = GetReservationCapacity(m_workDate, codes.at(0), codes.at(1), codes.at(2));
        booked = GetReservedCount(m_workDate, codes.at(0), codes.at(1), codes.at(2));
    } catch (const DbError &e) {
        ShowError(kLookupFailed + e.message());
        return false;
    }
    // An unreadable figure must not pass as a small one and admit extra places.
    if (capacity < 0 || booked < 0)
        return refuse(QStringLiteral("예약가능 인원을 확인할 수 없어 예약할 수 없습니다."), m_wneLectureCnt);
    // Free places are capacity minus booked. For example, with capacity 10, booked 7 and wanted 4,
    // free is 3; 3 minus 4 is below zero, so the booking is refused and the message reports 3
    // places.
    const qlonglong free = qlonglong(capacity) - booked;
    if (free - wanted < 0)
        return refuse(QStringLiteral("예약가능 인원을 초과했습니다. 현재 가능한 강습인원은 [%1 명]입니다").arg(free), m_wneLectureCnt);

    // Status 1 marks a booking. The name sent is the one shown in the label, so it matches the
    // looked-up number.
    const bool done = callReservation({{QStringLiteral("AYAEYAK_DATE"), m_workDate},
                                       {QStringLiteral("ALECTURE_ITEM_GUBUN"), codes.at(0)},
                                       {QStringLiteral("ALECTURE_REC_GUBUN"), codes.at(1)},
                                       {QStringLiteral("ALECTURE_DETAIL_GUBUN"), codes.at(2)},
                                       {QStringLiteral("AEMP_NO"), empNo},
                                       {QStringLiteral("AEMP_NAME"), m_wlbEmpName->text()},
                                       {QStringLiteral("AYAEYAK_CNT"), QString::number(wanted)},
                                       {QStringLiteral("AREMARK"), m_edtRemark->text()},
                                       {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}});
    if (done)
        ShowInfo(QStringLiteral("예약이 정상적으로 처리되었습니다"));
    // Both lists are reread whether or not the call succeeded, with the booked slot kept selected
    // so its new count is seen.
    openSlots(codes);
    loadReservations();
    return done;
}

bool TfrmECI050::cancelReservation(int row)
{
    // Cancelling works only outside search mode, and only for a row inside the reservation list.
    if (isSearchMode() || row < 0 || row >= m_rgrGridYaeyak->rowCount())
        return false;
    if (!AskYesNo(QStringLiteral("정말 예약취소 하시겠습니까?")))
        return false;
    // The reservation is withdrawn even when the reason is not given.
    QString reason;
    {
        // The reason dialog lives only inside this block; a rejected dialog leaves the reason
        // empty.
        TfrmEZH100 dialog(QApplication::activeWindow());
        if (dialog.exec() == QDialog::Accepted)
            reason = dialog.reason();
    }
    // The list shows the date with dashes, and ToCompactDate turns it back into yyyyMMdd. This is
    // the reservation's own date, which can differ from m_workDate.
    const QString date = ToCompactDate(m_rgrGridYaeyak->cell(row, QStringLiteral("YAEYAK_DATE")));
    // Status 2 marks a cancellation. The employee number is the one in the field, whose
    // reservations the list shows.
    const bool done = callReservation({{QStringLiteral("AYAEYAK_DATE"), date},
                                       {QStringLiteral("ALECTURE_ITEM_GUBUN"), m_rgrGridYaeyak->cell(row, kCodeFields.at(0))},
                                       {QStringLiteral("ALECTURE_REC_GUBUN"), m_rgrGridYaeyak->cell(row, kCodeFields.at(1))},
                                       {QStringLiteral("ALECTURE_DETAIL_GUBUN"), m_rgrGridYaeyak->cell(row, kCodeFields.at(2))},
                                       {QStringLiteral("AEMP_NO"), m_edtEmpNo->text().trimmed()},
                                       {QStringLiteral("ACANCEL_REMARK"), reason},
                                       {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}});
    if (done)
        ShowInfo(QStringLiteral("예약취소가 정상적으로 처리되었습니다"));
    // The slot selected before the cancel stays selected after the reread.
    openSlots(currentCodes());
    loadReservations();
    return done;
}

bool TfrmECI050::callReservation(const QVariantHash &params)
{
    try {
        Session &session = Db();
        // The procedure runs inside an all-or-nothing transaction, which is committed only when
        // execProc returns without throwing.
        Transaction tx(session, Transaction::AllOrNothing);
        StoredProc proc(session, kProc);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            proc.setParam(it.key(), it.value());
        // Every call also carries the logged-in user's number and local IP.
        proc.setParam(QStringLiteral("AU_EMP_NO"), Login::EmpNo);
        proc.setParam(QStringLiteral("AU_IP"), Login::LocalIP);
        proc.execProc();
        tx.commit();
        return true;
    } catch (const DbError &e) {
        ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + e.message());
        return false;
    }
}

bool TfrmECI050::bbtCancelClick()
{
    // Base cancel runs first. Then the form and both lists are emptied and m_empEdited is reset,
    // so no old employee or slot carries into the next search.
    if (!TfrmZZI010::bbtCancelClick())
        return false;
    m_edtEmpNo->clear();
    m_empEdited = false;
    m_wlbEmpName->clear();
    m_wneLectureCnt->setValue(0);
    m_rgrGrid->clearRows();
    m_rgrGridYaeyak->clearRows();
    showSlot(-1);
    return true;
}

void TfrmECI050::empNoExit()
{
    const QString empNo = m_edtEmpNo->text().trimmed();
    // The flag is cleared before the look-up, so a failed look-up is not retried on every
    // focus-out until the number is typed again.
    m_empEdited = false;
    if (empNo.isEmpty())
        return;
    try {
        // Whatever name GetStaffName returns goes into the label; an empty one makes bbtSaveClick
        // refuse the number.
        m_wlbEmpName->setText(GetStaffName(empNo));
    } catch (const DbError &e) {
        ShowError(kLookupFailed + e.message());
        return;
    }
    loadReservations();
}

void TfrmECI050::pickEmployee()
{
    QString empNo, name;
    // A picked employee is already resolved, so the flag is cleared, his reservations are loaded
    // and focus moves on to the count.
    if (PickEmployee(QString(), empNo, name)) {
        m_edtEmpNo->setText(empNo);
        m_wlbEmpName->setText(name);
        m_empEdited = false;
        loadReservations();
        m_wneLectureCnt->setFocus();
    } else {
        m_edtEmpNo->setFocus();
    }
}

bool TfrmECI050::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // On the watched fields, Enter with no modifier moves to the next tab stop, and landing on
        // the search button runs the search. The key is consumed even when there is no next stop.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            if (QWidget *next = NextTabStop(w)) {
                next->setFocus(Qt::TabFocusReason);
                if (next == m_bbtSearch)
                    bbtSearchClick();
            }
            return true;
        }
        // F1 in the number field opens the employee picker when the field is enabled; the key is
        // consumed either way.
        if (w == m_edtEmpNo && key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            if (m_edtEmpNo->isEnabled())
                pickEmployee();
            return true;
        }
    }
    // Only a number the user typed is looked up again: passing through the
    // field (or clicking a cancel cell) leaves the list as it is.
    if (w == m_edtEmpNo && event->type() == QEvent::FocusOut && m_empEdited)
        empNoExit();
    // Events not consumed above, including focus-out, go on to the base class's filter.
    return TfrmZZI010::eventFilter(watched, event);
}
