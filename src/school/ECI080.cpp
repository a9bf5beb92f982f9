/*
 * Builds the partner-group lesson entry screen: the search line takes a group number and shows the
 * group's name, and the grid and body hold one row per lesson day with 24 head counts (trainees
 * and instructors, for each of three disciplines and four parts of the day). The three tables
 * below drive the layout. The same nested loop over who, discipline and part produces the grid
 * columns, the SELECT list and the body's edits, so the order is always who, then discipline, then
 * part. A search needs a number whose name lookup succeeds. Saving passes that number to the save
 * procedure, and each row must first have a valid date that no other row already uses.
 */
#include "ECI080.h"
#include "DataGrid.h"
#include "EZC000.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "Pickers.h"
#include "SqlQuery.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
struct Discipline
{
    const char *field;   // SKI, BOARD, BABY
    const char *name;    // as the titles and boxes show it
    const char *object;  // Ski, Board, Baby
};
const Discipline kDisciplines[] = {{"SKI", "스키", "Ski"}, {"BOARD", "보드", "Board"}, {"BABY", "유아", "Baby"}};

// Part of the day: field goes into column names, name into titles and the box's header row, object
// into edit names.
struct Part
{
    const char *field;
    const char *name;
    const char *object;
};
const Part kParts[] = {{"AM", "오전", "Am"}, {"PM", "오후", "Pm"}, {"NT", "야간", "Nt"}, {"DN", "새벽", "Dn"}};

struct Who
{
    const char *field;   // TRAINER, LECTURER
    const char *name;    // 강습생, 강사
    // Used in the group box name and in edit names, e.g. wneTrainerCntSkiAm.
    const char *object;
};
const Who kWho[] = {{"TRAINER", "강습생", "Trainer"}, {"LECTURER", "강사", "Lecturer"}};

// Column name of one count, e.g. trainer, ski, morning gives TRAINER_CNT_SKI_AM; the grid, the
// SELECT list and the edits all use this function, so their names cannot drift apart.
QString fieldOf(const Who &w, const Discipline &d, const Part &p)
{
    return QStringLiteral("%1_CNT_%2_%3").arg(QLatin1String(w.field), QLatin1String(d.field), QLatin1String(p.field));
}

// Title of one count as the grid header and the edit show it, e.g. 강습생수(스키)(오전).
QString titleOf(const Who &w, const Discipline &d, const Part &p)
{
    return QStringLiteral("%1수(%2)(%3)").arg(QString::fromUtf8(w.name), QString::fromUtf8(d.name), QString::fromUtf8(p.name));
}
} // namespace

