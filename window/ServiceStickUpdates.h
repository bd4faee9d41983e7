#pragma once

#include "window/SystemManagePart.h"

#include <QString>
#include <functional>

class DialogAuthorization;

// The service page's USB-stick jobs and updates: configuration and font library out and in,
// the kernel and program updates behind the service password.
class ServiceStickUpdates : public SystemManagePart {
    Q_OBJECT
public:
    using SystemManagePart::SystemManagePart;

    void on_pushButtonExportConfToUDisk_clicked();
    void on_pushButtonImportConfFromUdisk_clicked();
    void on_pushButtonUpdateCharLib_pressed();
    void on_pushButtonFontToUdisk_pressed();
    void checkServicePassword(DialogAuthorization *prompt, const QString &typed, std::function<void()> accepted);
    void on_pushButtonGhost_pressed();
    void on_dialogSysUpdateAuthorizationAccepted();
    void runKernelUpdate();
    void on_pushButtonUpdateSoftware_pressed();
    void ondialogAuthorizationAccepted();

private:
    void runSoftwareUpdate();
};
