/*
 * Runs the scene panel against a file root of its own and a simulated device, and checks the XML
 * it writes and reads. Each test builds a SceneRig, adds text items or writes a file by hand,
 * drives the panel's save and open slots, and then looks at the bytes on disk, the scene's items,
 * the signals and the recorded writes to 0xA4B0. Expected items travel as Fields rows from the
 * data functions. Item order matters throughout, because one save and open turns the stacking
 * order round.
 */
#include "editors/SceneRig.h"

#include "editors/SceneEditOption.h"
#include "platform/PanelPaths.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The adjacent literals join into one string that the writer must reproduce byte for byte,
// including the real tab after the first ZQfiles. A changed space here breaks emptyScene,
// itemElement and the startsWith checks.
const char *const Header =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<!--Tasmir Oden graphic scene file-->\n"
    "<!DOCTYPE ZQfiles\t[ <!ELEMENT ZQfiles (ZQfile) > <!ELEMENT ZQfile (pointer_x,pointer_y,html_src)> "
    "<!ELEMENT pointer_x     (#PCDATA)><!ELEMENT pointer_y     (#PCDATA)><!ELEMENT html_src     (#PCDATA)> ]>\n";

// Rows fill this by brace order, so swapping two of the integers still compiles but changes what
// the numbers in the data functions mean. An item read from a file without these elements has
// condition 0 and -1 for both catch values.
struct Fields {
    QPointF pos;
    int condition;
    int catchStart;
    int catchValue;
    QString text;
};

// A null x or y leaves the whole element out, which is how a row asks for an item without a
// position; an empty but non-null string would still write an empty element. The html goes into
// the CDATA section as it is, so it must not contain the sequence that closes one.
QString zqfile(const QString &x, const QString &y, const QString &html, const QString &extra = QString())
{
    QString out = "    <ZQfile>\n";
    if (!x.isNull())
        out += "        <pointer_x>" + x + "</pointer_x>\n";
    if (!y.isNull())
        out += "        <pointer_y>" + y + "</pointer_y>\n";
    out += extra + "        <html_src>my_src</html_src><![CDATA[" + html + "]]>\n    </ZQfile>\n";
    return out;
}

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace. With Fields declared, Qt can also carry a QList of it in a QVariant, which addColumn
// and QFETCH need.
Q_DECLARE_METATYPE(Fields)
using FieldList = QList<Fields>;

class TestSceneFile : public QObject {
    Q_OBJECT
private slots:
    void emptyScene();
    void roundTrip_data();
    void roundTrip();
    void itemElement();
    void readerRules_data();
    void readerRules();
    void openIgnored_data();
    void openIgnored();
    void saveAsNames_data();
    void saveAsNames();
    void remoteMarkers_data();
    void remoteMarkers();
    void previewPicture();
};

// An empty scene is the declaration, comment, document type and an empty root; it reads
// back as an empty scene and becomes the current message.
void TestSceneFile::emptyScene()
{
    SceneRig rig;
    rig.panel.currentPath = "/home/dov/doc/empty.xml";
    rig.panel.saveFile();
    const QByteArray bytes = rig.root.readFile("/home/dov/doc/empty.xml");
    QCOMPARE(bytes, QByteArray(Header) + "<ZQfiles Version=\"1.0\"/>\n");

    // The item is there so that an open which did nothing would be noticed, and the journal is
    // cleared so that writes from adding it are not counted as writes of the open.
    rig.addItem({3, 4}, "old");
    rig.sim->clearJournal();
    QSignalSpy names(&rig.panel, &SceneEditOption::fileNameChanged);
    rig.panel.onFileOpen("/home/dov/doc/empty.xml", false);
    QVERIFY(rig.items().isEmpty());
    QCOMPARE(rig.writesTo(0xA4B0), (QList<QByteArray>{QByteArray(1, '\0')}));
    QCOMPARE(names.size(), 1);
    QCOMPARE(names[0][0].toString(), QString("empty.xml"));
    QCOMPARE(rig.store->paraFileName, QString("/home/dov/doc/empty.xml"));
    QCOMPARE(QString::fromUtf8(rig.store->para.lastMessagePath), QString("/home/dov/doc/empty.xml"));
}

// Save and open give the same items, fields and HTML, in reversed stacking order.
void TestSceneFile::roundTrip_data()
{
    QTest::addColumn<FieldList>("items");
    QTest::newRow("one plain item") << FieldList{{{120, 4}, 0, -1, -1, "ABC 123"}};
    QTest::newRow("half a dot") << FieldList{{{12.5, 3}, 0, -1, -1, "x"}};
    QTest::newRow("conditional item") << FieldList{{{0, 0}, 1, 100, 200, "Lot"}};
    // The second text holds the sequence that ends a CDATA section. It survives because toHtml
    // escapes the greater-than sign, so the stored HTML does not contain that sequence.
    QTest::newRow("three items, text with markup characters")
        << FieldList{{{0, 0}, 0, -1, -1, "a < b & c"}, {{40, 2}, 1, -5, 7, "]]> inside"}, {{90, 10}, 0, -1, -1, "中文"}};
}

