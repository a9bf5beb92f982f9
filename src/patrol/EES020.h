#pragma once
#include "EZS010.h"

class CodeCombo;
class DateEdit;

// Accidents of one day (EES020), every peak area or one: one row per injured
// person with the codes by name, printed through EEP020. The period list
// (EES120) is the same screen over a date range with the date as first column.
class TfrmEES020 : public TfrmEZS010
{
    Q_OBJECT
public:
    explicit TfrmEES020(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

    // The list statement over one day or a period, narrowed to a peak area
    // when `peak`; its code heads are codeHeads().
    static QString listSql(bool period, bool peak);
    static const QVariantHash &codeHeads();

protected:
    enum class Span { Day, Period };
    TfrmEES020(Span span, QWidget *parent);
    std::unique_ptr<TfrmZZP010> CreateReport() override;

    QString fromDate() const;
    QString toDate() const;

private:
    Span m_span;
    DateEdit *m_dtpFromDate = nullptr;
    DateEdit *m_dtpToDate = nullptr;
    CodeCombo *m_cboPeak = nullptr;
};
