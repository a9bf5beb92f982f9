/*
 * Shows a report design as paged output on screen, in a print preview, on the default printer or
 * as a PDF. Open loads the design from a file or an HTTP server, binds the "/rp" parameters and
 * runs each section's statement. build then makes one Report per non-empty section, with title,
 * column header, detail, optional chart summary and page footer bands. Each section's rows come
 * from ReportRows, which adds subtotal and total rows marked by a level field. The pages of all
 * sections are kept in one list of (report, page) references, which drives paging, printing,
 * preview and export. Any failure clears the pages and shows a message instead.
 */
#include "ReportViewer.h"
#include "DataGridModel.h"
#include "DbError.h"
#include "IniFile.h"
#include "Presenter.h"
#include "ReadOnlySelect.h"
#include "Report.h"
#include "ReportColumns.h"
#include "ReportDataSource.h"
#include "WaitCursor.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include "ZZI000.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

namespace {
// This extra field is appended to every row. The detail shading and the charts read it.
const QString kLevel = QStringLiteral("__LEVEL"); // 0 detail, 1 subtotal, 2 total

// Turns an eight-character value into dashed form, so 12345678 becomes 1234-56-78. Values of other
// lengths pass through unchanged.
QString compactToDashed(const QString &v)
{
    return v.size() == 8 ? v.left(4) + u'-' + v.mid(4, 2) + u'-' + v.mid(6, 2) : v;
}

// Empty or non-numeric values count as 0, so sums and charts skip them instead of failing.
double number(const QVariant &v)
{
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok ? d : 0;
}
} // namespace

// The rows a section prints: the statement's rows with the subtotal and total
// rows the design asks for, each marked by its level.
class ReportRows : public ReportDataSource
{
public:
    // Copies every statement row. When a group field is set, it inserts a level-1 row holding the
    // running sums each time that field's value changes, and again after the last row. If a total
    // label is given, a level-2 grand total row follows. In these added rows only the Sum columns
    // and the first column, which carries the label, are filled; other fields stay null.
    ReportRows(const RowSet &rows, const ReportDesign::Section &section)
    {
        m_fields = rows.fields();
        m_fields << kLevel;
        // The level is always the last field, which level() relies on.
        const int levelAt = int(m_fields.size()) - 1;
        QList<int> sums;
        // Sum columns whose field is missing from the result are skipped.
        for (const ReportDesign::Column &c : section.columns)
            if (c.format == ReportDesign::Format::Sum && rows.fieldIndex(c.field) >= 0)
                sums << rows.fieldIndex(c.field);
        // The first column carries the group and total labels. The column list is non-empty
        // because parse rejects a section without columns.
        const int labelAt = rows.fieldIndex(section.columns.first().field);
        const int groupAt = section.groupField.isEmpty() ? -1 : rows.fieldIndex(section.groupField);
        auto totalRow = [&](const QVector<double> &totals, const QString &label, int level) {
            QVector<QVariant> r(m_fields.size());
            for (int i = 0; i < sums.size(); ++i)
                r[sums.at(i)] = totals.at(i);
            if (labelAt >= 0)
                r[labelAt] = label;
            r[levelAt] = level;
            m_rows.append(r);
        };
        QVector<double> group(sums.size()), total(sums.size());
        for (int row = 0; row < rows.rowCount(); ++row) {
            // For example, with group values A, A, B, the subtotal for A goes in before the first
            // B row, and the group sums are then zeroed for B.
            if (groupAt >= 0 && row > 0 && rows.value(row, groupAt) != rows.value(row - 1, groupAt)) {
                totalRow(group, section.groupLabel, 1);
                group.fill(0);
            }
            QVector<QVariant> r(m_fields.size());
            for (int c = 0; c < rows.fieldCount(); ++c)
                r[c] = rows.value(row, c);
            r[levelAt] = 0;
            m_rows.append(r);
            for (int i = 0; i < sums.size(); ++i) {
                group[i] += number(rows.value(row, sums.at(i)));
                total[i] += number(rows.value(row, sums.at(i)));
            }
        }
        // An empty result gets neither subtotal nor total rows.
        if (groupAt >= 0 && rows.rowCount() > 0)
            totalRow(group, section.groupLabel, 1);
        if (!section.totalLabel.isEmpty() && rows.rowCount() > 0)
            totalRow(total, section.totalLabel, 2);
    }

