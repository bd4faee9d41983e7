/*
 * Exercises the file list, the save dialog, the folder chooser and the clickable label against a
 * throwaway directory tree. TestRoot stands for the panel's file system: tests write files under
 * panel paths such as /home/dov/doc and use root.path() to find them on the host. Message boxes
 * are answered by a responder and recorded in a history, which init clears before each test, so
 * the boxes can be compared as text. The helpers below reach widgets by object name and call slots
 * by name, because setting a widget's state from code does not trigger its click slots.
 */
#include "input/ClickLabel.h"
#include "editors/DialogFileOperation.h"
#include "editors/DialogSaveFile.h"
#include "input/MyFileDialog.h"
#include "platform/MessageBoxService.h"
#include "TestRoot.h"
#include "app/Startup.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTranslator>
#include <QTreeView>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

namespace {
// Gives the names in view order, so comparisons also check the sorting. A view that has no model
// yet counts as an empty list.
QStringList entries(QDialog &dlg)
{
    QStringList out;
    auto *view = dlg.findChild<QListView *>("listViewFile");
    for (int r = 0; view->model() && r < view->model()->rowCount(); ++r)
        out << view->model()->index(r, 0).data().toString();
    return out;
}
// An invalid current index yields an empty string, which tests use to mean that nothing is
// selected.
QString current(QDialog &dlg)
{
    return dlg.findChild<QListView *>("listViewFile")->currentIndex().data().toString();
}
QString previewHtml(QDialog &dlg) { return dlg.findChild<QTextEdit *>("textEditView")->toHtml(); }
QString previewText(QDialog &dlg) { return dlg.findChild<QTextEdit *>("textEditView")->toPlainText(); }
// Making a row current is not a click, so the slot is called by name afterwards. The index is set
// first to leave the view as a real click would. The row must exist in the model.
void clickRow(QDialog &dlg, int row)
{
    auto *view = dlg.findChild<QListView *>("listViewFile");
    const QModelIndex idx = view->model()->index(row, 0);
    view->setCurrentIndex(idx);
    QMetaObject::invokeMethod(&dlg, "on_listViewFile_clicked", Q_ARG(QModelIndex, idx));
}
// setChecked does not emit released(), and the switch to the stick hangs on that slot, so both
// steps are needed.
void useStick(QDialog &dlg)
{
    dlg.findChild<QRadioButton *>("radioButtonUdisk")->setChecked(true);
    QMetaObject::invokeMethod(&dlg, "on_radioButtonUdisk_released");
}
// Two things make a stick: a mount entry for /udisk and the folder /udisk/doc. Call it before the
// dialog acts, and after the TestRoot has been created.
void mountStick(const TestRoot &root)
{
    root.writeFile("/proc/mounts", "rootfs / rootfs rw 0 0\n/dev/sda1 /udisk vfat rw,relatime 0 0\n");
    QDir().mkpath(root.path("/udisk/doc"));
}
// Each entry reads "title/text", oldest first, and covers all boxes since the history was last
// cleared.
QStringList boxTexts()
{
    QStringList out;
    for (const auto &r : MessageBoxService::history())
        out << r.title + "/" + r.text;
    return out;
}
} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    // History and responder are static and shared by all tests, so both are reset before each one.
    // Answering Ok by default lets confirmations go through without a user.
    void init()
    {
        MessageBoxService::clearHistory();
        MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
    }
    void cleanup() { MessageBoxService::clearResponder(); }

    void chooserInInterfaceLanguage_data();
    void chooserInInterfaceLanguage();
    void listByMode_data();
    void listByMode();
    void previewKinds();
    void textPreviewSizeLimit_data();
    void textPreviewSizeLimit();
    void stickPreviewReadsPicturesFromStick();
    void unreadableFileKeepsPreview();
    void steppingWraps();
    void emptyFolderSteppingDoesNothing();
    void openAndInsertHandOverPanelPaths();
    void stickViewWithoutStick();
    void exportNeedsMountedStick();
    void exportAndImport();
    void deleteAllLocalKeepsUpCopies();
    void deleteAllOnStickTouchesOnlyStick();
    void deleteFile_data();
    void deleteFile();
    void deleteOnStickRemovesLocalRecord();
    void saveDialogNames_data();
    void saveDialogNames();
    void clickLabelEmitsPressed();
    void chooserStaysInsideRoot();
};

