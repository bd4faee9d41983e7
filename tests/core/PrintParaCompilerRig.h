#pragma once

// A store on the simulated panel with a log page, for the print-parameter compiler tests.

#include "SimStoreRig.h"
#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "platform/SimPanel.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>
#include <memory>

struct PrintParaRig : SimStoreRig {
    PrintParaRig() : SimStoreRig(QDateTime(QDate(2024, 5, 6), QTime(8, 30, 0)), false, true)
    {
        MessageBoxService::clearResponder();
        MessageBoxService::clearHistory();
        logAtStart = RunStatusLog::instance().text();
    }
    SysParaRecord &para() { return store->para; }
    PrintParaRegs &regs() { return store->para.printParaRegs; }

    // Every FPGA write since the journal was cleared, as (address, length).
    QList<QPair<int, int>> writeList() const
    {
        QList<QPair<int, int>> out;
        for (const SimPanel::Entry &e : sim->writes())
            out << qMakePair(e.address, int(e.data.size()));
        return out;
    }
    // Run-status lines added since the rig was built, without their number and time.
    QStringList runStatusLines() const
    {
        QStringList out;
        const QString all = RunStatusLog::instance().text().mid(logAtStart.size());
        for (const QString &line : all.split('\n', Qt::SkipEmptyParts)) {
            const int colon = line.indexOf(':', line.indexOf(". ") + 2 + 8);
            out << line.mid(colon + 1);
        }
        return out;
    }

    LogInfo *const log = logPage.get();
    QString logAtStart;
};

inline QByteArray le(qint64 value, int len)
{
    QByteArray out(len, '\0');
    for (int i = 0; i < len; ++i)
        out[i] = char((value >> (8 * i)) & 0xFF);
    return out;
}

inline QByteArray le16s(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += le(v, 2);
    return out;
}
