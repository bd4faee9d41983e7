#pragma once

#include "window/SystemManagePart.h"

// The service page's automatic cleaning with its progress, the air purge and the ink-close
// watch: the page asks and shows, the machine's service sequences run them.
class ServiceCleaning : public SystemManagePart {
    Q_OBJECT
public:
    using SystemManagePart::SystemManagePart;

    void on_pushButtonAutoClean_pressed();
    void onAutoCleanStart();
    void autoCleanTimerHandler();
    void on_pushButtonPushAir_pressed();
    void inkcloseCountHandler();
};