    bool open() override
    {
        // open resets the cursor before the first row, so next must be called before value returns
        // anything.
        m_at = -1;
        return true;
    }
    bool next() override { return ++m_at < m_rows.size(); }
    QVariant value(const QString &field) const override
    {
        // Before the first next, or after the last row, value gives a null QVariant.
        if (m_at < 0 || m_at >= m_rows.size())
            return {};
        // The name is upper-cased before lookup. It therefore matches only fields that the RowSet
        // names in upper case, plus __LEVEL.
        const qsizetype i = m_fields.indexOf(field.toUpper());
        return i < 0 ? QVariant() : m_rows.at(m_at).at(i);
    }
    int count() const override { return int(m_rows.size()); }
    // The detail rows (level 0) for charts.
    QVariant at(int row, const QString &field) const
    {
        const qsizetype i = m_fields.indexOf(field.toUpper());
        // This gives random access by row index, independent of the cursor. row must be in range.
        return i < 0 ? QVariant() : m_rows.at(row).at(i);
    }
    // Reads the level from the last field of the row.
    int level(int row) const { return m_rows.at(row).last().toInt(); }

private:
    QStringList m_fields;
    QList<QVector<QVariant>> m_rows;
    int m_at = -1;
};

// The page on screen, painted by the report engine at the zoom of the viewer.
class ReportPageView : public QWidget
{
public:
    using QWidget::QWidget;
    Report *report = nullptr;
    // With no report set, or page -1, nothing is painted.
    int page = -1;
    qreal scale = 1;
    QSizeF pageSize;

    void refresh()
    {
        // The widget's size is the page size times the scale. An invalid size collapses to 0x0 so
        // nothing shows.
        const QSize s = (pageSize * scale).toSize();
        setFixedSize(s.isValid() ? s : QSize(0, 0));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!report || page < 0)
            return;
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Scaling the painter lets the report paint in its own page units at any zoom.
        p.scale(scale, scale);
        report->paintPage(p, page);
    }
};