void TestSceneFile::roundTrip()
{
    QFETCH(FieldList, items);
    SceneRig rig;
    rig.store->para.lineSpace = 2;
    rig.store->para.charSpace = 1;
    for (const Fields &f : items) {
        PicTextItem *item = rig.addItem(f.pos, QString());
        item->setPlainText(f.text);
        item->Condition = quint8(f.condition);
        item->CatchStartValue = f.catchStart;
        item->CatchValue = f.catchValue;
        rig.panel.onSceneAccepted(item);
    }
    // Captured in scene order, last added first. For items A, B, C this list is C, B, A, and the
    // file has the same order; reading stacks C, then B, then A on top, so the reopened scene
    // lists A, B, C. That is why items[i] matches directly below while htmls is read from its far
    // end: i = 0 takes htmls[2].
    const QList<PicTextItem *> before = rig.items();
    QStringList htmls;
    for (PicTextItem *item : before)
        htmls << item->toHtml();

    rig.panel.onSaveASFile("/home/dov/doc/round", false);
    QCOMPARE(rig.panel.currentPath, QString("/home/dov/doc/round.xml"));
    const QByteArray saved = rig.root.readFile("/home/dov/doc/round.xml");
    QVERIFY(saved.startsWith(Header));

    rig.panel.onFileOpen("/home/dov/doc/round.xml", false);
    const QList<PicTextItem *> after = rig.items();
    QCOMPARE(after.size(), items.size());
    for (int i = 0; i < after.size(); ++i) {
        // The writer lists the topmost item first; the reader stacks each new one on top.
        const Fields &f = items[i];
        PicTextItem *item = after[i];
        QCOMPARE(item->pos(), f.pos);
        QCOMPARE(int(item->Condition), f.condition);
        QCOMPARE(item->CatchStartValue, f.catchStart);
        QCOMPARE(item->CatchValue, f.catchValue);
        QCOMPARE(item->toPlainText(), f.text);
        QCOMPARE(item->toHtml(), htmls[after.size() - 1 - i]);
    }
    // Saving the reopened scene gives the same file again, item order aside.
    rig.panel.onSaveASFile("/home/dov/doc/again.xml", false);
    const QByteArray again = rig.root.readFile("/home/dov/doc/again.xml");
    QCOMPARE(again.size(), saved.size());
    if (items.size() == 1)
        QCOMPARE(again, saved);
}

// One item as the writer lays it out.
void TestSceneFile::itemElement()
{
    // A fraction is written when there is one, so 12.5 stays 12.5 and 3 has no decimals. The
    // closing ZQfile tag follows the CDATA section directly, whereas zqfile puts a line break and
    // indentation between them; the reader has to accept both layouts.
    SceneRig rig;
    PicTextItem *item = rig.addItem({12.5, 3}, QString());
    item->setPlainText("A");
    rig.panel.currentPath = "/home/dov/doc/one.xml";
    rig.panel.saveFile();
    const QString text = QString::fromUtf8(rig.root.readFile("/home/dov/doc/one.xml"));
    const QString expected = QString::fromUtf8(Header) + "<ZQfiles Version=\"1.0\">\n" + "    <ZQfile>\n"
        "        <pointer_x>12.5</pointer_x>\n        <pointer_y>3</pointer_y>\n"
        "        <Condition>0</Condition>\n        <CatchStartValue>-1</CatchStartValue>\n"
        "        <CatchValue>-1</CatchValue>\n        <html_src>my_src</html_src><![CDATA[" + item->toHtml() +
        "]]></ZQfile>\n</ZQfiles>\n";
    QCOMPARE(text, expected);
}

