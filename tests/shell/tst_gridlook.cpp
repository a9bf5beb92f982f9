/*
 * Tests DataGrid's look and behaviour with QTest: group captions stacked above column titles from
 * each column's group path, how hiding and moving sections reshape those captions, caption clicks
 * against title clicks for sorting, one-click action cells reached by mouse and keyboard, and
 * word-wrapped rows that grow to their text. The helpers in the anonymous namespace build column
 * sets, fill rows and locate cells. Each test makes its own grid, sizes and shows it, and waits
 * until it is exposed, because header geometry and row measuring are checked on a shown window.
 */
#include "DataGrid.h"
#include "DataGridHeader.h"
#include "RowSet.h"
#include "TestSupport.h"
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {
// Reads the literal bytes as UTF-8 so the Korean titles and field names compare equal to the
// grid's text.
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

DataGridColumn col(const QString &title, const QString &field, const QStringList &groups = {})
{
    DataGridColumn c;
    c.title = title;
    c.fieldName = field;
    c.width = 60;
    // Every column starts 60 pixels wide; groups is the caption path with the outermost caption
    // first, so level 0 is the outer caption and level 1 the inner one.
    return c.under(groups);
}

// A lesson matrix: trainees and instructors by discipline and part of the day,
// with a total under the trainee caption only and a grand total with no caption.
QVector<DataGridColumn> lessonColumns()
{
    // The deepest path holds two captions, so with the title line the header needs three lines.
    // Column 4 has only the outer caption, column 6 none, and column 5 repeats the inner ski
    // caption under a different outer one.
    const QString trainees = s("강습생"), lecturers = s("강사"), ski = s("스키"), board = s("보드");
    return {
        col(s("강습일자"), s("DAY")),                           // 0
        col(s("오전"), s("T_SKI_AM"), {trainees, ski}),        // 1
        col(s("오후"), s("T_SKI_PM"), {trainees, ski}),        // 2
        col(s("오전"), s("T_BOARD_AM"), {trainees, board}),    // 3
        col(s("계"), s("T_SUM"), {trainees}),                  // 4
        col(s("오전"), s("L_SKI_AM"), {lecturers, ski}),       // 5
        col(s("합계"), s("TOT")),                              // 6
    };
}

// The lesson matrix shown with 20-pixel title lines.
bool showLessons(DataGrid &g)
{
    g.setColumns(lessonColumns());
    // With 20-pixel lines a three-line header is 60 pixels high, which the tests compare against.
    g.setTitleHeight(20);
    g.resize(600, 200);
    g.show();
    // Returns false if the window is never exposed, and the callers QVERIFY that.
    return QTest::qWaitForWindowExposed(&g);
}

// Column indexes whose header cells lie inside a rectangle of the header.
QList<int> columnsUnder(const DataGrid &g, const QRect &r)
{
    QList<int> out;
    for (int c = 0; c < g.columnCount(); ++c) {
        // Hidden sections have no place in the header, so they can never count as covered.
        if (g.isColumnHidden(c))
            continue;
        const int x = g.horizontalHeader()->sectionViewportPosition(c);
        // A column counts only when its whole section, from x to x + width − 1, lies inside r.
        // With nothing scrolled, column 1 spans 60..119 and lies inside a caption covering columns
        // 1 to 4 (60..299). The result is in logical order, not visual order.
        if (x >= r.left() && x + g.columnWidth(c) - 1 <= r.right())
            out << c;
    }
    return out;
}

// Two reservations with a cancel button and a link on the date.
void fillReservations(DataGrid &g)
{
    DataGridColumn day = col(s("예약일자"), s("DAY"));
    day.action = DataGridColumn::Action::Link;
    DataGridColumn count = col(s("강습인원"), s("CNT"));
    // The button column has no field, so the RowSet below carries only DAY and CNT.
    DataGridColumn cancel = col(QString(), QString());
    cancel.action = DataGridColumn::Action::Button;
    cancel.buttonText = s("예약취소");
    cancel.width = 62;
    g.setColumns({day, count, cancel});
    // Values are row-major: each row gives DAY and then CNT, so this is two rows.
    g.fill(RowSet({s("DAY"), s("CNT")}, {s("2024-01-05"), qlonglong(3), s("2024-01-06"), qlonglong(2)}));
}

QPoint centreOf(const DataGrid &g, int row, int column)
{
    // Gives viewport coordinates, which is what the QTest mouse calls on the viewport expect.
    return g.visualRect(g.gridModel()->index(row, column)).center();
}

bool editorOpen(const DataGrid &g)
{
    // Only a visible QLineEdit in the viewport counts, so hidden editors left from earlier edits
    // do not make this true.
    for (const QLineEdit *e : g.viewport()->findChildren<QLineEdit *>())
        if (e->isVisible())
            return true;
    return false;
}

// Long enough to wrap onto at least three lines in a 120-pixel column.
const QString kMemo = s("오전 강습 후 장비 반납이 늦어 다음 시간 예약을 한 시간 미루고 담당 강사에게 따로 알렸음");
} // namespace

