#pragma once

#include "core/ParaSettingUI.h"

#include <QStringList>
#include <QWidget>

class PrintSettingParts;
class VpnEdge;
class Ui_PrintSetting;

// The print-settings page (tab 3 of the top-level window): general print parameters,
// counters 1-3 and the counter segments of counters 1 and 2. It edits its copy on screen,
// writes it back into the system record on Apply and has the device layer load the FPGA.
// GUI thread only.
// Bits of the access word.
enum AuthLevel : int {
    AUTH_SYSTEM_SETTING = 0x1,
    AUTH_SYSTEM_MANAGE = 0x2,
    AUTH_LOG_INFO = 0x4,
    AUTH_OTHER_INFO = 0x8,
    AUTH_NETWORK_MANAGE = 0x10000,
    AUTH_SERVER_DATA = 0x20000,
};

class PrintSetting : public QWidget, public ParaSettingUI {
    Q_OBJECT
public:
    explicit PrintSetting(QWidget *parent = nullptr);
    ~PrintSetting() override;

    // Page protocol: fill from the record (and load the FPGA), refresh the status, apply.
    // atStart: the window is still being built; settings the compiler cannot print are
    // logged then, not shown in a box.
    void updateSysParaToUI(bool atStart = false);
    void updateSysStatusToUI();
    void applyUIPara();
    // One diagnostic line per setting, with the values on screen.
    void PrintSettingLog();
    // Reads the machine model from the FPGA, sets the model class and adapts the print
    // options to the model; once at start, after the first fill.
    void getFpgaVersionSetDisable();
    // Option sets of the machine models.
    void uiSettingForKv16();
    void uiSettingForKv17();
    void uiSettingForKv22();
    void uiSettingForKv23();
    // Access word from the top-level window.
    void updateAuthorization(int level);
    // 1 while the segment tab is shown and no access-code wait runs, else 0.
    int getCurrentTabWidget() const;
    // Machine information of the log page, each time the page loads its values.
    void showMachInfo(QString fpgaVersion);

    // Counter segments.
    void LoadCnt1GroupSettingsToUI();
    void LoadCnt2GroupSettingsToUI();
    void ApplyCnt1GroupSetting();
    void ApplyCnt2GroupSetting();
    void rowWidgetCreate(int row);
    void rowWidgetCreate2(int row);
    void moveRow(int from, int to);
    void moveRow_2(int from, int to);
    void updateCnt1GroupsTblWgt();
    void updateCnt2GroupsTblWgt();

    Ui_PrintSetting *ui = nullptr;
    // The page's parts: access codes, model options, general fields, counters, segment
    // tables, alternate/skip-metre/hidden value, metre display, variable length.
    PrintSettingParts *parts() const { return m_parts; }

    // Access words the level codes grant.
    enum : int {
        AUTH_LEVEL_ENGINEERING = 0x3000B,
        AUTH_LEVEL_MAINTENANCE = 0x10007,
        AUTH_LEVEL_SERVICE = 0x30004,
        AUTH_LEVEL_FULL = 0x3000F,
    };
    // Names of the access codes in the code store, in the order they are tried.
    static const QStringList &accessCodeNames();
    static const char *const VarLengthCodeName;   // the variable-length prompt's code

    // The window's one VPN edge client, for the VPN address dialog.
    void bindVpnEdge(VpnEdge *vpn);
    // Button "可变长度": shows the variable-length prompt.
    void on_checkVarLenChg();
    // The variable-length dialog's values into the record.
    void on_VarLenSet();
    // The metre display's first range end: counter 1 runs 0 to rangeEnd (the start with Apply).
    void applyMetreRange(int rangeEnd);

