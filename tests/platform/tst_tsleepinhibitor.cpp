/*
 * Drives TSleepInhibitor against a fake screen saver service on a private bus and checks which
 * calls reach it. initTestCase starts the daemon and opens two named connections to it, one
 * offering the fake and one handed to TSleepInhibitor by name. The fake answers in its own thread
 * and records each call under a mutex, and the tests poll those records from the main thread. The
 * inhibitor's state and connection name are static, so each test ends with sleep allowed and the
 * "client" name in place.
 */
#include "ttestenv.h"

#include "tdesktopshareutils.h"
#include "tsleepinhibitor.h"

#include <QApplication>
#include <QDBusConnection>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <memory>

// A screen saver service as desktops offer it, answering in its own thread.
class TFakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Mutable so that the const readers can lock it; the slots write the lists in the service
    // thread.
    mutable QMutex mutex;
    QStringList inhibits;
    QList<uint> releases;

    QStringList inhibitCalls() const
    {
        QMutexLocker lock(&mutex);
        return inhibits;
    }
    QList<uint> releaseCalls() const
    {
        QMutexLocker lock(&mutex);
        return releases;
    }

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        QMutexLocker lock(&mutex);
        inhibits << application + QLatin1Char('|') + reason;
        // A fixed cookie lets the tests recognise a release that hands back exactly what was
        // answered here.
        return 4711;
    }
    void UnInhibit(uint cookie)
    {
        QMutexLocker lock(&mutex);
        releases << cookie;
    }
};

// Runs against a private bus daemon of its own (never the user's session), started and ended by the test.
class TestTSleepInhibitor : public QObject
{
    Q_OBJECT

private:
    QProcess m_daemon;
    QThread m_serviceThread;
    TFakeScreenSaver *m_fake = nullptr;

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        // --nofork keeps the daemon as this direct child, so terminate() reaches it later;
        // --print-address=1 writes its address to standard output, where readLine() picks it up.
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address=1")});
        QVERIFY(m_daemon.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 10000);
        const QString address = QString::fromLatin1(m_daemon.readLine()).trimmed();
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("fake-service"));
        QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("client"));
        QVERIFY(service.isConnected());
        QVERIFY(client.isConnected());
        // Created without a parent, since an object with a parent cannot be moved to another
        // thread.
        m_fake = new TFakeScreenSaver;
        m_fake->moveToThread(&m_serviceThread);
        m_serviceThread.start();
        // The object is registered before the service name, so whoever sees the name also finds
        // the object. Only slots are exported, which keeps the two readers off the bus.
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), m_fake,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        TSleepInhibitor::setConnectionName(QStringLiteral("client"));
    }

    void cleanupTestCase()
    {
        TSleepInhibitor::setInhibited(false, QString());
        TSleepInhibitor::setConnectionName(QString());
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-service"));
        // The thread has to finish before the fake living in it is deleted from here.
        m_serviceThread.quit();
        m_serviceThread.wait(5000);
        delete m_fake;
        // After a skipped start there is no process to end, and m_fake is still null.
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            m_daemon.waitForFinished(5000);
        }
    }

    void inhibitsOnceAndReleasesWithItsCookie()
    {
        TSleepInhibitor::setInhibited(true, QStringLiteral("Working with a station"));
        TSleepInhibitor::setInhibited(true, QStringLiteral("again"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fake->inhibitCalls().size(), 1, 10000);
        QVERIFY(m_fake->inhibitCalls().first().endsWith(QStringLiteral("|Working with a station")));
        QTest::qWait(100); // the answer with the cookie arrives
        TSleepInhibitor::setInhibited(false, QString());
        // Compares the whole list, so no earlier test may have released anything.
        QTRY_COMPARE_WITH_TIMEOUT(m_fake->releaseCalls(), QList<uint>{4711}, 10000);
        QVERIFY(!TSleepInhibitor::isInhibited());
    }

    void releaseBeforeAnswerIsCarriedOutLater()
    {
        // Counts from what is already recorded: after the test above that is 1, so the wait is for
        // 2.
        const int before = m_fake->releaseCalls().size();
        TSleepInhibitor::setInhibited(true, QStringLiteral("short"));
        TSleepInhibitor::setInhibited(false, QString()); // the answer has not arrived yet
        QTRY_COMPARE_WITH_TIMEOUT(m_fake->releaseCalls().size(), before + 1, 10000);
    }

    void withoutBusNothingHappens()
    {
        TSleepInhibitor::setConnectionName(QStringLiteral("no-such-connection"));
        TSleepInhibitor::setInhibited(true, QStringLiteral("x"));
        // The state tells what was asked for, even with no bus to carry it out.
        QVERIFY(TSleepInhibitor::isInhibited());
        TSleepInhibitor::setInhibited(false, QString());
        TSleepInhibitor::setConnectionName(QStringLiteral("client"));
    }

    // A command ending inside a longer job (a transmission wait, an upgrade) must not let the session sleep
    // while that job still asks it to stay awake; an owner going away lets go of what it held.
    void staysAwakeUntilTheLastHolderLetsGo()
    {
        TSleepInhibitor::setConnectionName(QStringLiteral("no-such-connection"));
        TDesktopShareUtils wait;
        auto command = std::make_unique<TDesktopShareUtils>();
        wait.preventSleep(true);
        command->preventSleep(true);
        command->preventSleep(false);
        QVERIFY(TSleepInhibitor::isInhibited());
        // A plain counter would go 2, 1, 0 here and let the session sleep although wait still
        // holds.
        command->preventSleep(false); // a second release of the same holder changes nothing
        QVERIFY(TSleepInhibitor::isInhibited());
        command->preventSleep(true);
        wait.preventSleep(false);
        QVERIFY(TSleepInhibitor::isInhibited());
        // Destroyed while still holding, with no preventSleep(false) before it.
        command.reset();
        QVERIFY(!TSleepInhibitor::isInhibited());
        TSleepInhibitor::setConnectionName(QStringLiteral("client"));
    }
};

QUILLMAR_TEST_MAIN(TestTSleepInhibitor)
#include "tst_tsleepinhibitor.moc"
