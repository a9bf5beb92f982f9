/*
 * Instructor assignments for the working day. The grid lists one row per instructor, lesson area
 * and detail kind, read for WorkDate(), with team and grade names drawn from the personnel code
 * table; saves go to one procedure with the same date. An instructor reaches a row in two ways.
 * One is the body's number field, by picker or by a typed number looked up on leaving. The other
 * is the head field, which jumps to an existing row or starts a new one. Team and grade codes sit
 * in hidden edits with their names shown beside them, and showInstructor fills both.
 */
#include "ECI030.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EZC000.h"
#include "NumEdit.h"
#include "Pickers.h"
#include "SqlQuery.h"
#include "ZZD000.h"
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
// Grid column indexes for fillCodes and findRow. The order mirrors the first eight columns passed
// to SetGridColumns.
enum Column {
    ColLecturerEmpNo, ColLecturerName, ColArea, ColLectureDetail, ColTeam, ColLecturerGubun, ColLectureItem, ColLectureRec
};

// The list reads team and grade names from the personnel code table; the picker
// and the look-up show them from there too, so a row shows the same name before
// and after it is saved.
QString personnelCodeName(const QString &group, const QString &code)
{
    // An empty code gives an empty name without running a query; instructorExit relies on this to
    // clear the names for an unknown number.
    if (code.isEmpty())
        return {};
    return SqlQuery::select(Db(), QStringLiteral("SELECT CODE_NAME FROM ZX900DT WHERE GRP_NO = :GRP_NO AND CODE_NO = :CODE_NO"),
                            {{QStringLiteral("GRP_NO"), group}, {QStringLiteral("CODE_NO"), code}})
        .scalarText();
}
} // namespace

