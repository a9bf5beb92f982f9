#pragma once
#include "EZI010.h"
#include <QSet>
#include <functional>

class CodeCombo;
class MaskEdit;
class NumEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// What the ski school's entry screens share: a body of captioned inputs bound
// to the list, look-up fields (F1 or their button opens a picker, leaving a field
// the user typed into fills the names behind it), names that a changed number
// no longer holds, and the season field of the search panel.
class TfrmECI000 : public TfrmEZI010
{
    Q_OBJECT
public:
    explicit TfrmECI000(QWidget *parent = nullptr);

protected:
    // ---- body: one line per caption, inputs bound to the list column `title`
    QLabel *addCaption(const QString &name, const QString &caption);
    void addLine(std::initializer_list<QWidget *> widgets);
    // A widget across both columns (a group box).
    void addWide(QWidget *widget);
    QLineEdit *edit(const QString &name, int maxBytes, const QString &title);
    // An edit of a numeric column that takes digits only (an age).
    QLineEdit *digitsEdit(const QString &name, int digits, const QString &title);
    QLineEdit *readOnlyEdit(const QString &name, const QString &title);
    MaskEdit *maskEdit(const QString &name, const QString &mask, const QString &title);
    CodeCombo *combo(const QString &name, const QString &title);
    QPlainTextEdit *memo(const QString &name, int maxBytes, const QString &title);
    NumEdit *numEdit(const QString &name, int digits, const QString &title);
    QLabel *display(const QString &name, const QString &title);
    static QToolButton *lookupButton(const QString &name);
    static DataGridColumn centred(DataGridColumn column)
    {
        column.alignment = Qt::AlignCenter;
        return column;
    }

    // Fills the combo from its code list, gives list column `column` the same
    // items and values, and selects the first entry.
    void fillCodes(CodeCombo *combo, const QString &head, int column);

    // F1 in the field and its button open the picker; leaving the field after
    // typing into it runs `exit`. Either may be empty.
    void addLookup(QWidget *field, QToolButton *button, const std::function<void()> &pick, const std::function<void()> &exit);
    // A changed number no longer holds the names looked up from it.
    void clearOnChange(QLineEdit *source, const QList<QWidget *> &dependents);
    // Leaving by Cancel or Close changes nothing behind the user's back.
    bool cancelOrCloseFocused() const;

    // A row added on the screen whose key another listed row already has.
    bool isNewDuplicate() const;

    // ---- shared look-ups: each wires its field, button and the names behind it
    void memberLookup(QLineEdit *memberNo, QToolButton *button, QLineEdit *name, QWidget *next);
    void zipLookup(MaskEdit *zip, QToolButton *button, QLineEdit *address, QWidget *next);
    void lecturerLookup(QLineEdit *empNo, QToolButton *button, QLineEdit *name, QWidget *next);
    void memberExit(QLineEdit *memberNo, QLineEdit *name);
    void pickMember(QLineEdit *memberNo, QLineEdit *name, QWidget *next);
    void zipExit(MaskEdit *zip, QLineEdit *address);
    void pickZip(MaskEdit *zip, QLineEdit *address, QWidget *next);
    void lecturerExit(QLineEdit *empNo, QLineEdit *name);
    void pickLecturer(QLineEdit *empNo, QLineEdit *name, QWidget *next);

    // ---- the trainee lines of the lesson registers (ECI010, ECI020)
    struct MemberLines
    {
        QLineEdit *memberNo;
        QToolButton *button;
        QLineEdit *name;
    };
    // 회원번호 with its picker, then the trainee's name; the caller wires the
    // member look-up once the input after the name exists.
    MemberLines addMemberLines();
    // 성별 and 나이 on one line; `required` stars both captions.
    std::pair<CodeCombo *, QLineEdit *> addSexAndAge(bool required);
    // 우편번호 with its picker and the address it names, then 주소2.
    void addAddressLines();
    // The lecturer in charge with the picker, then 특이사항 and 비고.
    void addLecturerAndRemarks(int remarkBytes);

    // ---- a finder in the head panel: usable while editing, Enter runs `enter`
    QLineEdit *addHeadFinder(const QString &labelName, const QString &caption, const QString &name, int maxLength,
                             const std::function<void()> &enter);
    // The first listed row whose `column` holds `value`; -1 when none does.
    int findRow(int column, const QString &value) const;

    // ---- the season field of the search panel (ECI010, ECI020)
    void buildSeason();
    void seasonExit();
    // The missing and invalid checks of the season; the name is looked up first
    // when the code was typed and F3 pressed without leaving the field.
    bool checkSeason(bool focusOnFailure);
    virtual void seasonPicked() {}
    QLineEdit *m_edtSeason = nullptr;
    QToolButton *m_bbtSeason = nullptr;
    QLabel *m_wlbSeason = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Lookup
    {
        std::function<void()> pick;
        std::function<void()> exit;
    };
    QHash<QWidget *, Lookup> m_lookups;
    QHash<QWidget *, std::function<void()>> m_headFinders;
    QSet<QWidget *> m_edited;
    QGridLayout *m_body = nullptr;
    int m_line = 0;
};
