/*
 * Shows the lesson accidents of a day in a grid, with a read-only panel below it holding the
 * victim, the offender and other details of the current row. For each panel field the constructor
 * makes an edit and a grid column with the same field name and records the pair in m_details.
 * showDetails copies the current row's cells into those edits. It runs on every row change, after
 * each search and after cancel, and clears the edits when no data is open.
 */
#include "ECS150.h"
#include "DataGrid.h"
#include "ECP150.h"
#include "FormHelpers.h"
#include "ZZC000.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <string_view>

TfrmECS150::TfrmECS150(QWidget *parent) : TfrmECS000(parent)
{
    setObjectName(QStringLiteral("frmECS150"));
    setWindowTitle(QStringLiteral("강습사고 현황 조회,출력"));
    addDatePicker(0, QStringLiteral("*사고일자"));
    m_rgrGrid->setFooterVisible(false); // a list without totals
    // The panel reads the rest of the row from hidden columns.
    QVector<DataGridColumn> columns{
        column(QStringLiteral("SEQ_NO"), QStringLiteral("순번"), 45, Qt::AlignCenter),
        column(QStringLiteral("TROB_NAME"), QStringLiteral("사고명"), 220),
        column(QStringLiteral("TROB_TIME"), QStringLiteral("사고시간"), 70, Qt::AlignCenter),
        column(QStringLiteral("TROB_PLACE"), QStringLiteral("사고장소"), 220),
        column(QStringLiteral("LECTURER_EMP_NO"), QStringLiteral("담당강사사번"), 95, Qt::AlignCenter),
        column(QStringLiteral("LECTURER_NAME"), QStringLiteral("담당강사명"), 90),
    };

    // Pairs a column-name suffix with its caption. The person list is used once for each side.
    struct Field
    {
        const char *suffix;
        const char *caption;
    };
    // ADDR1 and ADDR2 have empty captions, so they sit as unlabelled rows under the zip code row
    // captioned "주소".
    const Field person[] = {{"_NAME", "명"},        {"_JOB", "직업"},       {"_TEL_NO", "연락처"},
                            {"_ID_NO", "주민등록번호"}, {"_ZIP_CODE", "주소"}, {"_ADDR1", ""},
                            {"_ADDR2", ""}};
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("panDetail"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 4, 4, 4);
    // Each call appends to both m_details and columns, which the lambda captures by reference. The
    // edit and its column therefore share the field name that showDetails looks up.
    const auto addField = [&](QFormLayout *form, const QString &field, const QString &caption) {
        auto *edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("edt") + field);
        edit->setReadOnly(true);
        // ClickFocus lets the read-only edits take focus only by mouse, so Tab skips them.
        edit->setFocusPolicy(Qt::ClickFocus);
        form->addRow(caption, edit);
        m_details.append({edit, field});
        columns << column(field, caption);
    };
    // Field names are built from prefix plus suffix, for example LOSS_NAME or OFFENSE_ZIP_CODE.
    const std::pair<const char *, const char *> sides[] = {{"피해자", "LOSS"}, {"가해자", "OFFENSE"}};
    for (const auto &[title, prefix] : sides) {
        auto *box = new QGroupBox(QString::fromUtf8(title));
        box->setObjectName(QStringLiteral("grp") + QLatin1String(prefix));
        auto *form = new QFormLayout(box);
        for (const Field &f : person) {
            const QString caption = QString::fromUtf8(f.caption);
            addField(form, QLatin1String(prefix) + QLatin1String(f.suffix),
                     f.suffix == std::string_view("_NAME") ? QString::fromUtf8(title) + caption : caption);
        }
        row->addWidget(box, 1);
    }
    auto *other = new QGroupBox(QStringLiteral("기타"));
    other->setObjectName(QStringLiteral("grpOther"));
    auto *otherForm = new QFormLayout(other);
    addField(otherForm, QStringLiteral("TROB_REMARK"), QStringLiteral("사건개요"));
    addField(otherForm, QStringLiteral("TROB_INJURY"), QStringLiteral("부상부위"));
    addField(otherForm, QStringLiteral("TROB_AFTER"), QStringLiteral("조치사항"));
    addField(otherForm, QStringLiteral("TROB_WITNESSES"), QStringLiteral("목격자"));
    row->addWidget(other, 1);
    // The columns are set only after every addField call, because those calls keep adding to the
    // list.
    m_rgrGrid->setColumns(columns);

    // The splitter is turned vertical so the panel added to it sits below the grid.
    auto *splitter = findChild<QSplitter *>(QStringLiteral("splSplitter"));
    splitter->setOrientation(Qt::Vertical);
    splitter->addWidget(panel);
    connect(m_rgrGrid, &DataGrid::rowChange, this, &TfrmECS150::showDetails);
}

void TfrmECS150::showDetails()
{
    // Without open data the row is -1, and every edit is cleared.
    const int row = isDataOpen() ? m_rgrGrid->currentRow() : -1;
    for (const auto &[edit, field] : std::as_const(m_details)) {
        edit->setText(row >= 0 ? m_rgrGrid->cell(row, field) : QString());
        // Resets each edit to show the start of its text, which may be longer than the field.
        edit->setCursorPosition(0);
    }
}

bool TfrmECS150::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    setStatement(SchoolReports::accidents(), {{QStringLiteral("TROB_DATE"), SearchDate()}});
    const bool found = TfrmECS000::bbtSearchClick();
    // The details are refreshed whatever the search found, so a day without accidents clears the
    // previous day's values.
    showDetails();
    return found;
}

bool TfrmECS150::bbtCancelClick()
{
    const bool done = TfrmECS000::bbtCancelClick();
    // Cancel refreshes the panel the same way after the base cancel has run.
    showDetails();
    return done;
}

std::unique_ptr<TfrmZZP010> TfrmECS150::CreateReport()
{
    if (!canPrint())
        return nullptr;
    // Returns the ECP150 report with the accident date dashed as its condition.
    auto report = std::make_unique<TfrmECP150>();
    report->setCondition(ConditionText(QStringLiteral("*사고일자"), ToDashedDate(SearchDate())));
    return report;
}