TfrmECI030::TfrmECI030(QWidget *parent) : TfrmECI000(parent)
{
    setObjectName(QStringLiteral("frmECI030"));
    setWindowTitle(QStringLiteral("강사배정 등록"));

    buildDateSearch(QStringLiteral("*배정일자"));

    qryQuery().setSql(QStringLiteral(
        "SELECT T1.LECTURER_EMP_NO, T1.LECTURER_NAME, T1.AREA_GUBUN, T1.LECTURE_DETAIL_GUBUN, T1.TEAM, T1.LECTURER_GUBUN, "
        "T1.LECTURE_ITEM_GUBUN, T1.LECTURE_REC_GUBUN, T1.LECTURE_CNT, T1.REMARK, (SELECT CODE_NAME FROM ZX900DT WHERE GRP_NO = "
        ":GC_TEAM_CODE AND CODE_NO = T1.TEAM) AS TEAM_NAME, (SELECT CODE_NAME FROM ZX900DT WHERE GRP_NO = :GC_LECTURER_GUBUN AND "
        "CODE_NO = T1.LECTURER_GUBUN) AS LECTURER_GUBUN_NAME FROM EC030MS T1 WHERE T1.LECTURE_DATE = :LECTURE_DATE"));
    setSaveProcName(QStringLiteral("PR_ECI030_01"));

    // key marks a column as required. The three columns it wraps (instructor number, area and
    // detail kind) form the row's key.
    const auto key = [](DataGridColumn c) {
        c.required = true;
        return c;
    };
    // The trainee count is shown and edited as a number column.
    DataGridColumn count = column(QStringLiteral("LECTURE_CNT"), QStringLiteral("강습인원"), 3);
    count.kind = DataGridColumn::Kind::Number;
    SetGridColumns({
        key(column(QStringLiteral("LECTURER_EMP_NO"), QStringLiteral("강사사번"), 16, 76)),
        column(QStringLiteral("LECTURER_NAME"), QStringLiteral("강사명"), 30, 148),
        key(column(QStringLiteral("AREA_GUBUN"), QStringLiteral("강습지역구분"), 2, 93)),
        key(column(QStringLiteral("LECTURE_DETAIL_GUBUN"), QStringLiteral("강습세부구분"), 2, 105)),
        column(QStringLiteral("TEAM"), QStringLiteral("조"), 16),
        column(QStringLiteral("LECTURER_GUBUN"), QStringLiteral("강사직급구분"), 16),
        column(QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("강습종목구분"), 16),
        column(QStringLiteral("LECTURE_REC_GUBUN"), QStringLiteral("강습접수구분"), 2),
        count,
        column(QStringLiteral("REMARK"), QStringLiteral("비고"), 80),
        column(QStringLiteral("TEAM_NAME"), QStringLiteral("조명"), 30),
        column(QStringLiteral("LECTURER_GUBUN_NAME"), QStringLiteral("강사직급구분명"), 30),
    });

    addCaption(QStringLiteral("lblLecturerEmpNo"), QStringLiteral("*강사사번"));
    m_edtLecturerEmpNo = edit(QStringLiteral("edtLecturerEmpNo"), 8, QStringLiteral("강사사번"));
    m_edtLecturerEmpNo->setFixedWidth(80);
    auto *bbtLecturerEmpNo = lookupButton(QStringLiteral("bbtLecturerEmpNo"));
    m_edtLecturerTeam = readOnlyEdit(QStringLiteral("edtLecturerTeam"), QStringLiteral("조"));
    m_edtLecturerGubun = readOnlyEdit(QStringLiteral("edtLecturerGubun"), QStringLiteral("강사직급구분"));
    // Team and grade codes stay hidden; the named edits on the next line show what the code table
    // calls them.
    m_edtLecturerTeam->hide();
    m_edtLecturerGubun->hide();
    addLine({m_edtLecturerEmpNo, bbtLecturerEmpNo, m_edtLecturerTeam, m_edtLecturerGubun});
    addCaption(QStringLiteral("lblLecturerName"), QStringLiteral("강사명"));
    m_edtLecturerName = readOnlyEdit(QStringLiteral("edtLecturerName"), QStringLiteral("강사명"));
    addLine({m_edtLecturerName});
    addCaption(QStringLiteral("lblLecturerTeamName"), QStringLiteral("조"));
    m_edtLecturerTeamName = readOnlyEdit(QStringLiteral("edtLecturerTeamName"), QStringLiteral("조명"));
    auto *gradeLabel = new QLabel(QStringLiteral("구분"), m_panBody);
    gradeLabel->setObjectName(QStringLiteral("lblLecturerGubunName"));
    m_edtLecturerGubunName = readOnlyEdit(QStringLiteral("edtLecturerGubunName"), QStringLiteral("강사직급구분명"));
    addLine({m_edtLecturerTeamName, gradeLabel, m_edtLecturerGubunName});
    addCaption(QStringLiteral("lblArea"), QStringLiteral("*강습지역구분"));
    auto *cboArea = combo(QStringLiteral("cboArea"), QStringLiteral("강습지역구분"));
    m_cboArea = cboArea;
    addLine({cboArea});
    addCaption(QStringLiteral("lblLectureDetail"), QStringLiteral("*강습세부구분"));
    auto *cboLectureDetail = combo(QStringLiteral("cboLectureDetail"), QStringLiteral("강습세부구분"));
    addLine({cboLectureDetail});
    addCaption(QStringLiteral("lblLectureItem"), QStringLiteral("*강습종목구분"));
    auto *cboLectureItem = combo(QStringLiteral("cboLectureItem"), QStringLiteral("강습종목구분"));
    m_cboLectureItem = cboLectureItem;
    addLine({cboLectureItem});
    addCaption(QStringLiteral("lblLectureRec"), QStringLiteral("*강습접수구분"));
    auto *cboLectureRec = combo(QStringLiteral("cboLectureRec"), QStringLiteral("강습접수구분"));
    addLine({cboLectureRec});
    addCaption(QStringLiteral("lblLectureCnt"), QStringLiteral("*강습인원"));
    auto *unit = new QLabel(QStringLiteral("명"), m_panBody);
    addLine({numEdit(QStringLiteral("wneLectureCnt"), 3, QStringLiteral("강습인원")), unit});
    addCaption(QStringLiteral("lblRemark"), QStringLiteral("비고"));
    addLine({edit(QStringLiteral("edtRemark"), 80, QStringLiteral("비고"))});

    fillCodes(cboArea, QStringLiteral("E0017"), ColArea);
    fillCodes(cboLectureDetail, QStringLiteral("E0024"), ColLectureDetail);
    fillCodes(cboLectureItem, QStringLiteral("E0022"), ColLectureItem);
    fillCodes(cboLectureRec, QStringLiteral("E0023"), ColLectureRec);

    // Changing the number empties the name, team and grade, so a number that is never resolved
    // leaves an empty name for CheckRow to reject.
    clearOnChange(m_edtLecturerEmpNo, {m_edtLecturerName, m_edtLecturerTeam, m_edtLecturerTeamName, m_edtLecturerGubun,
                                       m_edtLecturerGubunName});
    // The button or look-up key opens the instructor picker; leaving the field runs
    // instructorExit.
    addLookup(m_edtLecturerEmpNo, bbtLecturerEmpNo, [this] { pickInstructor(); }, [this] { instructorExit(); });

    m_edtHeadEmpNo = addHeadFinder(QStringLiteral("lblHeadEmpNo"), QStringLiteral("강사사번"), QStringLiteral("edtHeadEmpNo"), 8,
                                   [this] { headEmpNoEnter(); });
    // The head finder's picker has no button and no exit action. A chosen instructor goes into the
    // head field and is handled as if Enter had been pressed there; cancelling returns focus to
    // the field.
    addLookup(m_edtHeadEmpNo, nullptr, [this] {
        Instructor chosen;
        if (PickInstructor(QString(), chosen)) {
            m_edtHeadEmpNo->setText(chosen.empNo);
            headEmpNoEnter();
        } else {
            m_edtHeadEmpNo->setFocus();
        }
    }, {});
}

