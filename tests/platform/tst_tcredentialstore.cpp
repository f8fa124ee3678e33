#include "ttestenv.h"

#include "tcredentialstore.h"
#include "tkeychaincredentialstore.h"
#include "tmemorycredentialstore.h"

#include <QApplication>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>
#include <QtTest>

class TestTCredentialStore : public QObject
{
    Q_OBJECT

private:

    // Starts an unlocked Secret Service on the session bus; an empty text when it runs, else why not.
    static QString startKeyring()
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return QStringLiteral("no session bus (run the tests under dbus-run-session)");
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (daemon.isEmpty())
            return QStringLiteral("gnome-keyring-daemon is not installed");
        QProcess p;
        p.start(daemon, {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!p.waitForStarted(5000))
            return QStringLiteral("gnome-keyring-daemon did not start");
        p.write("test-keyring-password");
        p.closeWriteChannel();
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return QStringLiteral("gnome-keyring-daemon could not unlock: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return QString();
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

    void systemKeyring()
    {
        if (!TKeychainCredentialStore::available())
            QSKIP("built without QtKeychain");
        const QString why = startKeyring();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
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
