#pragma once
#include "ZZI010.h"

class DataGrid;
class NumEdit;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// Staff lesson reservation desk (ECI050): for a future day, the slots with the
// places booked so far; books places in the current slot for one employee and
// cancels that employee's bookings. The desk's checks only tell the user early;
// the reservation procedure decides under the slot's lock, so two desks cannot
// overbook a slot between them.
class TfrmECI050 : public TfrmZZI010
{
    Q_OBJECT
public:
    explicit TfrmECI050(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    // 예약(F2): books the head-count in the current slot for the employee.
    bool bbtSaveClick() override;
    bool bbtCancelClick() override;
    // Withdraws the reservation on that row of the reservations grid, after the
    // question and the reason dialog. False when nothing was withdrawn.
    bool cancelReservation(int row);

    QString WorkDate() const { return m_workDate; }
    DataGrid *rgrGrid() const { return m_rgrGrid; }
    DataGrid *rgrGridYaeyak() const { return m_rgrGridYaeyak; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildSlots();
    QWidget *buildBooking();
    // Reopens the day's slots, staying on the slot with these codes when it is still listed.
    bool openSlots(const QStringList &keepCodes = {});
    void loadReservations();
    void showSlot(int row);
    QStringList currentCodes() const;
    void empNoExit();
    void pickEmployee();
    // Runs the reservation procedure in a transaction; the failure is shown.
    bool callReservation(const QVariantHash &params);
    bool refuse(const QString &message, QWidget *focus);

    QDateEdit *m_dtpDate = nullptr;
    QString m_workDate;
    DataGrid *m_rgrGrid = nullptr;
    QPlainTextEdit *m_memMessage = nullptr;
    QLineEdit *m_edtLectureItem = nullptr;
    QLineEdit *m_edtLectureRec = nullptr;
    QLineEdit *m_edtLectureDetail = nullptr;
    QLineEdit *m_edtEmpNo = nullptr;
    QToolButton *m_bbtEmpNo = nullptr;
    QLabel *m_wlbEmpName = nullptr;
    bool m_empEdited = false; // typed since the last look-up
    NumEdit *m_wneLectureCnt = nullptr;
    QLineEdit *m_edtRemark = nullptr;
    DataGrid *m_rgrGridYaeyak = nullptr;
};
