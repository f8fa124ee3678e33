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

#include <unistd.h>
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

    enum Display { Offscreen, NoDisplay };

    static QProcessEnvironment environment(const QString &root, Display display = Offscreen, int quitAfterMs = 300)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLMAR_ROOT"), root);
        env.insert(QStringLiteral("QUILLMAR_QUIT_AFTER_MS"), QString::number(quitAfterMs));
        if (display == Offscreen) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}|%{category}|%{message}"));
        // The program's own logging defaults, whatever rules this run was given: what it logs is checked.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        env.remove(QStringLiteral("QT_LOGGING_CONF"));
        return env;
    }

    static Run run(const QStringList &args, const QString &root, Display display = Offscreen,
                   const QString &prog = program())
    {
        return run(args, root, environment(root, display), prog);
    }

    static Run run(const QStringList &args, const QString &root, const QProcessEnvironment &env,
                   const QString &prog = program())
    {
        QProcess p;
        p.setProcessEnvironment(env);
        // Started from a folder of its own, as from a desktop entry: nothing may depend on where that is.
        p.setWorkingDirectory(root);
        p.start(prog, args);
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
        QFile log(env.value(QStringLiteral("QUILLMAR_ROOT")) + QStringLiteral("/OfflineStorage/EventLog.txt"));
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

    // Help and version need no display and print nothing but their text; options of other platforms are not
    // offered.
    void helpAndVersionWithoutDisplay()
    {
        QTemporaryDir root;
        const Run help = run({QStringLiteral("--help")}, root.path(), NoDisplay);
        QCOMPARE(help.status, QProcess::NormalExit);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.messages.isEmpty(), qPrintable(help.messages.join(QLatin1Char('\n'))));
        QVERIFY2(help.out.startsWith(QLatin1String("Usage: ")), qPrintable(help.out));
        for (const char *expected : {"--recent <file>", "Load recent data from csv <file>", "--help", "--version"})
            QVERIFY2(help.out.contains(QLatin1String(expected)), expected);
        for (const char *gone : {"--angle", "--softopengl", "--scripttest", "--scriptsave", "--wifi", "--usb",
                                 "--serial", "--station"})
            QVERIFY2(!help.out.contains(QLatin1String(gone)), gone);
        // Nothing was made in the data folder.
        QVERIFY(!QFileInfo::exists(root.path() + QStringLiteral("/OfflineStorage")));

        const Run version = run({QStringLiteral("--version")}, root.path(), NoDisplay);
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(version.messages.isEmpty(), qPrintable(version.messages.join(QLatin1Char('\n'))));
        QCOMPARE(version.out, QStringLiteral("quillmar 3.7.18\n"));

        const Run gone = run({QStringLiteral("--wifi")}, root.path());
        QCOMPARE(gone.status, QProcess::NormalExit);
        QVERIFY(gone.exitCode != 0);
    }

    // The terminal stays quiet unless logging rules ask for more; the event log keeps every line.
    void quietByDefault()
    {
        QTemporaryDir root;
        QProcessEnvironment env = environment(root.path());
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        env.remove(QStringLiteral("QT_LOGGING_CONF"));
        const Run quiet = run({}, root.path(), env);
        QCOMPARE(quiet.exitCode, 0);
        for (const QString &m : quiet.messages)
            QVERIFY2(!m.startsWith(QLatin1String("debug|")) && !m.startsWith(QLatin1String("info|")), qPrintable(m));
        QVERIFY(quiet.log.contains("Quillmar init"));
        QVERIFY(quiet.log.contains("Offline storage path"));

        QTemporaryDir root2;
        env = environment(root2.path());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quillmar.app.debug=true"));
        const Run asked = run({}, root2.path(), env);
        QCOMPARE(asked.exitCode, 0);
        QVERIFY(asked.messages.contains(QStringLiteral("debug|quillmar.app|Quillmar init (Quillmar v3.7.18)")));
    }

    // A recent data file that is missing or cannot be read is a clear error before anything is opened.
    void recentFileMustBeReadable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        if (::geteuid() != 0) // root reads any file
            QTest::newRow("unreadable") << "unreadable";
    }

    void recentFileMustBeReadable()
    {
        QFETCH(QString, kind);
        QTemporaryDir root;
        QTemporaryDir files;
        QString path = files.filePath(QStringLiteral("recent.csv"));
        if (kind == QLatin1String("folder")) {
            QDir().mkpath(path);
        } else if (kind == QLatin1String("unreadable")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            QFile::setPermissions(path, QFileDevice::WriteOwner);
        }
        const Run r = run({QStringLiteral("--recent"), path}, root.path());
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 2);
        const QString all = r.messages.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("The recent data file \"%1\"").arg(path)), qPrintable(all));
        QVERIFY(r.log.isEmpty()); // nothing was opened
    }

    // One program per data folder: a second start on the same folder says so and ends; another folder runs.
    void secondStartOnTheSameFolder()
    {
        QTemporaryDir root;
        QProcess first;
        first.setProcessEnvironment(environment(root.path(), Offscreen, 6000));
        first.start(program(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(root.path() + QStringLiteral("/OfflineStorage/EventLog.txt")),
                                 30000);
        const Run second = run({}, root.path());
        QCOMPARE(second.status, QProcess::NormalExit);
        QCOMPARE(second.exitCode, 1);
        QVERIFY2(second.messages.join(QLatin1Char('\n')).contains(QStringLiteral("already running")),
                 qPrintable(second.messages.join(QLatin1Char('\n'))));
        QTemporaryDir other;
        QCOMPARE(run({}, other.path()).exitCode, 0);
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        // The first one's event log was not touched by the second.
        QFile log(root.path() + QStringLiteral("/OfflineStorage/EventLog.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll().count("Quillmar init"), 1);
        // After it ended the folder is free again.
        QCOMPARE(run({}, root.path()).exitCode, 0);
    }

    // A program without its packaged sensor catalogue says so and leaves no empty catalogue behind.
    void missingCatalogue()
    {
        QTemporaryDir root;
        QTemporaryDir package;
        const QString copy = package.filePath(QStringLiteral("quillmar"));
        QVERIFY(QFile::copy(program(), copy));
        const Run r = run({}, root.path(), Offscreen, copy);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 1);
        const QString all = r.messages.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("sensors catalogue of this installation is missing")), qPrintable(all));
        QVERIFY(!QFileInfo::exists(root.path() + QStringLiteral("/OfflineStorage/Sensors.sqlite")));
    }

    // The phone layouts on this desktop change what the pages show, never where the packaged files are found.
    void phoneLayoutsFindThePackagedFiles()
    {
        QTemporaryDir root;
        QProcessEnvironment env = environment(root.path());
        env.insert(QStringLiteral("QUILLMAR_MOBILE"), QStringLiteral("1"));
        const Run r = run({}, root.path(), env);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 0);
        const QStringList bad = badMessages(r.messages);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
        QVERIFY(QFileInfo::exists(root.path() + QStringLiteral("/OfflineStorage/Sensors.sqlite")));
    }

    void unknownOptionFails()
    {
        QTemporaryDir root;
        const Run r = run({QStringLiteral("--no-such-option")}, root.path());
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY(r.exitCode != 0);
    }

    // The script words end the program without a window: nothing of the user interface's start-up runs.
    void scriptModeEndsWithoutWindow_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("scripttest") << QStringList{"scripttest"};
        QTest::newRow("scripttest with its file") << QStringList{"scripttest", "tasks.txt"};
        QTest::newRow("scriptsave") << QStringList{"scriptsave"};
    }
    void scriptModeEndsWithoutWindow()
    {
        QFETCH(QStringList, args);
        QTemporaryDir root;
        const Run r = run(args, root.path());
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(!QFileInfo::exists(root.path() + QStringLiteral("/OfflineStorage/Stations.sqlite")));
        const QStringList bad = badMessages(r.messages);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    }

    void recentSetsRecentDataFile_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("set");
        QTest::newRow("none") << QStringList{"quillmar"} << false;
        QTest::newRow("recent") << QStringList{"quillmar", "--recent", "FILE"} << true;
        QTest::newRow("recent=") << QStringList{"quillmar", "--recent=FILE"} << true;
    }
    void recentSetsRecentDataFile()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, set);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("recent.csv"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        args.replaceInStrings(QStringLiteral("FILE"), file);
        TTestApp t;
        QCommandLineParser parser;
        TCommandLine::addOptions(parser);
        QVERIFY2(parser.parse(args), qPrintable(parser.errorText()));
        QString error;
        QVERIFY(TCommandLine::apply(parser, t.app(), &error));
        QCOMPARE(t->recentDataFile(), set ? file : QString());
        QVERIFY(error.isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