bool TfrmECI030::headEmpNoEnter()
{
    const QString no = m_edtHeadEmpNo->text().trimmed();
    if (no.isEmpty())
        return missing(QStringLiteral("강사사번"), m_edtHeadEmpNo);
    // A listed instructor is only selected. If the grid refuses the move to his row, nothing else
    // happens and false is returned.
    const int listed = findRow(ColLecturerEmpNo, no);
    if (listed >= 0) {
        if (listed != m_rgrGrid->currentRow() && !m_rgrGrid->setCurrentRow(listed))
            return false;
        // A saved assignment keeps its key: on to what may still change.
        m_cboLectureItem->setFocus();
        return true;
    }
    // When he is not listed, the number must belong to an employee whose name can be found before
    // any row is touched.
    const EmployeeInfo info = GetEmployeeInfo(no);
    if (info.name.isEmpty())
        return wrong(QStringLiteral("강사사번"), m_edtHeadEmpNo);
    // Not assigned yet: the blank new row takes him, or a new row is added
    // (which checks the row being left first).
    const int row = m_rgrGrid->currentRow();
    // Reuses the current row when it is blank, such as one just added and left empty. Otherwise
    // bbtAddClick must succeed, and a false from it stops here with no number written.
    if (!(row >= 0 && isBlankRow(row)) && !bbtAddClick())
        return false;
    // The number is set first because its change clears the name, team and grade fields;
    // showInstructor fills them again afterwards.
    m_edtLecturerEmpNo->setText(no);
    showInstructor(no, info.name, info.workGroupCode, info.dutyCode);
    m_cboArea->setFocus();
    return true;
}

void TfrmECI030::showInstructor(const QString &empNo, const QString &name, const QString &team, const QString &grade)
{
    m_edtLecturerEmpNo->setText(empNo);
    m_edtLecturerName->setText(name);
    m_edtLecturerTeam->setText(team);
    m_edtLecturerGubun->setText(grade);
    // Groups Q043 and Q044 are the same ones bbtSearchClick binds for the list's name columns, so
    // both show the same names.
    m_edtLecturerTeamName->setText(personnelCodeName(QStringLiteral("Q043"), team));
    m_edtLecturerGubunName->setText(personnelCodeName(QStringLiteral("Q044"), grade));
}

void TfrmECI030::pickInstructor()
{
    Instructor chosen;
    // A picked instructor fills every field and moves focus to the area; a cancelled picker
    // returns focus to the number.
    if (PickInstructor(QString(), chosen)) {
        showInstructor(chosen.empNo, chosen.name, chosen.workGroupCode, chosen.dutyCode);
        m_cboArea->setFocus();
    } else {
        m_edtLecturerEmpNo->setFocus();
    }
}

void TfrmECI030::instructorExit()
{
    const QString no = m_edtLecturerEmpNo->text().trimmed();
    if (no.isEmpty())
        return;
    const EmployeeInfo info = GetEmployeeInfo(no);
    // For a number with no employee name, team and grade are passed empty, so no names are looked
    // up. The typed number stays, and CheckRow later rejects the row for its empty name.
    showInstructor(m_edtLecturerEmpNo->text(), info.name, info.name.isEmpty() ? QString() : info.workGroupCode,
                   info.name.isEmpty() ? QString() : info.dutyCode);
}

bool TfrmECI030::bbtSearchClick()
{
    if (!searchUsable())
        return false;
    // The two group parameters feed the subqueries that produce TEAM_NAME and LECTURER_GUBUN_NAME.
    qryQuery().setParam(QStringLiteral("GC_TEAM_CODE"), QStringLiteral("Q043"));
    qryQuery().setParam(QStringLiteral("GC_LECTURER_GUBUN"), QStringLiteral("Q044"));
    qryQuery().setParam(QStringLiteral("LECTURE_DATE"), WorkDate());
    return TfrmECI000::bbtSearchClick();
}

bool TfrmECI030::SaveData()
{
    prcSaveData().setParam(QStringLiteral("ALECTURE_DATE"), WorkDate());
    return TfrmECI000::SaveData();
}

bool TfrmECI030::CheckRow()
{
    // No widget is given focus for the first two checks. A number with an empty name was typed but
    // not found.
    if (m_edtLecturerEmpNo->text().trimmed().isEmpty())
        return missing(QStringLiteral("*강사사번"), nullptr);
    if (m_edtLecturerName->text().trimmed().isEmpty())
        return wrong(QStringLiteral("*강사사번"), nullptr);
    if (isNewDuplicate())
        return fail(QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오."), m_edtLecturerEmpNo);
    return true;
}
