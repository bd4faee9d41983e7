#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <functional>

class SysPara;
class MyTextEdit;
class QBarCode;
class dlgQrCode;

// Data from outside that becomes the printed message: a production task, a code text a
// Modbus master writes, and the time put into the code while printing. Every outside text
// enters the message as plain text; only fixed tags are built here.
class RemoteContent : public QObject {
    Q_OBJECT
public:
    struct Screen {
        MyTextEdit *textEdit = nullptr;
        dlgQrCode *qrCode = nullptr;
        QBarCode *barCode = nullptr;
        std::function<int()> fontSize;          // the text panel's font size
        std::function<bool()> bold;             // the text panel's bold box
        std::function<void()> previewText;      // render, text and picture modes
        std::function<void()> previewScene;     // render, scene mode
        std::function<void()> startPrint;
        std::function<void()> pausePrint;
        std::function<bool()> printRunning;
        std::function<void(const QString &, bool)> sceneFileOpen;
        std::function<void()> focusCaption;
    };

    RemoteContent(SysPara *sysPara, const Screen &screen, QObject *parent = nullptr);

    static QString pictureTag();            // <img src="/home/dov/doc/modbusQR.bmp" />
    static QString shortLinkPrefix();
    static constexpr int TextRegisters = 54;
    // The last Modbus text acted upon; forgotten when a message is opened, the mode changes
    // or printing stops, so the same text sent again prints again.
    static QString &lastReceiveContent();
    static void forgetLastContent() { lastReceiveContent().clear(); }

    // The Modbus text of holding registers 1-54 (low bytes, up to the first zero).
    static QString modbusText(const SysPara &sp);

    void JSON_UpdateDATA();
    void modbusUpdateQRCode();
    void UpdateDateTimeQRCode(const QString &time);

private:
    QString spanOpening() const;
    // Builds the code picture from "text"; false (and no picture file) when it cannot be encoded.
    bool buildCode(const QString &text, bool barcode, bool qr);
    void refuseRemoteText(const QString &why);
    void runModbusText();
    // Sets html as the whole message; when the editor holds exactly the message set last time,
    // unedited since, only the remote picture in it is replaced.
    void showCodeMessage(const QString &html);

    SysPara *m_sp;
    Screen m_screen;
    bool m_busy = false;
    bool m_queued = false;
    int m_ackToken = 0;
    // The message showCodeMessage set last time, and whether its document changed since.
    QPointer<QTextDocument> m_codeDoc;
    QMetaObject::Connection m_codeDocWatch;
    QString m_codeHtml;
    int m_codePicturePos = -1;
    bool m_codeDocEdited = true;
};
