#pragma once

#include "platform/IoctlDevice.h"
#include "platform/RegisterWindow.h"
#include "platform/TemperatureInput.h"

#include <QString>
#include <memory>

class SimPanel;

// Opens the panel's devices for the panel kind (PanelPaths::panel()): the Linux device files
// under the root, or the simulated panel, which this object then owns.
// Keep it alive as long as the devices it gave out.
class PanelDevices {
public:
    PanelDevices();
    ~PanelDevices();
    PanelDevices(const PanelDevices &) = delete;
    PanelDevices &operator=(const PanelDevices &) = delete;

    SimPanel *simPanel() const { return m_sim.get(); }   // null on the device panel

    // The register window, opened read-write; handle() is negative when it did not open.
    std::unique_ptr<RegisterWindow> registerWindow(const QString &panelPath);
    // A request-driven device, not opened yet.
    std::unique_ptr<IoctlDevice> ioctlDevice(const QString &panelPath);
    std::unique_ptr<TemperatureInput> temperatureInput();

private:
    std::unique_ptr<SimPanel> m_sim;
};
