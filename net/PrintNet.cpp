#include "net/PrintNet.h"

#include "platform/PanelPaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSettings>
#include <QUrlQuery>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
const char *const PendingProperty = "tarvelPendingReport";
}

PrintNet::PrintNet(QObject *parent)
    : QObject(parent), m_fetch(new QNetworkAccessManager(this)), m_report(new QNetworkAccessManager(this))
{
    std::memset(&m_data, 0, sizeof m_data);
    connect(m_fetch, &QNetworkAccessManager::finished, this, &PrintNet::replyFinished);
    connect(m_report, &QNetworkAccessManager::finished, this, &PrintNet::postPrintFinished);
    loadPending();
}

QString PrintNet::testServerAddress() { return QStringLiteral("192.168.0.100:8755"); }
QString PrintNet::siteCoordinates() { return QStringLiteral("North latitude 31.23, east longitude 121.47"); }
QString PrintNet::pendingPanelPath() { return QStringLiteral("/home/dov/conf/pendingReports.json"); }
QString PrintNet::settingsPanelPath() { return QStringLiteral("/home/dov/conf/server.ini"); }

bool PrintNet::useHttps()
{
    return QSettings(PanelPaths::resolve(settingsPanelPath()), QSettings::IniFormat).value("server/https", false).toBool();
}

void PrintNet::PrintNetGetData(QString url, const QString &equipmentCode)
{
    m_equipmentCode = equipmentCode;
    QUrl u(url);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("EquipmentCode"), equipmentCode);
    u.setQuery(query);
    QNetworkRequest request(u);
    request.setTransferTimeout(TransferTimeoutMs);
    m_fetch->get(request);
}

QByteArray PrintNet::reportBody(qint64 productNumber) const
{
    QJsonObject o;
    o["ProductUniqueCode"] = QString::fromUtf8(m_data.ProductUniqueCode, int(qstrnlen(m_data.ProductUniqueCode, sizeof m_data.ProductUniqueCode)));
    o["ProductionTask"] = QString::number(m_data.ProductionTask);
    o["PrintingContent"] = QString::fromUtf8(m_data.PrintingContent, int(qstrnlen(m_data.PrintingContent, sizeof m_data.PrintingContent)));
    o["EquipmentUniqueCode"] = m_equipmentCode;
    o["StartingMeters"] = QString::number(m_data.StartMetre);
    o["ProductNumber"] = QString::number(productNumber);
    o["Coordinates"] = siteCoordinates();
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QNetworkReply *PrintNet::post(const QString &url, const QByteArray &body)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(TransferTimeoutMs);
    return m_report->post(request, body);
}

void PrintNet::send(const QString &url, const QByteArray &body, bool pendingReport)
{
    QNetworkReply *reply = post(url, body);
    if (pendingReport) {
        reply->setProperty(PendingProperty, true);
        m_pendingInFlight = reply;
    }
}

void PrintNet::PrintNetPostFinish(QString url) { send(url, reportBody(m_data.ProductPlanQty), false); }

void PrintNet::postState(const QString &url) { PrintNetPostFinish(url); }

void PrintNet::postUsedCode(const QString &url, qint64 producedCount)
{
    // Kept until the server takes it: the counters are cleared right after this.
    m_pending << reportBody(producedCount);
    savePending();
    retryPending(url);
}

void PrintNet::retryPending(const QString &url)
{
    if (m_pending.isEmpty() || m_pendingInFlight)
        return;
    send(url, m_pending.first(), true);
}

void PrintNet::getJson_data(JSON_DATA *out) const { std::memcpy(out, &m_data, sizeof m_data); }

