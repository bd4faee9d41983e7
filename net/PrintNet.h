#pragma once

#include "core/SysParaRecords.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// Limits of the production-server client's requests and of its kept reports.
struct PrintNetConfig {
    int deadlineMs = 10000;             // a whole request, from sending to its last byte
    qint64 maxReplyBytes = 16 * 1024;   // a task reply fits a few kilobytes
    int maxPending = 2000;              // kept used-code reports; no new task beyond it
};

// The production-server client: fetches a production task, reports used codes and the
// equipment state, over HTTP (or HTTPS with certificate checks) with JSON bodies.
// Used-code reports that fail are kept in a file, one report a line, and sent again until
// the server takes them, so none is lost over a restart. A reply larger than the limit, or a
// request that outlasts its deadline, is cut off and counts as failed.
class PrintNet : public QObject {
    Q_OBJECT
public:
    using Config = PrintNetConfig;
    explicit PrintNet(QObject *parent = nullptr, const Config &config = Config());
    ~PrintNet() override;

    static constexpr int TransferTimeoutMs = 5000;   // silence within a request
    static QString testServerAddress();    // host:port of the test server
    static QString siteCoordinates();
    static QString pendingPanelPath();     // "/home/dov/conf/pendingReports.json"
    static QString settingsPanelPath();    // "/home/dov/conf/server.ini"
    static bool useHttps();                // [server] https=true in the settings file

    void PrintNetGetData(QString url, const QString &equipmentCode);
    void PrintNetPostFinish(QString url);            // report of the record as it stands
    void postUsedCode(const QString &url, qint64 productNumber);
    void postState(const QString &url);
    // Sends the oldest kept used-code report to "url" when none is on its way.
    void retryPending(const QString &url);
    int pendingCount() const { return int(m_pending.size()); }
    // So many used-code reports wait that no new task may be fetched before they are taken.
    bool pendingFull() const { return m_pending.size() >= m_config.maxPending; }
    const Config &config() const { return m_config; }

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
    void limit(QNetworkReply *reply);
    static QString failureText(QNetworkReply *reply);
    void loadPending();
    void savePending();
    static bool parseObject(QNetworkReply *reply, QJsonObject *object);

    Config m_config;
    JSON_DATA m_data;
    QString m_equipmentCode;
    QString m_message;
    QNetworkAccessManager *m_fetch;
    QNetworkAccessManager *m_report;
    QList<QByteArray> m_pending;           // used-code reports not yet taken
    QNetworkReply *m_pendingInFlight = nullptr;
    QString m_pendingUrl;                  // where the report on its way went
    bool m_pendingDirty = false;           // taken reports not yet written down
    QElapsedTimer m_lastSave;
};
