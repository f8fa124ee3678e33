#include "applog.h"
#include "cellprovidersdatabase.h"
#include "qapplicationwithexceptiontrap.h"
#include "qmltypes.h"
#include "tapp.h"
#include "tappmenu.h"
#include "tcorvane3.h"
#include "tui.h"
#include "tcommandline.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#include "tsensorimageprovider.h"
#include "tsensorsdatabase.h"
#include "tsensorselectmodel.h"

#include <QCommandLineParser>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

// Start-up builds the application-wide objects in a fixed order, opens the databases, loads the main
// window and runs the event loop; each numbered step runs after the one before it has finished.
// Teardown closes the databases, then the engine goes (with every QML object), and last the application
// instance deletes the application-wide objects it owns (see QApplicationWithExceptionTrap).
int main(int argc, char *argv[])
{
    using Owned = QApplicationWithExceptionTrap;

    // 1. The Qt application instance, whose event delivery traps exceptions.
    QApplicationWithExceptionTrap a(argc, argv);

    // 2. Version.
    QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18"));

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
    const int quitAfterMs = qEnvironmentVariableIntValue("QUILLMAR_QUIT_AFTER_MS");
    if (quitAfterMs > 0) {
        QTimer::singleShot(quitAfterMs, app, [app] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
            else
                app->checkExitApp();
        });
    }

    // 5. Controls style.
    QQuickStyle::setStyle(QStringLiteral("Fusion"));

    // 6. Native text rendering for Qt Quick text items.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);

    // 7. Command line; help deletes the application object, prints the help and ends with code 0.
    QCommandLineParser parser;
    TCommandLine::addOptions(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help"))) {
        Owned::deleteOwned(Owned::Application);
        parser.showHelp(0);
    }
    parser.process(a); // reports unknown options and bad values, and ends the process for them

    // 8. The desktop script mode ("scripttest", "scriptsave") is not part of this build; start-up goes on.

    // 9. Let the platform layer's OpenGL messages reach the event log while the window is created.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.gl=true"));

    // 10. Graphics options (requested after the application instance exists, so without effect).
    if (parser.isSet(QStringLiteral("angle")))
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
    else if (parser.isSet(QStringLiteral("softopengl")))
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);

    // 11. QML types.
    registerQmlTypes();

    // 12. The MRV schedule choice table (Owned::ScheduleChoices).

    // 13. The application menu (Owned::AppMenu), then the screen metrics (Owned::ScreenMetrics).
    auto *appMenu = new TAppMenu();
    Owned::own(Owned::AppMenu, appMenu);
    auto *ui = new TUI();
    Owned::own(Owned::ScreenMetrics, ui);
    ui->init();

    // 14. Recent data file.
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

    // 17. Sensors database; on failure: critical message box, delete the owned objects, exit code 1.
    if (!TSensorsDatabase::openSensorsDatabase()) {
        QMessageBox::critical(nullptr, QStringLiteral("Quillmar"),
                              QCoreApplication::translate("QObject", "Failed initializing sensors database! Is another "
                                                                     "instance of Quillmar running?"),
                              QMessageBox::Ok);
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

    // 22. On a desktop the phone-sized window is grown to a comfortable size within the screen and centred.
    if (!app->isMobile()) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (window && window->screen()) {
            const QRect available = window->screen()->availableGeometry();
            const QSize size(qMin(available.width(), qMax(window->width(), 1024)),
                             qMin(available.height() * 9 / 10, qMax(window->height(), 768)));
            window->resize(size);
            window->setPosition(available.center() - QPoint(size.width() / 2, size.height() / 2));
        }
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
