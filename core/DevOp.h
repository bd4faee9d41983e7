#pragma once

#include "platform/IoctlDevice.h"
#include "platform/fpga/FpgaImage.h"
#include "platform/PanelDevices.h"
#include "platform/RegisterWindow.h"
#include "platform/TemperatureInput.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <memory>

class SysPara;
class SimPanel;
struct vars_t;
struct CounterGroupTable;

// Set once a pump-and-valve block was sent with the ambient temperature known; stays set.
extern int hadGetIndoorTemperature;

// The device layer: owns every device handle and all access to the FPGA register window,
// the output lines, the PWM channels and the temperature input. Reports no errors upward:
// writes to a missing device do nothing, reads from a missing FPGA come from the read shadow,
// and every switch still records the commanded state. GUI thread only.
class DevOp : public QObject {
    Q_OBJECT
public:
    explicit DevOp(SysPara *sysPara);
    ~DevOp() override;

    // Register window.
    int fpgaWr(int addr, unsigned char *data, int len);
    int fpgaRd(int addr, unsigned char *buf, int len);
    int fpgaWrD(int addr, unsigned value, int len);
    int fpgaRdD(int addr, int len);
    // While set, every register-window write is also appended here (address, bytes).
    QList<QPair<int, QByteArray>> *writeTap = nullptr;

    // Register operations.
    int printCtrl(int mode);
    int printCtrl2(int unused = 0);
    int clearProductCnt(unsigned mask);
    int resumeFault();
    int highVoltageCtrl(int level);
    int maxHighVoltageDACCtrl(int value);
    int setPhaseByHand(int phase);
    int setPhaseDetectVoltageDutyCycle(int duty);
    int setBlickLightPeriod(int period);
    int setOscillatorVoltage(int v);
    int setDivideRatio(int ratio);
    int setLastLineEndPointFixedValue(int value);
    int WriteMoterPump();
    int writeFpgaCalandar(bool unused = false);
    int writeCnt1GroupSetting(bool unused = false);
    int writeCnt2GroupSetting(bool unused = false);
    int writeFpgaVariCtrl();
    // Print parameters and charge tables: 0 when sent, -1 when the settings cannot be loaded.
    int writeFpgaPrintPara(bool quiet);
    void set_totalSynPulseNum(bool unused = false);
    // DAC and row-delay tables of machine model 73.
    void writeDacValue2Fpga();
    void readFgaStatus();
    void ReadSomeDataForLostPrint();
    void ReadCnt1GroupStatus();
    void ReadCnt2GroupStatus();
    void readCalandarDat();
    int readFpgaVersionNum();
    void readbuilDat();
    void readSyncCounterAtZero();
    void readPhaseDetectHighTm();

    // Output lines of the output driver.
    int controlCompressPump(bool on);
    int controlMainInkPump(bool on);
    int controlBeeper(bool on);
    int controlHeater(bool on);
    int controlInkValve(bool on);
    int controlCycleValve(bool on);
    int controlMixValve(bool on);
    int controlReleaseValve(bool on);
    int controlRedLight(bool on);
    int controlGreenLight(bool on);
    int controlYellowLight(bool on);
    int powerOff();

    // PWM channels, reclaim-tank motor and the ink-circuit registers.
    int controlReclaimPump(bool on, bool fullPower);
    int controlInkValvePWM(bool on);
    void controlInkValvePWM2();
    void controlReclaimPump2();
    int controlViscosityPump(bool on);
    int controlReclaimTankOpen(bool on);
    int controlReclaimTankClose(bool on);
    int mainInkCtrl();
    int pumpValveCtrl(int ambientKnown);
    // The ink circuit at rest with the reclaim pump at full power, as the service page's manual
    // control and the tuning page's cleaning start it: compressor, main ink pump, viscosity pump
    // off; ink, mix and release valves closed; cycle valve open.
    void inkCircuitToRest();
    // Compressor, cycle valve, ink valve and its PWM hold, main ink pump and mix valve off, in
    // that order: the common start of the cleaning run and of the FPGA-loss stop.
    void inkOutputsOff();

    bool isReleaseValveOpen() const { return releaseValveOpen; }
    bool isMixValveOpen() const { return mixValveOpen; }
    bool isInkValveOpen() const { return inkValveOpen; }
    bool isInkValveOpen1() const { return inkValveOpen1; }
    bool isCycleValveOpen() const { return cycleValveOpen; }
    bool isCompressPumpOpen() const { return compressPumpOpen; }
    bool isViscosityPumpOpen() const { return viscosityPumpOpen; }
    bool isMainInkPumpOpen() const { return mainInkPumpOpen; }
    bool isReclaimPumpOpen() const { return reclaimPumpOpen; }
    bool isReclaimTankOpenEnable() const { return reclaimTankOpenEnable; }
    bool isReclaimTankCloseEnable() const { return reclaimTankCloseEnable; }
    bool isBeeperEnable() const { return beeperEnable; }
    bool isRedLightEnable() const { return redLightEnable; }
    bool isGreenLightEnable() const { return greenLightEnable; }
    bool isYellowLightEnable() const { return yellowLightEnable; }
    bool isHearterEnable() const { return heaterEnable; }

    // Chassis temperature from the ADC file; -1 when it cannot be opened (*out left alone).
    int GetTemp(QString path, unsigned char *out);

    // The simulated panel behind the devices, null on the device panel.
    SimPanel *simPanel() const { return panelDevices.simPanel(); }