// The same number can select different files in the two dialogs: mode 1 lists six picture types in
// the file list but only j.png in the save dialog. Mode 4 of the list and mode 7 of the save
// dialog expect the same names. The files l.dat and .hidden.html appear in no row.
void TestFileDialogs::listByMode_data()
{
    QTest::addColumn<bool>("saveDialog");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");
    const QStringList texts{"a.html", "B.txt", "c.TXT", "d.jpeg", "e.gif", "f.jpg", "g.bmp", "h.BMP"};
    // Mode 0 of the file list differs from the save dialog's mode 0 only by the .bin file.
    QTest::newRow("list 0") << false << 0 << (texts + QStringList{"i.bin"});
    QTest::newRow("list 1") << false << 1 << QStringList{"d.jpeg", "e.gif", "f.jpg", "g.bmp", "h.BMP", "j.png"};
    QTest::newRow("list 2") << false << 2 << QStringList{"k.xml"};
    QTest::newRow("list 4") << false << 4 << QStringList{"a.html", "e.gif", "f.jpg", "g.bmp", "h.BMP"};
    QTest::newRow("save 0") << true << 0 << texts;
    QTest::newRow("save 1") << true << 1 << QStringList{"j.png"};
    QTest::newRow("save 2") << true << 2 << QStringList{"k.xml"};
    QTest::newRow("save 7") << true << 7 << QStringList{"a.html", "e.gif", "f.jpg", "g.bmp", "h.BMP"};
}

void TestFileDialogs::listByMode()
{
    QFETCH(bool, saveDialog);
    QFETCH(int, mode);
    TestRoot root;
    for (const char *n : {"a.html", "B.txt", "c.TXT", "d.jpeg", "e.gif", "f.jpg", "g.bmp", "h.BMP", "i.bin",
                          "j.png", "k.xml", "l.dat", ".hidden.html"})
        root.writeFile(QString("/home/dov/doc/") + n, "x");
    // A directory whose name ends in .html must not be taken for a file, so it is missing from
    // every expected list.
    QDir().mkpath(root.path("/home/dov/doc/folder.html"));
    // The pointer is held as QDialog for the shared helpers. Since refreshListView is called on
    // the concrete class, the same flag has to choose the cast below.
    QScopedPointer<QDialog> dlg(saveDialog ? static_cast<QDialog *>(new DialogSaveFile)
                                           : static_cast<QDialog *>(new DialogFileOperation));
    if (saveDialog)
        static_cast<DialogSaveFile *>(dlg.data())->refreshListView(mode);
    else
        static_cast<DialogFileOperation *>(dlg.data())->refreshListView(mode);
    QTEST(entries(*dlg), "expected");
    // Refreshing also selects the first entry; the tests that preview or delete without clicking
    // rely on this.
    QCOMPARE(current(*dlg), entries(*dlg).first());
}

