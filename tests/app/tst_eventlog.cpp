#include "tdebuglines.h"
#include "tapp.h"
#include "ttestapp.h"
#include "ttestenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <atomic>

// The event log: carrying the previous run over at start, one stamped line per message of any thread.
class TestEventLog : public QObject
{
    Q_OBJECT

    // What is checked here is what the program logs (its event log, the masked lines): its debug lines are on
    // whatever rules the run was given.
    TDebugLines m_debugLines;
    TDebugLines m_testLines{"default"}; // the lines this test logs itself

private:
    static QString logPath() { return TApp::offlineStoragePath() + QStringLiteral("/EventLog.txt"); }

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), qint64(content.size()));
    }

    static QByteArray readLog()
    {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }

    static const QRegularExpression &initLine()
    {
        static const QRegularExpression re(
            QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d: Quillmar init \\(Quillmar v3\\.7\\.18\\)$"));
        return re;
    }

    // Filler of whole lines without the start-up marker, exactly n bytes long.
    static QByteArray filler(int n, char c = 'x')
    {
        QByteArray line = QByteArray("2024/01/01 00:00:00: ") + QByteArray(58, c) + '\n'; // 80 bytes
        QByteArray out;
        while (out.size() + line.size() <= n)
            out += line;
        out += QByteArray(n - out.size(), c);
        return out;
    }

private slots:
    void init()
    {
        QDir(TApp::offlineStoragePath()).removeRecursively();
    }

    void firstRunStartsWithInitLine()
    {
        {
            TTestApp t;
        }
        const QList<QByteArray> lines = readLog().split('\n');
        QVERIFY(lines.size() >= 4);
        QVERIFY2(initLine().match(QString::fromUtf8(lines.at(0))).hasMatch(), lines.at(0).constData());
        QVERIFY(lines.at(1).endsWith("Running on  \"" + QGuiApplication::platformName().toUtf8() + "\""));
        QVERIFY(lines.at(2).contains("Offline storage path: \"" + TApp::offlineStoragePath().toUtf8() + "\""));
        QVERIFY(lines.at(3).contains("System locale: \""));
    }

    void secondRunCarriesFirstRun()
    {
        {
            TTestApp t;
            qDebug("first run marker");
        }
        const QByteArray first = readLog();
        {
            TTestApp t;
            qDebug("second run marker");
        }
        const QByteArray log = readLog();
        QVERIFY(log.startsWith(first));
        const QByteArray rest = log.mid(first.size());
        QVERIFY2(rest.startsWith("\n\n"), rest.left(40).constData()); // the empty line between the runs
        const QList<QByteArray> secondLines = rest.mid(2).split('\n');
        QVERIFY(initLine().match(QString::fromUtf8(secondLines.at(0))).hasMatch());
        QVERIFY(rest.contains("second run marker"));
        QVERIFY(!rest.contains("first run marker"));

        // A third run keeps only the second one.
        {
            TTestApp t;
        }
        const QByteArray third = readLog();
        QVERIFY(!third.contains("first run marker"));
        QVERIFY(third.contains("second run marker"));
    }

    void rotation_data()
    {
        QTest::addColumn<QByteArray>("previous");
        QTest::addColumn<QByteArray>("carried");

        const QByteArray initText = "2024/03/05 14:07:11: Quillmar init (Quillmar v3.7.17)\nold line\n";
        {
            // 600000 bytes, the last start-up line within the last 500000: from its time stamp on.
            QByteArray before = filler(300000);
            QByteArray after = filler(600000 - 300000 - initText.size(), 'y');
            QTest::newRow("600k with init in window") << (before + initText + after) << (initText + after);
        }
        {
            // 600000 bytes, a start-up line only before the last 500000: exactly the last 500000 bytes.
            QByteArray content = initText + filler(600000 - initText.size(), 'z');
            QTest::newRow("600k without init in window") << content << content.right(500000);
        }
        {
            // Two runs in the file: only the last one is kept.
            QByteArray content = initText + "run one\n\n" + initText + "run two\n";
            QTest::newRow("two runs") << content << (initText + "run two\n");
        }
        {
            QByteArray content = "Quillmar init (Quillmar v3.7.17)\nno stamp before it\n";
            QTest::newRow("init at the very start") << content << content;
        }
        {
            QByteArray content = "short: Quillmar init\nx\n"; // found at 7, not after a full time stamp
            QTest::newRow("init too close to the start") << content << content;
        }
        QTest::newRow("empty file") << QByteArray() << QByteArray();
    }
    void rotation()
    {
        QFETCH(QByteArray, previous);
        QFETCH(QByteArray, carried);
        writeFile(logPath(), previous);
        {
            TTestApp t;
        }
        const QByteArray log = readLog();
        if (carried.isEmpty()) {
            QVERIFY(initLine().match(QString::fromUtf8(log.split('\n').at(0))).hasMatch());
            return;
        }
        QCOMPARE(log.left(carried.size()).size(), carried.size());
        QVERIFY2(log.left(carried.size()) == carried, "carried-over text differs");
        QCOMPARE(log.mid(carried.size(), 2), QByteArray("\n\n"));
        const QByteArray firstNew = log.mid(carried.size() + 2).split('\n').at(0);
        QVERIFY2(initLine().match(QString::fromUtf8(firstNew)).hasMatch(), firstNew.constData());
    }

    void leftoverFilesDeleted()
    {
        const QString dir = TApp::offlineStoragePath();
        writeFile(dir + "/EventLog_01.txt", "stale one\n");
        writeFile(dir + "/EventLog_02.txt", "stale two\n");
        writeFile(dir + "/Other.txt", "keep me\n");
        {
            TTestApp t;
            QCOMPARE(QFileInfo(t->eventLogFilePath()).fileName(), QStringLiteral("EventLog.txt"));
        }
        QVERIFY(!QFile::exists(dir + "/EventLog_01.txt"));
        QVERIFY(!QFile::exists(dir + "/EventLog_02.txt"));
        QVERIFY(QFile::exists(dir + "/Other.txt"));
        QVERIFY(!readLog().contains("stale"));
    }

    void threadsWriteWholeLines()
    {
        constexpr int kLinesPerThread = 400;
        {
            TTestApp t;
            auto writer = [](char tag) {
                const QByteArray payload(300, tag);
                for (int i = 0; i < kLinesPerThread; ++i)
                    qDebug("%c-%d-%s", tag, i, payload.constData());
            };
            QThread *a = QThread::create(writer, 'A');
            QThread *b = QThread::create(writer, 'B');
            // The notice comes in the writing thread itself, before its qDebug returns, so once both threads
            // have ended every notice is counted: no waiting on the clock. Counted atomically, as the two
            // threads notify at once (a signal spy's list is not safe for that and may drop one).
            std::atomic<int> notices[2] = {{0}, {0}};
            const QMetaObject::Connection counting = connect(t.app(), &TApp::eventLogUpdated, t.app(), [&notices, a, b] {
                if (QThread::currentThread() == a)
                    ++notices[0];
                else if (QThread::currentThread() == b)
                    ++notices[1];
            }, Qt::DirectConnection);
            a->start();
            b->start();
            QVERIFY(a->wait(30000));
            QVERIFY(b->wait(30000));
            disconnect(counting);
            QCOMPARE(notices[0].load(), kLinesPerThread);
            QCOMPARE(notices[1].load(), kLinesPerThread);
            delete a;
            delete b;
        }
        const QRegularExpression line(
            QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d: ([AB])-(\\d+)-([AB]{300})$"));
        int counts[2] = {0, 0};
        const QList<QByteArray> lines = readLog().split('\n');
        for (const QByteArray &l : lines) {
            if (!l.contains("-") || l.contains("Quillmar init") || !(l.contains(": A-") || l.contains(": B-")))
                continue;
            const auto m = line.match(QString::fromUtf8(l));
            QVERIFY2(m.hasMatch(), l.left(80).constData());
            QCOMPARE(m.captured(3), QString(300, m.captured(1).at(0)));
            ++counts[m.captured(1) == QLatin1String("A") ? 0 : 1];
        }
        QCOMPARE(counts[0], kLinesPerThread);
        QCOMPARE(counts[1], kLinesPerThread);
    }

    void handlerChainsAndIsRemoved()
    {
        {
            TTestApp t;
            // The handler in force before (QtTest's) still sees every message.
            QTest::ignoreMessage(QtWarningMsg, "chained warning");
            qWarning("chained warning");
            QVERIFY(readLog().contains(": chained warning\n"));
        }
        // Gone with the application object: later messages no longer reach the file.
        QTest::ignoreMessage(QtWarningMsg, "after the end");
        qWarning("after the end");
        QVERIFY(!readLog().contains("after the end"));
        const QtMessageHandler current = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(current);
        QVERIFY(current != &TEventLogWriter::messageHandler);
    }
};

QUILLMAR_TEST_MAIN(TestEventLog)
#include "tst_eventlog.moc"
