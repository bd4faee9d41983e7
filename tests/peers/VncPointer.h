/*
 * Talks to a VNC server over one blocking TCP socket on loopback: sends pointer events, fetches
 * the framebuffer as an image and finds a picture within it. connectTo() has to succeed first,
 * because its handshake fills m_size, from which grab() sizes both its request and its image.
 * Replies are read in strict order from the same socket, so each reader must consume its message
 * to the last byte. Failure shows as false, a null image or a null point.
 */
#pragma once

// The pointer of a VNC viewer on a program started on Qt's VNC platform: an RFB 3.3 session
// with no authentication that taps the screen as an operator's finger would.

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>

class VncPointer {
public:
    // Retries until the program's server listens or the time runs out.
    bool connectTo(quint16 port, int timeoutMs = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            // Drops the previous attempt's connection and unread bytes, so that handshake() starts
            // at the server's first byte.
            m_socket.abort();
            m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
            if (m_socket.waitForConnected(1000) && handshake())
                return true;
            QThread::msleep(200);
        }
        return false;
    }
    QSize screenSize() const { return m_size; }

    // Press and release at p.
    bool tap(const QPoint &p)
    {
        // The comma expression holds the button for 80 ms; when the press cannot be sent, neither
        // the wait nor the release happens.
        return pointer(p, 1) && (QThread::msleep(80), pointer(p, 0));
    }

    // The whole screen as the viewer sees it (raw rectangles, 32-bit pixels).
    QImage grab()
    {
        QByteArray format(20, '\0');
        format[0] = 0;                                  // SetPixelFormat
        format[4] = 32;                                 // bits per pixel
        format[5] = 24;                                 // depth
        format[6] = 0;                                  // little endian
        format[7] = 1;                                  // true colour
        qToBigEndian<quint16>(255, format.data() + 8);  // red, green, blue maxima
        qToBigEndian<quint16>(255, format.data() + 10);
        qToBigEndian<quint16>(255, format.data() + 12);
        // These shifts make a pixel 0x00RRGGBB, the layout of QRgb: wire bytes 30 20 10 00 (hex)
        // read as 0x00102030, and only the alpha has to be added.
        format[14] = 16;                                // shifts
        format[15] = 8;
        format[16] = 0;
        QByteArray encodings(8, '\0');
        encodings[0] = 2;                               // SetEncodings: raw only
        qToBigEndian<quint16>(1, encodings.data() + 2);
        QByteArray request(10, '\0');
        // Byte 1, the incremental flag, stays 0: the server sends the full contents instead of
        // waiting for a change.
        request[0] = 3;                                 // FramebufferUpdateRequest, whole screen
        qToBigEndian<quint16>(quint16(m_size.width()), request.data() + 6);
        qToBigEndian<quint16>(quint16(m_size.height()), request.data() + 8);
        if (!send(format + encodings + request))
            return QImage();
        QImage screen(m_size, QImage::Format_RGB32);
        screen.fill(Qt::black);
        QByteArray b;
        if (!readExactly(4, &b) || b[0] != 0)
            return QImage();
        const int rects = qFromBigEndian<quint16>(b.constData() + 2);
        for (int i = 0; i < rects; ++i) {
            // Encoding 0 is raw; with another one the payload would not be width * height * 4
            // bytes and the stream would lose step.
            if (!readExactly(12, &b) || qFromBigEndian<qint32>(b.constData() + 8) != 0)
                return QImage();
            const QRect r(qFromBigEndian<quint16>(b.constData()), qFromBigEndian<quint16>(b.constData() + 2),
                          qFromBigEndian<quint16>(b.constData() + 4), qFromBigEndian<quint16>(b.constData() + 6));
            if (!readExactly(r.width() * r.height() * 4, &b))
                return QImage();
            for (int y = 0; y < r.height(); ++y)
                for (int x = 0; x < r.width(); ++x)
                    screen.setPixel(r.x() + x, r.y() + y,
                                    qFromLittleEndian<quint32>(b.constData() + 4 * (y * r.width() + x)) | 0xFF000000u);
        }
        return screen;
    }

    // Where a picture stands on the screen, matched on its opaque pixels; null when nowhere.
    static QPoint find(const QImage &screen, const QImage &picture)
    {
        const QImage p = picture.convertToFormat(QImage::Format_ARGB32);
        QList<QPoint> opaque;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (qAlpha(p.pixel(x, y)) > 230)
                    opaque << QPoint(x, y);
        // Without an opaque pixel to compare, the first position would count as a match.
        if (opaque.isEmpty())
            return QPoint();
        auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24 && qAbs(qBlue(a) - qBlue(b)) < 24;
        };
        for (int y = 0; y + p.height() <= screen.height(); ++y)
            for (int x = 0; x + p.width() <= screen.width(); ++x) {
                bool same = true;
                for (int i = 0; i < opaque.size() && same; ++i)
                    same = near(screen.pixel(x + opaque[i].x(), y + opaque[i].y()), p.pixel(opaque[i]));
                // Gives the centre, ready for tap(): a 50x20 picture found at (100, 40) returns
                // (125, 50).
                if (same)
                    return QPoint(x + p.width() / 2, y + p.height() / 2);
            }
        return QPoint();
    }

private:
    bool readExactly(int n, QByteArray *out)
    {
        out->clear();
        QElapsedTimer t;
        t.start();
        while (out->size() < n && t.elapsed() < 5000) {
            if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(500))
                continue;
            // Capped at what is still missing, so bytes of the next message stay in the socket.
            out->append(m_socket.read(n - out->size()));
        }
        return out->size() == n;
    }
    bool send(const QByteArray &data)
    {
        m_socket.write(data);
        return m_socket.waitForBytesWritten(2000);
    }
    bool handshake()
    {
        QByteArray b;
        if (!readExactly(12, &b) || !b.startsWith("RFB "))
            return false;
        // In RFB 3.3 the server alone picks the security type, as a 32-bit number; 1 means none,
        // and no result message follows it.
        if (!send("RFB 003.003\n") || !readExactly(4, &b) || qFromBigEndian<quint32>(b.constData()) != 1)
            return false;
        if (!send(QByteArray(1, '\1')) || !readExactly(24, &b))   // shared session; ServerInit
            return false;
        m_size = QSize(qFromBigEndian<quint16>(b.constData()), qFromBigEndian<quint16>(b.constData() + 2));
        // The name length follows width, height and a 16-byte pixel format (2 + 2 + 16 = 20). The
        // name is read only to clear it from the stream before the first update.
        const quint32 nameLength = qFromBigEndian<quint32>(b.constData() + 20);
        return nameLength < 4096 && readExactly(int(nameLength), &b);
    }
    bool pointer(const QPoint &p, quint8 buttons)
    {
        QByteArray m(6, '\0');
        m[0] = 5;
        // The mask is the state of all buttons, so 0 releases.
        m[1] = char(buttons);
        qToBigEndian<quint16>(quint16(p.x()), m.data() + 2);
        qToBigEndian<quint16>(quint16(p.y()), m.data() + 4);
        return send(m);
    }

    QTcpSocket m_socket;
    QSize m_size;
};
