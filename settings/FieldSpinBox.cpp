#include "settings/FieldSpinBox.h"

#include <QLineEdit>

FieldSpinBox::FieldSpinBox(QWidget *parent) : QSpinBox(parent) { QSpinBox::setRange(m_min, m_max); }

void FieldSpinBox::setFieldRange(int min, int max)
{
    m_min = min;
    m_max = max;
    m_storedOutside = false;
    QSpinBox::setRange(min, max);
}

void FieldSpinBox::showStored(int value)
{
    m_stored = value;
    m_storedOutside = value < m_min || value > m_max;
    QSpinBox::setRange(qMin(m_min, value), qMax(m_max, value));
    setValue(value);
}

QValidator::State FieldSpinBox::validate(QString &text, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    if (state != QValidator::Acceptable)
        return state;
    const int v = valueFromText(text);
    if (v >= m_min && v <= m_max)
        return state;
    return m_storedOutside && v == m_stored ? state : QValidator::Intermediate;
}

void FieldSpinBox::stepBy(int steps)
{
    const qint64 next = qint64(value()) + qint64(steps) * singleStep();
    setValue(int(qBound(qint64(m_min), next, qint64(m_max))));
    selectAll();
}

QAbstractSpinBox::StepEnabled FieldSpinBox::stepEnabled() const
{
    StepEnabled e = StepNone;
    if (value() < m_max)
        e |= StepUpEnabled;
    if (value() > m_min)
        e |= StepDownEnabled;
    return e;
}
