#pragma once

// Byte images of the parameter store.
//
// Every record here is a file format or an FPGA register image: packed, little-endian, no
// header, copied whole. The static_asserts pin each size and the offset of each named field;
// a change that moves a byte breaks sysPara.bin, the .dpn files or the FPGA hand-over.
// Reserved bytes are named reservedNNN after their record offset.

#include <QtGlobal>
#include <cstddef>
#include <cstdint>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the records are little-endian byte images");
static_assert(sizeof(float) == 4, "float32 fields");

#define TARVEL_AT(Type, field, offset) \
    static_assert(offsetof(Type, field) == (offset), #Type "::" #field " moved")

#pragma pack(push, 1)

// ---------------------------------------------------------------------------------------------
// Small helpers

// One counter of the system record: five int32 in this order.
struct CounterPara {
    qint32 end;
    qint32 start;
    qint32 step;
    qint32 repeat;
    qint32 current;
};
static_assert(sizeof(CounterPara) == 20, "CounterPara");

// One segment row of a counter-group table.
struct CounterGroupRow {
    qint32 start;
    qint32 end;
    qint32 loop;
};
static_assert(sizeof(CounterGroupRow) == 12, "CounterGroupRow");

// Counter segments: row count in the first byte of a 4-byte slot, then 50 rows.
struct CounterGroupTable {
    enum { MaxRows = 50 };
    quint8 rowCount;
    quint8 reserved1[3];
    CounterGroupRow rows[MaxRows];
};
static_assert(sizeof(CounterGroupTable) == 604, "CounterGroupTable");
TARVEL_AT(CounterGroupTable, rows, 4);

// ---------------------------------------------------------------------------------------------
// FPGA register images kept in the system record

// Print-parameter registers (record bytes 0-79). Bytes 0-59 go to 0xA400, 60-71 to 0xA444,
// 72-79 to 0xA468.
struct PrintParaRegs {
    quint16 printCols;          //  0 message columns + 3
    quint8 invertFlags;         //  2
    quint8 reducedPix;          //  3 bits 0-5 reduced dots, 6-7 mode
    quint8 printModeReg;        //  4
    quint8 colDelayRaw[3];      //  5 uint24 column delay (bits 8-31 of the word at 4)
    quint8 oscVoltIndex;        //  8
    quint8 phaseManual;         //  9
    quint8 colRepeatCnt;        // 10
    quint8 dotRows;             // 11
    quint16 delayReg;           // 12 trigger delay, low 16 bits
    quint16 eyeRepeatCnt;       // 14
    quint8 triggerMode;         // 16 0 delay, 1 eye level, 2 eye edge, 3 synchroniser
    quint8 totalSynPulsesRaw[3];// 17 uint24 synchroniser pulses of one print
    qint32 eyeIntervalMs;       // 20
    quint16 divideRatio;        // 24
    quint8 lineEndAdjustCnt;    // 26
    quint8 lineEndAdjustMode;   // 27
    quint8 chargeFullTime;      // 28
    quint8 delayRegHigh;        // 29 trigger delay, bits 16-23
    quint16 lastLineEndReg;     // 30
    quint16 synPulsesPerCol;    // 32 x 256
    quint16 dotNumPerCol;       // 34
    quint16 phaseDutyReg;       // 36
    quint16 phaseDetectDotNum;  // 38 bits 0-3 dot count, 4-15 phase-detect voltage
    quint16 hvDacMax;           // 40
    quint16 phaseDetectDelay;   // 42
    qint16 phaseShift;          // 44
    quint8 hvLevel;             // 46
    quint8 linkCodeReg;         // 47
    quint16 pulseOutputReg;     // 48
    quint16 outputPulseDelayMs; // 50
    quint16 septalPosition;     // 52 diaphragm position
    quint16 blinkLightPeriod;   // 54
    quint16 eyePrintDelay;      // 56
    quint8 eyeCleanReg;         // 58
    quint8 fullColFixReg;       // 59
    quint16 xStart;             // 60 alternate start position
    quint16 xGap;               // 62 alternate interval
    quint16 xRepeatTime;        // 64 alternate repeat count
    quint8 distanceTail;        // 66
    quint8 alterPrintEnable;    // 67 bits 0-1 alternate mode
    quint8 printBits1;          // 68
    quint8 printBits2;          // 69
    quint16 fixedPulsesPerMm;   // 70
    quint16 jumpStart;          // 72
    quint16 jumpStep;           // 74
    quint16 jumpEnd;            // 76
    quint8 stepPrintEn;         // 78
    quint8 reserved79;          // 79

    quint32 colDelay() const { return get24(colDelayRaw); }
    void setColDelay(quint32 v) { set24(colDelayRaw, v); }
    quint32 totalSynPulses() const { return get24(totalSynPulsesRaw); }
    void setTotalSynPulses(quint32 v) { set24(totalSynPulsesRaw, v); }

private:
    static quint32 get24(const quint8 *b) { return b[0] | (quint32(b[1]) << 8) | (quint32(b[2]) << 16); }
    static void set24(quint8 *b, quint32 v) { b[0] = quint8(v); b[1] = quint8(v >> 8); b[2] = quint8(v >> 16); }
};
static_assert(sizeof(PrintParaRegs) == 80, "PrintParaRegs");
TARVEL_AT(PrintParaRegs, invertFlags, 2);
TARVEL_AT(PrintParaRegs, reducedPix, 3);
TARVEL_AT(PrintParaRegs, printModeReg, 4);
TARVEL_AT(PrintParaRegs, colDelayRaw, 5);
TARVEL_AT(PrintParaRegs, oscVoltIndex, 8);
TARVEL_AT(PrintParaRegs, phaseManual, 9);
TARVEL_AT(PrintParaRegs, colRepeatCnt, 10);
TARVEL_AT(PrintParaRegs, dotRows, 11);
TARVEL_AT(PrintParaRegs, delayReg, 12);
TARVEL_AT(PrintParaRegs, eyeRepeatCnt, 14);
TARVEL_AT(PrintParaRegs, triggerMode, 16);
TARVEL_AT(PrintParaRegs, totalSynPulsesRaw, 17);
TARVEL_AT(PrintParaRegs, eyeIntervalMs, 20);
TARVEL_AT(PrintParaRegs, divideRatio, 24);
TARVEL_AT(PrintParaRegs, lineEndAdjustCnt, 26);
TARVEL_AT(PrintParaRegs, lineEndAdjustMode, 27);
TARVEL_AT(PrintParaRegs, chargeFullTime, 28);
TARVEL_AT(PrintParaRegs, delayRegHigh, 29);
TARVEL_AT(PrintParaRegs, lastLineEndReg, 30);
TARVEL_AT(PrintParaRegs, synPulsesPerCol, 32);
TARVEL_AT(PrintParaRegs, dotNumPerCol, 34);
TARVEL_AT(PrintParaRegs, phaseDutyReg, 36);
TARVEL_AT(PrintParaRegs, phaseDetectDotNum, 38);
TARVEL_AT(PrintParaRegs, hvDacMax, 40);
TARVEL_AT(PrintParaRegs, phaseDetectDelay, 42);
TARVEL_AT(PrintParaRegs, phaseShift, 44);
TARVEL_AT(PrintParaRegs, hvLevel, 46);
TARVEL_AT(PrintParaRegs, linkCodeReg, 47);
TARVEL_AT(PrintParaRegs, pulseOutputReg, 48);
TARVEL_AT(PrintParaRegs, outputPulseDelayMs, 50);
TARVEL_AT(PrintParaRegs, septalPosition, 52);
TARVEL_AT(PrintParaRegs, blinkLightPeriod, 54);
TARVEL_AT(PrintParaRegs, eyePrintDelay, 56);
TARVEL_AT(PrintParaRegs, eyeCleanReg, 58);
TARVEL_AT(PrintParaRegs, fullColFixReg, 59);
TARVEL_AT(PrintParaRegs, xStart, 60);
TARVEL_AT(PrintParaRegs, xGap, 62);
TARVEL_AT(PrintParaRegs, xRepeatTime, 64);
TARVEL_AT(PrintParaRegs, distanceTail, 66);
TARVEL_AT(PrintParaRegs, alterPrintEnable, 67);
TARVEL_AT(PrintParaRegs, printBits1, 68);
TARVEL_AT(PrintParaRegs, printBits2, 69);
TARVEL_AT(PrintParaRegs, fixedPulsesPerMm, 70);
TARVEL_AT(PrintParaRegs, jumpStart, 72);
TARVEL_AT(PrintParaRegs, jumpStep, 74);
TARVEL_AT(PrintParaRegs, jumpEnd, 76);
TARVEL_AT(PrintParaRegs, stepPrintEn, 78);

// Calendar and counters 1/2 for the FPGA (record bytes 484-535, written whole to 0xB100).
// Counter values are decimal digits in hexadecimal nibbles (1234 as 0x1234).
struct CalendarRegs {
    quint32 dateTime;           //  0 bits 0-5 s, 6-11 min, 12-16 h, 17-25 day, 26-29 month
    quint16 yearWeekday;        //  4 bits 0-2 weekday (1 Mon), 3-14 year, 15 leap year
    quint8 loadFlags;           //  6 bit 0/1/2 load counter 1/2/3
    quint8 isoWeek;             //  7
    quint32 cnt1Current;        //  8
    quint32 cnt2Current;        // 12
    quint32 cnt1End;            // 16
    quint32 cnt2End;            // 20
    quint16 cnt1Repeat;         // 24 raw, low 16 bits
    quint16 cnt2Repeat;         // 26
    quint32 cnt1Step;           // 28
    quint32 cnt2Step;           // 32
    quint32 cnt1Start;          // 36
    quint32 cnt2Start;          // 40
    quint8 reserved44[8];       // 44 sent as stored
};
static_assert(sizeof(CalendarRegs) == 52, "CalendarRegs");
TARVEL_AT(CalendarRegs, yearWeekday, 4);
TARVEL_AT(CalendarRegs, loadFlags, 6);
TARVEL_AT(CalendarRegs, isoWeek, 7);
TARVEL_AT(CalendarRegs, cnt1Current, 8);
TARVEL_AT(CalendarRegs, cnt2Current, 12);
TARVEL_AT(CalendarRegs, cnt1End, 16);
TARVEL_AT(CalendarRegs, cnt2End, 20);
TARVEL_AT(CalendarRegs, cnt1Repeat, 24);
TARVEL_AT(CalendarRegs, cnt2Repeat, 26);
TARVEL_AT(CalendarRegs, cnt1Step, 28);
TARVEL_AT(CalendarRegs, cnt2Step, 32);
TARVEL_AT(CalendarRegs, cnt1Start, 36);
TARVEL_AT(CalendarRegs, cnt2Start, 40);
TARVEL_AT(CalendarRegs, reserved44, 44);

// Counter 3 for the FPGA (record bytes 2572-2591, written whole to 0xB150).
struct CounterRegs {
    quint32 cnt3Current;        //  0 digits
    quint32 cnt3End;            //  4 digits
    quint32 cnt3Repeat;         //  8 raw
    quint32 cnt3Step;           // 12 digits
    quint32 cnt3Start;          // 16 digits
};
static_assert(sizeof(CounterRegs) == 20, "CounterRegs");
TARVEL_AT(CounterRegs, cnt3End, 4);
TARVEL_AT(CounterRegs, cnt3Repeat, 8);
TARVEL_AT(CounterRegs, cnt3Step, 12);
TARVEL_AT(CounterRegs, cnt3Start, 16);

// ---------------------------------------------------------------------------------------------
// Code element options (stored in the system record). Texts are NUL-terminated UTF-8.

// Barcode options.
struct bcOption_t {
    quint8 reserved0[3];        //   0
    quint8 barHeightIndex;      //   3 index into the bar heights (0-5)
    quint8 zoom;                //   4 preview zoom 1-10, never written back
    quint8 symbologyInk;        //   5 bits 0-5 symbology index, bit 6 inverse ink
    quint8 flags;               //   6 bit 2 written, bit 3 counter 1 used, bit 4 counter 2 used
    quint8 printSymbology;      //   7 symbology the print road rebuilds with
    quint16 counterSlot1;       //   8 always 1
    quint16 counterSlot2;       //  10 always 2
    quint8 cnt1Digits;          //  12 digits of counter 1 (length of its end value)
    quint8 cnt2Digits;          //  13
    quint8 reserved14[11];      //  14
    char content[80];           //  25 content last encoded
    char text1[40];             // 105
    char text2[30];             // 145
    char text3[30];             // 175
    quint8 reserved205[3];      // 205
};
static_assert(sizeof(bcOption_t) == 208, "bcOption_t");
TARVEL_AT(bcOption_t, barHeightIndex, 3);
TARVEL_AT(bcOption_t, zoom, 4);
TARVEL_AT(bcOption_t, symbologyInk, 5);
TARVEL_AT(bcOption_t, flags, 6);
TARVEL_AT(bcOption_t, printSymbology, 7);
TARVEL_AT(bcOption_t, counterSlot1, 8);
TARVEL_AT(bcOption_t, counterSlot2, 10);
TARVEL_AT(bcOption_t, cnt1Digits, 12);
TARVEL_AT(bcOption_t, cnt2Digits, 13);
TARVEL_AT(bcOption_t, content, 25);
TARVEL_AT(bcOption_t, text1, 105);
TARVEL_AT(bcOption_t, text2, 145);
TARVEL_AT(bcOption_t, text3, 175);

// QR and Data Matrix options.
struct qrOption_t {
    quint8 reserved0[4];        //   0
    quint8 counterWidth;        //   4 characters of the counter start text
    quint8 imageWidth;          //   5 columns of the last image
    quint8 imageHeight;         //   6 rows
    quint8 flags;               //   7 bit 3 auto refresh, 4 counter, 5 inverse, 6 checked, 7 frames on preview
    quint8 codeType;            //   8 0 Data Matrix, 1 QR, 2 barcode
    quint8 reserved9[3];        //   9
    qint32 counterValue;        //  12
    char prefix[100];           //  16
    char counterStart[10];      // 116 as typed
    char suffix[80];            // 126
    quint8 reserved206[8];      // 206
    quint16 counterIncrement;   // 214
    quint8 choiceBits;          // 216 bit 0 barcode choice of the dialog
    quint8 reserved217[3];      // 217
};
static_assert(sizeof(qrOption_t) == 220, "qrOption_t");
TARVEL_AT(qrOption_t, counterWidth, 4);
TARVEL_AT(qrOption_t, imageWidth, 5);
TARVEL_AT(qrOption_t, imageHeight, 6);
TARVEL_AT(qrOption_t, flags, 7);
TARVEL_AT(qrOption_t, codeType, 8);
TARVEL_AT(qrOption_t, counterValue, 12);
TARVEL_AT(qrOption_t, prefix, 16);
TARVEL_AT(qrOption_t, counterStart, 116);
TARVEL_AT(qrOption_t, suffix, 126);
TARVEL_AT(qrOption_t, counterIncrement, 214);
TARVEL_AT(qrOption_t, choiceBits, 216);

// ---------------------------------------------------------------------------------------------
// Records carried in the print record of a message

// Code element record (Data Matrix, QR, barcode).
struct QrVar {
    qint32 type;                //   0 0 Data Matrix, 1 QR, 2 barcode
    qint32 width;               //   4 columns
    qint32 height;              //   8 dot rows
    qint32 startColPos;         //  12 first print column
    qint32 endRowPos;           //  16 marker row + 1
    qint32 startRowPos;         //  20 endRowPos - height
    qint32 counterValue;        //  24
    quint8 inUse;               //  28
    quint8 reserved29;          //  29
    quint8 counterWidth;        //  30
    quint8 reserved31;          //  31
    char prefix[100];           //  32 written from qrOption_t by the save (records 0 and 1)
    char counterText[10];       // 132
    char suffix[90];            // 142
    quint8 reserved232[4];      // 232
};
static_assert(sizeof(QrVar) == 236, "QrVar");
TARVEL_AT(QrVar, width, 4);
TARVEL_AT(QrVar, height, 8);
TARVEL_AT(QrVar, startColPos, 12);
TARVEL_AT(QrVar, endRowPos, 16);
TARVEL_AT(QrVar, startRowPos, 20);
TARVEL_AT(QrVar, counterValue, 24);
TARVEL_AT(QrVar, inUse, 28);
TARVEL_AT(QrVar, counterWidth, 30);
TARVEL_AT(QrVar, prefix, 32);
TARVEL_AT(QrVar, counterText, 132);
TARVEL_AT(QrVar, suffix, 142);

// Date element record: expiry date, current date, shift letter.
struct DateVarRecord {
    qint32 type;                //  0 type code with font decade, 0 = absent
    qint32 width;               //  4
    qint32 height;              //  8
    qint32 startColPos;         // 12
    qint32 endRowPos;           // 16 marker row
    qint32 startRowPos;         // 20
    qint32 year;                // 24 expiry record only
    quint8 month;               // 28
    quint8 day;                 // 29
    quint8 reserved30[3];       // 30
    quint8 bold;                // 33
    quint8 renderScratch;       // 34 cleared at every text render
    quint8 splitMode;           // 35 date format 0-14
    quint8 reserved36[20];      // 36
};
static_assert(sizeof(DateVarRecord) == 56, "DateVarRecord");
TARVEL_AT(DateVarRecord, width, 4);
TARVEL_AT(DateVarRecord, height, 8);
TARVEL_AT(DateVarRecord, startColPos, 12);
TARVEL_AT(DateVarRecord, endRowPos, 16);
TARVEL_AT(DateVarRecord, startRowPos, 20);
TARVEL_AT(DateVarRecord, year, 24);
TARVEL_AT(DateVarRecord, month, 28);
TARVEL_AT(DateVarRecord, day, 29);
TARVEL_AT(DateVarRecord, bold, 33);
TARVEL_AT(DateVarRecord, renderScratch, 34);
TARVEL_AT(DateVarRecord, splitMode, 35);
using ExpiryVar = DateVarRecord;
using CurDateVar = DateVarRecord;
using ClassVar = DateVarRecord;

// ---------------------------------------------------------------------------------------------
// The system record, stored as /home/dov/conf/sysPara.bin

struct SysParaRecord {
    PrintParaRegs printParaRegs;        //    0
    quint8 reserved80[48];              //   80
    quint16 hvSamples[10];              //  128 HV DAC values for levels 0, 10 ... 90
    qint32 reclaimPumpPower;            //  148 percent, 0 means 90
    quint8 leftRightInverse;            //  152
    quint8 upDownInverse;               //  153
    quint8 scanInverse;                 //  154
    quint8 reserved155;                 //  155
    qint32 printMode;                   //  156
    float pulsesPerMm;                  //  160
    CounterPara counter1;               //  164
    CounterPara counter2;               //  184
    qint32 startVoltage;                //  204
    qint32 endVoltage;                  //  208
    float synPrintLen;                  //  212
    qint32 hvLevelSetting;              //  216
    qint32 pressureSetpoint;            //  220
    qint32 pumpInterval;                //  224
    qint32 reclaimTankTime;             //  228
    qint32 temperatureSetpoint;         //  232
    qint32 viscositySetpoint;           //  236
    qint32 viscosityAdjustSelect;       //  240
    quint8 stopCounterAfterFault;       //  244
    quint8 suspendAfterPhaseFault;      //  245
    quint8 reserved246[2];              //  246
    qint32 oscillatorFreq;              //  248
    qint32 synPrintLenRatio;            //  252
    char lastMessagePath[100];          //  256 NUL-terminated
    qint32 highLowRatio;                //  356
    qint32 phaseDetectVoltage;          //  360
    qint32 oscillatorFreqFix;           //  364
    qint32 planCounter;                 //  368 stored total product count
    qint32 timeTriggerMode;             //  372 1 = counted from start to start
    qint32 delayTriggerValue;           //  376
    qint32 synPrintMode;                //  380
    quint8 reserved384[4];              //  384
    qint32 rowSequenceMode;             //  388
    qint32 pointVoltageAdjustPos;       //  392
    qint32 voltageAdjustValue;          //  396
    qint32 recycleWarnAction;           //  400
    qint32 powerOffAfterPhaseFault;     //  404
    qint32 synMakeClean;                //  408
    qint32 eyeCntBits;                  //  412 bits 0-3 eye clean mode, 4/5/6 counters 1/2/3 count up
    qint32 textFont3032;                //  416
    qint32 printParaLoadedFlag;         //  420
    qint32 lastLineEndPointFixedValue;  //  424
    qint32 lineSpace;                   //  428
    qint32 charSpace;                   //  432
    qint32 industry;                    //  436
    qint32 recommendedPrintSpeed;       //  440
    qint32 pulseOutputEnable;           //  444
    qint32 productCntPerPulse;          //  448
    qint32 reducedPixelNum;             //  452
    qint32 editMode;                    //  456 0 text, 1 dot picture, 2 scene
    qint32 alterHalf;                   //  460 0 none, 1 first, 2 second
    quint8 printBits3;                  //  464 bit 6 double width, bit 7 variable length
    quint8 extDevices;                  //  465 bits 0-2 display, 3-5 meter
    quint8 reserved466[2];              //  466
    qint32 fullColFixVal;               //  468
    quint8 startCounter1;               //  472 starts without a control tick
    quint8 startCounter2;               //  473 starts since the last orderly shut-down
    quint8 reserved474[2];              //  474
    qint16 varLenHeadAdjust;            //  476
    qint16 varLenTailAdjust;            //  478
    quint16 outputPulseCol;             //  480
    quint8 miscBits;                    //  482 bits 0-2 wire diameter, 3 tank test, 4 auto restart
    quint8 qrInsertTime;                //  483
    CalendarRegs calendarRegs;          //  484
    quint8 printBlock3152[40];          //  536
    bcOption_t bcOption;                //  576
    qrOption_t qrOption;                //  784
    quint16 eleMaskTime;                // 1004 register 0xA43C
    quint16 altMirrorGap;               // 1006 register 0xA43E
    qint64 runTime;                     // 1008 ink-line run time, seconds
    quint32 powerOnCount;               // 1016
    quint16 varLenHead;                 // 1020
    quint16 varLenTail;                 // 1022
    qint32 expiryDays;                  // 1024
    quint8 ExpirySplitMode;             // 1028 date format
    quint8 reserved1029;                // 1029
    quint16 diaphragmOffset;            // 1030 register 0xA472
    quint8 gearPumpFlags;               // 1032 bit 0 gear pump enabled
    quint8 reserved1033;                // 1033
    quint16 gearPumpValue;              // 1034 register 0xA470
    quint16 voltStepReg;                // 1036 register 0xA474
    quint16 phaseHighCnt;               // 1038
    quint8 reserved1040[52];            // 1040 cleared after every load at start
    quint8 reserved1092[2];             // 1092
    quint8 barDate;                     // 1094
    quint8 barTime;                     // 1095
    quint8 cnt1GroupEnable;             // 1096
    quint8 cnt2GroupEnable;             // 1097
    quint8 reserved1098[2];             // 1098
    CounterGroupTable cnt1Groups;       // 1100
    CounterGroupTable cnt2Groups;       // 1704
    quint16 vol[40];                    // 2308
    quint16 cVol[40];                   // 2388
    quint16 fVol[40];                   // 2468
    quint16 dacScaled;                  // 2548 percent
    quint16 pulseSignal;                // 2550
    CounterPara counter3;               // 2552
    CounterRegs counterRegs;            // 2572
    quint32 hiddenValueDigits;          // 2592
    quint8 reserved2596[16];            // 2596
    qint32 hiddenValue;                 // 2612
    qint32 conditionValue;              // 2616
    quint8 specialCondition;            // 2620
    quint8 meterEnable;                 // 2621
    quint8 serverIp[4];                 // 2622 first octet first
    quint16 serverPort;                 // 2626
    quint8 charWidthSet;                // 2628
    quint8 magnet;                      // 2629 clean-up without the head cover open
    quint8 removeCode;                  // 2630
    quint8 printfLight;                 // 2631
    quint8 getDataEnable;               // 2632
    quint8 removeDigitCode;             // 2633
    quint8 saveCntStateValue;           // 2634
    quint8 barAddText;                  // 2635
    quint8 reserved2636;                // 2636
    quint8 fanTemperature;              // 2637
    char deviceCode[10];                // 2638 mirrored in deviceCode.bin
    quint8 speedOver;                   // 2648 bit 0 pause on over-speed
    quint8 moduleDecimal;               // 2649
    quint8 moduleHide;                  // 2650
    quint8 skipMetreTab;                // 2651
    quint8 metreMarkTab;                // 2652
    quint8 reclaimPumpEnable;           // 2653
    quint8 ctrlLoopByte2654;            // 2654 read by the control loop
    quint8 reserved2655;                // 2655
    qint32 gearPumpSpeedAlarm;          // 2656
    quint8 segmentTabShown;             // 2660 set to 1 by every load
    quint8 reserved2661[3];             // 2661
};
static_assert(sizeof(SysParaRecord) == 2664, "SysParaRecord is the 2664-byte sysPara.bin");
TARVEL_AT(SysParaRecord, reserved80, 80);
TARVEL_AT(SysParaRecord, hvSamples, 128);
TARVEL_AT(SysParaRecord, reclaimPumpPower, 148);
TARVEL_AT(SysParaRecord, leftRightInverse, 152);
TARVEL_AT(SysParaRecord, upDownInverse, 153);
TARVEL_AT(SysParaRecord, scanInverse, 154);
TARVEL_AT(SysParaRecord, printMode, 156);
TARVEL_AT(SysParaRecord, pulsesPerMm, 160);
TARVEL_AT(SysParaRecord, counter1, 164);
TARVEL_AT(SysParaRecord, counter2, 184);
TARVEL_AT(SysParaRecord, startVoltage, 204);
TARVEL_AT(SysParaRecord, endVoltage, 208);
TARVEL_AT(SysParaRecord, synPrintLen, 212);
TARVEL_AT(SysParaRecord, hvLevelSetting, 216);
TARVEL_AT(SysParaRecord, pressureSetpoint, 220);
TARVEL_AT(SysParaRecord, pumpInterval, 224);
TARVEL_AT(SysParaRecord, reclaimTankTime, 228);
TARVEL_AT(SysParaRecord, temperatureSetpoint, 232);
TARVEL_AT(SysParaRecord, viscositySetpoint, 236);
TARVEL_AT(SysParaRecord, viscosityAdjustSelect, 240);
TARVEL_AT(SysParaRecord, stopCounterAfterFault, 244);
TARVEL_AT(SysParaRecord, suspendAfterPhaseFault, 245);
TARVEL_AT(SysParaRecord, oscillatorFreq, 248);
TARVEL_AT(SysParaRecord, synPrintLenRatio, 252);
TARVEL_AT(SysParaRecord, lastMessagePath, 256);
TARVEL_AT(SysParaRecord, highLowRatio, 356);
TARVEL_AT(SysParaRecord, phaseDetectVoltage, 360);
TARVEL_AT(SysParaRecord, oscillatorFreqFix, 364);
TARVEL_AT(SysParaRecord, planCounter, 368);
TARVEL_AT(SysParaRecord, timeTriggerMode, 372);
TARVEL_AT(SysParaRecord, delayTriggerValue, 376);
TARVEL_AT(SysParaRecord, synPrintMode, 380);
TARVEL_AT(SysParaRecord, rowSequenceMode, 388);
TARVEL_AT(SysParaRecord, pointVoltageAdjustPos, 392);
TARVEL_AT(SysParaRecord, voltageAdjustValue, 396);
TARVEL_AT(SysParaRecord, recycleWarnAction, 400);
TARVEL_AT(SysParaRecord, powerOffAfterPhaseFault, 404);
TARVEL_AT(SysParaRecord, synMakeClean, 408);
TARVEL_AT(SysParaRecord, eyeCntBits, 412);
TARVEL_AT(SysParaRecord, textFont3032, 416);
TARVEL_AT(SysParaRecord, printParaLoadedFlag, 420);
TARVEL_AT(SysParaRecord, lastLineEndPointFixedValue, 424);
TARVEL_AT(SysParaRecord, lineSpace, 428);
TARVEL_AT(SysParaRecord, charSpace, 432);
TARVEL_AT(SysParaRecord, industry, 436);
TARVEL_AT(SysParaRecord, recommendedPrintSpeed, 440);
TARVEL_AT(SysParaRecord, pulseOutputEnable, 444);
TARVEL_AT(SysParaRecord, productCntPerPulse, 448);
TARVEL_AT(SysParaRecord, reducedPixelNum, 452);
TARVEL_AT(SysParaRecord, editMode, 456);
TARVEL_AT(SysParaRecord, alterHalf, 460);
TARVEL_AT(SysParaRecord, printBits3, 464);
TARVEL_AT(SysParaRecord, extDevices, 465);
TARVEL_AT(SysParaRecord, fullColFixVal, 468);
TARVEL_AT(SysParaRecord, startCounter1, 472);
TARVEL_AT(SysParaRecord, startCounter2, 473);
TARVEL_AT(SysParaRecord, varLenHeadAdjust, 476);
TARVEL_AT(SysParaRecord, varLenTailAdjust, 478);
TARVEL_AT(SysParaRecord, outputPulseCol, 480);
TARVEL_AT(SysParaRecord, miscBits, 482);
TARVEL_AT(SysParaRecord, qrInsertTime, 483);
TARVEL_AT(SysParaRecord, calendarRegs, 484);
TARVEL_AT(SysParaRecord, printBlock3152, 536);
TARVEL_AT(SysParaRecord, bcOption, 576);
TARVEL_AT(SysParaRecord, qrOption, 784);
TARVEL_AT(SysParaRecord, eleMaskTime, 1004);
TARVEL_AT(SysParaRecord, altMirrorGap, 1006);
TARVEL_AT(SysParaRecord, runTime, 1008);
TARVEL_AT(SysParaRecord, powerOnCount, 1016);
TARVEL_AT(SysParaRecord, varLenHead, 1020);
TARVEL_AT(SysParaRecord, varLenTail, 1022);
TARVEL_AT(SysParaRecord, expiryDays, 1024);
TARVEL_AT(SysParaRecord, ExpirySplitMode, 1028);
TARVEL_AT(SysParaRecord, diaphragmOffset, 1030);
TARVEL_AT(SysParaRecord, gearPumpFlags, 1032);
TARVEL_AT(SysParaRecord, gearPumpValue, 1034);
TARVEL_AT(SysParaRecord, voltStepReg, 1036);
TARVEL_AT(SysParaRecord, phaseHighCnt, 1038);
TARVEL_AT(SysParaRecord, reserved1040, 1040);
TARVEL_AT(SysParaRecord, barDate, 1094);
TARVEL_AT(SysParaRecord, barTime, 1095);
TARVEL_AT(SysParaRecord, cnt1GroupEnable, 1096);
TARVEL_AT(SysParaRecord, cnt2GroupEnable, 1097);
TARVEL_AT(SysParaRecord, cnt1Groups, 1100);
TARVEL_AT(SysParaRecord, cnt2Groups, 1704);
TARVEL_AT(SysParaRecord, vol, 2308);
TARVEL_AT(SysParaRecord, cVol, 2388);
TARVEL_AT(SysParaRecord, fVol, 2468);
TARVEL_AT(SysParaRecord, dacScaled, 2548);
TARVEL_AT(SysParaRecord, pulseSignal, 2550);
TARVEL_AT(SysParaRecord, counter3, 2552);
TARVEL_AT(SysParaRecord, counterRegs, 2572);
TARVEL_AT(SysParaRecord, hiddenValueDigits, 2592);
TARVEL_AT(SysParaRecord, hiddenValue, 2612);
TARVEL_AT(SysParaRecord, conditionValue, 2616);
TARVEL_AT(SysParaRecord, specialCondition, 2620);
TARVEL_AT(SysParaRecord, meterEnable, 2621);
TARVEL_AT(SysParaRecord, serverIp, 2622);
TARVEL_AT(SysParaRecord, serverPort, 2626);
TARVEL_AT(SysParaRecord, charWidthSet, 2628);
TARVEL_AT(SysParaRecord, magnet, 2629);
TARVEL_AT(SysParaRecord, removeCode, 2630);
TARVEL_AT(SysParaRecord, printfLight, 2631);
TARVEL_AT(SysParaRecord, getDataEnable, 2632);
TARVEL_AT(SysParaRecord, removeDigitCode, 2633);
TARVEL_AT(SysParaRecord, saveCntStateValue, 2634);
TARVEL_AT(SysParaRecord, barAddText, 2635);
TARVEL_AT(SysParaRecord, fanTemperature, 2637);
TARVEL_AT(SysParaRecord, deviceCode, 2638);
TARVEL_AT(SysParaRecord, speedOver, 2648);
TARVEL_AT(SysParaRecord, moduleDecimal, 2649);
TARVEL_AT(SysParaRecord, moduleHide, 2650);
TARVEL_AT(SysParaRecord, skipMetreTab, 2651);
TARVEL_AT(SysParaRecord, metreMarkTab, 2652);
TARVEL_AT(SysParaRecord, reclaimPumpEnable, 2653);
TARVEL_AT(SysParaRecord, ctrlLoopByte2654, 2654);
TARVEL_AT(SysParaRecord, gearPumpSpeedAlarm, 2656);
TARVEL_AT(SysParaRecord, segmentTabShown, 2660);
// Whole record offsets inside the embedded images.
static_assert(offsetof(SysParaRecord, printParaRegs) + offsetof(PrintParaRegs, divideRatio) == 24, "divideRatio");
static_assert(offsetof(SysParaRecord, calendarRegs) + offsetof(CalendarRegs, cnt1Current) == 492, "calendar cnt1");
static_assert(offsetof(SysParaRecord, bcOption) + offsetof(bcOption_t, cnt1Digits) == 588, "bc digits");
static_assert(offsetof(SysParaRecord, qrOption) + offsetof(qrOption_t, prefix) == 800, "qr prefix");

// ---------------------------------------------------------------------------------------------
// The print record of one message, stored as /home/dov/conf/<base name>.dpn

struct PrintParaRecord {
    quint16 printCols;                  //    0
    quint8 invertFlags;                 //    2
    quint8 reducedPix;                  //    3
    quint32 printModeColDelay;          //    4 the word at record 4 (printModeReg, colDelay)
    quint8 colRepeatCnt;                //    8
    quint8 dotRows;                     //    9
    quint16 delayReg;                   //   10
    quint16 eyeRepeatCnt;               //   12
    quint16 eyePrintDelay;              //   14
    quint32 triggerModeSynPulses;       //   16 the word at record 16 (triggerMode, totalSynPulses)
    qint32 eyeIntervalMs;               //   20
    quint8 lineEndAdjustCnt;            //   24
    quint8 lineEndAdjustMode;           //   25
    quint16 lastLineEndReg;             //   26
    quint8 eyeCleanReg;                 //   28
    quint8 hvLevel;                     //   29
    quint8 reserved30[2];               //   30
    quint16 pulseOutputReg;             //   32
    quint16 outputPulseDelayMs;         //   34
    quint16 xStart;                     //   36
    quint16 xGap;                       //   38
    quint16 xRepeatTime;                //   40
    quint8 distanceTail;                //   42
    quint8 alterPrintEnable;            //   43
    quint8 printBits1Low;               //   44 bits 0-3 of printBits1, bits 4-7 kept
    quint8 reserved45[3];               //   45
    quint8 leftRightInverse;            //   48
    quint8 upDownInverse;               //   49
    quint8 scanInverse;                 //   50
    quint8 reserved51;                  //   51
    qint32 printMode;                   //   52
    CounterPara counter1;               //   56
    CounterPara counter2;               //   76
    float synPrintLen;                  //   96
    qint32 synPrintLenRatio;            //  100
    qint32 timeTriggerMode;             //  104
    qint32 delayTriggerValue;           //  108
    qint32 synPrintMode;                //  112
    quint8 reserved116[8];              //  116
    qint32 pointVoltageAdjustPos;       //  124
    qint32 voltageAdjustValue;          //  128
    qint32 synMakeClean;                //  132
    qint32 eyeCntBits;                  //  136
    qint32 reducedPixelNum;             //  140
    qint32 lastLineEndPointFixedValue;  //  144
    qint32 pulseOutputEnable;           //  148
    qint32 productCntPerPulse;          //  152
    qint32 startVoltage;                //  156
    qint32 endVoltage;                  //  160
    quint8 reserved164[4];              //  164
    quint8 printBlock3152[40];          //  168
    qint32 fullColFixVal;               //  208
    quint8 printBits3Low;               //  212 bit 0 of printBits3, bits 1-7 kept
    quint8 reserved213;                 //  213
    quint16 eleMaskTime;                //  214
    quint16 altMirrorGap;               //  216
    quint16 varLenHead;                 //  218
    quint16 varLenTail;                 //  220
    quint8 varLenOn;                    //  222 0xFF when variable length is on
    quint8 reserved223;                 //  223
    qint16 varLenHeadAdjust;            //  224
    qint16 varLenTailAdjust;            //  226
    quint8 reserved228[4];              //  228
    QrVar qrVars[4];                    //  232 code records
    quint16 jumpStart;                  // 1176
    quint16 jumpStep;                   // 1178
    quint16 jumpEnd;                    // 1180
    quint8 stepPrintEn;                 // 1182
    quint8 stepPrintReserved;           // 1183 carried with stepPrintEn
    quint8 reserved1184[6];             // 1184
    quint16 outputPulseCol;             // 1190
    quint8 reserved1192[12];            // 1192
    quint8 cnt1GroupEnable;             // 1204
    quint8 cnt2GroupEnable;             // 1205
    quint8 reserved1206[2];             // 1206
    CounterGroupTable cnt1Groups;       // 1208 zeros when cnt1GroupEnable is 0
    CounterGroupTable cnt2Groups;       // 1812
    ExpiryVar expiryVar;                // 2416
    CurDateVar curDateVar;              // 2472
    ClassVar classVar;                  // 2528
    quint8 reserved2584[4];             // 2584
    qint32 hiddenValue;                 // 2588
    qint32 conditionValue;              // 2592
    quint8 specialCondition;            // 2596
    quint8 meterEnable;                 // 2597
    quint8 reserved2598[6];             // 2598
    qint32 lineSpace;                   // 2604
    quint8 reserved2608[4];             // 2608
};
static_assert(sizeof(PrintParaRecord) == 2612, "PrintParaRecord is the 2612-byte .dpn");
TARVEL_AT(PrintParaRecord, invertFlags, 2);
TARVEL_AT(PrintParaRecord, reducedPix, 3);
TARVEL_AT(PrintParaRecord, printModeColDelay, 4);
TARVEL_AT(PrintParaRecord, colRepeatCnt, 8);
TARVEL_AT(PrintParaRecord, dotRows, 9);
TARVEL_AT(PrintParaRecord, delayReg, 10);
TARVEL_AT(PrintParaRecord, eyeRepeatCnt, 12);
TARVEL_AT(PrintParaRecord, eyePrintDelay, 14);
TARVEL_AT(PrintParaRecord, triggerModeSynPulses, 16);
TARVEL_AT(PrintParaRecord, eyeIntervalMs, 20);
TARVEL_AT(PrintParaRecord, lineEndAdjustCnt, 24);
TARVEL_AT(PrintParaRecord, lineEndAdjustMode, 25);
TARVEL_AT(PrintParaRecord, lastLineEndReg, 26);
TARVEL_AT(PrintParaRecord, eyeCleanReg, 28);
TARVEL_AT(PrintParaRecord, hvLevel, 29);
TARVEL_AT(PrintParaRecord, pulseOutputReg, 32);
TARVEL_AT(PrintParaRecord, outputPulseDelayMs, 34);
TARVEL_AT(PrintParaRecord, xStart, 36);
TARVEL_AT(PrintParaRecord, xGap, 38);
TARVEL_AT(PrintParaRecord, xRepeatTime, 40);
TARVEL_AT(PrintParaRecord, distanceTail, 42);
TARVEL_AT(PrintParaRecord, alterPrintEnable, 43);
TARVEL_AT(PrintParaRecord, printBits1Low, 44);
TARVEL_AT(PrintParaRecord, leftRightInverse, 48);
TARVEL_AT(PrintParaRecord, upDownInverse, 49);
TARVEL_AT(PrintParaRecord, scanInverse, 50);
TARVEL_AT(PrintParaRecord, printMode, 52);
TARVEL_AT(PrintParaRecord, counter1, 56);
TARVEL_AT(PrintParaRecord, counter2, 76);
TARVEL_AT(PrintParaRecord, synPrintLen, 96);
TARVEL_AT(PrintParaRecord, synPrintLenRatio, 100);
TARVEL_AT(PrintParaRecord, timeTriggerMode, 104);
TARVEL_AT(PrintParaRecord, delayTriggerValue, 108);
TARVEL_AT(PrintParaRecord, synPrintMode, 112);
TARVEL_AT(PrintParaRecord, pointVoltageAdjustPos, 124);
TARVEL_AT(PrintParaRecord, voltageAdjustValue, 128);
TARVEL_AT(PrintParaRecord, synMakeClean, 132);
TARVEL_AT(PrintParaRecord, eyeCntBits, 136);
TARVEL_AT(PrintParaRecord, reducedPixelNum, 140);
TARVEL_AT(PrintParaRecord, lastLineEndPointFixedValue, 144);
TARVEL_AT(PrintParaRecord, pulseOutputEnable, 148);
TARVEL_AT(PrintParaRecord, productCntPerPulse, 152);
TARVEL_AT(PrintParaRecord, startVoltage, 156);
TARVEL_AT(PrintParaRecord, endVoltage, 160);
TARVEL_AT(PrintParaRecord, printBlock3152, 168);
TARVEL_AT(PrintParaRecord, fullColFixVal, 208);
TARVEL_AT(PrintParaRecord, printBits3Low, 212);
TARVEL_AT(PrintParaRecord, eleMaskTime, 214);
TARVEL_AT(PrintParaRecord, altMirrorGap, 216);
TARVEL_AT(PrintParaRecord, varLenHead, 218);
TARVEL_AT(PrintParaRecord, varLenTail, 220);
TARVEL_AT(PrintParaRecord, varLenOn, 222);
TARVEL_AT(PrintParaRecord, varLenHeadAdjust, 224);
TARVEL_AT(PrintParaRecord, varLenTailAdjust, 226);
TARVEL_AT(PrintParaRecord, qrVars, 232);
static_assert(offsetof(PrintParaRecord, qrVars) + 1 * sizeof(QrVar) == 468, "QrVar 1");
static_assert(offsetof(PrintParaRecord, qrVars) + 2 * sizeof(QrVar) == 704, "QrVar 2");
static_assert(offsetof(PrintParaRecord, qrVars) + 3 * sizeof(QrVar) == 940, "QrVar 3");
TARVEL_AT(PrintParaRecord, jumpStart, 1176);
TARVEL_AT(PrintParaRecord, jumpStep, 1178);
TARVEL_AT(PrintParaRecord, jumpEnd, 1180);
TARVEL_AT(PrintParaRecord, stepPrintEn, 1182);
TARVEL_AT(PrintParaRecord, outputPulseCol, 1190);
TARVEL_AT(PrintParaRecord, cnt1GroupEnable, 1204);
TARVEL_AT(PrintParaRecord, cnt2GroupEnable, 1205);
TARVEL_AT(PrintParaRecord, cnt1Groups, 1208);
TARVEL_AT(PrintParaRecord, cnt2Groups, 1812);
TARVEL_AT(PrintParaRecord, expiryVar, 2416);
TARVEL_AT(PrintParaRecord, curDateVar, 2472);
TARVEL_AT(PrintParaRecord, classVar, 2528);
TARVEL_AT(PrintParaRecord, hiddenValue, 2588);
TARVEL_AT(PrintParaRecord, conditionValue, 2592);
TARVEL_AT(PrintParaRecord, specialCondition, 2596);
TARVEL_AT(PrintParaRecord, meterEnable, 2597);
TARVEL_AT(PrintParaRecord, lineSpace, 2604);

// ---------------------------------------------------------------------------------------------
// Voltage tables

// Built-in :/conf/VoltParaHi.bin (print mode 0) or /home/dov/conf/VoltParaStd.bin (mode 1).
struct VoltParaTable {
    char tag[16];                       //    0 model code + yyyyMMdd
    quint8 reserved16[16];              //   16
    quint16 tableB500[40];              //   32 -> 0xB500
    quint16 tableB600[40];              //  112 -> 0xB600
    quint16 tableB700[80];              //  192 -> 0xB700
    quint16 tableB800[120];             //  352 -> 0xB800
    quint16 tableB900[160];             //  592 -> 0xB900
    quint16 clearedBlock[16];           //  912 zeroed by the compiler at each copy
    quint16 tableBA00[200];             //  944 -> 0xBA00
    quint16 tableBC00[240];             // 1344 -> 0xBC00-0xBEFF, six blocks of 40 at 0x80 steps
    quint16 tableBF00[80];              // 1824 -> 0xBF00 and 0xBF80, two blocks of 40
    quint16 tableC000[128];             // 1984 -> 0xC000
};
static_assert(sizeof(VoltParaTable) == 2240, "VoltParaTable");
TARVEL_AT(VoltParaTable, reserved16, 16);
TARVEL_AT(VoltParaTable, tableB500, 32);
TARVEL_AT(VoltParaTable, tableB600, 112);
TARVEL_AT(VoltParaTable, tableB700, 192);
TARVEL_AT(VoltParaTable, tableB800, 352);
TARVEL_AT(VoltParaTable, tableB900, 592);
TARVEL_AT(VoltParaTable, clearedBlock, 912);
TARVEL_AT(VoltParaTable, tableBA00, 944);
TARVEL_AT(VoltParaTable, tableBC00, 1344);
TARVEL_AT(VoltParaTable, tableBF00, 1824);
TARVEL_AT(VoltParaTable, tableC000, 1984);

// Built-in :/conf/VoltePara_Kv23.bin, machine model 73. Entries are int16.
struct VoltParaTableAlt {
    enum { Entries = 48 };
    quint8 reserved0[32];               //    0
    qint16 fullDac[48];                 //   32 -> 0xB300
    qint16 stealDac[48];                //  128 dump file only
    quint8 reserved224[192];            //  224
    qint16 dacTable1[48];               //  416 -> 0xB500 block, low bytes
    quint8 reserved512[96];             //  512
    qint16 dacTable2[48][2];            //  608
    qint16 dacTable3[48][3];            //  800
    qint16 dacTable4[48][4];            // 1088
    quint8 reserved1472[32];            // 1472
    qint16 dacTable5[48][5];            // 1504
    qint16 continuousDac[48];           // 1984 -> 0xB380
    qint16 gapDac[48][5];               // 2080 -> 0xBE00, low bytes
    quint8 directBlock[64];             // 2560 -> 0xC000 as they stand
    qint16 p3dotGapDac[48][5];          // 2624 -> 0xBC00, low bytes
    qint16 rowDelay[48];                // 3104 -> 0xB400
    qint16 head1RowDelay[48];           // 3200 -> 0xB480
    qint16 generalDacParams[64];        // 3296 -> 0xC100, low bytes
};
static_assert(sizeof(VoltParaTableAlt) == 3424, "VoltParaTableAlt");
TARVEL_AT(VoltParaTableAlt, fullDac, 32);
TARVEL_AT(VoltParaTableAlt, stealDac, 128);
TARVEL_AT(VoltParaTableAlt, reserved224, 224);
TARVEL_AT(VoltParaTableAlt, dacTable1, 416);
TARVEL_AT(VoltParaTableAlt, reserved512, 512);
TARVEL_AT(VoltParaTableAlt, dacTable2, 608);
TARVEL_AT(VoltParaTableAlt, dacTable3, 800);
TARVEL_AT(VoltParaTableAlt, dacTable4, 1088);
TARVEL_AT(VoltParaTableAlt, reserved1472, 1472);
TARVEL_AT(VoltParaTableAlt, dacTable5, 1504);
TARVEL_AT(VoltParaTableAlt, continuousDac, 1984);
TARVEL_AT(VoltParaTableAlt, gapDac, 2080);
TARVEL_AT(VoltParaTableAlt, directBlock, 2560);
TARVEL_AT(VoltParaTableAlt, p3dotGapDac, 2624);
TARVEL_AT(VoltParaTableAlt, rowDelay, 3104);
TARVEL_AT(VoltParaTableAlt, head1RowDelay, 3200);
TARVEL_AT(VoltParaTableAlt, generalDacParams, 3296);

// ---------------------------------------------------------------------------------------------
// In-memory status (never stored)

// Status block read from FPGA read address 0 (68 bytes). The number is the read address.
struct FpgaStatus {
    quint16 reserved0;                  //  0
    quint16 word2;                      //  2 shown on the ink-system page
    quint16 inkTempRaw;                 //  4 4 units per degree
    quint16 hvCurrent;                  //  6
    quint16 reserved8;                  //  8
    quint16 inkLevel;                   // 10 diaphragm position
    quint16 inkPressure;                // 12 x5 by the control loop unless the gear pump is used
    quint16 reserved14;                 // 14
    quint8 fpgaAlive;                   // 16 link byte 0x58, 0x73 once print parameters are loaded
    quint8 faultBits;                   // 17 bit 0 viscometer, 1 head cover, 2 tank full, 3 solvent,
                                        //    4 ink low, 5 reclaim, 6 HV fault, 7 ink line off
    quint16 phaseWord18;                // 18 phase-detection results
    quint16 phaseWord20;                // 20
    quint16 viscosityReading;           // 22 also used and updated by the ink control
    quint8 phaseResult24[8];            // 24 phase-detection result
    quint32 syncPulseWord;              // 32 bits 0-5 phase, 6 phase error, 7 flight-time error,
                                        //    8-31 synchroniser pulses per second
    quint32 productCount;               // 36
    quint16 syncColDelay;               // 40 column delay in dots (main screen)
    quint16 word42;                     // 42
    quint32 word44;                     // 44 shown on the ink-system page
    quint8 speedBits;                   // 48 bit 0 main-ink-pump fault, 1 pump state, 3 over-speed
    quint8 tankState;                   // 49 reclaim-tank state code
    quint16 tankPosition;               // 50 10 units per displayed unit
    quint8 reserved52[3];               // 52
    quint8 randomCount;                 // 55 random codes waiting, 1-32
    quint32 totalCount;                 // 56 products since the FPGA total was cleared
    quint8 reserved60[7];               // 60
    quint8 alterHalfPrinted;            // 67 alternate half the FPGA prints
};
static_assert(sizeof(FpgaStatus) == 68, "FpgaStatus");
TARVEL_AT(FpgaStatus, word2, 2);
TARVEL_AT(FpgaStatus, inkTempRaw, 4);
TARVEL_AT(FpgaStatus, hvCurrent, 6);
TARVEL_AT(FpgaStatus, inkLevel, 10);
TARVEL_AT(FpgaStatus, inkPressure, 12);
TARVEL_AT(FpgaStatus, fpgaAlive, 16);
TARVEL_AT(FpgaStatus, faultBits, 17);
TARVEL_AT(FpgaStatus, viscosityReading, 22);
TARVEL_AT(FpgaStatus, syncPulseWord, 32);
TARVEL_AT(FpgaStatus, productCount, 36);
TARVEL_AT(FpgaStatus, syncColDelay, 40);
TARVEL_AT(FpgaStatus, word44, 44);
TARVEL_AT(FpgaStatus, speedBits, 48);
TARVEL_AT(FpgaStatus, tankState, 49);
TARVEL_AT(FpgaStatus, tankPosition, 50);
TARVEL_AT(FpgaStatus, randomCount, 55);
TARVEL_AT(FpgaStatus, totalCount, 56);
TARVEL_AT(FpgaStatus, alterHalfPrinted, 67);

// Print buffers: column-major, 5 bytes (40 dot rows) per column, row r in bit r%8 of byte r/8.
enum { PrintDataBytesPerCol = 5, PrintDataCols = 7999, PrintDataShortCols = 3999 };

// One print variable (digits the FPGA fills in while printing). 64 bytes on the panel and
// here: the glyph strip is held by a 32-bit handle of CharRamPool instead of a raw pointer.
struct vars_t {
    qint32 type;                // type code plus font decade
    qint32 digits;              // 1-15
    qint32 width;               // columns of the whole variable
    qint32 height;              // glyph height in dot rows
    qint32 startColPos;
    qint32 endRowPos;           // marker row, just under the last row
    qint32 startRowPos;         // top row
    qint32 charRamAddr;         // offset in the FPGA character RAM, -1 while no strip is built
    qint32 redrawMark;          // value last shown, -1 forces a repaint
    qint32 bold;
    qint32 letterSpacing;
    quint32 ramDat;             // CharRamPool handle of the glyph strip, 0 = none
    qint32 ramCols;
    qint32 pixelSize;
    qint32 ramBytesPerCol;
    quint8 ramValid;            // 1 while ramDat holds this record's strip
    quint8 reserved61[3];
};
static_assert(sizeof(vars_t) == 64, "vars_t");
TARVEL_AT(vars_t, charRamAddr, 28);
TARVEL_AT(vars_t, ramDat, 44);
TARVEL_AT(vars_t, ramCols, 48);
TARVEL_AT(vars_t, ramValid, 60);

// Run-time status of the printer, 61312 bytes, zeroed at construction. The members named
// for the core store come first in their order; fields of the pages follow. New fields are
// taken from reservedTail (keep the size).
struct SysStatus {
    FpgaStatus fpgaStatus;              //     0
    quint8 phaseSamples[128];           //    68 64 x uint16 from read address 256
    quint8 randomDigits;                //   196
    quint8 randomExportCount;           //   197
    quint8 inkCtrlBase;                 //   198 non-zero = automatic ink control off
                                        //       (also called autoCtrlSuspended)
    quint8 selfCheckDone;               //   199
    qint32 printWidth;                  //   200 message width in columns
    qint32 currPrintRow;                //   204 message height in dot rows, 1-39
    quint8 printData[PrintDataCols * PrintDataBytesPerCol];           //   208 long buffer
    quint8 printDataShort[PrintDataShortCols * PrintDataBytesPerCol]; // 40203 short buffer
    quint8 reserved60198[2];            // 60198
    qint32 alterRows;                   // 60200
    quint32 productCountAtStart;        // 60204
    qint32 linkAltCode;                 // 60208
    quint16 fpgaVersion;                // 60212 (also called fpgaVersionNum)
    quint8 fpgaChip;                    // 60214 1 selects the short print buffer
    quint8 reserved60215;               // 60215
    qint32 variNum;                     // 60216 0-8
    qint32 qrVarNum;                    // 60220 0-4
    vars_t vars[8];                     // 60224
    quint8 calendarReadBack[16];        // 60736 from read address 384; cnt1ReadBack, cnt2ReadBack
                                        //       are its words at bytes 8 and 12
    qint32 tankPos;                     // 60752 0 = fully closed
    quint8 reclaimTankOpen;             // 60756 (also called reclaimTankOpened)
    quint8 cnt1Loaded;                  // 60757
    quint8 cnt2Loaded;                  // 60758
    quint8 alarms[4];                   // 60759
    quint8 printing;                    // 60763 (also called printRunning)
    quint8 powerOffPending;             // 60764
    quint8 reserved60765;               // 60765
    quint16 machineModel;               // 60766 66, 67, 72 or 73 (also called fpgaModel)
    quint8 machineModelExtra[2];        // 60768 read with the model
    quint8 fpgaBuildBytes[3];           // 60770 year, month, day (also called fpgaBuildDate)
    quint8 machineBuildExtra[1];        // 60773
    quint8 syncCounterAtZero[8];        // 60774
    quint8 pendingBits;                 // 60782 bit 0 update unlocked, 2 counter reset pending,
                                        //       3 HV fault closed the tank (hvFaultCloseInk)
    quint8 uart2Open;                   // 60783
    quint8 hvAutoOff;                   // 60784
    quint8 hvDacFlag;                   // 60785
    quint8 doubleWidth;                 // 60786
    quint8 reserved60787;               // 60787
    quint32 cnt1GroupReadBack;          // 60788
    quint32 cnt2GroupReadBack;          // 60792
    quint8 cnt1GroupRow;                // 60796 (also called cnt1GroupRunningIndex)
    quint8 cnt2GroupRow;                // 60797
    qint16 modelClass;                  // 60798 0 none, 1-4 from the machine model and FPGA type
    qint32 indoorTemp;                  // 60800
    quint8 chassisTemp;                 // 60804
    quint8 lostPrintData[14];           // 60805 read address 70-83
    quint8 cnt3Loaded;                  // 60819
    quint32 cnt3ReadBack;               // 60820
    quint8 remoteTextFlag;              // 60824
    quint8 hiddenBlock[12];             // 60825 block for register 0xA4B0
    quint8 rowsCache;                   // 60837
    quint16 calendarReadBack2;          // 60838 read address 440
    quint8 shortBuffer1;                // 60840
    quint8 reserved60841;               // 60841
    quint16 shortBuffer2;               // 60842 (set by the model adaptation: smallPrintBuffer)

    // Fields of the print engine and the editors.
    qint32 expiryVarOn;                 // 60844
    qint32 curDateVarOn;                // 60848
    qint32 classVarOn;                  // 60852
    qint32 previewRepaintCount;         // 60856
    qint32 greenLampTick;               // 60860
    qint32 lastColDelayShown;           // 60864
    quint32 textWidth;                  // 60868 message width of the text document
    quint32 randomReadBackHigh;         // 60872
    quint16 printColsCache;             // 60876
    quint8 meterSuffix;                 // 60878
    quint8 circleProductCnt;            // 60879
    quint8 remoteCodeAck;               // 60880
    quint8 expiryFormatPending;         // 60881
    quint8 expiryFormatNext;            // 60882
    quint8 curDateFormatPending;        // 60883
    quint8 curDateFormatNext;           // 60884
    quint8 hvFaultLatched;              // 60885 (also called hvFault)
    quint8 phaseChargeMasked;           // 60886
    quint8 tankPositionSuspect;         // 60887
    qint32 faultBitsShown;              // 60888
    qint32 viscosityFault;              // 60892 0 none, 1 cannot adjust, 2 viscometer fault
    qint32 viscosityFaultShown;         // 60896
    qint32 phaseFault;                  // 60900
    qint32 phaseBadCount;               // 60904
    qint32 phasePowerOffStarted;        // 60908 (also called phaseFaultShutdown)
    qint32 reclaimBadCount;             // 60912
    qint32 reclaimHoldOff;              // 60916 (also called reclaimFaultHold)
    qint32 backFlushWait;               // 60920
    qint32 purgeTicks;                  // 60924 (also called airPurgeTicks)
    quint8 purgeRunning;                // 60928 (also called airPurgeActive)
    quint8 purgeBeforeOpen;             // 60929
    quint8 inkCtrlBaseSaved;            // 60930 (also called airPurgeSavedSuspend)
    quint8 tankCloseDir;                // 60931

    // Fields of the control loop and the ink system.
    quint16 gearPumpRpm;                // 60932
    quint8 leakStop;                    // 60934 (also called gearPumpStopped)
    quint8 pressureFaultLatched;        // 60935
    quint8 gearRunawayStop;             // 60936 (also called gearOverSpeedStop)
    quint8 inkCircuitFault1;            // 60937
    quint8 inkCircuitFault2;            // 60938
    quint8 fpgaLinkLost;                // 60939
    qint32 inkCircuitFaultCount1;       // 60940
    qint32 inkCircuitFaultCount2;       // 60944
    qint32 heaterFaultCount;            // 60948
    qint32 mixValveFaultCount;          // 60952
    qint32 valvePumpFaultCount;         // 60956
    qint32 timedPowerOn;                // 60960 the power controller's timer woke the panel
    quint8 hvDetectRunning;             // 60964 (also called hvDataRunning): HV current run
    quint8 oscSearchRunning;            // 60965 (also called freqSearchRunning): crystal frequency search
    quint8 printParaLoaded;             // 60966 set by every print-parameter compile
    quint8 networkEditing;              // 60967

    quint32 alterCounter;               // 60968 software alternation count, 1 after construction

    // Searches of the ink-system tuning page and its back-flush cleaning.
    quint8 hvDataRetried;               // 60972 the one repeat of a high HV reading is used
    quint8 voltSearchRunning;           // 60973 crystal voltage search
    quint8 reserved60974[2];            // 60974
    qint32 hvDataStep;                  // 60976 step of the HV current run, 0-9
    qint32 searchStep;                  // 60980 step of the running search
    qint32 searchBestScore;             // 60984
    qint32 searchBestFreq;              // 60988 Hz
    qint32 searchStartFreq;             // 60992 Hz
    qint32 searchBestVolt;              // 60996 percent
    qint32 cleanUpCloseCount;           // 61000 refreshes at the closed tank before the end

    quint8 remoteCodeRefused;           // 61004 the last remote code request was not carried out
    quint8 reservedTail[307];           // 61005
};
static_assert(sizeof(SysStatus) == 61312, "SysStatus");
TARVEL_AT(SysStatus, phaseSamples, 68);
TARVEL_AT(SysStatus, printWidth, 200);
TARVEL_AT(SysStatus, printData, 208);
TARVEL_AT(SysStatus, printDataShort, 40203);
TARVEL_AT(SysStatus, alterRows, 60200);
TARVEL_AT(SysStatus, fpgaVersion, 60212);
TARVEL_AT(SysStatus, variNum, 60216);
TARVEL_AT(SysStatus, vars, 60224);
TARVEL_AT(SysStatus, calendarReadBack, 60736);
TARVEL_AT(SysStatus, machineModel, 60766);
TARVEL_AT(SysStatus, fpgaBuildBytes, 60770);
TARVEL_AT(SysStatus, cnt1GroupReadBack, 60788);
TARVEL_AT(SysStatus, modelClass, 60798);
TARVEL_AT(SysStatus, indoorTemp, 60800);
TARVEL_AT(SysStatus, cnt3ReadBack, 60820);
TARVEL_AT(SysStatus, calendarReadBack2, 60838);
TARVEL_AT(SysStatus, shortBuffer2, 60842);
TARVEL_AT(SysStatus, alterCounter, 60968);
TARVEL_AT(SysStatus, hvDataStep, 60976);
TARVEL_AT(SysStatus, cleanUpCloseCount, 61000);
TARVEL_AT(SysStatus, reservedTail, 61005);

// ---------------------------------------------------------------------------------------------
// Production-server task (2292 bytes, never stored). Texts are NUL-terminated UTF-8.

struct JSON_DATA {
    char PrintingContent[2048];         //    0 at most 2047 bytes, HTML character references
    qint32 ProductPlanQty;              // 2048
    char ProductUniqueCode[110];        // 2052 at most 109 bytes
    quint8 reserved2162[2];             // 2162
    qint32 ProductionTask;              // 2164
    char QRCodeContent[110];            // 2168
    quint8 reserved2278[2];             // 2278
    qint32 StartMetre;                  // 2280
    quint8 TasdNeedConfirm;             // 2284 bool
    quint8 reserved2285[3];             // 2285
    qint32 TaskSwitchingMode;           // 2288 1: fetch the next task at the planned quantity
};
static_assert(sizeof(JSON_DATA) == 2292, "JSON_DATA");
TARVEL_AT(JSON_DATA, ProductPlanQty, 2048);
TARVEL_AT(JSON_DATA, ProductUniqueCode, 2052);
TARVEL_AT(JSON_DATA, ProductionTask, 2164);
TARVEL_AT(JSON_DATA, QRCodeContent, 2168);
TARVEL_AT(JSON_DATA, StartMetre, 2280);
TARVEL_AT(JSON_DATA, TasdNeedConfirm, 2284);
TARVEL_AT(JSON_DATA, TaskSwitchingMode, 2288);

#pragma pack(pop)

#undef TARVEL_AT
