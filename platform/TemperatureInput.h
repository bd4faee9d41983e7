#pragma once

#include <QString>

// An ADC reading published as a text file holding one decimal integer.
class TemperatureInput {
public:
    virtual ~TemperatureInput() = default;
    // False when the reading cannot be opened; *raw is left alone then.
    virtual bool readRaw(const QString &panelPath, int *raw) = 0;
};
