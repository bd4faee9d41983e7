/*
 * Holds the build profiles against literal values, so that an unintended change to one build's
 * entry shows up under that build's name. Each row carries an output name; the test looks the
 * profile up by it and compares either the three version texts or a choice of switches. Profiles
 * are only read and none is selected, so the tests can run in any order.
 */
#include "builds/BuildProfiles.h"

#include <QtTest>

class TestBuildProfile : public QObject {
    Q_OBJECT
private slots:
    void versionTexts_data();
    void versionTexts();
    void switches_data();
    void switches();
};

void TestBuildProfile::versionTexts_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("software");
    QTest::addColumn<QString>("machineInfo");
    QTest::addColumn<QString>("buildId");
    QTest::newRow("6.2.01") << "6.2.01" << "6.2.01_Tevo" << "6.2.01.2026-02-27_Std"
                            << "6.2.01_Tevo_2026-02-27_09:50:25_Std";
    QTest::newRow("6.1.01") << "6.1.01" << "6.1.01_Tevo" << "6.1.01.2026-01-20_Std"
                            << "6.1.01_Tevo_2026-01-20_09:01:35_Std";
    QTest::newRow("5.12.01") << "5.12.01" << "5.12.01_Tevo" << "5.12.01.2026-01-18_Std"
                             << "5.12.01_Tevo_2026-01-18_10:34:12_Std";
    QTest::newRow("5.6.01") << "5.6.01" << "5.6.01_Tevo" << "5.6.01.2025-06-13_Std"
                            << "5.6.01_Tevo_2025-06-13_14:05:58_Std";
    QTest::newRow("5.3.01") << "5.3.01" << "5.3.01_Tevo" << "5.3.01.2025-03-28_Std"
                            << "5.3.01_Tevo_2025-03-28_16:33:44_Std";
    // V1 and V2 share the software version; the output name tells them apart, and V1 or V2 appears
    // again only in the build identification.
    QTest::newRow("5.2.01 V1") << "5.2.01-V1" << "5.2.01_Tevo" << "5.2.01.2025-03-08_Std"
                               << "5.2.01_Tevo_V1_2025-03-08_15:47:37_Std";
    QTest::newRow("5.2.01 V2") << "5.2.01-V2" << "5.2.01_Tevo" << "5.2.01.2025-03-28_Std"
                               << "5.2.01_Tevo_V2_2025-03-28_10:43:32_Std";
}

void TestBuildProfile::versionTexts()
{
    QFETCH(QString, output);
    const BuildProfile *p = BuildProfiles::byOutputName(output);
    // Ends the row before the pointer is used when no profile has this output name.
    QVERIFY(p);
    // QTEST compares with the column of that name in the current row, so the text must match the
    // name given to addColumn.
    QTEST(p->softwareVersion(), "software");
    QTEST(p->machineInfoVersion(), "machineInfo");
    QTEST(p->buildIdentification(), "buildId");
}

// A few switches per build, checked against the table of differences.
void TestBuildProfile::switches_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("pushOnLoad");
    QTest::addColumn<bool>("speedOverPause");
    QTest::addColumn<int>("holdDuty");
    QTest::addColumn<int>("overspeedChecks");
    // The enumerator is carried as a plain number: 0 for the first four builds, 1 for 5.3.01 and 2
    // for both 5.2.01 builds.
    QTest::addColumn<int>("pressureDesign");
    QTest::addColumn<bool>("changeScreen");
    QTest::newRow("6.2.01") << "6.2.01" << true << false << 45 << 4 << 0 << false;
    QTest::newRow("6.1.01") << "6.1.01" << false << false << 45 << 4 << 0 << false;
    QTest::newRow("5.12.01") << "5.12.01" << false << true << 45 << 4 << 0 << false;
    QTest::newRow("5.6.01") << "5.6.01" << false << true << 45 << 4 << 0 << false;
    QTest::newRow("5.3.01") << "5.3.01" << false << true << 70 << 29 << 1 << false;
    QTest::newRow("5.2.01 V1") << "5.2.01-V1" << false << true << 70 << 29 << 2 << true;
    QTest::newRow("5.2.01 V2") << "5.2.01-V2" << false << true << 70 << 29 << 2 << true;
}

void TestBuildProfile::switches()
{
    QFETCH(QString, output);
    const BuildProfile *p = BuildProfiles::byOutputName(output);
    QVERIFY(p);
    QTEST(p->pushSettingsOnPageLoad, "pushOnLoad");
    QTEST(p->speedOverPause, "speedOverPause");
    QTEST(p->inkValveHoldDuty, "holdDuty");
    QTEST(p->gearPumpOverspeedLimits.confirmChecks, "overspeedChecks");
    QTEST(int(p->pressureControlDesign), "pressureDesign");
    QTEST(p->changeScreenButtonEnabled, "changeScreen");
    // Each of these three is set in exactly one build. Comparing with the result of a name test
    // checks both sides: for 5.3.01 deferredAutoSwitch must be true, and for the other six it must
    // be false.
    QCOMPARE(p->counterGroupsOnEverySend, output == "5.12.01");
    QCOMPARE(p->deferredAutoSwitch, output == "5.3.01");
    QCOMPARE(p->meteringResetScope == BuildProfile::MeteringResetScope::ProductCountOnly, output == "5.2.01-V1");
}

// Reading profile values needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestBuildProfile)
#include "tst_buildprofile.moc"
