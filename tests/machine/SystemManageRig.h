/*
 * Lets a test press the system-management page's buttons and compare the effects as plain string
 * lists. Boxes take their replies from the front of a list the test fills, while the panel's
 * journal and the box history are turned into text on request. The recordings are emptied once the
 * window has started, and again on entering manual mode, so a test reads only what its own steps
 * caused.
 */
#pragma once

// The window with its system-management page on the simulated panel, message boxes answered
// from a list, and the panel's journal read as named outputs.

#include "WindowRig.h"
#include "window/SystemManage.h"
#include "window/Ui_SystemManage.h"
#include "platform/MessageBoxService.h"
#include "platform/SystemRunner.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

struct SystemManageRig : WindowRig {
    explicit SystemManageRig(std::function<void(SysParaRecord &)> record = {})
        : WindowRig(std::move(record)), page(w->form->systemManage()), ui(page->ui)
    {
        MessageBoxService::clearHistory();
        MessageBoxService::setResponder([this](const MessageBoxService::Request &) {
            return answers.isEmpty() ? int(MessageBoxService::Ok) : answers.takeFirst();
        });
        sim->clearJournal();
        main.calls.clear();
        SystemRunner::instance().clearRecords();
    }
    // The responder captured this rig, so it has to go before the rig does. This body runs ahead
    // of the base destructor that deletes the window.
    ~SystemManageRig() { MessageBoxService::clearResponder(); }

    // Outputs, PWM starts and stops and gear-pump commands, in journal order.
    QStringList trace() const
    {
        // Keyed by the request's argument; the number is the request code that means on. Request 0
        // with argument 1 reads "compressor on", request 0 with argument 4 "ink valve off".
        static const QHash<int, QPair<QString, int>> lines = {
            {1, {"compressor", 0}}, {3, {"main ink pump", 0}}, {4, {"ink valve", 1}},
            {5, {"cycle valve", 1}}, {6, {"mix valve", 1}},     {7, {"release valve", 1}},
        };
        struct Pwm {
            const char *name;
            unsigned long onRequest, offRequest;
        };
        static const QHash<QString, Pwm> pwm = {{"/dev/pwm1", {"reclaim pump", 1, 0}},
                                                {"/dev/pwm", {"viscosity pump", 1, 2}},
                                                {"/dev/am335x_ink_pwm", {"ink pwm", 2, 0}}};
        QStringList out;
        for (const SimPanel::Entry &e : sim->journal()) {
            if (e.kind == SimPanel::Entry::Write && e.address == 0xA470 && e.data.size() == 2) {
                // Low byte first: 0x2C, 0x01 gives 44 + 256 = 300. The quint8 casts keep bytes
                // from 0x80 up from turning negative.
                out << QString("gear %1").arg(quint8(e.data[0]) | (quint8(e.data[1]) << 8));
            } else if (e.kind == SimPanel::Entry::Request && e.device == SimPanel::OutputDevice
                       && lines.contains(int(e.arg))) {
                const auto &l = lines[int(e.arg)];
                out << l.first + (int(e.request) == l.second ? " on" : " off");
            } else if (e.kind == SimPanel::Entry::Request && pwm.contains(e.device)) {
                const Pwm &p = pwm[e.device];
                if (e.request == p.onRequest)
                    out << QString(p.name) + " on";
                else if (e.request == p.offRequest)
                    out << QString(p.name) + " off";
            }
        }
        return out;
    }
    QStringList boxTexts() const
    {
        QStringList out;
        for (const auto &r : MessageBoxService::history())
            out << r.title + "/" + r.text;
        return out;
    }
    // Replaces any queued answers with a single Ok, then drops what the switch itself recorded.
    void enterManual()
    {
        answers = {MessageBoxService::Ok};
        page->on_pushButtonControlByHand_pressed();
        sim->clearJournal();
        main.calls.clear();
        MessageBoxService::clearHistory();
    }

    // Borrowed from the window's form. page stays declared before ui, whose initializer reads it.
    SystemManage *page;
    Ui_SystemManage *ui;
    QList<int> answers;
};
