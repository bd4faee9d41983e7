/*
 * Tests bytes by having Qt load them and then releasing the result, so a check leaves no font or
 * translation installed.
 */
#include "platform/DataFileCheck.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTranslator>

bool DataFileCheck::isFont(const QByteArray &data)
{
    // The font database needs a QGuiApplication; under a plain core application the answer is
    // false, whatever the data.
    if (data.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0)
        return false;
    const bool families = !QFontDatabase::applicationFontFamilies(id).isEmpty();
    QFontDatabase::removeApplicationFont(id);
    return families;
}

bool DataFileCheck::isTranslation(const QByteArray &data)
{
    if (data.isEmpty())
        return false;
    QTranslator translator;
    return translator.load(reinterpret_cast<const uchar *>(data.constData()), int(data.size()));
}
