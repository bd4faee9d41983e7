/*
 * Exchanges JSON with the production server over two network managers, one for task fetches and
 * one for reports, so that each finished request reaches its own handler. Replies are flattened by
 * traversJson into one task record, m_data, from which later reports are built. Used-code reports
 * go through the queue m_pending, mirrored in a file: the oldest is sent, removed once its reply
 * arrives without an error, and the next follows. A failed one stays at the head until
 * retryPending is called again.
 */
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
#include <QTimer>
#include <QUrlQuery>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
const char *const PendingProperty = "tarvelPendingReport";
const char *const OversizeProperty = "tarvelOversize";
// A kept report is one compact JSON object; a longer line is not one of ours.
constexpr qint64 MaxPendingLine = 64 * 1024;
}

PrintNet::PrintNet(QObject *parent, const Config &config)
    : QObject(parent), m_config(config), m_fetch(new QNetworkAccessManager(this)),
      m_report(new QNetworkAccessManager(this))
{
    // The record reads as empty strings and zeros until a task arrives, so a report built before
    // that is still well defined.
    std::memset(&m_data, 0, sizeof m_data);
    connect(m_fetch, &QNetworkAccessManager::finished, this, &PrintNet::replyFinished);
    connect(m_report, &QNetworkAccessManager::finished, this, &PrintNet::postPrintFinished);
    loadPending();
}

PrintNet::~PrintNet()
{
    // Writes down removals that postPrintFinished deferred; otherwise the next start would load
    // reports the server has already taken and send them again.
    if (m_pendingDirty)
        savePending();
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
    limit(m_fetch->get(request));
}

// Cuts a reply off once it is larger than the limit (by its announced length or by the bytes
// received so far) or when the request outlasts its deadline; the silence time-out alone lets
// a server that sends a byte now and then hold a request for ever.
void PrintNet::limit(QNetworkReply *reply)
{
    // The extra byte lets bytesAvailable exceed the limit: with 16384 allowed, the buffer holds up
    // to 16385 bytes and the readyRead check can fire. A buffer of exactly 16384 would fill up
    // without ever passing the limit.
    const qint64 max = m_config.maxReplyBytes;
    // The reply reads no further ahead than one byte past the limit. A request with a body
    // starts its transfer from the event loop, and only a started transfer takes the limit:
    // it is given again once that has happened.
    reply->setReadBufferSize(max + 1);
    QMetaObject::invokeMethod(reply, [reply, max] { reply->setReadBufferSize(max + 1); }, Qt::QueuedConnection);
    auto oversize = [reply] {
        if (reply->isFinished())
            return;
        // Marked before abort, because abort leads to the finished signal, whose handler reads
        // this property to choose its message.
        reply->setProperty(OversizeProperty, true);
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, max, oversize] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > max)
            oversize();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [max, oversize](qint64 received, qint64) {
        if (received > max)
            oversize();
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, max, oversize] {
        if (reply->bytesAvailable() > max)
            oversize();
    });
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    connect(deadline, &QTimer::timeout, reply, [reply] {
        if (!reply->isFinished())
            reply->abort();
    });
    deadline->start(m_config.deadlineMs);
}

QString PrintNet::failureText(QNetworkReply *reply)
{
    // An oversize reply was aborted too and would otherwise read as a time-out; -1 matches no case
    // in errorText and gives the general failure text.
    if (reply->property(OversizeProperty).toBool())
        return errorText(-1);
    return errorText(reply->error());
}

// Built from the record as it stands now, so a used code must be reported before a new task
// overwrites m_data. Numbers go out as JSON strings, for example 120 as "120"; qstrnlen keeps the
// text reads inside their fields.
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
    QNetworkReply *reply = m_report->post(request, body);
    limit(reply);
    return reply;
}

void PrintNet::send(const QString &url, const QByteArray &body, bool pendingReport)
{
    QNetworkReply *reply = post(url, body);
    if (pendingReport) {
        reply->setProperty(PendingProperty, true);
        m_pendingInFlight = reply;
        m_pendingUrl = url;
    }
}

void PrintNet::PrintNetPostFinish(QString url) { send(url, reportBody(m_data.ProductPlanQty), false); }

void PrintNet::postState(const QString &url) { PrintNetPostFinish(url); }

void PrintNet::postUsedCode(const QString &url, qint64 productNumber)
{
    // Kept until the server takes it: the counters are cleared right after this.
    m_pending << reportBody(productNumber);
    // Saved before it is sent, so a restart during the request still finds it. If another report
    // is on its way, retryPending does nothing and this one waits its turn.
    savePending();
    retryPending(url);
}

void PrintNet::retryPending(const QString &url)
{
    // One at a time: postPrintFinished removes the first entry on success, and that is the report
    // just sent only because no second one is in flight and new ones are appended at the end.
    if (m_pending.isEmpty() || m_pendingInFlight)
        return;
    send(url, m_pending.first(), true);
}

