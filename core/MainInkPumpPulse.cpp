#include "core/MainInkPumpPulse.h"

#include "core/DevOp.h"

void MainInkPumpPulse::step(DevOp *dev, const Lengths &lengths, int &phase, int &count)
{
    auto pump = [dev](bool on) {
        dev->controlMainInkPump(on);
        dev->mainInkCtrl();
    };
    // Ends the stretch when its count passes the length: the pump switches, the next phase
    // counts from 0.
    auto stretch = [&](int length, bool pumpOn, int next) {
        if (++count > length) {
            pump(pumpOn);
            count = 0;
            phase = next;
        }
    };
    switch (phase) {
    case 0:
        stretch(lengths.firstRun, false, 1);
        break;
    case 1:
        pump(true);
        phase = 2;
        break;
    case 2:
        stretch(lengths.firstOn, false, 3);
        break;
    case 3:
        stretch(lengths.off, true, 4);
        break;
    case 4:
        stretch(lengths.on, false, 3);
        break;
    default:
        break;
    }
}
