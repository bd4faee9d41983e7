// The interface-language dialog: the language file it writes, the Chinese marker, the
// button it checks on opening, Cancel, and the builds without the marker.

#include "TestRoot.h"
#include "builds/BuildProfiles.h"
#include "input/dlgmutilanguage.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Each test makes its own TestRoot and prepares files in it before the dialog reads or writes
// them. Radio buttons are addressed by their object names; the rows of choose_data() show which
// language belongs to which.
class TestLanguage : public QObject {
    Q_OBJECT

    static QRadioButton *button(DlgMutiLanguage &dlg, const QString &name)
    {
        // The name must be that of a radio button in the dialog: findChild() gives null for an
        // unknown one, and the callers use the result directly.
        return dlg.findChild<QRadioButton *>(name);
    }
    static void press(DlgMutiLanguage &dlg, QDialogButtonBox::StandardButton which)
    {
        // Clicks the real button of the box, so the dialog's own handling of OK and Cancel is part
        // of the test.
        dlg.findChild<QDialogButtonBox *>("buttonBox")->button(which)->click();
    }

private slots:
    // The build profile is global, and noMarkerBuild() changes it. Qt Test calls cleanup() after
    // every test function and row, even a failed one, so the next one starts from 6.2.01 again.
    void cleanup() { BuildProfile::select(*BuildProfiles::byOutputName("6.2.01")); }

