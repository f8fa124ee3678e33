#include "tapp.h"
#include "tdownloadcontext.h"
#include "tlogrecentdatadownload.h"
#include "tmessageguard.h"
#include "tprogressdlg.h"
#include "tplatforminfo.h"
#include "ttestapp.h"
#include "ttestenv.h"
#include "tteststation.h"
#include "tui.h"
#include "twriteprogressdlg.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// A station whose setup-changed answer the test sets, counting the stores.
class TCountingStation : public TTestStation
{
public:
    // The counters are pointers because the application deletes the station: the numbers have to
    // outlive it. The variables behind them must therefore be declared before the application
    // object.
    TCountingStation(bool changed, int *saves, int *deletions)
        : m_changed(changed)
        , m_saves(saves)
        , m_deletions(deletions)
    {
    }
    // Deletion can only be seen from outside the object, so the destructor reports it. This is how
    // a test proves who owns the station.
    ~TCountingStation() override { ++*m_deletions; }
    bool isSetupChanged() override { return m_changed; }
    // Does not clear m_changed, so a changed station is stored again at every further request.
    void saveSetup() override { ++*m_saves; }

private:
    bool m_changed;
    int *m_saves;
    int *m_deletions;
};

// Stands in for a device page: the application hands the exit decision to its checkExitApp.
class TDeviceViewStandIn : public QObject
{
    Q_OBJECT
public:
    int asked = 0;
public slots:
    // The application does not know this class, so the operation has to be reachable through the
    // meta-object. That is why it is a slot in a Q_OBJECT class.
    void checkExitApp() { ++asked; }
};

// Counts the warnings of the application's category while it lives (and passes every message on).
class TAppWarningCounter
{
public:
    TAppWarningCounter()
    {
        // The count is static and would otherwise carry over from the previous counter.
        s_count = 0;
        s_previous = qInstallMessageHandler(&TAppWarningCounter::handler);
    }
    ~TAppWarningCounter() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    // Qt takes a plain function pointer as message handler, so this is static and can only use
    // static state.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // A counted warning ends here; other messages go to the earlier handler. qstrcmp accepts a
        // null category.
        if (type == QtWarningMsg && qstrcmp(context.category, "quillmar.core") == 0)
            ++s_count;
        else if (s_previous)
            s_previous(type, context, message);
    }
    static inline int s_count = 0;
    // Being static, this allows one living counter at a time. A nested one would store handler
    // itself as its predecessor, and every message passed on would call it again without end.
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name with
// "_data" supplies rows. cleanup() runs after each of these runs.
class TestTApp : public QObject
{
    Q_OBJECT

private slots:
    // Also after a failed check: a locale a test set must not reach the next one.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void titleAddendum()
    {
        TApp app;
        QSignalSpy spy(&app, &TApp::titleChanged);
        // The addendum is empty from the start, so this is no change and must not emit the signal.
        // Likewise the second "Station 1" below adds no second signal.
        app.setTitle(QString());
        QCOMPARE(app.title(), QStringLiteral("Quillmar"));
        QCOMPARE(spy.count(), 0);
        app.setTitle(QStringLiteral("Station 1"));
        app.setTitle(QStringLiteral("Station 1"));
        QCOMPARE(app.title(), QStringLiteral("Quillmar - Station 1"));
        QCOMPARE(spy.count(), 1);
    }

    void foldersUnderTestRoot()
    {
        const QString root = TApp::rootOverride();
        // Has to come first: with an empty root the prefix tested below would be just "/", which
        // any absolute Unix path has.
        QVERIFY(!root.isEmpty());
        const QStringList folders = {TApp::offlineStoragePath(), TApp::platformDocumentsDirectory(),
                                     TApp::platformTempDirectory(), TApp::platformPicturesDirectory(),
                                     TApp::assetsDirectory(), TApp::tempDirectory(), TApp::upgradeFilesDirectory()};
        // The added slash keeps a neighbour from passing as inside: for the root "/tmp/t", the
        // path "/tmp/tx/assets" starts with "/tmp/t" but not with "/tmp/t/".
        for (const QString &f : folders)
            QVERIFY2(f.startsWith(root + QLatin1Char('/')), qPrintable(f));
        // These two must exist on disk once they have been asked for, not merely have a path.
        QVERIFY(QFileInfo(TApp::assetsDirectory()).isDir());
        QVERIFY(QFileInfo(TApp::platformDocumentsDirectory()).isDir());
        QCOMPARE(TApp::assetsDirectory(), TApp::offlineStoragePath() + QStringLiteral("/assets"));
        QCOMPARE(TApp::tempDirectory(), TApp::offlineStoragePath() + QStringLiteral("/temp"));
        QCOMPARE(TApp::pathToAsset(QStringLiteral("a.jpg")), TApp::assetsDirectory() + QStringLiteral("/a.jpg"));
    }

