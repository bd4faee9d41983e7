/*
 * Gives a new field the range 0 to 99 until setFieldRange() replaces it.
 */
#include "settings/FieldSpinBox.h"

FieldSpinBox::FieldSpinBox(QWidget *parent) : QSpinBox(parent) { setRange(0, 99); }
