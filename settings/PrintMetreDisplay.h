#pragma once

#include "settings/PrintSettingPart.h"

class ClockTimer;
class DialogShowCounter;

// The metre display of the print-settings page: the display dialog, its 500 ms refresh, the
// first range end it gives counter 1 and the metre restart it asks for.
class PrintMetreDisplay : public PrintSettingPart {
    Q_OBJECT
public:
    PrintMetreDisplay(PrintSetting *page, PrintSettingParts *parts);

    void on_metreCountButton_clicked();
    void refreshtimerHandler();
    void ondialogShowCounterAccepted();
    void applyMetreRange(int rangeEnd);

    int metreRangeEnd = 0;
    int appliedMetreRangeEnd = 0;
    DialogShowCounter *dialogShowCounter = nullptr;
    ClockTimer *refreshTimer = nullptr;   // 500 ms while the display is shown

private:
    bool m_restartAsking = false;   // the metre restart's question is up
};