    void initPointsEngineAtOfflineStorage()
    {
        TTestApp t(TTestApp::WithEngine);
        // Qt Quick's local storage keeps its databases below this engine path, so it has to agree
        // with the application's own folder.
        QCOMPARE(t.engine()->offlineStoragePath(), TApp::offlineStoragePath());
        QVERIFY(QFileInfo(TApp::offlineStoragePath()).isDir());
    }

    void clearTempDirectory()
    {
        const QString temp = TApp::tempDirectory();
        // Two levels with a file in them: a plain rmdir would fail here, so the clearing has to be
        // recursive.
        QVERIFY(QDir().mkpath(temp + QStringLiteral("/deep/er")));
        QFile f(temp + QStringLiteral("/deep/er/x.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TApp::clearTempDirectory();
        // Uses the path saved earlier, because calling tempDirectory() again would recreate the
        // folder and spoil the check.
        QVERIFY(!QFileInfo::exists(temp));
        QVERIFY(QFileInfo(TApp::tempDirectory()).isDir()); // made again on first use
    }

    void assets()
    {
        // Neither file is created between the two calls, so the names must differ without help
        // from what is already in the folder.
        const QString a = TApp::newAssetsPath(QStringLiteral("jpg"));
        const QString b = TApp::newAssetsPath(QStringLiteral("jpg"));
        QVERIFY(a != b);
        QVERIFY(a.endsWith(QLatin1String(".jpg")));
        QCOMPARE(QFileInfo(a).absolutePath(), TApp::assetsDirectory());

        QFile src(TApp::pathToAsset(QStringLiteral("photo.png")));
        QVERIFY(src.open(QIODevice::WriteOnly));
        src.write("png bytes");
        // Writes are buffered; without closing, the copy below could be made from an empty file.
        src.close();
        // The result is a bare file name, not a path, which is why it goes through pathToAsset()
        // before it is opened.
        const QString copy = TApp::copyAsset(QStringLiteral("photo.png"));
        QVERIFY(copy.endsWith(QLatin1String(".png")));
        QVERIFY(!copy.contains(QLatin1Char('/')));
        QFile copied(TApp::pathToAsset(copy));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("png bytes"));

        // An image provider reference has no file behind it, so it comes back unchanged. A missing
        // file gives an empty name instead.
        QCOMPARE(TApp::copyAsset(QStringLiteral("image://SensorImageProvider/3")),
                 QStringLiteral("image://SensorImageProvider/3"));
        QCOMPARE(TApp::copyAsset(QStringLiteral("missing.png")), QString());

        // The result tells whether the asset is gone, not whether this call removed it. False is
        // for names that are no custom file: empty, built-in resource or provider image. A second
        // deletion therefore still gives true.
        QVERIFY(!TApp::deleteAssetFileIfCustom(QString()));
        QVERIFY(!TApp::deleteAssetFileIfCustom(QStringLiteral("qrc:/qml/Images/x.png")));
        QVERIFY(!TApp::deleteAssetFileIfCustom(QStringLiteral("image://SensorImageProvider/3")));
        QVERIFY(TApp::deleteAssetFileIfCustom(copy));
        QVERIFY(!QFileInfo::exists(TApp::pathToAsset(copy)));
        QVERIFY(TApp::deleteAssetFileIfCustom(copy)); // already gone
        QVERIFY(TApp::deleteFile(TApp::pathToAsset(QStringLiteral("never-there"))));
    }

    void hostileAssetNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("dot-dot") << QStringLiteral("..");
        QTest::newRow("parent") << QStringLiteral("../victim.png");
        QTest::newRow("sub-folder") << QStringLiteral("sub/victim.png");
        QTest::newRow("absolute") << QStringLiteral("/victim.png");
        QTest::newRow("trailing slash") << QStringLiteral("victim.png/");
        QTest::newRow("backslash parent") << QStringLiteral("..\\victim.png");
        QTest::newRow("backslash") << QStringLiteral("a\\victim.png");
        QTest::newRow("line break") << QStringLiteral("victim\n.png");
        QTest::newRow("tab") << QStringLiteral("\tvictim.png");
        // The QChar is appended separately to get a real NUL inside the string. A C file function
        // would stop there and see only "victim.png".
        QTest::newRow("nul") << (QStringLiteral("victim.png") + QChar(0) + QStringLiteral("x"));
        // 0x7f is a control character outside the usual range below 0x20. The hex escape ends at
        // the dot, which is no hex digit.
        QTest::newRow("delete char") << QStringLiteral("victim\x7f.png");
    }

