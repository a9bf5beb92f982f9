/*
 * Records lesson accidents for one day. The grid lists the EC070MS rows for the chosen accident
 * date, and the form below edits the current row. The form includes one group of personal fields
 * for the injured party and one for the other party. Search and save both bind WorkDate, and
 * saving goes through PR_ECI070_01. The constructor has to build the two person groups before it
 * looks up the loss name edit by object name, because that edit is created inside addPerson and is
 * then handed to lecturerLookup.
 */
#include "ECI070.h"
#include "DataGrid.h"
#include "MaskEdit.h"
#include "SqlQuery.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

TfrmECI070::TfrmECI070(QWidget *parent) : TfrmECI000(parent)
{
    setObjectName(QStringLiteral("frmECI070"));
    setWindowTitle(QStringLiteral("강습사고 등록"));
    buildDateSearch(QStringLiteral("*사고일자"));

    // Both ID-number columns are passed through Fn_Za010ms_04 and aliased back to LOSS_ID_NO and
    // OFFENSE_ID_NO, so the result keeps the field names the grid columns use.
    qryQuery().setSql(QStringLiteral(
        "SELECT SEQ_NO, TROB_NAME, LECTURER_EMP_NO, LECTURER_NAME, TROB_TIME, TROB_PLACE, LOSS_NAME, LOSS_JOB, LOSS_TEL_NO, "
        "Fn_Za010ms_04(LOSS_ID_NO) AS LOSS_ID_NO, LOSS_ZIP_CODE, LOSS_ADDR1, LOSS_ADDR2, OFFENSE_NAME, OFFENSE_JOB, OFFENSE_TEL_NO, "
        "Fn_Za010ms_04(OFFENSE_ID_NO) AS OFFENSE_ID_NO, OFFENSE_ZIP_CODE, OFFENSE_ADDR1, OFFENSE_ADDR2, TROB_REMARK, TROB_INJURY, "
        "TROB_AFTER, TROB_WITNESSES FROM EC070MS WHERE TROB_DATE = :TROB_DATE"));
    setSaveProcName(QStringLiteral("PR_ECI070_01"));

    QVector<DataGridColumn> columns{
        centred(column(QStringLiteral("SEQ_NO"), QStringLiteral("순번"), 4, 48)),
        column(QStringLiteral("TROB_NAME"), QStringLiteral("사고명"), 40, 197),
        column(QStringLiteral("LECTURER_EMP_NO"), QStringLiteral("담당강사사번"), 10, 70),
        column(QStringLiteral("LECTURER_NAME"), QStringLiteral("담당강사명"), 30, 105),
        column(QStringLiteral("TROB_TIME"), QStringLiteral("사고시간"), 5),
        column(QStringLiteral("TROB_PLACE"), QStringLiteral("사고장소"), 40),
    };
    // Adds seven columns for each side, LOSS first, named by prefix and captioned by who. For LOSS
    // the first one is LOSS_NAME, captioned 피해자(성명). addPerson creates the same seven fields in
    // the same order as edits.
    for (const char *side : {"LOSS", "OFFENSE"}) {
        const QString prefix = QString::fromLatin1(side);
        const QString who = prefix == QLatin1String("LOSS") ? QStringLiteral("피해자") : QStringLiteral("가해자");
        columns << column(prefix + QStringLiteral("_NAME"), who + QStringLiteral("(성명)"), 30)
                << column(prefix + QStringLiteral("_JOB"), who + QStringLiteral("(직업)"), 40)
                << column(prefix + QStringLiteral("_TEL_NO"), who + QStringLiteral("(연락처)"), 20)
                << column(prefix + QStringLiteral("_ID_NO"), who + QStringLiteral("(주민번호)"), 13)
                << column(prefix + QStringLiteral("_ZIP_CODE"), who + QStringLiteral("(우편번호)"), 6)
                << column(prefix + QStringLiteral("_ADDR1"), who + QStringLiteral("(주소1)"), 60)
                << column(prefix + QStringLiteral("_ADDR2"), who + QStringLiteral("(주소2)"), 60);
    }
    columns << column(QStringLiteral("TROB_REMARK"), QStringLiteral("사건개요"), 80)
            << column(QStringLiteral("TROB_INJURY"), QStringLiteral("부상부위"), 80)
            << column(QStringLiteral("TROB_AFTER"), QStringLiteral("조치사항"), 80)
            << column(QStringLiteral("TROB_WITNESSES"), QStringLiteral("목격자"), 80);
    SetGridColumns(columns);

    addCaption(QStringLiteral("lblSeqNo"), QStringLiteral("순번"));
    addLine({display(QStringLiteral("wlbSeqNo"), QStringLiteral("순번"))});
    addCaption(QStringLiteral("lblTrobName"), QStringLiteral("*사고명"));
    // The column holds 40 bytes; the edit takes no more than it can keep.
    m_edtTrobName = edit(QStringLiteral("edtTrobName"), 40, QStringLiteral("사고명"));
    addLine({m_edtTrobName});
    addCaption(QStringLiteral("lblTrobTime"), QStringLiteral("*사고시간"));
    // The time edit uses the mask 99:99, and CheckRow reads its value and checks it against a
    // four-digit pattern.
    m_edtTrobTime = maskEdit(QStringLiteral("edtTrobTime"), QStringLiteral("99:99"), QStringLiteral("사고시간"));
    addLine({m_edtTrobTime});
    addCaption(QStringLiteral("lblTrobPlace"), QStringLiteral("*사고장소"));
    m_edtTrobPlace = edit(QStringLiteral("edtTrobPlace"), 40, QStringLiteral("사고장소"));
    addLine({m_edtTrobPlace});
    addCaption(QStringLiteral("lblLecturerEmpNo"), QStringLiteral("*담당강사사번"));
    // The employee number takes up to 8 characters and is kept narrow. The name beside it is
    // read-only and is filled by the look-up wired at the end of the constructor.
    m_edtLecturerEmpNo = edit(QStringLiteral("edtLecturerEmpNo"), 8, QStringLiteral("담당강사사번"));
    m_edtLecturerEmpNo->setFixedWidth(80);
    auto *bbtLecturerEmpNo = lookupButton(QStringLiteral("bbtLecturerEmpNo"));
    m_edtLecturerName = readOnlyEdit(QStringLiteral("edtLecturerName"), QStringLiteral("담당강사명"));
    addLine({m_edtLecturerEmpNo, bbtLecturerEmpNo, m_edtLecturerName});
    // The address-2 object names are passed in as they stand, so the two groups differ there:
    // wlbLossAddr2 for the injured party and edtOffenseAddr2 for the other party.
    addPerson(QStringLiteral("피해자"), QStringLiteral("Loss"), QStringLiteral("wlbLossAddr2"));
    addPerson(QStringLiteral("가해자"), QStringLiteral("Offense"), QStringLiteral("edtOffenseAddr2"));
    // Found by the name addPerson gave it ("edt" + "Loss" + "Name"). It would be null if the
    // person groups were built after this line.
    m_edtLossName = findChild<QLineEdit *>(QStringLiteral("edtLossName"));
    addCaption(QStringLiteral("lblTrobRemark"), QStringLiteral("사건개요"));
    addLine({edit(QStringLiteral("edtTrobRemark"), 80, QStringLiteral("사건개요"))});
    addCaption(QStringLiteral("lblTrobInjury"), QStringLiteral("부상부위"));
    addLine({edit(QStringLiteral("edtTrobInjury"), 80, QStringLiteral("부상부위"))});
    addCaption(QStringLiteral("lblTrobAfter"), QStringLiteral("조치사항"));
    addLine({edit(QStringLiteral("edtTrobAfter"), 80, QStringLiteral("조치사항"))});
    addCaption(QStringLiteral("lblTrobWitnesses"), QStringLiteral("목격자"));
    addLine({edit(QStringLiteral("edtTrobWitnesses"), 80, QStringLiteral("목격자"))});

    // Wires the employee number edit and its button to the read-only lecturer name. The loss name
    // edit is passed as well.
    lecturerLookup(m_edtLecturerEmpNo, bbtLecturerEmpNo, m_edtLecturerName, m_edtLossName);
}

