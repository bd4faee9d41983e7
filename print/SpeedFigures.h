#pragma once

class SysPara;

// The maximum line speed the current message allows, as the status line shows it.
class SpeedFigures {
public:
    // Brings the rows and reduced dots of the record up to date (record bytes 3, 4 and 11) and
    // returns the dot-clock figure of the message.
    static int getMaxSpeedCalcPara(SysPara &sp);
    // Maximum speed for the synchroniser from the oscillator frequency, the column delay and
    // the print mode; v is the dot-clock figure used for the other modes.
    static int calculateMaxSpeed(const SysPara &sp, int v);
};
