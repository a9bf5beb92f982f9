/*
 * Exercises ExportGridToExcel end to end. A DataGrid is filled through fillFixture or a RowSet,
 * and the guard's presenter supplies the save name and overwrite answers and records messages and
 * suggested names. The written file is read back with readXlsSheet or readXlsColumnWidths, or
 * walked record by record, to check its cells. A read-back sheet is a JSON array of rows, and each
 * cell is a [type, value] pair built by the helpers below. Row 0 holds the title, row 1 stays
 * empty, group caption rows come next when there are any, then the column titles, then the
 * records.
 */
#include "DataGrid.h"
#include "RowSet.h"
#include "TestSupport.h"
#include "XlsExport.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
// Wraps QString::fromUtf8 so the Korean literals in these tests are read as UTF-8.
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// Builds the [type, value] pair the sheet reader gives for one cell; the helpers below use type 1
// for text, 2 for numbers and 0 for an empty cell.
QJsonArray cell(int type, const QJsonValue &value) { return QJsonArray{type, value}; }
QJsonArray text(const QString &t) { return cell(1, t); }
QJsonArray number(double v) { return cell(2, v); }
// What xlrd gives for a cell the file holds no value for.
QJsonArray empty() { return cell(0, QString()); }

// A result as an inquiry shows it: text, a decimal, whole numbers (one of them
// empty on the second row, one a real zero), a code with leading zeros and a
// column to be hidden.
void fillFixture(DataGrid &g)
{
    // The twelve values form two rows of six, in the order of the six field names; the second
    // row's QTY is an invalid QVariant, which must come out as an empty cell, while its CNT is a
    // real 0.
    g.fill(RowSet({s("NAME"), s("AMT"), s("CNT"), s("HID"), s("QTY"), s("CODE")},
                  {s("스키 대여"), 12.5, qlonglong(-3), s("숨김값"), qlonglong(5), s("007"),
                   s("보드"), 7.0, qlonglong(0), s("x"), QVariant(), s("010")}),
           DataGridModel::FillMode::Positional);
    const QStringList titles = {s("이름"), s("금액"), s("수량"), s("숨김"), s("재고"), s("코드")};
    // Each column is read, retitled and written back with setColumn; the exported title row shows
    // these titles, not the field names.
    for (int i = 0; i < titles.size(); ++i) {
        DataGridColumn c = g.column(i);
        c.title = titles.at(i);
        g.setColumn(i, c);
    }
}
} // namespace

class TestXls : public QObject
{
    Q_OBJECT
private slots:
    void sheetReadsBack()
    {
        // The presenter answers the save dialog with nextSaveName and records messages, questions
        // and suggested names for the checks; each test builds its own, so nothing carries over
        // between slots.
        PresenterGuard presenter;
        QTemporaryDir dir;
        DataGrid g;
        fillFixture(g);
        // HID is hidden, so every exported row has five cells instead of six.
        g.setColumnVisible(3, false);
        g.setCurrentRow(1);
        // The typed name ends in .txt; the export replaces the extension, so report.xls is written
        // and report.txt never appears.
        presenter->nextSaveName = dir.filePath(QStringLiteral("report.txt"));
        QStringList status;
        const QString written =
            ExportGridToExcel(g, s("일일 장비대여 현황 조회,출력"), QStringLiteral("EBS060"),
                              [&status](const QString &t) { status << t; });
        QCOMPARE(written, dir.filePath(QStringLiteral("report.xls")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("report.txt"))));
        QVERIFY(status.isEmpty());
        QVERIFY(presenter->messages.isEmpty());
        QCOMPARE(g.currentRow(), 1);

        QString error;
        const QJsonArray sheet = readXlsSheet(written, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Five rows: title, empty spacer, column titles and the two records.
        QCOMPARE(sheet.size(), 5);
        // The title contains a comma and still comes back as a single text cell.
        QCOMPARE(sheet.at(0).toArray().at(0).toArray(), text(s("일일 장비대여 현황 조회,출력")));
        for (const QJsonValue &c : sheet.at(1).toArray())
            QCOMPARE(c.toArray().at(0).toInt(), 0); // row 1 stays empty
        QCOMPARE(sheet.at(2).toArray(), (QJsonArray{text(s("이름")), text(s("금액")), text(s("수량")),
                                                    text(s("재고")), text(s("코드"))}));
        // 12.5 comes back as text, while the whole numbers -3 and 5 are numbers and "007" keeps
        // its leading zeros as text.
        QCOMPARE(sheet.at(3).toArray(), (QJsonArray{text(s("스키 대여")), text(QStringLiteral("12.5")), number(-3),
                                                    number(5), text(QStringLiteral("007"))}));
        // The empty stock is no stock count of zero; the real zero stays a number.
        QCOMPARE(sheet.at(4).toArray(), (QJsonArray{text(s("보드")), number(7), number(0), empty(),
                                                    text(QStringLiteral("010"))}));
    }

