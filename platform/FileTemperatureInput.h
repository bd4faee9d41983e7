#pragma once

#include "platform/TemperatureInput.h"

// Reads the ADC text file under the panel root.
class FileTemperatureInput : public TemperatureInput {
public:
    bool readRaw(const QString &panelPath, int *raw) override;
};
