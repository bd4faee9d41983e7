/*
 * Reads and writes bytes at given addresses of a device file that is opened once, in the
 * constructor, and held until destruction.
 */
#include "platform/LinuxRegisterWindow.h"

#include "platform/PanelPaths.h"

#include <fcntl.h>
#include <unistd.h>

LinuxRegisterWindow::LinuxRegisterWindow(const QString &panelPath)
{
    m_fd = ::open(PanelPaths::resolve(panelPath).toLocal8Bit().constData(), O_RDWR);
}

LinuxRegisterWindow::~LinuxRegisterWindow()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int LinuxRegisterWindow::write(int addr, const unsigned char *data, int len)
{
    if (m_fd < 0)
        return m_fd;
    // The address is the file position, set anew because a transfer moves it; fewer than len bytes
    // may be transferred.
    if (::lseek(m_fd, addr, SEEK_SET) < 0)
        return -1;
    return int(::write(m_fd, data, size_t(len)));
}

int LinuxRegisterWindow::read(int addr, unsigned char *buf, int len)
{
    if (m_fd < 0)
        return m_fd;
    if (::lseek(m_fd, addr, SEEK_SET) < 0)
        return -1;
    return int(::read(m_fd, buf, size_t(len)));
}