void TestFileDialogs::previewKinds()
{
    TestRoot root;
    root.writeFile("/home/dov/doc/a.bmp", "BM");
    root.writeFile("/home/dov/doc/b.html", "<html><body><p>Hello <b>rich</b></p></body></html>");
    root.writeFile("/home/dov/doc/c.txt", "plain words");
    root.writeFile("/home/dov/doc/d.xml", "<scene/>");
    DialogFileOperation dlg;
    // The spy has to exist before the list is refreshed, because refreshing alone previews the
    // first file and can emit the signal.
    QSignalSpy scene(&dlg, &DialogFileOperation::createSceneImage);
    dlg.refreshListView(0);
    // A picture is previewed as HTML that points at the file's host path, so the path is looked
    // for in the markup rather than in the plain text.
    QVERIFY(previewHtml(dlg).contains(root.path("/home/dov/doc/a.bmp")));
    clickRow(dlg, 1);
    QCOMPARE(previewText(dlg), QString("Hello rich"));
    clickRow(dlg, 2);
    QCOMPARE(previewText(dlg), QString("plain words"));

    dlg.refreshListView(2);
    QCOMPARE(scene.size(), 1);
    // The signal carries the panel path, while the preview below refers to the host path of the
    // rendered picture.
    QCOMPARE(scene.at(0).at(0).toString(), QString("/home/dov/doc/d.xml"));
    QVERIFY(previewHtml(dlg).contains(root.path("/home/dov/printSceneView.png")));

    // The save dialog shows a scene file as text and takes its base name.
    DialogSaveFile save;
    save.refreshListView(2);
    QCOMPARE(save.findChild<QLineEdit *>("lineEdit")->text(), QString("d"));
}

// The file list shows text only below 11264 bytes, which is 11 * 1024, so 11263 is the largest
// size still shown. The save dialog has no such limit at these sizes.
void TestFileDialogs::textPreviewSizeLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("listShows");
    QTest::newRow("11263 bytes") << 11263 << true;
    QTest::newRow("11264 bytes") << 11264 << false;
}

void TestFileDialogs::textPreviewSizeLimit()
{
    QFETCH(int, size);
    QFETCH(bool, listShows);
    TestRoot root;
    root.writeFile("/home/dov/doc/big.TXT", QByteArray(size, 'z'));
    DialogFileOperation list;
    list.refreshListView(0);
    // For the larger file this only asks that the preview is not the full text, whatever it shows
    // instead.
    QCOMPARE(previewText(list).size() == size, listShows);
    DialogSaveFile save;
    save.refreshListView(0);
    QCOMPARE(previewText(save).size(), size);
}

void TestFileDialogs::stickPreviewReadsPicturesFromStick()
{
    TestRoot root;
    mountStick(root);
    // The page names a picture in the local folder. When viewed from the stick, the preview must
    // point to /udisk/doc/logo.bmp instead. The picture itself is never written, since only the
    // reference is checked.
    root.writeFile("/udisk/doc/m.html", "<html><body><img src=\"/home/dov/doc/logo.bmp\"/></body></html>");
    DialogFileOperation dlg;
    useStick(dlg);
    QVERIFY(previewHtml(dlg).contains(root.path("/udisk/doc/logo.bmp")));
}

void TestFileDialogs::unreadableFileKeepsPreview()
{
    TestRoot root;
    root.writeFile("/home/dov/doc/a.html", "<p>first</p>");
    root.writeFile("/home/dov/doc/b.html", "<p>second</p>");
    DialogSaveFile dlg;
    dlg.refreshListView(4);
    // Removed after listing, so row 1 is still in the view when it is clicked but can no longer be
    // read. Both the preview and the name field must stay with a.html.
    QFile::remove(root.path("/home/dov/doc/b.html"));
    clickRow(dlg, 1);
    QCOMPARE(previewText(dlg), QString("first"));
    QCOMPARE(dlg.findChild<QLineEdit *>("lineEdit")->text(), QString("a"));
}

// With three files, stepping back from the first lands on c.html, stepping forward from there
// returns to a.html, and one more step gives b.html. The preview has to follow each move.
void TestFileDialogs::steppingWraps()
{
    TestRoot root;
    for (const char *n : {"a.html", "b.html", "c.html"})
        root.writeFile(QString("/home/dov/doc/") + n, QByteArray("<p>") + n + "</p>");
    DialogFileOperation dlg;
    dlg.refreshListView(4);
    dlg.on_pushButtonLast_pressed();
    QCOMPARE(current(dlg), QString("c.html"));
    QCOMPARE(previewText(dlg), QString("c.html"));
    dlg.on_pushButtonNext_pressed();
    QCOMPARE(current(dlg), QString("a.html"));
    dlg.on_pushButtonNext_pressed();
    QCOMPARE(previewText(dlg), QString("b.html"));
}

