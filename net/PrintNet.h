#pragma once

#include "core/SysParaRecords.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// The production-server client: fetches a production task, reports used codes and the
// equipment state, over HTTP (or HTTPS with certificate checks) with JSON bodies.
// Used-code reports that fail are kept in a small file and sent again until the server takes
// them, so none is lost over a restart.
class PrintNet : public QObject {
    Q_OBJECT
public:
    explicit PrintNet(QObject *parent = nullptr);

    static constexpr int TransferTimeoutMs = 5000;
    static QString testServerAddress();    // host:port of the test server
    static QString siteCoordinates();
    static QString pendingPanelPath();     // "/home/dov/conf/pendingReports.json"
    static QString settingsPanelPath();    // "/home/dov/conf/server.ini"
    static bool useHttps();                // [server] https=true in the settings file

    void PrintNetGetData(QString url, const QString &equipmentCode);
    void PrintNetPostFinish(QString url);            // report of the record as it stands
    void postUsedCode(const QString &url, qint64 producedCount);
    void postState(const QString &url);
    // Sends the oldest kept used-code report to "url" when none is on its way.
    void retryPending(const QString &url);
    int pendingCount() const { return int(m_pending.size()); }

    void getJson_data(JSON_DATA *out) const;
    QString getMessege() const { return m_message; }
    void traversJson(const QJsonObject &object);
    QByteArray reportBody(qint64 productNumber) const;

    // Text fields are cut on a character boundary; numbers truncated and saturated.
    static QByteArray cutUtf8(const QString &text, int maxBytes);
    static qint32 toInt32(const QJsonValue &value);
    static QString escapePrintingContent(QString text);
    static QString errorText(int networkError);

public slots:
    void replyFinished(QNetworkReply *reply);
    void postPrintFinished(QNetworkReply *reply);

signals:
    void receiveJSONDatafinish();
    void json_server_error();
    void showMessege();

private:
    void send(const QString &url, const QByteArray &body, bool pendingReport);
    QNetworkReply *post(const QString &url, const QByteArray &body);
    void loadPending();
    void savePending() const;
    static bool parseObject(QNetworkReply *reply, QJsonObject *object);

    JSON_DATA m_data;
    QString m_equipmentCode;
    QString m_message;
    QNetworkAccessManager *m_fetch;
    QNetworkAccessManager *m_report;
    QList<QByteArray> m_pending;           // used-code reports not yet taken
    QNetworkReply *m_pendingInFlight = nullptr;
};
