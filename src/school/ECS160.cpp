/*
 * Shows the lesson days of a partner group: a group number edit with a lookup button and name
 * label, over a grid of 24 counts grouped by trainee or instructor, discipline and time of day,
 * each group's sum and a grand total. The name label is cleared on every edit of the number and
 * filled again by a lookup on focus out, by the F1 or button picker, or at search time. A search
 * refuses any number for which no name was found. The printed condition shows the group name.
 */
#include "ECS160.h"
#include "DataGrid.h"
#include "DbError.h"
#include "ECP160.h"
#include "EZC000.h"
#include "FormHelpers.h"
#include "Pickers.h"
#include "ZZC000.h"
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmECS160::TfrmECS160(QWidget *parent) : TfrmECS000(parent)
{
    setObjectName(QStringLiteral("frmECS160"));
    setWindowTitle(QStringLiteral("제휴단체 강습현황 조회,출력"));
    m_edtEventNo = numberEdit(QStringLiteral("edtEventNo"), 10);
    m_edtEventNo->setFixedWidth(100);
    auto *button = MakeLookupButton(QStringLiteral("bbtEventNo"));
    m_wlbEventNo = new QLabel;
    m_wlbEventNo->setObjectName(QStringLiteral("wlbEventNo"));
    m_wlbEventNo->setMinimumWidth(180);
    m_wlbEventNo->setFrameShape(QFrame::StyledPanel);
    addLabeled(0, QStringLiteral("lblEventNo"), QStringLiteral("*제휴단체번호"), {m_edtEventNo, button, m_wlbEventNo});
    // Every text change clears the name, so a name left over from a previous number can never pass
    // the search check.
    connect(m_edtEventNo, &QLineEdit::textChanged, m_wlbEventNo, &QLabel::clear);
    connect(button, &QToolButton::clicked, this, &TfrmECS160::bbtEventNoClick);

    // The 24 field names come in the order trainee then instructor, ski/board/baby, AM/PM/NT/DN,
    // and the loops below walk the same order. For example, field 5 is the board afternoon count
    // under 강습생.
    const QStringList counts = SchoolReports::partnerCountFields();
    const char *const disciplines[] = {"스키", "보드", "유아"};
    const char *const parts[] = {"오전", "오후", "야간", "새벽"};
    QVector<DataGridColumn> columns{column(QStringLiteral("LECTURE_DATE"), QStringLiteral("강습일자"), 90, Qt::AlignCenter)};
    const std::pair<const char *, const char *> groups[] = {{"강습생", "TRAINER_SUM"}, {"강사", "LECTURER_SUM"}};
    int field = 0;
    for (const auto &[group, sum] : groups) {
        const QString g = QString::fromUtf8(group);
        for (const char *d : disciplines)
            for (const char *p : parts)
                columns << column(counts.at(field++), QString::fromUtf8(p), 40, Qt::AlignRight).under({g, QString::fromUtf8(d)});
        // After each group's twelve counts comes a 계 column that sits under the group head only.
        columns << column(QLatin1String(sum), QStringLiteral("계"), 50, Qt::AlignRight).under({g});
    }
    columns << column(QStringLiteral("TOT_SUM"), QStringLiteral("합계"), 60, Qt::AlignRight);
    // The footer is hidden, so there is no total row.
    m_rgrGrid->setFooterVisible(false);
    m_rgrGrid->setColumns(columns);
}

void TfrmECS160::eventNoExit()
{
    const QString no = m_edtEventNo->text().trimmed();
    // An empty number skips the lookup and leaves the label empty. Callers catch DbError around
    // this call.
    if (!no.isEmpty())
        m_wlbEventNo->setText(GetPartnerGroupName(no));
}

void TfrmECS160::bbtEventNoClick()
{
    // A successful pick runs the search straight away.
    if (PickPartnerGroupInto(m_edtEventNo, m_wlbEventNo))
        bbtSearchClick();
}

bool TfrmECS160::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    const auto refuse = [this](const QString &text) {
        // Each refusal message follows the field caption, and focus returns to the number edit.
        ShowInfo(QStringLiteral("*제휴단체번호") + text);
        m_edtEventNo->setFocus();
        return false;
    };
    const QString no = m_edtEventNo->text().trimmed();
    if (no.isEmpty())
        return refuse(QStringLiteral("을(를) 먼저 입력하십시오."));
    // F3 straight from the field: the name was not looked up yet.
    if (m_wlbEventNo->text().isEmpty()) {
        try {
            eventNoExit();
        } catch (const DbError &e) {
            // A failed lookup shows the database message and stops the search.
            ShowError(e.message());
            return false;
        }
    }
    // Still empty after the lookup means no group name came back for this number.
    if (m_wlbEventNo->text().isEmpty())
        return refuse(QStringLiteral("을(를) 정확히 입력하십시오."));
    setStatement(SchoolReports::partnerLessons(), {{QStringLiteral("EVENT_NO"), no}});
    return TfrmECS000::bbtSearchClick();
}

std::unique_ptr<TfrmZZP010> TfrmECS160::CreateReport()
{
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmECP160>();
    // The condition shows the group name, not the number.
    report->setCondition(QStringLiteral("제휴단체명: ") + m_wlbEventNo->text());
    return report;
}

bool TfrmECS160::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edtEventNo) {
        // Focus out runs the lookup. A database error is shown, but focus still leaves the field.
        if (event->type() == QEvent::FocusOut) {
            try {
                eventNoExit();
            } catch (const DbError &e) {
                ShowError(e.message());
            }
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            bbtEventNoClick();
            return true;
        }
    }
    // All other events, and all events of other objects, go to the base filter.
    return TfrmECS000::eventFilter(watched, event);
}
