#pragma once

#include <QImage>
#include <QString>

// Pattern pictures: one pixel per cell, black set and white clear, written as JPEG into the
// document folder under the given name's base (up to its first ".", without folders).
// Readers take a pixel as a dot unless it is pure white, fully transparent, or light (red,
// green and blue all 0x80 or more), which tolerates JPEG noise.
class PatternPictureFile {
public:
    static bool isDot(QRgb pixel);
    // "/home/dov/doc/" + base name + ".jpg" (a panel path).
    static QString targetPath(const QString &name);
    // Writes the image atomically to targetPath(name); false when it could not be written.
    static bool write(const QImage &image, const QString &name);
    // Reads a picture with an allocation limit; a null image when it cannot be read or is
    // too large. path is a panel path.
    static QImage read(const QString &path);
};
