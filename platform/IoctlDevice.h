#pragma once

// A device driven by numbered requests with one integer argument (output lines, PWM channels).
class IoctlDevice {
public:
    enum class Mode { ReadOnly, ReadWrite, ReadOnlyNonBlocking };

    virtual ~IoctlDevice() = default;

    // Opens (again after close()); returns the handle, negative on failure.
    virtual int open(Mode mode) = 0;
    virtual void close() = 0;
    // Non-negative while open.
    virtual int handle() const = 0;
    bool isOpen() const { return handle() >= 0; }

    // Returns the request's result; negative when the device is not open.
    virtual int request(unsigned long req, unsigned long arg = 0) = 0;
};
