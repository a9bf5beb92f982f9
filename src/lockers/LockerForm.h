#pragma once
#include <QString>
#include <QStringList>

class CodeCombo;
class QLabel;
class QLineEdit;
class QWidget;

// Pieces the season locker screens share.
namespace LockerForm {

// The season edit "edt_SeasonYear": four characters, not in the Tab order,
// holding the current year.
QLineEdit *seasonEdit(QWidget *parent = nullptr);
// A caption for a search condition (its buddy is the condition).
QLabel *caption(const QString &text, QWidget *buddy);
// A code combo: first entry `first` (value empty) when given, then the code
// list of `head` with its filters. A failure to read the list is shown as
// "에러내용:" with the server's message; the combo then holds what it has.
CodeCombo *codeCombo(const QString &name, const QString &head, const QStringList &filters, const QString &first);
// The sale filter "wcb_SaleYN": 전체 (empty), Y, N, C.
CodeCombo *saleCombo();

} // namespace LockerForm
