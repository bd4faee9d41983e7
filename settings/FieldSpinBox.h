#pragma once

#include <QSpinBox>

// An integer field of a settings form. Its field range is what the operator may enter; a value
// loaded from the record outside that range shows at the nearest bound, so the next Apply stores
// that bound.
class FieldSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit FieldSpinBox(QWidget *parent = nullptr);

    void setFieldRange(int min, int max) { setRange(min, max); }
    int fieldMinimum() const { return minimum(); }
    int fieldMaximum() const { return maximum(); }
    // Shows a value from the record, brought into the field range.
    void showStored(int value) { setValue(value); }
};
