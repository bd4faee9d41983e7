/*
 * Chooses once, in the constructor, between the simulated panel and the Linux device files.
 * Afterwards the factory methods look only at whether m_sim is set, so the devices of one object
 * come from the same kind of panel.
 */
#include "platform/PanelDevices.h"

#include "platform/FileTemperatureInput.h"
#include "platform/LinuxIoctlDevice.h"
#include "platform/LinuxRegisterWindow.h"
#include "platform/PanelPaths.h"
#include "platform/SimPanel.h"

PanelDevices::PanelDevices()
{
    if (PanelPaths::isSimulated()) {
        m_sim = std::make_unique<SimPanel>();
        // Before the device layer opens its serial ports: where no link exists, the panel
        // plays the peers.
        m_sim->startSerialPeers();
    }
}

// Defaulted here, where SimPanel is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
PanelDevices::~PanelDevices() = default;

std::unique_ptr<RegisterWindow> PanelDevices::registerWindow(const QString &panelPath)
{
    if (m_sim)
        return m_sim->registerWindow(panelPath);
    return std::make_unique<LinuxRegisterWindow>(panelPath);
}

std::unique_ptr<IoctlDevice> PanelDevices::ioctlDevice(const QString &panelPath)
{
    if (m_sim)
        return m_sim->ioctlDevice(panelPath);
    // Nothing is opened yet, so a missing device file shows only when the caller calls open().
    return std::make_unique<LinuxIoctlDevice>(panelPath);
}

std::unique_ptr<TemperatureInput> PanelDevices::temperatureInput()
{
    if (m_sim)
        return m_sim->temperatureInput();
    return std::make_unique<FileTemperatureInput>();
}