    void hostileAssetNames()
    {
        QFETCH(QString, name);
        // A file next to the assets folder and one in a sub-folder of it, where "../" or "sub/" would reach.
        const QString outside = TApp::offlineStoragePath() + QStringLiteral("/victim.png");
        const QString below = TApp::assetsDirectory() + QStringLiteral("/sub/victim.png");
        // QFile does not create missing folders, so the sub-folder has to be there before the file
        // is opened.
        QVERIFY(QDir().mkpath(QFileInfo(below).absolutePath()));
        for (const QString &path : {outside, below}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep me");
        }
        // Compared with a later count rather than a fixed number, since other assets may already
        // be in the folder. QDir::Files leaves out the sub-folder.
        const int assetsBefore = QDir(TApp::assetsDirectory()).entryList(QDir::Files).size();
        // Every refusal is logged once; an empty name is no picture at all and is not worth a warning.
        const int warningsPerCall = name.isEmpty() ? 0 : 1;

        QVERIFY(!TApp::isAssetName(name));
        {
            // Each call gets its own block, so its count starts at zero and the earlier message
            // handler is back before the next counter is installed.
            TAppWarningCounter warnings;
            QCOMPARE(TApp::pathToAsset(name), QString());
            QCOMPARE(warnings.count(), warningsPerCall);
        }
        {
            TAppWarningCounter warnings;
            QCOMPARE(TApp::copyAsset(name), QString());
            QCOMPARE(warnings.count(), warningsPerCall);
        }
        {
            TAppWarningCounter warnings;
            QVERIFY(!TApp::deleteAssetFileIfCustom(name));
            QCOMPARE(warnings.count(), warningsPerCall);
        }
        {
            // The suffix of a new asset is part of its name: it may not add a folder either.
            TAppWarningCounter warnings;
            // The text goes behind the time stamp and a dot: "sub/victim.png" would give
            // "<ms>.sub/victim.png", a path into another folder, and has to be refused.
            const QString fresh = TApp::newAssetsPath(name);
            if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
                // "<ms>", "<ms>.." and "<ms>..." are plain names in the folder
                QCOMPARE(QFileInfo(fresh).absolutePath(), TApp::assetsDirectory());
                QCOMPARE(warnings.count(), 0);
            } else {
                QCOMPARE(fresh, QString());
                QCOMPARE(warnings.count(), 1);
            }
        }

