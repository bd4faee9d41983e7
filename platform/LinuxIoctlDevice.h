#pragma once

#include "platform/IoctlDevice.h"

#include <QString>

// A driver of the panel reached with ioctl(handle, request, argument).
class LinuxIoctlDevice : public IoctlDevice {
public:
    explicit LinuxIoctlDevice(const QString &panelPath);
    ~LinuxIoctlDevice() override;

    int open(Mode mode) override;
    void close() override;
    int handle() const override { return m_fd; }
    int request(unsigned long req, unsigned long arg = 0) override;

private:
    QString m_path;
    int m_fd = -1;
};
