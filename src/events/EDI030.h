#pragma once
#include "EDI000.h"

class MaskEdit;
class QLineEdit;
class QPushButton;

// Judging of badge-test participants on one examination day (EDI030): three
// examiners, six elements each. The participant is looked up by receipt
// number and only shown; a saved row's receipt number stays as it is.
class TfrmEDI030 : public TfrmEDI000
{
    Q_OBJECT
public:
    explicit TfrmEDI030(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool SaveData() override;
    bool CheckRow() override;

    // The application behind the typed receipt number into the shown fields.
    void recvNoExit();
    void pickRecvNo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showEntry(const QString &recvNo, const QString &name, const QString &applyDate, const QString &idNo,
                   const QString &applyClass);

    QLineEdit *m_edtRecvNo = nullptr;
    QPushButton *m_bbtRecvNo = nullptr;
    QLineEdit *m_edtEntryNameKor = nullptr;
    MaskEdit *m_wmeApplyDate = nullptr;
    MaskEdit *m_wmeIdNo = nullptr;
    QLineEdit *m_edtApplyClass = nullptr;
    QLineEdit *m_edtExaminer[3] = {};
    QList<int> m_scoreColumns;
};