// Files written by hand: positions carry over, fields reset per item, errors keep what was read.
void TestSceneFile::readerRules_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<FieldList>("items");   // in the order the scene lists them (last read first)
    const QString start = QString::fromUtf8(Header) + "<ZQfiles Version=\"1.0\">\n";
    QTest::newRow("no position: the one before")
        << start + zqfile("7", "8", "a", "        <Condition>1</Condition>\n") + zqfile(QString(), QString(), "b") + "</ZQfiles>\n"
        << FieldList{{{7, 8}, 0, -1, -1, "b"}, {{7, 8}, 1, -1, -1, "a"}};
    // Text that is not a number counts as 0, not as absent: "x" gives position 0 and "ten" gives
    // 0, while the CatchValue that was left out stays -1.
    QTest::newRow("numbers that do not parse")
        << start + zqfile("x", "2", "a", "        <CatchStartValue>ten</CatchStartValue>\n") + "</ZQfiles>\n"
        << FieldList{{{0, 2}, 0, 0, -1, "a"}};
    QTest::newRow("children in another order")
        << start + "    <ZQfile><CatchValue>9</CatchValue><pointer_y>5</pointer_y><pointer_x>4</pointer_x>"
                   "<html_src>my_src</html_src><![CDATA[c]]></ZQfile>\n</ZQfiles>\n"
        << FieldList{{{4, 5}, 0, -1, 9, "c"}};
    // The start and end tags of the second item do not match, so parsing stops inside it. Item a
    // was complete by then and stays; the half-read one is not added.
    QTest::newRow("XML error after the first item")
        << start + zqfile("1", "1", "a") + "    <ZQfile><pointer_x>2</pointer_y>\n"
        << FieldList{{{1, 1}, 0, -1, -1, "a"}};
    QTest::newRow("another root element") << QString("<other><ZQfile><![CDATA[a]]></ZQfile></other>\n") << FieldList{};
}

void TestSceneFile::readerRules()
{
    QFETCH(QString, body);
    QFETCH(FieldList, items);
    SceneRig rig;
    rig.root.writeFile("/home/dov/doc/hand.xml", body.toUtf8());
    rig.panel.onFileOpen("/home/dov/doc/hand.xml", false);
    const QList<PicTextItem *> got = rig.items();
    QCOMPARE(got.size(), items.size());
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i]->pos(), items[i].pos);
        QCOMPARE(int(got[i]->Condition), items[i].condition);
        QCOMPARE(got[i]->CatchStartValue, items[i].catchStart);
        QCOMPARE(got[i]->CatchValue, items[i].catchValue);
        QCOMPARE(got[i]->toPlainText(), items[i].text);
    }
    // Checked for all rows, so a file cut short by an XML error and one with a foreign root also
    // become the current file.
    QCOMPARE(rig.panel.currentPath, QString("/home/dov/doc/hand.xml"));
}

// Paths that are not opened leave the scene and the current file alone.
void TestSceneFile::openIgnored_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("upper-case extension") << "/home/dov/doc/Scene.XML";
    QTest::newRow("missing file") << "/home/dov/doc/none.xml";
    QTest::newRow("outside the document folders") << "/home/dov/conf/s.xml";
    // The path begins with the document folder but resolves to /home/dov/conf/s.xml, which the
    // test creates, so comparing the start of the path is not enough to refuse it.
    QTest::newRow("climbing out") << "/home/dov/doc/../conf/s.xml";
}

void TestSceneFile::openIgnored()
{
    QFETCH(QString, path);
    SceneRig rig;
    rig.root.writeFile("/home/dov/doc/Scene.XML", Header);
    rig.root.writeFile("/home/dov/conf/s.xml", Header);
    rig.addItem({1, 1}, "kept");
    rig.panel.currentPath = "/home/dov/doc/cur.xml";
    rig.sim->clearJournal();
    rig.panel.onFileOpen(path, false);
    QCOMPARE(rig.items().size(), 1);
    QCOMPARE(rig.panel.currentPath, QString("/home/dov/doc/cur.xml"));
    QVERIFY(rig.writesTo(0xA4B0).isEmpty());
}

void TestSceneFile::saveAsNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("no extension") << "/home/dov/doc/s" << "/home/dov/doc/s.xml";
    QTest::newRow("lower case") << "/home/dov/doc/s.xml" << "/home/dov/doc/s.xml";
    QTest::newRow("upper case kept") << "/home/dov/doc/Scene.XML" << "/home/dov/doc/Scene.XML";
}

void TestSceneFile::saveAsNames()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    SceneRig rig;
    QSignalSpy names(&rig.panel, &SceneEditOption::fileNameChanged);
    rig.panel.onSaveASFile(name, false);
    QCOMPARE(rig.panel.currentPath, path);
    QVERIFY(rig.root.readFile(path).startsWith(Header));
    QCOMPARE(rig.store->paraFileName, path);
    QCOMPARE(QString::fromUtf8(rig.store->para.lastMessagePath), path);
    QCOMPARE(names.size(), 1);
    // For "/home/dov/doc/s.xml" the last slash is at index 13, so mid(14) leaves "s.xml": the
    // signal carries the bare name while the store gets the full path.
    QCOMPARE(names[0][0].toString(), path.mid(path.lastIndexOf('/') + 1));
}

