#pragma once

// The main print screen with its machine parts, a store on the simulated panel in virtual
// time and a run-status log page. The print commands can be recorded in "calls".

#include "PrintRig.h"
#include "ResourceOverlay.h"

#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "machine/Interlocks.h"
#include "machine/MachineCommands.h"
#include "machine/ReclaimTank.h"
#include "machine/ShutDownSequence.h"
#include "platform/MessageBoxService.h"
#include "platform/SystemRunner.h"
#include "print/MainWindow.h"
#include "print/PageControls.h"
#include "print/ReclaimTankPanel.h"
#include "print/ScreenParts.h"
#include "print/StatusDisplay.h"

#include <QLabel>
#include <QTextEdit>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

struct ScreenRig : PrintRig {
    // The machine's commands as the interlocks give them: to the page's print commands.
    struct PageCommands : MachineCommands {
        explicit PageCommands(ScreenRig &r) : rig(r) {}
        void pausePrint() override { rig.parts->callPausePrint(); }
        int printState() const override { return rig.page.getCurrPrintStatus(); }
        ScreenRig &rig;
    };

    LogInfo log;
    // The machine's sequences, as the window binds them.
    ReclaimTank reclaim{store};
    ShutDownSequence powerOff{store, &reclaim};
    Interlocks interlocks{store, &reclaim};
    MainWindow page;
    ScreenParts *parts = nullptr;
    const ScreenWidgets &ui;
    QStringList calls;
    PageCommands commands{*this};

    // recordPrint: the print commands are recorded instead of reaching the page's print road.
    explicit ScreenRig(bool recordPrint = true,
                       const QDateTime &start = QDateTime(QDate(2026, 3, 2), QTime(10, 20, 30)))
        : PrintRig(false, start), parts(page.screenParts()), ui(parts->widgets)
    {
        page.bindSysPara(store);
        page.bindSequences(&reclaim, &powerOff, &interlocks);
        interlocks.setCommands(&commands);
        page.resize(800, 600);
        if (recordPrint) {
            parts->pausePrint = [this] {
                calls << "pause";
                if (page.printOn())
                    page.printJob()->setState(PrintJob::State::Paused);
            };
            parts->stopPrint = [this] {
                calls << "stop";
                page.printJob()->setState(PrintJob::State::Stopped);
            };
        }
        MessageBoxService::clearHistory();
        MessageBoxService::clearResponder();
        SystemRunner::instance().clearRecords();
    }
    ~ScreenRig() { MessageBoxService::clearResponder(); }

    StatusDisplay *display() const { return parts->status; }
    ReclaimTankPanel *tank() const { return parts->tank; }
    PageControls *controls() const { return parts->controls; }
    ShutDownSequence *shutDown() const { return parts->shutDown; }

    void setPrinting(bool on, bool running)
    {
        using State = PrintJob::State;
        page.printJob()->setState(!on ? State::Stopped : running ? State::Printing : State::Paused);
    }
    // Fault bits on the panel, read into the status as the control loop does.
    void setFaults(quint8 bits)
    {
        sim->setFaultBits(bits);
        dev->readFgaStatus();
    }
    // The status refresh as the machine runs it while the main screen is shown: the
    // interlocks, the page, then what the interlocks posted.
    void refresh(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            interlocks.refresh(commands.printState() == 1);
            display()->updateSysStatusToUI();
            QCoreApplication::sendPostedEvents(&interlocks, QEvent::MetaCall);
        }
    }
    // The same with the page's own refresh.
    void refreshPage()
    {
        interlocks.refresh(commands.printState() == 1);
        page.updateSysStatusToUI();
        QCoreApplication::sendPostedEvents(&interlocks, QEvent::MetaCall);
    }
    QStringList logLines() const
    {
        return RunStatusLog::instance().text().split('\n', Qt::SkipEmptyParts);
    }
    bool logHas(const QString &text) const
    {
        for (const QString &line : logLines())
            if (line.contains(text))
                return true;
        return false;
    }
    // Bytes written to one FPGA register, in order.
    QList<int> writesTo(int addr) const
    {
        QList<int> out;
        for (const SimPanel::Entry &e : sim->writes(addr))
            out << quint8(e.data.at(0));
        return out;
    }
    static void answerBoxes(MessageBoxService::StandardButton answer)
    {
        MessageBoxService::setResponder([answer](const MessageBoxService::Request &) { return int(answer); });
    }
    QString runStatus() const { return ui.labelRunStatus->text(); }
};

// The three lamp pictures as a resource built at run time, each a picture of its own colour,
// so a lamp can be read back from its label.
class LampPictures {
public:
    bool install()
    {
        QString qrc = "<RCC><qresource prefix=\"/image\">";
        const QList<QPair<QString, QColor>> pictures = {
            {"ALARMGreen.PNG", Qt::green}, {"ALARMYellow.PNG", Qt::yellow}, {"ALARMRed.PNG", Qt::red}};
        for (const auto &pic : pictures) {
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(pic.second);
            if (!img.save(m_dir.filePath(pic.first), "PNG"))
                return false;
            qrc += "<file>" + pic.first + "</file>";
        }
        qrc += "</qresource></RCC>";
        QFile f(m_dir.filePath("lamps.qrc"));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(qrc.toUtf8());
        f.close();
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        p.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc",
                {"-binary", "lamps.qrc", "-o", "lamps.rcc"});
        return p.waitForFinished(30000) && p.exitCode() == 0 && registerAheadOfBuiltIn(m_dir.filePath("lamps.rcc"));
    }

    // "green", "yellow", "red", or "none" for a label without a picture.
    static QString colour(const QLabel *label)
    {
        const QPixmap pm = label->pixmap();
        if (pm.isNull())
            return "none";
        const QColor c(pm.toImage().pixel(4, 4));
        if (c == QColor(Qt::green))
            return "green";
        if (c == QColor(Qt::yellow))
            return "yellow";
        if (c == QColor(Qt::red))
            return "red";
        return c.name();
    }

private:
    QTemporaryDir m_dir;
};
