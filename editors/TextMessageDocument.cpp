/*
 * Keeps message documents and their placeholder pictures in step between the editor and the disk.
 * The tag builders write kind, digits, font code and boldness into a picture's path and size;
 * normalise later finds those tags in the HTML of a stored file by regular expression and
 * recomputes their widths from the current metrics. A change to a tag's path therefore needs the
 * same change in its pattern. The file half confines names to two folders, limits the size,
 * settles the character set and loads the pictures a document refers to.
 */
#include "editors/TextMessageDocument.h"

#include "platform/SaveFileLog.h"
#include "editors/DocFolderView.h"
#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>

// Both folders end in a slash, so a prefix match leaves the bare file name.
const char *const TextMessageDocument::LocalFolder = "/home/dov/doc/";
const char *const TextMessageDocument::StickFolder = "/udisk/doc/";

// These patterns fit the HTML that QTextDocument writes: double quotes, and width before height.
// The builders below use single quotes and height first, so a fresh tag matches once the document
// has been written out. The captures are numbered in the order of the path, then width, then
// height.
const char *const TextMessageDocument::OldDigitPattern =
    R"TAG(<img src=":/(\d*)/image/digitalWidth(\d*).bmp" width="(\d*)" height="(\d*)" />)TAG";
const char *const TextMessageDocument::DigitPattern =
    R"TAG(<img src=":/(\d*)/(\d*)/../image/digitalWidth(\d*).bmp" width="(\d*)" height="(\d*)" />)TAG";
const char *const TextMessageDocument::CurDatePattern =
    R"TAG(<img src=":/(\d*)/image/curDate(\d*).bmp" width="(\d*)" height="(\d*)" />)TAG";
const char *const TextMessageDocument::ExpiryPattern =
    R"TAG(<img src=":/(\d*)/image/expiryDate(\d*).bmp" width="(\d*)" height="(\d*)" />)TAG";

// --- tags ------------------------------------------------------------------------------------

QString TextMessageDocument::digitTag(int type, int digitsField, int height, int width, int code)
{
    return QStringLiteral("<img src=':/%1/%5/../image/digitalWidth%2.bmp'  height='%3' width='%4'/>")
        .arg(type).arg(digitsField).arg(height).arg(width).arg(code);
}

QString TextMessageDocument::expiryTag(int code, int variant, int height, int width)
{
    return QStringLiteral("<img src=':/%1/image/expiryDate%2.bmp' height='%3' width='%4'/>")
        .arg(code).arg(variant).arg(height).arg(width);
}

QString TextMessageDocument::curDateTag(int code, int variant, int height, int width)
{
    return QStringLiteral("<img src=':/%1/image/curDate%2.bmp' height='%3' width='%4'/>")
        .arg(code).arg(variant).arg(height).arg(width);
}

QString TextMessageDocument::shiftTag(int variant, int height, int width)
{
    return QStringLiteral("<img src=':/%1/image/class%2.bmp' height='%3' width='%4'/>")
        .arg(82).arg(variant).arg(height).arg(width);
}

// The height is part of the picture name: folder 10 and height 32 give :/10/image/QRV32.bmp. A
// folder other than 9 or 10 takes the BARV name.
QString TextMessageDocument::codeTag(int folder, int height, int width)
{
    const QString name = QLatin1String(folder == 9 ? "DMTV" : folder == 10 ? "QRV" : "BARV") + QString::number(height);
    return QStringLiteral("<img src=':/%1/image/%4.bmp'  height='%2' width='%3' />")
        .arg(folder).arg(height).arg(width).arg(name);
}

// The name is passed apart from the height because it is built from the bars and the code type,
// while the height may include the number line.
QString TextMessageDocument::barcodeTag(int height, int width, int name)
{
    return QStringLiteral("<img src=':/11/image/BARV%3.bmp'  height='%1' width='%2' />")
        .arg(height).arg(width).arg(name);
}

// With no size in the tag, the picture appears at its own size.
QString TextMessageDocument::pictureTag(const QString &path)
{
    return QStringLiteral("<img src='") + path.toHtmlEscaped() + QStringLiteral("'/>");
}

QString TextMessageDocument::elementPictureTag(const QString &path, int height, int width)
{
    return QStringLiteral("<img src='%1' height='%2' width='%3'/>").arg(path.toHtmlEscaped()).arg(height).arg(width);
}

namespace {
struct FamilyCode {
    const char *needle;
    int code;
};

// The first entry whose text the family contains (letter case counts).
int familyCode(const QString &family, std::initializer_list<FamilyCode> table)
{
    // The order of the table decides when a family contains more than one of the texts.
    for (const FamilyCode &e : table)
        if (family.contains(QLatin1String(e.needle)))
            return e.code;
    return 0;
}
} // namespace

// The code is not unique by itself: type 15 with SerifL and type 5 with bangla both give 35. The
// type folder in front of it in the tag tells them apart.
int TextMessageDocument::fontDecade(const QString &family)
{
    return familyCode(family, {{"SerifL", 20}, {"serifl", 20}, {"SerifR", 40}, {"serifr", 40},
                               {"bangla", 30}, {"osmertF", 50}, {"Roman", 60}});
}

