#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QBarCode;
class QTextEdit;
class SysPara;
class dlgQrCode;

// The elements the panel draws into the print buffer itself: the expiry date, the current
// date and the shift letter, redrawn at each render and whenever the minute changes, and the
// code elements (Data Matrix, QR, barcode), redrawn at each render and whenever the product
// count changes. The periodic check of the main print screen also drives the green lamp,
// the reclaim-tank test step and the circular product count. GUI thread only.
class DateRefresh {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // What the refresh reaches on the main screen. Every member may be left empty.
    struct Screen {
        std::function<void()> sendPrintData;        // hand the print data to the FPGA
        std::function<bool()> previewShown;         // the preview page is on show
        // Size the preview (width, rows), show the preview page with the size label, repaint.
        std::function<void(int width, int rows, const QString &label)> showPreview;
        std::function<bool()> printRunning;         // printing is on and running
        std::function<void()> reclaimTest;          // one step of the reclaim-tank test
    };

    explicit DateRefresh(dlgQrCode *qrCode = nullptr, QBarCode *barCode = nullptr, Screen screen = Screen());
    ~DateRefresh();

    void bindSysPara(SysPara *p) { sysPara = p; }
    void setCodeDialogs(dlgQrCode *qrCode, QBarCode *barCode);
    void setScreen(Screen screen) { m_screen = std::move(screen); }

    // The date formats of the date elements, by index 0-14; empty outside.
    static QString dateFormat(int index);
    static QString dateText(const QDateTime &t, int index);
    // "A" for hours 0-7, "B" for 8-15, "C" for 16-23.
    static QString shiftLetter(int hour);

    // Draws date element kind 1 (expiry), 2 (current date) or 3 (shift letter) into the buffer.
    void ExpiryDotUpdate(char kind);
    // Redraws every code record; with a non-zero type also shows the preview.
    void onUpdateDispQRCode(int type);
    // The periodic check of the control loop (Flag 1 four times a second).
    void CheckStatus(int Flag);

    SysPara *sysPara = nullptr;
    int lastMinute = 0;             // the minute last seen
    quint32 lastProductCount = 0;   // the product count last seen

private:
    dlgQrCode *m_qr = nullptr;
    QBarCode *m_bar = nullptr;
    Screen m_screen;
    std::unique_ptr<QTextEdit> m_editor;
};
