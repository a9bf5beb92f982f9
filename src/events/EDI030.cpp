/*
 * Judging screen for badge-test participants on one examination day within one season. The query
 * joins judging rows in ED020DT to their applications in ED020MS by season and receipt number, and
 * edits are saved through PR_EDI030_01 with the day and the season. The grid and panel are
 * generated from kLetters and kElements, one examiner name and six scores per letter, and
 * m_scoreColumns records where the score columns land. Participant fields are filled only by
 * looking up a receipt number, either on focus-out or through the picker on F1 or the button.
 * CheckRow then judges the number by that lookup's result.
 */
#include "EDI030.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EZC000.h"
#include "EventsForm.h"
#include "EventsSeason.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "Pickers.h"
#include "SqlQuery.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {
// These letters drive the SQL fields, grid columns, panel groups and bindings alike, and the loops
// and m_edtExaminer assume exactly three of them.
const char *const kLetters[3] = {"A", "B", "C"};
struct Element
{
    const char *field;
    const char *title;
    const char *name; // object name part
};
// One spelling of the technique titles wherever they are shown.
const Element kElements[6] = {{"PFLUG_BOGEN", "프로그보겐", "PflugBogen"}, {"STEM_TURN", "슈템턴", "StemTurn"},
                              {"PARALLEL_TURN", "페러렐턴", "ParallelTurn"}, {"WEDERN_TURN", "웨데른턴", "WedernTurn"},
                              {"MIDDLE_TURN", "미들턴", "MiddleTurn"},     {"GEN_DESCENT", "종합활강", "GenDescent"}};
} // namespace