// Steps of ten keep the last digit of the date types: 80 with bangla gives 90, and 81 gives 91.
int TextMessageDocument::dateCode(const QString &family)
{
    return familyCode(family, {{"bangla", 10}, {"osmertF", 20}, {"Roman", 30}});
}

QString TextMessageDocument::dateFormat(int index)
{
    // The position in this table is the number kept in the settings, and insertVariable singles
    // out 3 and 7, so moving or inserting an entry changes the meaning of stored values.
    static const char *const formats[] = {
        "yyyy-MM-dd",    "yyyy/MM/dd",       "yyyyMMdd",     "yyyy年MM月dd日",     "yyyy-MM-dd hh:mm",
        "yyyy/MM/dd hh:mm", "yyyyMMddhhmm", "yyyy年MM月dd日 hh:mm", "hh:mm",      "ddhhmm",
        "dd MM yy",      "dd/MM/yy",         "dd/MM/yyyy",   "dd-MM-yy",          "dd-MM-yyyy",
    };
    if (index < 0 || index >= int(sizeof(formats) / sizeof(formats[0])))
        return QString();
    return QString::fromUtf8(formats[index]);
}

// Each limit belongs to the class above it: 11 gives 9, 12 gives 12, 29 gives 24 and 30 gives 32.
// Zero and negative sizes fall into class 5.
int TextMessageDocument::dotHeightClass(int size)
{
    if (size < 7)
        return 5;
    if (size < 9)
        return 7;
    if (size < 12)
        return 9;
    if (size < 16)
        return 12;
    if (size < 22)
        return 16;
    if (size < 30)
        return 24;
    return 32;
}

// --- normalisation ---------------------------------------------------------------------------

void TextMessageDocument::normalise(QString &html, Metrics &m)
{
    addCodeSteps(html, QString::fromLatin1(OldDigitPattern));
    updateDigitWidths(html, QString::fromLatin1(DigitPattern), m);
    updateDateWidths(html, QString::fromLatin1(CurDatePattern), 2, m);
    updateDateWidths(html, QString::fromLatin1(ExpiryPattern), 1, m);
}

void TextMessageDocument::addCodeSteps(QString &html, const QString &pattern)
{
    const QRegularExpression re(pattern);
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch m = re.match(html, from);
        if (!m.hasMatch())
            break;
        // An old tag has no font code, so the type itself becomes the code, as for a family of
        // decade 0: :/7/image turns into :/7/7/../image. The result no longer fits the old
        // pattern, so a second run changes nothing.
        const QString step = QStringLiteral("/%1/..").arg(m.captured(1));
        html.insert(m.capturedEnd(1), step);
        // The match positions refer to the text before the insertion, hence the added length of
        // the step.
        from = m.capturedEnd(0) + step.size();
    }
}

namespace {

// Replaces the width attribute inside a matched tag; returns where the scan goes on.
qsizetype replaceWidth(QString &html, const QRegularExpressionMatch &m, int oldWidth, int newWidth)
{
    // The width is replaced in a copy of the one tag, so another tag with the same width stays
    // untouched. The returned position follows the new length, which may differ from the old.
    QString tag = m.captured(0);
    tag.replace(QStringLiteral("width=\"%1\"").arg(oldWidth), QStringLiteral("width=\"%1\"").arg(newWidth));
    html.replace(m.capturedStart(0), m.capturedLength(0), tag);
    return m.capturedStart(0) + tag.size();
}

} // namespace

void TextMessageDocument::updateDigitWidths(QString &html, const QString &pattern, Metrics &metrics)
{
    const QRegularExpression re(pattern);
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch m = re.match(html, from);
        if (!m.hasMatch())
            return;
        int n = m.captured(3).toInt();
        // The reverse of the small bold field: 475 sets bold and leaves 4 digits, while a plain 4
        // stays as it is. Bold is not cleared again, so it also holds for the tags and passes that
        // follow.
        if (n > 100) {
            metrics.bold = true;
            n /= 100;
        }
        const int width = m.captured(4).toInt();
        const int height = m.captured(5).toInt();
        const int digitW = metrics.singleDigitWidth ? metrics.singleDigitWidth(height, metrics.bold) : 0;
        // Widths from a file are outside input: computed wide and held in range.
        const int newWidth = int(qBound(qint64(0), qint64(n) * (digitW + metrics.charSpace), qint64(1) << 20));
        if (qint64(newWidth) == (metrics.doubleWidth ? qint64(width) * 2 : qint64(width)))
            return;
        from = replaceWidth(html, m, width, newWidth);
    }
}

void TextMessageDocument::updateDateWidths(QString &html, const QString &pattern, int kind, Metrics &metrics)
{
    const QRegularExpression re(pattern);
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch m = re.match(html, from);
        if (!m.hasMatch())
            return;
        // Date variants are not digit counts: 875 merely sets bold, and 8 leaves it as it was.
        if (m.captured(2).toInt() > 100)
            metrics.bold = true;
        const int width = m.captured(3).toInt();
        const int height = m.captured(4).toInt();
        const int newWidth = metrics.dateVarWidth ? metrics.dateVarWidth(height, kind, metrics.bold) : 0;
        if (newWidth == (metrics.doubleWidth ? width * 2 : width))
            return;
        from = replaceWidth(html, m, width, newWidth);
    }
}