// An empty folder leaves the preview as it was but clears the typed name. Stepping with no rows
// must not select anything.
void TestFileDialogs::emptyFolderSteppingDoesNothing()
{
    TestRoot root;
    QDir().mkpath(root.path("/home/dov/doc"));
    DialogSaveFile dlg;
    dlg.setEnterFileName("typed");
    dlg.findChild<QTextEdit *>("textEditView")->setPlainText("before");
    dlg.refreshListView(4);
    QVERIFY(entries(dlg).isEmpty());
    QCOMPARE(previewText(dlg), QString("before"));
    dlg.on_pushButtonNext_pressed();
    QVERIFY(current(dlg).isEmpty());
    QCOMPARE(dlg.findChild<QLineEdit *>("lineEdit")->text(), QString());
}

// All three ways in end in openFile with a panel path and a flag: false for open, true for insert
// and for modbus_openfile. The last passes its path on even though no such file exists here.
void TestFileDialogs::openAndInsertHandOverPanelPaths()
{
    TestRoot root;
    root.writeFile("/home/dov/doc/a.html", "<p>a</p>");
    DialogFileOperation dlg;
    QSignalSpy spy(&dlg, &DialogFileOperation::openFile);
    dlg.refreshListView(4);
    dlg.show();
    dlg.on_pushButtonOpen_clicked();
    QVERIFY(!dlg.isVisible());
    // Opening has hidden the dialog, so it is shown again before the insert button is tried.
    dlg.show();
    dlg.on_pushButtonInsert_clicked();
    dlg.modbus_openfile("/home/dov/doc/remote.bmp");
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(0), (QList<QVariant>{"/home/dov/doc/a.html", false}));
    QCOMPARE(spy.at(1), (QList<QVariant>{"/home/dov/doc/a.html", true}));
    QCOMPARE(spy.at(2), (QList<QVariant>{"/home/dov/doc/remote.bmp", true}));
}

// Both dialogs warn once, but only the file list creates /udisk/doc. It also moves to that folder,
// so currentFolder() names the stick even though none is mounted.
void TestFileDialogs::stickViewWithoutStick()
{
    TestRoot root;
    DialogFileOperation list;
    useStick(list);
    QVERIFY(QDir(root.path("/udisk/doc")).exists());
    QCOMPARE(boxTexts(), QStringList{"警告/U盘未插入或U盘根目录下的doc文件夹不存在!"});
    QCOMPARE(list.currentFolder(), QString("/udisk/doc/"));

    // The save dialog warns too, but creates nothing.
    TestRoot other;
    // The history belongs to the process, not to a TestRoot, so the first dialog's warning has to
    // be cleared before the second is counted.
    MessageBoxService::clearHistory();
    DialogSaveFile save;
    useStick(save);
    QVERIFY(!QDir(other.path("/udisk")).exists());
    QCOMPARE(boxTexts(), QStringList{"警告/U盘未插入或U盘根目录下的doc文件夹不存在!"});
}

void TestFileDialogs::exportNeedsMountedStick()
{
    TestRoot root;
    root.writeFile("/home/dov/doc/a.html", "a");
    // A folder /udisk/doc on the panel itself is not a stick.
    QDir().mkpath(root.path("/udisk/doc"));
    // The device sda1 is mounted, but at /media/other. Only an entry for /udisk counts as a stick.
    root.writeFile("/proc/mounts", "/dev/mmcblk0p2 / ext4 rw 0 0\n/dev/sda1 /media/other vfat rw 0 0\n");
    DialogFileOperation dlg;
    dlg.on_pushButtonExport_pressed();
    dlg.on_pushButtonImport_pressed();
    QVERIFY(!QFile::exists(root.path("/udisk/doc/a.html")));
    // The confirmation comes before the mount check, hence a question and then a warning for each
    // button, four boxes in all.
    QCOMPARE(boxTexts(), (QStringList{"提示/是否确认将所有文件导出到U盘?", "警告/U盘未插入或无法识别,请重新插拔设备!",
                                      "提示/是否确认从U盘导入所有文件?", "警告/U盘未插入或无法识别,请重新插拔设备!"}));
}