    void choose_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("marker");
        // Chinese is the one choice that leaves a marker file; the other six must remove it.
        QTest::newRow("chinese") << "radioButton" << QByteArray("Chinese\r\nWINPY_utf8.txt\r\n") << true;
        QTest::newRow("english") << "radioButton_2" << QByteArray("English\r\nWINPY_utf8.txt\r\n") << false;
        QTest::newRow("turkish") << "radioButton_3" << QByteArray("Turkish\r\nWINPY_utf8.txt\r\n") << false;
        QTest::newRow("spanish") << "radioButton_4" << QByteArray("Spanish\r\nWINPY_utf8.txt\r\n") << false;
        QTest::newRow("thai") << "radioButton_5" << QByteArray("Thai\r\nWINPY_utf8.txt\r\n") << false;
        QTest::newRow("vietnamese") << "radioButton_6" << QByteArray("Vietnamese\r\nWINPY_utf8.txt\r\n") << false;
        QTest::newRow("farsi") << "radioButton_7" << QByteArray("Farsi\r\nWINPY_utf8.txt\r\n") << false;
    }
    void choose()
    {
        QFETCH(QString, radio);
        QFETCH(QByteArray, written);
        QFETCH(bool, marker);
        TestRoot root;
        // A longer earlier text and a marker of the opposite state.
        root.writeFile("/home/dov/UseEn", "Vietnamese\r\nsomething_else_utf8.txt\r\n");
        // For Chinese the marker has to be created from nothing, for the others an existing one
        // has to go, so no row can pass by leaving things as they were.
        if (!marker)
            root.writeFile("/home/dov/chinese", "");
        DlgMutiLanguage dlg;
        dlg.setCurrentLanguage();
        dlg.show();
        // Comes after setCurrentLanguage(), which checks a button of its own and would undo the
        // choice.
        button(dlg, radio)->setChecked(true);
        press(dlg, QDialogButtonBox::Ok);
        QVERIFY(!dlg.isVisible());
        // The earlier text is 37 bytes, longer than any of the new ones, so a write that did not
        // truncate would leave a tail and fail this exact comparison.
        QCOMPARE(root.readFile("/home/dov/UseEn"), written);
        QCOMPARE(QFile::exists(root.path("/home/dov/chinese")), marker);
    }

    void english_is_25_bytes_thai_after_vietnamese_22()
    {
        TestRoot root;
        DlgMutiLanguage dlg;
        button(dlg, "radioButton_2")->setChecked(true);
        // Called directly, without showing the dialog or pressing OK; one dialog can write several
        // times.
        dlg.SetNewLanguage();
        QCOMPARE(root.readFile("/home/dov/UseEn").size(), 25);
        button(dlg, "radioButton_6")->setChecked(true);
        dlg.SetNewLanguage();
        button(dlg, "radioButton_5")->setChecked(true);
        dlg.SetNewLanguage();
        QCOMPARE(root.readFile("/home/dov/UseEn"), QByteArray("Thai\r\nWINPY_utf8.txt\r\n"));
        QCOMPARE(root.readFile("/home/dov/UseEn").size(), 22);
    }

    // Covers known names and the fallback: with no file, an unknown name or a first line shorter
    // than the names, the Chinese button is checked.
    void checksCurrent_data()
    {
        QTest::addColumn<QByteArray>("file");   // "-": no language file
        QTest::addColumn<QString>("radio");
        QTest::newRow("turkish") << QByteArray("Turkish\r\nWINPY_utf8.txt\r\n") << "radioButton_3";
        QTest::newRow("farsi") << QByteArray("Farsi\r\nWINPY_utf8.txt\r\n") << "radioButton_7";
        QTest::newRow("chinese") << QByteArray("Chinese\r\nWINPY_utf8.txt\r\n") << "radioButton";
        QTest::newRow("no file") << QByteArray("-") << "radioButton";
        QTest::newRow("unknown name") << QByteArray("German\r\nWINPY_utf8.txt\r\n") << "radioButton";
        QTest::newRow("short first line") << QByteArray("En\r\n") << "radioButton";
    }
    void checksCurrent()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, radio);
        TestRoot root;
        if (file != "-")
            root.writeFile("/home/dov/UseEn", file);
        DlgMutiLanguage dlg;
        // Without this, a dialog that simply kept its initial button could pass the fallback rows.
        // Now setCurrentLanguage() has to move the check away from Spanish.
        button(dlg, "radioButton_4")->setChecked(true);   // an earlier visit's choice
        dlg.setCurrentLanguage();
        QVERIFY(button(dlg, radio)->isChecked());
        // One radio button for each row of choose_data().
        QCOMPARE(dlg.findChildren<QRadioButton *>().size(), 7);
    }

    void cancelWritesNothing()
    {
        TestRoot root;
        root.writeFile("/home/dov/UseEn", "Turkish\r\nWINPY_utf8.txt\r\n");
        DlgMutiLanguage dlg;
        dlg.setCurrentLanguage();
        dlg.show();
        // Chinese would change both the file and the marker, so if Cancel saved anything, one of
        // the checks below would notice.
        button(dlg, "radioButton")->setChecked(true);
        press(dlg, QDialogButtonBox::Cancel);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(root.readFile("/home/dov/UseEn"), QByteArray("Turkish\r\nWINPY_utf8.txt\r\n"));
        QVERIFY(!QFile::exists(root.path("/home/dov/chinese")));
    }

    // Builds without the marker write the language file only.
    void noMarkerBuild_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<bool>("markerBefore");
        // In a build with the marker, this choice would create it.
        QTest::newRow("chinese, no marker") << "radioButton" << false;
        // In a build with the marker, this choice would remove it.
        QTest::newRow("english, marker kept") << "radioButton_2" << true;
    }
    void noMarkerBuild()
    {
        QFETCH(QString, radio);
        QFETCH(bool, markerBefore);
        // Selected before the dialog is made, so the dialog lives entirely under this profile.
        BuildProfile::select(*BuildProfiles::byOutputName("5.3.01"));
        // Confirms that the chosen profile really has the marker switched off; otherwise the rows
        // would test nothing.
        QVERIFY(!BuildProfile::current().languageMarkerFile);
        TestRoot root;
        if (markerBefore)
            root.writeFile("/home/dov/chinese", "");
        DlgMutiLanguage dlg;
        button(dlg, radio)->setChecked(true);
        dlg.SetNewLanguage();
        // Checks the line end after the language name and the whole second line, whichever
        // language the row picks.
        QVERIFY(root.readFile("/home/dov/UseEn").endsWith("\r\nWINPY_utf8.txt\r\n"));
        QCOMPARE(QFile::exists(root.path("/home/dov/chinese")), markerBefore);
    }

    // A language file that cannot be opened: nothing changes, not even the marker.
    void unopenableFile()
    {
        TestRoot root;
        // A directory in the file's place makes opening it for writing fail.
        QDir().mkpath(root.path("/home/dov/UseEn"));
        DlgMutiLanguage dlg;
        button(dlg, "radioButton")->setChecked(true);
        dlg.SetNewLanguage();
        QVERIFY(!QFile::exists(root.path("/home/dov/chinese")));
        // The directory is still there, so the dialog did not delete it to make room for its file.
        QVERIFY(QFileInfo(root.path("/home/dov/UseEn")).isDir());
    }
};

// Creates the application object that the dialog's widgets need, then runs the slots.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