TfrmECI080::TfrmECI080(QWidget *parent) : TfrmECI000(parent)
{
    setObjectName(QStringLiteral("frmECI080"));
    setWindowTitle(QStringLiteral("제휴단체강습 등록"));

    auto *eventLabel = new QLabel(QStringLiteral("*제휴단체번호"));
    eventLabel->setObjectName(QStringLiteral("lblEventNo"));
    m_edtEventNo = new QLineEdit;
    m_edtEventNo->setObjectName(QStringLiteral("edtEventNo"));
    m_edtEventNo->setMaxLength(10);
    m_edtEventNo->setFixedWidth(100);
    auto *bbtEventNo = lookupButton(QStringLiteral("bbtEventNo"));
    m_wlbEventNo = new QLabel;
    m_wlbEventNo->setObjectName(QStringLiteral("wlbEventNo"));
    m_wlbEventNo->setMinimumWidth(160);
    m_wlbEventNo->setFrameShape(QFrame::StyledPanel);
    for (QWidget *w : std::initializer_list<QWidget *>{eventLabel, m_edtEventNo, bbtEventNo, m_wlbEventNo})
        addSearchField(w);
    watchInput(m_edtEventNo);
    // The group's name no longer holds; the search field does not mark the record changed.
    connect(m_edtEventNo, &QLineEdit::textChanged, this, [this] {
        // While cancelOrCloseFocused() holds, the shown name is left alone.
        if (!cancelOrCloseFocused())
            m_wlbEventNo->clear();
    });
    // The exit callback looks the name up again through eventNoExit; the button runs
    // bbtEventNoClick.
    addLookup(m_edtEventNo, bbtEventNo, [this] { bbtEventNoClick(); }, [this] { eventNoExit(); });

    QStringList fields;
    QVector<DataGridColumn> columns;
    DataGridColumn date = column(QStringLiteral("LECTURE_DATE"), QStringLiteral("강습일자"), 16, 181);
    date.kind = DataGridColumn::Kind::Mask;
    date.mask = QStringLiteral("9999-99-99");
    date.alignment = Qt::AlignCenter;
    date.required = true;
    columns << date;
    // 2 × 3 × 4 = 24 number columns follow the date, ordered who, discipline, part; fields
    // collects the same names in the same order for the SELECT.
    for (const Who &w : kWho)
        for (const Discipline &d : kDisciplines)
            for (const Part &p : kParts) {
                DataGridColumn count = column(fieldOf(w, d, p), titleOf(w, d, p), 5);
                count.kind = DataGridColumn::Kind::Number;
                columns << count;
                fields << fieldOf(w, d, p);
            }
    SetGridColumns(columns);
    // The SELECT list is the date followed by those 24 names, limited to the searched group
    // through :EVENT_NO.
    qryQuery().setSql(QStringLiteral("SELECT LECTURE_DATE, ") + fields.join(QStringLiteral(", "))
                      + QStringLiteral(" FROM EC080MS WHERE EVENT_NO = :EVENT_NO"));
    setSaveProcName(QStringLiteral("PR_ECI080_01"));

    addCaption(QStringLiteral("lblLectureDate"), QStringLiteral("*강습일자"));
    m_wmeLectureDate = maskEdit(QStringLiteral("wmeLectureDate"), QStringLiteral("9999-99-99"), QStringLiteral("강습일자"));
    addLine({m_wmeLectureDate});
    for (const Who &w : kWho) {
        // One box per side holds a 3-row by 4-column matrix: row 0 has the part names from column
        // 1, column 0 has the discipline names from row 1, and each cell holds an edit followed by
        // the 명 label.
        auto *box = new QGroupBox(QString::fromUtf8(w.name), m_panBody);
        box->setObjectName(QStringLiteral("grp") + QLatin1String(w.object));
        auto *grid = new QGridLayout(box);
        int col = 1;
        for (const Part &p : kParts)
            grid->addWidget(new QLabel(QString::fromUtf8(p.name), box), 0, col++, Qt::AlignCenter);
        int row = 1;
        for (const Discipline &d : kDisciplines) {
            grid->addWidget(new QLabel(QString::fromUtf8(d.name), box), row, 0);
            // col restarts at 1 for each discipline, so every cell lines up under its part header.
            col = 1;
            for (const Part &p : kParts) {
                auto *line = new QHBoxLayout;
                NumEdit *count = numEdit(QStringLiteral("wne%1Cnt%2%3").arg(QLatin1String(w.object), QLatin1String(d.object), QLatin1String(p.object)),
                                         5, titleOf(w, d, p));
                count->setParent(box);
                line->addWidget(count);
                line->addWidget(new QLabel(QStringLiteral("명"), box));
                grid->addLayout(line, row, col++);
            }
            ++row;
        }
        addWide(box);
    }
}

// Looks up the name only for a nonblank number; a blank number leaves the label as the textChanged
// handler left it.
void TfrmECI080::eventNoExit()
{
    const QString no = m_edtEventNo->text().trimmed();
    if (!no.isEmpty())
        m_wlbEventNo->setText(GetPartnerGroupName(no));
}

void TfrmECI080::bbtEventNoClick()
{
    // Outside search mode the button does nothing; after a successful pick the search runs at
    // once.
    if (!isSearchMode())
        return;
    if (PickPartnerGroupInto(m_edtEventNo, m_wlbEventNo))
        bbtSearchClick();
}

bool TfrmECI080::bbtSearchClick()
{
    // Checks run in a fixed order: a blank number is reported missing, and a number whose name
    // stays empty after the lookup is reported wrong. Only a group with a known name reaches the
    // base search.
    if (!searchUsable())
        return false;
    const QString no = m_edtEventNo->text().trimmed();
    if (no.isEmpty())
        return missing(QStringLiteral("*제휴단체번호"), m_edtEventNo);
    // The name is looked up again only when the label is empty.
    if (m_wlbEventNo->text().isEmpty())
        eventNoExit();
    if (m_wlbEventNo->text().isEmpty())
        return wrong(QStringLiteral("*제휴단체번호"), m_edtEventNo);
    qryQuery().setParam(QStringLiteral("EVENT_NO"), no);
    return TfrmECI000::bbtSearchClick();
}

bool TfrmECI080::SaveData()
{
    // The trimmed group number goes to the procedure as AEVENT_NO before the base save runs.
    prcSaveData().setParam(QStringLiteral("AEVENT_NO"), m_edtEventNo->text().trimmed());
    return TfrmECI000::SaveData();
}

bool TfrmECI080::CheckRow()
{
    // A blank date is reported missing before the format test, so each case gets its own message;
    // the duplicate test comes last.
    const QString date = m_wmeLectureDate->value().trimmed();
    if (date.isEmpty())
        return missing(QStringLiteral("*강습일자"), m_wmeLectureDate);
    if (!IsValidYmd(date))
        return wrong(QStringLiteral("*강습일자"), m_wmeLectureDate);
    if (isNewDuplicate())
        return fail(QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오."), m_wmeLectureDate);
    return true;
}
