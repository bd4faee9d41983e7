#pragma once

#include <QMutex>
#include <QString>

// The received message file on its way to the operator, shared by the file-transfer
// service's thread and the GUI thread. One hand-over is pending at a time: a newer upload of
// its name replaces the received file (the operator is asked once and gets the newest), an
// upload of another name is refused as busy until the operator took or declined it. Paths
// are host paths.
class ReceivedFiles {
public:
    enum class Publish { NewHandOver, Replaced, Busy, Failed };

    // True when an upload of "name" may start now.
    bool admits(const QString &name) const;
    // The upload staged at "staged" takes its place at "target". NewHandOver: announce it;
    // Replaced: it replaced the pending one of its name; Busy or Failed: nothing of it is kept.
    Publish publish(const QString &name, const QString &staged, const QString &target);
    // A hand-over without a stored file (the upload could not be created); true when it is new.
    bool announce(const QString &name);
    // The operator accepted "name": copies "source" over "saveAs" (whole or not at all) while
    // no upload can replace it, and ends the hand-over. False when the copy failed.
    bool take(const QString &name, const QString &source, const QString &saveAs);
    // The operator declined "name": the hand-over ends.
    void drop(const QString &name);
    // Name of the pending hand-over; empty when none.
    QString pending() const;

private:
    mutable QMutex m_mutex;
    QString m_pending;
};
