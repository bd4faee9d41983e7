#pragma once

#include "core/ParaSettingUI.h"

#include <QDialog>
#include <functional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The "脉冲数修正" dialog: works out the synchroniser's pulses per millimetre from a belt
// speed, a measured print interval, a pulse count over a length or the synchroniser's data.
// It writes nothing itself; the result goes to the trigger page through pulseNuxFixDone.
class PulseNumFix : public QDialog, public ParaSettingUI {
    Q_OBJECT
public:
    explicit PulseNumFix(QWidget *parent = nullptr);

    // The number typed in a field; 0 when it holds none (the trigger page reads its own so).
    static float fieldNumber(const QLineEdit *edit);
    static float fieldNumber(const QString &text);

    QRadioButton *radioButtonAccordingRate, *radioButtonAccordingLength, *radioButtonAccordingPulseNum,
        *radioButtonSynchonizerPara;
    QLabel *labelRate, *labelActualSynLength, *labelLength, *labelPulseNum, *labelDiameter, *labelPulsePerCycle;
    QLineEdit *lineEditRate, *lineEditActualSynLength, *lineEditLength, *lineEditPulseNum, *lineEditDiameter,
        *lineEditPulsePerCycle;
    QDialogButtonBox *buttonBox;
    // The pulses per millimetre and print interval the trigger page shows.
    std::function<void(float *perMm, float *interval)> shownFigures;

signals:
    void pulseNuxFixDone(float value);

public slots:
    void setUIEnableStatus();
    void onButtonBoxAccepted();
    void on_radioButtonAccordingRate_released() { setUIEnableStatus(); }
    void on_radioButtonAccordingLength_released() { setUIEnableStatus(); }
    void on_radioButtonAccordingPulseNum_released() { setUIEnableStatus(); }
    void on_radioButtonSynchonizerPara_released() { setUIEnableStatus(); }
};