// Follows one file out to the stick and back, with different contents on each side so that each
// copy can be told apart. The import runs twice, first refused and then confirmed.
void TestFileDialogs::exportAndImport()
{
    TestRoot root;
    mountStick(root);
    // The stick stays mounted but loses its doc folder, so the export has to create it.
    QDir(root.path("/udisk/doc")).removeRecursively();
    root.writeFile("/home/dov/doc/a.html", "local a");
    root.writeFile("/home/dov/doc/sub/x.html", "not copied");
    DialogFileOperation dlg;
    dlg.on_pushButtonExport_pressed();
    QCOMPARE(root.readFile("/udisk/doc/a.html"), QByteArray("local a"));
    QVERIFY(!QFile::exists(root.path("/udisk/doc/sub")));
    QCOMPARE(boxTexts().last(), QString("提示/成功导出到U盘?"));

    root.writeFile("/udisk/doc/a.html", "stick a");
    // The two VoltPara files go to the conf folder on import, not to doc. One replaces an old copy
    // there and the other is new.
    root.writeFile("/udisk/doc/VoltParaHi.bin", "hi");
    root.writeFile("/udisk/doc/VoltParaStd.bin", "std");
    root.writeFile("/home/dov/conf/VoltParaHi.bin", "old");
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) {
        // Cancels only the import question, which starts with 是否 and contains 导入. The success
        // message contains 导入 as well but starts with 成功, so it would still get Ok.
        return int(r.text.contains("导入") && r.title == "提示" && r.text.startsWith("是否") ? MessageBoxService::Cancel
                                                                                             : MessageBoxService::Ok);
    });
    dlg.on_pushButtonImport_pressed();
    QCOMPARE(root.readFile("/home/dov/doc/a.html"), QByteArray("local a"));
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
    dlg.on_pushButtonImport_pressed();
    QCOMPARE(root.readFile("/home/dov/doc/a.html"), QByteArray("stick a"));
    QCOMPARE(root.readFile("/home/dov/conf/VoltParaHi.bin"), QByteArray("hi"));
    QCOMPARE(root.readFile("/home/dov/conf/VoltParaStd.bin"), QByteArray("std"));
    // The parameter files are moved rather than copied: they are gone from the stick after the
    // import.
    QVERIFY(!QFile::exists(root.path("/udisk/doc/VoltParaHi.bin")));
    QVERIFY(!QFile::exists(root.path("/home/dov/doc/VoltParaHi.bin")));
    QCOMPARE(boxTexts().last(), QString("提示/成功从U盘导入?"));
}

// UP.html and UP1.bmp survive in doc and are also copied to r_conf. UP2.html is copied there too,
// yet it is deleted from doc. In conf the .dpn and .ini files go, while sysPara.bin stays.
void TestFileDialogs::deleteAllLocalKeepsUpCopies()
{
    TestRoot root;
    for (const char *n : {"UP.html", "UP1.bmp", "UP2.html", "msg.html", "pic.bmp"})
        root.writeFile(QString("/home/dov/doc/") + n, n);
    root.writeFile("/home/dov/conf/msg.dpn", "r");
    root.writeFile("/home/dov/conf/scene.ini", "i");
    root.writeFile("/home/dov/conf/sysPara.bin", "p");
    DialogFileOperation dlg;
    dlg.refreshListView(4);
    dlg.on_pushButtonDelAll_pressed();
    QCOMPARE(QDir(root.path("/home/dov/doc")).entryList(QDir::Files), (QStringList{"UP.html", "UP1.bmp"}));
    QCOMPARE(QDir(root.path("/home/dov/r_conf")).entryList(QDir::Files),
             (QStringList{"UP.html", "UP1.bmp", "UP2.html"}));
    QCOMPARE(QDir(root.path("/home/dov/conf")).entryList(QDir::Files), QStringList{"sysPara.bin"});
    // The list has to be refreshed after the deletion, without another call from the test.
    QCOMPARE(entries(dlg), (QStringList{"UP.html", "UP1.bmp"}));
}

