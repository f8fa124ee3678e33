#include "applog.h"
#include "cellprovidersdatabase.h"
#include "qapplicationwithexceptiontrap.h"
#include "qmltypes.h"
#include "tapp.h"
#include "tappmenu.h"
#include "tcorvane3.h"
#include "tui.h"
#include "tcommandline.h"
#include "tcommandlinescripthelper.h"
#include "tfolders.h"
#include "tmrvschedulechoices.h"
#include "tappsettings.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#include "tsensorimageprovider.h"
#include "tsensorsdatabase.h"
#include "tsensorselectmodel.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {
const char *const kVersion = "3.7.18";

// A start-up problem the user must hear of: on the terminal, and in a message box when there is a screen.
void tellUser(const QString &text, int quitAfterMs)
{
    std::fprintf(stderr, "quillmar: %s\n", qPrintable(text));
    if (quitAfterMs > 0) // test runs: the box closes itself
        QTimer::singleShot(quitAfterMs, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
    QMessageBox::critical(nullptr, QStringLiteral("Quillmar"), text, QMessageBox::Ok);
}
} // namespace

// Start-up builds the application-wide objects in a fixed order, opens the databases, loads the main
// window and runs the event loop; each numbered step runs after the one before it has finished.
// Teardown closes the databases, then the engine goes (with every QML object), and last the application
// instance deletes the application-wide objects it owns (see QApplicationWithExceptionTrap).
int main(int argc, char *argv[])
{
    using Owned = QApplicationWithExceptionTrap;

    // Debug lines go to the event log, not to the terminal, unless logging rules ask for them.
    installConsoleMessageHandler();

    // Help and version are answered before anything else, so they need no display and print only their text.
    if (TCommandLine::asksForHelpOrVersion(argc, argv))
        TCommandLine::answerHelpOrVersion(argc, argv, QString::fromLatin1(kVersion));

    // 1. The Qt application instance, whose event delivery traps exceptions.
    QApplicationWithExceptionTrap a(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Images/AppIcon.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("quillmar"));

    // 2. Version.
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));

    const int quitAfterMs = qEnvironmentVariableIntValue("QUILLMAR_QUIT_AFTER_MS");

    // Options are checked before anything is opened: a bad option or an unreadable recent data file ends the
    // start here, with nothing written to the data folder.
    QCommandLineParser parser;
    TCommandLine::addOptions(parser);
    parser.process(a); // reports unknown options and bad values, and ends the process for them
    QString optionError;
    if (!TCommandLine::apply(parser, nullptr, &optionError)) {
        tellUser(optionError, quitAfterMs);
        return 2;
    }

    // One program per data folder: a second one would write the same databases and event log at the same
    // time. The lock goes with the process, also when it ends abnormally.
    TAppSettings::applyIdentity();
    QDir().mkpath(TFolders::offlineStoragePath());
    QLockFile instanceLock(TFolders::offlineStoragePath() + QStringLiteral("/Quillmar.lock"));
    if (!instanceLock.tryLock(0)) {
        tellUser(QCoreApplication::translate("QObject", "Quillmar is already running with the data folder %1. "
                                                        "Use the window that is open.")
                     .arg(QDir::toNativeSeparators(TFolders::offlineStoragePath())),
                 quitAfterMs);
        return 1;
    }

    // 3. The QML engine, nothing loaded yet.
    QQmlApplicationEngine engine;

    // 4. The application object (it starts the I/O thread); init rotates the event log, installs the
    //    message handler, writes the start-up lines and loads the translations. From here on every log
    //    message reaches the event log.
    auto *app = new TApp();
    Owned::own(Owned::Application, app);
    app->init(&engine);

    // Test runs end themselves once the first event loop runs: a start-up message box is closed, the main
    // window exits through the ordinary path.
    if (quitAfterMs > 0) {
        QTimer::singleShot(quitAfterMs, app, [app] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
            else
                app->checkExitApp();
        });
    }

    // 5 and 6. Controls style and native text rendering (the same for tests that draw documents).
    applyProgramStyle();

    // 7 and 10. The command line was read before the application object existed (above); the options of
    // other platforms (graphics libraries, script options) are not offered here.

    // 8. Script mode ("scripttest" or "scriptsave" on the command line): the command-line script helper takes
    //    the place of the user interface, and the program ends without an event loop or a window.
    QString scriptFile;
    if (const int mode = TCommandLine::scriptMode(parser, &scriptFile)) {
        TCommandLineScriptHelper scriptHelper;
        scriptHelper.run(mode, scriptFile, QString());
        app->exitApp();
        return 0;
    }

    // 9. Let the platform layer's OpenGL messages reach the event log while the window is created.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.gl=true"));

    // 11. QML types.
    registerQmlTypes();
    app->installPageServices();

    // 12. The MRV schedule choice table (Owned::ScheduleChoices), now that the translators are installed:
    //     "Disabled" and the weekday names stay in the user's language for the whole run.
    Owned::own(Owned::ScheduleChoices, new TMrvScheduleChoices());

    // 13. The application menu (Owned::AppMenu), then the screen metrics (Owned::ScreenMetrics).
    auto *appMenu = new TAppMenu();
    Owned::own(Owned::AppMenu, appMenu);
    auto *ui = new TUI();
    Owned::own(Owned::ScreenMetrics, ui);
    ui->init();

    // 14. Recent data file (checked above).
    TCommandLine::apply(parser, app);

    // 15. Context properties "app", "ui", "appMenu" (before any database is opened).
    engine.rootContext()->setContextProperty(QStringLiteral("app"), app);
    engine.rootContext()->setContextProperty(QStringLiteral("ui"), ui);
    engine.rootContext()->setContextProperty(QStringLiteral("appMenu"), appMenu);

    // 16. Stations database (Owned::StationsDatabase); its failures are logged, start-up goes on.
    auto *stationsDatabase = new TStationsDatabase();
    Owned::own(Owned::StationsDatabase, stationsDatabase);
    if (!stationsDatabase->openStationsDatabase())
        qCWarning(lcApp).noquote() << stationsDatabase->lastErrorText();

    // 17. Sensors database; on failure: critical message box, delete the owned objects, exit code 1. An
    //     installation without its packaged catalogue, and no catalogue of an earlier run, says so: opening
    //     would only leave an empty catalogue in the user's data.
    const bool catalogueMissing = !QFileInfo::exists(TSensorsDatabase::packagedCopyPath())
        && !QFileInfo::exists(TSensorsDatabase::workingCopyPath());
    if (catalogueMissing)
        qCWarning(lcApp) << "Packaged sensors catalogue not found:" << TSensorsDatabase::packagedCopyPath();
    if (catalogueMissing || !TSensorsDatabase::openSensorsDatabase()) {
        tellUser(catalogueMissing
                     ? QCoreApplication::translate("QObject", "The sensors catalogue of this installation is missing "
                                                              "(%1). Please install Quillmar again.")
                           .arg(QDir::toNativeSeparators(TSensorsDatabase::packagedCopyPath()))
                     : QCoreApplication::translate("QObject", "Failed initializing sensors database! Is another "
                                                              "instance of Quillmar running?"),
                 0);
        stationsDatabase->closeStationsDatabase();
        // No window was made: the objects made so far go now, each once; the schedule choice table goes
        // with the application instance.
        Owned::deleteOwned(Owned::StationsDatabase);
        Owned::deleteOwned(Owned::Application);
        Owned::deleteOwned(Owned::AppMenu);
        Owned::deleteOwned(Owned::ScreenMetrics);
        return 1;
    }

    // 18. Cellular-provider database; its result is ignored. The two handles live until teardown: the modem
    //     settings reach the open copy by its connection name "CellProviders".
    QSqlDatabase cellProvidersDb;
    QSqlDatabase cellProvidersUpgradeDb;
    openCellProvidersDatabase(cellProvidersDb, cellProvidersUpgradeDb);

    // 19. Context properties "stationSettings", "sensorsModel", "corvane3".
    auto *stationSettings = new TStationSettingsModel();
    Owned::own(Owned::StationSettingsModel, stationSettings);
    TStationSettingsModel::setGlobal(stationSettings);
    engine.rootContext()->setContextProperty(QStringLiteral("stationSettings"), stationSettings);
    auto *sensorsModel = new TSensorSelectModel();
    Owned::own(Owned::SensorsModel, sensorsModel);
    sensorsModel->setStationTypeSource([stationSettings] { return stationSettings->currentStation().stationType; });
    engine.rootContext()->setContextProperty(QStringLiteral("sensorsModel"), sensorsModel);
    auto *corvane3 = new TCorvane3();
    Owned::own(Owned::Corvane3, corvane3);
    engine.rootContext()->setContextProperty(QStringLiteral("corvane3"), corvane3);

    // 20. Image provider "SensorImageProvider" (the engine owns it).
    engine.addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());

    // 21. The main window.
    engine.load(QUrl(QStringLiteral("qrc:///qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        // Without a window there is nothing the user could end; do not leave an invisible process behind.
        qCCritical(lcApp) << "Failed loading the main window" << "qrc:///qml/Main.qml";
        return 1;
    }

    // 22. The window fits the screen: on a desktop grown to a comfortable size and centred; with the phone
    //     layouts shaped like a phone, so a phone-size screen is filled and never cut off.
    //     The document's desktop minimum size never holds the window wider or taller than the screen.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (window && window->screen()) {
        const QRect available = window->screen()->availableGeometry();
        window->setMinimumSize(window->minimumSize().boundedTo(available.size()));
        window->setGeometry(TUI::initialWindowGeometry(available, window->size(), app->isMobile()));
    }

    // 23. OpenGL messages off again.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.gl=false"));

    // 24. Empty the temporary folder.
    app->clearTempDirectory();

    // 25. Event loop.
    const int rc = a.exec();

    // Teardown: 1. image provider; 2. sensors, cellular-provider and stations databases.
    engine.removeImageProvider(QStringLiteral("SensorImageProvider"));
    TSensorsDatabase::closeSensorsDatabase();
    closeCellProvidersDatabase(cellProvidersDb, cellProvidersUpgradeDb);
    stationsDatabase->closeStationsDatabase();

    return rc;
}