void PrintNet::getJson_data(JSON_DATA *out) const { std::memcpy(out, &m_data, sizeof m_data); }

// Steps back from the limit while the first byte to be dropped is a UTF-8 continuation byte. With
// maxBytes 109 and a two-byte character at 108 and 109, byte 109 is a continuation, so cut becomes
// 108 and the whole character is left out.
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

// Anything but a JSON number gives 0, also a number in quotes. 12.9 becomes 12, -3.7 becomes -3
// and 3000000000 becomes 2147483647; the limits are tested before the cast because converting an
// out-of-range double is undefined.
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
    // The rows are applied in order and the ampersand must stay first: placed later, it would
    // escape the ampersands that the rows before it had just inserted.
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

// Nested objects are searched as if their keys stood at the top level. Keys are taken in sorted
// order, which settles a repeated name: in {"Data":{"StartMetre":5},"StartMetre":7} the 7 is
// stored last and stays. Fields without a key in the reply keep their earlier value.
void PrintNet::traversJson(const QJsonObject &object)
{
    QStringList keys = object.keys();
    std::sort(keys.begin(), keys.end());
    auto setText = [](char *field, int size, const QByteArray &bytes) {
        // Clearing the whole field first leaves no rest of a longer earlier text, and copying at
        // most size - 1 bytes keeps a terminating zero.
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
        m_message = failureText(reply);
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
    // The record and the message are set before the signals, so a directly connected slot already
    // reads the new values.
    traversJson(object);
    m_message = tr("JSON获取成功!");
    emit showMessege();
    emit receiveJSONDatafinish();
}

void PrintNet::postPrintFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const bool pendingReport = reply->property(PendingProperty).toBool();
    // Cleared before the retryPending call further down, which sends nothing while this is set.
    if (pendingReport && reply == m_pendingInFlight)
        m_pendingInFlight = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        m_message = failureText(reply);
        qDebug() << "production server report:" << m_message << reply->errorString();
        // The run of successes has ended, so removals held back by the one-second rule are written
        // now. The failed report stays first in the queue.
        if (m_pendingDirty)
            savePending();
        emit json_server_error();
        return;
    }
    // Taken by the server; its reply may carry a message. The next kept report follows at
    // once; a queue taken back to back is written down at most once a second.
    if (pendingReport && !m_pending.isEmpty()) {
        m_pending.removeFirst();
        m_pendingDirty = true;
        // With the last save at 0 ms, reports taken at 300 and 700 ms only set the dirty flag, and
        // one taken at 1200 ms writes the queue. An emptied queue is written at once. After a
        // crash in between, the taken reports are loaded and sent again.
        if (m_pending.isEmpty() || !m_lastSave.isValid() || m_lastSave.elapsed() >= 1000)
            savePending();
        retryPending(m_pendingUrl);
    }
    // Fields in this reply update the task record as a fetched task does. Without a JSON object or
    // a ResultMessage the message becomes empty.
    QJsonObject object;
    if (parseObject(reply, &object))
        traversJson(object);
    m_message = object.value("ResultMessage").toString();
}

// One report a line. A file of an earlier version holds one JSON array of the reports.
void PrintNet::loadPending()
{
    QFile f(PanelPaths::resolve(pendingPanelPath()));
    if (!f.open(QIODevice::ReadOnly))
        return;
    char first = 0;
    while (f.peek(&first, 1) == 1 && QByteArray(" \t\r\n").contains(first))
        f.read(1);
    if (first == '[') {
        const QJsonArray list = QJsonDocument::fromJson(f.readAll()).array();
        for (const QJsonValue &v : list)
            if (v.isString())
                m_pending << v.toString().toUtf8();
        return;
    }
    int refused = 0;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine(MaxPendingLine);
        // readLine stops at its size limit, so a piece with no newline before the end of the file
        // is part of a longer line. A last line without a newline is still accepted.
        if (!line.endsWith('\n') && !f.atEnd()) {
            // Longer than any report: skipped to its end.
            ++refused;
            while (!f.atEnd() && !f.readLine(MaxPendingLine).endsWith('\n')) {
            }
            continue;
        }
        const QByteArray report = line.trimmed();
        if (report.isEmpty())
            continue;
        if (QJsonDocument::fromJson(report).isObject())
            m_pending << report;
        else
            ++refused;
    }
    if (refused)
        qWarning() << "kept reports:" << refused << "unreadable lines skipped";
}

void PrintNet::savePending()
{
    m_pendingDirty = false;
    m_lastSave.start();
    const QString path = PanelPaths::resolve(pendingPanelPath());
    if (m_pending.isEmpty()) {
        QFile::remove(path);
        return;
    }
    QByteArray text;
    for (const QByteArray &body : m_pending)
        text += body + '\n';
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the old file only in commit, so a failed write leaves the previous queue
    // on disk.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit())
        qWarning() << "cannot keep the pending reports:" << f.errorString();
}