    // Display operations of the access state.
    void SpecailSettingsDisplay();
    void EngineeringModeDisplay();
    void ModuleDecimalDisplay();
    void ModuleHideDisplay();
    void ModuleDecimalHideDisplay(bool hiddenValueOn);
    void specailMachineSetting(bool on);

public slots:
    void PrintupdateSysParaToUI();
    // Access button: log in (shows the prompt) or log out.
    void on_pushButtonAuth_pressed();
    void ondialogAuthorizationAccepted();
    void ondialogAuthVarSetAccepted();
    // Metre display: open, refresh tick, closed.
    void on_metreCountButton_clicked();
    void refreshtimerHandler();
    void ondialogShowCounterAccepted();
    void on_pushButtonApply_pressed();
    void on_pushButtonRecommendedSetting_clicked();
    // Automatic font-width check (builds that have it): asks for the check and shows its result.
    void autoUpdateFontWidth(unsigned int columns);
    void currentChanged(int index);

    void onUpdateCnt1GroupDisp(bool bChangeToNext);
    void onUpdateCnt2GroupDisp(bool bChangeToNext);
    void setCNT1BackColor(bool used);
    void setCNT2BackColor(bool used);
    void setCNT3BackColor(bool used);

    // General fields.
    void on_checkBoxSuspendAfterPhaseFault_clicked();
    void on_checkBoxPowerOffAfterPhaseFault_clicked();
    void on_spinBoxLastLineEndPointFixedValue_valueChanged(int value);
    void on_spinBoxExpiryDate_valueChanged(int);
    void on_CBDateFormat1_currentIndexChanged(int index);
    void on_checkVol1of8En_clicked(bool checked);
    void on_checkmode0211_clicked(bool checked);
    void on_spinBoxColDelay_valueChanged(int value);
    void on_radioButtonFUllColFIxVal_clicked(bool checked);
    void on_lockoulsepushButton_clicked();
    void on_checkBox_FastMode_clicked();
    void on_pushButtonClearRunTime_pressed();

    // Alternate and hidden-value printing, the random-code export.
    void on_comboBoxAlterPrintEnable_currentIndexChanged(int index);
    void on_radioButtonSpecialCondition_clicked(bool checked);
    void on_pushButtonRanddomBackUP_pressed();

    // Counters.
    void on_checkBoxResetCnt1CurrValue_released();
    void on_checkBoxResetCnt2CurrValue_released();
    void on_checkBoxResetCnt3CurrValue_released();
    void on_pushOnlyCNT1Clear_pressed();
    void on_pushOnlyCNT2Clear_pressed();
    void on_pushOnlyCNT3Clear_pressed();
    void on_checkBoxSaveCNTStateValue_released();
    void on_checkBoxCircleProductCnt_released();
    void on_spinBoxCnt1EndValue_valueChanged(int value);

    // Counter segments.
    void on_checkBoxGroupCnt1_clicked(bool checked);
    void on_checkBoxGroupCnt_2_clicked(bool checked);
    void on_Cnt3AddRowBtn_pressed();
    void on_Cnt3AddRowBtn_2_pressed();
    void on_Cnt3InsertRowBtn_pressed();
    void on_Cnt3InsertRowBtn_2_pressed();
    void on_Cnt3RemoveRowBtn_pressed();
    void on_Cnt3RemoveRowBtn_2_pressed();
    void on_cnt3RemoveAllRowsBtn_pressed();
    void on_cnt3RemoveAllRowsBtn_2_pressed();
    void on_pushButtonUpRow_clicked();
    void on_pushButtonUpRow_2_clicked();
    void on_pushButtonDownRow_clicked();
    void on_pushButtonDownRow_2_clicked();
    void on_cnt3RemoveAllRowsBtn_3_pressed();
    void on_cnt3RemoveAllRowsBtn_4_pressed();

signals:
    void HiddenFunction(bool on);
    void authChanged(int level);
    void change_OutputPulse();
    // The automatic font-width check of the builds that have it; the receiver runs it at once.
    void fontWidthCheckRequested(unsigned int columns);

private:
    PrintSettingParts *m_parts = nullptr;
};