namespace {
// A chart over the detail rows of a section: bars or lines per label, or the
// split of the first value over the labels.
void paintChart(QPainter &p, const QRectF &area, const ReportRows &rows, const ReportDesign::Chart &chart,
                const QStringList &legends)
{
    QStringList labels;
    QList<QVector<double>> values; // per value field, per label
    for (int f = 0; f < chart.valueFields.size(); ++f)
        values.append(QVector<double>());
    // Only detail rows are charted. They are summed per distinct label in order of first
    // appearance, so repeated labels merge. For example, rows (A,3), (B,1), (A,2) give labels A
    // and B with 5 and 1.
    for (int r = 0; r < rows.count(); ++r) {
        if (rows.level(r) != 0)
            continue;
        const QString label = rows.at(r, chart.labelField).toString();
        qsizetype at = labels.indexOf(label);
        if (at < 0) {
            labels << label;
            at = labels.size() - 1;
            for (auto &v : values)
                v.append(0);
        }
        for (int f = 0; f < chart.valueFields.size(); ++f)
            values[f][at] += number(rows.at(r, chart.valueFields.at(f)));
    }
    // Series and slices cycle through these six colors.
    const QColor palette[] = {QColor(0x3b, 0x6e, 0xb4), QColor(0xe0, 0x7b, 0x39), QColor(0x5a, 0xa4, 0x69),
                              QColor(0xc4, 0x4e, 0x52), QColor(0x86, 0x6a, 0xb0), QColor(0x9c, 0x8b, 0x4a)};
    p.save();
    p.setFont(ReportFont(QStringLiteral("굴림"), 12, true));
    p.drawText(QRectF(area.left(), area.top(), area.width(), 20), Qt::AlignCenter, chart.title);
    p.setFont(ReportFont(QStringLiteral("굴림"), 10));
    // The plot leaves 60 on the left for the axis value, 26 at the top for the title and 36 at the
    // bottom for labels and legends.
    const QRectF plot = area.adjusted(60, 26, -10, -36);
    // With no detail rows, only the title is drawn.
    if (labels.isEmpty()) {
        p.restore();
        return;
    }
    // A split chart uses only the first value field. Negative values count as zero.
    if (chart.kind == ReportDesign::ChartKind::Split) {
        double sum = 0;
        for (double v : values.first())
            sum += qMax(0.0, v);
        // The pie is a square whose side is the smaller of the plot height and half the plot
        // width. The key sits to its right.
        const qreal d = qMin(plot.height(), plot.width() / 2);
        const QRectF pie(plot.left(), plot.top(), d, d);
        // Angles are in sixteenths of a degree. Slices start at the top and run clockwise, because
        // each span is negative.
        int start = 90 * 16;
        // A total of zero draws no slices.
        for (int i = 0; i < labels.size() && sum > 0; ++i) {
            // For example, a value of 25 out of a total of 100 spans 1440 sixteenths, a quarter
            // turn.
            const int span = int(std::lround(qMax(0.0, values.first().at(i)) / sum * 360 * 16));
            p.setBrush(palette[i % 6]);
            p.setPen(Qt::white);
            p.drawPie(pie, start, -span);
            start -= span;
            p.setPen(Qt::black);
            const QRectF key(pie.right() + 20, plot.top() + i * 16, plot.width() - d - 20, 14);
            p.fillRect(QRectF(key.left(), key.top() + 3, 10, 10), palette[i % 6]);
            p.drawText(key.adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1  %2 (%3%)")
                           .arg(labels.at(i), DataGridModel::groupThousands(QString::number(values.first().at(i), 'f', 0)))
                           .arg(values.first().at(i) / sum * 100, 0, 'f', 1));
        }
        p.restore();
        return;
    }
    // The axis runs from 0 to the largest value in any series. When nothing is positive the top is
    // set to 1, so the height division has a nonzero divisor.
    double top = 0;
    for (const auto &v : values)
        for (double x : v)
            top = qMax(top, x);
    if (top <= 0)
        top = 1;
    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawText(QRectF(area.left(), plot.top() - 8, 56, 16), Qt::AlignRight | Qt::AlignVCenter,
               DataGridModel::groupThousands(QString::number(top, 'f', 0)));
    // Each label gets an equal slot.
    const qreal slot = plot.width() / labels.size();
    const int series = int(values.size());
    for (int i = 0; i < labels.size(); ++i)
        p.drawText(QRectF(plot.left() + i * slot, plot.bottom() + 2, slot, 16), Qt::AlignCenter, labels.at(i));
    for (int s = 0; s < series; ++s) {
        p.setPen(QPen(palette[s % 6], 2));
        p.setBrush(palette[s % 6]);
        QPolygonF line;
        for (int i = 0; i < labels.size(); ++i) {
            const qreal h = plot.height() * values.at(s).at(i) / top;
            if (chart.kind == ReportDesign::ChartKind::Bars) {
                // The bars of all series share 70% of the slot, leaving 15% on each side. For
                // example, a slot 100 wide with two series gives bars 35 wide.
                const qreal w = slot * 0.7 / series;
                p.drawRect(QRectF(plot.left() + i * slot + slot * 0.15 + s * w, plot.bottom() - h, w, h));
            } else {
                // Line points sit at the slot centres.
                line << QPointF(plot.left() + (i + 0.5) * slot, plot.bottom() - h);
            }
        }
        if (!line.isEmpty())
            p.drawPolyline(line);
        p.setPen(Qt::black);
        // Legends sit in 120-wide cells along the bottom of the area, one per series.
        p.drawText(QRectF(plot.left() + s * 120, area.bottom() - 16, 116, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("■ ") + legends.value(s));
    }
    p.restore();
}
} // namespace

ReportViewer::ReportViewer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Rdviewer401"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 0);
    // Buttons never take focus and are added to the bar in the order they are created.
    auto button = [&](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);
        bar->addWidget(b);
        return b;
    };
    QPushButton *first = button("btnFirst", QStringLiteral("처음"));
    QPushButton *prev = button("btnPrev", QStringLiteral("이전"));
    m_lblPage = new QLabel(this);
    m_lblPage->setObjectName(QStringLiteral("lblPage"));
    m_lblPage->setMinimumWidth(70);
    m_lblPage->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_lblPage);
    QPushButton *next = button("btnNext", QStringLiteral("다음"));
    QPushButton *last = button("btnLast", QStringLiteral("마지막"));
    // The navigation buttons are kept together so updateView can enable them as a group.
    m_pageButtons = {first, prev, next, last};
    m_cboZoom = new QComboBox(this);
    m_cboZoom->setObjectName(QStringLiteral("cboZoom"));
    // Each zoom item stores its percent as data. The fit-width item stores 0, which both the
    // handler and updateView treat as auto-adjust.
    for (int z : {50, 75, 90, 100, 125, 150, 200})
        m_cboZoom->addItem(QStringLiteral("%1%").arg(z), z);
    m_cboZoom->addItem(QStringLiteral("폭 맞춤"), 0);
    bar->addWidget(m_cboZoom);
    bar->addStretch();
    m_outputButtons = {button("btnPreview", QStringLiteral("미리보기")), button("btnPrint", QStringLiteral("인쇄")),
                       button("btnPdf", QStringLiteral("PDF 저장"))};
    layout->addLayout(bar);

    m_stack = new QStackedWidget(this);
    m_lblMessage = new QLabel(this);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    m_lblMessage->setAlignment(Qt::AlignCenter);
    m_lblMessage->setWordWrap(true);
    m_lblMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_view = new ReportPageView;
    m_view->setObjectName(QStringLiteral("pagReport"));
    m_scroll->setWidget(m_view);
    m_stack->addWidget(m_lblMessage);
    m_stack->addWidget(m_scroll);
    layout->addWidget(m_stack, 1);

    connect(first, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(prev, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(last, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
    // Choosing fit width turns auto-adjust on. Choosing a percent turns it off and sets that zoom.
    connect(m_cboZoom, &QComboBox::activated, this, [this](int index) {
        const int z = m_cboZoom->itemData(index).toInt();
        if (z == 0) {
            m_autoAdjust = 1;
            updateView();
        } else {
            m_autoAdjust = 0;
            m_zoom = z;
            updateView();
        }
    });
    connect(m_outputButtons.at(0), &QPushButton::clicked, this, [this] { preview(); });
    connect(m_outputButtons.at(1), &QPushButton::clicked, this, [this] { print(); });
    connect(m_outputButtons.at(2), &QPushButton::clicked, this, [this] { savePdf(); });
    // The viewer starts in the message state with empty text, so every button is disabled until a
    // report opens.
    fail(QString());
}

ReportViewer::~ReportViewer() = default;

// A nonzero value fits the page to the viewport width. Each call is reported through the called
// signal as text.
void ReportViewer::setAutoAdjust(int value)
{
    Q_EMIT called(QStringLiteral("AutoAdjust %1").arg(value));
    m_autoAdjust = value;
    updateView();
}

void ReportViewer::setZoomRatio(int percent)
{
    Q_EMIT called(QStringLiteral("ZoomRatio %1").arg(percent));
    // The zoom is clamped to 10..400 percent, so 500 becomes 400.
    m_zoom = qBound(10, percent, 400);
    updateView();
}

QString ReportViewer::message() const
{
    // The message is empty while a page is shown.
    return m_stack->currentWidget() == m_lblMessage ? m_lblMessage->text() : QString();
}

// Drops every page, report and row source, and leaves the message page showing. It returns false
// so callers can return fail(...) directly.
bool ReportViewer::fail(const QString &text)
{
    m_pages.clear();
    m_reports.clear();
    m_rows.clear();
    m_view->report = nullptr;
    m_lblMessage->setText(text);
    m_stack->setCurrentWidget(m_lblMessage);
    updateView();
    return false;
}

QString ReportViewer::fetch(const QString &location, bool *ok)
{
    *ok = false;
    const QUrl url = QUrl::fromUserInput(location);
    const bool remote = location.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                        || location.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    if (!remote) {
        const QString path = location.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ? url.toLocalFile() : location;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("보고서 파일을 찾을 수 없습니다.\n%1").arg(path));
            return {};
        }
        *ok = true;
        return QString::fromUtf8(file.readAll());
    }
    // The report server is asked while the user waits, as for any search.
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // The timeout is held in seconds and converted to milliseconds here.
    request.setTransferTimeout(m_timeoutSeconds * 1000);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The local loop waits for the reply without processing user input, so the call returns only
    // once the request finishes or times out.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();
    // A 404 status or a content-not-found error gets its own message. Any other network error, or
    // any status of 400 or above, is reported as a connection failure.
    if (status == 404 || error == QNetworkReply::ContentNotFoundError) {
        fail(QStringLiteral("보고서 서버에 보고서 파일이 없습니다.\n%1").arg(url.toDisplayString()));
        return {};
    }
    if (error != QNetworkReply::NoError || status >= 400) {
        fail(QStringLiteral("보고서 서버에 연결할 수 없습니다.\n%1\n\n에러내용: %2")
                 .arg(url.toDisplayString(), errorText));
        return {};
    }
    *ok = true;
    return QString::fromUtf8(body);
}

