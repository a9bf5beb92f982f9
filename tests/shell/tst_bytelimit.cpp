/*
 * Checks that text typed, pasted or committed by an input method into a line edit, a plain memo or
 * a rich memo is held to a CP949 byte limit, and that letters CP949 cannot encode are turned away.
 * Each test builds its widget through input(), which also hands back a signal spy on the refusal
 * signal so the refusal message can be compared. Text the program sets is expected to pass uncut.
 * The last test shows that a screen derived from TfrmZZI000 turns a line edit's character count
 * into a byte limit once shown, and reports refusals on its status line.
 */
#include "ByteLimit.h"
#include "StatusBar.h"
#include "TestSupport.h"
#include "ZZI000.h"
#include <QApplication>
#include <QAbstractScrollArea>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// Expected refusal messages, compared with the first argument of the refused signal and with the
// screen's status text.
const QString Refused = s("30 바이트(한글 15자)까지 입력할 수 있습니다.");
const QString NotCp949 = s("한글 완성형(CP949)으로 나타낼 수 없는 문자는 입력할 수 없습니다.");

// Returns the current text of whichever of the three editor kinds the tests build, so one
// comparison serves every row.
QString text(QWidget *input)
{
    if (auto *e = qobject_cast<QLineEdit *>(input))
        return e->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(input))
        return p->toPlainText();
    return qobject_cast<QTextEdit *>(input)->toPlainText();
}

// A screen whose inputs were written by habit: a character count and no limit.
class HabitScreen : public TfrmZZI000
{
public:
    // The line edit gets only a character count of 30 and the memo nothing; the screen itself is
    // expected to derive the limits.
    HabitScreen()
    {
        setObjectName(QStringLiteral("frmEBI999"));
        auto *box = new QVBoxLayout(m_panMain);
        edtName = new QLineEdit(m_panMain);
        edtName->setMaxLength(30);
        memRemark = new QPlainTextEdit(m_panMain);
        box->addWidget(edtName);
        box->addWidget(memRemark);
    }
    QLineEdit *edtName;
    QPlainTextEdit *memRemark;
};
} // namespace

class TestByteLimit : public QObject
{
    Q_OBJECT