// --- files -----------------------------------------------------------------------------------

QString TextMessageDocument::documentPath(const QString &panelPath)
{
    for (const char *folder : {LocalFolder, StickFolder}) {
        const QString f = QString::fromLatin1(folder);
        if (!panelPath.startsWith(f))
            continue;
        const QString rest = panelPath.mid(f.size());
        // The rest must come back from safeBaseName unchanged. A name that would need altering is
        // refused rather than quietly turned into a different file.
        const QString base = PanelPaths::safeBaseName(rest);
        if (base.isEmpty() || base != rest)
            return QString();
        return f + base;
    }
    return QString();
}

bool TextMessageDocument::isStickPath(const QString &panelPath)
{
    return panelPath.startsWith(QLatin1String(StickFolder));
}

QString TextMessageDocument::fileName(const QString &panelPath)
{
    return panelPath.section('/', -1);
}

// A missing file has size 0 for QFileInfo and so does not count as too large; read reports it as a
// failure instead.
bool TextMessageDocument::tooLarge(const QString &panelPath)
{
    return QFileInfo(PanelPaths::resolve(panelPath)).size() > MaxFileSize;
}

bool TextMessageDocument::read(const QString &panelPath, QString *html)
{
    QFile file(PanelPaths::resolve(panelPath));
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return false;
    // One byte more than the limit is asked for, so a file that grew after the size check, or that
    // reports too small a size, is still noticed.
    const QByteArray data = file.read(MaxFileSize + 1);
    if (data.size() > MaxFileSize)
        return false;
    QString text = DocFolderView::decodeHtml(data);
    // Text equal to its Latin-1 reading may still be UTF-8. It is decoded again, and the Latin-1
    // reading stays if the bytes are not valid UTF-8. Pure ASCII comes out the same either way.
    if (text == QString::fromLatin1(data)) {
        // Nothing declared: plain-text messages are written in UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(data);
        if (!utf8.hasError())
            text = decoded;
    }
    // Works on the whole text, so the folder name is also changed where it stands outside a
    // picture tag.
    if (isStickPath(panelPath))
        text.replace(QLatin1String(LocalFolder), QLatin1String(StickFolder));
    if (html)
        *html = text;
    return true;
}

bool TextMessageDocument::write(QTextDocument *doc, const QString &panelPath)
{
    if (!doc)
        return false;
    // The test for a dot is needed because section returns the whole string when there is no
    // separator, and a path of just "txt" would pass as an extension.
    const bool plain = panelPath.contains('.')
                       && panelPath.section('.', -1).compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
    // The writer closes its device: it writes into memory, the file is replaced afterwards.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, plain ? QByteArrayLiteral("plaintext") : QByteArrayLiteral("HTML"));
    if (!writer.write(doc))
        return false;
    return SaveFileLog::write(PanelPaths::resolve(panelPath), buffer.data());
}

QStringList TextMessageDocument::stickPictures(const QString &html)
{
    static const QRegularExpression re(QStringLiteral(R"(<img src="/udisk/doc/([\w.]*))"));
    QStringList names;
    QRegularExpressionMatchIterator it = re.globalMatch(html);
    // A picture used twice is listed twice, and names that begin with a dot are left out.
    while (it.hasNext()) {
        const QString name = PanelPaths::safeBaseName(it.next().captured(1));
        if (!name.isEmpty() && !name.startsWith('.'))
            names << name;
    }
    return names;
}

QString TextMessageDocument::localisePictures(const QString &html)
{
    QString out = html;
    out.replace(QLatin1String(StickFolder), QLatin1String(LocalFolder));
    return out;
}

void TextMessageDocument::loadPictures(QTextDocument *doc, const QString &html)
{
    if (!doc || PanelPaths::root().isEmpty())
        return;
    static const QRegularExpression re(QStringLiteral(R"(<img[^>]*\ssrc=["']([^"']+)["'])"));
    QRegularExpressionMatchIterator it = re.globalMatch(html);
    bool added = false;
    bool flushed = false;
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        // Resource pictures begin with a colon and are skipped here; a panel path must also lie
        // directly in one of the two document folders.
        if (!name.startsWith('/') || documentPath(name).isEmpty())
            continue;
        if (!flushed) {
            // A picture still queued for its file is read back, not the file before it.
            SaveWorker::instance().flush();
            flushed = true;
        }
        const QImage image(PanelPaths::resolve(name));
        if (image.isNull())
            continue;
        // The resource is stored under the same text the tag uses as source, which is how the
        // document finds it.
        doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
        added = true;
    }
    // Resources added after the text was laid out do not change the layout by themselves, so the
    // whole document is marked for a new one.
    if (added)
        doc->markContentsDirty(0, doc->characterCount());
}
