#pragma once
#include "EZS010.h"

class TfrmEAP020;

// Base of the weather reports of one measuring point (EAS020, EAS030): the
// measuring-point code with its lookup and name, the measure columns, the
// averages of the footer statement under them, and the hand-off to the
// weather template with the same averages in its summary.
class TfrmEAS000 : public TfrmEZS010
{
    Q_OBJECT
public:
    explicit TfrmEAS000(QWidget *parent = nullptr);

    QString place() const;
    QString placeName() const;

    // The measures in grid and print order after the first column.
    static const QStringList &measureFields();

protected:
    // "*관측장소": code, lookup button (F1) and name.
    void addPlace(int row);
    // Refuses a missing point or one the code list does not know, focus on the code.
    bool checkPlace();
    // The grid: the first column (time or day), then the measures; "평 균" in the first footer.
    void setMeasureColumns(const QString &firstField, const QString &firstTitle, int firstWidth);
    // The screen's statement with the search's values, then the averages into the
    // footer; a failing average shows its error and the rows stay.
    bool searchWithAverages(const QString &sql, const QVariantHash &values, const QString &footerSql);
    // Runs the footer statement with the search's values; its values in measure
    // order, also put into the grid's footer. Throws DbError.
    QStringList showAverages(const QString &footerSql);
    // The template with its conditions and, from the footer statement run again,
    // its averages; nullptr (after the message) when that fails.
    std::unique_ptr<TfrmEAP020> weatherReport(const QString &firstField, const QString &firstTitle,
                                              const QString &dateCondition, const QString &footerSql);

    bool eventFilter(QObject *watched, QEvent *event) override;

    QLineEdit *m_edtPlace = nullptr;
    QToolButton *m_sbtPlace = nullptr;
    QLabel *m_wlbPlaceName = nullptr;

private:
    void pickPlace();
    void lookUpPlace();
};