    // The same 30-byte input as a line edit, a plain memo and a rich memo.
    static QWidget *input(const QString &kind, QSignalSpy *&spy)
    {
        if (kind == QLatin1String("edit")) {
            auto *e = new QLineEdit;
            LimitBytes(e, 30);
            // LimitBytes installs a Cp949Validator on the edit, and the spy watches that
            // validator's refused signal. The caller takes ownership of the spy.
            spy = new QSignalSpy(qobject_cast<const Cp949Validator *>(e->validator()), &Cp949Validator::refused);
            return e;
        }
        MemoByteLimit *limit = nullptr;
        QWidget *w = nullptr;
        if (kind == QLatin1String("memo")) {
            auto *p = new QPlainTextEdit;
            limit = LimitMemoBytes(p, 30);
            w = p;
        } else {
            auto *t = new QTextEdit;
            // The rich memo is kept to plain text so that pasted clipboard text arrives as plain
            // characters, as in the other two kinds.
            t->setAcceptRichText(false);
            limit = LimitMemoBytes(t, 30);
            w = t;
        }
        // For memos the refusal comes from the MemoByteLimit object returned by LimitMemoBytes.
        spy = new QSignalSpy(limit, &MemoByteLimit::refused);
        return w;
    }

private slots:
    void typedTextStopsAtTheByteLimit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        const QString twenty = s("가나다라마바사아자차카타파하거너더러머버");
        const QString fifteen = twenty.left(15);
        const QString thirty = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123");
        for (const QString kind : {QStringLiteral("edit"), QStringLiteral("memo"), QStringLiteral("rich memo")}) {
            const QByteArray k = kind.toUtf8();
            // Each Korean syllable takes two CP949 bytes, so twenty typed syllables stop after
            // fifteen (30 bytes).
            QTest::newRow((k + ": 30 bytes take 15 Korean letters").constData()) << kind << twenty << fifteen << Refused;
            QTest::newRow((k + ": 30 bytes take 30 Latin letters").constData()) << kind << thirty + QStringLiteral("xy") << thirty
                                                                   << Refused;
            // Bytes: the seven Korean syllables before the last count 14, and the Latin letters,
            // hyphen and three spaces count 15, making 29. The last syllable would make 31 and is
            // refused.
            QTest::newRow((k + ": mixed text counts each letter's bytes").constData())
                << kind << s("홍길동 Hong Gil-dong 님입니다요") << s("홍길동 Hong Gil-dong 님입니다")
                << Refused;
            // Typing goes on after the refused letter, so the syllables typed after it are still
            // taken.
            QTest::newRow((k + ": a letter outside CP949 is refused").constData())
                << kind << s("스키ก보드") << s("스키보드") << NotCp949;
            QTest::newRow((k + ": within the limit nothing is refused").constData()) << kind << fifteen << fifteen << QString();
        }
    }
    void typedTextStopsAtTheByteLimit()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        QSignalSpy *spy = nullptr;
        // The spy's unique_ptr is declared after the widget's, so the spy is destroyed first,
        // while the widget it watches still exists.
        std::unique_ptr<QWidget> w(input(kind, spy));
        std::unique_ptr<QSignalSpy> owned(spy);
        typeText(w.get(), typed);
        QCOMPARE(text(w.get()), kept);
        // An empty message means no refusal may happen at all; otherwise the last refusal's
        // message is compared.
        if (message.isEmpty())
            QCOMPARE(spy->count(), 0);
        else
            QCOMPARE(spy->last().at(0).toString(), message);
    }

    // Pasting and an input method's committed syllables take the same check as keys.
    void pasteAndInputMethod_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("edit") << QStringLiteral("edit");
        QTest::newRow("memo") << QStringLiteral("memo");
        QTest::newRow("rich memo") << QStringLiteral("rich memo");
    }
    void pasteAndInputMethod()
    {
        QFETCH(QString, kind);
        QSignalSpy *spy = nullptr;
        std::unique_ptr<QWidget> w(input(kind, spy));
        std::unique_ptr<QSignalSpy> owned(spy);
        // The widget is shown and focused so that the paste shortcut and input method events reach
        // it as they would from a user.
        w->show();
        w->setFocus();
        // Fourteen syllables fill 28 of the 30 bytes, leaving room for exactly one more syllable.
        const QString fourteen = s("가나다라마바사아자차카타파하");
        typeText(w.get(), fourteen);

        // The clipboard holds four syllables, 8 bytes. The check does not cut the paste down to
        // the one syllable that would fit.
        QApplication::clipboard()->setText(s("스키보드"));
        QTest::keySequence(w.get(), QKeySequence::Paste);
        QCOMPARE(text(w.get()), fourteen); // 36 bytes: the whole paste is refused
        QCOMPARE(spy->count(), 1);
        // Only the two memos are scroll areas; the line edit skips the context menu check.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w.get())) {
            // The memo's own menu pastes through the same check.
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), area->viewport()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(area->viewport(), &menuEvent);
            // The context menu opened on the viewport is found as the active popup. Its paste
            // action is looked up by object name, the menu is closed, and the action is then
            // triggered; it must be refused a second time.
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
            QVERIFY(paste);
            menu->close();
            paste->trigger();
            QCOMPARE(text(w.get()), fourteen);
            QCOMPARE(spy->count(), 2);
        }

        // Committed text with no preedit: two syllables would make 32 bytes and are refused, while
        // one syllable makes exactly 30 and is taken.
        QInputMethodEvent twoSyllables(QString(), {});
        twoSyllables.setCommitString(s("스키"));
        QApplication::sendEvent(w.get(), &twoSyllables);
        QCOMPARE(text(w.get()), fourteen);
        QInputMethodEvent oneSyllable(QString(), {});
        oneSyllable.setCommitString(s("스"));
        QApplication::sendEvent(w.get(), &oneSyllable);
        QCOMPARE(text(w.get()), fourteen + s("스"));

        // Text set by the program is not cut (a stored value shows as it is).
        const QString stored = fourteen + fourteen;
        // Twenty-eight syllables make 56 bytes, almost twice the limit.
        if (auto *e = qobject_cast<QLineEdit *>(w.get()))
            e->setText(stored);
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w.get()))
            p->setPlainText(stored);
        else
            qobject_cast<QTextEdit *>(w.get())->setPlainText(stored);
        QCOMPARE(text(w.get()), stored);
    }

    // A screen that only set character counts still gets byte limits, and the
    // refusal reaches its message line.
    void screensGetByteLimitsByDefault()
    {
        // ByteLimitOf gives -1 before show, so the screen applies limits when it is shown. The
        // character count 30 becomes a byte limit of 30. The memo, which had no count, gets 0 yet
        // still refuses letters outside CP949.
        HabitScreen screen;
        QCOMPARE(ByteLimitOf(screen.edtName), -1);
        screen.show();
        QCOMPARE(ByteLimitOf(screen.edtName), 30);
        QCOMPARE(ByteLimitOf(screen.memRemark), 0);
        typeText(screen.edtName, s("가나다라마바사아자차카타파하거너더러머버"));
        QCOMPARE(screen.edtName->text(), s("가나다라마바사아자차카타파하거"));
        QCOMPARE(screen.statusText(), Refused);
        // Clearing the status line first makes the next comparison depend on the new refusal
        // rather than on the earlier one.
        screen.ShowStatus(QString());
        typeText(screen.memRemark, s("메모ก"));
        QCOMPARE(screen.memRemark->toPlainText(), s("메모"));
        QCOMPARE(screen.statusText(), NotCp949);
    }
};

QTEST_MAIN(TestByteLimit)
#include "tst_bytelimit.moc"
