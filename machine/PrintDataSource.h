#pragma once

#include <QString>
#include <limits>

// What only the view can do for the print job: render the editor's message and hand it to the
// FPGA, give its text, run the font-width update, and show the outcome of a command on its
// buttons. The base does nothing: no render, a hand-over that succeeds, an empty message.
class PrintDataSource {
public:
    virtual ~PrintDataSource() = default;

    // A start drops the reclaim-tank test.
    virtual void clearTankTest() {}
    // Renders the message as the preview does; scene: the scene editor's message.
    virtual void renderMessage(bool /*scene*/) {}
    // Text edits since the last font-width update, and that update (it resets the count).
    virtual int textChanges() const { return 0; }
    virtual void updateFontWidth(unsigned /*printWidth*/) {}
    // Columns of the print buffer the render filled.
    virtual int bufferColumns() const { return std::numeric_limits<int>::max(); }
    // Hands the rendered message to the FPGA; -1 when the print parameters were refused.
    virtual int handOver() { return 0; }
    // The editor's plain text.
    virtual QString messageText() const { return QString(); }

    // A stop is coming: the view forgets the last remote content.
    virtual void stopRequested() {}
    // After the command, before the print command goes out: printing begins.
    virtual void showStarted() {}
    // After a pause or resume; running: printing again.
    virtual void showPaused(bool /*running*/) {}
    // After a stop.
    virtual void showStopped() {}
};