    void columnsFollowTheDisplayOrder()
    {
        PresenterGuard presenter;
        QTemporaryDir dir;
        DataGrid g;
        fillFixture(g);
        g.horizontalHeader()->moveSection(5, 0); // the code column dragged to the front
        // A name with no extension gets .xls appended; the empty program id does not stop the
        // export.
        presenter->nextSaveName = dir.filePath(QStringLiteral("moved"));
        const QString written = ExportGridToExcel(g, s("조회"), QString(), [](const QString &) {});
        QCOMPARE(written, dir.filePath(QStringLiteral("moved.xls")));
        QString error;
        const QJsonArray sheet = readXlsSheet(written, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Moving a header section changes only the visual order; the export follows it, so the
        // code comes first in both the title row and the first record, and the name moves to index
        // 1.
        QCOMPARE(sheet.at(2).toArray().at(0).toArray(), text(s("코드")));
        QCOMPARE(sheet.at(3).toArray().at(0).toArray(), text(QStringLiteral("007")));
        QCOMPARE(sheet.at(3).toArray().at(1).toArray(), text(s("스키 대여")));
    }

    void extension_data()
    {
        // Each row maps a typed name to the saved one: another extension is replaced, only the
        // last one counts, none gets .xls added, and an upper-case .XLS is kept as typed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("other extension replaced") << QStringLiteral("a.txt") << QStringLiteral("a.xls");
        QTest::newRow("upper case kept") << QStringLiteral("a.XLS") << QStringLiteral("a.XLS");
        QTest::newRow("no extension") << QStringLiteral("a") << QStringLiteral("a.xls");
        QTest::newRow("only the last extension") << QStringLiteral("a.b.csv") << QStringLiteral("a.b.xls");
    }
    void extension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        PresenterGuard presenter;
        QTemporaryDir dir;
        DataGrid g;
        fillFixture(g);
        presenter->nextSaveName = dir.filePath(typed);
        // Both the returned path and the file on disk must carry the saved name.
        QCOMPARE(ExportGridToExcel(g, s("조회"), QString(), [](const QString &) {}), dir.filePath(saved));
        QVERIFY(QFile::exists(dir.filePath(saved)));
    }

