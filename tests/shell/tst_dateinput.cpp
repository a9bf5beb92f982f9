/*
 * Checks that dates typed into a date picker (DateEdit), a masked edit (MaskEdit) and a grid's
 * masked cell are taken exactly or refused with a message built from the caption, never adjusted
 * into another date. Form places the field between two line edits and a cancel button and tabs
 * into it. Leaving the field by Tab, Enter or a focus change therefore happens the way a clerk
 * would do it. PresenterGuard collects the messages the fields put up, so the tests compare them
 * as text.
 */
#include "DataGridModel.h"
#include "DateEdit.h"
#include "MaskEdit.h"
#include "TestSupport.h"
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// A date field between two edits, with a Cancel button: the field is entered by
// Tab from the first edit as a clerk would.
struct Form
{
    QWidget window;
    QLineEdit *before = nullptr;
    QWidget *field = nullptr;
    QLineEdit *after = nullptr;
    QPushButton *cancel = nullptr;

    // Waiting for the window to become active matters because focus changes and Tab key events act
    // only in the active window. The field then receives focus by Tab from the first edit.
    explicit Form(QWidget *dateField)
    {
        auto *row = new QHBoxLayout(&window);
        before = new QLineEdit;
        after = new QLineEdit;
        cancel = new QPushButton(QStringLiteral("취소(F8)"));
        // The button carries the object name bbtCancel; leavingWithoutADate expects moving focus
        // to it from a half-typed date to raise no message.
        cancel->setObjectName(QStringLiteral("bbtCancel"));
        field = dateField;
        for (QWidget *w : {static_cast<QWidget *>(before), field, static_cast<QWidget *>(after), static_cast<QWidget *>(cancel)})
            row->addWidget(w);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("form not active");
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
    }
};
} // namespace

