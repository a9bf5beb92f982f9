/*
 * Ski competition screen for one day. The inherited date search supplies GAME_DATE, the query
 * lists that day's rows from ED010MS, and edits are saved through PR_EDI010_01 with the same date
 * as AGAME_DATE. The constructor builds the edit panel, then the grid columns, then the control
 * bindings. The slope combo must be filled before the slope column copies its items and values.
 * CheckRow insists only on a competition name.
 */
#include "EDI010.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EZC000.h"
#include "EventsForm.h"
#include "NumEdit.h"
#include "SqlQuery.h"
#include <QLabel>
#include <QLineEdit>

TfrmEDI010::TfrmEDI010(QWidget *parent) : TfrmEZI010(parent)
{
    setObjectName(QStringLiteral("frmEDI010"));
    setWindowTitle(QStringLiteral("스키대회 등록"));

    buildDateSearch(QStringLiteral("*대회일자"));

    qryQuery().setSql(QStringLiteral("SELECT SEQ_NO, GAME_NAME, SOCIETY_NAME, SOCIETY_REP, TEL_NO, GAME_CONTENT, GAME_SCALE, SLOPE, "
                                     "SLOPE_AMT, PROBLEM, REMARK FROM ED010MS WHERE GAME_DATE = :GAME_DATE"));
    setSaveProcName(QStringLiteral("PR_EDI010_01"));

    EventsForm body(m_panBody);
    m_wlbSqqNo = body.display(QStringLiteral("wlbSqqNo"));
    m_edtGameName = body.edit(QStringLiteral("edtGameName"), 40);
    QLineEdit *society = body.edit(QStringLiteral("edtSocietyName"), 40);
    QLineEdit *rep = body.edit(QStringLiteral("edtSocietyRep"), 30);
    QLineEdit *tel = body.edit(QStringLiteral("edtTelNo"), 20);
    QLineEdit *content = body.edit(QStringLiteral("edtGameContent"), 80);
    QLineEdit *scale = body.edit(QStringLiteral("edtGameScale"), 80);
    m_cboSlope = new CodeCombo(m_panBody);
    m_cboSlope->setObjectName(QStringLiteral("cboSlope"));
    m_wneSlopeAmt = new NumEdit(m_panBody);
    m_wneSlopeAmt->setObjectName(QStringLiteral("wneSlopeAmt"));
    // Ten digits with thousand separators for the fee; the grid's SLOPE_AMT column is also numeric
    // with size 10.
    m_wneSlopeAmt->setMaxDigits(10);
    m_wneSlopeAmt->setThousands(true);
    QLineEdit *problem = body.edit(QStringLiteral("edtProblem"), 80);
    QLineEdit *remark = body.edit(QStringLiteral("edtRemark"), 80);
    // A failed code fill is reported but does not stop the screen from opening; the slope combo
    // then stays empty and no index is selected.
    try {
        FillCodeCombo(m_cboSlope, QStringLiteral("E0006"));
    } catch (const DbError &e) {
        ShowError(e.message());
    }
    if (m_cboSlope->count() > 0)
        m_cboSlope->setCurrentIndex(0);

    DataGridColumn seq = column(QStringLiteral("SEQ_NO"), QStringLiteral("순번"), 16, 49);
    seq.alignment = Qt::AlignCenter;
    // The slope column shows the combo's item texts for the codes stored in SLOPE, so it is built
    // after FillCodeCombo; if the fill failed, both lists are empty.
    DataGridColumn slope = column(QStringLiteral("SLOPE"), QStringLiteral("슬로프"), 20);
    slope.pickItems = m_cboSlope->items();
    slope.pickValues = m_cboSlope->values();
    DataGridColumn amount = column(QStringLiteral("SLOPE_AMT"), QStringLiteral("슬로프사용료"), 10);
    amount.kind = DataGridColumn::Kind::Number;
    SetGridColumns({seq, column(QStringLiteral("GAME_NAME"), QStringLiteral("대회명"), 40, 269),
                    column(QStringLiteral("SOCIETY_NAME"), QStringLiteral("협회"), 40),
                    column(QStringLiteral("SOCIETY_REP"), QStringLiteral("대표자"), 30),
                    column(QStringLiteral("TEL_NO"), QStringLiteral("연락처"), 20),
                    column(QStringLiteral("GAME_CONTENT"), QStringLiteral("대회내용"), 80),
                    column(QStringLiteral("GAME_SCALE"), QStringLiteral("대회규모"), 80), slope, amount,
                    column(QStringLiteral("PROBLEM"), QStringLiteral("문제점"), 80), column(QStringLiteral("REMARK"), QStringLiteral("비고"), 80)});

    body.row(QStringLiteral("lblSqqNo"), QStringLiteral("순번"), m_wlbSqqNo);
    body.row(QStringLiteral("lblGameName"), QStringLiteral("*대회명"), m_edtGameName);
    body.row(QStringLiteral("lblSocietyName"), QStringLiteral("협회"), society);
    body.row(QStringLiteral("lblSocietyRep"), QStringLiteral("대표자"), rep);
    body.row(QStringLiteral("lblTelNo"), QStringLiteral("연락처"), tel);
    body.row(QStringLiteral("lblGameContent"), QStringLiteral("대회내용"), content);
    body.row(QStringLiteral("lblGameScale"), QStringLiteral("대회규모"), scale);
    body.row(QStringLiteral("lblSlope"), QStringLiteral("슬로프"), m_cboSlope);
    body.row(QStringLiteral("lblSlopeAmt"), QStringLiteral("슬로프사용료"), m_wneSlopeAmt);
    body.row(QStringLiteral("lblProblem"), QStringLiteral("문제점"), problem);
    body.row(QStringLiteral("lblRemark"), QStringLiteral("비고"), remark);
    body.finish();

    // Each title passed here is the same text as a grid column title above; keep both sides
    // identical when renaming either.
    BindControl(m_wlbSqqNo, QStringLiteral("순번"));
    BindControl(m_edtGameName, QStringLiteral("대회명"));
    BindControl(society, QStringLiteral("협회"));
    BindControl(rep, QStringLiteral("대표자"));
    BindControl(tel, QStringLiteral("연락처"));
    BindControl(content, QStringLiteral("대회내용"));
    BindControl(scale, QStringLiteral("대회규모"));
    BindControl(m_cboSlope, QStringLiteral("슬로프"));
    BindControl(m_wneSlopeAmt, QStringLiteral("슬로프사용료"));
    BindControl(problem, QStringLiteral("문제점"));
    BindControl(remark, QStringLiteral("비고"));
}

bool TfrmEDI010::bbtSearchClick()
{
    if (!searchUsable())
        return false;
    // The date is bound only after searchUsable has accepted the search fields, and before the
    // base search opens the query.
    qryQuery().setParam(QStringLiteral("GAME_DATE"), WorkDate());
    return TfrmEZI010::bbtSearchClick();
}

bool TfrmEDI010::SaveData()
{
    // The save procedure receives the working date, so saved rows are filed under the day being
    // shown.
    prcSaveData().setParam(QStringLiteral("AGAME_DATE"), WorkDate());
    return TfrmEZI010::SaveData();
}

bool TfrmEDI010::CheckRow()
{
    // A name made only of spaces is refused like an empty one.
    if (m_edtGameName->text().trimmed().isEmpty())
        return missing(QStringLiteral("*대회명"), m_edtGameName);
    return true;
}
