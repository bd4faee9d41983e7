#pragma once

#include "core/AccessCodeStore.h"
#include "settings/PrintSettingPart.h"

#include <QList>

class DialogAuthorization;
class DlgInputAddr;
class QTabWidget;
class QWidget;
class VpnEdge;

// The access button of the print-settings page: the access prompt and its codes, the access
// word and display flags, the tabs and fields they show, and the VPN dialog one code opens.
class PrintAccessCodes : public PrintSettingPart {
    Q_OBJECT
public:
    PrintAccessCodes(PrintSetting *page, PrintSettingParts *parts);
    ~PrintAccessCodes() override;

    void on_pushButtonAuth_pressed();
    void ondialogAuthorizationAccepted();
    void updateAuthorization(int level);
    void bindVpnEdge(VpnEdge *vpn);

    // Display operations of the access state.
    void accessDisplays();
    void SpecailSettingsDisplay();
    void EngineeringModeDisplay();
    void ModuleDecimalDisplay();
    void ModuleHideDisplay();
    void ModuleDecimalHideDisplay(bool hiddenValueOn);
    void specailMachineSetting(bool on);
    // The metre, skip-metre and segment tabs the record keeps shown.
    void showOptionalTabs();

    static void showTab(QTabWidget *tabs, QWidget *tab, const char *title);
    static void hideTab(QTabWidget *tabs, QWidget *tab);

    int authLevel = 0;                 // access word, 0 at start
    quint8 specialSettingsFlag = 0;    // display flags, never stored
    quint8 engineeringModeFlag = 0;
    quint8 moduleDecimalFlag = 0;
    quint8 moduleHideFlag = 0;
    quint8 authBusy = 0;               // set during the access button's wait
    DialogAuthorization *dialogAuthorization = nullptr;   // the access prompt, a window of its own
    DlgInputAddr *vpnAddressDialog = nullptr;

private:
    // What a checked code does (the access prompt's rows).
    void applyCodeEntry(AccessCodeStore::Check result, int row);
    void endCodeEntry();
    // Clears the software-update unlock (bits 0-1 of the pending bits).
    void lockSoftwareUpdate();
    QList<QWidget *> hiddenValueWidgets() const;

    quint32 m_authBusyToken = 0;     // the latest press's wait clears authBusy
};