// Typed dates are taken as typed or refused, never turned into another date.
class TestDateInput : public QObject
{
    Q_OBJECT
private slots:
    void typedDates_data()
    {
        QTest::addColumn<bool>("picker");     // the date picker, else a masked edit
        QTest::addColumn<QString>("typed");
        // Masked results are the digits alone: the mask's dashes are not part of value().
        QTest::addColumn<QString>("result");  // the date taken (yyyyMMdd); empty: refused
        QTest::newRow("picker, dashes typed") << true << "2026-02-28" << "20260228";
        QTest::newRow("picker, digits only") << true << "20260228" << "20260228";
        // A one-digit month and day are accepted and padded, so 2026-2-5 gives 20260205.
        QTest::newRow("picker, short parts") << true << "2026-2-5" << "20260205";
        QTest::newRow("picker, 31 February") << true << "2026-02-31" << "";
        QTest::newRow("picker, month 13") << true << "2026-13-05" << "";
        QTest::newRow("picker, half a date") << true << "2026-02" << "";
        QTest::newRow("masked, a date") << false << "20260228" << "20260228";
        QTest::newRow("masked, 31 February") << false << "20260231" << "";
        QTest::newRow("masked, month 13") << false << "20261305" << "";
        QTest::newRow("masked, half a date") << false << "202602" << "";
    }
    void typedDates()
    {
        QFETCH(bool, picker);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        PresenterGuard presenter;
        DateEdit *date = nullptr;
        MaskEdit *mask = nullptr;
        if (picker) {
            date = new DateEdit;
            date->setCaption(QStringLiteral("*대여일자"));
            date->setDate(QDate(2026, 1, 15));
        } else {
            mask = new MaskEdit;
            mask->setEditMask(QStringLiteral("9999-99-99"));
            mask->setCaption(QStringLiteral("*입고일"));
        }
        Form form(picker ? static_cast<QWidget *>(date) : mask);
        QVERIFY(form.field->hasFocus());
        // Keys go to whichever widget holds focus, which for the picker can be a child widget
        // inside it.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        if (!result.isEmpty()) {
            QVERIFY(presenter->messages.isEmpty());
            QVERIFY(form.after->hasFocus());
            if (picker)
                QCOMPARE(date->date(), QDate::fromString(result, QStringLiteral("yyyyMMdd")));
            else
                QCOMPARE(mask->value(), result);
            return;
        }
        const QString caption = picker ? QStringLiteral("*대여일자") : QStringLiteral("*입고일");
        // The message is the field's caption followed by a fixed suffix, so a changed caption
        // changes the expected text.
        QCOMPARE(presenter->texts(), QStringList{caption + QStringLiteral("을(를) 정확히 입력하십시오.")});
        QVERIFY(form.field->hasFocus());
        if (picker) {
            // The last real date stays the picker's value; the typed text stays to be fixed.
            QCOMPARE(date->date(), QDate(2026, 1, 15));
            QVERIFY(date->text().startsWith(typed.left(4)));
            QVERIFY(!date->hasValidText());
        } else {
            // The masked edit keeps the impossible digits as typed rather than clearing them.
            QCOMPARE(mask->value(), typed);
        }
        // Enter does not get past it either.
        presenter->clear();
        // The presenter was cleared so that only the new message is counted. The picker must
        // report once more, and for both kinds focus stays in the field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (picker)
            QCOMPARE(presenter->texts().size(), 1);
        QVERIFY(form.field->hasFocus());
    }

    // Cancel is the way out of a half-typed date; an empty masked date may be left.
    void leavingWithoutADate()
    {
        PresenterGuard presenter;
        auto *date = new DateEdit;
        date->setDate(QDate(2026, 1, 15));
        Form form(date);
        QTest::keyClicks(date, QStringLiteral("2026-02-31"));
        // Focus moving to the cancel button by mouse leaves the impossible date unreported and the
        // picker at its old date.
        form.cancel->setFocus(Qt::MouseFocusReason);
        QVERIFY(presenter->messages.isEmpty());
        QCOMPARE(date->date(), QDate(2026, 1, 15));

        auto *mask = new MaskEdit;
        mask->setEditMask(QStringLiteral("9999-99-99"));
        // A second form is built; an empty masked date passes Tab without a message.
        Form empty(mask);
        QTest::keyClick(mask, Qt::Key_Tab);
        QVERIFY(presenter->messages.isEmpty());
        QVERIFY(empty.after->hasFocus());
    }

    void gridDateCellRefusesImpossibleDates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a date") << "20260228" << true;
        QTest::newRow("31 February") << "20260231" << false;
        QTest::newRow("month 13") << "20261305" << false;
        QTest::newRow("empty") << "" << true;
    }
    void gridDateCellRefusesImpossibleDates()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        DataGridModel model;
        DataGridColumn c;
        c.title = QStringLiteral("입고일자");
        c.kind = DataGridColumn::Kind::Mask;
        c.mask = QStringLiteral("9999-99-99");
        model.setColumns({c});
        model.setEditable(true);
        model.insertEmptyRow(0);
        // A valid first value is set so that a refused edit can be seen to leave 20260115 in
        // place.
        model.setData(model.index(0, 0), QStringLiteral("20260115"), Qt::EditRole);
        QSignalSpy refused(&model, &DataGridModel::inputRefused);
        // setData returns false on a refusal, keeps the old text and emits inputRefused once with
        // the caption-based message. An empty text is taken.
        QCOMPARE(model.setData(model.index(0, 0), typed, Qt::EditRole), taken);
        QCOMPARE(model.text(0, 0), taken ? typed : QStringLiteral("20260115"));
        QCOMPARE(refused.size(), taken ? 0 : 1);
        if (!taken)
            QCOMPARE(refused.at(0).at(0).toString(), QStringLiteral("입고일자을(를) 정확히 입력하십시오."));
    }
};

QTEST_MAIN(TestDateInput)
#include "tst_dateinput.moc"
