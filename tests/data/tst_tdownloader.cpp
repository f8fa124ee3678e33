#include "ttestenv.h"

#include "tcmdrecorder.h"
#include "tdownloader.h"
#include "tdownloadlink.h"
#include "tdownloadoptions.h"
#include "tindependentreaders.h"
#include "tkyqv3downloader.h"
#include "tlrzszpeer.h"
#include "tpexardownloader.h"
#include "txymodemdownloader.h"
#include "txymodemreceive.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The four results of a front, as text.
struct TResults
{
    explicit TResults(TDownloader *d)
    {
        QObject::connect(d, &TDownloader::complete, [this] { list << QStringLiteral("complete"); });
        QObject::connect(d, &TDownloader::timeout, [this](const QString &t) { list << QStringLiteral("timeout:") + t; });
        QObject::connect(d, &TDownloader::cancel, [this] { list << QStringLiteral("cancel"); });
        QObject::connect(d, &TDownloader::error, [this](const QString &t) { list << QStringLiteral("error:") + t; });
    }
    QStringList list;
};

QStringList values(const QVector<TReading> &readings)
{
    QStringList list;
    for (const TReading &r : readings)
        list << r.name + QLatin1Char('=') + r.value;
    return list;
}

QStringList expectedValues(const TFakeLogServer::LogSpec &spec, bool events)
{
    QStringList list;
    for (int i = 0; i < spec.lines; ++i) {
        if (TFakeLogServer::isEventLine(spec, i) != events)
            continue;
        const QStringList f = TFakeLogServer::lineAt(spec, i).split(QLatin1Char(','));
        list << f.at(2) + QLatin1Char('=') + f.at(3);
    }
    return list;
}

