#include "core/LogInfo.h"

#include "core/RunStatusLog.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

QTextEdit *LogInfo::textEdit = nullptr;
int LogInfo::runStatusTextIndex = 0;
QString LogInfo::r_fileName;

LogInfo::LogInfo(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    tabWidget = new QTabWidget(this);
    tabCurrent = new QWidget(tabWidget);
    auto *currentLayout = new QVBoxLayout(tabCurrent);
    auto *view = new QTextEdit(tabCurrent);
    view->setObjectName("textEditCurrentState");
    view->setReadOnly(true);
    currentLayout->addWidget(view);
    tabWidget->addTab(tabCurrent, tr("当前状态"));
    layout->addWidget(tabWidget);

    QDir().mkpath(PanelPaths::home());
    textEdit = view;
    r_fileName.clear();
    readRunStatusText();
    // Numbering goes on after the lines already in today's file.
    runStatusTextIndex = textEdit->toPlainText().isEmpty() ? 1 : textEdit->document()->blockCount() + 1;
}

LogInfo::~LogInfo()
{
    if (textEdit && isAncestorOf(textEdit))
        textEdit = nullptr;
}

void LogInfo::readRunStatusText()
{
    if (!textEdit)
        return;
    RunStatusLog::ensureFolder();
    const QDate today = ClockService::instance().today();
    const QString path = RunStatusLog::dayFile(today);
    QFile f(path);
    if (f.exists()) {
        if (f.open(QIODevice::ReadOnly | QIODevice::Text))
            textEdit->setPlainText(QString::fromUtf8(f.readAll()));
        else
            MessageBoxService::warning(this, tr("警告"), tr("无法打开文件") + path);
        f.close();
        tabWidget->setCurrentWidget(tabCurrent);
    }
    RunStatusLog::removeOldDayFiles(today);
}

void LogInfo::setRunStatusText(QString text)
{
    if (!textEdit)
        return;
    const QDateTime now = ClockService::instance().now();
    const QString todayName = RunStatusLog::dayFile(now.date());

    // First event of a new day: the old day's view stays in the old day's file,
    // the new day's file starts with this event.
    if (!r_fileName.isEmpty() && r_fileName != todayName) {
        RunStatusLog::ensureFolder();
        RunStatusLog::writeWhole(r_fileName, textEdit->toPlainText());
        textEdit->clear();
        r_fileName.clear();
    }

    if (viewHeight() > 2000) {
        RunStatusLog::ensureFolder();
        RunStatusLog::appendWithNewline(RunStatusLog::overflowFile(now.date()), textEdit->toPlainText(), false);
        textEdit->clear();
    }
    const int n = runStatusTextIndex++;
    text.insert(0, QString("%1. %2:").arg(n).arg(now.toString("hh:mm:ss")));
    textEdit->append(text);
    saveRunStatusText();
}

qreal LogInfo::viewHeight()
{
    QTextDocument *doc = textEdit->document();
    // A view that was never shown has no layout width yet: lay it out at the view's width.
    if (doc->textWidth() <= 0)
        doc->setTextWidth(qMax(1, textEdit->viewport()->width() > 0 ? textEdit->viewport()->width()
                                                                     : textEdit->width()));
    // The layout works incrementally; asking for the last block's place lays out the whole view.
    return doc->documentLayout()->blockBoundingRect(doc->lastBlock()).bottom();
}

void LogInfo::saveRunStatusText()
{
    if (!textEdit)
        return;
    RunStatusLog::ensureFolder();
    const QString name = RunStatusLog::dayFile(ClockService::instance().today());
    RunStatusLog::writeWhole(name, textEdit->toPlainText());
    r_fileName = name;
}

void LogInfo::clearCurrentView()
{
    if (!textEdit)
        return;
    RunStatusLog::ensureFolder();
    RunStatusLog::appendWithNewline(RunStatusLog::clearedFile(ClockService::instance().today()),
                                    textEdit->toPlainText(), true);
    textEdit->clear();
    runStatusTextIndex = 0;
    saveRunStatusText();
}
