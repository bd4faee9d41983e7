#pragma once

class DevOp;

// The main ink pump pulsed through an air purge, one step per purge tick: it runs a first
// stretch, stops for one tick, runs a first on-stretch, then alternates off and on. Each
// switch is followed by the ink-control byte. The caller keeps the phase and its count.
class MainInkPumpPulse {
public:
    // Ticks of each stretch: a stretch ends on the tick its count exceeds the length.
    struct Lengths {
        int firstRun;   // phase 0, the pump as the purge started it
        int firstOn;    // phase 2, after the one-tick stop
        int off;        // phase 3
        int on;         // phase 4
    };
    // phase: 0..4; count: ticks of the phase.
    static void step(DevOp *dev, const Lengths &lengths, int &phase, int &count);
};