// On the stick a name starting with UP gives no protection, and no r_conf copies are made. Local
// files and records stay, even msg.dpn, whose name matches a deleted file.
void TestFileDialogs::deleteAllOnStickTouchesOnlyStick()
{
    TestRoot root;
    mountStick(root);
    root.writeFile("/udisk/doc/msg.html", "s");
    root.writeFile("/udisk/doc/UP.html", "s");
    root.writeFile("/home/dov/doc/msg.html", "l");
    root.writeFile("/home/dov/conf/msg.dpn", "r");
    root.writeFile("/home/dov/conf/a.ini", "i");
    DialogFileOperation dlg;
    useStick(dlg);
    dlg.on_pushButtonDelAll_pressed();
    QVERIFY(QDir(root.path("/udisk/doc")).entryList(QDir::Files).isEmpty());
    QVERIFY(QFile::exists(root.path("/home/dov/doc/msg.html")));
    QVERIFY(QFile::exists(root.path("/home/dov/conf/msg.dpn")));
    QVERIFY(QFile::exists(root.path("/home/dov/conf/a.ini")));
    QVERIFY(!QDir(root.path("/home/dov/r_conf")).exists());
}

// Rows are 0 for UPa, 1 for x and 2 for y. Deleting row 1 selects y, which moves up into its
// place; deleting row 2 selects x, the new last row. UPa is refused, so files, records and
// selection stay the same.
void TestFileDialogs::deleteFile_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("middle") << 1 << QStringList{"UPa.html", "y.html"} << "y.html"
                            << QStringList{"UPa.dpn", "y.dpn"};
    QTest::newRow("last") << 2 << QStringList{"UPa.html", "x.html"} << "x.html"
                          << QStringList{"UPa.dpn", "x.dpn"};
    QTest::newRow("UP spared") << 0 << QStringList{"UPa.html", "x.html", "y.html"} << "UPa.html"
                               << QStringList{"UPa.dpn", "x.dpn", "y.dpn"};
}

void TestFileDialogs::deleteFile()
{
    QFETCH(int, row);
    TestRoot root;
    for (const char *n : {"UPa", "x", "y"}) {
        // Each file holds its own base name as text, so the preview shows which file it belongs to
        // when compared with the selection below.
        root.writeFile(QString("/home/dov/doc/%1.html").arg(n), QByteArray("<p>") + n + "</p>");
        root.writeFile(QString("/home/dov/conf/%1.dpn").arg(n), "r");
    }
    DialogFileOperation dlg;
    dlg.refreshListView(4);
    clickRow(dlg, row);
    dlg.on_pushButtonDelFile_pressed();
    QTEST(entries(dlg), "left");
    QTEST(current(dlg), "selected");
    QCOMPARE(previewText(dlg), QFileInfo(current(dlg)).baseName());
    QTEST(QDir(root.path("/home/dov/conf")).entryList(QDir::Files), "records");
}

// Records exist only in the local conf folder, so deleting b.html on the stick removes the local
// b.dpn. The local b.html stays although it has the same base name. This differs from deleting
// everything on the stick, which keeps the records.
void TestFileDialogs::deleteOnStickRemovesLocalRecord()
{
    TestRoot root;
    mountStick(root);
    root.writeFile("/udisk/doc/b.html", "<p>s</p>");
    root.writeFile("/home/dov/doc/b.html", "<p>l</p>");
    root.writeFile("/home/dov/conf/b.dpn", "r");
    DialogFileOperation dlg;
    useStick(dlg);
    dlg.on_pushButtonDelFile_pressed();
    QVERIFY(!QFile::exists(root.path("/udisk/doc/b.html")));
    QVERIFY(!QFile::exists(root.path("/home/dov/conf/b.dpn")));
    QVERIFY(QFile::exists(root.path("/home/dov/doc/b.html")));
}

