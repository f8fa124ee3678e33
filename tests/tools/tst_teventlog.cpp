#include "tdebuglines.h"
#include "ttestenv.h"

#include "teventlog.h"
#include "teventlogwriter.h"
#include "tfolders.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

// The event log view against a real event log file: the tail it shows, when it reads, and what it shares.
class TestTEventLog : public QObject
{
    Q_OBJECT

    // What is checked here is what the program logs (its event log, the masked lines): its debug lines are on
    // whatever rules the run was given.
    TDebugLines m_debugLines;
    TDebugLines m_testLines{"default"}; // the lines this test logs itself

private:
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    static QByteArray numbered(int size)
    {
        QByteArray b(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            b[i] = char('a' + (i % 26));
        return b;
    }

private slots:
    void tail_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        const QByteArray exact = numbered(250000);
        const QByteArray oneMore = numbered(250001);
        const QByteArray million = numbered(1000000);
        QTest::newRow("250000 bytes: whole") << exact << QString::fromLatin1(exact);
        QTest::newRow("250001 bytes: first left out") << oneMore << QString::fromLatin1(oneMore.mid(1));
        QTest::newRow("1000000 bytes: the last 250000") << million << QString::fromLatin1(million.mid(750000));
        // The log is UTF-8: what a station or a German page wrote into it reads as it was written.
        QTest::newRow("UTF-8 text") << QByteArray("25\xC2\xB0" "C Nueva Estaci\xC3\xB3n\n")
                                    << QStringLiteral("25\u00B0C Nueva Estaci\u00F3n\n");
        // The tail's first byte is the second half of a character: the half is left out, not shown as a sign.
        const QByteArray afterCut = numbered(249999);
        QTest::newRow("tail starts inside a character")
            << QByteArray("a\xC3\xB3") + afterCut << QString::fromLatin1(afterCut);
        // The line being written ends in the first byte of a character: it waits for the next read.
        QTest::newRow("last character not yet whole") << QByteArray("Pegel S\xC3") << QStringLiteral("Pegel S");
        QTest::newRow("ends at a zero byte") << QByteArray("one\ntwo\0three", 13) << QStringLiteral("one\ntwo");
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void tail()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("EventLog.txt"));
        writeFile(path, file);
        QString text = QStringLiteral("old");
        QVERIFY(TEventLog::readTail(path, &text));
        QCOMPARE(text.size(), shown.size());
        QCOMPARE(text, shown);
        QVERIFY(!TEventLog::readTail(dir.filePath(QStringLiteral("missing.txt")), &text));
    }

    // Hidden, the view reads nothing; shown, it reads at once and then once per new line; hidden again, new
    // lines cost no read.
    void followsTheLogOnlyWhileVisible()
    {
        QTemporaryDir dir;
        TEventLogWriter writer;
        writer.open(dir.path());
        qDebug("first line");
        TEventLog view;
        view.setWriter(&writer);
        QSignalSpy changed(&view, &TEventLog::eventLogContentChanged);
        view.setVisible(false);
        view.refreshEventLog();
        for (int i = 0; i < 5; ++i)
            qDebug("hidden line %d", i);
        QCOMPARE(changed.count(), 0);
        QVERIFY(view.eventLogContent().isEmpty());

        view.setVisible(true);
        view.refreshEventLog();
        QCOMPARE(changed.count(), 1);
        QVERIFY(view.eventLogContent().contains(QStringLiteral("hidden line 4")));
        qDebug("shown line");
        QCOMPARE(changed.count(), 2);
        QVERIFY(view.eventLogContent().endsWith(QStringLiteral("shown line\n")));

        view.setVisible(false);
        qDebug("after hiding");
        QCOMPARE(changed.count(), 2);
        QVERIFY(!view.eventLogContent().contains(QStringLiteral("after hiding")));
        writer.close();
    }

    // A log that cannot be read leaves the text as it was and reports no change.
    void unreadableLogKeepsTheText()
    {
        TEventLogWriter writer; // never opened: no file
        TEventLog view;
        view.setWriter(&writer);
        view.setEventLogContent(QStringLiteral("earlier"));
        QSignalSpy changed(&view, &TEventLog::eventLogContentChanged);
        view.setVisible(true);
        view.refreshEventLog();
        QCOMPARE(changed.count(), 0); // the text area keeps what it shows
    }

    // Saving hands over the whole live file, also what lies before the shown tail.
    void shareGivesTheWholeFile()
    {
        QTemporaryDir dir;
        TEventLogWriter writer;
        writer.open(dir.path());
        // Few long lines, so that what the test prints of them stays well under QtTest's cap of messages.
        const QByteArray filler(1200, 'x');
        for (int i = 0; i < 250; ++i) // about 305000 bytes in all
            qDebug("old line %04d %s", i, filler.constData());
        qDebug("newest line");
        TEventLog view;
        view.setWriter(&writer);
        view.setVisible(true);
        view.refreshEventLog();
        QVERIFY(view.eventLogContent().size() <= int(TEventLog::TailBytes));
        QVERIFY(!view.eventLogContent().contains(QStringLiteral("old line 0000")));
        view.doShareFile();
        QFile shared(TFolders::platformDocumentsDirectory() + QStringLiteral("/Shared/")
                     + QFileInfo(writer.filePath()).fileName());
        QVERIFY2(shared.open(QIODevice::ReadOnly), qPrintable(shared.fileName()));
        const QByteArray content = shared.readAll();
        QVERIFY(content.contains("old line 0000"));
        QVERIFY(content.contains("newest line"));
        writer.close();
    }
};

QUILLMAR_TEST_MAIN(TestTEventLog)
#include "tst_teventlog.moc"