    void refusalsAndFailures()
    {
        PresenterGuard presenter;
        QTemporaryDir dir;
        DataGrid g;
        fillFixture(g);
        QStringList status;
        const auto keep = [&status](const QString &t) { status << t; };

        presenter->nextSaveName.clear(); // the dialog was cancelled
        QCOMPARE(ExportGridToExcel(g, s("조회"), QString(), keep), QString());
        // A cancelled dialog gives an empty path and is reported only through the status callback.
        QCOMPARE(status, QStringList{s("저장할 파일 이름을 지정하지 않았습니다.")});

        // An existing file makes the export ask before writing; the queued answer false keeps the
        // seven bytes written here untouched.
        const QString path = dir.filePath(QStringLiteral("old.xls"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("earlier");
        f.close();
        presenter->nextSaveName = path;
        presenter->answers = {false};
        QCOMPARE(ExportGridToExcel(g, s("조회"), QString(), keep), QString());
        QCOMPARE(presenter->questions, QStringList{s("이미 존재하는 파일입니다.\r새 내용으로 덮어쓸까요?")});
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("earlier"));
        f.close();
        // Agreeing overwrites the file; more than 100 bytes shows a workbook replaced the earlier
        // text.
        presenter->answers = {true};
        QCOMPARE(ExportGridToExcel(g, s("조회"), QString(), keep), path);
        QVERIFY(QFileInfo(path).size() > 100);

        // A folder that does not exist cannot be written into, so the export returns empty and
        // shows the save-failure message.
        presenter->nextSaveName = dir.filePath(QStringLiteral("no/such/folder/x.xls"));
        QCOMPARE(ExportGridToExcel(g, s("조회"), QString(), keep), QString());
        QCOMPARE(presenter->lastText(), s("Excel 파일로 저장할 수 없습니다."));
    }

    void groupCaptionsTakeRowsAboveTheTitles()
    {
        PresenterGuard presenter;
        QTemporaryDir dir;
        DataGrid g;
        fillFixture(g);
        // "금액" and "수량" under 판매 > 대여, "재고" under 판매 only; the hidden
        // column between them does not break the caption; a button column is left out.
        const QList<QStringList> groups = {{}, {s("판매"), s("대여")}, {s("판매"), s("대여")}, {s("판매"), s("대여")},
                                           {s("판매")}, {}};
        // under() gives the column with the listed group path, which setColumn stores back.
        for (int i = 0; i < groups.size(); ++i)
            g.setColumn(i, g.column(i).under(groups.at(i)));
        g.setColumnVisible(3, false);
        // The appended button column carries its own group, yet neither it nor that caption
        // appears in any exported row.
        DataGridColumn cancel;
        cancel.action = DataGridColumn::Action::Button;
        cancel.buttonText = s("취소");
        cancel.groups = {s("작업")};
        g.addColumn(cancel);
        presenter->nextSaveName = dir.filePath(QStringLiteral("grouped.xls"));
        const QString written = ExportGridToExcel(g, s("조회"), QString(), [](const QString &) {});
        QVERIFY(!written.isEmpty());

        QString error;
        const QJsonArray sheet = readXlsSheet(written, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Seven rows: title, spacer, one caption row per group level, the titles and two records.
        QCOMPARE(sheet.size(), 7);
        // The outer caption repeats over every column under it, QTY included; NAME and CODE have
        // no group and stay empty.
        QCOMPARE(sheet.at(2).toArray(), (QJsonArray{empty(), text(s("판매")), text(s("판매")), text(s("판매")), empty()}));
        // Only AMT and CNT have a second level; QTY has one level, so its cell here is empty
        // rather than repeating the outer caption.
        QCOMPARE(sheet.at(3).toArray(), (QJsonArray{empty(), text(s("대여")), text(s("대여")), empty(), empty()}));
        QCOMPARE(sheet.at(4).toArray(), (QJsonArray{text(s("이름")), text(s("금액")), text(s("수량")),
                                                    text(s("재고")), text(s("코드"))}));
        QCOMPARE(sheet.at(5).toArray(), (QJsonArray{text(s("스키 대여")), text(QStringLiteral("12.5")), number(-3),
                                                    number(5), text(QStringLiteral("007"))}));
        QCOMPARE(sheet.at(6).toArray().at(0).toArray(), text(s("보드")));
    }

    // Where a right-aligned text stops being a number: a lone minus, and digit
    // runs past what a double holds exactly, stay text.
    void numberBoundaries_data()
    {
        // Each row pairs a text held by the grid with the cell the sheet must give back for it.
        QTest::addColumn<QString>("cellText");
        QTest::addColumn<QJsonArray>("expected");
        QTest::newRow("lone minus stays text") << QStringLiteral("-") << text(QStringLiteral("-"));
        QTest::newRow("15 digits are a number") << QStringLiteral("123456789012345") << number(123456789012345.0);
        QTest::newRow("16 digits stay text") << QStringLiteral("1234567890123456") << text(QStringLiteral("1234567890123456"));
        QTest::newRow("minus and 15 digits are a number") << QStringLiteral("-123456789012345") << number(-123456789012345.0);
        QTest::newRow("minus and 16 digits stay text") << QStringLiteral("-1234567890123456")
                                                        << text(QStringLiteral("-1234567890123456"));
        // Leading zeros do not keep a right-aligned text from being a number: 0042 is written as
        // 42.
        QTest::newRow("leading zeros of a number") << QStringLiteral("0042") << number(42);
    }
    void numberBoundaries()
    {
        QFETCH(QString, cellText);
        QFETCH(QJsonArray, expected);
        PresenterGuard presenter;
        QTemporaryDir dir;
        DataGrid g;
        // One field and one record, so the value lands on sheet row 3, after the title, the spacer
        // and the titles.
        g.fill(RowSet({QStringLiteral("V")}, {QVariant(cellText)}));
        DataGridColumn c = g.column(0);
        // Right alignment is what makes the export read the text as a number.
        c.alignment = Qt::AlignRight;
        g.setColumn(0, c);
        presenter->nextSaveName = dir.filePath(QStringLiteral("b.xls"));
        const QString written = ExportGridToExcel(g, s("조회"), QString(), [](const QString &) {});
        QString error;
        const QJsonArray sheet = readXlsSheet(written, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(sheet.at(3).toArray().at(0).toArray(), expected);
    }

    // The last row a sheet can address is still written; one more is refused
    // rather than wrapped onto the top of the sheet.
    void rowLimit_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("written");
        // Three sheet rows go to the title, the spacer and the titles, so MaxRows - 3 records end
        // exactly on row MaxRows - 1.
        QTest::newRow("rows up to the last addressable row") << XlsWriter::MaxRows - 3 << true;
        QTest::newRow("one row more") << XlsWriter::MaxRows - 2 << false;
    }
    void rowLimit()
    {
        QFETCH(int, records);
        QFETCH(bool, written);
        PresenterGuard presenter;
        QTemporaryDir dir;
        DataGrid g;
        QVector<QVariant> values;
        values.reserve(records);
        // The values run from 1 to records, so the last record's value equals records.
        for (int r = 0; r < records; ++r)
            values << QVariant(qlonglong(r + 1));
        g.fill(RowSet({QStringLiteral("N")}, values));
        const QString path = dir.filePath(QStringLiteral("big.xls"));
        presenter->nextSaveName = path;
        // A refused export returns an empty path and leaves no file behind.
        QCOMPARE(ExportGridToExcel(g, s("조회"), QString(), [](const QString &) {}), written ? path : QString());
        QCOMPARE(QFile::exists(path), written);
        if (!written) {
            // The refusal message names the limit, MaxRows - 3 records.
            QCOMPARE(presenter->lastText(),
                     s("Excel 파일로 저장할 수 없습니다.\r한 파일에는 %1건까지 저장할 수 있습니다.").arg(XlsWriter::MaxRows - 3));
            return;
        }
        QVERIFY(presenter->messages.isEmpty());
        // xlrd reads this kind of sheet only up to row 16383, so the records are
        // walked here: every record has its own row, the last one on the last row.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QSet<int> numberRows;
        int lastRow = -1;
        double lastValue = 0;
        // The bytes are walked as records: a 16-bit little-endian type, a 16-bit length, then that
        // many bytes; the loop stops when fewer than four bytes remain for a header.
        for (qsizetype at = 0; at + 4 <= bytes.size();) {
            const auto type = qFromLittleEndian<quint16>(bytes.constData() + at);
            const auto length = qFromLittleEndian<quint16>(bytes.constData() + at + 2);
            // For type 0x0203 the row is read at offset 4 and an 8-byte little-endian double at
            // offset 10 of the record.
            if (type == 0x0203) {
                lastRow = qFromLittleEndian<quint16>(bytes.constData() + at + 4);
                numberRows.insert(lastRow);
                lastValue = qFromLittleEndian<double>(bytes.constData() + at + 10);
            }
            at += 4 + length;
        }
        // numberRows is a set, so its size equals records only if no two records share a row, that
        // is, none wrapped.
        QCOMPARE(numberRows.size(), records);
        QCOMPARE(lastRow, XlsWriter::MaxRows - 1);
        QCOMPARE(lastValue, double(records));
    }

    // Columns are as wide as in the grid and never narrower than their longest
    // text, so a phone number in a narrow column is shown whole.
    void columnWidthsFitTheText()
    {
        PresenterGuard presenter;
        QTemporaryDir dir;
        DataGrid g;
        // The eight values form two rows of four.
        g.fill(RowSet({QStringLiteral("TEL"), QStringLiteral("NAME"), QStringLiteral("HID"), QStringLiteral("KNAME")},
                      {s("010-1234-5678"), s("a"), s("x"), s("홍길동"),
                       s("02-123-4567"), s("b"), s("y"), s("김수한무거북이와두루미")}),
               DataGridModel::FillMode::Positional);
        // TEL at 40 pixels is narrower than its 13-character text and KNAME at 20 pixels narrower
        // than 11 Korean letters; NAME at 210 pixels is wider than its text.
        g.setColumnWidth(0, 40);
        g.setColumnWidth(1, 210);
        g.setColumnWidth(3, 20);
        // The hidden column 2 leaves three widths.
        g.setColumnVisible(2, false);
        presenter->nextSaveName = dir.filePath(QStringLiteral("w.xls"));
        const QString written = ExportGridToExcel(g, s("조회"), QString(), [](const QString &) {});
        QString error;
        const QVector<double> widths = readXlsColumnWidths(written, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(widths.size(), 3);
        QVERIFY2(widths.at(0) >= 14, qPrintable(QString::number(widths.at(0)))); // 13 characters and a margin
        QCOMPARE(widths.at(1), 30.0);                                            // 210 pixels of the grid
        QVERIFY2(widths.at(2) >= 23, qPrintable(QString::number(widths.at(2)))); // 11 Korean letters, two cells each
    }

    void saveDialogStartsInTheDocumentsFolder()
    {
        PresenterGuard presenter;
        QTemporaryDir dir;
        DataGrid g;
        fillFixture(g);
        presenter->nextSaveName = dir.filePath(QStringLiteral("d.xls"));
        // The return value is not needed; only the name offered to the save dialog is checked.
        ExportGridToExcel(g, s("조회"), QStringLiteral("EBS060"), [](const QString &) {});
        QCOMPARE(presenter->suggestedNames.size(), 1);
        const QFileInfo proposed(presenter->suggestedNames.first());
        // The program id passed as the third argument becomes the proposed file name.
        QCOMPARE(proposed.fileName(), QStringLiteral("EBS060"));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The proposed folder is the Documents location when it exists, and the home folder
        // otherwise.
        QCOMPARE(proposed.absolutePath(), QDir(documents).exists() ? documents : QDir::homePath());
    }
};

QTEST_MAIN(TestXls)
#include "tst_xls.moc"