TfrmEDI030::TfrmEDI030(QWidget *parent) : TfrmEDI000(parent)
{
    setObjectName(QStringLiteral("frmEDI030"));
    setWindowTitle(QStringLiteral("뱃지테스트 심사 등록"));

    buildDateSearch(QStringLiteral("*심사일자"));

    QStringList fields{QStringLiteral("TO_CHAR(T1.RECV_NO, 'FM000000') AS RECV_NO"), QStringLiteral("T2.ENTRY_NAME_KOR"),
                       QStringLiteral("T2.APPLY_DATE"), QStringLiteral("T2.ID_NO"), QStringLiteral("T3.APPLY_CLASS_GUBUN_NAME")};
    // For each letter the examiner name comes first, then the six element scores, e.g.
    // T1.EXAMINER_A, T1.PFLUG_BOGEN_A up to T1.GEN_DESCENT_A. That gives 5 + 3 × 7 = 26 fields in
    // grid column order.
    for (const char *x : kLetters) {
        fields << QStringLiteral("T1.EXAMINER_") + QLatin1String(x);
        for (const Element &e : kElements)
            fields << QStringLiteral("T1.%1_%2").arg(QLatin1String(e.field), QLatin1String(x));
    }
    // The grade's name is joined from outside, so a judging row whose grade is
    // missing from the code list still shows.
    qryQuery().setSql(QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM ED020DT T1 JOIN ED020MS T2 ON T1.SEASON_GUBUN = T2.SEASON_GUBUN AND T1.RECV_NO = T2.RECV_NO "
                                     "LEFT JOIN (SELECT DETAIL AS APPLY_CLASS_GUBUN, DETAIL_NAME AS APPLY_CLASS_GUBUN_NAME FROM ZX010MS "
                                     "WHERE HEAD = :APPLY_CLASS_GUBUN) T3 ON T2.APPLY_CLASS = T3.APPLY_CLASS_GUBUN "
                                     "WHERE T1.EXAMINE_DATE = :EXAMINE_DATE AND T1.SEASON_GUBUN = :SEASON_GUBUN"));
    setSaveProcName(QStringLiteral("PR_EDI030_01"));

    EventsForm body(m_panBody);
    m_edtRecvNo = body.edit(QStringLiteral("edtRecvNo"), 6);
    m_bbtRecvNo = new QPushButton(QStringLiteral("..."), m_panBody);
    m_bbtRecvNo->setObjectName(QStringLiteral("bbtRecvNo"));
    m_bbtRecvNo->setFixedWidth(24);
    m_bbtRecvNo->setFocusPolicy(Qt::NoFocus);
    m_edtEntryNameKor = body.edit(QStringLiteral("edtEntryNameKor"), 30, true);
    m_wmeApplyDate = new MaskEdit(m_panBody);
    m_wmeApplyDate->setObjectName(QStringLiteral("wmeApplyDate"));
    m_wmeApplyDate->setEditMask(QStringLiteral("9999-99-99"));
    // The date and ID are read-only for the user and change only through code such as showEntry.
    m_wmeApplyDate->setReadOnly(true);
    m_wmeIdNo = new MaskEdit(m_panBody);
    m_wmeIdNo->setObjectName(QStringLiteral("wmeIdNo"));
    m_wmeIdNo->setEditMask(QStringLiteral("999999-9999999"));
    m_wmeIdNo->setReadOnly(true);
    m_edtApplyClass = body.edit(QStringLiteral("edtApplyClass"), 16, true);

    body.row(QStringLiteral("lblRecvNo"), QStringLiteral("*접수번호"), m_edtRecvNo, m_bbtRecvNo);
    body.row(QStringLiteral("lblEntryNameKor"), QStringLiteral("참가자명"), m_edtEntryNameKor);
    body.row(QStringLiteral("lblApplyDate"), QStringLiteral("신청일"), m_wmeApplyDate);
    body.row(QStringLiteral("lblIdNo"), QStringLiteral("주민등록번호"), m_wmeIdNo);
    body.row(QStringLiteral("lblApplyClass"), QStringLiteral("신청급수"), m_edtApplyClass);

    DataGridColumn recv = column(QStringLiteral("RECV_NO"), QStringLiteral("접수번호"), 6, 64);
    recv.required = true;
    recv.alignment = Qt::AlignCenter;
    DataGridColumn applyDate = column(QStringLiteral("APPLY_DATE"), QStringLiteral("신청일"), 16, 75);
    applyDate.kind = DataGridColumn::Kind::Mask;
    applyDate.mask = QStringLiteral("9999-99-99");
    DataGridColumn id = column(QStringLiteral("ID_NO"), QStringLiteral("주민등록번호"), 16, 143);
    id.kind = DataGridColumn::Kind::Mask;
    id.mask = QStringLiteral("999999-9999999");
    QVector<DataGridColumn> columns{recv, column(QStringLiteral("ENTRY_NAME_KOR"), QStringLiteral("참가자명"), 30, 160), applyDate, id,
                                    column(QStringLiteral("APPLY_CLASS_GUBUN_NAME"), QStringLiteral("신청급수"), 16, 63)};
    QList<QPair<QWidget *, QString>> bindings{{m_edtRecvNo, QStringLiteral("접수번호")},
                                              {m_edtEntryNameKor, QStringLiteral("참가자명")},
                                              {m_wmeApplyDate, QStringLiteral("신청일")},
                                              {m_wmeIdNo, QStringLiteral("주민등록번호")},
                                              {m_edtApplyClass, QStringLiteral("신청급수")}};
    // Columns are appended in the same order as the SQL fields: examiner A lands at index 5 with
    // its scores at 6 to 11, examiner B at 12, and examiner C at 19 with scores up to 25.
    for (int i = 0; i < 3; ++i) {
        const QString x = QLatin1String(kLetters[i]);
        // The group title puts a space before the letter, as CheckRow's message does, while the
        // column and binding titles have none, e.g. 심사자A.
        body.group(QStringLiteral("grpExaminer") + x, QStringLiteral("심사자 ") + x);
        m_edtExaminer[i] = body.edit(QStringLiteral("edtExaminer") + x, 30);
        body.row(QStringLiteral("lblExaminer") + x, QStringLiteral("*심사자"), m_edtExaminer[i]);
        columns << column(QStringLiteral("EXAMINER_") + x, QStringLiteral("심사자") + x, 30);
        bindings.append({m_edtExaminer[i], QStringLiteral("심사자") + x});
        for (const Element &e : kElements) {
            auto *score = new NumEdit(m_panBody);
            score->setObjectName(QStringLiteral("wne%1%2").arg(QLatin1String(e.name), x));
            score->setMaxDigits(3);
            const QString title = QString::fromUtf8(e.title);
            body.row(QStringLiteral("lbl%1%2").arg(QLatin1String(e.name), x), title, score);
            DataGridColumn c = column(QStringLiteral("%1_%2").arg(QLatin1String(e.field), x), title + x, 3);
            c.kind = DataGridColumn::Kind::Number;
            // The index is taken before the append, so it is the position the new column gets;
            // CheckRow writes 0 into exactly these positions.
            m_scoreColumns << int(columns.size());
            columns << c;
            bindings.append({score, title + x});
        }
    }
    body.group(QString(), QString());
    body.finish();
    SetGridColumns(columns);
    for (const auto &b : bindings)
        BindControl(b.first, b.second);

    m_edtRecvNo->installEventFilter(this);
    // Another receipt number belongs to another participant until it is looked up.
    connect(m_edtRecvNo, &QLineEdit::textEdited, this, [this] {
        // The casts give the list one element type. Because setText in showEntry emits no
        // textEdited, filling the fields never triggers this clearing.
        for (QLineEdit *e : {static_cast<QLineEdit *>(m_edtEntryNameKor), static_cast<QLineEdit *>(m_wmeApplyDate),
                             static_cast<QLineEdit *>(m_wmeIdNo), m_edtApplyClass})
            e->clear();
    });
    connect(m_bbtRecvNo, &QPushButton::clicked, this, &TfrmEDI030::pickRecvNo);
}

