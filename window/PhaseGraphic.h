#pragma once

#include "core/ParaSettingUI.h"

#include <QBrush>
#include <QPen>
#include <QWidget>

// The phase graph: the phase-detection result as a high and low trace, the phase samples as a
// curve, the detected phase, two phase marks and, when locked, the locked phase.
class PhaseGraphic : public QWidget, public ParaSettingUI {
    Q_OBJECT
public:
    explicit PhaseGraphic(QWidget *parent = nullptr);

    void bindSysPara(SysPara *p) { ParaSettingUI::bindSysPara(p); }
    void updateSysStatusToUI() { update(); }
    // Lock mark and its value; no repaint.
    void setLockedPhase(bool shown, int value);

    // X of column k's left edge for a graph width w (widget width - 30) and n phases.
    static int columnX(int k, int w, int n) { return w * k / n + 10; }

    bool lockMarkShown = false;
    int lockedPhaseValue = 0;
    int phaseCount = 32;   // phases in one drop period

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPen graphPen;
    QBrush graphBrush;
};