bool ReportViewer::Open(const QString &location, const QString &parameters)
{
    Q_EMIT called(QStringLiteral("Open %1 %2").arg(location, parameters));
    WaitCursor wait;
    bool ok = false;
    const QString text = fetch(location, &ok);
    if (!ok)
        return false;
    QString error;
    ReportDesign design = ReportDesign::parse(text, &error);
    // parse leaves the error empty only for a usable design.
    if (!error.isEmpty())
        return fail(QStringLiteral("보고서 양식이 올바르지 않습니다.\n%1\n%2").arg(location, error));
    m_design = design;
    // The parameter string is split and bound by position. For example, "/rp [A] [B]" binds B to
    // the PARAM at position 2.
    const QVariantHash values = m_design.bind(ReportDesign::splitParameters(parameters));
    // A session set on the viewer is used if there is one; otherwise Db() supplies it.
    Session &session = m_session ? *m_session : Db();
    std::vector<RowSet> results;
    bool anyRows = false;
    // Statements run in section order, so results[i] belongs to section i. The first database
    // error stops the loop and shows its message.
    try {
        for (const ReportDesign::Section &s : std::as_const(m_design.sections)) {
            results.push_back(ReadOnlySelect::select(session, s.sql, values));
            anyRows = anyRows || !results.back().isEmpty();
        }
    } catch (const DbError &e) {
        return fail(QStringLiteral("보고서 자료를 읽지 못했습니다.\n\n에러내용: %1").arg(e.message()));
    }
    // The report is refused only when every section is empty. Otherwise build skips the empty
    // sections.
    if (!anyRows)
        return fail(QStringLiteral("%1\n\n조회할 내용이 없습니다.").arg(m_design.title));
    build(values, results);
    m_stack->setCurrentWidget(m_scroll);
    showPage(0);
    return true;
}