// Builds one titled group of personal fields for one side, with labels in grid column 0 and
// widgets from column 1. The box is named "grp" plus the prefix and is handed to addWide.
void TfrmECI070::addPerson(const QString &caption, const QString &prefix, const QString &addr2Name)
{
    auto *box = new QGroupBox(caption, m_panBody);
    box->setObjectName(QStringLiteral("grp") + prefix);
    auto *grid = new QGridLayout(box);
    // title gives each field a description of the form caption(part), for example 피해자(성명), which
    // is the same text as the grid caption of that field.
    const auto title = [&](const QString &part) { return caption + QLatin1Char('(') + part + QLatin1Char(')'); };
    const auto put = [&](int row, const QString &label, std::initializer_list<QWidget *> widgets) {
        grid->addWidget(new QLabel(label, box), row, 0);
        int col = 1;
        for (QWidget *w : widgets) {
            // Each widget is reparented to the box before it is placed, so the box owns it and
            // lays it out.
            w->setParent(box);
            grid->addWidget(w, row, col++);
        }
    };
    auto *name = edit(QStringLiteral("edt") + prefix + QStringLiteral("Name"), 30, title(QStringLiteral("성명")));
    auto *job = edit(QStringLiteral("edt") + prefix + QStringLiteral("Job"), 40, title(QStringLiteral("직업")));
    auto *tel = edit(QStringLiteral("edt") + prefix + QStringLiteral("TelNo"), 20, title(QStringLiteral("연락처")));
    // The ID number and the zip code are masked edits. The zip edit is named with "wme" where the
    // other fields use "edt".
    auto *idNo = maskEdit(QStringLiteral("edt") + prefix + QStringLiteral("IdNo"), QStringLiteral("999999-9999999"), title(QStringLiteral("주민번호")));
    auto *zip = maskEdit(QStringLiteral("wme") + prefix + QStringLiteral("ZipCode"), QStringLiteral("999-999"), title(QStringLiteral("우편번호")));
    auto *zipButton = lookupButton(QStringLiteral("bbt") + prefix + QStringLiteral("ZipCode"));
    auto *addr1 = readOnlyEdit(QStringLiteral("edt") + prefix + QStringLiteral("Addr1"), title(QStringLiteral("주소1")));
    auto *addr2 = edit(addr2Name, 60, title(QStringLiteral("주소2")));
    put(0, QStringLiteral("성명"), {name});
    put(1, QStringLiteral("직업"), {job});
    put(2, QStringLiteral("연락처"), {tel});
    put(3, QStringLiteral("주민번호"), {idNo});
    // The zip row holds three widgets, so the zip edit, its button and the read-only address 1
    // take grid columns 1, 2 and 3.
    put(4, QStringLiteral("우편번호"), {zip, zipButton, addr1});
    put(5, QStringLiteral("주소"), {addr2});
    addWide(box);
    // Ties this group's zip edit and button to its two address edits, so each side looks up its
    // own address.
    zipLookup(zip, zipButton, addr1, addr2);
}

