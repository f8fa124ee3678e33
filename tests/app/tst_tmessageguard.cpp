/*
 * Checks TMessageGuard at two levels: the static rule isWatched(), fed from a table of types,
 * categories and texts, and live guards that see real log output. One live test logs from a second
 * thread and reads the result with unexpected(); the other lets a QML engine raise a warning and
 * then looks for it in the event log file. In both, expect() comes before the message it is to
 * tolerate.
 */
#include "tapp.h"
#include "tmessageguard.h"
#include "ttestapp.h"
#include "ttestenv.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QThread>
#include <QtTest>

namespace {
// The name starts with "quillmar." like the program's own categories in the table below, so its
// warnings count.
Q_LOGGING_CATEGORY(lcProbe, "quillmar.probe")
}

// The shared guard that every test may install: which messages count against a test, and that it sees
// them whether it sits above or below the application object's event-log handler.
class TestMessageGuard : public QObject
{
    Q_OBJECT

private:
    // Logs from another thread, so the guard records instead of failing the running test at once.
    static void logElsewhere(const std::function<void()> &log)
    {
        QThread *t = QThread::create(log);
        t->start();
        // On a timeout QVERIFY leaves the function before the delete, since destroying a QThread
        // that still runs aborts the program.
        QVERIFY(t->wait(10000));
        delete t;
    }

private slots:
    void watched_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("watched");
        QTest::newRow("own warning") << int(QtWarningMsg) << "quillmar.link" << "lost" << true;
        QTest::newRow("own critical") << int(QtCriticalMsg) << "quillmar.db" << "x" << true;
        QTest::newRow("own debug") << int(QtDebugMsg) << "quillmar.link" << "x" << false;
        QTest::newRow("qml category") << int(QtWarningMsg) << "qml" << "x" << true;
        // The category "default" does not settle it: this row and the next are watched because of
        // the document address in their text, while "something" in the last row is not.
        QTest::newRow("engine message")
            << int(QtWarningMsg) << "default" << "qrc:/qml/Main.qml:12:5: ReferenceError: ui is not defined" << true;
        QTest::newRow("file document") << int(QtWarningMsg) << "default" << "file:///a/B.qml:3: x" << true;
        QTest::newRow("other library") << int(QtWarningMsg) << "qt.network.ssl" << "x" << false;
        QTest::newRow("plain default") << int(QtWarningMsg) << "default" << "something" << false;
    }
    void watched()
    {
        QFETCH(int, type);
        QFETCH(QString, category);
        QFETCH(QString, message);
        QFETCH(bool, watched);
        const QByteArray cat = category.toUtf8();
        QCOMPARE(TMessageGuard::isWatched(QtMsgType(type), cat.constData(), message), watched);
    }

    void recordsAndTolerates()
    {
        TMessageGuard guard;
        guard.expect(QRegularExpression(QStringLiteral("^station gone$")));
        logElsewhere([] { qCWarning(lcProbe, "station gone"); });
        QVERIFY(guard.unexpected().isEmpty());
        logElsewhere([] { qCWarning(lcProbe, "station gone"); }); // tolerated once only
        logElsewhere([] { qCDebug(lcProbe, "chatter"); });
        // One expectation covers one message, so the second warning is left over. The debug line
        // is not recorded, which leaves a single entry of the form "category: text".
        QCOMPARE(guard.unexpected(), QStringList{"quillmar.probe: station gone"});
        // Without this the leftover entry would make the next check fail.
        guard.clear();
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    void seesQmlWarningsBesideTheEventLog()
    {
        TMessageGuard guard;
        TTestApp t(TTestApp::WithEngine);
        guard.expect(QRegularExpression(QStringLiteral("ReferenceError: noSuchThing is not defined")));
        QQmlComponent c(t.engine());
        // The unknown name breaks only the binding, so create() still gives an object and the
        // error comes out as a warning. The qrc:/ URL puts a document address into that warning.
        c.setData("import QtQuick 2.12\nQtObject { property int x: noSuchThing }\n",
                  QUrl(QStringLiteral("qrc:/probe/Probe.qml")));
        std::unique_ptr<QObject> o(c.create());
        QVERIFY(o);
        QUILLMAR_VERIFY_NO_WARNINGS(guard); // the one warning was expected
        // ... and the event log got it too.
        QFile log(t->eventLogFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("noSuchThing is not defined"));
    }
};

QUILLMAR_TEST_MAIN(TestMessageGuard)
#include "tst_tmessageguard.moc"
