/*
 * Swaps in a Qt message handler for the object's life and gathers debug text in a static list,
 * which stays readable afterwards until the next capture clears it.
 */
#pragma once

// Collects the debug messages written while it lives; other messages go on as before.

#include <QStringList>
#include <QtGlobal>

class DebugCapture {
public:
    DebugCapture() { s_previous = qInstallMessageHandler(&DebugCapture::handle); lines().clear(); }
    ~DebugCapture() { qInstallMessageHandler(s_previous); }
    DebugCapture(const DebugCapture &) = delete;
    DebugCapture &operator=(const DebugCapture &) = delete;

    static QStringList &lines()
    {
        static QStringList l;
        return l;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
    {
        if (type == QtDebugMsg)
            lines() << msg;
        else if (s_previous)
            s_previous(type, ctx, msg);
    }
    // One slot for the whole class, so captures must not overlap.
    static inline QtMessageHandler s_previous = nullptr;
};
