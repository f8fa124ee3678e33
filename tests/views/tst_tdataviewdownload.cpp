/*
 * Drives a TDataView through whole downloads from a fake station and checks what reaches its
 * chart, its tables, its files and the message dialog. A test builds a Page, adjusts the fake
 * through page.link, connects, starts the download and runs the event loop until busy() falls;
 * only then are the row counts and the files named in downloadRecord() final. Saving and sharing
 * work on those files afterwards, through a dialog function and a share fake the test can read
 * back. The application settings, the save dialog and the recorded shares outlive a Page, so
 * init() clears them before the next run.
 */
#include "ttestenv.h"

#include "tappsettings.h"
#include "tdataview.h"
#include "tdownloadlink.h"
#include "tfakeshareutils.h"
#include "tfakewriteprogress.h"
#include "tfolders.h"
#include "tscriptedmessagedlg.h"
#include "tseriesdescriptor.h"

#include <QChart>
#include <QFile>
#include <QLineSeries>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace QtCharts;

// The data tab's log download and its files against the fake station on loopback.
class TestTDataViewDownload : public QObject
{
    Q_OBJECT

    // The page as it stands after its chart view completed, over a link to the fake station.
    struct Page
    {
        // Members are destroyed in reverse order, so the view goes first and the chart, the dialog
        // and the link it works with are still there while it shuts down. Keep the view last when
        // adding members.
        TDownloadLink link;
        TScriptedMessageDlg dlg;
        QChart chart;
        std::unique_ptr<TDataView> view;

        explicit Page(const QString &type, int lines)
            : link(type)
        {
            // This is the number of readings in the text log, and so the row count the text log
            // tests expect. The MRV tests pass 0 here and still get rows, because this count does
            // not govern their log.
            link.logs->log.lines = lines;
            link.station->ids = QStringList{"M1", "M2", "M3"};
            link.station->labels = link.station->ids;
            link.station->units = QStringList{"m", "m", "m"};
            view = std::make_unique<TDataView>();
            // The view learns its chart from a series that belongs to it, so a throwaway one is
            // added just for that call. removeSeries() hands ownership back to the caller, which
            // is why the series is deleted here; left in the chart it would be one more series
            // beside the downloaded ones.
            auto *temp = new QLineSeries;
            chart.addSeries(temp);
            view->setChartFromSeries(temp);
            chart.removeSeries(temp);
            delete temp;
            view->createDefaultAxes();
            view->setSpan(QStringLiteral("Whole log"));
        }

        // True means only that the view became idle within the limit, not that the download
        // succeeded: a failed one also returns true, and tests of failures rely on that. As busy()
        // also covers the writing of the grouped file, that file is finished too when this
        // returns.
        bool download(int timeoutMs = 20000)
        {
            view->checkInitiateDownload();
            QElapsedTimer t;
            t.start();
            // The wait comes before the first look at busy(), so the event loop has run at least
            // once even if the view is idle at once. Without qWait() no socket data or timer would
            // be served and the loop would just spin to its limit.
            while (t.elapsed() < timeoutMs) {
                QTest::qWait(20);
                if (!view->busy())
                    return true;
            }
            return false;
        }

        // Sums the points drawn over all series, so it can be compared with the table's row count
        // directly: 6000 readings spread over three series still give 6000. Readings left out of
        // the chart are missing from the sum.
        int chartPoints() const
        {
            int n = 0;
            for (TSeriesDescriptor *d : view->seriesByKey())
                n += d->drawnCount();
            return n;
        }
    };

    static QSettings *settings() { return TAppSettings::settings(); }

private slots:
    void initTestCase()
    {
        // Both fakes are installed once for the whole run, before the first Page exists; what the
        // share fake has recorded is cleared per test in init().
        TFakeWriteProgress::install();
        TFakeShareUtils::install();
    }

    // Qt Test calls this before each test function and again before each data row, so a row cannot
    // inherit the span, the save folder or the prompt setting written by the row before it.
    void init()
    {
        TFakeShareUtils::reset();
        auto s = TAppSettings::scopedSettings();
        s->remove(QStringLiteral("LastDownloadSpan"));
        s->remove(QStringLiteral("PromptToSaveFileAfterDownload"));
        s->remove(QStringLiteral("LastDocumentsDirectory"));
        // The save dialogs set by the tests are lambdas that capture locals by reference. Dropping
        // the function here keeps a later test from calling into variables of a test that has
        // already returned.
        TDataView::setSaveDialog({});
    }