class TestGridLook : public QObject
{
    Q_OBJECT
private slots:
    void groupCaptionsSpanTheirNeighbours_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("spanned");
        // Column 6 has no caption, so the outer caption ends at column 4, and column 5 falls under
        // a different outer caption.
        QTest::newRow("outer caption over its five columns") << 1 << 0 << QList<int>{1, 2, 3, 4};
        QTest::newRow("inner caption over two") << 2 << 1 << QList<int>{1, 2};
        QTest::newRow("inner caption alone") << 3 << 1 << QList<int>{3};
        // Column 4 has no level-1 caption, so its group rectangle covers no whole column.
        QTest::newRow("a total has no inner caption") << 4 << 1 << QList<int>{};
        QTest::newRow("same inner name under another caption stays apart") << 5 << 1 << QList<int>{5};
        QTest::newRow("plain column has no caption") << 0 << 0 << QList<int>{};
    }
    void groupCaptionsSpanTheirNeighbours()
    {
        QFETCH(int, column);
        QFETCH(int, level);
        QFETCH(QList<int>, spanned);
        DataGrid g;
        QVERIFY(showLessons(g));
        QCOMPARE(g.titleHeader()->lines(), 3);
        QCOMPARE(g.horizontalHeader()->height(), 60);
        // The data rows check single rectangles against the columns they cover, using the real
        // section positions.
        QCOMPARE(columnsUnder(g, g.titleHeader()->groupRect(column, level)), spanned);
    }

    void titlesFillWhatTheirCaptionsLeave()
    {
        DataGrid g;
        QVERIFY(showLessons(g));
        DataGridHeader *h = g.titleHeader();
        // A title's top is 20 pixels times the number of captions above it: 0, 20 and 40 here.
        // Each title reaches down to the bottom of the header.
        QCOMPARE(h->titleRect(0).top(), 0);  // no caption: the title takes all three lines
        QCOMPARE(h->titleRect(4).top(), 20); // under one caption
        QCOMPARE(h->titleRect(1).top(), 40); // under two
        QCOMPARE(h->titleRect(1).bottom(), h->height() - 1);
        // Header rows are painted without complaint at any depth.
        QVERIFY(!g.grab().isNull());
    }

    void hidingAndMovingReshapeTheCaptions()
    {
        DataGrid g;
        QVERIFY(showLessons(g));
        DataGridHeader *h = g.titleHeader();
        g.setColumnVisible(2, false);
        // With column 2 hidden, the inner caption of column 1 covers only column 1, and the outer
        // caption skips the hidden section.
        QCOMPARE(columnsUnder(g, h->groupRect(1, 1)), QList<int>{1});
        QCOMPARE(columnsUnder(g, h->groupRect(1, 0)), (QList<int>{1, 3, 4}));
        // A column dragged out of its group splits the caption in two.
        g.horizontalHeader()->moveSection(g.horizontalHeader()->visualIndex(6), g.horizontalHeader()->visualIndex(3));
        QCOMPARE(columnsUnder(g, h->groupRect(1, 0)), QList<int>{1});
        QCOMPARE(columnsUnder(g, h->groupRect(4, 0)), (QList<int>{3, 4}));
        // Without any caption left the header is one line again.
        for (int c : {1, 3, 4, 5})
            g.setColumnVisible(c, false);
        // Only columns 0 and 6 are still visible and neither has a caption, so one line of 20
        // pixels remains.
        QCOMPARE(h->lines(), 1);
        QCOMPARE(g.horizontalHeader()->height(), 20);
    }

    void clickOnACaptionDoesNotSort()
    {
        DataGrid g;
        QVERIFY(showLessons(g));
        // The dates run descending while the counts run ascending, so sorting by either column
        // puts a different row first.
        g.fill(RowSet({s("DAY"), s("T_SKI_AM")}, {s("20240105"), qlonglong(1), s("20240104"), qlonglong(2)}));
        QSignalSpy clicks(&g, &DataGrid::titleClick);
        QWidget *header = g.horizontalHeader()->viewport();
        const QRect caption = g.titleHeader()->groupRect(1, 0);
        // Five pixels inside column 1, at the height of its outer caption: this hits the caption
        // band, not the title.
        QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(g.titleHeader()->sectionViewportPosition(1) + 5, caption.center().y()));
        // -1 means nothing is sorted.
        QCOMPARE(g.sortColumn(), -1);
        QCOMPARE(clicks.count(), 0);
        QTest::mouseClick(header, Qt::LeftButton, {}, g.titleHeader()->titleRect(1).center());
        QCOMPARE(g.sortColumn(), 1);
        QCOMPARE(clicks.count(), 1);
        // The row with count 1 carries date 20240105, so it comes first when sorted by count.
        QCOMPARE(g.cell(0, 0), QStringLiteral("20240105")); // sorted by the count, not the date
        QTest::mouseClick(header, Qt::LeftButton, {}, g.titleHeader()->titleRect(0).center());
        // Sorting by the date column puts 20240104 before 20240105.
        QCOMPARE(g.cell(0, 0), QStringLiteral("20240104"));
    }

    void actionCellsActOnOneClick_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("vetoRowExit");
        QTest::addColumn<bool>("acts");
        QTest::newRow("button") << 2 << false << true;
        QTest::newRow("link") << 0 << false << true;
        QTest::newRow("plain cell") << 1 << false << false;
        QTest::newRow("row change refused") << 2 << true << false;
    }
    void actionCellsActOnOneClick()
    {
        QFETCH(int, column);
        QFETCH(bool, vetoRowExit);
        QFETCH(bool, acts);
        DataGrid g;
        // Editing with AlwaysShowEditor is turned on so that editorOpen would catch a click that
        // opened an editor on an action cell.
        g.setOptions(g.options() | DataGrid::Editing | DataGrid::AlwaysShowEditor);
        fillReservations(g);
        g.resize(400, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // Row 0 is current so that the click on row 1 is a row change, which rowExit can refuse.
        g.setCurrentRow(0);
        // The handler gets allow by reference; setting it false vetoes leaving the current row.
        connect(&g, &DataGrid::rowExit, this, [vetoRowExit](int, bool &allow) { allow = !vetoRowExit; });
        QSignalSpy clicks(&g, &DataGrid::cellClick);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centreOf(g, 1, column));
        QCOMPARE(clicks.count(), acts ? 1 : 0);
        // A refused row change keeps row 0 current and suppresses the button's click too.
        QCOMPARE(g.currentRow(), vetoRowExit ? 0 : 1);
        if (acts) {
            // cellClick carries the row first and then the column.
            QCOMPARE(clicks.at(0).at(0).toInt(), 1);
            QCOMPARE(clicks.at(0).at(1).toInt(), column);
            QVERIFY(!editorOpen(g)); // clicked, never edited
        }
    }

    void actionCellsIgnoreDragsAndAnswerSpace()
    {
        DataGrid g;
        g.setOptions(g.options() | DataGrid::Editing);
        fillReservations(g);
        g.resize(400, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy clicks(&g, &DataGrid::cellClick);
        // Pressed on a button and released on another cell: no action.
        QTest::mousePress(g.viewport(), Qt::LeftButton, {}, centreOf(g, 0, 2));
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, centreOf(g, 1, 1));
        // A press and a release on different cells never make an action.
        QCOMPARE(clicks.count(), 0);
        // A double click acts once: press, release, double click, release.
        const QPoint button = centreOf(g, 1, 2);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, button);
        // The double click is sent by hand between the first click and a second release, the way a
        // real double click arrives. The action must still fire only once.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, button, g.viewport()->mapToGlobal(button), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &dbl);
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, button);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!editorOpen(g));
        // The keyboard reaches it too.
        g.setFocus();
        g.setCurrentCell(0, 2);
        // Space on the current action cell (row 0, column 2) fires cellClick for that row without
        // opening an editor.
        QTest::keyClick(&g, Qt::Key_Space);
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(clicks.last().at(0).toInt(), 0);
        QVERIFY(!editorOpen(g));
    }

    void wrappedRowsGrowToTheirText()
    {
        DataGrid g;
        DataGridColumn memo = col(s("비고"), s("REMARK"));
        memo.width = 120;
        g.setColumns({col(s("번호"), s("NO")), memo});
        // Row 0 is short, row 1 is the long memo and row 2 has a null remark, which must keep the
        // base height.
        g.fill(RowSet({s("NO"), s("REMARK")}, {qlonglong(1), s("짧음"), qlonglong(2), kMemo, qlonglong(3), QVariant()}));
        g.setRowHeight(22);
        g.setOption(DataGrid::WordWrap);
        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const int lineHeight = g.fontMetrics().height();
        // Measuring happens after the grid is shown, so the test polls until row 1 is at least
        // three font lines high.
        QTRY_VERIFY(g.rowHeight(1) >= 3 * lineHeight);
        QCOMPARE(g.rowHeight(0), 22);
        QCOMPARE(g.rowHeight(2), 22);
        // The rows below follow the grown row.
        QCOMPARE(g.rowViewportPosition(2), g.rowViewportPosition(1) + g.rowHeight(1));

        // A wider column needs fewer lines.
        const int tall = g.rowHeight(1);
        g.setColumnWidth(1, 360);
        // At 360 pixels the memo needs fewer lines, but the height never drops below the base 22.
        QTRY_VERIFY(g.rowHeight(1) < tall);
        QVERIFY(g.rowHeight(1) >= 22);

        // An edited text is measured again.
        g.setCell(1, 1, s("짧음"));
        // setCell measures the row again: short text returns row 1 to exactly 22, and a doubled
        // memo grows row 0.
        QTRY_COMPARE(g.rowHeight(1), 22);
        g.setCell(0, 1, kMemo + kMemo);
        QTRY_VERIFY(g.rowHeight(0) > 22);

        // Turning wrapping off gives every row the row height back.
        g.setOption(DataGrid::WordWrap, false);
        QTRY_COMPARE(g.rowHeight(0), 22);
    }

    void wrappedRowsAreMeasuredOnlyWhenShown()
    {
        // A hundred thousand memo rows. Measuring every one would be slow, so this checks that
        // only rows in view are measured.
        const int rows = 100000;
        QVector<QVariant> values;
        values.reserve(rows * 2);
        for (int r = 0; r < rows; ++r)
            values << QVariant(qlonglong(r)) << QVariant(kMemo);
        DataGrid g;
        DataGridColumn memo = col(s("비고"), s("REMARK"));
        memo.width = 120;
        g.setColumns({col(s("번호"), s("NO")), memo});
        g.setOption(DataGrid::WordWrap);
        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // The grid is filled after it is shown, so only the rows on screen come into view.
        g.fill(RowSet({s("NO"), s("REMARK")}, values));
        QTRY_VERIFY(g.rowHeight(0) > 22);
        // The last row is far out of view, so it keeps the base height until it is shown.
        QCOMPARE(g.rowHeight(rows - 1), 22); // out of sight, not measured yet
        // Making the last row current scrolls it into view, which gets it measured.
        g.setCurrentRow(rows - 1);
        QTRY_VERIFY(g.rowHeight(rows - 1) > 22);
        // The current row stays in view after its growth.
        QTRY_VERIFY(g.viewport()->rect().contains(g.visualRect(g.gridModel()->index(rows - 1, 1))));
    }
};

// QTEST_MAIN builds the QApplication the widgets need. The moc include is required because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestGridLook)
#include "tst_gridlook.moc"