void ReportViewer::build(const QVariantHash &values, const std::vector<RowSet> &results)
{
    m_reports.clear();
    m_rows.clear();
    m_pages.clear();
    // One numbering record is shared by every footer of every section. This lets the page total be
    // set after all sections are paginated, and fixes printedAt once so all pages show the same
    // time.
    struct Numbering { int total = 0; QDateTime printedAt; };
    auto numbering = std::make_shared<Numbering>();
    numbering->printedAt = QDateTime::currentDateTime();
    for (int s = 0; s < int(results.size()); ++s) {
        const ReportDesign::Section &section = m_design.sections.at(s);
        // An empty section makes no report and no pages.
        if (results.at(s).isEmpty())
            continue;
        auto rows = std::make_unique<ReportRows>(results.at(s), section);
        auto report = std::make_unique<Report>();
        report->setOrientation(m_design.orientation);
        report->setDocumentName(m_design.title);
        const qreal width = report->contentWidth();

        ReportBand &title = report->band(ReportBand::Kind::Title, QStringLiteral("qrbTitle"), 40);
        title.addLabel(QStringLiteral("qrlTitle"), QRectF(0, 0, width, 34), m_design.title,
                       ReportFont(QStringLiteral("굴림"), 22, true), Qt::AlignCenter);
        // Condition lines and the section caption follow the title at 18 per line, and the band
        // grows to fit them. For example, two lines give a height of 40 + 36 + 6 = 82.
        qreal y = 40;
        QStringList lines;
        for (const QString &c : std::as_const(m_design.conditions))
            lines << ReportDesign::fill(c, values);
        if (!section.caption.isEmpty())
            lines << QStringLiteral("[ %1 ]").arg(section.caption);
        for (int i = 0; i < lines.size(); ++i, y += 18)
            title.addLabel(QStringLiteral("qrlCondition%1").arg(i), QRectF(0, y, width, 18), lines.at(i),
                           ReportFont(QStringLiteral("굴림"), 12));
        title.setHeight(y + 6);

        QList<ReportColumn> columns;
        for (const ReportDesign::Column &c : section.columns)
            columns.append({c.field, c.title, c.width, c.alignment, c.groups, 0});
        ReportBand &header = report->band(ReportBand::Kind::ColumnHeader, QStringLiteral("qrbColumnHeader"));
        ReportBand &detail = report->band(ReportBand::Kind::Detail, QStringLiteral("qrbDetail"));
        // Subtotal and total rows are shaded; the shade goes first, under the text.
        ReportRows *source = rows.get();
        ReportElement shade;
        shade.name = QStringLiteral("qrsLevel");
        shade.kind = ReportElement::Kind::Custom;
        shade.rect = QRectF(0, 0, width, 18);
        // The shade reads the level of the current row at paint time. Level 1 gets the lighter
        // gray and level 2 the darker; detail rows are left unfilled.
        shade.paint = [source](QPainter &p, const QRectF &r) {
            const int level = source->value(kLevel).toInt();
            if (level > 0)
                p.fillRect(r, level == 1 ? QColor(0xf2, 0xf2, 0xf2) : QColor(0xdd, 0xdd, 0xdd));
        };
        detail.add(shade);
        LayoutReportColumns(header, detail, width, columns);
        for (const ReportDesign::Column &c : section.columns) {
            ReportElement *e = detail.find(QStringLiteral("qrd") + c.field + QStringLiteral("_0"));
            if (!e)
                continue;
            // Number and Sum columns show thousands grouping. Date columns replace the field text
            // with its dashed form.
            if (c.format == ReportDesign::Format::Number || c.format == ReportDesign::Format::Sum)
                e->thousands = true;
            else if (c.format == ReportDesign::Format::Date)
                e->compute = [source, field = c.field](const ReportContext &) {
                    return compactToDashed(source->text(field));
                };
        }
        if (section.chart.kind != ReportDesign::ChartKind::None) {
            ReportBand &summary = report->band(ReportBand::Kind::Summary, QStringLiteral("qrbSummary"), 290);
            ReportElement chart;
            chart.name = QStringLiteral("qrcChart");
            chart.kind = ReportElement::Kind::Custom;
            chart.rect = QRectF(0, 20, width, 260);
            QStringList legends;
            // A series legend is the column's last caption followed by its title when the value
            // field is one of the section's columns. Otherwise it is the field name.
            for (const QString &f : section.chart.valueFields) {
                QString legend = f;
                for (const ReportDesign::Column &c : section.columns)
                    if (c.field == f)
                        legend = (c.groups.isEmpty() ? QString() : c.groups.last() + u' ') + c.title;
                legends << legend;
            }
            // The chart copies the chart spec and legends but holds the row source by pointer.
            // m_rows keeps that source alongside the report in m_reports.
            chart.paint = [source, figure = section.chart, legends](QPainter &p, const QRectF &r) {
                paintChart(p, r, *source, figure, legends);
            };
            summary.add(chart);
        }
        ReportBand &footer = report->band(ReportBand::Kind::PageFooter, QStringLiteral("qrbPageFooter"), 20);
        footer.addLine(QStringLiteral("qrsFooter"), QPointF(0, 2), QPointF(width, 2), 0.5);
        // Pages are numbered through all sections; the offset is known once the
        // earlier sections are paginated, the total once all are.
        auto offset = std::make_shared<int>(0);
        // The page text is the offset plus the page within this section, over the overall total.
        // For example, the second page of a section that follows three earlier pages reads "5 /
        // total".
        ReportElement &page = footer.addLabel(QStringLiteral("qrlPage"), QRectF(0, 4, width, 16), QString(),
                                              ReportFont(QStringLiteral("굴림"), 11), Qt::AlignRight | Qt::AlignVCenter);
        page.compute = [numbering, offset](const ReportContext &c) {
            return QStringLiteral("%1 / %2").arg(*offset + c.page).arg(numbering->total);
        };
        // The printed-time label sits in the left half of the same footer line as the
        // right-aligned page label.
        ReportElement &printed = footer.addLabel(QStringLiteral("qrlPrinted"), QRectF(0, 4, width / 2, 16), QString(),
                                                 ReportFont(QStringLiteral("굴림"), 11));
        printed.compute = [numbering](const ReportContext &) {
            return QStringLiteral("출력일시: ") + numbering->printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        };
        report->setDataSource(rows.get());
        const int pages = report->paginate();
        *offset = int(m_pages.size());
        // Each page is recorded as (index of this report, page within it), extending the one
        // running list across sections.
        for (int i = 0; i < pages; ++i)
            m_pages.push_back({int(m_reports.size()), i});
        m_rows.push_back(std::move(rows));
        m_reports.push_back(std::move(report));
    }
    // Once every section is paginated, the shared total is known.
    numbering->total = int(m_pages.size());
}