QByteArray PrintNet::cutUtf8(const QString &text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    int cut = maxBytes;
    while (cut > 0 && (quint8(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    return bytes.left(cut);
}

qint32 PrintNet::toInt32(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double v = std::trunc(value.toDouble());
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(v);
}

QString PrintNet::escapePrintingContent(QString t)
{
    static const struct {
        const char16_t *from;
        const char *to;
    } table[] = {
        {u"&", "&amp;"},       {u"<", "&lt;"},       {u">", "&gt;"},      {u"\"", "&quot;"},
        {u"'", "&#39;"},       {u"\u00a5", "&yen;"}, {u"\u00ae", "&reg;"}, {u"\u00b0", "&deg;"},
        {u"\u00b1", "&plusmn;"}, {u"\u00d7", "x"},   {u"*", "&#42;"},     {u"\u00f7", "&divide;"},
        {u"\u00b2", "&sup2;"}, {u"\u00b3", "&sup3;"}, {u"\u03a9", "&Omega;"}, {u"\u03a6", "&Phi;"},
        {u"\u03c6", "&phi;"},  {u"\u00a9", "&copy;"}, {u"@", "&#64;"},     {u"\u33a1", "&#13217;"},
        {u"\u2103", "&#8451;"}, {u"\u2109", "&#8457;"}, {u"\r", " "},      {u"\n", " "},
    };
    for (const auto &row : table)
        t.replace(QString::fromUtf16(row.from), QString::fromLatin1(row.to));
    return t;
}

void PrintNet::traversJson(const QJsonObject &object)
{
    QStringList keys = object.keys();
    std::sort(keys.begin(), keys.end());
    auto setText = [](char *field, int size, const QByteArray &bytes) {
        std::memset(field, 0, size_t(size));
        std::memcpy(field, bytes.constData(), size_t(qMin(int(bytes.size()), size - 1)));
    };
    for (const QString &key : keys) {
        const QJsonValue value = object.value(key);
        if (value.isObject()) {
            traversJson(value.toObject());
            continue;
        }
        if (key == QLatin1String("QRCodeContent"))
            setText(m_data.QRCodeContent, sizeof m_data.QRCodeContent, cutUtf8(value.toString(), 109));
        else if (key == QLatin1String("ProductUniqueCode"))
            setText(m_data.ProductUniqueCode, sizeof m_data.ProductUniqueCode, cutUtf8(value.toString(), 109));
        else if (key == QLatin1String("PrintingContent"))
            setText(m_data.PrintingContent, sizeof m_data.PrintingContent,
                    cutUtf8(escapePrintingContent(value.toString()), 2047));
        else if (key == QLatin1String("ProductPlanQty"))
            m_data.ProductPlanQty = toInt32(value);
        else if (key == QLatin1String("ProductionTask"))
            m_data.ProductionTask = toInt32(value);
        else if (key == QLatin1String("StartMetre"))
            m_data.StartMetre = toInt32(value);
        else if (key == QLatin1String("TaskSwitchingMode"))
            m_data.TaskSwitchingMode = toInt32(value);
        else if (key == QLatin1String("TasdNeedConfirm"))
            m_data.TasdNeedConfirm = value.isBool() && value.toBool() ? 1 : 0;
    }
}

QString PrintNet::errorText(int error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return tr("远程主机拒绝连接");
    case QNetworkReply::RemoteHostClosedError: return tr("远程主机关闭连接");
    case QNetworkReply::HostNotFoundError: return tr("远程主机未找到");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:   // the transfer time-out aborts the request
        return tr("连接到远程主机超时");
    case QNetworkReply::ContentAccessDenied: return tr("远程主机拒绝访问");
    case QNetworkReply::ContentNotFoundError: return tr("内容未找到");
    default: return tr("通信失败");
    }
}

bool PrintNet::parseObject(QNetworkReply *reply, QJsonObject *object)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    *object = doc.object();
    return true;
}

void PrintNet::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    QJsonObject object;
    if (reply->error() != QNetworkReply::NoError) {
        m_message = errorText(reply->error());
        qDebug() << "production server:" << m_message << reply->errorString();
        emit json_server_error();
        return;
    }
    if (!parseObject(reply, &object)) {
        m_message = errorText(-1);
        qDebug() << "production server: reply is not a JSON object";
        emit json_server_error();
        return;
    }
    traversJson(object);
    m_message = tr("JSON获取成功!");
    emit showMessege();
    emit receiveJSONDatafinish();
}

void PrintNet::postPrintFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const bool pendingReport = reply->property(PendingProperty).toBool();
    if (pendingReport && reply == m_pendingInFlight)
        m_pendingInFlight = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        m_message = errorText(reply->error());
        qDebug() << "production server report:" << m_message << reply->errorString();
        emit json_server_error();
        return;
    }
    // Taken by the server; its reply may carry a message.
    if (pendingReport && !m_pending.isEmpty()) {
        m_pending.removeFirst();
        savePending();
    }
    QJsonObject object;
    if (parseObject(reply, &object))
        traversJson(object);
    m_message = object.value("ResultMessage").toString();
}

void PrintNet::loadPending()
{
    QFile f(PanelPaths::resolve(pendingPanelPath()));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QJsonArray list = QJsonDocument::fromJson(f.read(1 << 20)).array();
    for (const QJsonValue &v : list)
        if (v.isString())
            m_pending << v.toString().toUtf8();
}

void PrintNet::savePending() const
{
    const QString path = PanelPaths::resolve(pendingPanelPath());
    if (m_pending.isEmpty()) {
        QFile::remove(path);
        return;
    }
    QJsonArray list;
    for (const QByteArray &body : m_pending)
        list << QString::fromUtf8(body);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(list).toJson()) < 0 || !f.commit())
        qWarning() << "cannot keep the pending reports:" << f.errorString();
}
