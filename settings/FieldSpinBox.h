#pragma once

#include <QSpinBox>

// An integer field of a settings form. Its field range is what the operator may enter; a value
// loaded from the record outside that range is shown and kept as it is (the box widens to hold
// it) instead of being pulled to the nearest bound, so an Apply does not change it unasked.
// Typed or stepped values outside the field range are refused.
class FieldSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit FieldSpinBox(QWidget *parent = nullptr);

    void setFieldRange(int min, int max);
    int fieldMinimum() const { return m_min; }
    int fieldMaximum() const { return m_max; }
    // Shows a value from the record, also one outside the field range.
    void showStored(int value);

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    int m_min = 0;
    int m_max = 99;
    int m_stored = 0;
    bool m_storedOutside = false;
};