// The emitted path is the current folder plus the typed name, with no extension added. Names that
// are empty, contain a slash or backslash, or begin with a dot are refused, but a dot further in,
// as in a.b, is accepted.
void TestFileDialogs::saveDialogNames_data()
{
    QTest::addColumn<bool>("stick");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("emitted");   // "" when refused
    QTest::newRow("local") << false << "label1" << "/home/dov/doc/label1";
    QTest::newRow("stick") << true << "label1" << "/udisk/doc/label1";
    QTest::newRow("dots inside") << false << "a.b" << "/home/dov/doc/a.b";
    QTest::newRow("empty") << false << "" << "";
    QTest::newRow("parent") << false << "../conf/sysPara" << "";
    QTest::newRow("dotdot") << false << ".." << "";
    QTest::newRow("absolute") << false << "/etc/passwd" << "";
    QTest::newRow("backslash") << false << "..\\x" << "";
    QTest::newRow("hidden") << false << ".html" << "";
}

void TestFileDialogs::saveDialogNames()
{
    QFETCH(bool, stick);
    QFETCH(QString, typed);
    QFETCH(QString, emitted);
    TestRoot root;
    mountStick(root);
    DialogSaveFile dlg;
    QSignalSpy spy(&dlg, &DialogSaveFile::saveFile);
    if (stick)
        useStick(dlg);
    dlg.setTitleTxt("另存为");
    QCOMPARE(dlg.windowTitle(), QString("另存为"));
    dlg.show();
    // The name goes in after the folder is chosen, since refreshing the list can overwrite the
    // name field.
    dlg.setEnterFileName(typed);
    dlg.on_pushButtonSave_clicked();
    // A refusal must keep the dialog open for another try, with exactly one warning and no signal.
    // A valid name closes it and emits once.
    if (emitted.isEmpty()) {
        QCOMPARE(spy.size(), 0);
        QVERIFY(dlg.isVisible());
        QCOMPARE(boxTexts(), QStringList{"警告/文件名无效,请重新输入!"});
    } else {
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0), (QList<QVariant>{emitted, false}));
        QVERIFY(!dlg.isVisible());
    }
}

// A plain QLabel passes mouse presses on to its parent. ClickLabel has to emit pressed() once and
// keep the event, so the parent's count stays at 0.
void TestFileDialogs::clickLabelEmitsPressed()
{
    QWidget parent;
    int parentPresses = 0;
    struct Probe : QObject {
        int *count;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                ++*count;
            // Returning false lets the event continue, so the probe counts presses without
            // altering them.
            return false;
        }
    } probe;
    probe.count = &parentPresses;
    parent.installEventFilter(&probe);
    ClickLabel label("OK", &parent);
    QSignalSpy spy(&label, &ClickLabel::pressed);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(parentPresses, 0);
}

void TestFileDialogs::chooserStaysInsideRoot()
{
    TestRoot root;
    QDir().mkpath(root.path("/home/dov/doc/pics"));
    MyFileDialog chooser;
    QVERIFY(chooser.testOption(QFileDialog::ReadOnly));
    QCOMPARE(chooser.sidebarUrls(), QList<QUrl>{QUrl::fromLocalFile(root.path("/home/dov/doc"))});
    chooser.showFileDialog("选择图片", "/home/dov/doc/pics", "Images (*.bmp)");
    QVERIFY(chooser.isVisible());
    QCOMPARE(chooser.windowTitle(), QString("选择图片"));
    QCOMPARE(chooser.nameFilters(), QStringList{"Images (*.bmp)"});
    QCOMPARE(chooser.directory().absolutePath(), root.path("/home/dov/doc/pics"));
    // The signal is emitted by hand to stand for the user entering a folder; emitting it does not
    // itself move the chooser. A folder inside the root is left alone, so the directory stays at
    // pics, while "/" of the host sends the chooser to /home/dov under the root.
    emit chooser.directoryEntered(root.path("/home/dov"));
    QCOMPARE(chooser.directory().absolutePath(), root.path("/home/dov/doc/pics"));
    emit chooser.directoryEntered("/");
    QCOMPARE(chooser.directory().absolutePath(), root.path("/home/dov"));
}

