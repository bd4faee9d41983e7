#pragma once

#include "window/SystemManagePart.h"

#include <QList>
#include <QString>

class QPushButton;

// The service page's clock, factory reset and touch screen: the time dialog, the defaults
// written back, the calibration and the switch between resistive and capacitive screens.
class ServiceClockScreen : public SystemManagePart {
    Q_OBJECT
public:
    using SystemManagePart::SystemManagePart;

    void on_pushButtonTimeSetting_clicked();
    void onTimeSettingDone();
    void on_pushButtonFactorySetting_pressed();
    void on_pushButtonScreenAdjust_pressed();
    void getCurrentScrennType();
    // The installed start-up script; false, with a run-status line, when it cannot be read.
    static bool readStartupScript(QByteArray *installed);
    void on_pushButtonChangeScreen_clicked();
    static QString startupScriptResource(bool resistive);
    static QString calibrateScriptResource(bool resistive);

private:
    QList<QPushButton *> calibrationGuardedButtons() const;
};
