/*
 * Runs its own binary again as a child process to check what happens when an exception escapes an
 * event handler, and in which order the application-wide objects are deleted. An environment
 * variable carries the mode: main sees it and hands over to runChild instead of starting the
 * tests. The parent then judges the child from outside, by its exit status, its standard output
 * and the event log it leaves under a root folder both sides know.
 */
#include "qapplicationwithexceptiontrap.h"
#include "tapp.h"
#include "ttestenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <stdexcept>

// Receives the queued calls that throw.
class TThrower : public QObject
{
    Q_OBJECT
public slots:
    void throwStd() { throw std::runtime_error("station reply out of range"); }
    // An int has no what() text, so the logged line is expected to say <unknown> in place of a
    // reason.
    void throwOther() { throw 42; }
};

// Prints its name when deleted, so the order of teardown can be read from the output.
class TNoisy
{
public:
    explicit TNoisy(const char *name)
        : m_name(name)
    {
    }
    ~TNoisy()
    {
        std::printf("deleted %s\n", m_name);
        // Standard output is a pipe here and so buffered; flushing hands each line over at once,
        // even if the process ends abnormally later.
        std::fflush(stdout);
    }

private:
    const char *m_name;
};

// The exception trap and the ownership of the application-wide objects. Each case runs this program again
// as a child with its own application instance (an escaped exception ends the process by design).
class TestExceptionTrap : public QObject
{
    Q_OBJECT

public:
    static int runChild(const QString &mode, int argc, char **argv)
    {
        QApplicationWithExceptionTrap a(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18"));
        // Set before any TApp exists, so that the event log lands in the folder the parent reads.
        TApp::setRootOverride(qEnvironmentVariable("QUILLMAR_CHILD_ROOT"));
        if (mode == QLatin1String("order")) {
            using O = QApplicationWithExceptionTrap;
            // Handed over in start-up's order; deleted in the fixed teardown order.
            auto *app = new TApp();
            O::own(O::Application, app);
            O::own(O::ScheduleChoices, new TNoisy("schedule choices"));
            O::own(O::AppMenu, new TNoisy("menu"));
            O::own(O::ScreenMetrics, new TNoisy("screen metrics"));
            O::own(O::StationsDatabase, new TNoisy("stations database"));
            O::own(O::StationSettingsModel, new TNoisy("station model"));
            O::own(O::SensorsModel, new TNoisy("sensors model"));
            O::own(O::Corvane3, new TNoisy("corvane3"));
            // TApp prints nothing of its own when deleted, so its destroyed signal supplies the
            // line.
            QObject::connect(app, &QObject::destroyed, [] {
                std::printf("deleted application\n");
                std::fflush(stdout);
            });
            O::deleteOwned(O::StationsDatabase); // deleted early (start-up failure path): never twice
            O::deleteOwned(O::StationsDatabase);
            // The event loop never runs in this mode: the objects still owned go after this
            // return, as the local application object is destroyed.
            return 0;
        }
        auto *app = new TApp();
        QApplicationWithExceptionTrap::own(QApplicationWithExceptionTrap::Application, app);
        app->init(nullptr);
        TThrower thrower;
        thrower.setObjectName(QStringLiteral("thrower"));
        // Queued, so the slot runs from a QMetaCallEvent inside exec(); a direct call would throw
        // here, outside event delivery.
        QMetaObject::invokeMethod(&thrower, mode == QLatin1String("std") ? "throwStd" : "throwOther",
                                  Qt::QueuedConnection);
        // If the exception does not end the process, exit code 3 does after 20 seconds, well
        // within the parent's 60 second wait.
        QTimer::singleShot(20000, &a, [] { QCoreApplication::exit(3); });
        return a.exec();
    }

private:
    QTemporaryDir m_root;

    // The process belongs to this test object, so callers don't delete it. A timeout is not
    // reported here; it shows as a state other than NotRunning.
    QProcess *runChildProcess(const QString &mode)
    {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLMAR_TRAP_CHILD"), mode);
        env.insert(QStringLiteral("QUILLMAR_CHILD_ROOT"), m_root.path());
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), QStringList());
        p->waitForFinished(60000);
        return p;
    }

private slots:
    void escapedException_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("line");
        QTest::newRow("std exception")
            << "std" << "Error station reply out of range sending event QMetaCallEvent to object thrower (TThrower)";
        QTest::newRow("other exception")
            << "other" << "Error <unknown> sending event QMetaCallEvent to object thrower (TThrower)";
    }
    void escapedException()
    {
        QFETCH(QString, mode);
        QFETCH(QString, line);
        // Both rows share the root, so the previous row's log must go or its fatal line could be
        // counted too.
        QDir(m_root.path()).removeRecursively();
        QProcess *p = runChildProcess(mode);
        QCOMPARE(p->state(), QProcess::NotRunning);
        QCOMPARE(p->exitStatus(), QProcess::CrashExit); // the fatal message ends the process abnormally

        QFile log(m_root.path() + QStringLiteral("/OfflineStorage/EventLog.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList fatal;
        for (const QString &l : lines) {
            if (l.contains(QLatin1String("sending event")))
                fatal << l;
        }
        QCOMPARE(fatal.size(), 1);
        // The stamp "2024/01/01 00:00:00: " takes 10 + 1 + 8 + 2 = 21 characters; the message
        // follows.
        QCOMPARE(fatal.first().mid(21), line);
        QVERIFY(lines.last().contains(QLatin1String("sending event"))); // nothing after it
    }

    void ownedObjectsDeletedInOrder()
    {
        QProcess *p = runChildProcess(QStringLiteral("order"));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        const QStringList out = QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The early deletion comes first, and just once; the rest is the reverse of the order in
        // which runChild handed them over.
        QCOMPARE(out, (QStringList{"deleted stations database", "deleted corvane3", "deleted sensors model",
                                   "deleted station model", "deleted screen metrics", "deleted menu",
                                   "deleted schedule choices", "deleted application"}));
    }
};

int main(int argc, char *argv[])
{
    // Decided before a QApplication is made, since a process may hold only one and the child
    // creates its own.
    const QString mode = qEnvironmentVariable("QUILLMAR_TRAP_CHILD");
    if (!mode.isEmpty())
        return TestExceptionTrap::runChild(mode, argc, argv);
    QApplication app(argc, argv);
    TTestEnv env;
    TestExceptionTrap tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_qapplicationwithexceptiontrap.moc"