// Label texts are compared as stored, including the & that marks the shortcut key, and the Chinese
// ones end in a full-width colon.
void TestFileDialogs::chooserInInterfaceLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("nameColumn");
    QTest::newRow("Chinese") << QByteArray("Chinese") << "查找范围：" << "文件名称(&N)：" << "名称";
    QTest::newRow("Turkish") << QByteArray("Turkish") << "Arama konumu:" << "Dosya a&dı:" << "Ad";
    QTest::newRow("Spanish") << QByteArray("Spanish") << "Ver en:" << "&Nombre de fichero:" << "Nombre";
    QTest::newRow("English") << QByteArray("English") << "Look in:" << "File &name:" << "Name";
}

// The pattern editor's and the log page's chooser speak the interface language as start-up
// sets it up, and name the panel's folders as the panel does: never the root's host path.
void TestFileDialogs::chooserInInterfaceLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, lookIn);
    QFETCH(QString, fileName);
    QFETCH(QString, nameColumn);
    TestRoot root;
    root.installTranslations();
    // chooseLanguage() takes no argument, so the choice reaches it through this file: the language
    // on the first line, with CRLF line ends. It must be written before the call.
    QVERIFY(root.writeFile("/home/dov/UseEn", language + "\r\nWINPY_utf8.txt\r\n"));
    QVERIFY(root.writeFile("/home/dov/doc/a.dpn", "x"));
    // Font, layout direction and translators belong to the application and would carry over to
    // later rows, so the font is kept here and all are reset at the end.
    const QFont appFont = QApplication::font();
    QTranslator translator, toolkit;
    QVERIFY(Startup::applyLanguage(Startup::chooseLanguage(), &translator, &toolkit));
    if (language == "Chinese")   // the program's own texts of the Chinese file are still there
        QCOMPARE(QCoreApplication::translate("SystemSetting", "Cancel"), QString("取消"));
    {
        // The inner block destroys the chooser before the translators are removed, so it is never
        // retranslated while being checked.
        MyFileDialog chooser;
        chooser.showFileDialog("open", "/home/dov/doc", "Files (*.dpn)");
        QCoreApplication::processEvents();
        QCOMPARE(chooser.findChild<QLabel *>("lookInLabel")->text(), lookIn);
        QCOMPARE(chooser.findChild<QLabel *>("fileNameLabel")->text(), fileName);
        // Retries while events are processed, because the header text may not be in place at once.
        QTRY_COMPARE(chooser.findChild<QTreeView *>("treeView")->model()->headerData(0, Qt::Horizontal).toString(),
                     nameColumn);
        auto *folders = chooser.findChild<QComboBox *>("lookInCombo");
        QCOMPARE(folders->currentText(), QString("/home/dov/doc"));
        // Qt fills this combo box with the parent folders when its popup opens, so it has to be
        // opened before the entries are read.
        folders->showPopup();
        QCoreApplication::processEvents();
        QStringList shown;
        // Tooltips are collected together with the entry texts, since a host path could show in
        // either.
        for (int i = 0; i < folders->count(); ++i)
            shown << folders->itemText(i) << folders->itemData(i, Qt::ToolTipRole).toString();
        folders->hidePopup();
        QVERIFY(shown.contains("/home/dov"));
        QVERIFY(shown.contains("/"));
        // root.path("") is the host directory of the test tree; no entry may contain it.
        for (const QString &text : shown)
            QVERIFY2(!text.contains(root.path("")), qPrintable(text));
        QVERIFY(!chooser.findChild<QComboBox *>("lookInCombo")->toolTip().contains(root.path("")));
    }
    QApplication::removeTranslator(&translator);
    QApplication::removeTranslator(&toolkit);
    QApplication::setFont(appFont);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
