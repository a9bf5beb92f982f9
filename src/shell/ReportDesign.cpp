/*
 * Reads a line-based report design in which each non-blank line not starting with '#' begins with
 * a keyword. TITLE, ORIENTATION, PARAM and CONDITION set report-wide values, SECTION opens a
 * section, and the other keywords fill the current section. If no SECTION has been opened yet, a
 * section is created when one is first needed. A QUERY block takes raw lines up to END. Parsing
 * stops at the first error, and the whole design is rejected if it lacks a title or a section, or
 * if any section lacks a query or columns. The helpers split a "/rp [..]" string into values, bind
 * them to parameter names by position and fill {NAME} references in condition lines.
 */
#include "ReportDesign.h"
#include <QRegularExpression>
#include <QVariantHash>

namespace {
// Splits on every '|' with no escaping, so a cell cannot contain a bar. Empty cells are kept, so
// each value keeps its position.
QStringList cells(const QString &rest)
{
    QStringList parts = rest.split(u'|');
    for (QString &p : parts)
        p = p.trimmed();
    return parts;
}

// A valid name is a letter or underscore followed by letters, digits or underscores. An empty
// string fails.
bool isName(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}
} // namespace

ReportDesign ReportDesign::parse(const QString &text, QString *error)
{
    ReportDesign d;
    QString err;
    const QStringList lines = text.split(u'\n');
    Section *section = nullptr;
    // Keywords before any SECTION fill an implicit first section. The pointer is set again right
    // after each append to d.sections.
    auto current = [&]() -> Section & {
        if (!section) {
            d.sections.append(Section());
            section = &d.sections.last();
        }
        return *section;
    };
    // The loop ends at the first error, so only that line's message is reported.
    for (int i = 0; i < lines.size() && err.isEmpty(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        // The keyword is upper-cased, so it is matched in any case. rest is the trimmed text after
        // the first space.
        const QString word = trimmed.section(u' ', 0, 0).toUpper();
        const QString rest = trimmed.section(u' ', 1).trimmed();
        // Every line error carries the 1-based line number.
        const QString where = QStringLiteral("%1번째 줄: ").arg(i + 1);
        if (word == QLatin1String("TITLE")) {
            d.title = rest;
        } else if (word == QLatin1String("ORIENTATION")) {
            if (rest.compare(QLatin1String("LANDSCAPE"), Qt::CaseInsensitive) == 0)
                d.orientation = QPageLayout::Landscape;
            else if (rest.compare(QLatin1String("PORTRAIT"), Qt::CaseInsensitive) == 0)
                d.orientation = QPageLayout::Portrait;
            else
                err = where + QStringLiteral("용지 방향은 PORTRAIT 또는 LANDSCAPE입니다.");
        } else if (word == QLatin1String("PARAM")) {
            Parameter p;
            bool ok = false;
            // The form is PARAM position name caption. For example, "PARAM 2 from Start" gives
            // position 2, name FROM and caption "Start". The position must be 1 or more.
            p.position = rest.section(u' ', 0, 0).toInt(&ok);
            p.name = rest.section(u' ', 1, 1).toUpper();
            p.caption = rest.section(u' ', 2).trimmed();
            if (!ok || p.position < 1 || !isName(p.name))
                err = where + QStringLiteral("PARAM 다음에는 순번과 이름이 와야 합니다.");
            // Positions and names must be unique across all PARAM lines.
            for (const Parameter &other : std::as_const(d.parameters))
                if (other.position == p.position || other.name == p.name)
                    err = where + QStringLiteral("같은 순번이나 이름의 PARAM이 이미 있습니다.");
            d.parameters.append(p);
        } else if (word == QLatin1String("CONDITION")) {
            d.conditions.append(rest);
        } else if (word == QLatin1String("SECTION")) {
            d.sections.append(Section());
            section = &d.sections.last();
            section->caption = rest;
        } else if (word == QLatin1String("QUERY")) {
            QStringList sql;
            int j = i + 1;
            for (; j < lines.size(); ++j) {
                QString l = lines.at(j);
                if (l.endsWith(u'\r'))
                    l.chop(1);
                if (l.trimmed().compare(QLatin1String("END"), Qt::CaseInsensitive) == 0)
                    break;
                sql << l;
            }
            // It is an error to reach the end of the text without END, and also to have a second
            // QUERY in one section.
            if (j >= lines.size())
                err = where + QStringLiteral("QUERY를 닫는 END가 없습니다.");
            else if (!current().sql.isEmpty())
                err = where + QStringLiteral("한 SECTION에는 QUERY가 하나만 있습니다.");
            current().sql = sql.join(u'\n').trimmed();
            // i jumps to the END line, so parsing resumes on the line after it.
            i = j;
        } else if (word == QLatin1String("COLUMN")) {
            // The form is field | title | width | align | format | groups. For example, "amt |
            // Amount | 2 | R | sum | Sales/Won" gives field AMT, width 2, right alignment, a Sum
            // format and the captions Sales then Won.
            const QStringList c = cells(rest);
            Column col;
            col.field = c.value(0).toUpper();
            col.title = c.value(1);
            bool ok = true;
            // A blank width keeps the default of 1.
            if (!c.value(2).isEmpty())
                col.width = c.value(2).toDouble(&ok);
            const QString align = c.value(3).toUpper();
            // Any alignment other than R or C, including a blank one, aligns left.
            col.alignment = align == QLatin1String("R")   ? Qt::AlignRight
                            : align == QLatin1String("C") ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
            // A blank format or "text" means Text. Any other unknown word makes the line invalid.
            const QString format = c.value(4).toLower();
            if (format == QLatin1String("number"))
                col.format = Format::Number;
            else if (format == QLatin1String("sum"))
                col.format = Format::Sum;
            else if (format == QLatin1String("date"))
                col.format = Format::Date;
            else if (!format.isEmpty() && format != QLatin1String("text"))
                ok = false;
            // Captions are split on '/', outermost first.
            if (c.size() > 5 && !c.value(5).isEmpty())
                col.groups = c.value(5).split(u'/');
            // The field must be a valid name and the width must be positive, so a zero or negative
            // width is refused.
            if (!isName(col.field) || !ok || col.width <= 0)
                err = where + QStringLiteral("COLUMN은 필드 | 제목 | 폭 | 정렬 | 형식 | 상위제목 입니다.");
            current().columns.append(col);
        } else if (word == QLatin1String("GROUP")) {
            const QStringList c = cells(rest);
            // A later GROUP in the same section overwrites an earlier one.
            current().groupField = c.value(0).toUpper();
            current().groupLabel = c.value(1);
            if (!isName(current().groupField))
                err = where + QStringLiteral("GROUP 다음에는 필드 이름이 와야 합니다.");
        } else if (word == QLatin1String("TOTAL")) {
            // A bare TOTAL still turns on the grand-total row, using a default label.
            current().totalLabel = rest.isEmpty() ? QStringLiteral("합    계") : rest;
        } else if (word == QLatin1String("CHART")) {
            const QStringList c = cells(rest);
            // The first cell holds the kind, the label field and comma-separated value fields. For
            // example, "bars TEAM WINS,LOSSES | Record" gives a bar chart with two series over
            // TEAM.
            const QStringList head = c.value(0).split(u' ', Qt::SkipEmptyParts);
            Chart chart;
            const QString kind = head.value(0).toLower();
            chart.kind = kind == QLatin1String("bars")    ? ChartKind::Bars
                         : kind == QLatin1String("lines") ? ChartKind::Lines
                         : kind == QLatin1String("split") ? ChartKind::Split
                                                          : ChartKind::None;
            chart.labelField = head.value(1).toUpper();
            chart.valueFields = head.value(2).toUpper().split(u',', Qt::SkipEmptyParts);
            chart.title = c.value(1);
            if (chart.kind == ChartKind::None || !isName(chart.labelField) || chart.valueFields.isEmpty())
                err = where + QStringLiteral("CHART는 bars|lines|split 항목필드 값필드[,값필드] | 제목 입니다.");
            current().chart = chart;
        } else {
            err = where + QStringLiteral("알 수 없는 항목 \"%1\"").arg(word);
        }
    }
    // Whole-design checks run only when no line error was found. They stop at the first section
    // that fails.
    if (err.isEmpty() && d.title.isEmpty())
        err = QStringLiteral("TITLE이 없습니다.");
    if (err.isEmpty() && d.sections.isEmpty())
        err = QStringLiteral("QUERY가 없습니다.");
    for (const Section &s : std::as_const(d.sections)) {
        if (!err.isEmpty())
            break;
        if (s.sql.isEmpty())
            err = QStringLiteral("QUERY가 없는 SECTION이 있습니다.");
        else if (s.columns.isEmpty())
            err = QStringLiteral("COLUMN이 없는 SECTION이 있습니다.");
    }
    if (error)
        *error = err;
    // On error the caller gets an empty design, never a partial one.
    return err.isEmpty() ? d : ReportDesign();
}

// A leading "/rp" in any case is dropped. Each "[...]" is then taken in order, and an unclosed '['
// ends the scan. For example, "/rp [01] [ A ]" gives "01" and " A ", and "[a[b]" gives "a[b".
QStringList ReportDesign::splitParameters(const QString &parameters)
{
    QStringList values;
    QString rest = parameters.trimmed();
    if (rest.startsWith(QLatin1String("/rp"), Qt::CaseInsensitive))
        rest = rest.mid(3);
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = rest.indexOf(u'[', at);
        if (open < 0)
            break;
        const qsizetype close = rest.indexOf(u']', open + 1);
        if (close < 0)
            break;
        values << rest.mid(open + 1, close - open - 1);
        at = close + 1;
    }
    return values;
}

// Position 1 takes values[0]. A position past the end of values binds an empty string.
QVariantHash ReportDesign::bind(const QStringList &values) const
{
    QVariantHash bound;
    for (const Parameter &p : parameters)
        bound.insert(p.name, values.value(p.position - 1));
    return bound;
}

// Each {NAME} or {NAME:date} is replaced by the value stored under the upper-cased name, and
// unknown names give empty text. Text between references is copied unchanged.
QString ReportDesign::fill(const QString &line, const QVariantHash &values)
{
    static const QRegularExpression ref(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)(:date)?\\}"));
    QString out;
    qsizetype last = 0;
    for (auto it = ref.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += line.mid(last, m.capturedStart() - last);
        QString v = values.value(m.captured(1).toUpper()).toString();
        // With :date, an eight-character value is dashed, so 12345678 becomes 1234-56-78. Values
        // of other lengths are left as they are.
        if (!m.captured(2).isEmpty() && v.size() == 8)
            v = v.left(4) + u'-' + v.mid(4, 2) + u'-' + v.mid(6, 2);
        out += v;
        last = m.capturedEnd();
    }
    return out + line.mid(last);
}