// Re-reading a scene for remote data replaces the first marker group an item holds.
void TestSceneFile::remoteMarkers_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("two items, two fields") << QStringList{"A", "B"} << QStringList{"x#1111", "#2222y"}
                                           << QStringList{"xA", "By"} << QStringList{};
    QTest::newRow("one field: the second stays") << QStringList{"A"} << QStringList{"#1111", "#2222"}
                                                 << QStringList{"A", "#2222"} << QStringList{};
    QTest::newRow("both marks: only the first") << QStringList{"A", "B"} << QStringList{"#1111 #2222"}
                                                << QStringList{"A #2222"} << QStringList{};
    QTest::newRow("remote text stays text") << QStringList{"<b>&x</b>"} << QStringList{"#1111"}
                                            << QStringList{"<b>&x</b>"} << QStringList{};
    // The empty first field keeps its place in the list, so "#2222" still means the second field
    // and gives "B".
    QTest::newRow("empty field") << QStringList{"", "B"} << QStringList{"#2222"} << QStringList{"B"} << QStringList{};
    // "@02" also picks the second field, but for a picture: the text stays as it is and "CODE2"
    // goes out through generateQRCode.
    QTest::newRow("code picture") << QStringList{"A", "CODE2"} << QStringList{"@02"} << QStringList{"@02"}
                                  << QStringList{"CODE2"};
}

void TestSceneFile::remoteMarkers()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, codes);
    SceneRig rig;
    QImage(4, 4, QImage::Format_RGB32).save(rig.root.path("/home/dov/doc/modbusQR.bmp"));
    for (const QString &t : texts) {
        if (t == "@02")
            rig.addItem({0, 0}, "<p>@02<img src=\"/home/dov/doc/modbusQR#02.bmp\" /></p>");
        else
            rig.addItem({0, 0}, QString())->setPlainText(t);
    }
    rig.panel.onSaveASFile("/home/dov/doc/@remote.xml", false);

    // This list does not belong to the rig, so it outlives a row. It has to be filled before the
    // open and is emptied at the end, so that the next row starts without fields.
    stringListRecive = fields;
    QSignalSpy generated(&rig.panel, &SceneEditOption::generateQRCode);
    rig.store->status.remoteTextFlag = 1;
    rig.panel.onFileOpen("/home/dov/doc/@remote.xml", false);
    rig.store->status.remoteTextFlag = 0;
    // Reopened, the scene lists its items in the order they were added.
    QStringList got;
    const QList<PicTextItem *> items = rig.items();
    // toPlainText gives an object replacement character for an inline picture; taking it out lets
    // the code row compare as plain "@02".
    for (PicTextItem *item : items)
        got << item->toPlainText().remove(QChar::ObjectReplacementCharacter);
    QCOMPARE(got, expected);
    QStringList generatedTexts;
    for (const QList<QVariant> &args : generated)
        generatedTexts << args[0].toString();
    QCOMPARE(generatedTexts, codes);
    if (!codes.isEmpty())
        QVERIFY(items[0]->toHtml().contains("/home/dov/doc/modbusQR.bmp"));

    // Without the flag the markers stay.
    rig.panel.onFileOpen("/home/dov/doc/@remote.xml", false);
    // The spy still holds the signals of the first open, so an unchanged count means that the
    // second one generated no code.
    QVERIFY(generated.size() == codes.size());
    stringListRecive.clear();
}

// The preview picture of a highlighted file leaves the current scene and file alone.
void TestSceneFile::previewPicture()
{
    SceneRig rig;
    PicTextItem *other = rig.addItem({0, 0}, QString());
    other->setPlainText("WWWW");
    rig.panel.onSaveASFile("/home/dov/doc/other.xml", false);

    rig.scene.clear();
    rig.addItem({0, 0}, QString())->setPlainText("current");
    rig.panel.onSaveASFile("/home/dov/doc/current.xml", false);
    rig.sim->clearJournal();
    rig.panel.onCreateSceneImage("/home/dov/doc/other.xml");
    QCOMPARE(rig.panel.currentPath, QString("/home/dov/doc/current.xml"));
    QCOMPARE(rig.items().size(), 1);
    QCOMPARE(rig.items()[0]->toPlainText(), QString("current"));
    QVERIFY(rig.writesTo(0xA4B0).isEmpty());
    const QImage picture(rig.root.path("/home/dov/printSceneView.png"));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), rig.panel.imageScene()->itemsBoundingRect().size().toSize());
    bool ink = false;
    // The loops end at the first dark pixel. Alpha is tested along with gray because a fully
    // transparent black pixel has gray 0 and would pass for ink in an empty picture.
    for (int y = 0; y < picture.height() && !ink; ++y)
        for (int x = 0; x < picture.width() && !ink; ++x)
            ink = qAlpha(picture.pixel(x, y)) > 0x80 && qGray(picture.pixel(x, y)) < 100;
    QVERIFY(ink);
    QVERIFY(!rig.panel.imageMode);
}

QTEST_MAIN(TestSceneFile)
#include "tst_scenefile.moc"