// A front started on a station that stays silent, once the command has gone out.
void startSilent(TDownloadLink &link, TDownloadOptions &options, TDownloader &front, const QByteArray &prefix)
{
    link.silenceLogCommands(prefix);
    link.fillOptions(options);
    front.start(&options);
    const auto sent = [&] {
        const QList<QByteArray> commands = link.fake->commands();
        return std::any_of(commands.begin(), commands.end(), [&](const QByteArray &c) { return c.startsWith(prefix); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(sent(), 5000);
}
} // namespace

// Log downloads through the front against the fake station on loopback: the family chosen, the commands on the
// wire, the files written, and the ways a download ends.
class TestTDownloader : public QObject
{
    Q_OBJECT

private slots:
    void familyChoice_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("connect");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("family");
        const int text = int(TDownloader::Family::Text);
        const int ymodem = int(TDownloader::Family::YModem);
        QTest::newRow("QV3-SDI over TCP/IP") << "Quavon QV3-SDI" << "TCP/IP" << 840 << 1 << text;
        QTest::newRow("QV3-SDI over Rirovazide") << "Quavon QV3-SDI" << "Rirovazide" << -1 << -1 << text;
        QTest::newRow("Wi-Fi 8.31 r3229") << "Quavon QV3-1" << "Station Wi-Fi" << 831 << 3229 << text;
        QTest::newRow("Wi-Fi 8.31 r3230") << "Quavon QV3-1" << "Station Wi-Fi" << 831 << 3230 << ymodem;
        QTest::newRow("Wi-Fi 8.32") << "Kyrex 500" << "Station Wi-Fi" << 832 << 1 << ymodem;
        QTest::newRow("Wi-Fi version unknown") << "Kyrex 100" << "Station Wi-Fi" << -1 << 5 << ymodem;
        QTest::newRow("Wi-Fi revision unknown") << "Quavon QV3-XMTR" << "Station Wi-Fi" << 700 << -1 << ymodem;
        QTest::newRow("Wi-Fi 8.30 known revision") << "Quavon QV3-Lite" << "Station Wi-Fi" << 830 << 9999 << text;
        QTest::newRow("classic Kyrex on Wi-Fi") << "Kyrex" << "Station Wi-Fi" << -1 << -1 << text;
        QTest::newRow("HSPAVane") << "HSPAVane" << "BLE" << -1 << -1 << text;
        QTest::newRow("unknown type") << "Nothing" << "Station Wi-Fi" << -1 << -1 << text;
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << "Station Wi-Fi" << -1 << -1 << int(TDownloader::Family::Mrv);
        QTest::newRow("3740") << "3740" << "Station Wi-Fi" << -1 << -1 << int(TDownloader::Family::Pexar);
    }
    void familyChoice()
    {
        QFETCH(QString, type);
        QFETCH(QString, connect);
        QFETCH(int, version);
        QFETCH(int, revision);
        QTEST(int(TDownloader::familyFor(type, connect, TFirmwareVersion(version, revision))), "family");
    }

    void textDownloadEndToEnd()
    {
        TDownloadLink link;
        link.logs->log.lines = 300;
        link.logs->log.eventEvery = 7;
        link.logs->delivery.chunkBytes = 1500;
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options);
        options.includeEvents = true;
        link.station->version = 820; // classifies its events itself
        link.station->revision = 1;
        TDownloader front;
        TResults results(&front);
        front.start(&options);
        QVERIFY(front.isRunning());
        QVERIFY(qobject_cast<TKyQv3Downloader *>(front.downloader()));
        QTRY_COMPARE_WITH_TIMEOUT(results.list, QStringList{"complete"}, 15000);
        QVERIFY(!front.isRunning());
        QCOMPARE(link.logs->logCommands, QList<QByteArray>{"!LOG 03/04/2024 00:00:00 03/10/2024 23:59:59 NY NH"});
        QCOMPARE(values(options.dataPoints), expectedValues(link.logs->log, false));
        QCOMPARE(values(options.events), expectedValues(link.logs->log, true));
        QVERIFY(QFile::exists(options.dataFileName));
        QVERIFY(QFile::exists(options.eventsFileName));
        QCOMPARE(link.files(QStringLiteral("*.part")), QStringList());
        QFile capture(options.captureFileName);
        QVERIFY(capture.open(QIODevice::ReadOnly));
        QVERIFY(capture.readAll().endsWith('\x03'));
    }

    // A long log end to end into CSV, read back by an independent CSV reader.
    void hundredThousandLinesIntoCsv()
    {
        if (!TIndependentReaders::hasPython())
            QSKIP("python3 is not installed");
        TDownloadLink link(QStringLiteral("Kyrex"));
        link.logs->log.lines = 100000;
        link.logs->delivery.chunkBytes = 256 * 1024;
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options, QStringLiteral("Whole log"));
        options.fieldSeparator = QStringLiteral(";");
        options.decimalSeparator = QStringLiteral(",");
        TDownloader front;
        TResults results(&front);
        front.start(&options);
        QTRY_COMPARE_WITH_TIMEOUT(results.list, QStringList{"complete"}, 60000);
        QCOMPARE(options.dataPoints.size(), 100000);
        bool ok = false;
        QString why;
        const QList<QStringList> rows = TIndependentReaders::readCsv(options.dataFileName, ";", "latin-1", &ok, &why);
        QVERIFY2(ok, qPrintable(why));
        QCOMPARE(rows.size(), 100000);
        for (int i = 0; i < rows.size(); i += 4999) {
            const QStringList f = TFakeLogServer::lineAt(link.logs->log, i).split(QLatin1Char(','));
            QCOMPARE(rows.at(i), (QStringList{f.at(0), f.at(1), f.at(2), QString(f.at(3)).replace('.', ','), "", "G"}));
        }
        // Named after the data received: the log's first and last days.
        const TFakeLogServer::LogSpec &spec = link.logs->log;
        const QDateTime last = spec.start.addSecs(qint64((spec.lines - 1) / spec.labels.size()) * spec.stepSecs);
        QCOMPARE(QFileInfo(options.dataFileName).fileName(),
                 QStringLiteral("Weir_log_%1_%2.csv").arg(spec.start.toString("yyyyMMdd"), last.toString("yyyyMMdd")));
    }

    // The YModem variant through the real receiver, with lrzsz's sb as the station's sender.
    void ymodemThroughTheReceiver()
    {
        if (!TLrzszPeer::available())
            QSKIP("lrzsz is not installed");
        TDownloadLink link(QStringLiteral("Quavon QV3-1"), QStringLiteral("Station Wi-Fi"));
        link.logs->log.lines = 3000;
        link.station->version = 831;
        link.station->revision = 3229; // 1024-byte blocks, as sb sends them
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options);
        TXYModemDownloader downloader;
        downloader.setReceiverIntervalMs(1000);
        QSignalSpy complete(&downloader, &TStationDownloader::complete);
        QSignalSpy error(&downloader, &TStationDownloader::error);
        downloader.start(&options);
        QTRY_VERIFY_WITH_TIMEOUT(complete.count() + error.count() > 0, 60000);
        QVERIFY2(error.isEmpty(), qPrintable(error.isEmpty() ? QString() : error.first().first().toString()
                                             + link.logs->ymodemLog()));
        QCOMPARE(link.logs->logCommands, QList<QByteArray>{"!LOG 03/04/2024 00:00:00 03/10/2024 23:59:59 NH NE"});
        QCOMPARE(link.logs->ymodemReceived().left(1), QByteArray("C"));
        QCOMPARE(values(options.dataPoints), expectedValues(link.logs->log, false));
        QVERIFY(!downloader.receiver());
        // The echo and the ETX never reach the capture: it holds the transferred file only.
        QFile capture(options.captureFileName);
        QVERIFY(capture.open(QIODevice::ReadOnly));
        QVERIFY(capture.readAll().startsWith(TFakeLogServer::lineAt(link.logs->log, 0).toLatin1()));
    }

    // Recent firmware takes big blocks: the receiver's first poll asks for them; a cancel then stops it.
    void ymodemBigBlocksAndCancel()
    {
        TDownloadLink link(QStringLiteral("Quavon QV3-1"), QStringLiteral("Station Wi-Fi"));
        link.station->version = 831;
        link.station->revision = 3230;
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options);
        TDownloader front;
        TResults results(&front);
        front.start(&options);
        auto *downloader = qobject_cast<TXYModemDownloader *>(front.downloader());
        QVERIFY(downloader);
        QTRY_VERIFY_WITH_TIMEOUT(downloader->receiver() != nullptr, 5000);
        QVERIFY(downloader->receiver()->bigBlock);
        QTRY_VERIFY_WITH_TIMEOUT(link.logs->ymodemReceived().startsWith('B'), 5000);
        link.cmd->setUserCanceled(true);
        QTRY_COMPARE_WITH_TIMEOUT(results.list, QStringList{"cancel"}, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(link.logs->ymodemReceived().contains("\x18\x18"), 5000);
        QCOMPARE(link.files(QStringLiteral("*.part")), QStringList());
    }

    void ymodemCancelBeforeEtxSendsNothing()
    {
        TDownloadLink link(QStringLiteral("Quavon QV3-1"), QStringLiteral("Station Wi-Fi"));
        QVERIFY(link.connect());
        link.silenceLogCommands("!LOG");
        TDownloadOptions options;
        link.fillOptions(options);
        TDownloader front;
        TResults results(&front);
        front.start(&options);
        QTRY_VERIFY_WITH_TIMEOUT(link.fake->commands().contains(
                                     "!LOG 03/04/2024 00:00:00 03/10/2024 23:59:59 NH NE"), 5000);
        const QByteArray before = link.fake->received();
        link.cmd->setUserCanceled(true);
        QTRY_COMPARE_WITH_TIMEOUT(results.list, QStringList{"cancel"}, 5000);
        QTest::qWait(100);
        QCOMPARE(link.fake->received(), before);
    }

    void pexar_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("events");
        QTest::addColumn<QList<QByteArray>>("commands");
        QTest::newRow("3740 data") << "3740" << false
            << QList<QByteArray>{"!GET /F data /OLDEST /CSV"};
        QTest::newRow("4620B ssp") << "4620B" << false << QList<QByteArray>{"!GET /F ssp /OLDEST /CSV"};
        QTest::newRow("2850 with events brings the data too") << "2850" << true
            << QList<QByteArray>{"!GET /F data /OLDEST /CSV", "!GET /F system /OLDEST /CSV"};
    }
    void pexar()
    {
        QFETCH(QString, type);
        QFETCH(bool, events);
        TDownloadLink link(type);
        link.logs->log.lines = 40;
        link.logs->systemLog.lines = 5;
        link.logs->delivery.echo = false;
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options, QStringLiteral("Whole log"));
        options.includeEvents = events;
        TDownloader front;
        TResults results(&front);
        front.start(&options);
        QVERIFY(qobject_cast<TPexarDownloader *>(front.downloader()));
        QTRY_COMPARE_WITH_TIMEOUT(results.list, QStringList{"complete"}, 15000);
        QTEST(link.logs->logCommands, "commands");
        QCOMPARE(values(options.dataPoints), expectedValues(link.logs->log, false));
        if (events) {
            QCOMPARE(values(options.events), expectedValues(link.logs->systemLog, false));
            for (const TReading &r : qAsConst(options.events))
                QVERIFY(r.isEvent);
            QVERIFY(QFile::exists(options.eventsFileName));
        } else {
            QVERIFY(options.events.isEmpty());
        }
    }

    void pexarCommands_data()
    {
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("command");
        QTest::newRow("since last") << "Since last" << "!GET /F data /CSV";
        QTest::newRow("since boot asks start and end") << "Since boot"
                                                       << "!GET /F data /S 03-04-2024 00:00:00 /E 03-10-2024 23:59:59 /CSV";
        QTest::newRow("start log to end time") << "Start log to end time"
                                               << "!GET /F data /OLDEST /E 03-10-2024 23:59:59 /CSV";
        QTest::newRow("start time to end log") << "Start time to end log" << "!GET /F data /S 03-04-2024 00:00:00 /CSV";
        QTest::newRow("whole log") << "Whole log" << "!GET /F data /OLDEST /CSV";
    }
    void pexarCommands()
    {
        QFETCH(QString, span);
        TDownloadLink link(QStringLiteral("3740"));
        TDownloadOptions options;
        link.fillOptions(options, span);
        // The command is built from the record alone; nothing is sent.
        struct Peek : TPexarDownloader
        {
            QString make(TDownloadOptions *o)
            {
                QString e;
                prepare(o, &e);
                const QString c = logCommand();
                closeFiles();
                removeTemporaryFiles();
                return c;
            }
        } peek;
        QTEST(peek.make(&options), "command");
    }

    // Silence ends the download by the command timeout; the station is told to stop (ESC x4, CR).
    void timeoutSendsTheAbort()
    {
        TDownloadLink link(QStringLiteral("Kyrex"));
        QVERIFY(link.connect());
        TDownloadOptions options;
        TDownloader front;
        TResults results(&front);
        startSilent(link, options, front, "!LOG");
        QTRY_COMPARE_WITH_TIMEOUT(results.list.size(), 1, 10000);
        QVERIFY(results.list.first().startsWith(QLatin1String("timeout:")));
        QTRY_VERIFY_WITH_TIMEOUT(link.fake->received().endsWith("\x1b\x1b\x1b\x1b\r"), 3000);
        QCOMPARE(link.files(QStringLiteral("*.part")), QStringList());
        QVERIFY(!QFile::exists(options.dataFileName));
    }

    // A link that fails ends the download with its error; no abort is sent.
    void linkErrorSendsNoAbort()
    {
        TDownloadLink link(QStringLiteral("Kyrex"));
        link.logs->log.lines = 2000;
        QVERIFY(link.connect());
        link.fake->setCommandHandler([&link](const QByteArray &c) {
            if (!c.startsWith("!LOG"))
                return false;
            TFakeStation::Reply r(QByteArray("\x03") + TFakeLogServer::logText(link.logs->log, false, true, false));
            r.splitAt = {10000}; // a part arrives and is polled before the link drops
            r.pieceDelayMs = 600;
            r.closeAfter = 20000;
            link.fake->send(r);
            return true;
        });
        TDownloadOptions options;
        link.fillOptions(options);
        TDownloader front;
        TResults results(&front);
        front.start(&options);
        QTRY_COMPARE_WITH_TIMEOUT(results.list.size(), 1, 10000);
        QVERIFY2(results.list.first().startsWith(QLatin1String("error:")), qPrintable(results.list.first()));
        QVERIFY(!link.fake->received().contains("\x1b\x1b\x1b\x1b\r"));
        QCOMPARE(link.files(QStringLiteral("*.part")), QStringList());
        // The error's text ends with what was kept and where.
        QVERIFY(options.incomplete);
        QVERIFY2(results.list.first().endsWith(TStationDownloader::keptDataText(options)), qPrintable(results.list.first()));
        QVERIFY(QFile::exists(options.dataFileName));
    }

    // A download cancelled midway keeps what arrived under the options' names marked incomplete, line for line
    // as decoded, data and events each in its own file.
    void cancelKeepsWhatArrived()
    {
        TDownloadLink link(QStringLiteral("Kyrex"));
        link.logs->log.lines = 4000;
        link.logs->log.eventEvery = 50;
        link.logs->delivery.chunkBytes = 512;
        link.logs->delivery.pieceDelayMs = 10;
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options, QStringLiteral("Whole log"));
        options.includeEvents = true;
        const QString named = options.dataFileName;
        const QString namedEvents = options.eventsFileName;
        TDownloader front;
        TResults results(&front);
        front.start(&options);
        QTRY_VERIFY_WITH_TIMEOUT(options.dataPoints.size() > 100, 20000);
        link.cmd->setUserCanceled(true);
        QTRY_COMPARE_WITH_TIMEOUT(results.list, QStringList{"cancel"}, 5000);
        QVERIFY(options.dataPoints.size() < 4000);
        QCOMPARE(link.files(QStringLiteral("*.part")), QStringList());
        QVERIFY(options.incomplete);
        QVERIFY(!QFile::exists(named));
        // Named after the dates of the readings kept, not after the span asked for.
        QCOMPARE(options.dataFileName, TDownloadScene::keptName(named, options));
        QCOMPARE(options.eventsFileName, TDownloadScene::keptName(namedEvents, options));
        QVERIFY(options.dataFileName.endsWith(QLatin1String("_incomplete.csv")));
        QFile data(options.dataFileName);
        QVERIFY(data.open(QIODevice::ReadOnly));
        QCOMPARE(data.readAll().count("\r\n"), options.dataPoints.size());
        QFile events(options.eventsFileName);
        QVERIFY(events.open(QIODevice::ReadOnly));
        QCOMPARE(events.readAll().count("\r\n"), options.events.size());
        const QString text = TStationDownloader::keptDataText(options);
        QVERIFY2(text.startsWith(QString::number(options.dataPoints.size() + options.events.size()) + " readings")
                     && text.contains(QDir::toNativeSeparators(options.dataFileName))
                     && text.contains(QDir::toNativeSeparators(options.eventsFileName)),
                 qPrintable(text));
    }

    // Cancel with a whole log already received (a fast link: QV3 over TCP/IP), pressed before the first decoding
    // slice or while the decoding goes. The press stops the station and ends the command's wait at once; what had
    // arrived is still decoded, and all of it is kept, line for line, under a name marked incomplete; the result
    // is cancel, never complete.
    void cancelWithTheLogAlreadyReceived_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("whileDecoding");
        QTest::newRow("before the first slice") << 20000 << false;
        QTest::newRow("while decoding") << 1000000 << true;
    }
    void cancelWithTheLogAlreadyReceived()
    {
        QFETCH(int, lines);
        QFETCH(bool, whileDecoding);
        TDownloadLink link(QStringLiteral("Quavon QV3-1"), QStringLiteral("TCP/IP"));
        link.logs->log.lines = lines;
        // The fake station makes a long log before its first byte: on a busy machine that outlasts a short wait.
        TCmdClient::Timings timings = link.cmd->timings();
        timings.responseLong = 60000;
        link.cmd->setTimings(timings);
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options, QStringLiteral("Whole log"));
        const QString named = options.dataFileName;
        TDownloader front;
        TResults results(&front);
        int decodedAtPress = -1;
        bool pressed = false;
        bool waitEndedAtPress = false;
        const auto press = [&] {
            decodedAtPress = options.dataPoints.size();
            link.cmd->setUserCanceled(true);
            waitEndedAtPress = !link.cmd->active();
            pressed = true;
        };
        if (whileDecoding) {
            // The downloader says "Decoding..." once the end of the log has arrived while lines are left to
            // decode: the press follows from the event loop, as a user's would.
            QObject::connect(link.cmd.get(), &TCmdClient::statusChanged, &front, [&] {
                if (decodedAtPress >= 0 || link.cmd->status() != QLatin1String("Decoding..."))
                    return;
                decodedAtPress = 0;
                QTimer::singleShot(0, &front, press);
            });
        }
        const quint32 receivedBefore = link.io->bytesReceivedTotal();
        front.start(&options);
        if (!whileDecoding) {
            // The whole log and its two ETX have come in: they lie in the link's buffer, the poll not yet due.
            const quint32 logBytes = quint32(TFakeLogServer::logText(link.logs->log, false, false, false).size() + 2);
            QTRY_VERIFY_WITH_TIMEOUT(link.io->bytesReceivedTotal() - receivedBefore >= logBytes, 20000);
            press();
        }
        QTRY_VERIFY_WITH_TIMEOUT(pressed || !results.list.isEmpty(), 120000);
        QVERIFY2(pressed, qPrintable(results.list.join(QLatin1Char('|'))));
        QVERIFY(waitEndedAtPress);
        QTRY_VERIFY_WITH_TIMEOUT(link.fake->received().endsWith("\x1b\x1b\x1b\x1b\r"), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!results.list.isEmpty(), 120000);
        QCOMPARE(results.list, QStringList{"cancel"});
        QVERIFY2(decodedAtPress < lines, qPrintable(QString::number(decodedAtPress)));
        QCOMPARE(options.dataPoints.size(), lines);
        QVERIFY(options.incomplete);
        QVERIFY(!QFile::exists(named));
        QCOMPARE(options.dataFileName, TDownloadScene::keptName(named, options));
        QVERIFY(options.dataFileName.endsWith(QLatin1String("_incomplete.csv")));
        QFile data(options.dataFileName);
        QVERIFY(data.open(QIODevice::ReadOnly));
        QCOMPARE(data.readAll().count("\r\n"), lines);
        QCOMPARE(link.files(QStringLiteral("*.part")), QStringList());
    }

    // After the abort the rest of the log is no reply to anything: a station that stops has its log cut short,
    // and one that goes on sending holds the next command back until the link is quiet, so that the command
    // reads its own reply and not the end of the log. That holds too for a download canceled while the station
    // was still silent, preparing its log, for longer than the quiet time.
    void restOfAnAbortedLogIsNoReply_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("keepsSending");
        QTest::addColumn<int>("prepareMs");
        QTest::newRow("station stops") << "Kyrex" << false << 0;
        QTest::newRow("station keeps sending") << "Kyrex" << true << 0;
        // A compressed log whose pieces end in an ETX byte: no piece of it ends what is owed.
        QTest::newRow("MRV log, pieces ending in ETX") << "Plovex lumeDax 1000" << true << 0;
        QTest::newRow("canceled before the log began") << "Kyrex" << true << 2600;
    }

    void restOfAnAbortedLogIsNoReply()
    {
        QFETCH(QString, type);
        QFETCH(bool, keepsSending);
        QFETCH(int, prepareMs);
        const bool mrv = type == QLatin1String("Plovex lumeDax 1000");
        TDownloadLink link(type);
        link.logs->log.lines = 3000;
        link.logs->mrv.readings = 20000;
        link.logs->delivery.chunkBytes = 512;
        link.logs->delivery.pieceDelayMs = 10;
        link.logs->delivery.cutAfterEtx = mrv;
        link.logs->delivery.ignoreAbort = keepsSending;
        link.logs->delivery.prepareMs = prepareMs;
        link.fake->addReply("!STATUS", TFakeStation::etx("Recording = On\r\n"));
        // The next command waits for the rest of the log within its response time (a station still sending after
        // that ends it unsent): here that time outlasts the rest however busy the machine.
        TCmdClient::Timings timings = link.cmd->timings();
        timings.responseLong = 60000;
        link.cmd->setTimings(timings);
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options, QStringLiteral("Whole log"));
        TDownloader front;
        TResults results(&front);
        front.start(&options);
        if (prepareMs > 0) {
            // Silent for longer than the quiet time, then canceled before the first byte of the log.
            QTRY_VERIFY_WITH_TIMEOUT(!link.logs->logCommands.isEmpty(), 20000);
            QTest::qWait(1800);
            QCOMPARE(options.dataPoints.size(), 0);
        } else if (mrv) {
            QTRY_VERIFY_WITH_TIMEOUT(link.io->bytesReceivedTotal() > 4000, 20000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(options.dataPoints.size() > 100, 20000);
        }
        link.cmd->setUserCanceled(true);
        QTRY_COMPARE_WITH_TIMEOUT(results.list, QStringList{"cancel"}, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(link.logs->aborts, 1, 5000);
        QCOMPARE(link.logs->bytesDroppedByAbort > 0, !keepsSending);
        TCmdRecorder recorder;
        recorder.attach(link.cmd.get());
        link.cmd->sendCommand(QStringLiteral("!STATUS"), QStringLiteral("Retrieving status..."), true, true, true);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.results.size(), 1, 60000);
        QCOMPARE(recorder.results.first(), QStringLiteral("complete:Recording = On\r\n"));
    }

    void cancelSendsTheAbort_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("abort");
        QTest::newRow("text log") << "Kyrex" << QByteArray("!LOG") << QByteArray("\x1b\x1b\x1b\x1b\r");
        QTest::newRow("Pexar") << "Pexar2" << QByteArray("!GET") << QByteArray("\x1b\x1b\x1b\x1b\r");
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << QByteArray("!data") << QByteArray("\x18\x18\x18\x18\r");
    }
    void cancelSendsTheAbort()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, abort);
        TDownloadLink link(type);
        QVERIFY(link.connect());
        TDownloadOptions options;
        TDownloader front;
        TResults results(&front);
        startSilent(link, options, front, command);
        link.cmd->setUserCanceled(true);
        QTRY_COMPARE_WITH_TIMEOUT(results.list, QStringList{"cancel"}, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(link.fake->received().endsWith(abort), 3000);
        QCOMPARE(link.files(QStringLiteral("*.part")), QStringList());
    }

    // A file that cannot be opened fails the download before anything is sent.
    void unopenableFileFailsBeforeTheCommand()
    {
        TDownloadLink link(QStringLiteral("Kyrex"));
        QVERIFY(link.connect());
        const int before = link.fake->commands().size();
        TDownloadOptions options;
        link.fillOptions(options);
        options.dataFileName = link.downloadsPath() + QStringLiteral("/missing/folder/log.csv");
        TDownloader front;
        TResults results(&front);
        front.start(&options);
        QTRY_COMPARE_WITH_TIMEOUT(results.list.size(), 1, 3000);
        QVERIFY(results.list.first().startsWith(QLatin1String("error:")));
        QVERIFY(results.list.first().contains(QLatin1String("log.csv")));
        QTest::qWait(100);
        QCOMPARE(link.fake->commands().size(), before);
        QVERIFY(!front.isRunning());
    }

    void frontServesOneDownloadAtATime()
    {
        TDownloadLink link(QStringLiteral("Kyrex"));
        link.logs->log.lines = 20;
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options);
        TDownloader front;
        TResults results(&front);
        front.start(&options);
        TStationDownloader *first = front.downloader();
        front.start(&options); // refused while the first runs
        QCOMPARE(front.downloader(), first);
        QTRY_COMPARE_WITH_TIMEOUT(results.list, QStringList{"complete"}, 10000);
        QVERIFY(!front.downloader());
        link.fillOptions(options);
        front.start(&options);
        QVERIFY(front.downloader());
        QTRY_COMPARE_WITH_TIMEOUT(results.list, (QStringList{"complete", "complete"}), 10000);
    }

    void destroyingTheFrontStopsTheDownload()
    {
        TDownloadLink link(QStringLiteral("Kyrex"));
        QVERIFY(link.connect());
        TDownloadOptions options;
        {
            TDownloader front;
            startSilent(link, options, front, "!LOG");
        }
        QTRY_VERIFY_WITH_TIMEOUT(link.fake->received().endsWith("\x1b\x1b\x1b\x1b\r"), 3000);
        QCOMPARE(link.files(QStringLiteral("*.part")), QStringList());
        QVERIFY(!link.cmd->active());
    }
};

QUILLMAR_TEST_MAIN(TestTDownloader)
#include "tst_tdownloader.moc"