int ReportViewer::rowCount(int section) const
{
    // The index counts only the non-empty sections, in the order build made them. Counts include
    // subtotal and total rows, and an index outside the built sections gives 0.
    return section >= 0 && section < int(m_rows.size()) ? m_rows.at(section)->count() : 0;
}

void ReportViewer::showPage(int page)
{
    if (m_pages.empty()) {
        m_page = 0;
    } else {
        // Out-of-range pages are clamped, so prev on the first page and next on the last stay
        // where they are.
        m_page = qBound(0, page, pageCount() - 1);
        const PageRef &ref = m_pages.at(m_page);
        m_view->report = m_reports.at(ref.report).get();
        m_view->page = ref.page;
    }
    updateView();
}

void ReportViewer::updateView()
{
    const bool shown = !m_pages.empty();
    // The paging buttons are enabled only when there is more than one page. Output buttons and
    // zoom need at least one page.
    m_lblPage->setText(shown ? QStringLiteral("%1 / %2").arg(m_page + 1).arg(pageCount()) : QString());
    for (QPushButton *b : std::as_const(m_pageButtons))
        b->setEnabled(shown && pageCount() > 1);
    for (QPushButton *b : std::as_const(m_outputButtons))
        b->setEnabled(shown);
    m_cboZoom->setEnabled(shown);
    // This selects the fit-width item or the matching percent item. A percent not in the list is
    // set as edit text instead.
    const int zoomIndex = m_autoAdjust ? m_cboZoom->findData(0) : m_cboZoom->findData(m_zoom);
    if (zoomIndex >= 0)
        m_cboZoom->setCurrentIndex(zoomIndex);
    else
        m_cboZoom->setEditText(QStringLiteral("%1%").arg(m_zoom));
    if (!shown || !m_view->report)
        return;
    m_view->pageSize = m_view->report->pageSize();
    // Report units are scaled from 96 per inch to the screen's dpi. For example, screen is 1.5 at
    // 144 dpi, so 100% shows the page at its real size.
    const qreal screen = m_view->logicalDpiX() / 96.0;
    if (m_autoAdjust) {
        // Fit width leaves 20 pixels of the viewport unused. When the viewport is 70 wide or less,
        // it falls back to the screen scale.
        const qreal room = m_scroll->viewport()->width() - 20;
        m_view->scale = room > 50 ? room / m_view->pageSize.width() : screen;
    } else {
        m_view->scale = screen * m_zoom / 100.0;
    }
    m_view->refresh();
}

void ReportViewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only fit width depends on the viewport size.
    if (m_autoAdjust)
        updateView();
}

// Sends every page of every section, in order, to the device on an A4 page with no margins in the
// design's orientation. The painting is scaled from 96 units per inch to the device's dpi; for
// example, 600 dpi gives a scale of 6.25.
bool ReportViewer::render(QPagedPaintDevice *device)
{
    if (m_pages.empty())
        return false;
    if (auto *printer = dynamic_cast<QPrinter *>(device)) {
        printer->setFullPage(true);
        printer->setDocName(m_design.title);
    }
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), m_design.orientation, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(device))
        return false;
    const qreal sx = device->logicalDpiX() / 96.0;
    const qreal sy = device->logicalDpiY() / 96.0;
    for (int i = 0; i < pageCount(); ++i) {
        // If a new page cannot be started, painting ends and the call fails.
        if (i > 0 && !device->newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(sx, sy);
        const PageRef &ref = m_pages.at(i);
        m_reports.at(ref.report)->paintPage(painter, ref.page);
        painter.restore();
    }
    return painter.end();
}

bool ReportViewer::exportPdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(600);
    // The creator and title are set in the PDF's metadata.
    writer.setCreator(AppTitle());
    writer.setTitle(m_design.title);
    return render(&writer);
}

