#include "tapp.h"
#include "tcommandline.h"
#include "tmessageguard.h"
#include "ttestapp.h"
#include "ttestenv.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <utime.h>

// Start-up as the user meets it: the built program is run offscreen in an isolated root and ends itself
// through its ordinary exit path (QUILLMAR_QUIT_AFTER_MS).
class TestStartup : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        int exitCode = -1;
        QProcess::ExitStatus status = QProcess::CrashExit;
        QString out;
        QStringList messages; // "type|category|message"
        QByteArray log;
    };

    static QString program() { return QStringLiteral(QUILLMAR_BUILD_DIR "/quillmar"); }

    static Run run(const QStringList &args, const QString &root)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLMAR_ROOT"), root);
        env.insert(QStringLiteral("QUILLMAR_QUIT_AFTER_MS"), QStringLiteral("300"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}|%{category}|%{message}"));
        p.setProcessEnvironment(env);
        p.start(program(), args);
        Run r;
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            r.out = QStringLiteral("did not end");
            return r;
        }
        r.exitCode = p.exitCode();
        r.status = p.exitStatus();
        r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.messages = QString::fromLocal8Bit(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QFile log(root + QStringLiteral("/OfflineStorage/EventLog.txt"));
        if (log.open(QIODevice::ReadOnly))
            r.log = log.readAll();
        return r;
    }

    // Warnings that count against start-up: our own categories and QML, as the shared guard judges them.
    static QStringList badMessages(const QStringList &messages)
    {
        QStringList bad;
        for (const QString &m : messages) {
            const QStringList parts = m.split(QLatin1Char('|'));
            if (parts.size() < 3)
                continue;
            const QString type = parts.at(0);
            const QtMsgType t = type == QLatin1String("warning")    ? QtWarningMsg
                                : type == QLatin1String("critical") ? QtCriticalMsg
                                : type == QLatin1String("fatal")    ? QtFatalMsg
                                                                     : QtDebugMsg;
            const QByteArray category = parts.at(1).toUtf8();
            // A machine without a keyring service cannot read the stored relay password; that is reported
            // by design and is no fault of start-up.
            if (category == "quillmar.platform.credentials" && m.contains(QLatin1String("Reading credential")))
                continue;
            if (TMessageGuard::isWatched(t, category.constData(), parts.mid(2).join(QLatin1Char('|'))))
                bad << m;
        }
        return bad;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(program()), qPrintable(program() + " is not built"));
    }

    void startsWithoutArguments()
    {
        QTemporaryDir root;
        const Run r = run({}, root.path());
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 0);
        const QStringList bad = badMessages(r.messages);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));

        // The event log begins with this run's start-up lines.
        const QList<QByteArray> lines = r.log.split('\n');
        QVERIFY(lines.size() > 4);
        QVERIFY2(lines.at(0).mid(21) == "Quillmar init (Quillmar v3.7.18)", lines.at(0).constData());
        QVERIFY(lines.at(1).mid(21).startsWith("Running on  \""));
        QVERIFY(lines.at(2).mid(21).startsWith("Offline storage path: \"" + root.path().toUtf8()));
        QVERIFY(lines.at(3).mid(21).startsWith("System locale: \""));
        // Nothing landed outside the root, and the temporary folder was emptied at start.
        QVERIFY(QFileInfo(root.path() + QStringLiteral("/OfflineStorage")).isDir());
        QVERIFY(!QFileInfo::exists(root.path() + QStringLiteral("/OfflineStorage/temp")));
    }

    void sensorsDatabaseFailureEndsWithOne()
    {
        const QString packaged = QStringLiteral(QUILLMAR_BUILD_DIR "/Documents/Sensors.sqlite");
        if (!QFile::exists(packaged))
            QSKIP("the packaged sensors database is not built");
        // An old working copy that cannot be replaced by the newer packaged one: a folder in its place.
        QTemporaryDir root;
        const QString working = root.path() + QStringLiteral("/OfflineStorage/Sensors.sqlite");
        QVERIFY(QDir().mkpath(working + QStringLiteral("/locked")));
        const utimbuf year2000{946684800, 946684800};
        QCOMPARE(::utime(QFile::encodeName(working).constData(), &year2000), 0);

        const Run r = run({}, root.path());
        QCOMPARE(r.status, QProcess::NormalExit); // no crash, no double deletion
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.log.contains("Quillmar init"));
        QVERIFY(!r.log.contains("Failed loading the main window")); // ended at the sensors database
    }

    void optionsWithoutEffectStillStart()
    {
        QTemporaryDir root;
        QDir().mkpath(root.path() + QStringLiteral("/OfflineStorage/temp/old"));
        const Run r = run({QStringLiteral("--scripttest"), QStringLiteral("x.py"), QStringLiteral("--scriptsave"),
                           QStringLiteral("--wifi"), QStringLiteral("--station"), QStringLiteral("North")},
                          root.path());
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(!QFileInfo::exists(root.path() + QStringLiteral("/OfflineStorage/temp/old")));
    }

    void helpPrintsAndExitsZero()
    {
        QTemporaryDir root;
        const Run r = run({QStringLiteral("--help")}, root.path());
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 0);
        for (const char *expected : {"--angle", "--softopengl", "--recent <file>", "Load recent data from csv <file>",
                                     "--scripttest <file>", "--usbid <device-id>", "--serial <port>",
                                     "--station <name>", "--help"})
            QVERIFY2(r.out.contains(QLatin1String(expected)), expected);
    }

    void unknownOptionFails()
    {
        QTemporaryDir root;
        const Run r = run({QStringLiteral("--no-such-option")}, root.path());
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY(r.exitCode != 0);
    }

    void recentSetsRecentDataFile_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("recent");
        QTest::newRow("none") << QStringList{"quillmar"} << QString();
        QTest::newRow("recent") << QStringList{"quillmar", "--recent", "/data/recent.csv"} << "/data/recent.csv";
        QTest::newRow("with script options")
            << QStringList{"quillmar", "--scripttest", "s.py", "--recent=r.csv", "--wifi"} << "r.csv";
    }
    void recentSetsRecentDataFile()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, recent);
        TTestApp t;
        QCommandLineParser parser;
        TCommandLine::addOptions(parser);
        QVERIFY2(parser.parse(args), qPrintable(parser.errorText()));
        TCommandLine::apply(parser, t.app());
        QCOMPARE(t->recentDataFile(), recent);
    }
};

QUILLMAR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
