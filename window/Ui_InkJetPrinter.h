#pragma once

#include <QString>

class QTabWidget;
class QWidget;
class LogInfo;
class PicEdit;
class ZkEdit;
class NetworkManager;
class SystemManage;
class MainScreenView;
class PrintSetting;
class TriggerCtrl;
class SystemSetting;
class OtherInfo;

// The form of the top-level window: its ten pages in tab order, and its style sheet. Each page is created without
// a parent and added with an empty title; retranslateUi() gives the titles. A page whose class
// is not built into the program yet stays null and keeps its place in the order. The editor,
// trigger, tuning and service pages, which nothing outside them needs until the operator opens
// them, are built when first shown or first asked for (picEdit(), zkEdit(), triggerCtrl(),
// systemSetting(), systemManage()); their tab holds a LazyPage till then. The print settings
// page is built at start, since its fill, codes and dialogs serve the whole run, and waits in its
// LazyPage till it is first shown.
class Ui_InkJetPrinter {
public:
    enum Page {
        MainPage,           // main print screen
        PicEditPage,        // dot-picture editor, only in edit mode 1
        ZkEditPage,         // pattern editor
        PrintSettingPage,   // print settings
        TriggerPage,        // trigger settings
        SystemSettingPage,  // ink-system tuning, access bit 0
        SystemManagePage,   // system management, access bit 1
        OtherInfoPage,      // phase information, access bit 3
        LogInfoPage,        // run-status log, access bit 2
        NetworkPage,        // network management, access bit 16
        PageCount
    };

    // Object name and (untranslated) tab title of each page.
    static const char *objectName(Page page);
    static const char *title(Page page);
    static QString translatedTitle(Page page);
    // The window's style sheet: tab size and colours, the radio-button and check-box marks.
    static QString styleSheet();

    // mainScreen: the main print screen's link; its page becomes tab 0 when it has one.
    void setupUi(QTabWidget *window, MainScreenView *mainScreen);
    void retranslateUi(QTabWidget *window);

    QWidget *pages[PageCount] = {};

    // The editor pages, built now if they are not yet.
    PicEdit *picEdit();
    ZkEdit *zkEdit();
    TriggerCtrl *triggerCtrl();
    SystemSetting *systemSetting();
    SystemManage *systemManage();
    // The tab widget that holds page (its place while it waits or after it was built there).
    QWidget *tabOf(QWidget *page) const;

    // Pages by class (null while the class is not built in; a lazy page's while not yet built).
    PicEdit *tabPicEdit = nullptr;
    ZkEdit *tabZkEdit = nullptr;
    PrintSetting *tabPrintSetting = nullptr;
    TriggerCtrl *tabTriggerCtrl = nullptr;
    SystemSetting *tabSystemSetting = nullptr;
    OtherInfo *tabOtherInfo = nullptr;
    LogInfo *tabLogInfo = nullptr;
    NetworkManager *tabNetworkManager = nullptr;
    SystemManage *tabSystemManage = nullptr;

private:
    void addPage(QTabWidget *window, Page page, QWidget *widget);
    // Builds a lazy page now if it is not yet.
    void buildPage(Page page);
};
