/*
 * Staff booking slots for one day. Each row names a lesson, intake and detail kind and the number
 * of places staff may book, read from and saved for WorkDate(). The three code combos are filled
 * from their code groups and tied to the grid's first three columns. CheckRow refuses only a new
 * row whose codes repeat a saved one.
 */
#include "ECI040.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "NumEdit.h"
#include "SqlQuery.h"
#include <QLabel>
#include <QPlainTextEdit>

namespace {
// Indexes for fillCodes, in the same order as the columns passed to SetGridColumns.
enum Column { ColLectureItem, ColLectureRec, ColLectureDetail, ColAbilityCnt, ColRemark };
} // namespace

TfrmECI040::TfrmECI040(QWidget *parent) : TfrmECI000(parent)
{
    setObjectName(QStringLiteral("frmECI040"));
    setWindowTitle(QStringLiteral("직원예약 기준정보 등록"));
    buildDateSearch(QStringLiteral("*기준일자"));

    qryQuery().setSql(QStringLiteral("SELECT LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, YAEYAK_ABILITY_CNT, REMARK "
                                     "FROM EC040MS WHERE YAEYAK_DATE = :YAEYAK_DATE"));
    setSaveProcName(QStringLiteral("PR_ECI040_01"));

    // Marks the three code columns as required; together they form the slot's key.
    const auto key = [](DataGridColumn c) {
        c.required = true;
        return c;
    };
    // Capacity is a right-aligned number column.
    DataGridColumn capacity = column(QStringLiteral("YAEYAK_ABILITY_CNT"), QStringLiteral("예약가능인원"), 4, 68);
    capacity.kind = DataGridColumn::Kind::Number;
    capacity.alignment = Qt::AlignRight | Qt::AlignVCenter;
    SetGridColumns({
        key(column(QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("강습종목구분"), 16, 96)),
        key(column(QStringLiteral("LECTURE_REC_GUBUN"), QStringLiteral("강습접수구분"), 16, 112)),
        key(column(QStringLiteral("LECTURE_DETAIL_GUBUN"), QStringLiteral("강습세부구분"), 16, 95)),
        capacity,
        column(QStringLiteral("REMARK"), QStringLiteral("비고"), 500, 270),
    });
    // Tall rows so that a remark of several lines can be read in the list.
    m_rgrGrid->setRowHeight(71);
    m_rgrGrid->setOption(DataGrid::WordWrap);

    addCaption(QStringLiteral("lblLectureItem"), QStringLiteral("*강습종목구분"));
    m_cboLectureItem = combo(QStringLiteral("cboLectureItem"), QStringLiteral("강습종목구분"));
    addLine({m_cboLectureItem});
    addCaption(QStringLiteral("lblLectureRec"), QStringLiteral("*강습접수구분"));
    auto *cboLectureRec = combo(QStringLiteral("cboLectureRec"), QStringLiteral("강습접수구분"));
    addLine({cboLectureRec});
    addCaption(QStringLiteral("lblLectureDetail"), QStringLiteral("*강습세부구분"));
    auto *cboLectureDetail = combo(QStringLiteral("cboLectureDetail"), QStringLiteral("강습세부구분"));
    addLine({cboLectureDetail});
    addCaption(QStringLiteral("lblYaeyakAbilityCnt"), QStringLiteral("*예약가능인원"));
    addLine({numEdit(QStringLiteral("wneYaeyakAbilityCnt"), 4, QStringLiteral("예약가능인원")), new QLabel(QStringLiteral("명"), m_panBody)});
    addCaption(QStringLiteral("lblRemark"), QStringLiteral("비고"));
    auto *memMessage = memo(QStringLiteral("memMessage"), 500, QStringLiteral("비고"));
    memMessage->setFixedHeight(120);
    addLine({memMessage});

    fillCodes(m_cboLectureItem, QStringLiteral("E0022"), ColLectureItem);
    fillCodes(cboLectureRec, QStringLiteral("E0023"), ColLectureRec);
    fillCodes(cboLectureDetail, QStringLiteral("E0024"), ColLectureDetail);
}

bool TfrmECI040::bbtSearchClick()
{
    if (!searchUsable())
        return false;
    // Both the query and the save take their date from WorkDate(), so rows are read and written
    // for the day shown.
    qryQuery().setParam(QStringLiteral("YAEYAK_DATE"), WorkDate());
    return TfrmECI000::bbtSearchClick();
}

bool TfrmECI040::SaveData()
{
    prcSaveData().setParam(QStringLiteral("AYAEYAK_DATE"), WorkDate());
    return TfrmECI000::SaveData();
}

bool TfrmECI040::CheckRow()
{
    // A new row repeating a saved slot's codes is refused, with focus on the lesson kind; every
    // other row passes.
    if (isNewDuplicate())
        return fail(QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오."), m_cboLectureItem);
    return true;
}
