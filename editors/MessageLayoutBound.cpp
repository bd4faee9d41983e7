/*
 * Judges from the tags alone whether a message's HTML is cheap enough to lay out, and names the
 * first limit it breaks. A Scanner passes over the text twice: a blind count of raw tags first,
 * then a tag-by-tag walk that keeps a stack of open elements. In the walk each tag's attributes
 * are read up to its end, then the element is opened or closed, which moves the stack and the
 * running totals. A non-empty reason stops the work, so the second pass starts only when the first
 * found nothing.
 */
#include "editors/MessageLayoutBound.h"

#include "editors/TextMessageDocument.h"
#include "platform/PanelPaths.h"

#include <QImageReader>
#include <QList>
#include <QRegularExpression>
#include <QSize>
#include <QStringView>

namespace {

// Elements that never hold others.
bool isVoid(QStringView name)
{
    // Lower case only: the comparison is exact, and tag() lowers each name before it gets here.
    static const char *const names[] = {"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img",
                                        "input", "isindex", "keygen", "link", "meta", "param", "source", "track",
                                        "wbr"};
    for (const char *n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

bool isOneOf(QStringView name, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// The leading number of an attribute or style value ("52", "30000px"); -1 when none, or when
// it is a share of the page ("50%").
qint64 leadingNumber(QStringView value)
{
    value = value.trimmed();
    qsizetype end = 0;
    while (end < value.size() && value[end].isDigit())
        ++end;
    // No leading digit covers an empty value, "auto" and "-5" alike; all count as not given.
    if (end == 0)
        return -1;
    // Steps over a fraction so that "12.5%" is still seen as a share, while "12.5px" yields 12
    // from the digits before the point.
    qsizetype rest = end;
    while (rest < value.size() && (value[rest].isDigit() || value[rest] == u'.'))
        ++rest;
    if (rest < value.size() && value[rest] == u'%')
        return -1;
    // Anything longer than nine digits is beyond every bound anyway.
    return end > 9 ? qint64(1) << 40 : value.left(end).toLongLong();
}

// A negative side means that the markup gives none; pictureSize() then tries to fill it from the
// file.
struct Picture {
    QString src;
    qint64 width = -1;
    qint64 height = -1;
};

// Width and height of a picture as the layout gives them: its attributes or style, else its
// file, the missing side in the file's proportion.
QSize pictureSize(const Picture &pic)
{
    qint64 w = pic.width;
    qint64 h = pic.height;
    // The file is consulted only when a side is missing and documentPath() accepts the absolute
    // path. For other sources a missing side stays -1, which the clamp below turns into 0, so such
    // a picture adds nothing to the total.
    if ((w < 0 || h < 0) && pic.src.startsWith(u'/') && !TextMessageDocument::documentPath(pic.src).isEmpty()) {
        const QSize natural = QImageReader(PanelPaths::resolve(pic.src)).size();
        if (natural.isValid() && natural.width() > 0 && natural.height() > 0) {
            if (w < 0 && h < 0) {
                w = natural.width();
                h = natural.height();
            } else if (h < 0) {
                // With a width of 100 given and a file of 400 x 200, the height becomes 100 * 200
                // / 400 = 50.
                h = w * natural.height() / natural.width();
            } else {
                w = h * natural.width() / natural.height();
            }
        }
    }
    // Brings the 2^40 that leadingNumber() returns for overlong numbers into int range; 2^30 is
    // still far above the picture limits, so the refusal stands.
    const auto clamp = [](qint64 v) { return int(qBound(qint64(0), v, qint64(1) << 30)); };
    return QSize(clamp(w), clamp(h));
}

class Scanner {
public:
    explicit Scanner(const QString &html) : m_s(html) {}

    QString run()
    {
        m_why = rawCount();
        // tag() gets the index after the '<' and returns one no smaller, so each round moves
        // forward and the loop ends.
        for (qsizetype i = m_s.indexOf(u'<'); i >= 0 && m_why.isEmpty(); i = m_s.indexOf(u'<', i)) {
            i = tag(i + 1);
        }
        return m_why;
    }

private:
    // Tags counted on the raw text, blind to quotes and comments, so that a broken quote the
    // layout reads otherwise cannot hide tables, lists or elements from the bound.
    QString rawCount() const
    {
        int tables = 0, allTables = 0, lists = 0, elements = 0;
        // Moves on by one character, not by one tag, so a '<' inside quotes or a comment is
        // counted as well.
        for (qsizetype i = m_s.indexOf(u'<'); i >= 0; i = m_s.indexOf(u'<', i + 1)) {
            const bool closing = i + 1 < m_s.size() && m_s[i + 1] == u'/';
            const qsizetype at = i + (closing ? 2 : 1);
            // A '<' before a space or digit, as in "a < b", is text and not counted.
            if (at >= m_s.size() || !m_s[at].isLetter())
                continue;
            if (!closing && ++elements > MessageLayoutBound::MaxElements)
                return QStringLiteral("more than %1 elements").arg(int(MessageLayoutBound::MaxElements));
            // Matches whole names in either case: "<TABLE>" counts as a table, "<tablet>" does not
            // because a letter follows.
            const auto named = [&](QLatin1String name) {
                const qsizetype after = at + name.size();
                return QStringView(m_s).mid(at, name.size()).compare(name, Qt::CaseInsensitive) == 0
                       && (after >= m_s.size() || !m_s[after].isLetterOrNumber());
            };
            if (named(QLatin1String("table"))) {
                if (closing) {
                    // Held at zero, so stray end tags cannot build up credit for deeper nesting
                    // later on.
                    tables = qMax(0, tables - 1);
                } else if (++tables > MessageLayoutBound::MaxTableNesting) {
                    return QStringLiteral("tables nested %1 deep").arg(tables);
                } else if (++allTables > MessageLayoutBound::MaxTables) {
                    return QStringLiteral("more than %1 tables").arg(int(MessageLayoutBound::MaxTables));
                }
            } else if (named(QLatin1String("ul")) || named(QLatin1String("ol"))) {
                // Both list kinds share one depth, so a ul inside an ol counts as two.
                if (closing)
                    lists = qMax(0, lists - 1);
                else if (++lists > MessageLayoutBound::MaxNesting)
                    return QStringLiteral("lists nested %1 deep").arg(lists);
            }
        }
        return {};
    }

    // The tag after a '<' at i; returns where the scan goes on.
    qsizetype tag(qsizetype i)
    {
        if (i >= m_s.size())
            return i;
        if (m_s[i] == u'!') {
            if (QStringView(m_s).mid(i, 3) == QLatin1String("!--")) {
                // A comment without an end swallows the rest of the text and finishes this pass;
                // rawCount() has already counted the tags in it.
                const qsizetype end = m_s.indexOf(QLatin1String("-->"), i + 3);
                return end < 0 ? m_s.size() : end + 3;
            }
            return skipTo(i, u'>');
        }
        if (m_s[i] == u'?')
            return skipTo(i, u'>');
        const bool closing = m_s[i] == u'/';
        if (closing)
            ++i;
        const qsizetype nameStart = i;
        while (i < m_s.size() && (m_s[i].isLetterOrNumber() || m_s[i] == u'-' || m_s[i] == u':'))
            ++i;
        // The scan resumes right here, so a following '<' is still examined.
        if (i == nameStart || (!closing && !m_s[nameStart].isLetter()))
            return i;   // not a tag: a '<' in the text
        const QString name = m_s.mid(nameStart, i - nameStart).toLower();
        Picture pic;
        bool selfClosed = false;
        // End tags go through attributes() too, since it finds the closing '>' of the tag.
        i = attributes(i, name == QLatin1String("img") ? &pic : nullptr, &selfClosed);
        if (closing)
            end(name);
        else
            start(name, selfClosed, name == QLatin1String("img") ? &pic : nullptr);
        return i;
    }

    qsizetype skipTo(qsizetype i, QChar c) const
    {
        const qsizetype end = m_s.indexOf(c, i);
        return end < 0 ? m_s.size() : end + 1;
    }

    // Attributes up to the tag's end; the picture's source and size when pic is given.
    qsizetype attributes(qsizetype i, Picture *pic, bool *selfClosed)
    {
        // A '>' inside a quoted value does not end the tag: in <img alt="a>b" width=52> the width
        // is still read.
        while (i < m_s.size()) {
            const QChar c = m_s[i];
            if (c == u'>')
                return i + 1;
            if (c == u'/' && i + 1 < m_s.size() && m_s[i + 1] == u'>') {
                *selfClosed = true;
                return i + 2;
            }
            if (c.isSpace() || c == u'/') {
                ++i;
                continue;
            }
            const qsizetype nameStart = i;
            while (i < m_s.size() && !m_s[i].isSpace() && m_s[i] != u'=' && m_s[i] != u'>' && m_s[i] != u'/')
                ++i;
            const QString attr = m_s.mid(nameStart, i - nameStart).toLower();
            while (i < m_s.size() && m_s[i].isSpace())
                ++i;
            // An attribute without a value; the loop goes on with the next one. A stray '=' gives
            // an empty name but is stepped over below, so the loop cannot stall.
            if (i >= m_s.size() || m_s[i] != u'=')
                continue;
            ++i;
            while (i < m_s.size() && m_s[i].isSpace())
                ++i;
            qsizetype valueStart = i;
            qsizetype valueEnd = i;
            if (i < m_s.size() && (m_s[i] == u'"' || m_s[i] == u'\'')) {
                const QChar quote = m_s[i];
                valueStart = i + 1;
                // Without a closing quote the value runs to the end of the text, and the walk ends
                // with it.
                const qsizetype close = m_s.indexOf(quote, valueStart);
                valueEnd = close < 0 ? m_s.size() : close;
                i = close < 0 ? m_s.size() : close + 1;
            } else {
                // A '/' does not end an unquoted value, which keeps a source such as
                // src=/home/a.png whole.
                while (i < m_s.size() && !m_s[i].isSpace() && m_s[i] != u'>')
                    ++i;
                valueEnd = i;
            }
            if (pic)
                pictureAttribute(pic, attr, QStringView(m_s).mid(valueStart, valueEnd - valueStart));
        }
        return i;
    }

    // The last setting wins: a width in a later style replaces the width attribute, and a share
    // such as "50%" sets the side back to not given.
    static void pictureAttribute(Picture *pic, const QString &attr, QStringView value)
    {
        if (attr == QLatin1String("src")) {
            pic->src = value.toString();
        } else if (attr == QLatin1String("width")) {
            pic->width = leadingNumber(value);
        } else if (attr == QLatin1String("height")) {
            pic->height = leadingNumber(value);
        } else if (attr == QLatin1String("style")) {
            // The name must follow the start or a ';', so "max-width:10px;height:40px" sets the
            // height to 40 and leaves the width alone.
            static const QRegularExpression re(QStringLiteral(R"((?:^|;)\s*(width|height)\s*:\s*([^;]*))"),
                                               QRegularExpression::CaseInsensitiveOption);
            QRegularExpressionMatchIterator it = re.globalMatch(value);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                const qint64 n = leadingNumber(m.capturedView(2));
                (m.capturedView(1).compare(QLatin1String("width"), Qt::CaseInsensitive) == 0 ? pic->width
                                                                                              : pic->height) = n;
            }
        }
    }

    void start(const QString &name, bool selfClosed, const Picture *pic)
    {
        if (++m_elements > MessageLayoutBound::MaxElements) {
            m_why = QStringLiteral("more than %1 elements").arg(int(MessageLayoutBound::MaxElements));
            return;
        }
        // Pictures count as elements and towards the dot total but never enter the stack, as they
        // hold nothing.
        if (pic) {
            const QSize size = pictureSize(*pic);
            if (size.height() > MessageLayoutBound::MaxPictureRows || size.width() > MessageLayoutBound::MaxColumns) {
                m_why = QStringLiteral("a picture of %1 x %2 dots").arg(size.width()).arg(size.height());
                return;
            }
            // Summed in 64 bits; the limit is 4 * 7999 * 52 = 1663792 dots for all pictures
            // together.
            m_pictureDots += qint64(size.width()) * size.height();
            if (m_pictureDots > qint64(4) * MessageLayoutBound::MaxColumns * MessageLayoutBound::MaxPictureRows)
                m_why = QStringLiteral("pictures larger than four prints");
            return;
        }
        if (selfClosed || isVoid(name))
            return;
        // The implicit ends: a paragraph, list item or table cell ends where the next begins.
        if (isOneOf(name, {"p", "li", "dt", "dd", "tr", "td", "th", "option", "table", "ul", "ol", "div", "h1",
                           "h2", "h3", "h4", "h5", "h6", "pre", "blockquote"}))
            popWhile({"p"});
        // In "<li>a<li>b" the second item closes the first, so the depth stays the same. In a
        // nested list the top of the stack is the inner ul, so the outer item stays open.
        if (isOneOf(name, {"li"}))
            popWhile({"li"});
        else if (isOneOf(name, {"dt", "dd"}))
            popWhile({"dt", "dd"});
        else if (isOneOf(name, {"option"}))
            popWhile({"option"});
        else if (isOneOf(name, {"td", "th"}))
            popWhile({"td", "th"});
        else if (isOneOf(name, {"tr"})) {
            // The cells go first because an open cell lies on top of its row in the stack.
            popWhile({"td", "th"});
            popWhile({"tr"});
        }
        m_open << name;
        if (name == QLatin1String("table")) {
            // m_tables falls again when a table closes, m_allTables does not: four tables in a row
            // pass, the fourth one inside the other is refused.
            if (++m_tables > MessageLayoutBound::MaxTableNesting)
                m_why = QStringLiteral("tables nested %1 deep").arg(m_tables);
            else if (++m_allTables > MessageLayoutBound::MaxTables)
                m_why = QStringLiteral("more than %1 tables").arg(int(MessageLayoutBound::MaxTables));
        } else if (isOneOf(name, {"td", "th"}) && ++m_cells > MessageLayoutBound::MaxTableCells) {
            m_why = QStringLiteral("more than %1 table cells").arg(int(MessageLayoutBound::MaxTableCells));
        }
        // Tested last and only without a reason yet, so a more specific one is not overwritten.
        if (m_why.isEmpty() && m_open.size() > MessageLayoutBound::MaxNesting)
            m_why = QStringLiteral("elements nested %1 deep").arg(m_open.size());
    }

    // Looks at the top of the stack only and stops at the first other name; a paragraph below an
    // open "b" stays open.
    void popWhile(std::initializer_list<const char *> names)
    {
        while (!m_open.isEmpty() && isOneOf(m_open.last(), names))
            pop();
    }

    // Elements leave the stack only here, which keeps m_tables equal to the tables in m_open.
    void pop()
    {
        if (m_open.takeLast() == QLatin1String("table"))
            --m_tables;
    }

    // An end tag closes its element and every one opened inside it; a stray one nothing.
    void end(const QString &name)
    {
        // The innermost match is taken, so an end tag inside a nested table closes the inner table
        // and leaves the outer one open.
        const qsizetype at = m_open.lastIndexOf(name);
        if (at < 0)
            return;
        while (m_open.size() > at)
            pop();
    }

    // A reference, not a copy: the HTML must outlive the scanner.
    const QString &m_s;
    QStringList m_open;
    int m_elements = 0;
    int m_tables = 0;      // open, one inside the other
    int m_allTables = 0;
    int m_cells = 0;
    qint64 m_pictureDots = 0;
    // Empty while no limit is broken; run() stops as soon as it is set.
    QString m_why;
};

} // namespace

QString MessageLayoutBound::refusal(const QString &html)
{
    return Scanner(html).run();
}
