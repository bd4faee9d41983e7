/*
 * Holds the layouts, buttons, labels and one spin box of a page in a plain class that is not a
 * QObject, next to two methods that take the page widget. The pointers start out null, so code may
 * use a member only after it has been assigned. The members are public, which lets page code
 * connect and update widgets directly. Qt classes are only forward declared, so a source file that
 * calls into a widget has to include that widget's header itself.
 */
#pragma once

#include <QCoreApplication>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The form of the system-management page.
class Ui_SystemManage {
    // Gives the class a static tr() that looks texts up under the context SystemManage instead of
    // the class's own name. Existing translation entries are keyed by this context, so changing it
    // makes their texts fall back to the source strings.
    Q_DECLARE_TR_FUNCTIONS(SystemManage)

public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *topLayout = nullptr;
    QGridLayout *pumpGrid = nullptr;
    QGridLayout *serviceGrid = nullptr;

    QPushButton *pushButtonControlByHand = nullptr;
    QLabel *labelControlByHand = nullptr;
    QPushButton *pushButtonGearPump = nullptr;
    QSpinBox *spinBoxGearPumpValue = nullptr;
    QPushButton *pushButtonGearPumpOff = nullptr;
    QLabel *label = nullptr;
    QPushButton *pushButtonReclaimTankOpen = nullptr;
    QLabel *labelReclaimTankOpen = nullptr;
    QPushButton *pushButtonReclaimTankClose = nullptr;
    QLabel *labelReclaimTankClose = nullptr;

    QPushButton *pushButtonCompressPump = nullptr;
    QLabel *labelCompressPump = nullptr;
    QPushButton *pushButtonReleaseValve = nullptr;
    QLabel *labelReleaseValve = nullptr;
    QPushButton *pushButtonViscosityPump = nullptr;
    QLabel *labelViscosityPump = nullptr;
    QLabel *labViscoCnt = nullptr;
    QLabel *labViscoFaultCnt = nullptr;
    QPushButton *pushButtonMixValve = nullptr;
    QLabel *labelMixValve = nullptr;
    QPushButton *pushButtonMainInkPump = nullptr;
    QLabel *labelMainInkPump = nullptr;
    QPushButton *pushButtonInkValve = nullptr;
    QLabel *labelInkValve = nullptr;
    QPushButton *pushButtonCycleValve = nullptr;
    QLabel *labelCycleValve = nullptr;
    QPushButton *pushButtonReclaimPump = nullptr;
    QLabel *labelReclaimPump = nullptr;

    QPushButton *pushButtonUpdateSoftware = nullptr;
    QPushButton *pushButtonUpdateCharLib = nullptr;
    QPushButton *pushButtonFontToUdisk = nullptr;
    QPushButton *pushButtonScreenAdjust = nullptr;
    QPushButton *pushButtonTimeSetting = nullptr;
    QPushButton *pushButtonPushAir = nullptr;
    QPushButton *pushButtonExportConfToUDisk = nullptr;
    QPushButton *pushButtonImportConfFromUdisk = nullptr;
    QPushButton *pushButtonFactorySetting = nullptr;
    QPushButton *pushButtonAutoClean = nullptr;
    QPushButton *pushButtonChangeScreen = nullptr;
    QPushButton *pushButtonGhost = nullptr;
};