        // Both planted files must survive the copy and delete calls. The unchanged count also
        // shows that newAssetsPath() only makes up a name and creates no file.
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(QFileInfo::exists(below));
        QCOMPARE(QDir(TApp::assetsDirectory()).entryList(QDir::Files).size(), assetsBefore);
        // Leaves the folders as they were, so the next row starts from the same state.
        QVERIFY(QFile::remove(outside));
        QVERIFY(QDir(TApp::assetsDirectory() + QStringLiteral("/sub")).removeRecursively());
    }

    void saveNewImageAsset()
    {
        const QString picture = TApp::platformTempDirectory() + QStringLiteral("/capture.png");
        QDir().mkpath(TApp::platformTempDirectory());
        // The sides differ so that the quarter turn shows in the size: 40 x 20 comes back as 20 x
        // 40. A square picture would hide a missing turn.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));

        // Unlike copyAsset(), this returns a full path, which can be opened directly.
        const QString saved = TApp::saveNewImageAsset(picture, 90);
        QVERIFY(saved.endsWith(QLatin1String(".jpg")));
        QCOMPARE(QFileInfo(saved).absolutePath(), TApp::assetsDirectory());
        const QImage back(saved);
        QCOMPARE(back.size(), QSize(20, 40));
        // On success the captured file is consumed: only the asset remains.
        QVERIFY(!QFileInfo::exists(picture));

        // Nothing readable: no asset, and a file at the path stays where it was.
        QFile junk(TApp::platformTempDirectory() + QStringLiteral("/junk.png"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not an image");
        junk.close();
        QCOMPARE(TApp::saveNewImageAsset(junk.fileName()), QString());
        QVERIFY(junk.exists());
    }

    void settingsAccessors()
    {
        const auto s = TApp::scopedSettings();
        // An empty key makes QSettings remove everything in the current group, so no value stored
        // earlier can hide the defaults tested below.
        s->remove(QString());
        s->setValue(QStringLiteral("DownloadDecimalSeparator"), QStringLiteral(","));
        QCOMPARE(TApp::downloadDecimalSeparator(s.get()), QChar(','));
        // With no field separator saved, it follows from the decimal one so that the two never
        // clash: a decimal comma gives ";", a decimal point gives ",".
        QCOMPARE(TApp::downloadFieldSeparator(s.get()), QChar(';'));
        s->setValue(QStringLiteral("DownloadDecimalSeparator"), QStringLiteral("."));
        QCOMPARE(TApp::downloadFieldSeparator(s.get()), QChar(','));
        s->setValue(QStringLiteral("DownloadFieldSeparator"), QStringLiteral("\tx"));
        // Only the first character of the saved text counts: "\tx" gives a tab.
        QCOMPARE(TApp::downloadFieldSeparator(s.get()), QChar('\t'));

        QTemporaryDir gone;
        const QString deleted = gone.path() + QStringLiteral("/deleted");
        QVERIFY(QDir().mkpath(deleted));
        s->setValue(QStringLiteral("LastUpgradeDirectory"), deleted);
        QCOMPARE(TApp::lastUpgradeDirectory(s.get()), deleted);
        QVERIFY(QDir(deleted).removeRecursively());
        // The saved folder is still in the settings but no longer on disk, so the documents folder
        // takes its place.
        QCOMPARE(TApp::lastUpgradeDirectory(s.get()), TApp::platformDocumentsDirectory());
        QCOMPARE(TApp::lastDocumentsDirectory(s.get()), TApp::platformDocumentsDirectory());

        // A saved download folder is returned as saved, neither tested nor created.
        s->setValue(QStringLiteral("DataDownloadsDirectory"), deleted);
        QCOMPARE(TApp::dataDownloadsDirectory(s.get()), deleted);
        QVERIFY(!QFileInfo::exists(deleted));
        s->remove(QStringLiteral("DataDownloadsDirectory"));
        // With nothing saved, the default folder is built below the documents folder and, unlike a
        // saved one, created.
        const QString downloads = TApp::dataDownloadsDirectory(s.get());
        QCOMPARE(downloads, TApp::platformDocumentsDirectory() + QStringLiteral("/Quillmar/Log Files"));
        QVERIFY(QFileInfo(downloads).isDir());

        // The date format comes from the default locale only while none is saved; a saved format
        // wins, as the last check shows.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QCOMPARE(TApp::downloadDateFormat(s.get()), QStringLiteral("MM/dd/yyyy"));
        s->setValue(QStringLiteral("DownloadDateFormat"), QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(TApp::downloadDateFormat(s.get()), QStringLiteral("dd.MM.yyyy"));
    }

    void settingsStayInTestRoot()
    {
        {
            // The writing object is destroyed at the end of this block, which makes QSettings
            // store its changes. The new objects below then have to find the value by themselves.
            const auto s = TApp::scopedSettings();
            s->setValue(QStringLiteral("Connect/StationName"), QStringLiteral("North weir"));
        }
        QVERIFY(TApp::scopedSettings()->fileName().startsWith(TApp::rootOverride()));
        QCOMPARE(TApp::scopedSettings()->value(QStringLiteral("Connect/StationName")).toString(),
                 QStringLiteral("North weir"));
        // QSettings derives its default location from these two names, so changing them would lose
        // track of settings already stored.
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Tavrin"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Quillmar"));
    }

    void platformQueries()
    {
        TApp app;
        // Expects a host that is none of these systems; the suite would fail here on Windows or
        // macOS.
        QVERIFY(!app.isOSX() && !app.isWindows() && !app.isWindowsRdp() && !app.isWindows64() && !app.isAndroid());
        // The override decides the mobile answers whatever the environment says. Emulation poses
        // as iOS, never as Android.
        TPlatformInfo::setMobileEmulationOverride(false);
        QVERIFY(!app.isiOS());
        QVERIFY(!app.isMobile());
        TPlatformInfo::setMobileEmulationOverride(true);
        QVERIFY(app.isiOS());
        QVERIFY(app.isMobile());
        QVERIFY(!app.isAndroid());
        // The override is process-wide and would otherwise change what later tests see.
        TPlatformInfo::clearMobileEmulationOverride();
    }

    void stationWiFiAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("station");
        QTest::newRow("station network") << "192.168.88.10" << true;
        QTest::newRow("mapped v6") << "::ffff:192.168.88.3" << true;
        // "192.168.8" is also the beginning of "192.168.88", so this row catches a text comparison
        // that stops too early.
        QTest::newRow("other private") << "192.168.8.10" << false;
        QTest::newRow("loopback") << "127.0.0.1" << false;
        QTest::newRow("v6") << "fe80::1" << false;
    }
    void stationWiFiAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, station);
        QCOMPARE(TApp::isStationWiFiAddress(address), station);
    }

    void exitEndsLoopWithZero()
    {
        TTestApp t;
        QSignalSpy aboutToExit(t.app(), &TApp::aboutToExitApp);
        bool answered = false;
        // The zero timer fires only once exec() runs. Calling checkExitApp() directly would be too
        // early, as exit() has no effect before the loop has started.
        QTimer::singleShot(0, t.app(), [&] { answered = t->checkExitApp(); });
        // Safety net only: if exit did not end the loop, 1 would come back.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(answered);
        QCOMPARE(aboutToExit.count(), 1);
    }

    void exitWithDevicePageLeavesDecisionToPage()
    {
        TTestApp t;
        TDeviceViewStandIn page;
        t->setDeviceView(&page);
        QSignalSpy aboutToExit(t.app(), &TApp::aboutToExitApp);
        // False means that the exit is not going ahead now: the page has been asked and decides,
        // so aboutToExitApp stays silent.
        QVERIFY(!t->checkExitApp());
        QCOMPARE(page.asked, 1);
        QCOMPARE(aboutToExit.count(), 0);

        // A page without the operation cannot hold the program open.
        QObject mute;
        t->setDeviceView(&mute);
        // A plain QObject has no checkExitApp slot, so nobody takes over the decision and the
        // application exits by itself.
        QVERIFY(t->checkExitApp());
        QCOMPARE(aboutToExit.count(), 1);
    }

    void exitDisconnectsIoClient()
    {
        TTestApp t;
        QSignalSpy changed(t.app(), &TApp::ioConnectedChanged);
        // Qt signals are public, so the test can play the link going up and down without a real
        // connection.
        emit t->ioClient()->connected();
        emit t->ioClient()->disconnected();
        // Delivery may be queued, so this runs the event loop until both changes have arrived or
        // the time is up.
        QTRY_COMPARE(changed.count(), 2);
        t->exitApp();
        emit t->ioClient()->connected();
        emit t->ioClient()->disconnected();
        // There is nothing to wait for when no signal is expected. Processing events once gives a
        // queued delivery the chance to show up before the count is compared.
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 2);
        QVERIFY(!t->isIOConnected());
    }

    void stationReplacedAndSavedOnLeavingActive()
    {
        int saves = 0, deletions = 0;
        {
            TApp app;
            app.onApplicationStateChanged(Qt::ApplicationInactive); // no station: nothing
            // The application takes ownership, so the test never deletes the station itself.
            app.setStation(new TCountingStation(true, &saves, &deletions));
            app.onApplicationStateChanged(Qt::ApplicationActive);
            QCOMPARE(saves, 0);
            app.onApplicationStateChanged(Qt::ApplicationSuspended);
            QCOMPARE(saves, 1);
            app.onAboutToQuit();
            // One store came from suspending and one from quitting. The station keeps reporting a
            // change, so the second is not skipped.
            QCOMPARE(saves, 2);

            app.setStation(new TCountingStation(false, &saves, &deletions));
            QCOMPARE(deletions, 1); // the previous station went
            app.onApplicationStateChanged(Qt::ApplicationHidden);
            // Still 2 also shows that replacing the changed station did not store it once more.
            QCOMPARE(saves, 2); // unchanged setup: nothing stored
        }
        QCOMPARE(deletions, 2); // the application object deletes the current station
    }

    // What start-up gives the layers below: the current station to the downloads, the program's progress box over
    // the open page (else the main window) to the writers, and the log downloaders as the pages' recent data.
    void pageServicesInstalled()
    {
        // Declared first so that it also catches warnings from the engine's start and teardown; it
        // is read at the very end.
        TMessageGuard guard;
        TUI ui; // outlives the engine, whose documents read it
        ui.init();
        {
            TTestApp t(TTestApp::WithEngine);
            // The name must be in the root context before a document that reads it is loaded.
            t.engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &ui);
            t->installPageServices();

            // The source is already installed but asks for the current station at each call, so it
            // gives null now and the new station right after setStation().
            QVERIFY(!TDownloadContext::station());
            auto *station = new TTestStation;
            t->setStation(station);
            QCOMPARE(TDownloadContext::station(), station);

            std::unique_ptr<TRecentDataDownload> recent(TRecentDataDownload::create());
            QVERIFY(dynamic_cast<TLogRecentDataDownload *>(recent.get()));

            // No window yet: no box, and the writer does not start.
            QVERIFY(!TDownloadContext::createProgress());
            t.engine()->loadData("import QtQuick 2.12\nimport QtQuick.Window 2.12\n"
                                 "Window { width: 400; height: 300 }",
                                 QUrl(QStringLiteral("qrc:/test/Main.qml")));
            // value(0) gives null instead of failing when the document did not load, and the check
            // below then reports it.
            auto *window = qobject_cast<QQuickWindow *>(t.engine()->rootObjects().value(0));
            QVERIFY(window);
            std::unique_ptr<TWriteProgress> progress(TDownloadContext::createProgress());
            auto *box = dynamic_cast<TWriteProgressDlg *>(progress.get());
            QVERIFY(box);
            QCOMPARE(box->dialog()->parentItem(), window->contentItem());

            // Over the open device page when there is one.
            QQmlComponent pageDocument(t.engine());
            pageDocument.setData("import QtQuick 2.12\nItem {}", QUrl(QStringLiteral("qrc:/test/Page.qml")));
            std::unique_ptr<QQuickItem> pageItem(qobject_cast<QQuickItem *>(pageDocument.create()));
            QVERIFY(pageItem);
            QQuickItem &page = *pageItem;
            // This sets the visual parent only; pageItem still owns the item.
            page.setParentItem(window->contentItem());
            t->setDeviceView(&page);
            // The new box is created before reset() deletes the old one, so both exist for a
            // moment.
            progress.reset(TDownloadContext::createProgress());
            box = dynamic_cast<TWriteProgressDlg *>(progress.get());
            QVERIFY(box);
            QCOMPARE(box->dialog()->parentItem(), &page);
            // Taken down in order of use: the box lies on the page and the application points to
            // it, so the page goes last.
            progress.reset();
            t->setDeviceView(nullptr);
            pageItem.reset();
        }
        // The program is gone: the sources answer nothing rather than a dangling station.
        QVERIFY(!TDownloadContext::station());
        QVERIFY(!TDownloadContext::createProgress());
        // The installed functions outlive the application object. Empty ones put back the state
        // without services for the tests that follow.
        TDownloadContext::setStationSource({});
        TWriteProgressDlg::install({});
        TRecentDataDownload::setFactory({});
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    void qmlCallsSlots()
    {
        TMessageGuard guard;
        TTestApp t(TTestApp::WithEngine);
        // Has to be set before create(), because the bindings are evaluated there.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // a decimal comma shows the conversion
        QQmlComponent c(t.engine());
        c.setData("import QtQuick 2.12\n"
                  "QtObject {\n"
                  "  property string temp: app.tempDirectory()\n"
                  "  property bool mobile: app.isMobile()\n"
                  "  property string title: app.title\n"
                  "  property string hours: app.locd(\"1.50\")\n"
                  "  property int days: app.daysInMonth(new Date(2024, 1, 10))\n"
                  "}\n",
                  QUrl(QStringLiteral("qrc:/test/Probe.qml")));
        std::unique_ptr<QObject> o(c.create());
        // create() gives null when the document has errors, and the message then shows them.
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("temp").toString(), TApp::tempDirectory());
        QCOMPARE(o->property("title").toString(), QStringLiteral("Quillmar"));
        // JavaScript counts months from 0, so new Date(2024, 1, 10) is in February, which has 29
        // days in the leap year 2024. A shift by one month would give 31.
        QCOMPARE(o->property("days").toInt(), 29);
        QCOMPARE(o->property("mobile").toBool(), TApp::isMobile());
        // The text "1.50" has a decimal point, and German writes a comma. Under the C locale it
        // would come back looking the same and prove nothing.
        QCOMPARE(o->property("hours").toString(), QStringLiteral("1,50"));
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

// The include after this line brings in the moc output for the Q_OBJECT classes defined in this
// source file; without it their meta-object code would be missing at link time.
QUILLMAR_TEST_MAIN(TestTApp)
#include "tst_tapp.moc"
