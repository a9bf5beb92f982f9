#pragma once
#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The season condition of the badge-test entry screens: "*시즌", edtSeason
// (two characters, upper case), bbtSeason and the name in wlbSeason. F1 or the
// button opens the season list; leaving a filled field looks the name up; a
// change clears the name.
class EventsSeason : public QObject
{
    Q_OBJECT
public:
    explicit EventsSeason(QWidget *owner);

    QLabel *label() const { return m_label; }
    QLineEdit *edit() const { return m_edtSeason; }
    QPushButton *button() const { return m_bbtSeason; }
    QLabel *name() const { return m_wlbSeason; }
    QString code() const;

    // Looks the name up when it is not there yet; true when the season is known.
    bool lookUp();

signals:
    // A season was chosen in the list.
    void picked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pick();

    QLabel *m_label;
    QLineEdit *m_edtSeason;
    QPushButton *m_bbtSeason;
    QLabel *m_wlbSeason;
};
