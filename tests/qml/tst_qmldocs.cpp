#include "ttestenv.h"

#include "tappmenu.h"
#include "tcorvane3.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmessageguard.h"
#include "ttestapp.h"
#include "tui.h"
#include "tapp.h"

#if __has_include("tstationsdatabase.h") && __has_include("tstationsettingsmodel.h")
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#define QUILLMAR_HAVE_STATIONS_MODEL 1
#endif
#if __has_include("tsensorselectmodel.h")
#include "tsensorselectmodel.h"
#define QUILLMAR_HAVE_SENSORS_MODEL 1
#endif
#if __has_include("tsensorimageprovider.h")
#include "tsensorimageprovider.h"
#define QUILLMAR_HAVE_SENSOR_IMAGES 1
#endif

#include <QApplication>
#include <QDirIterator>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtTest>

#include <functional>

#include <memory>

// Loads every QML document of the program, the way the running program uses it, and fails on any QML
// warning. Main.qml is loaded first with the context properties start-up publishes; every other document is
// then created inside the main window (its context and its content item), as pages and dialogs are.
//
// Documents that cannot be created on their own are skipped, each with its reason:
// - a device page (root type T...DeviceView): creating it starts its connect sequence towards the current
//   station; its family's tests create it against the fake station;
// - a document that reads the context property "deviceView": it lives inside a device page and is created
//   with it;
// - a document that another document uses as a type: it is created (with what its user sets) by that user.
// Further exceptions go into kSkipped with their reason.
class TestQmlDocs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    TAppMenu m_menu;
    std::unique_ptr<TCorvane3> m_corvane3;
#ifdef QUILLMAR_HAVE_STATIONS_MODEL
    TStationsDatabase m_stationsDb;
    std::unique_ptr<TStationSettingsModel> m_stations;
#endif
#ifdef QUILLMAR_HAVE_SENSORS_MODEL
    std::unique_ptr<TSensorSelectModel> m_sensors;
