#include "ttestenv.h"

#include "tappsettings.h"
#include "tlogfilesmodel.h"
#include "tscriptedusermessage.h"
#include "tusermessage.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The downloaded files list: listing, the newest file, space used, and the delete questions.
class TestTLogFilesModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Size and time are given explicitly because the tests rest on them. A failed QVERIFY here
    // leaves this helper only: the test is marked as failed but its remaining lines still run.
    void makeFile(const QString &name, qint64 size, const QDateTime &modified)
    {
        QFile f(m_dir->filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(int(size), 'x'));
        // The buffered bytes must reach the disk before the time is set. Left to close(), the
        // write would come afterwards and replace the chosen modification time with the current
        // one.
        f.flush();
        f.setFileTime(modified, QFileDevice::FileModificationTime);
        f.close();
    }
    // Rows come in the model's own order, so comparing this list checks the sorting as well as the
    // content.
    static QStringList names(const TLogFilesModel &model)
    {
        QStringList list;
        for (int i = 0; i < model.rowCount(); ++i)
            list << model.data(model.index(i), TLogFilesModel::NameRole).toString();
        return list;
    }
    // The minute must stay within 0 to 59, otherwise the QTime is invalid and the order of the
    // files is lost.
    static QDateTime at(int minute) { return QDateTime(QDate(2024, 3, 4), QTime(10, minute)); }

