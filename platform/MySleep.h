#pragma once

// Waits ms milliseconds while the GUI keeps running: pending events are processed, at most
// 100 ms at a time, until the deadline. Any slot, timer tick or signal may run meanwhile.
void MySleep(unsigned int ms);
