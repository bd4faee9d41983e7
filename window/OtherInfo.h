#pragma once

#include "core/ParaSettingUI.h"

#include <QWidget>

class Ui_OtherInfo;

// The phase page (tab "其他信息"): phase-detection settings, the detected phase and flight
// time, and the phase graph.
class OtherInfo : public QWidget, public ParaSettingUI {
    Q_OBJECT
public:
    explicit OtherInfo(QWidget *parent = nullptr);
    ~OtherInfo() override;

    void bindSysPara(SysPara *p);
    void updateSysParaToUI();
    void applyUIPara();
    void updateSysStatusToUI();
    void updateLockPhaseWidgets();
    void OtherInfoLog();

    Ui_OtherInfo *form() const { return ui; }

public slots:
    void OtherupdateSysParaToUI() { updateSysParaToUI(); }
    void on_pushButtonApply_pressed();
    void on_spinBoxHighLowRatio_valueChanged(int value);
    void on_spinBoxBlickLightPeriod_editingFinished();
    void onAuthChanged(int) {}

private:
    Ui_OtherInfo *ui = nullptr;
    unsigned char lastPhaseResult[8] = {};
    bool phaseLocked = false;
};
