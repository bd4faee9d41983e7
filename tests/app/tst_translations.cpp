/*
 * Holds three things against each other: the texts a fresh extraction finds in the sources, the
 * .ts files of the tree, and the .qm files beside the built program. initTestCase makes the
 * extraction once into m_extract, and readTs turns any .ts into a flat list that keys() reduces to
 * a set for comparing. Retired entries stay in that list with a null context, so whoever walks it
 * has to skip them. Two tests stand apart: one scans the source text for Chinese literals outside
 * translation markers, the other checks the layout direction that follows from the stored language
 * choice.
 */
#include "app/Startup.h"
#include "TestRoot.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// The language files against the program's texts: in step with the sources, every text
// translated in every language, and the compiled files answer what the sources ask.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void languageFileInStep_data();
    void languageFileInStep();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void compiledFileAnswers_data();
    void compiledFileAnswers();
    void noTextOutsideTranslation();
    void layoutDirection_data();
    void layoutDirection();

private:
    // Holds sources.ts from initTestCase; the folder goes away with the test object, after the
    // last test has read it.
    QTemporaryDir m_extract;
};

namespace {

// Each name serves as row name and as base name of the .ts and the .qm. qt_zh_CN is left out
// because only the in-step test covers it.
const char *const Languages[] = {"english", "turkey", "spanish", "thai", "vena", "farsi"};

// One entry of a .ts. A null context marks a retired entry; finished is true only when the
// translation carries no type attribute.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

QString tsPath(const QString &name) { return QString(TARVEL_SOURCE_DIR "/resources/translations/") + name + ".ts"; }

// Reads a .ts as lupdate writes it (<byte value="xd"/> stands for a carriage return).
QList<Message> readTs(const QString &path)
{
    QList<Message> out;
    QFile f(path);
    // An unreadable file gives an empty list, just like a file without entries, so callers check
    // that they got something.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    // Points at the field of m being filled, or is null between fields. Text can arrive in several
    // pieces, so each is appended; a byte element adds to the same field, its value "xd" losing
    // the x and the hexadecimal d giving 13.
    QString *text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                // readElementText() also consumes the end tag, so the name never passes through
                // the character branch below.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starts from a clean entry: the context read earlier applies to every message
                // until the next context begins.
                m = Message{context, {}, {}, false};
            } else if (name == QLatin1String("source")) {
                text = &m.source;
            } else if (name == QLatin1String("translation")) {
                // Both "unfinished" and the two retired kinds leave finished false.
                const QString type = xml.attributes().value("type").toString();
                m.finished = type.isEmpty();
                text = &m.translation;
                if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                    m.context = QString();   // not a text of the program any more
            } else if (name == QLatin1String("byte") && text) {
                *text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
            }
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            // Dropping the pointer at the end tag keeps the white space between elements out of
            // the fields.
            const auto name = xml.name();
            if (name == QLatin1String("source") || name == QLatin1String("translation"))
                text = nullptr;
            else if (name == QLatin1String("message"))
                out.append(m);
        }
    }
    // An XML error also ends the loop, so a damaged file yields the entries completed before it.
    return out;
}

void languageRows()
{
    // Shared by the data functions of the language tests; a caller may add rows of its own
    // afterwards, as the in-step test does.
    QTest::addColumn<QString>("language");
    for (const char *l : Languages)
        QTest::newRow(l) << QString(l);
}

QSet<QString> keys(const QList<Message> &messages)
{
    // One key is context, bar, source, for example "DlgMutiLanguage|英语". The same source in two
    // contexts gives two keys, while repeated entries fall together.
    QSet<QString> out;
    for (const Message &m : messages)
        if (!m.context.isNull())
            out.insert(m.context + QLatin1Char('|') + m.source);
    return out;
}

QStringList placeholders(const QString &s)
{
    static const QRegularExpression re("%L?\\d");
    QStringList out;
    for (auto it = re.globalMatch(s); it.hasNext();)
        out << it.next().captured();
    // Sorted so that a translation may reorder its placeholders but not drop or double one: "%2 of
    // %1" and "%1: %2" both give %1, %2. "%L1" and "%1" count as different.
    out.sort();
    return out;
}

