/*
 * Checks that a recent data download ends in a signal, either complete with the readings or
 * timeout with none.
 */
#include "ttestenv.h"

#include "tdownloadlink.h"
#include "tlogrecentdatadownload.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The device page's recent data, downloaded by the family downloader against the fake station.
class TestTLogRecentDataDownload : public QObject
{
    Q_OBJECT

private slots:
    void pastWeekThroughTheFamilyDownloader()
    {
        TDownloadLink link(QStringLiteral("Kyrex"));
        // One reading is expected from each of these log lines.
        link.logs->log.lines = 30;
        QVERIFY(link.connect());
        TLogRecentDataDownload::install();
        std::unique_ptr<TRecentDataDownload> download(TRecentDataDownload::create());
        // The factory is global, so it is emptied as soon as the object exists; the download
        // already made is unaffected.
        TRecentDataDownload::setFactory({});
        QVERIFY(download);
        QSignalSpy complete(download.get(), &TRecentDataDownload::complete);
        download->start();
        QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 10000);
        QCOMPARE(download->readings().size(), 30);
        QCOMPARE(link.logs->logCommands.size(), 1);
        QVERIFY(link.logs->logCommands.first().startsWith("!LOG "));
        // The cast holds because install() made create() deliver this type.
        auto *own = static_cast<TLogRecentDataDownload *>(download.get());
        QCOMPARE(own->options().span, QStringLiteral("Past week"));
    }

    void failureComesThrough()
    {
        TDownloadLink link(QStringLiteral("Kyrex"));
        QVERIFY(link.connect());
        // The commands are silenced after connecting, so that the connection succeeds and the log
        // request is what goes unanswered.
        link.silenceLogCommands("!LOG");
        TLogRecentDataDownload download;
        QSignalSpy timeout(&download, &TRecentDataDownload::timeout);
        download.start();
        QTRY_COMPARE_WITH_TIMEOUT(timeout.count(), 1, 10000);
        QVERIFY(download.readings().isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestTLogRecentDataDownload)
#include "tst_tlogrecentdatadownload.moc"
