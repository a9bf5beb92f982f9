#pragma once
#include "EZI020.h"
#include <QVector>

class CodeCombo;
class QComboBox;
class QLabel;
class QLineEdit;

// Member registration (EGI020): finds the resort's ski members (numbers
// beginning with "20"), shows one member beside the list and registers a new
// member or changes the shown one with one procedure call. The list is the
// grid-entry base's; the save is the screen's own: it sends the detail controls,
// not the change log.
class TfrmEGI020 : public TfrmEZI020
{
    Q_OBJECT
public:
    explicit TfrmEGI020(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool bbtAddClick() override;
    bool bbtSaveClick() override;
    bool bbtCancelClick() override;

    // The detail control of a member field (Edit0 .. Edit34); Edit4 is the sex combo.
    QWidget *detail(int field) const { return m_edits.value(field); }
    // True when a detail control was edited since the member was shown or saved.
    bool hasUnsavedDetail() const { return m_detailDirty; }

private:
    void showRow(int row);
    void writeBack(int field);
    void onRowExit(int row, bool &allow);
    void onSexChanged();
    QString fieldText(int field) const;
    void setFieldText(int field, const QString &text);
    bool checkDetail();

    QLineEdit *m_edtMemberNo = nullptr;
    QComboBox *m_cboSearch = nullptr;
    QVector<QWidget *> m_edits;
    CodeCombo *m_sex = nullptr;
    QLabel *m_wlbSexCode = nullptr;
    bool m_showing = false;
    bool m_detailDirty = false;
};
