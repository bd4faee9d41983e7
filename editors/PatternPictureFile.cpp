/*
 * Writes pattern pictures as JPEG into the document folder, reads pictures back within size
 * limits, and decides which pixels count as dots.
 */
#include "editors/PatternPictureFile.h"

#include "platform/PanelPaths.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace {
// Pictures come from the stick too: no decode may take more than this.
enum : int { AllocationLimitMb = 64, MaxSide = 20000 };
} // namespace

bool PatternPictureFile::isDot(QRgb pixel)
{
    if (pixel == 0xFFFFFFFFu || qAlpha(pixel) == 0)
        return false;
    // One dark channel is enough: pure red is a dot, a grey of 200 is not.
    return !(qRed(pixel) >= 0x80 && qGreen(pixel) >= 0x80 && qBlue(pixel) >= 0x80);
}

QString PatternPictureFile::targetPath(const QString &name)
{
    // Folders go first, so a dot in a folder name cuts nothing: "a.b/c.d.png" gives "c".
    QString base = QFileInfo(name).fileName();
    const int dot = base.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        base.truncate(dot);
    return QStringLiteral("/home/dov/doc/") + base + QStringLiteral(".jpg");
}

bool PatternPictureFile::write(const QImage &image, const QString &name)
{
    const QString host = PanelPaths::resolve(targetPath(name));
    QSaveFile file(host);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Returning without commit() leaves an earlier picture of that name in place.
    if (!image.save(&file, "JPG"))
        return false;
    return file.commit();
}

QImage PatternPictureFile::read(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(PanelPaths::resolve(path));
    reader.setAllocationLimit(AllocationLimitMb);
    const QSize size = reader.size();
    // Checked before decoding; when the size is unknown, the allocation limit still applies.
    if (size.isValid() && (size.width() > MaxSide || size.height() > MaxSide))
        return QImage();
    QImage image = reader.read();
    if (image.isNull())
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}