// Comments blanked out (newlines kept), string and character literals left as they are.
QString withoutComments(const QString &text)
{
    // The result has the same length as the input, so positions and line breaks found in it hold
    // for the original too.
    QString out = text;
    enum { Code, String, Char, Line, Block } state = Code;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        const QChar next = i + 1 < out.size() ? out[i + 1] : QChar();
        switch (state) {
        case Code:
            if (c == '"')
                state = String;
            else if (c == '\'')
                state = Char;
            else if (c == '/' && next == '/')
                state = Line;
            else if (c == '/' && next == '*')
                state = Block;
            break;
        case String:
        case Char:
            // The character after a backslash is stepped over, so an escaped quote does not end
            // the literal.
            if (c == '\\')
                ++i;
            else if (c == (state == String ? '"' : '\''))
                state = Code;
            break;
        case Line:
            break;
        case Block:
            if (c == '*' && next == '/') {
                // Both characters go at once and i moves past the slash; otherwise that slash
                // could pair with a following character and open a new comment.
                out[i] = out[i + 1] = ' ';
                ++i;
                state = Code;
                continue;
            }
            break;
        }
        // The newline that ends a line comment is left in place, which keeps the line search of
        // noTextOutsideTranslation working.
        if (state == Line && c == '\n')
            state = Code;
        else if ((state == Line || state == Block) && c != '\n')
            out[i] = ' ';
    }
    return out;
}

} // namespace

void TestTranslations::initTestCase()
{
    // One extraction for the whole test, the way the tree's files are made.
    QProcess p;
    // Needs python3 on the search path and gets two minutes. A failure here makes Qt Test skip the
    // remaining tests.
    p.start("python3", {TARVEL_SOURCE_DIR "/scripts/i18n.py", "extract", m_extract.path()});
    QVERIFY(p.waitForFinished(120000));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAllStandardError().constData());
}

void TestTranslations::languageFileInStep_data()
{
    languageRows();
    QTest::newRow("qt_zh_CN") << QString("qt_zh_CN");
}

void TestTranslations::languageFileInStep()
{
    QFETCH(QString, language);
    const QSet<QString> program = keys(readTs(m_extract.filePath("sources.ts")));
    // A floor on the count catches an extraction that ended normally but found next to nothing.
    QVERIFY(program.size() > 500);
    const QSet<QString> file = keys(readTs(tsPath(language)));
    // subtract() changes the set it is called on, hence the copies. The lists are sorted because a
    // QSet has no fixed order, which would shuffle the report from run to run.
    QStringList notInFile = QSet<QString>(program).subtract(file).values();
    QStringList notInProgram = QSet<QString>(file).subtract(program).values();
    notInFile.sort();
    notInProgram.sort();
    QVERIFY2(notInFile.isEmpty(), qPrintable("texts missing (run scripts/i18n.py update):\n" + notInFile.join('\n')));
    QVERIFY2(notInProgram.isEmpty(), qPrintable("texts the program no longer has:\n" + notInProgram.join('\n')));
}

void TestTranslations::everyTextTranslated_data() { languageRows(); }

void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, language);
    const QList<Message> messages = readTs(tsPath(language));
    QVERIFY(!messages.isEmpty());
    // Problems are gathered first and checked after the loop, so one run lists them all.
    QStringList unfinished, badPlaceholders;
    for (const Message &m : messages) {
        if (m.context.isNull())
            continue;
        // Placeholders are compared only once a finished, non-empty translation exists; an entry
        // therefore appears in one list at most.
        if (!m.finished || m.translation.isEmpty())
            unfinished << m.context + " | " + m.source;
        else if (placeholders(m.source) != placeholders(m.translation))
            badPlaceholders << m.context + " | " + m.source + " -> " + m.translation;
    }
    QVERIFY2(unfinished.isEmpty(), qPrintable(QString::number(unfinished.size()) + " without a translation:\n"
                                              + unfinished.join('\n')));
    QVERIFY2(badPlaceholders.isEmpty(), qPrintable("placeholders differ:\n" + badPlaceholders.join('\n')));
}

void TestTranslations::compiledFileAnswers_data() { languageRows(); }

// What the program asks (context, source as in the code) gets the .ts translation back from the
// .qm that is installed beside the program: texts with CR LF, multi-line texts, every context.
void TestTranslations::compiledFileAnswers()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QString(TARVEL_BIN_DIR "/6.2.01/") + language + ".qm"));
    int withCarriageReturn = 0;
    QStringList wrong;
    for (const Message &m : readTs(tsPath(language))) {
        if (m.context.isNull())
            continue;
        // A text the .qm lacks comes back empty and counts as wrong, unless the .ts translation is
        // empty as well, which everyTextTranslated reports.
        const QString got = translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData());
        if (got != m.translation)
            wrong << m.context + " | " + m.source + " -> " + got;
        withCarriageReturn += m.source.contains(QLatin1String("\r\n"));
    }
    // Makes sure the CR LF case was really exercised; it also fails when the .ts could not be read
    // and the loop never ran.
    QVERIFY(withCarriageReturn > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    // The language dialog's captions live in the context of its form.
    if (language == QLatin1String("english"))
        QCOMPARE(translator.translate("DlgMutiLanguage", "英语"), QString("English"));
}