bool TfrmECI070::bbtSearchClick()
{
    if (!searchUsable())
        return false;
    // The accident date is bound only after searchUsable passes, and the base search then runs the
    // query.
    qryQuery().setParam(QStringLiteral("TROB_DATE"), WorkDate());
    return TfrmECI000::bbtSearchClick();
}

bool TfrmECI070::SaveData()
{
    // Every saved row is stored under the day being shown, because the date goes to the procedure
    // before the base save runs.
    prcSaveData().setParam(QStringLiteral("ATROB_DATE"), WorkDate());
    return TfrmECI000::SaveData();
}

bool TfrmECI070::CheckRow()
{
    // Compiled once. It takes four digits as hours 00 to 23 and minutes 00 to 59, so 0930 and 2359
    // pass while 2400 and 1260 fail. The checks below run in form order, and the first failure
    // returns.
    static const QRegularExpression clock(QStringLiteral("^([01][0-9]|2[0-3])[0-5][0-9]$"));
    if (m_edtTrobName->text().trimmed().isEmpty())
        return missing(QStringLiteral("*사고명"), m_edtTrobName);
    // The pattern expects digits only, so the masked edit's value is checked with no colon, after
    // trimming.
    const QString time = m_edtTrobTime->value().trimmed();
    if (time.isEmpty())
        return missing(QStringLiteral("*사고시간"), m_edtTrobTime);
    // A time the clock does not have (25:70) would be kept as it is.
    if (!clock.match(time).hasMatch())
        return wrong(QStringLiteral("*사고시간"), m_edtTrobTime);
    if (m_edtTrobPlace->text().trimmed().isEmpty())
        return missing(QStringLiteral("*사고장소"), m_edtTrobPlace);
    if (m_edtLecturerEmpNo->text().trimmed().isEmpty())
        return missing(QStringLiteral("*담당강사사번"), m_edtLecturerEmpNo);
    // A number with no name beside it means the look-up did not find a lecturer. In that case the
    // number is reported as wrong rather than missing, with focus on the number edit.
    if (m_edtLecturerName->text().trimmed().isEmpty())
        return wrong(QStringLiteral("*담당강사사번"), m_edtLecturerEmpNo);
    return true;
}
