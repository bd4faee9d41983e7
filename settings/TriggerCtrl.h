#pragma once

#include "core/ParaSettingUI.h"

#include <QWidget>

class PulseNumFix;
class Ui_TriggerCtrl;

// The trigger page (tab 4): trigger mode, delay and photo-eye repeats, synchroniser and print
// interval, mirror alternation, the product-count pulse output and the pulse-signal value.
class TriggerCtrl : public QWidget, public ParaSettingUI {
    Q_OBJECT
public:
    explicit TriggerCtrl(QWidget *parent = nullptr);
    ~TriggerCtrl() override;

    void updateSysParaToUI();
    void updateSysStatusToUI();
    void GetTriggerUIPara();
    // Collects, checks and compiles; true when the compiler took the settings.
    bool applyUIPara();
    void setTriggerUI(int mode);
    void setSynPrintMode(int mode);
    void setBuildTime(QString suffix);
    void TriggerCtrlLog();

    Ui_TriggerCtrl *ui = nullptr;
    PulseNumFix *pulseNumFix = nullptr;

    // The page's first fill, for a start that does not build the page: the pulses per
    // millimetre as the field shows them, and the pulse-signal value within the field's range,
    // written to the FPGA when it is not the field's start. The page fills itself when built.
    static void startWithRecord(SysPara *sp);
    // The pulse-signal field's range and start.
    enum { PulseSignalMin = 0, PulseSignalMax = 100, PulseSignalStart = 0 };

    // "%g"-like text with 6 significant digits.
    static QString number6(double v);
    // Bytes 70-71: the whole pulses per millimetre times 256; false when it does not fit.
    static bool fixedPulsesPerMm(float pulsesPerMm, quint16 *out);

signals:
    void autoUpdateFontWidthByTriggerCtrl(unsigned int columns);

public slots:
    void TriggerupdateSysParaToUI() { updateSysParaToUI(); }
    void onPulseNumFixDone(float value);
    void OutputPulse();

    void on_radioButtonDelayTrigger_pressed() { setTriggerUI(0); }
    void on_radioButtonEleEyeLevelTrigger_pressed() { setTriggerUI(1); }
    void on_radioButtonEleEyeEdgetTrigger_pressed() { setTriggerUI(2); }
    void on_radioButtonDelayTrigger_clicked() { storeMode(0); }
    void on_radioButtonEleEyeLevelTrigger_clicked() { storeMode(1); }
    void on_radioButtonEleEyeEdgetTrigger_clicked() { storeMode(2); }
    void on_radioButtonSynTrigger_pressed();
    void on_checkEyeTriggerSynPrintEn_clicked(bool checked);
    void on_comboBoxSyncActType_activated(int index);
    void on_comboBoxSynPrintMode_currentIndexChanged(int index) { setSynPrintMode(index); }
    void on_lineEditTriggerPulsePerMm_textChanged(const QString &text);
    void on_spinBoxpluseSinal_valueChanged(int value);
    void on_checkBoxPulseOutputEnable_clicked();
    void on_pushButtonApplyPulseFix_clicked();
    void on_pushButtonApply_pressed();

private:
    // Pulses per millimetre from the field's text, where the register image takes them.
    static void takePulsesPerMm(SysPara *sp, const QString &text);
    // The pulse-signal value into the record and the FPGA.
    static void writePulseSignal(SysPara *sp, int value, float pulsesPerMm);
    void storeMode(int mode);
    int storedMode() const;
    void setDelayLabel(int mode);
    void enableGroup(const QList<QWidget *> &group, bool on);
    QList<QWidget *> delayWidgets() const;
    QList<QWidget *> eyeWidgets() const;
    QList<QWidget *> synWidgets() const;

    bool m_statusShown = false;   // the first status refresh has run
};