bool TfrmEDI030::bbtSearchClick()
{
    // Search fields are checked first, then the season. After that the grade code group used by
    // the application screen's combo and the working date are bound, all before the base search.
    if (!searchUsable())
        return false;
    if (!seasonUsable())
        return false;
    SqlQuery &q = qryQuery();
    q.setParam(QStringLiteral("APPLY_CLASS_GUBUN"), QStringLiteral("E0026"));
    q.setParam(QStringLiteral("EXAMINE_DATE"), WorkDate());
    return TfrmEDI000::bbtSearchClick();
}

bool TfrmEDI030::SaveData()
{
    // The inherited SaveData then adds ASEASON_GUBUN, so the procedure receives both the day and
    // the season.
    prcSaveData().setParam(QStringLiteral("AEXAMINE_DATE"), WorkDate());
    return TfrmEDI000::SaveData();
}

bool TfrmEDI030::CheckRow()
{
    if (m_edtRecvNo->text().trimmed().isEmpty())
        return missing(QStringLiteral("*접수번호"), m_edtRecvNo);
    // An empty name means the last lookup produced no participant for this number, so the error is
    // reported against the receipt number rather than the name.
    if (m_edtEntryNameKor->text().trimmed().isEmpty())
        return wrong(QStringLiteral("*접수번호"), m_edtRecvNo);
    for (int i = 0; i < 3; ++i)
        if (m_edtExaminer[i]->text().trimmed().isEmpty())
            return missing(QStringLiteral("심사자 ") + QLatin1String(kLetters[i]), m_edtExaminer[i]);
    // A row whose last grid cell reads Y counts as already stored and skips the duplicate check;
    // with no current row (-1), saved is false.
    const int row = m_rgrGrid->currentRow();
    const bool saved = row >= 0 && m_rgrGrid->cell(row, m_rgrGrid->columnCount() - 1) == QLatin1String("Y");
    if (!saved && HasDuplicateKey())
        return fail(QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오."), m_edtRecvNo);
    // A score nobody typed is a score of 0.
    for (int c : m_scoreColumns)
        if (row >= 0 && m_rgrGrid->cell(row, c).trimmed().isEmpty())
            m_rgrGrid->setCell(row, c, QStringLiteral("0"));
    return true;
}

void TfrmEDI030::showEntry(const QString &recvNo, const QString &name, const QString &applyDate, const QString &idNo,
                           const QString &applyClass)
{
    // Plain setters are used, so no textEdited fires and the constructor's clearing connection
    // stays quiet.
    m_edtRecvNo->setText(recvNo);
    m_edtEntryNameKor->setText(name);
    m_wmeApplyDate->setValue(applyDate);
    m_wmeIdNo->setValue(idNo);
    m_edtApplyClass->setText(applyClass);
}

void TfrmEDI030::recvNoExit()
{
    // An empty or disabled receipt field leaves the shown participant as it is.
    const QString typed = m_edtRecvNo->text().trimmed();
    if (typed.isEmpty() || !m_edtRecvNo->isEnabled())
        return;
    // Only digits reach the statement; anything else is a number nobody has.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    BadgeEntry entry;
    if (digits.match(typed).hasMatch()) {
        try {
            entry = GetBadgeEntry(m_season->code(), typed);
        } catch (const DbError &e) {
            ShowError(e.message());
        }
    }
    // A non-matching number or a DbError leaves entry default-constructed, and showEntry
    // overwrites the shown fields with it.
    showEntry(entry.recvNo, entry.nameKor, entry.applyDate, entry.idNo, entry.applyClass);
}

void TfrmEDI030::pickRecvNo()
{
    // A saved row's receipt number is its key: neither the button nor F1 changes it.
    if (!m_bbtRecvNo->isEnabled() || !m_edtRecvNo->isEnabled() || isSearchMode())
        return;
    QString recvNo, name, applyDate, idNo, applyClass;
    // On success, focus goes to examiner A; when the picker returns false, focus goes back to the
    // receipt number.
    if (PickBadgeEntry(m_season->code(), recvNo, name, applyDate, idNo, applyClass)) {
        showEntry(recvNo, name, applyDate, idNo, applyClass);
        m_edtExaminer[0]->setFocus();
    } else {
        m_edtRecvNo->setFocus();
    }
}

bool TfrmEDI030::eventFilter(QObject *watched, QEvent *event)
{
    // Focus-out runs the lookup and still passes the event on, while F1 opens the picker and is
    // consumed.
    if (watched == m_edtRecvNo) {
        if (event->type() == QEvent::FocusOut) {
            recvNoExit();
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            pickRecvNo();
            return true;
        }
    }
    return TfrmEDI000::eventFilter(watched, event);
}