#endif
    QQuickWindow *m_main = nullptr;

    // Warnings while Main.qml loads are kept for its own row, so that one faulty page on the main window's
    // stack does not stop every other document from being checked.
    static QStringList &mainWarnings()
    {
        static QStringList list;
        return list;
    }
    static QtMessageHandler &previousHandler()
    {
        static QtMessageHandler h = nullptr;
        return h;
    }
    static void collectMainWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (TMessageGuard::isWatched(type, context.category, message))
            mainWarnings() << message;
        if (previousHandler())
            previousHandler()(type, context, message);
    }

    static const QMap<QString, QString> &explicitSkips()
    {
        static const QMap<QString, QString> kSkipped{
            // {"Foo.qml", "why it cannot be created on its own"},
            {"QV3MeasurementsTab.qml", "lives in the QV3 device page, which makes the station first; "
                                       "tst_qv3measurementspages creates it there"},
            {"QV3MeasurementsMaster.qml", "part of QV3MeasurementsTab.qml (measurementsDetail); created with it"},
            {"QV3MeasurementsDetail.qml", "part of QV3MeasurementsTab.qml (measurementsDetail); created with it"},
            {"KyrexMeasurementsMaster.qml", "part of the Kyrex measurements tab (measurementsDetail); created with it"},
            {"QV3TelemetryMaster.qml", "the slot list of QV3Telemetry.qml: selects slots of its editor"},
            {"KyrexMeasurementsDetail.qml", "part of the Kyrex measurements tab (measurementsDetail); created with it"},
            {"MRVCommunicationsMaster.qml", "the section list of MRVCommunications.qml: selects its sections"},
            {"MRVCommunications.qml", "its detail pages read the device page (\"deviceView\"); created with its page"},
            {"MRVIpTransmissionDelegate.qml", "a section of MRVCommunicationsMaster.qml: selects rows of its tab"},
            {"MRVSmsTransmissionDelegate.qml", "a section of MRVCommunicationsMaster.qml: selects rows of its tab"},
            {"MRVIpTransmissionDetail.qml", "a detail page of MRVCommunications.qml (its chosen row); "
                                            "tst_mrvcommpages creates it"},
            {"MRVSmsTransmissionDetail.qml", "a detail page of MRVCommunications.qml (its chosen row); "
                                             "tst_mrvcommpages creates it"},
            {"MRVIpServerDetail.qml", "a server section of MRVIpTransmissionDetail.qml; tst_mrvcommpages creates "
                                      "it there"},
        };
        return kSkipped;
    }

    static QString documentText(const QString &name)
    {
        QFile f(QStringLiteral(":/qml/") + name);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static QString skipReason(const QString &name)
    {
        if (explicitSkips().contains(name))
            return explicitSkips().value(name);
        const QString text = documentText(name);
        static const QRegularExpression devicePageRoot(QStringLiteral("^\\s*T\\w*DeviceView\\s*\\{"),
                                                       QRegularExpression::MultilineOption);
        if (devicePageRoot.match(text).hasMatch())
            return QStringLiteral("device page: creating it starts the connect sequence; covered by its family's "
                                  "tests");
        // A document that another document uses as a type is created with its user, which sets what it needs.
        const QString type = QFileInfo(name).completeBaseName();
        const QRegularExpression usedAsType(QStringLiteral("^\\s*(\\w+\\s*:\\s*)?") + QRegularExpression::escape(type)
                                            + QStringLiteral("\\s*\\{"),
                                            QRegularExpression::MultilineOption);
        QDirIterator it(QStringLiteral(":/qml"), {QStringLiteral("*.qml")}, QDir::Files);
        while (it.hasNext()) {
            it.next();
            if (it.fileName() != name && usedAsType.match(documentText(it.fileName())).hasMatch())
                return QStringLiteral("part of %1; created with it").arg(it.fileName());
        }
        static const QRegularExpression usesDeviceView(QStringLiteral("\\bdeviceView\\s*\\."));
        if (usesDeviceView.match(text).hasMatch())
            return QStringLiteral("reads the device page (\"deviceView\"); created with its page");
        return QString();
    }

    // With QUILLMAR_SCREENSHOT_DIR set (and a real display, e.g. under xvfb-run), every visible window is saved
    // as <dir>/<step>-<n>.png for a look at the running screens.
    static void snapshot(const QString &step)
    {
        const QString dir = qEnvironmentVariable("QUILLMAR_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(400);
        int n = 0;
        const auto windows = QGuiApplication::topLevelWindows();
        for (QWindow *w : windows) {
            auto *qw = qobject_cast<QQuickWindow *>(w);
            if (qw && qw->isVisible())
                qw->grabWindow().save(QStringLiteral("%1/%2-%3.png").arg(dir, step).arg(n++));
        }
    }

    // The context a document is created in: a document that another document loads by its file name (a Loader,
    // a pushed page) sees the ids of that document, so when an instance of the loading document is on the main
    // window, the document is created in its context; otherwise in the main window's.
    QQmlContext *contextFor(const QString &name) const
    {
        QList<QObject *> live;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            live << item;
            const auto children = item->childItems();
            for (QQuickItem *child : children)
                walk(child);
        };
        walk(m_main->contentItem());
        live += m_main->findChildren<QObject *>();
        QDirIterator it(QStringLiteral(":/qml"), {QStringLiteral("*.qml")}, QDir::Files);
        while (it.hasNext()) {
            it.next();
            const QString loader = it.fileName();
            if (loader == name || !documentText(loader).contains(name))
                continue;
            for (QObject *o : qAsConst(live)) {
                QQmlContext *c = qmlContext(o);
                if (c && QFileInfo(c->baseUrl().path()).fileName() == loader)
                    return c;
            }
        }
        return qmlContext(m_main);
    }

    QQuickItem *host() const { return m_main ? m_main->contentItem() : nullptr; }

    QQuickItem *mainItem(const char *name) const
    {
        return m_main ? m_main->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        QQmlApplicationEngine *engine = m_app->engine();
        QVERIFY(engine);
        m_ui.init();
        m_corvane3 = std::make_unique<TCorvane3>();
        engine->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
        engine->rootContext()->setContextProperty(QStringLiteral("appMenu"), &m_menu);
#ifdef QUILLMAR_HAVE_STATIONS_MODEL
        m_stationsDb.openStationsDatabase();
        m_stations = std::make_unique<TStationSettingsModel>();
        engine->rootContext()->setContextProperty(QStringLiteral("stationSettings"), m_stations.get());
#endif
#ifdef QUILLMAR_HAVE_SENSORS_MODEL
        m_sensors = std::make_unique<TSensorSelectModel>();
        engine->rootContext()->setContextProperty(QStringLiteral("sensorsModel"), m_sensors.get());
#endif
        engine->rootContext()->setContextProperty(QStringLiteral("corvane3"), m_corvane3.get());
#ifdef QUILLMAR_HAVE_SENSOR_IMAGES
        engine->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
#endif
        previousHandler() = qInstallMessageHandler(collectMainWarnings);
        engine->load(QUrl(QStringLiteral("qrc:///qml/Main.qml")));
        QTest::qWait(300);
        qInstallMessageHandler(previousHandler());
        QVERIFY(!engine->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(m_main);
    }

    void mainDocument()
    {
        QVERIFY2(mainWarnings().isEmpty(), qPrintable(mainWarnings().join(QLatin1Char('\n'))));
    }

    // Documents loaded by tests (and the screenshots they take) are drawn in the program's own style.
    void programStyle()
    {
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Fusion"));
        QCOMPARE(QQuickWindow::textRenderType(), QQuickWindow::NativeTextRendering);
    }

    void cleanupTestCase()
    {
        setMessageDlg(nullptr);
        m_app.reset(); // the engine and every document go before the objects they bind to
    }

    void document_data()
    {
        QTest::addColumn<QString>("name");
        QDirIterator it(QStringLiteral(":/qml"), {QStringLiteral("*.qml")}, QDir::Files);
        QStringList names;
        while (it.hasNext()) {
            it.next();
            if (it.fileName() != QLatin1String("Main.qml"))
                names << it.fileName();
        }
        names.sort();
        QVERIFY(names.contains(QStringLiteral("MessageDlg.qml")));
        for (const QString &name : qAsConst(names))
            QTest::newRow(qPrintable(name)) << name;
    }

    void document()
    {
        QFETCH(QString, name);
        const QString reason = skipReason(name);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));

        TMessageGuard guard;
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/") + name));
        QTRY_VERIFY(!component.isLoading());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QObject *object = component.beginCreate(contextFor(name));
        QVERIFY2(object, qPrintable(component.errorString()));
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setParentItem(host());
        else if (object->metaObject()->indexOfProperty("parent") >= 0
                 && object->property("parent").canConvert<QQuickItem *>())
            object->setProperty("parent", QVariant::fromValue(host())); // a popup
        component.completeCreate();
        QTest::qWait(150);
        delete object;
        QTest::qWait(50);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // Every picture a document or the program names literally ("Images/Foo.png", "qrc:/Images/...") is packed,
    // so no page shows an empty image or warns about a missing one.
    void namedImagesArePacked()
    {
        static const QRegularExpression named(QStringLiteral("Images/([A-Za-z0-9_.-]+\\.(?:png|jpg|svg))"));
        QStringList files;
        QDirIterator docs(QStringLiteral(":/qml"), {QStringLiteral("*.qml")}, QDir::Files);
        while (docs.hasNext())
            files << docs.next();
        QDirIterator sources(QStringLiteral(QUILLMAR_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                             QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext())
            files << sources.next();
        QStringList missing;
        for (const QString &path : qAsConst(files)) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            auto it = named.globalMatch(QString::fromUtf8(f.readAll()));
            while (it.hasNext()) {
                const QString image = it.next().captured(1);
                if (!QFile::exists(QStringLiteral(":/Images/") + image))
                    missing << QFileInfo(path).fileName() + QStringLiteral(": ") + image;
            }
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // The running window: the menu slides in, Options opens and unloads, a message shows and answers.
    void mainWindowMenuOptionsAndMessage()
    {
        TMessageGuard guard;
        QQuickItem *panel = mainItem("appMenuPanel");
        QVERIFY(panel);
        QVERIFY(panel->x() < 0);
        QMetaObject::invokeMethod(m_main, "menuIconClicked");
        QCOMPARE(panel->state(), QStringLiteral("OPEN"));
        QTRY_COMPARE(panel->x(), 0.0);
        snapshot(QStringLiteral("menu"));

        // Picking "Options..." closes the menu and loads the dialog; closing it unloads the page again.
        QVERIFY(QMetaObject::invokeMethod(panel, "itemClicked", Q_ARG(QVariant, 3),
                                          Q_ARG(QVariant, QStringLiteral("Options...")),
                                          Q_ARG(QVariant, QStringLiteral("Help"))));
        QCOMPARE(panel->state(), QStringLiteral("CLOSED"));
        auto *loader = panel->findChild<QObject *>(QStringLiteral("optionsLoader"));
        QVERIFY(loader);
        QTRY_VERIFY(loader->property("item").value<QObject *>());
        QObject *options = loader->property("item").value<QObject *>();
        QTRY_VERIFY(options->property("visible").toBool());
        snapshot(QStringLiteral("options"));
        options->setProperty("visible", false);
        QTRY_VERIFY(!loader->property("active").toBool());

        // A page item goes to the model's signal.
        // "About..." shows the about box, a message dialog of its own.
        QMetaObject::invokeMethod(panel, "itemClicked", Q_ARG(QVariant, 2), Q_ARG(QVariant, QStringLiteral("About...")),
                                  Q_ARG(QVariant, QStringLiteral("Help")));
        auto *about = panel->findChild<TMessageDlg *>(QStringLiteral("aboutDlg"));
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->title(), QStringLiteral("Quillmar"));
        QCOMPARE(about->icon(), int(TMessageDlg::InformationIcon));
        QVERIFY(about->text().startsWith(QStringLiteral("Quillmar v3.7.18 is used to view status")));
        snapshot(QStringLiteral("about"));
        QMetaObject::invokeMethod(about, "doAccept", Q_ARG(QVariant, true));
        QVERIFY(!about->isVisible());

        // (an item no page handles: the stations items would open the pages' file dialogs)
        m_menu.addItem(QStringLiteral("Probe..."), QStringLiteral("Probe"), QStringLiteral("qrc:/Images/GearIcon.png"));
        QSignalSpy selected(&m_menu, &TAppMenu::selectMenuItem);
        QMetaObject::invokeMethod(panel, "itemClicked", Q_ARG(QVariant, 0), Q_ARG(QVariant, QStringLiteral("Probe...")),
                                  Q_ARG(QVariant, QStringLiteral("Probe")));
        QCOMPARE(selected.size(), 1);
        m_menu.resetMenu();

        // The helpers find "msgDlg" in the main window; its accept button hides before the receiver runs.
        setMessageDlg(nullptr);
        auto *msgDlg = qobject_cast<TMessageDlg *>(findMessageDlg());
        QVERIFY(msgDlg);
        QCOMPARE(msgDlg->objectName(), QStringLiteral("msgDlg"));
        bool visibleInReceiver = true;
        int accepted = 0;
        messageBox(QStringLiteral("Station saved."), TMessageDlg::InformationIcon, QStringLiteral("OK"), [&] {
            ++accepted;
            visibleInReceiver = msgDlg->isVisible();
        });
        QVERIFY(msgDlg->isVisible());
        snapshot(QStringLiteral("message"));
        QVERIFY(QMetaObject::invokeMethod(msgDlg, "doAccept", Q_ARG(QVariant, true)));
        QCOMPARE(accepted, 1);
        QVERIFY(!visibleInReceiver);

        // Closing the pop-up by its frame on an "OK"-only message counts as OK.
        messageBox(QStringLiteral("Closed by frame."), TMessageDlg::ErrorIcon, QStringLiteral("OK"),
                   [&] { ++accepted; });
        auto *popup = msgDlg->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("visible").toBool());
        popup->setProperty("visible", false);
        QTRY_COMPARE(accepted, 2);
        QVERIFY(!msgDlg->isVisible());

        // The check box of a remembered warning is stored on accept.
        autoHideMessageBox(QStringLiteral("Nimbrel?"), TMessageDlg::WarningIcon, QStringLiteral("OK"),
                           QStringLiteral("Cancel"), nullptr, nullptr, nullptr, nullptr,
                           QStringLiteral("Don't show this again"), QStringLiteral("HideNimbrelCloudWarnings"));
        QVERIFY(msgDlg->isVisible());
        auto *checkBox = msgDlg->findChild<QQuickItem *>(QStringLiteral("msgCheckBox"));
        QVERIFY(checkBox);
        QVERIFY(checkBox->isVisible());
        checkBox->setProperty("checked", true);
        snapshot(QStringLiteral("checkbox"));
        QMetaObject::invokeMethod(msgDlg, "doAccept", Q_ARG(QVariant, true));
        std::unique_ptr<QSettings> settings(TApp::settings());
        QCOMPARE(settings->value(QStringLiteral("HideNimbrelCloudWarnings")).toBool(), true);
        QVERIFY(!checkBox->property("checked").toBool());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestQmlDocs)
#include "tst_qmldocs.moc"