private slots:
    void init()
    {
        // The previous QTemporaryDir is destroyed here and takes its folder and files with it, so
        // nothing carries over from one test or data row to the next.
        m_dir.reset(new QTemporaryDir);
        TAppSettings::scopedSettings()->setValue(QStringLiteral("DataDownloadsDirectory"), m_dir->path());
    }

    void emptyFolder()
    {
        TLogFilesModel model;
        QSignalSpy count(&model, &TLogFilesModel::countChanged);
        model.initialize();
        QCOMPARE(model.count(), 0);
        QCOMPARE(model.spaceUsed(), QStringLiteral("0.00 kB"));
        // One signal is expected although the count stays 0: initialize() announces its result
        // even when it finds nothing.
        QCOMPARE(count.count(), 1);
        // With no rows, index(0) is not a valid index, and data() has to answer it with an empty
        // QVariant.
        QCOMPARE(model.data(model.index(0), TLogFilesModel::NameRole), QVariant());
    }

    void spaceText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // 999999 / 1024 = 976.56, still told in kB. One byte more switches the unit, as the next
        // row shows.
        QTest::newRow("below the threshold") << qint64(999999) << "976.56 kB";
        // The switch to MB comes at a decimal million, but the division is binary: 1000000 /
        // 1048576 = 0.95, so a value below one is right here.
        QTest::newRow("threshold in decimal") << qint64(1000000) << "0.95 MB";
        QTest::newRow("two binary megabytes") << qint64(2097152) << "2.00 MB";
    }
    void spaceText()
    {
        QFETCH(qint64, bytes);
        QTEST(TLogFilesModel::spaceText(bytes), "text");
    }

    void listingAndNewest()
    {
        // The capture gets the latest time of all, so it would become the current row if it were
        // listed.
        makeFile("+dataCapture.txt", 100, at(50));
        makeFile("Weir_events_20240304_20240310.csv", 200, at(10));
        makeFile("Weir_log_20240304_20240310.csv", 300, at(20));
        makeFile("Weir_loggrp_20240304_20240310.csv", 400, at(20));
        // A subfolder must not turn up as a row either.
        QVERIFY(QDir(m_dir->path()).mkdir("a folder"));
        TLogFilesModel model;
        QSignalSpy current(&model, &TLogFilesModel::currentIndexChanged);
        model.initialize();
        // The raw capture is the program's own: not listed, not counted, whatever its time.
        QCOMPARE(names(model), (QStringList{"Weir_events_20240304_20240310.csv", "Weir_log_20240304_20240310.csv",
                                            "Weir_loggrp_20240304_20240310.csv"}));
        // The newest is current; of two equal times the first.
        QCOMPARE(current.count(), 1);
        // The signal carries the row. Rows 1 and 2 share minute 20, the latest among the listed
        // files, and row 1 wins.
        QCOMPARE(current.first().first().toInt(), 1);
        // 200 + 300 + 400 = 900 bytes, and 900 / 1024 = 0.88. With the capture's 100 bytes it
        // would be 0.98.
        QCOMPARE(model.spaceUsed(), QStringLiteral("0.88 kB"));
        QCOMPARE(model.data(model.index(0), TLogFilesModel::IconSourceRole).toString(),
                 QStringLiteral("qrc:/Images/WrenchIconBlue.png"));
        QCOMPARE(model.data(model.index(1), TLogFilesModel::IconSourceRole).toString(),
                 QStringLiteral("qrc:/Images/MeasurementsIconBlue.png"));
        QCOMPARE(model.data(model.index(2), TLogFilesModel::SizeRole).toString(),
                 QLocale::system().toString(400) + QStringLiteral(" bytes"));
        QVERIFY(!model.data(model.index(2), TLogFilesModel::TimestampRole).toString().isEmpty());
        QCOMPARE(model.roleNames().value(TLogFilesModel::IconSourceRole), QByteArray("iconSource"));
    }

    // Neither the capture nor a download's file in the making is offered, so "delete all" cannot take them.
    void programFilesAreNotListed()
    {
        makeFile("+dataCapture.txt", 100, at(1));
        makeFile("Weir_log_20240304_20240310.csv.part", 100, at(2));
        TLogFilesModel model;
        model.initialize();
        QCOMPARE(model.count(), 0);
        QCOMPARE(model.spaceUsed(), QStringLiteral("0.00 kB"));
        // Called directly, this deletes without asking, so no scripted answer is needed.
        model.deleteAllLogFiles();
        QVERIFY(QFile::exists(m_dir->filePath("+dataCapture.txt")));
    }

    void answersToDeleteOne_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("no keeps the list") << false << QStringList{"a.csv", "b.csv", "c.csv"};
        QTest::newRow("yes deletes the row of the index") << true << QStringList{"a.csv", "c.csv"};
    }
    void answersToDeleteOne()
    {
        QFETCH(bool, yes);
        makeFile("a.csv", 10, at(1));
        // The large size makes the space used tell which file went: all three are 2020 bytes, 1.97
        // kB, and without b.csv 20 bytes remain, 0.02 kB.
        makeFile("b.csv", 2000, at(2));
        makeFile("c.csv", 10, at(3));
        TScriptedUserMessage messages;
        messages.setAnswerImmediately(true);
        messages.script({yes ? TScriptedUserMessage::Accept : TScriptedUserMessage::Reject});
        TLogFilesModel model;
        model.initialize();
        QSignalSpy hide(&model, &TLogFilesModel::hideLogFileList);
        QSignalSpy show(&model, &TLogFilesModel::showLogFileList);
        // Row 1 is b.csv while the question speaks of c.csv, so a model that deleted by name would
        // leave the wrong files behind.
        model.checkDeleteLogFile(QStringLiteral("c.csv"), 1); // the name only words the question
        // The answer may be handled from the event loop, hence the wait. The list is shown again
        // after a no as well as after a yes.
        QTRY_COMPARE(show.count(), 1);
        QCOMPARE(hide.count(), 1);
        QCOMPARE(messages.shown().first().text, QStringLiteral("Delete c.csv?"));
        QCOMPARE(messages.shown().first().icon, int(TUserMessage::WarningIcon));
        QTEST(names(model), "left");
        QTEST(QDir(m_dir->path()).entryList(QDir::Files), "left");
        QCOMPARE(model.spaceUsed(), yes ? QStringLiteral("0.02 kB") : QStringLiteral("1.97 kB"));
    }

    // Delete-all stops at a file that cannot be removed, says so, and keeps what is left.
    void deleteAllStopsAtAFileThatStays()
    {
        makeFile("a.csv", 10, at(1));
        makeFile("b.csv", 10, at(2));
        makeFile("c.csv", 10, at(3));
        TLogFilesModel model;
        model.initialize();
        // b.csv turns into a folder with content: removing it as a file fails, whoever runs the test.
        QVERIFY(QFile::remove(m_dir->filePath("b.csv")));
        QVERIFY(QDir(m_dir->path()).mkpath("b.csv/inside"));
        TScriptedUserMessage messages;
        messages.setAnswerImmediately(true);
        // The first answer accepts the question, the second closes the error notice.
        messages.script({TScriptedUserMessage::Accept, TScriptedUserMessage::Accept});
        QSignalSpy show(&model, &TLogFilesModel::showLogFileList);
        model.checkDeleteAllLogFiles();
        QTRY_COMPARE(show.count(), 1);
        QCOMPARE(messages.shown().size(), 2);
        QCOMPARE(messages.shown().at(0).text, QStringLiteral("Delete all log files?"));
        QVERIFY(messages.shown().at(1).text.startsWith(
            QStringLiteral("An error occurred deleting the file. Is the destination write-protected?")));
        QVERIFY(messages.shown().at(1).text.contains(QStringLiteral("b.csv")));
        // Deletion runs from the last row upwards: c.csv is gone, b.csv fails, and a.csv is left
        // because the run stops there.
        QCOMPARE(names(model), (QStringList{"a.csv", "b.csv"}));
        QCOMPARE(model.count(), 2);
    }

    void deleteAllEmptiesTheList()
    {
        makeFile("a.csv", 10, at(1));
        makeFile("b.csv", 10, at(2));
        TLogFilesModel model;
        model.initialize();
        // The spy is created after initialize(), so the two signals counted below belong to the
        // two removed rows.
        QSignalSpy count(&model, &TLogFilesModel::countChanged);
        model.deleteAllLogFiles();
        QCOMPARE(model.count(), 0);
        QCOMPARE(count.count(), 2);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
        QCOMPARE(model.spaceUsed(), QStringLiteral("0.00 kB"));
    }

    void rowsOutsideAreIgnored()
    {
        makeFile("a.csv", 10, at(1));
        TLogFilesModel model;
        model.initialize();
        // The list has row 0 only, so 5 and -1 lie beyond either end and must have no effect.
        model.saveFileAs(5);
        model.saveFileAs(-1);
        TScriptedUserMessage messages;
        messages.setAnswerImmediately(true);
        messages.script({TScriptedUserMessage::Accept});
        model.checkDeleteLogFile(QStringLiteral("a.csv"), 7);
        // The question is still asked for row 7. Accepting it removes nothing, so the count stays
        // at 1.
        QTRY_COMPARE(messages.shown().size(), 1);
        QCOMPARE(model.count(), 1);
    }
};

QUILLMAR_TEST_MAIN(TestTLogFilesModel)
#include "tst_tlogfilesmodel.moc"