    // Register addresses of the write space used here.
    enum : int {
        RegOscVoltage = 0xA408,
        RegPhaseManual = 0xA409,
        RegDivideRatio = 0xA418,
        RegLastLineEnd = 0xA41E,
        RegPhaseDetectDuty = 0xA424,
        RegHvDacLimit = 0xA428,
        RegHvLevel = 0xA42E,
        RegBlinkPeriod = 0xA436,
        RegPrintCtrl = 0xA440,
        RegClearCnt = 0xA441,
        RegTankMotor = 0xA442,
        RegResumeFault = 0xA443,
        RegPrintBits = 0xA444,
        RegVariNum = FpgaImage::VarCountAddr,
        RegVariCtrl = FpgaImage::VarCtrlAddr,
        RegPumpValve = 0xA459,
        RegStepPrint = 0xA468,
        RegGearPump = 0xA470,
        RegCalendar = 0xB100,
        RegCnt1GroupCount = 0xB13E,
        RegCnt1GroupIndex = 0xB13F,
        RegCnt1GroupRow = 0xB140,
        RegCounter3 = 0xB150,
        RegCnt2GroupCount = 0xB16E,
        RegCnt2GroupIndex = 0xB16F,
        RegCnt2GroupRow = 0xB170,
        RegCharRam = FpgaImage::CharRamBase,
    };
    // Output lines of the output driver.
    enum : int {
        LinePower = 0, LineCompressor = 1, LineMainInkPump = 3, LineInkValve = 4, LineCycleValve = 5,
        LineMixValve = 6, LineReleaseValve = 7, LineBeeper = 9, LineHeater = 11, LineRedLamp = 12,
        LineGreenLamp = 13, LineYellowLamp = 14,
    };
    enum { PwmPeriod = 13760, ReadShadowSize = 512 };

    // Value sent for a counter step: 0 as 1, a negative step s as s + 100000000, as digits.
    static quint32 stepDigits(qint64 step);
    // The 64-bit control word of one print variable.
    static quint64 variableControlWord(const vars_t &var);

    unsigned char readShadow[ReadShadowSize];
    unsigned char oscTable[100];

    // Last commanded state of each output (0 or 1); the hardware is never read back.
    unsigned char releaseValveOpen = 0;
    unsigned char mixValveOpen = 0;
    unsigned char inkValveOpen = 0;
    unsigned char inkValveOpen1 = 0;
    unsigned char cycleValveOpen = 0;
    unsigned char compressPumpOpen = 0;
    unsigned char viscosityPumpOpen = 0;
    unsigned char mainInkPumpOpen = 0;
    unsigned char reclaimPumpOpen = 0;
    unsigned char reclaimTankOpenEnable = 0;
    unsigned char reclaimTankCloseEnable = 0;
    unsigned char beeperEnable = 0;
    unsigned char redLightEnable = 0;
    unsigned char greenLightEnable = 0;
    unsigned char yellowLightEnable = 0;
    unsigned char heaterEnable = 0;

    // Status-colour state: 0 normal, 1 warning, 2 stopped, 3 reset pending (control loop).
    int alarmLevel = 0;

    SysPara *sysPara = nullptr;

    // Devices. panelDevices comes first: it outlives the devices it gave out.
    PanelDevices panelDevices;
    std::unique_ptr<RegisterWindow> fdFpga;           // /dev/fpga_driver
    std::unique_ptr<IoctlDevice> fdPwmReclaim;        // /dev/pwm1
    std::unique_ptr<IoctlDevice> fdPwmViscosity;      // /dev/pwm
    std::unique_ptr<IoctlDevice> fdPwmInk;            // /dev/am335x_ink_pwm
    std::unique_ptr<IoctlDevice> fdOutputs;           // /dev/print_contrl
    std::unique_ptr<IoctlDevice> fdButtons;           // /dev/buttons, opened and never used
    std::unique_ptr<IoctlDevice> fdAdc;               // /dev/adc, opened and never used
    std::unique_ptr<TemperatureInput> temperatureInput;

    // serial links and random-code log
    // Power controller on /dev/ttyO4.
    void comForPower_init();
    int Heartbeat(char alive);
    char getPowerSource();
    // Modbus RTU master on /dev/ttyUSB0: external display (slave 1) and gauge (slave 2).
    void uart2Init();
    void sendCom(const char *buf, int len);
    void sendCom(QString s);
    void SmallDisp(const unsigned char *text, const unsigned char *value);
    void BigDisp(const unsigned char *text, const unsigned char *value);
    void RecDim();
    void DatToDisp2();
    void DatToDisp(const char *text, bool big);
    int recUart2();
    static void GetCRC(const unsigned char *data, int length, unsigned char *out);
    static bool ValidCRC(const unsigned char *frame, int length);
    // Random codes: collect into /home/dov/Xrand2.txt; export to the USB stick. The export
    // returns the run-status text to show after it (done, no stick, or a move that failed).
    void Read_RanddomFromFpga();
    QString RandTxtBakup(char force);

    std::unique_ptr<class PowerLink> powerLink;
    std::unique_ptr<class SysParaUart2Store> uart2Store;
    std::unique_ptr<class Uart2Link> uart2Link;
    std::unique_ptr<class RandomCodeLog> randomCodeLog;

public slots:
    void readCom(char mode, QByteArray recData, int addr);

public:
    // (end of serial links and random-code log)

private:
    int setOutput(int line, bool on, bool inverted);
    unsigned char inkControlByte() const;
    int writeCounterGroups(const CounterGroupTable &table, bool enabled, int countReg, int indexReg,
                           int rowReg, int zeroBytesWhenOff);
    int fpgaWrBytes(int addr, const void *data, int len);

    // Bumped by every ink-valve command; a sequence that waited gives way to a later command.
    quint64 m_inkValveCommand = 0;
    bool m_inkValvePullIn = false;   // the hold duty follows as a scheduled step
};
