#pragma once

// A byte-addressed register window: a seek to the address, then a write or a read.
// Writes and reads address two separate spaces.
class RegisterWindow {
public:
    virtual ~RegisterWindow() = default;

    // The device handle: non-negative while open, negative when the device did not open.
    virtual int handle() const = 0;
    bool isOpen() const { return handle() >= 0; }

    // One seek and one write; returns the write's result (bytes written, or negative).
    virtual int write(int addr, const unsigned char *data, int len) = 0;
    // One seek and one read; returns the bytes read, or negative.
    virtual int read(int addr, unsigned char *buf, int len) = 0;
};