// Every Chinese literal of the program is in a tr()/translate()/QT_*_NOOP marker, so lupdate sees
// it. Left alone: debug lines, the settings-change log entries ("Page  name: %1") a service tool
// reads, and date formats.
void TestTranslations::noTextOutsideTranslation()
{
    static const QRegularExpression literal(R"("(?:[^"\\\n]|\\.)*")");
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    // Matched against the code before a literal, hence the closing $. The optional group accepts a
    // first string argument and its comma, so in translate("Context", "text") the second literal
    // passes too.
    static const QRegularExpression marker(R"((\btr|\btranslate|QT_TR_NOOP|QT_TRANSLATE_NOOP)\s*\(\s*("(?:[^"\\]|\\.)*"\s*,\s*)?$)");
    // A quote directly before means this literal continues the previous one; the first piece is
    // judged by itself.
    static const QRegularExpression continued(R"("\s*$)");
    static const QRegularExpression debugLine(R"(\bq(Debug|Warning|Info|Critical)\b)");
    // Latin letters, an optional colon and two spaces right after the opening quote, as in "Page
    // name: %1".
    static const QRegularExpression logEntry(R"(^"[A-Za-z]+:?  )");
    QStringList stray;
    const QStringList folders = {"app", "core", "platform", "net", "input", "print",
                                 "editors", "settings", "window", "machine", "builds"};
    for (const QString &folder : folders) {
        QDirIterator it(QString(TARVEL_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Comments are blanked first, otherwise a quoted Chinese word inside one would be
            // reported.
            const QString code = withoutComments(QString::fromUtf8(f.readAll()));
            for (auto m = literal.globalMatch(code); m.hasNext();) {
                const auto lit = m.next();
                if (!han.match(lit.captured()).hasMatch())
                    continue;
                const QString before = code.left(lit.capturedStart());
                if (marker.match(before).hasMatch() || continued.match(before).hasMatch())
                    continue;
                // On the first line lastIndexOf() gives -1, so the start becomes 0; on a last line
                // without a newline, lineEnd is -1 and mid() runs to the end.
                const int lineStart = before.lastIndexOf('\n') + 1;
                const int lineEnd = code.indexOf('\n', lit.capturedEnd());
                const QString line = code.mid(lineStart, lineEnd < 0 ? -1 : lineEnd - lineStart);
                // The debug call has to stand on the line where the literal begins; a literal
                // wrapped onto the next line is reported.
                if (debugLine.match(line).hasMatch() || logEntry.match(lit.captured()).hasMatch()
                    || lit.captured().contains(QLatin1String("yyyy")))
                    continue;
                stray << QDir(TARVEL_SOURCE_DIR).relativeFilePath(path) + ": " + line.trimmed();
            }
        }
    }
    QVERIFY2(stray.isEmpty(), qPrintable("texts outside tr():\n" + stray.join('\n')));
}

void TestTranslations::layoutDirection_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("direction");
    QTest::newRow("Farsi") << QByteArray("Farsi\r\nWINPY_utf8.txt\r\n") << int(Qt::RightToLeft);
    QTest::newRow("English") << QByteArray("English\r\nWINPY_utf8.txt\r\n") << int(Qt::LeftToRight);
    QTest::newRow("Thai") << QByteArray("Thai\r\nWINPY_utf8.txt\r\n") << int(Qt::LeftToRight);
    QTest::newRow("Chinese") << QByteArray("Chinese\r\nWINPY_utf8.txt\r\n") << int(Qt::LeftToRight);
    // An empty array stands for a file that does not exist: layoutDirection then writes nothing at
    // all.
    QTest::newRow("no file") << QByteArray() << int(Qt::LeftToRight);
}

void TestTranslations::layoutDirection()
{
    QFETCH(QByteArray, file);
    QFETCH(int, direction);
    TestRoot root;
    // The file has to be in place before chooseLanguage() runs below.
    if (!file.isEmpty())
        QVERIFY(root.writeFile("/home/dov/UseEn", file));
    QCOMPARE(int(Startup::chooseLanguage().direction), direction);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