bool ReportViewer::print()
{
    if (m_pages.empty())
        return false;
    // When this environment variable is set, printing and preview both write a PDF to its path
    // instead.
    const QString pdf = qEnvironmentVariable("SPORTS_REPORT_PDF");
    if (!pdf.isEmpty())
        return exportPdf(pdf);
    // Printing goes to the default printer without a dialog. With no default printer, an error is
    // shown and nothing prints.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        ShowError(QStringLiteral("기본 프린터가 지정되어 있지 않아 출력할 수 없습니다."));
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!render(&printer)) {
        ShowError(QStringLiteral("출력하지 못했습니다."));
        return false;
    }
    return true;
}

bool ReportViewer::preview()
{
    if (m_pages.empty())
        return false;
    const QString pdf = qEnvironmentVariable("SPORTS_REPORT_PDF");
    if (!pdf.isEmpty())
        return exportPdf(pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), m_design.orientation, QMarginsF(0, 0, 0, 0)));
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(m_design.title);
    // Every time the dialog requests pages, all of them are rendered again.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter *p) { render(p); });
    dialog.exec();
    return true;
}

bool ReportViewer::savePdf()
{
    if (m_pages.empty())
        return false;
    const QString path = Presenter::current().saveFileName(QStringLiteral("PDF 저장"), m_design.title + QStringLiteral(".pdf"),
                                                           QStringLiteral("PDF (*.pdf)"));
    // An empty path means no file was chosen.
    if (path.isEmpty())
        return false;
    if (!exportPdf(path)) {
        ShowError(QStringLiteral("PDF 파일을 저장하지 못했습니다.\r%1").arg(path));
        return false;
    }
    return true;
}

// With no Server key in the Report section of the screen ini file, reports are read from the
// reports folder beside the executable. Otherwise trailing slashes are removed from the server and
// a fixed report path plus the file name is appended.
QString ReportLocation(const QString &file)
{
    const IniFile ini(TfrmZZI000::screenIniPath());
    QString server = ini.readString(QStringLiteral("Report"), QStringLiteral("Server")).trimmed();
    if (server.isEmpty())
        return Login::ExeDir + QStringLiteral("reports/") + file;
    while (server.endsWith(u'/'))
        server.chop(1);
    return server + QStringLiteral("/REPORT/스포츠관리/") + file;
}

// Wraps each value in brackets after "/rp", the form splitParameters reads back. For example, the
// values a and b give "/rp [a] [b]".
QString ReportParameters(const QStringList &values)
{
    QStringList parts;
    for (const QString &v : values)
        parts << u'[' + v + u']';
    return QStringLiteral("/rp ") + parts.join(u' ');
}

bool ShowReport(ReportViewer *viewer, const QString &file, const QStringList &values)
{
    // Fit width is turned off and the zoom set to 90% before opening, so every report shown this
    // way starts at that zoom.
    viewer->setAutoAdjust(0);
    viewer->setZoomRatio(90);
    return viewer->Open(ReportLocation(file), ReportParameters(values));
}
