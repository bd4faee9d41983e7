/*
 * Builds the tabbed main window from one table of pages and records which widget stands in each
 * tab. setupUi() adds the pages in Page order with blank titles, then retranslateUi() fills the
 * titles in from the same table. Several pages go in as a LazyPage holding a lambda; running it
 * creates the real page and stores its pointer in the matching tab member, so an accessor such as
 * picEdit() first forces the build and then reads that member. The lambdas capture this, so the
 * form object must outlive any build still to come.
 */
#include "window/Ui_InkJetPrinter.h"

#include "window/LogInfo.h"
#include "editors/PicEdit.h"
#include "editors/ZkEdit.h"
#include "window/MainScreenView.h"
#include "window/LazyPage.h"
#include "window/OtherInfo.h"
#include "window/ServiceClockScreen.h"
#include "window/SystemManage.h"
#include "window/SystemSetting.h"
#include "window/NetworkManager.h"
#include "settings/PrintSetting.h"
#include "settings/TriggerCtrl.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStackedWidget>
#include <QTabWidget>

namespace {
struct PageRow {
    const char *objectName;
    const char *title;
};
// Indexed directly by Page, so the rows must keep the order of the enum. One row too many does not
// compile, but a missing one leaves null pointers at the end. QT_TRANSLATE_NOOP only marks a
// title; translatedTitle() does the lookup.
const PageRow pageRows[Ui_InkJetPrinter::PageCount] = {
    {"tabMainWindow", QT_TRANSLATE_NOOP("InkJetPrinter", "     主窗口 ")},
    {"tabPicEdit", QT_TRANSLATE_NOOP("InkJetPrinter", "信息编辑")},
    {"tabZkEdit", QT_TRANSLATE_NOOP("InkJetPrinter", "图案编辑")},
    {"tabPrintSetting", QT_TRANSLATE_NOOP("InkJetPrinter", "打印设置")},
    {"tabTriggerMode", QT_TRANSLATE_NOOP("InkJetPrinter", "触发设置")},
    {"tabSystemSetting", QT_TRANSLATE_NOOP("InkJetPrinter", "系统设置")},
    {"tabSystemManage", QT_TRANSLATE_NOOP("InkJetPrinter", "系统管理")},
    {"tabOtherInfo", QT_TRANSLATE_NOOP("InkJetPrinter", "其他信息")},
    {"tabLogInfo", QT_TRANSLATE_NOOP("InkJetPrinter", "日志信息")},
    {"tabNetworkManager", QT_TRANSLATE_NOOP("InkJetPrinter", "网络管理")},
};
} // namespace

QString Ui_InkJetPrinter::styleSheet()
{
    return QStringList{
        "QTabBar::tab {height:55px;border-top-left-radius: 6px;border-top-right-radius: 6px;padding-left: "
        "11px;padding-right: 11px;border: 2px solid #C4C4C3;}",
        "QTabBar::tab:selected {background-color: rgb(255, 170, 127);height:57px;}",
        "QTabBar::tab:!selected {margin-top: 2px;}",
        "QTabBar::scroller{ width:40px;}",
        "QRadioButton::indicator{ width: 45px; height: 45px; }",
        "QCheckBox::indicator { width: 18px; height: 18px; }",
    }.join(' ');
}

const char *Ui_InkJetPrinter::objectName(Page page) { return pageRows[page].objectName; }
const char *Ui_InkJetPrinter::title(Page page) { return pageRows[page].title; }
// Context and text together are the lookup key, so the context must match the table's, and the
// blanks around the main window's title count too.
QString Ui_InkJetPrinter::translatedTitle(Page page)
{
    return QCoreApplication::translate("InkJetPrinter", pageRows[page].title);
}

// A null widget leaves its pages entry null and the later tabs move down: without a main page,
// PicEditPage, value 1, sits at tab index 0.
void Ui_InkJetPrinter::addPage(QTabWidget *window, Page page, QWidget *widget)
{
    if (!widget)
        return;
    widget->setObjectName(QString::fromLatin1(pageRows[page].objectName));
    pages[page] = widget;
    window->addTab(widget, QString());
}

// The cast gives null both for an empty entry and for a page added directly, so the call then does
// nothing.
void Ui_InkJetPrinter::buildPage(Page page)
{
    if (auto *place = qobject_cast<LazyPage *>(pages[page]))
        place->page();
}

// The member is read after buildPage(), because the lambda from setupUi() is what sets it. Before
// setupUi() there is no LazyPage to build and the result is null. The other accessors work the
// same way.
PicEdit *Ui_InkJetPrinter::picEdit()
{
    buildPage(PicEditPage);
    return tabPicEdit;
}

