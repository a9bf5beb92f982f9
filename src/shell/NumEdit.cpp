/*
 * A right-aligned numeric line edit whose text is checked by a regular-expression validator that
 * each setter rebuilds; with thousands on, focus events switch the same text between grouped and
 * plain form without emitting valueChanged, and value() parses the text with commas removed.
 */
#include "NumEdit.h"
#include "DataGridModel.h"
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

NumEdit::NumEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateValidator();
    setText(QStringLiteral("0"));
    // Connected after the initial "0" is set, so construction emits no valueChanged.
    connect(this, &QLineEdit::textChanged, this, &NumEdit::valueChanged);
}

void NumEdit::setMaxDigits(int digits)
{
    m_maxDigits = digits;
    updateValidator();
}

void NumEdit::setDecimals(int decimals)
{
    m_decimals = decimals;
    updateValidator();
}

void NumEdit::setAllowNegative(bool allow)
{
    m_negative = allow;
    updateValidator();
}

void NumEdit::updateValidator()
{
    // Example: 3 digits, 2 decimals and negatives allowed give "-?\d{0,3}(\.\d{0,2})?".
    const QString digits = m_maxDigits > 0 ? QStringLiteral("\\d{0,%1}").arg(m_maxDigits) : QStringLiteral("\\d*");
    QString pattern = (m_negative ? QStringLiteral("-?") : QString()) + digits;
    if (m_decimals > 0)
        pattern += QStringLiteral("(\\.\\d{0,%1})?").arg(m_decimals);
    // The old validator is deleted only after the new one is installed, so the edit never holds a
    // freed one.
    const QValidator *old = validator();
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    delete old;
}

void NumEdit::setThousands(bool on)
{
    m_thousands = on;
    reshow(on && !hasFocus());
}

void NumEdit::reshow(bool grouped)
{
    const QString plain = text().remove(QLatin1Char(','));
    const QSignalBlocker quiet(this);
    setText(grouped ? DataGridModel::groupThousands(plain) : plain);
}

void NumEdit::focusInEvent(QFocusEvent *event)
{
    if (m_thousands)
        reshow(false);
    QLineEdit::focusInEvent(event);
}

void NumEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (m_thousands)
        reshow(true);
}

double NumEdit::value() const
{
    bool ok = false;
    const double v = text().trimmed().remove(QLatin1Char(',')).toDouble(&ok);
    return ok ? v : 0.0;
}

void NumEdit::setValue(double value)
{
    // 1234.5 with 2 decimals becomes "1234.50"; it is grouped only while the edit is unfocused.
    const QString plain = QString::number(value, 'f', m_decimals);
    setText(m_thousands && !hasFocus() ? DataGridModel::groupThousands(plain) : plain);
}
