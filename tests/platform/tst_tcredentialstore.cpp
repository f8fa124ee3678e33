#include "ttestenv.h"

#include "tcredentialstore.h"
#include "tkeychaincredentialstore.h"
#include "tmemorycredentialstore.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

class TestTCredentialStore : public QObject
{
    Q_OBJECT

private:

    // The keyring test runs in a child of this program inside a private session bus with an unlocked
    // keyring of its own, so that no other program on the test machine's bus (one that woke a locked
    // keyring first, say) can disturb it.
    static constexpr const char *kChildVariable = "QUILLMAR_KEYRING_CHILD";

    // Runs a command (by default this program again) inside a private session bus with childVariable set;
    // its merged output comes back in *output. The child's home, data, configuration, cache and run-time
    // folders are the private folder home, so a keyring daemon it starts (or the bus starts for it) keeps its
    // keyrings there and never reads or creates one in the data folder of the user running the tests. A reason
    // to skip when that cannot be done.
    static QString runInPrivateBus(const char *childVariable, const QStringList &command, const QString &home,
                                   QString *output)
    {
        const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (session.isEmpty())
            return QStringLiteral("dbus-run-session is not installed");
        const QString runtime = home + QStringLiteral("/run");
        if (!QDir().mkpath(runtime)
            || !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return QStringLiteral("no private run-time folder");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("GNOME_KEYRING_CONTROL"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(session, QStringList{QStringLiteral("--")} + command);
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return QStringLiteral("the private session did not finish");
        }
        *output = QString::fromLocal8Bit(p.readAll());
        return QString();
    }

    static QString runInPrivateKeyring(const QString &home, QString *output)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (daemon.isEmpty())
            return QStringLiteral("gnome-keyring-daemon is not installed");
        const QString script = QStringLiteral(
            "printf test-keyring-password | \"$1\" --unlock --components=secrets >/dev/null && exec \"$2\" systemKeyring");
        return runInPrivateBus(kChildVariable,
                               {QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), daemon,
                                QCoreApplication::applicationFilePath()},
                               home, output);
    }

    static bool anyFileContains(const QString &root, const QByteArray &needle)
    {
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle))
                return true;
        }
        return false;
    }

private slots:
    void memoryStore()
    {
        TMemoryCredentialStore store;
        QVERIFY(store.write(QStringLiteral("Connect/RirovazideUserPassword"), QStringLiteral("a;b\nc")));
        QCOMPARE(store.read(QStringLiteral("Connect/RirovazideUserPassword")), QStringLiteral("a;b\nc"));
        QVERIFY(store.write(QStringLiteral("Connect/RirovazideUserPassword"), QString()));
        QCOMPARE(store.read(QStringLiteral("Connect/RirovazideUserPassword")), QString());
    }

    void testsNeverUseTheUsersKeyring()
    {
        QVERIFY(dynamic_cast<TMemoryCredentialStore *>(TCredentialStore::instance()));
        TMemoryCredentialStore mine;
        TCredentialStore::setInstance(&mine);
        QCOMPARE(TCredentialStore::instance(), static_cast<TCredentialStore *>(&mine));
        TCredentialStore::setInstance(nullptr);
    }

    // A keyring service that is there but never answers costs one wait: later calls give up at once.
    void silentKeyringCostsOneWait()
    {
        if (!TKeychainCredentialStore::available())
            QSKIP("built without QtKeychain");
        constexpr const char *kSilentChild = "QUILLMAR_SILENT_KEYRING_CHILD";
        if (qEnvironmentVariableIsEmpty(kSilentChild)) {
            QString output;
            QTemporaryDir home;
            const QString why = runInPrivateBus(
                kSilentChild, {QCoreApplication::applicationFilePath(), QStringLiteral("silentKeyringCostsOneWait")},
                home.path(), &output);
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            QVERIFY2(output.contains(QStringLiteral("silent keyring: one wait")), qPrintable(output));
            return;
        }
        // The secret service's name on this private bus, owned by an object that takes every call and never
        // replies, as a keyring waiting on a prompt nobody answers does.
        class TSilentService : public QDBusVirtualObject
        {
        public:
            QString introspect(const QString &) const override { return QString(); }
            bool handleMessage(const QDBusMessage &, const QDBusConnection &) override { return true; }
        } silent;
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.secrets")));
        QVERIFY(bus.registerVirtualObject(QStringLiteral("/org/freedesktop/secrets"), &silent, QDBusConnection::SubPath));
        TKeychainCredentialStore store(QStringLiteral("QuillmarSilentTest"), 300);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(store.read(QStringLiteral("Stations/RirovazidePassword/S%1").arg(i)), QString());
        QVERIFY(!store.write(QStringLiteral("Connect/RirovazideUserPassword"), QStringLiteral("pw")));
        QCOMPARE(store.jobsStarted(), 1);
        QCOMPARE(store.lastError(), QStringLiteral("keyring did not answer"));
        // The job still waits on the silent service: leave without tearing the keyring thread down.
        std::printf("silent keyring: one wait\n");
        TTestEnv::exitNow(0);
    }

    void systemKeyring()
    {
        if (!TKeychainCredentialStore::available())
            QSKIP("built without QtKeychain");
        if (qEnvironmentVariableIsEmpty(kChildVariable)) {
            QString output;
            QTemporaryDir home;
            const QString why = runInPrivateKeyring(home.path(), &output);
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            if (output.contains(QStringLiteral("SKIP   : TestTCredentialStore::systemKeyring()")))
                QSKIP(qPrintable(QStringLiteral("keyring unusable here: ") + output.section(QStringLiteral("SKIP   :"), 1).left(200)));
            QVERIFY2(output.contains(QStringLiteral("PASS   : TestTCredentialStore::systemKeyring()")), qPrintable(output));
            // The daemon kept its login keyring in the private data folder, not in the user's.
            QVERIFY2(QFile::exists(home.path() + QStringLiteral("/data/keyrings/login.keyring")), qPrintable(output));
            return;
        }
        const QString service = QStringLiteral("QuillmarTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString secret = QStringLiteral("s3cret-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString key = QStringLiteral("Connect/RirovazideUserPassword");
        {
            TKeychainCredentialStore store(service);
            QVERIFY2(store.write(key, secret), qPrintable(store.lastError()));
        }
        {
            // A fresh store has no cache: the value comes back from the keyring itself.
            TKeychainCredentialStore store(service);
            QCOMPARE(store.read(key), secret);
            QVERIFY(store.remove(key));
        }
        {
            TKeychainCredentialStore store(service);
            QCOMPARE(store.read(key), QString());
        }
        // Never in a plain file of ours.
        QVERIFY(!anyFileContains(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                                 secret.toUtf8()));
    }
};

QUILLMAR_TEST_MAIN(TestTCredentialStore)
#include "tst_tcredentialstore.moc"