ZkEdit *Ui_InkJetPrinter::zkEdit()
{
    buildPage(ZkEditPage);
    return tabZkEdit;
}

TriggerCtrl *Ui_InkJetPrinter::triggerCtrl()
{
    buildPage(TriggerPage);
    return tabTriggerCtrl;
}

SystemSetting *Ui_InkJetPrinter::systemSetting()
{
    buildPage(SystemSettingPage);
    return tabSystemSetting;
}

// A page inside a LazyPage is not itself a tab, so the tab widget would not find it. A direct tab
// comes back as it is, and a pointer no entry matches comes back unchanged.
QWidget *Ui_InkJetPrinter::tabOf(QWidget *page) const
{
    for (QWidget *tab : pages) {
        if (tab && tab == page)
            return tab;
        if (auto *place = qobject_cast<LazyPage *>(tab); place && place->holds(page))
            return place;
    }
    return page;
}

SystemManage *Ui_InkJetPrinter::systemManage()
{
    buildPage(SystemManagePage);
    return tabSystemManage;
}

void Ui_InkJetPrinter::setupUi(QTabWidget *window, MainScreenView *mainScreen)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QString::fromLatin1("InkJetPrinter"));
    window->resize(800, 600);
    window->setMinimumSize(0, 0);
    window->setTabPosition(QTabWidget::North);
    window->setTabShape(QTabWidget::Rounded);
    window->setIconSize(QSize(16, 16));
    window->setUsesScrollButtons(true);
    window->setMovable(false);

    // The pages in tab order; a page not built in is left out at its place.
    addPage(window, MainPage, mainScreen ? mainScreen->page() : nullptr);
    addPage(window, PicEditPage, new LazyPage([this] { return tabPicEdit = new PicEdit; }));
    addPage(window, ZkEditPage, new LazyPage([this] { return tabZkEdit = new ZkEdit; }));
    tabPrintSetting = new PrintSetting;
    // addPage() names only the LazyPage it is given, so the inner page is named here; both end up
    // with the same object name.
    tabPrintSetting->setObjectName(QString::fromLatin1(pageRows[PrintSettingPage].objectName));
    addPage(window, PrintSettingPage, new LazyPage(tabPrintSetting));
    addPage(window, TriggerPage, new LazyPage([this] {
                tabTriggerCtrl = new TriggerCtrl;
                tabTriggerCtrl->setObjectName(QString::fromLatin1(pageRows[TriggerPage].objectName));
                return tabTriggerCtrl;
            }));
    addPage(window, SystemSettingPage, new LazyPage([this] {
                tabSystemSetting = new SystemSetting;
                tabSystemSetting->setObjectName(QString::fromLatin1(pageRows[SystemSettingPage].objectName));
                return tabSystemSetting;
            }));
    addPage(window, SystemManagePage, new LazyPage([this] {
                tabSystemManage = new SystemManage;
                tabSystemManage->setObjectName(QString::fromLatin1(pageRows[SystemManagePage].objectName));
                return tabSystemManage;
            }));
    // The service page reads the start-up script as it is built; the start reads it here.
    ServiceClockScreen::readStartupScript(nullptr);
    tabOtherInfo = new OtherInfo;
    addPage(window, OtherInfoPage, tabOtherInfo);
    tabLogInfo = new LogInfo;
    addPage(window, LogInfoPage, tabLogInfo);
    tabNetworkManager = new NetworkManager;
    addPage(window, NetworkPage, tabNetworkManager);

    // Needs every page added first, since it finds each tab through pages.
    retranslateUi(window);
    // Once, over the finished page tree and before anything is polished: a sheet set before
    // the pages makes each page's move into the window restyle it, and one set again later
    // polishes every widget anew.
    window->setStyleSheet(styleSheet());
    // The tab widget places its page stack when it is shown; a stack never sized would first
    // take the size hint of every page, shown or not.
    if (auto *stack = window->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        stack->resize(window->size());
    // This counts tabs, not Page values: index 2 is ZkEditPage when the main page is present and
    // PrintSettingPage when it is not.
    window->setCurrentIndex(2);
    // Matches slots to children by object name, so it comes after the naming. Widgets that a lazy
    // page creates later are not covered.
    QMetaObject::connectSlotsByName(window);
}

void Ui_InkJetPrinter::retranslateUi(QTabWidget *window)
{
    window->setWindowTitle(QCoreApplication::translate("InkJetPrinter", "TabWidget"));
    for (int p = 0; p < PageCount; ++p) {
        // The position is looked up by widget because p and the tab index differ once a page has
        // been left out.
        const int index = pages[p] ? window->indexOf(pages[p]) : -1;
        if (index >= 0)
            window->setTabText(index, translatedTitle(Page(p)));
    }
}
