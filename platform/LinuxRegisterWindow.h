#pragma once

#include "platform/RegisterWindow.h"

#include <QString>

// The register window as a character device of the panel, opened read-write.
class LinuxRegisterWindow : public RegisterWindow {
public:
    explicit LinuxRegisterWindow(const QString &panelPath);
    ~LinuxRegisterWindow() override;

    int handle() const override { return m_fd; }
    int write(int addr, const unsigned char *data, int len) override;
    int read(int addr, unsigned char *buf, int len) override;

private:
    int m_fd = -1;
};
