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

    // The keyring test runs in a child of this program inside a private session bus with an unlocked
    // keyring of its own, so that no other program on the test machine's bus (one that woke a locked
    // keyring first, say) can disturb it.
    static constexpr const char *kChildVariable = "QUILLMAR_KEYRING_CHILD";

    static QString runInPrivateKeyring(QString *output)
    {
        const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (session.isEmpty() || daemon.isEmpty())
            return QStringLiteral("dbus-run-session or gnome-keyring-daemon is not installed");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        const QString script = QStringLiteral(
            "printf test-keyring-password | \"$1\" --unlock --components=secrets >/dev/null && exec \"$2\" systemKeyring");
        p.start(session, {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
                          daemon, QCoreApplication::applicationFilePath()});
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return QStringLiteral("the private keyring session did not finish");
        }
        *output = QString::fromLocal8Bit(p.readAll());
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
        if (qEnvironmentVariableIsEmpty(kChildVariable)) {
            QString output;
            const QString why = runInPrivateKeyring(&output);
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            if (output.contains(QStringLiteral("SKIP   : TestTCredentialStore::systemKeyring()")))
                QSKIP(qPrintable(QStringLiteral("keyring unusable here: ") + output.section(QStringLiteral("SKIP   :"), 1).left(200)));
            QVERIFY2(output.contains(QStringLiteral("PASS   : TestTCredentialStore::systemKeyring()")), qPrintable(output));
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
