#include "app/Startup.h"

#include "app/StartupProbe.h"
#include "core/BuildProfile.h"
#include "core/RunStatusLog.h"
#include "core/Public.h"
#include "core/SysPara.h"
#include "core/filelogger.h"
#include "input/MyInputMethod.h"
#include "input/WidgetMessageBoxes.h"
#include "window/InkJetPrinter.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"
#include "platform/SimPanel.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStyleFactory>
#include <QTranslator>
#include <memory>

StartupLanguage Startup::chooseLanguage()
{
    if (!QFile::exists(Public::languageFilePath()))
        return {QString(), "wenquanyi", 0, "./qt_zh_CN.qm", Qt::LeftToRight, QString()};
    const QString la = Public::ReadLanguageName();
    qDebug() << "La:" << la;
    struct Row {
        const char *language;
        const char *family;
        const char *file;
        const char *toolkit;   // the toolkit's texts, where Debian's Qt translations have them
    };
    static const Row rows[] = {
        {"Turkish", "wenquanyi_zh", "./turkey.qm", "./qtbase_tr.qm"},
        {"Spanish", "wenquanyi_zh", "./spanish.qm", "./qtbase_es.qm"},
        {"Thai", "Kanit", "./thai.qm", ""},
        {"Vietnamese", "Arial", "./vena.qm", ""},
        {"English", "Arial", "./english.qm", ""},
        {"Farsi", "Arial", "./farsi.qm", "./qtbase_fa.qm"},
    };
    for (const Row &r : rows)
        if (la == QLatin1String(r.language))
            return {la, r.family, 12, r.file, la == QLatin1String("Farsi") ? Qt::RightToLeft : Qt::LeftToRight,
                    QString::fromLatin1(r.toolkit)};
    return {la, "WenQuanYiMH", 16, "./qt_zh_CN.qm", Qt::LeftToRight, QString()};
}

bool Startup::applyLanguage(const StartupLanguage &lang, QTranslator *translator, QTranslator *toolkit)
{
    QFont font = QApplication::font();
    font.setFamily(lang.fontFamily);
    if (lang.pixelSize > 0) {
        font.setPointSize(lang.pixelSize);
        font.setPixelSize(lang.pixelSize);
    }
    QApplication::setFont(font);
    QApplication::setLayoutDirection(lang.direction);

    // Installed first, so the program's own translation answers before it.
    if (toolkit && !lang.toolkitFile.isEmpty() && toolkit->load(PanelPaths::resolve(lang.toolkitFile)))
        QApplication::installTranslator(toolkit);

    // Literal texts are UTF-8; Qt 6 takes that as given.
    if (!translator->load(PanelPaths::resolve(lang.translationFile)))
        return false;
    QApplication::installTranslator(translator);
    return true;
}

int tarvelMain(int argc, char **argv)
{
    PanelPaths::initFromEnvironment();
    QDir().mkpath(PanelPaths::home());
    QDir::setCurrent(PanelPaths::home());
    if (!PanelPaths::root().isEmpty()) {
        // Keep the toolkit's own runtime, cache and settings files inside the root too.
        const QString tmp = PanelPaths::resolve("/tmp/xdg");
        for (const char *var : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const QString dir = tmp + "/" + QString::fromLatin1(var).toLower();
            QDir().mkpath(dir);
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv(var, dir.toLocal8Bit());
        }
        qputenv("HOME", PanelPaths::home().toLocal8Bit());
    }

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Windows"));
    // The service's boxes on the screen, for the whole run.
    static WidgetMessageBoxes boxes;
    MessageBoxService::setPresenter(&boxes);
    FontTable::loadFontFolder();

    const StartupLanguage lang = Startup::chooseLanguage();
    auto *translator = new QTranslator(&app);
    auto *toolkitTranslator = new QTranslator(&app);
    if (!Startup::applyLanguage(lang, translator, toolkitTranslator)) {
        translator->deleteLater();
        MessageBoxService::critical(nullptr, QCoreApplication::translate("Startup", "错误"),
                                    QCoreApplication::translate("Startup", "无法加载中文翻译文件")
                                        + lang.translationFile);
    }

    // The on-screen input method lives for the whole run, past the window.
    const auto myInputMethod = std::make_unique<MyInputMethod>();

    QSettings *settings = new QSettings(":/conf/config.ini", QSettings::IniFormat, &app);
    settings->beginGroup("logging");
    auto *logger = new FileLogger(settings, 10000, &app);
    logger->installMsgHandler();
    qDebug() << BuildProfile::current().deliverable << BuildProfile::current().buildIdentification()
             << "root" << (PanelPaths::root().isEmpty() ? QString("/") : PanelPaths::root())
             << (PanelPaths::isSimulated() ? "simulated panel" : "device panel");

    // Service ports of a desktop or test run that keeps several programs side by side.
    InkJetPrinter::Config config;
    const struct {
        const char *variable;
        quint16 *port;
    } ports[] = {{"TARVEL_MODBUS_PORT", &config.modbusPort},
                 {"TARVEL_FILE_PORT", &config.fileServerPort},
                 {"TARVEL_SPARE_FILE_PORT", &config.spareFileServerPort}};
    for (const auto &row : ports) {
        bool ok = false;
        const uint value = qEnvironmentVariable(row.variable).toUInt(&ok);
        if (ok && value > 0 && value <= 0xFFFF)
            *row.port = quint16(value);
    }

    // Only tests read the simulated panel's journal of writes; the program keeps none.
    SimPanel::setDefaultJournalLimit(0);
    InkJetPrinter w(nullptr, nullptr, config);
    StartupProbe::attachIfAsked(&w, w.sysPara);
    w.setWindowTitle(InkJetPrinter::tr("Osmert喷码"));
    // The window carries its style sheet from its form, set once over its finished pages.
    w.showFullScreen();
    w.setVisible(true);
    w.setInputMethod(myInputMethod.get());
    myInputMethod->attachTo(&w);

    // A stop by the service manager or Ctrl+C (a system shut-down): the run's counts join the
    // record as at a power-off, parameters and the run-status log are saved, then the event
    // loop ends and the window joins its services on the way out.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app, [&w](int signalNumber) {
        qDebug() << "signal" << signalNumber << "received, ending in order";
        if (w.sysPara) {
            w.sysPara->foldRunCounts();
            w.sysPara->saveParaToFile();
        }
        RunStatusLog::instance().save();
        QCoreApplication::exit(0);
    });

    const int rc = app.exec();
    qDebug() << "event loop ended" << rc;
    SaveWorker::instance().flush();   // queued saves reach the disk while the logger still exists
    return rc;
}
