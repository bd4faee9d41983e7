/*
 * Passes numbered requests to a device file with ioctl. The constructor only stores the path;
 * open() resolves and opens it, and request() fails until then.
 */
#include "platform/LinuxIoctlDevice.h"

#include "platform/PanelPaths.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

LinuxIoctlDevice::LinuxIoctlDevice(const QString &panelPath) : m_path(panelPath) {}

LinuxIoctlDevice::~LinuxIoctlDevice() { close(); }

int LinuxIoctlDevice::open(Mode mode)
{
    // The handle already open is returned and mode is ignored; to change the mode, call close()
    // first.
    if (m_fd >= 0)
        return m_fd;
    int flags = O_RDONLY;
    if (mode == Mode::ReadWrite)
        flags = O_RDWR;
    else if (mode == Mode::ReadOnlyNonBlocking)
        flags = O_RDONLY | O_NONBLOCK;
    m_fd = ::open(PanelPaths::resolve(m_path).toLocal8Bit().constData(), flags);
    return m_fd;
}

void LinuxIoctlDevice::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

int LinuxIoctlDevice::request(unsigned long req, unsigned long arg)
{
    if (m_fd < 0)
        return m_fd;
    return ::ioctl(m_fd, req, arg);
}