    // Which stations are asked for their log format first.
    void formatGate_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("asked");
        // The first two rows pin the limit within 8.05: r2257 is not asked, r2258 is. Version 8.06
        // is asked even at revision 1, so the revision does not count on its own. For the Quavon
        // and Kyrex 500 rows an unknown number, -1, leads to the question, while Kyrex and Pexar2
        // with the same -1 are not asked.
        QTest::newRow("8.05 r2257") << "Quavon QV3-1" << 805 << 2257 << 0;
        QTest::newRow("8.05 r2258") << "Quavon QV3-1" << 805 << 2258 << 1;
        QTest::newRow("8.06") << "Quavon QV3-SDI" << 806 << 1 << 1;
        QTest::newRow("unknown version") << "Kyrex 500" << -1 << 5000 << 1;
        QTest::newRow("unknown revision") << "Quavon QV3-1" << 804 << -1 << 1;
        QTest::newRow("older Kyrex") << "Kyrex" << -1 << -1 << 0;
        QTest::newRow("Pexar") << "Pexar2" << -1 << -1 << 0;
    }

    void formatGate()
    {
        QFETCH(QString, type);
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(int, asked);
        Page page(type, 5);
        QVERIFY(page.link.connect());
        // Version and revision are set after connect(), so nothing done while connecting can
        // replace them, and before download(), which has to decide on them.
        page.link.station->version = version;
        page.link.station->revision = revision;
        QVERIFY(page.download());
        QCOMPARE(page.link.logs->formatRequests, asked);
        // The format question comes in addition to the log command and does not replace or repeat
        // it: one log command is expected whether asked is 0 or 1.
        QCOMPARE(page.link.logs->logCommands.size(), 1);
    }

    void formatReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("parsing");
        QTest::addColumn<QString>("stored");
        // The doubled backslashes put the characters backslash, r, backslash, n into the reply,
        // not a line end. They belong to the format text and are expected back unchanged in the
        // stored format.
        QTest::newRow("standard") << QByteArray("MM/DD/YYYY,HH:MM:SS,<NAME>,<VALUE>,<UNITS>,<Q>\\r\\n") << true
                                  << "MM/DD/YYYY,HH:MM:SS,<NAME>,<VALUE>,<UNITS>,<Q>\\r\\n";
        QTest::newRow("legacy") << QByteArray("<NAME>,MM/DD/YYYY,HH:MM:SS,<VALUE>,<Q>\\r\\n") << true
                                << "<NAME>,MM/DD/YYYY,HH:MM:SS,<VALUE>,<Q>\\r\\n";
        QTest::newRow("empty") << QByteArray("  ") << true << "";
        // Parsing depends on the format and not just on its fields being known: this one uses two
        // fields that also occur in the standard format, yet it is reported as not parseable,
        // while it is stored all the same.
        QTest::newRow("custom") << QByteArray("<VALUE>;<NAME>") << false << "<VALUE>;<NAME>";
        QTest::newRow("error keeps the old") << QByteArray("ERROR: unknown command") << true << "old";
        // A station that does not know the question answers it on a line of its own.
        QTest::newRow("unknown command keeps the old") << QByteArray("Unknown command") << true << "old";
    }

    void formatReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, parsing);
        QFETCH(QString, stored);
        Page page(QStringLiteral("Quavon QV3-1"), 6);
        QVERIFY(page.link.connect());
        // The marker tells a replaced format from a kept one. After an error reply the station
        // must still hold "old"; after a usable reply the marker must be gone.
        page.link.station->logFormat = QStringLiteral("old");
        page.link.logs->measurementFormat = reply;
        // The spy has to exist before the download starts or it would miss the signal. One
        // emission is expected in each row, those where parsing stays supported included.
        QSignalSpy parsingSpy(page.view.get(), &TDataView::parsingSupportedChanged);
        QVERIFY(page.download());
        QCOMPARE(parsingSpy.count(), 1);
        QCOMPARE(page.link.station->logFormat, stored);
        QCOMPARE(page.view->parsingSupported(), parsing);
        QCOMPARE(page.link.logs->formatRequests, 1);
        QCOMPARE(page.link.logs->logCommands.size(), 1); // the download went on
        // The table gets a row per log line even for a custom format; just the chart depends on
        // parsing, with 0 points for the custom row and 6 for the others.
        QCOMPARE(page.view->tableModel()->rowCount(), 6);
        if (!parsing)
            QCOMPARE(page.chartPoints(), 0); // custom data: the "Data" column, no chart
        else
            QCOMPARE(page.chartPoints(), 6);
    }

    // Many readings over many ticks reach chart, table and grouped table once each.
    void feedOverManyTicks()
    {
        Page page(QStringLiteral("Kyrex"), 6000);
        // Grouping is switched on in the record before the download, as the grouped table is
        // filled while readings arrive and its file is written after them.
        page.link.record.groupFormat = true;
        // Small pieces with a pause between them spread the log over many turns of the event loop.
        // A reading lost or fed twice at the border of two pieces would show as a count other than
        // 6000.
        page.link.logs->delivery.chunkBytes = 4096;
        page.link.logs->delivery.pieceDelayMs = 2;
        QVERIFY(page.link.connect());
        QSignalSpy ticks(page.view.get(), &TDataView::graphSyncChanged);
        QVERIFY(page.download(60000));
        QCOMPARE(page.view->tableModel()->rowCount(), 6000);
        QCOMPARE(page.chartPoints(), 6000);
        // Three labels share each timestamp: one grouped row per timestamp.
        QCOMPARE(page.view->groupedModel()->rowCount(), 2000);
        QVERIFY(page.view->dataFileAvailable());
        QVERIFY(page.view->graphSynced());
        QVERIFY(page.dlg.shown().isEmpty());
        // The grouped file was written from the grouped table: read back by another reader, one row per
        // timestamp with its three values.
        const QString grouped = page.view->downloadRecord().groupFileName;
        QVERIFY(QFile::exists(grouped));
        QProcess python;
        // The script prints the number of rows, the number of different row lengths and a sample
        // field. "2000" means one line per timestamp and no header line; "1" means that no row is
        // shorter or longer than another, so empty cells and separators are written consistently.
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv,sys\nrows=list(csv.reader(open(sys.argv[1],newline='')))\n"
                                     "print(len(rows), len(set(len(r) for r in rows)), rows[0][2] if rows else '')"),
                      grouped});
        // This also fails when python3 cannot be started, so the test needs it on the path.
        QVERIFY(python.waitForFinished(30000));
        const QStringList out = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char(' '));
        // Only the first two fields are compared. The sample field comes last, so blanks within it
        // cannot shift the two counts when the output is split.
        QCOMPARE(out.value(0), QStringLiteral("2000"));
        QCOMPARE(out.value(1), QStringLiteral("1"));
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        // A row with a message text is compared by that text; the timeout row leaves it out and is
        // checked by the error icon instead. Both must show exactly one dialog.
        QTest::newRow("no data") << "empty" << "No data available for the current span";
        QTest::newRow("timeout") << "silent" << "";
    }

    void outcomes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        // The two modes fail in different ways: "empty" gets an answer with no lines in it, while
        // "silent" has five lines ready but its log command is left without an answer.
        Page page(QStringLiteral("Kyrex"), mode == QLatin1String("empty") ? 0 : 5);
        QVERIFY(page.link.connect());
        if (mode == QLatin1String("silent"))
            page.link.silenceLogCommands("!LOG");
        // This differs from the "Whole log" set by the Page, and init() has removed the stored
        // span, so the value read back at the end can only come from this download.
        page.view->setSpan(QStringLiteral("Past month"));
        // The silent station ends the download only when the view gives up waiting, hence a limit
        // three times the usual one.
        QVERIFY(page.download(60000));
        QCOMPARE(page.dlg.shown().size(), 1);
        if (!message.isEmpty())
            QCOMPARE(page.dlg.shown().first().text, message);
        else
            QCOMPARE(page.dlg.shown().first().icon, int(TMessageDlg::ErrorIcon));
        // The span is kept for the next visit, also after a failure.
        QCOMPARE(TAppSettings::scopedSettings()->value(QStringLiteral("LastDownloadSpan")).toString(),
                 QStringLiteral("Past month"));
    }

    void busyRefusesASecondDownload()
    {
        Page page(QStringLiteral("Kyrex"), 3000);
        // 3000 readings in pieces of 1024 bytes, 5 ms apart, keep the first download running while
        // the second request and the save are tried.
        page.link.logs->delivery.chunkBytes = 1024;
        page.link.logs->delivery.pieceDelayMs = 5;
        QVERIFY(page.link.connect());
        // Started directly, since page.download() would return only after the view is idle again.
        // busy() must be true as soon as the call returns; if it rose later, a quick second click
        // could slip through.
        page.view->checkInitiateDownload();
        QVERIFY(page.view->busy());
        page.view->checkInitiateDownload();
        page.view->doSaveFile(QStringLiteral("CSV"));
        QTRY_VERIFY_WITH_TIMEOUT(!page.view->busy(), 60000);
        // One log command and 3000 rows show that the second request was dropped: neither queued
        // to run later nor mixed into the first download's table.
        QCOMPARE(page.link.logs->logCommands.size(), 1);
        QCOMPARE(page.view->tableModel()->rowCount(), 3000);
    }

    void savePrompt_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<bool>("grouping");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<int>("prompts");
        // A prompt is expected only with the setting on and the download successful. Grouping must
        // not change that: the grouped success also gives one prompt, not one for the readings and
        // another for the grouped file.
        QTest::newRow("setting off") << false << false << false << 0;
        QTest::newRow("after success") << true << false << false << 1;
        QTest::newRow("after failure") << true << false << true << 0;
        QTest::newRow("grouped, success") << true << true << false << 1;
        QTest::newRow("grouped, failure") << true << true << true << 0;
    }

    void savePrompt()
    {
        QFETCH(bool, setting);
        QFETCH(bool, grouping);
        QFETCH(bool, fail);
        QFETCH(int, prompts);
        TAppSettings::scopedSettings()->setValue(QStringLiteral("PromptToSaveFileAfterDownload"), setting);
        Page page(QStringLiteral("Kyrex"), 9);
        page.link.record.groupFormat = grouping;
        QVERIFY(page.link.connect());
        QSignalSpy prompt(page.view.get(), &TDataView::promptSaveAs);
        if (fail) {
            page.view->checkInitiateDownload();
            // The failure is reported to the view by hand right after the start, while the fake
            // station itself works normally. That reaches the error path without waiting for a
            // timeout, and the view must still come to rest afterwards.
            page.view->onDownloadError(QStringLiteral("broken"));
            QTRY_VERIFY_WITH_TIMEOUT(!page.view->busy(), 20000);
        } else {
            QVERIFY(page.download());
        }
        // busy() may fall before the prompt is emitted. The extra 50 ms let a late prompt arrive,
        // so that an expected 0 or 1 is not counted too early.
        QTest::qWait(50);
        QCOMPARE(prompt.count(), prompts);
    }

    void saveAndShareFiles()
    {
        Page page(QStringLiteral("Quavon QV3-1"), 12);
        page.link.station->reportedStationName = QStringLiteral("Weir.North");
        QVERIFY(page.link.connect());
        QVERIFY(page.download());
        const QString source = page.view->downloadRecord().dataFileName;
        QVERIFY(QFile::exists(source));
        QTemporaryDir target;
        // The proposed path is built from this setting, so it must point to the temporary folder
        // before the first save. The folder and the saved files are removed when target goes out
        // of scope.
        TAppSettings::scopedSettings()->setValue(QStringLiteral("LastDocumentsDirectory"), target.path());
        QStringList proposed;
        // Returning the proposed path acts as a user who accepts the suggestion, and the list
        // keeps the paths in the order of the saves.
        TDataView::setSaveDialog([&](const QString &, const QString &path, const QString &) {
            proposed << path;
            return path;
        });
        page.view->checkFileFormatOnSaveFile();
        // The first save has created Weir.csv by now, which is what makes the second proposal move
        // on to Weir_01.csv rather than overwrite it.
        page.view->checkFileFormatOnSaveFile();
        QCOMPARE(proposed.size(), 2);
        // The name is cut at its first dot; a second save is numbered.
        QVERIFY2(proposed.at(0).endsWith(QStringLiteral("/Weir.csv")), qPrintable(proposed.at(0)));
        QVERIFY2(proposed.at(1).endsWith(QStringLiteral("/Weir_01.csv")), qPrintable(proposed.at(1)));
        QFile a(source);
        QFile b(proposed.at(0));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Saving copies the downloaded file byte for byte; it is not written anew from the table,
        // which could change formats or line ends.
        QCOMPARE(b.readAll(), a.readAll());
        QVERIFY(page.dlg.shown().isEmpty());

        // A target that cannot be written (its copy cannot be made beside it, even for root): told, no file
        // replaced.
        const QString locked = target.path() + QStringLiteral("/locked");
        QDir().mkpath(locked);
        QFile old(locked + QStringLiteral("/old.csv"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
        old.close();
        // A directory now holds the name old.csv.part. It cannot be opened as a file, and the
        // entry inside keeps it from being removed as an empty directory. Permission bits would
        // not do here, since root ignores them.
        QDir().mkpath(locked + QStringLiteral("/old.csv.part/blocker"));
        TDataView::setSaveDialog([&](const QString &, const QString &, const QString &) {
            return locked + QStringLiteral("/old.csv");
        });
        page.view->doSaveFile(QStringLiteral("CSV"));
        QCOMPARE(page.dlg.shown().size(), 1);
        QCOMPARE(page.dlg.shown().first().text,
                 QStringLiteral("An error occurred saving the file. Is the destination write-protected?"));
        QFile check(locked + QStringLiteral("/old.csv"));
        QVERIFY(check.open(QIODevice::ReadOnly));
        // The old content must survive because the new data goes to a separate file first and
        // takes the real name only once it is complete.
        QCOMPARE(check.readAll(), QByteArray("old content"));
    }

    void shareNamesStayInTheTempFolder()
    {
        Page page(QStringLiteral("Kyrex"), 4);
        // Used as it stands in a path, this name would climb out of the temp folder and into
        // subfolders. The share must turn it into a plain file name, which the checks below see as
        // a single file directly in that folder.
        page.link.station->reportedStationName = QStringLiteral("../x/y");
        QVERIFY(page.link.connect());
        QVERIFY(page.download());
        page.view->checkFileFormatOnShareFile();
        page.view->checkFileFormatOnShareFile(); // a second share overwrites the same copy
        // entryList() does not descend into subfolders, so a copy placed deeper would give 0. The
        // count also needs the temp folder to hold no other .csv files when the test starts.
        const QStringList copies = QDir(TFolders::tempDirectory()).entryList(QStringList{"*.csv"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY(page.dlg.shown().isEmpty());
        QCOMPARE(TFakeShareUtils::shared.size(), 2);
        QCOMPARE(TFakeShareUtils::shared.at(0), TFakeShareUtils::shared.at(1));
        QVERIFY(TFakeShareUtils::shared.at(0).startsWith(TFolders::tempDirectory() + QLatin1Char('/')));
        QFile source(page.view->downloadRecord().dataFileName);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // The bytes of the second share are compared, so overwriting the first copy must leave
        // neither old content nor a shortened file.
        QCOMPARE(TFakeShareUtils::sharedBytes.at(1), source.readAll());
    }

    // One busy state: recent data announced while the grouped file is written wait for it.
    void recentDataWaitForTheGroupedFile()
    {
        Page page(QStringLiteral("Kyrex"), 30);
        page.link.record.groupFormat = true;
        QVERIFY(page.link.connect());
        page.view->checkInitiateDownload();
        // A grouped download has two phases: isDownloading() falls when the log has arrived,
        // busy() only when the grouped file is written too. The test needs the moment between
        // them, so it checks busy() directly after this wait.
        QTRY_VERIFY_WITH_TIMEOUT(!page.view->isDownloading(), 20000);
        QVERIFY(page.view->busy()); // the grouped file is being written
        TReading r;
        r.name = r.label = QStringLiteral("M1");
        r.value = QStringLiteral("1");
        r.quality = QStringLiteral("G");
        r.timestamp = QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC);
        // Two readings, against 30 in the downloaded log, so the row count alone tells which of
        // the two the table is showing.
        page.link.station->recentData = {{r, r}};
        // Called by hand, as if the station had just announced the data. The table must still have
        // its 30 rows afterwards, because the grouped file is still being written.
        page.view->onRecentDataChanged();
        QCOMPARE(page.view->tableModel()->rowCount(), 30);
        page.view->doSaveFile(QStringLiteral("CSV")); // refused while busy: no dialog
        QTRY_VERIFY_WITH_TIMEOUT(!page.view->busy(), 20000);
        // Once busy() falls, the waiting recent data may take over at once and replace the record
        // that names the grouped file. Either state is right here, so the check accepts both.
        QVERIFY(QFile::exists(page.view->downloadRecord().groupFileName) || page.view->recentDataShown());
        // The change to recent data may need another turn of the event loop after busy() falls,
        // hence the retry rather than a plain compare.
        QTRY_COMPARE(page.view->tableModel()->rowCount(), 2);
        QVERIFY(page.view->recentDataShown());
    }

    // Leaving the page while the grouped file is written: the writer is stopped and waited for, nothing is left
    // half-written under the file's name.
    void pageClosedMidWrite()
    {
        // Many readings make the grouped file large enough that its writer is still at work when
        // the page is closed; the check of busy() below confirms it.
        Page page(QStringLiteral("Kyrex"), 20000);
        page.link.record.groupFormat = true;
        QVERIFY(page.link.connect());
        page.view->checkInitiateDownload();
        QTRY_VERIFY_WITH_TIMEOUT(!page.view->isDownloading(), 60000);
        QVERIFY(page.view->busy());
        // The name is taken now because the record goes away with the view.
        const QString grouped = page.view->downloadRecord().groupFileName;
        // Runs the view's destructor in the middle of the write. It must not return while the
        // writer still uses the view's data.
        page.view.reset();
        QTest::qWait(100);
        if (QFile::exists(grouped)) {
            // The write had finished: the whole table is there.
            QFile f(grouped);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Three readings share a line: 20000 / 3 is 6666 with 2 left over, and these need a
            // line of their own, so a complete file has 6667 line ends. Anything less would be a
            // partial file under the final name.
            QCOMPARE(f.readAll().count('\n'), 20000 / 3 + (20000 % 3 ? 1 : 0));
        }
    }

    void mrvFiles()
    {
        Page page(QStringLiteral("Plovex lumeDax 1000"), 0);
        page.link.station->ids = QStringList{"001", "002"};
        page.link.station->labels = page.link.station->ids;
        page.view->setSpan(QStringLiteral("Whole log"));
        QVERIFY(page.link.connect());
        QVERIFY(page.download());
        QVERIFY(page.view->tableModel()->rowCount() > 0);
        const QString raw = page.view->downloadRecord().dataFileName;
        // For this family the downloaded file is not CSV, so saving as CSV needs a conversion,
        // whereas the native format can be a plain copy.
        QVERIFY2(raw.endsWith(QStringLiteral(".pvl")), qPrintable(raw));
        QTemporaryDir target;
        TAppSettings::scopedSettings()->setValue(QStringLiteral("LastDocumentsDirectory"), target.path());
        QStringList proposed;
        TDataView::setSaveDialog([&](const QString &, const QString &path, const QString &) {
            proposed << path;
            return path;
        });
        // In the graph the format is asked for first.
        page.view->setActiveViewType(0);
        QSignalSpy prompt(page.view.get(), &TDataView::promptForFormatOnSaveFile);
        // This call only emits the prompt and saves nothing: proposed has a single entry after
        // doSaveFile() below, which is the call that carries the chosen format.
        page.view->checkFileFormatOnSaveFile();
        QCOMPARE(prompt.count(), 1);
        page.view->doSaveFile(QStringLiteral("PlovexML"));
        QCOMPARE(proposed.size(), 1);
        QVERIFY(proposed.first().endsWith(QStringLiteral(".pvl")));
        QFile a(raw);
        QFile b(proposed.first());
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
        // CSV is written from the table by the writer.
        page.view->doSaveFile(QStringLiteral("CSV"));
        QCOMPARE(proposed.size(), 2);
        QVERIFY(proposed.at(1).endsWith(QStringLiteral(".csv")));
        // Unlike the copy above, the CSV is produced in the background and doSaveFile() returns
        // before it is done. The file may be read only after busy() has fallen.
        QVERIFY(page.view->busy());
        QTRY_VERIFY_WITH_TIMEOUT(!page.view->busy(), 20000);
        QFile csv(proposed.at(1));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // At least one line per table row; the comparison leaves room for lines that are not
        // readings.
        QVERIFY(csv.readAll().count('\n') >= page.view->tableModel()->rowCount());
        // In the events view no format is asked for.
        page.view->setActiveViewType(5);
        page.view->checkFileFormatOnSaveFile();
        // The count is still the 1 from the graph view, as the spy has been running since then.
        QCOMPARE(prompt.count(), 1);
    }

    // An MRV station in the grouped table: saved and shared is the grouped file the table shows, as for every
    // other family, never the ungrouped readings under the grouped file's name.
    void mrvGroupedTableSavesTheGroupedFile_data()
    {
        QTest::addColumn<bool>("share");
        QTest::newRow("save") << false;
        QTest::newRow("share") << true;
    }

    void mrvGroupedTableSavesTheGroupedFile()
    {
        QFETCH(bool, share);
        Page page(QStringLiteral("Plovex lumeDax 1000"), 0);
        page.link.station->ids = QStringList{"001", "002"};
        page.link.station->labels = page.link.station->ids;
        page.link.record.groupFormat = true;
        QVERIFY(page.link.connect());
        QVERIFY(page.download());
        QTRY_VERIFY_WITH_TIMEOUT(!page.view->busy(), 20000);
        const QString grouped = page.view->downloadRecord().groupFileName;
        QVERIFY2(QFile::exists(grouped), qPrintable(grouped));
        // The index is looked up by its title, as the list of views may differ between stations.
        // Requiring more than 1 also catches indexOf() returning -1 when the grouped table is not
        // offered.
        const int view = page.view->viewTypes().indexOf(QStringLiteral("Table (grouped)"));
        QVERIFY(view > 1);
        page.view->setActiveViewType(view);
        QTemporaryDir target;
        TAppSettings::scopedSettings()->setValue(QStringLiteral("LastDocumentsDirectory"), target.path());
        QString saved;
        TDataView::setSaveDialog([&](const QString &, const QString &path, const QString &) {
            saved = path;
            return path;
        });
        // Both spies are watched in both rows, so a prompt for the wrong action would be noticed
        // as well.
        QSignalSpy prompt(page.view.get(), &TDataView::promptForFormatOnSaveFile);
        QSignalSpy sharePrompt(page.view.get(), &TDataView::promptForFormatOnShareFile);
        if (share)
            page.view->checkFileFormatOnShareFile();
        else
            page.view->checkFileFormatOnSaveFile();
        QCOMPARE(prompt.count() + sharePrompt.count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!page.view->busy(), 20000);
        QFile source(grouped);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray expected = source.readAll();
        // Without this, an empty grouped file and an empty copy would compare as equal and the
        // test would pass on nothing.
        QVERIFY(!expected.isEmpty());
        if (share) {
            QCOMPARE(TFakeShareUtils::shared.size(), 1);
            QCOMPARE(TFakeShareUtils::sharedBytes.at(0), expected);
        } else {
            // The native .pvl ending would mean that the raw download was offered instead of the
            // grouped table.
            QVERIFY2(saved.endsWith(QStringLiteral(".csv")), qPrintable(saved));
            QFile copy(saved);
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), expected);
        }
        QVERIFY(page.dlg.shown().isEmpty());
    }
    // A download the user cancels keeps what arrived: shown, kept in a file marked incomplete, the user told how
    // many readings and where, and "Save As..." offers that file.
    void cancelKeepsPartialData()
    {
        Page page(QStringLiteral("Kyrex"), 4000);
        // 512 bytes every 10 ms make 4000 readings take long enough for the cancel to land in the
        // middle: after more than 100 rows, but before the log is complete.
        page.link.logs->delivery.chunkBytes = 512;
        page.link.logs->delivery.pieceDelayMs = 10;
        QVERIFY(page.link.connect());
        page.view->checkInitiateDownload();
        QTRY_VERIFY_WITH_TIMEOUT(page.view->tableModel()->rowCount() > 100, 20000);
        // The cancel goes to the link's command object and not to the view, so the view has to
        // notice it through its running download.
        page.link.cmd->setUserCanceled(true);
        QTRY_VERIFY_WITH_TIMEOUT(!page.view->busy(), 20000);
        // The count is read only after busy() has fallen, because readings already received can
        // still reach the table after the cancel. Chart, message and file are all measured against
        // this number.
        const int rows = page.view->tableModel()->rowCount();
        QVERIFY(rows > 100 && rows < 4000);
        QCOMPARE(page.chartPoints(), rows);
        const QString kept = page.view->downloadRecord().dataFileName;
        QVERIFY2(kept.endsWith(QLatin1String("_incomplete.csv")), qPrintable(kept));
        QCOMPARE(page.dlg.shown().size(), 1);
        QCOMPARE(page.dlg.shown().first().icon, int(TMessageDlg::InformationIcon));
        const QString text = page.dlg.shown().first().text;
        QVERIFY2(text.startsWith(QString::number(rows) + QStringLiteral(" readings"))
                     && text.contains(QDir::toNativeSeparators(kept)),
                 qPrintable(text));
        QVERIFY(page.view->dataFileAvailable());
        // The file can be saved, yet the page does not count as in step with its settings, since
        // the shown data are only part of what was asked for.
        QVERIFY(!page.view->graphSynced());
        QTemporaryDir target;
        TAppSettings::scopedSettings()->setValue(QStringLiteral("LastDocumentsDirectory"), target.path());
        QString proposed;
        TDataView::setSaveDialog([&](const QString &, const QString &path, const QString &) {
            proposed = path;
            return path;
        });
        page.view->checkFileFormatOnSaveFile();
        QVERIFY2(QFileInfo(proposed).fileName().endsWith(QLatin1String("_incomplete.csv")), qPrintable(proposed));
        QFile copy(proposed);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // Each reading ends with CR LF and there is no header line, so the number of line ends
        // equals the number of rows shown.
        QCOMPARE(copy.readAll().count("\r\n"), rows);
    }

    // A download cut by the link never costs what the page showed: the readings of the download before it stay
    // in chart and table, with their file. The message says what the cut download kept (in its own file, marked
    // incomplete), or that nothing was kept.
    void failedDownloadKeepsWhatWasShown_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("cutAfter");
        QTest::addColumn<QString>("told");
        // A cut after 0 lets nothing of the second log through; 3000 lets part of it through. Both
        // are run for a text log and for an MRV log.
        QTest::newRow("text log, nothing came") << "Kyrex" << 0 << "nothing was kept";
        QTest::newRow("text log, some lines came") << "Kyrex" << 3000 << "(marked incomplete)";
        QTest::newRow("MRV, nothing came") << "Plovex lumeDax 1000" << 0 << "nothing was kept";
        QTest::newRow("MRV, some values came") << "Plovex lumeDax 1000" << 3000 << "(marked incomplete)";
    }

    void failedDownloadKeepsWhatWasShown()
    {
        QFETCH(QString, type);
        QFETCH(int, cutAfter);
        QFETCH(QString, told);
        Page page(type, 300);
        // Sets the volume for the MRV rows; the text log rows take theirs from the 300 lines given
        // to the Page.
        page.link.logs->mrv.readings = 2000;
        // The first log goes whole; the link drops under the second.
        page.link.logs->delivery.cutAfter = cutAfter;
        page.link.logs->delivery.cutFrom = 2;
        QVERIFY(page.link.connect());
        QVERIFY(page.download());
        // Taken after the first, complete download. Everything the second one must leave alone is
        // compared with these three values.
        const int rows = page.view->tableModel()->rowCount();
        const int points = page.chartPoints();
        const QString file = page.view->downloadRecord().dataFileName;
        QVERIFY(rows > 0 && points > 0);
        QVERIFY(page.dlg.shown().isEmpty());
        // This download breaks off, and download() still returns true because it waits only for
        // the view to become idle. The failure shows in the dialog below.
        QVERIFY(page.download());
        QCOMPARE(page.view->tableModel()->rowCount(), rows);
        QCOMPARE(page.chartPoints(), points);
        // The record must go on naming the first download's file, or a later save would offer the
        // cut data under a page showing the complete ones.
        QCOMPARE(page.view->downloadRecord().dataFileName, file);
        QVERIFY(page.view->dataFileAvailable());
        QCOMPARE(page.dlg.shown().size(), 1);
        const QString text = page.dlg.shown().first().text;
        QVERIFY2(text.startsWith(QLatin1String("The link to the station was lost")) && text.contains(told),
                 qPrintable(text));
        // Partial data go to a file of their own: one such file when something came, and none when
        // the link dropped at once, so no empty leftover is created.
        QCOMPARE(page.link.files(QStringLiteral("*_incomplete.*")).size(), cutAfter > 0 ? 1 : 0);
    }

    // Readings that are not good or hold the station's log error value are left out of the chart (its axis
    // stays on the real data); the table keeps every reading unchanged.
    void badReadingsLeftOutOfTheChart()
    {
        Page page(QStringLiteral("Kyrex"), 60);
        // Every fifth reading carries the error value: of 60 readings 12 are bad, leaving 48 to
        // draw, while the table keeps all 60.
        page.link.logs->log.errorValueEvery = 5;
        QVERIFY(page.link.connect());
        QVERIFY(page.download());
        const int drawable = 60 - 60 / 5;
        QCOMPARE(page.view->tableModel()->rowCount(), 60);
        QCOMPARE(page.chartPoints(), drawable);
        for (TSeriesDescriptor *d : page.view->seriesByKey()) {
            // The error value lies near -100000, far under any real reading here, so a limit of
            // -1000 separates the two clearly. One such point would flatten the rest of the curve.
            for (const QPointF &p : d->points)
                QVERIFY2(p.y() > -1000, qPrintable(QString::number(p.y())));
        }
        QVERIFY2(page.view->dataRange().minY > -1000, qPrintable(QString::number(page.view->dataRange().minY)));
        // Each line breaks where its readings were left out: the runs' series hold the points between.
        for (TSeriesDescriptor *d : page.view->seriesByKey()) {
            // A single line would be drawn straight across the gap left by a bad reading. The
            // points are therefore split into runs, with one segment series per run, and together
            // the segments must still draw every kept point.
            QVERIFY(d->runStarts.size() > 1);
            QCOMPARE(d->segments.size(), d->runStarts.size());
            QCOMPARE(d->drawnCount(), d->points.size());
            // All segments carry the name of the series they belong to, so the pieces of one curve
            // can be matched to it.
            for (QtCharts::QLineSeries *s : d->segments)
                QCOMPARE(s->name(), d->series->name());
        }
        int errorRows = 0;
        // The record keeps the error readings with their text as received, trailing zeros
        // included; 60 / 5 gives the 12 that the chart left out.
        for (const TReading &r : page.view->downloadRecord().dataPoints)
            errorRows += r.value == QLatin1String("-99999.000000") ? 1 : 0;
        QCOMPARE(errorRows, 60 / 5);
    }

    // A log whose series are named after none of the station's measurements (logs that number their series)
    // shows every series; when some are, the others stay hidden.
    void seriesOfOtherNamesAreShown_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("visible");
        // {"Stage", "Flow"} matches none of M1, M2, M3, so all three are shown; {"M2"} matches
        // one, and M1 and M3 stay hidden.
        QTest::newRow("none named") << QStringList{"Stage", "Flow"} << QStringList{"M1", "M2", "M3"};
        QTest::newRow("renamed measurement") << QStringList{"Level"} << QStringList{"M1", "M2", "M3"};
        QTest::newRow("one named") << QStringList{"M2"} << QStringList{"M2"};
    }
    void seriesOfOtherNamesAreShown()
    {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, visible);
        Page page(QStringLiteral("Kyrex"), 30);
        // This replaces the ids the Page had set, and it has to happen before the download, which
        // compares the log's names with them. The log itself goes on using M1, M2 and M3.
        page.link.station->ids = ids;
        page.link.station->labels = ids;
        QVERIFY(page.link.connect());
        QVERIFY(page.download());
        QStringList shown;
        // The keys are tried in the same order as in the visible column, because QCOMPARE on lists
        // also compares the order.
        for (const QString &key : {"M1", "M2", "M3"}) {
            if (page.view->seriesEnabled(key))
                shown << key;
        }
        QCOMPARE(shown, visible);
        QVERIFY(page.view->chartHasData());
        // The value range is that of what is shown.
        const TDataView::Range r = page.view->dataRange();
        // Each visible series must fit into the range with its own lowest and highest value;
        // otherwise the axis would cut off part of a curve.
        for (const QString &key : visible) {
            const TSeriesDescriptor *d = page.view->seriesByKey().value(key);
            QVERIFY(d->minY >= r.minY && d->maxY <= r.maxY);
        }
    }

    // The MRV header choice follows into the shown data, so the page stays in step; without files nothing is.
    void mrvHeaderKeepsSync()
    {
        Page page(QStringLiteral("Plovex lumeDax 1000"), 0);
        page.link.station->ids = QStringList{"001", "002"};
        QVERIFY(!page.view->graphSynced()); // no files yet
        // The view does not store the choice itself but passes it to this function, which here
        // writes it into the link's record. Without it the record would keep the old value while
        // the view asks for a new one.
        TDataView::setChoiceWriter([&](const QString &choice, bool on) {
            if (choice == QLatin1String("includeHeader"))
                page.link.record.includeHeader = on;
        });
        page.view->setSpan(QStringLiteral("Whole log"));
        QVERIFY(page.link.connect());
        QVERIFY(page.download());
        QVERIFY(page.view->graphSynced());
        // Toggled rather than set to a fixed value, so that it is a real change whatever the
        // starting value was.
        page.view->setIncludeHeader(!page.view->includeHeader());
        QVERIFY(page.view->graphSynced());
        // The function is static and captures this test's Page by reference, so it is dropped
        // before the Page is destroyed; init() does not clear it.
        TDataView::setChoiceWriter({});
    }
};

// The test class has its Q_OBJECT in a .cpp file, so the moc output has to be included after the
// class, as the line below does.
QUILLMAR_TEST_MAIN(TestTDataViewDownload)
#include "tst_tdataviewdownload.moc"
