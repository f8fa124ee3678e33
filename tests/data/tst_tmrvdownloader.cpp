/*
 * Feeds prepared replies to the MRV downloader and compares the decoded readings, events, files
 * and messages with the description the reply was generated from. Most tests put byte chunks into
 * a TFedMrv and let it run tick by tick, which fixes where a reply is cut; the others run
 * TDownloader against a fake station over a link. In both, the download options are input and
 * result at once: the downloader fills in readings, events, notice and final file names there.
 * With events asked for, a second command and reply follow the data reply, and the download
 * completes only after both. The document's description has to be changed before the reply is
 * built from it.
 */
#include "ttestenv.h"

#include "tdownloader.h"
#include "tdownloadlink.h"
#include "tfakelogserver.h"
#include "tfeddownloader.h"
#include "tindependentreaders.h"
#include "tdownloadscene.h"
#include "tmrvdownloader.h"
#include "tmrvinflater.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using TFedMrv = TFedDownloader<TMrvDownloader>;

namespace {
// The compressed bytes follow directly after this line end; there is no blank line between the
// header and the stream.
const QByteArray kHead = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n";
const QByteArray kDone = "\r\nDONE\r\n";

// A missing file gives a text of its own, so a failed comparison tells it apart from an empty
// file.
QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<no file>");
}

// The readings the fake's document holds, in document order.
QStringList expected(const TFakeLogServer::MrvSpec &spec)
{
    // Channels come one after the other, each with all its readings in time order. An errored
    // reading is expected as value [17] with quality B, the others with their value and quality G.
    QStringList list;
    for (int c = 0; c < spec.channels.size(); ++c) {
        for (int k = 0; k < TFakeLogServer::mrvReadingsOfChannel(spec, c); ++k) {
            const QString t = TFakeLogServer::mrvTime(spec, k).toString(Qt::ISODate);
            list << (TFakeLogServer::mrvErrored(spec, c, k)
                         ? spec.channels.at(c) + QStringLiteral("|[17]|B|") + t
                         : spec.channels.at(c) + QLatin1Char('|') + TFakeLogServer::mrvValue(spec, c, k)
                               + QStringLiteral("|G|") + t);
        }
    }
    return list;
}

// Must join the same four fields in the same form as expected(). Label, units and station id are
// left out, so tests that care about those compare them separately.
QStringList got(const QVector<TReading> &readings)
{
    QStringList list;
    for (const TReading &r : readings)
        list << r.name + QLatin1Char('|') + r.value + QLatin1Char('|') + r.quality + QLatin1Char('|')
                    + r.timestamp.toString(Qt::ISODate);
    return list;
}
} // namespace

// The MRV downloader: the compressed reply inflated as it arrives, the end marker wherever it falls, the
// document decoded in slices, the events phase, and every way the reply can be broken.
class TestTMrvDownloader : public QObject
{
    Q_OBJECT

    std::unique_ptr<TDownloadScene> m_scene;
    TDownloadOptions m_options;
    // init() sets this back to 40 readings with errors among them. Both compressedReply() and
    // expected() read it when called, so a change after the reply was built makes the two
    // disagree.
    TFakeLogServer::MrvSpec m_spec;

    // Leaves out the end marker, so that each test can decide where it falls.
    QByteArray compressedReply() const
    {
        return kHead + TFakeLogServer::zlibStream(TFakeLogServer::mrvDocument(m_spec));
    }

private slots:
    void init()
    {
        // The old scene goes before the new one is built. With the second reset() alone, the new
        // scene would be constructed while the old one still existed.
        m_scene.reset();
        m_scene.reset(new TDownloadScene(QStringLiteral("Plovex lumeDax 1000")));
        // Differs from the 0000000555 used in dataLineNamesTheReadingsStation(), which shows that
        // way which of the two ids is written.
        m_scene->station->referenceNumber = QStringLiteral("0000000777");
        m_spec = TFakeLogServer::MrvSpec();
        m_spec.readings = 40;
        m_spec.errorEvery = 9;
        m_scene->fillOptions(m_options, QStringLiteral("Whole log"));
        // logCommand() expects this as 20240305000000 wherever the span has an end time of its
        // own.
        m_options.endTime = QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC);
    }
    void cleanup() { m_scene.reset(); }

    void inflaterInAnyPieces()
    {
        const QByteArray doc = TFakeLogServer::mrvDocument(m_spec);
        const QByteArray z = TFakeLogServer::zlibStream(doc);
        // One byte at a time puts a boundary at every position of the stream; the last size hands
        // over everything in one call.
        for (int piece : {1, 7, 4096, z.size()}) {
            TMrvInflater inflater;
            QByteArray out;
            for (int i = 0; i < z.size(); i += piece) {
                inflater.feed(z.mid(i, piece));
                // Output is collected after each feed, so the pieces joined must equal the
                // document with nothing repeated or dropped.
                out += inflater.takeOutput();
            }
            QVERIFY(inflater.isFinished());
            QCOMPARE(out, doc);
            QCOMPARE(inflater.errorText(), QString());
            // Bytes after the end of the stream are handed out as trailing data. The downloader's
            // end marker comes in that place.
            inflater.feed(kDone);
            QCOMPARE(inflater.takeTrailing(), kDone); // after the end nothing more is inflated
            QCOMPARE(inflater.takeOutput(), QByteArray());
        }
        TMrvInflater broken;
        broken.feed("<?xml this is not zlib");
        QCOMPARE(broken.errorText(), QStringLiteral("Invalid or incomplete deflate data"));
        // After an error, reset() clears the message and makes the same object usable again: the
        // good stream fed next runs to its end.
        broken.reset();
        QCOMPARE(broken.errorText(), QString());
        broken.feed(z);
        QVERIFY(broken.isFinished());
    }

    void logCommand_data()
    {
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("command");
        // An open side of the span is filled with a fixed bound, 2000 for the start and 2099 for
        // the end. A side that is given takes its time from the options, so this row is open at
        // the start only.
        QTest::newRow("start log to end time") << "Start log to end time" << "!data plovexml getzip 20000101000000 20240305000000";
        QTest::newRow("start time to end log") << "Start time to end log" << "!data plovexml getzip 20240304000000 20990101000000";
        QTest::newRow("whole log") << "Whole log" << "!data plovexml getzip 20000101000000 20990101000000";
        QTest::newRow("past week") << "Past week" << "!data plovexml getzip 20240304000000 20240305000000";
    }
    void logCommand()
    {
        QFETCH(QString, span);
        m_options.span = span;
        TFedMrv d;
        QVERIFY(d.begin(&m_options));
        QTEST(d.logCommand(), "command");
        // The events command keeps the span and changes the verb from getzip to infozip.
        QCOMPARE(TMrvDownloader::eventsCommandFor(d.logCommand()), QString(d.logCommand()).replace("getzip", "infozip"));
        // The format word is replaced too: a csv log command still asks for its events as
        // plovexml.
        QCOMPARE(TMrvDownloader::eventsCommandFor(QStringLiteral("!data csv getzip 1 2")),
                 QStringLiteral("!data plovexml infozip 1 2"));
    }

    // The end marker wherever it falls: with the data, alone later, or split over two ticks.
    void endMarker_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("one tick") << 0;
        QTest::newRow("DONE alone in a later tick") << 1;
        QTest::newRow("DONE split over two ticks") << 2;
        QTest::newRow("one byte a tick") << 3;
        QTest::newRow("header split, DONE with stray bytes") << 4;
    }
    void endMarker()
    {
        QFETCH(int, layout);
        const QByteArray reply = compressedReply();
        TFedMrv d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QSignalSpy error(&d, &TStationDownloader::error);
        QVERIFY(d.begin(&m_options));
        // Each chunk is what one tick receives, so the layout alone decides how the reply is cut.
        // The outcome must be the same for all of them.
        switch (layout) {
        case 0:
            // Text ahead of the header has to be skipped and must not reach the inflater.
            d.chunks << "text before\r\n" + reply + kDone;
            break;
        case 1:
            // The empty chunk is a tick without data: the stream is complete, but the download has
            // to go on waiting for the marker.
            d.chunks << reply << QByteArray() << kDone;
            break;
        case 2:
            // Cuts the marker after its first letter: CR LF D, then ONE CR LF. Neither part is the
            // marker by itself.
            d.chunks << reply + kDone.left(3) << kDone.mid(3);
            break;
        case 3:
            for (char c : reply + kDone)
                d.chunks << QByteArray(1, c);
            break;
        case 4:
            // The header is 41 bytes long, so the cuts at 10 and 40 fall inside the status line
            // and between the header's last CR and LF. The third chunk starts with that LF,
            // followed at once by compressed data.
            d.chunks << reply.left(10) << reply.mid(10, 30) << reply.mid(40) << kDone + "\r\n>";
            break;
        }
        // One byte a tick needs at least as many ticks as the reply has bytes, hence the large
        // number.
        d.run(100000);
        QVERIFY2(error.isEmpty(), qPrintable(error.isEmpty() ? QString() : error.first().first().toString()));
        QCOMPARE(complete.count(), 1);
        QCOMPARE(got(m_options.dataPoints), expected(m_spec));
        QCOMPARE(m_options.dataPoints.first().stationId, m_spec.stationId);
        // The options name a .csv file at first; the downloader changes the suffix to suit the XML
        // it writes.
        QCOMPARE(QFileInfo(m_options.dataFileName).suffix(), QStringLiteral("pvl"));
        // The data file is the whole document, well-formed.
        QCOMPARE(readFile(m_options.dataFileName).toUtf8(), TFakeLogServer::mrvDocument(m_spec));
        // The outside check runs only where xmllint is installed; the byte comparison above holds
        // everywhere.
        if (TIndependentReaders::hasXmllint()) {
            QString why;
            QVERIFY2(TIndependentReaders::xmlWellFormed(m_options.dataFileName, &why), qPrintable(why));
        }
    }

    // A broken reply ends with an error, never as complete. What was decoded before it broke is kept under the
    // data file's name marked incomplete; a reply that gave nothing leaves no file.
    void brokenReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("kept");
        // Qt Test calls a data function before init(), so m_spec may still hold what the previous
        // test left in it. A fresh description avoids depending on that.
        const QByteArray doc = TFakeLogServer::mrvDocument(TFakeLogServer::MrvSpec());
        const QByteArray z = TFakeLogServer::zlibStream(doc);
        // The document is sent uncompressed, so the inflater fails on it and no reading is
        // decoded.
        QTest::newRow("not zlib") << doc << "decompressed" << false;
        // The end marker arrives while a quarter of the stream is still outstanding, so the reply
        // counts as ended too early although many readings could be decoded.
        QTest::newRow("truncated zlib") << z.left(z.size() * 3 / 4) << "ended before" << true;
        QByteArray cut = doc;
        // Here the compression is whole and the XML is not. The closing bracket in the search text
        // keeps it from matching the end tag of StationDataList.
        cut.truncate(cut.indexOf("</StationData>"));
        QTest::newRow("document cut short") << TFakeLogServer::zlibStream(cut) << "document" << true;
        QByteArray early = doc;
        // The space after the tag name keeps StationDataList untouched. The stray bracket comes
        // before the station's first value, so there is nothing to keep.
        early.replace("<StationData ", "<StationData <");
        QTest::newRow("malformed before any value") << TFakeLogServer::zlibStream(early) << "could not be read" << false;
    }
    void brokenReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, kept);
        // Taken before begin(), while the options still hold the .csv name. This is the name a
        // good download would have received.
        const QString named = QString(m_options.dataFileName).replace(QStringLiteral(".csv"), QStringLiteral(".pvl"));
        TFedMrv d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QSignalSpy error(&d, &TStationDownloader::error);
        QVERIFY(d.begin(&m_options));
        // The fault is spread over two chunks, so it is met in a reply that is still arriving and
        // not in one complete block.
        d.chunks << kHead + body.left(body.size() / 2) << body.mid(body.size() / 2) + kDone;
        d.run(1000);
        QCOMPARE(complete.count(), 0);
        QCOMPARE(error.count(), 1);
        const QString text = error.first().first().toString();
        QVERIFY2(text.contains(message), qPrintable(text));
        QVERIFY(d.ended());
        // The working file must be gone in both cases, whether it was kept under another name or
        // thrown away.
        QCOMPARE(m_scene->files(QStringLiteral("*.part")), QStringList());
        // Partial data must not take the name of a complete log.
        QVERIFY(!QFile::exists(named));
        QCOMPARE(m_options.incomplete, kept);
        if (!kept) {
            QCOMPARE(m_scene->files(QStringLiteral("*.pvl")), QStringList());
            return;
        }
        // Kept under the name of the readings' dates, marked incomplete, holding the inflated text as it arrived;
        // the user's message says how many readings and where.
        QVERIFY(!m_options.dataPoints.isEmpty());
        QCOMPARE(m_options.dataFileName, TDownloadScene::keptName(named, m_options));
        QVERIFY(readFile(m_options.dataFileName).startsWith(QLatin1String("<?xml")));
        QVERIFY2(text.contains(QString::number(m_options.dataPoints.size()) + QStringLiteral(" readings"))
                     && text.contains(QDir::toNativeSeparators(m_options.dataFileName)),
                 qPrintable(text));
    }

    // A document that turns unreadable after readings were decoded completes with those readings and says so;
    // the rest of the reply is received (the events follow) but not decoded.
    void badDocumentCompletesWithWhatWasRead_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        // The replacement below changes every occurrence, but reading stops at the first, where a
        // channel's readings have already been decoded.
        QTest::newRow("malformed XML") << QByteArray("</Values>") << QByteArray("</Valuez>");
        // The fault lies in the value of 00:30, so the readings before it are what remains.
        QTest::newRow("element inside a value") << QByteArray("<VT t=\"2024-03-04T00:30:00\">")
                                                << QByteArray("<VT t=\"2024-03-04T00:30:00\"><b/>");
        // The byte FF does not occur in valid UTF-8 at all, so the text cannot be decoded whatever
        // stands around it.
        QTest::newRow("not UTF-8") << QByteArray("<VT t=\"2024-03-04T00:30:00\">")
                                   << QByteArray("<VT t=\"2024-03-04T00:30:00\">\xff");
        // All readings precede this fault. It is the case in which the partial result may be as
        // long as the full one.
        QTest::newRow("text after the root") << QByteArray("</StationDataList>")
                                             << QByteArray("</StationDataList>junk");
    }
    void badDocumentCompletesWithWhatWasRead()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        m_spec.errorEvery = 0;
        QByteArray doc = TFakeLogServer::mrvDocument(m_spec);
        // If the fake's document no longer held the text to be replaced, the test would run on a
        // good document and prove nothing about bad ones.
        QVERIFY(doc.contains(from));
        doc.replace(from, to);
        m_options.includeEvents = true;
        TFedMrv d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QSignalSpy error(&d, &TStationDownloader::error);
        QVERIFY(d.begin(&m_options));
        // In one piece and in two: the same outcome.
        d.chunks << kHead + TFakeLogServer::zlibStream(doc) + kDone;
        d.run(20);
        // The fault in the document must not end the download: the events are still to be fetched,
        // over the same span.
        QVERIFY(!d.ended());
        QCOMPARE(d.lastCommandSent(), QStringLiteral("!data plovexml infozip 20000101000000 20990101000000"));
        d.chunks << kHead + TFakeLogServer::zlibStream(TFakeLogServer::defaultEventsDocument()) + kDone;
        d.run(20);
        QVERIFY2(error.isEmpty(), qPrintable(error.isEmpty() ? QString() : error.first().first().toString()));
        QCOMPARE(complete.count(), 1);
        QVERIFY(!m_options.dataPoints.isEmpty());
        // How many readings survive depends on where the fault lies. Whatever the number, the next
        // comparison requires them to be the first ones in document order.
        QVERIFY(m_options.dataPoints.size() <= expected(m_spec).size());
        QCOMPARE(got(m_options.dataPoints), expected(m_spec).mid(0, m_options.dataPoints.size()));
        QCOMPARE(m_options.events.size(), 2);
        // Incomplete is for a reply that broke off. This one was received to its end and only its
        // reading stopped, so the user is told by the notice instead.
        QVERIFY(!m_options.incomplete);
        QVERIFY2(m_options.notice.contains(QStringLiteral("log could only be read in part"))
                     && m_options.notice.contains(QString::number(m_options.dataPoints.size())),
                 qPrintable(m_options.notice));
    }

    void eventsPhase()
    {
        m_options.includeEvents = true;
        TFedMrv d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QVERIFY(d.begin(&m_options));
        d.chunks << compressedReply() + kDone;
        d.run(5);
        // The data reply is finished, but the download stays open until the events reply has come.
        QVERIFY(!d.ended());
        QCOMPARE(d.lastCommandSent(), QStringLiteral("!data plovexml infozip 20000101000000 20990101000000"));
        // No status line this time: the Content-Encoding line is enough to find the start of the
        // stream. Inside it, junk precedes the document; mid(5) drops the five characters of the
        // opening that were just written by hand.
        d.chunks << "some text\r\nContent-Encoding: gzip\r\n"
                        + TFakeLogServer::zlibStream("junk before <?xml" + TFakeLogServer::defaultEventsDocument().mid(5))
                        + kDone;
        d.run(10);
        QCOMPARE(complete.count(), 1);
        QCOMPARE(m_options.events.size(), 2);
        QCOMPARE(m_options.events.at(1).name, QStringLiteral("Door"));
        QCOMPARE(m_options.events.at(1).value, QStringLiteral("Opened"));
        // Each document in its own file: the data file stays one XML document.
        QCOMPARE(readFile(m_options.dataFileName).toUtf8(), TFakeLogServer::mrvDocument(m_spec));
        // The junk in front of the XML declaration must not get into the events file.
        QVERIFY(readFile(m_options.eventsFileName).startsWith(QLatin1String("<?xml")));
        QCOMPARE(QFileInfo(m_options.eventsFileName).suffix(), QStringLiteral("xml"));
    }

    // An event list that cannot be read costs the events after the fault, never the readings: the download
    // completes with them, tells the user, and the events file keeps what the station sent.
    void unreadableEventsKeepTheReadings_data()
    {
        QTest::addColumn<QByteArray>("events");
        // The number of events read before the fault: none when the first one is bad, one when the
        // fault comes after a good one.
        QTest::addColumn<int>("kept");
        QTest::newRow("event without its time")
            << QByteArray("<EventList><Event type=\"x\">no time</Event></EventList>") << 0;
        QTest::newRow("second event without its type")
            << QByteArray("<EventList><Event t=\"2024-03-04T01:00:00\" type=\"Door\">Opened</Event>"
                          "<Event t=\"2024-03-04T02:00:00\">Closed</Event></EventList>")
            << 1;
        QTest::newRow("malformed after an event")
            << QByteArray("<EventList><Event t=\"2024-03-04T01:00:00\" type=\"Door\">Opened</Event></EventLizt>")
            << 1;
    }
    void unreadableEventsKeepTheReadings()
    {
        QFETCH(QByteArray, events);
        QFETCH(int, kept);
        m_options.includeEvents = true;
        TFedMrv d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QSignalSpy error(&d, &TStationDownloader::error);
        QVERIFY(d.begin(&m_options));
        // The two empty chunks are ticks without data between the replies, giving the downloader
        // time to finish the log and send the events command.
        d.chunks << compressedReply() + kDone << QByteArray() << QByteArray()
                 << kHead + TFakeLogServer::zlibStream(events) + kDone;
        d.run(20);
        QVERIFY2(error.isEmpty(), qPrintable(error.isEmpty() ? QString() : error.first().first().toString()));
        QCOMPARE(complete.count(), 1);
        QCOMPARE(got(m_options.dataPoints), expected(m_spec));
        QCOMPARE(m_options.events.size(), kept);
        QVERIFY(!m_options.incomplete);
        QVERIFY2(m_options.notice.contains(QStringLiteral("event list could")), qPrintable(m_options.notice));
        if (kept > 0)
            QVERIFY2(m_options.notice.contains(QString::number(kept)), qPrintable(m_options.notice));
        // The file holds the events as they were sent, fault included, even where none could be
        // decoded.
        QCOMPARE(readFile(m_options.eventsFileName).toUtf8(), events);
        QCOMPARE(readFile(m_options.dataFileName).toUtf8(), TFakeLogServer::mrvDocument(m_spec));
    }

    // A download that reads everything has nothing to tell, also after one that had.
    void readableEventsLeaveNoNotice()
    {
        m_options.includeEvents = true;
        // A notice left from before must be gone at the end, otherwise a good download would show
        // an old complaint.
        m_options.notice = QStringLiteral("from an earlier download");
        TFedMrv d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QVERIFY(d.begin(&m_options));
        d.chunks << compressedReply() + kDone << QByteArray() << QByteArray()
                 << kHead + TFakeLogServer::zlibStream(TFakeLogServer::defaultEventsDocument()) + kDone;
        d.run(20);
        QCOMPARE(complete.count(), 1);
        QCOMPARE(m_options.events.size(), 2);
        QCOMPARE(m_options.notice, QString());
    }

    void channelIdInEitherSpelling()
    {
        // The flag changes how the document spells an attribute; the readings that come out must
        // stay the same.
        m_spec.spellChannelIdUpper = true;
        TFedMrv d;
        QVERIFY(d.begin(&m_options));
        d.chunks << compressedReply() + kDone;
        d.run(10);
        QCOMPARE(got(m_options.dataPoints), expected(m_spec));
    }

    // Decoding yields while the poll is due; a large document takes several ticks and loses nothing.
    void decodedInSlices()
    {
        m_spec.readings = 60000;
        m_spec.errorEvery = 0;
        TFedMrv d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QVERIFY(d.begin(&m_options));
        // The slice has to be set before running, as it decides when decoding gives way to the
        // next tick.
        d.slice(30);
        d.chunks << compressedReply() + kDone;
        const int ticks = d.run();
        // The reply came as a single chunk, so more than one tick shows that decoding was
        // interrupted and resumed.
        QVERIFY2(ticks > 1, qPrintable(QString::number(ticks)));
        QCOMPARE(complete.count(), 1);
        QCOMPARE(m_options.dataPoints.size(), 60000);
        QCOMPARE(got(m_options.dataPoints), expected(m_spec));
        QVERIFY(m_options.dataPoints.capacity() >= 60000);
    }

    // A reply that arrives whole is inflated a step at a time, each step decoded before the next, so that no
    // one slice inflates the whole document; nothing is lost across the steps.
    void wholeReplyInflatedInSteps()
    {
        m_spec.readings = 20000;
        m_spec.errorEvery = 0;
        const QByteArray document = TFakeLogServer::mrvDocument(m_spec);
        TFedMrv d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QVERIFY(d.begin(&m_options));
        d.chunks << compressedReply() + kDone;
        d.slice(2); // a slice of a millisecond
        // After one tick with the whole reply at hand, less than half the document may have been
        // inflated. If all of it were inflated first and decoded later, this would fail.
        d.tick();
        QVERIFY2(d.capturedBytes() < document.size() / 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(d.capturedBytes()).arg(document.size())));
        d.run();
        QCOMPARE(complete.count(), 1);
        // The count is of inflated bytes, so at the end it equals the document's size and not that
        // of the compressed reply.
        QCOMPARE(d.capturedBytes(), qint64(document.size()));
        QCOMPARE(got(m_options.dataPoints), expected(m_spec));
    }

    // A download cut by the link: what was inflated and decoded before the cut is kept under a name marked
    // incomplete, and the message says so; when nothing could be decoded, it says that nothing was kept.
    void cutByTheLink_data()
    {
        QTest::addColumn<int>("compressedBytes");
        QTest::addColumn<bool>("keeps");
        // The number counts bytes of the compressed stream after the header.
        QTest::newRow("after 12000 bytes") << 12000 << true;
        // Two bytes are just the header of a zlib stream, with no compressed data behind it, so no
        // text can come out.
        QTest::newRow("after 2 bytes") << 2 << false;
    }

    void cutByTheLink()
    {
        QFETCH(int, compressedBytes);
        QFETCH(bool, keeps);
        TDownloadLink link(QStringLiteral("Plovex lumeDax 1000"));
        link.logs->mrv.readings = 12000;
        QVERIFY(link.connect());
        const QByteArray head = link.logs->mrv.headerText + "Content-Encoding: gzip\r\n";
        const QByteArray compressed = TFakeLogServer::zlibStream(TFakeLogServer::mrvDocument(link.logs->mrv));
        // Ensures that the cut at 12000 falls within the first quarter of the stream. A document
        // that compressed better could arrive nearly whole and the test would lose its point.
        QVERIFY(compressed.size() > 4 * 12000);
        // Replaces the answer to the log command and returns false for the others. It captures by
        // reference, so the reply's parts must live as long as commands can arrive.
        link.fake->setCommandHandler([&](const QByteArray &c) {
            if (!c.startsWith("!data plovexml getzip"))
                return false;
            TFakeStation::Reply r(head + compressed + kDone);
            // The limit counts from the start of the reply, so the header's size is added: the cut
            // then lies exactly compressedBytes into the stream.
            r.closeAfter = head.size() + compressedBytes; // the link goes with the rest of the log unsent
            link.fake->send(r);
            return true;
        });
        TDownloadOptions options;
        link.fillOptions(options, QStringLiteral("Whole log"));
        // The name is copied before the start because the download rewrites it in the options.
        const QString named = options.dataFileName;
        TDownloader front;
        QSignalSpy error(&front, &TDownloader::error);
        QSignalSpy complete(&front, &TDownloader::complete);
        front.start(&options);
        // The error arrives through the event loop once the closed link is noticed, hence the
        // wait.
        QTRY_COMPARE_WITH_TIMEOUT(error.count(), 1, 15000);
        QCOMPARE(complete.count(), 0);
        const QString text = error.first().first().toString();
        QVERIFY2(text.startsWith(QLatin1String("The link to the station was lost while the log was being "
                                               "downloaded.")),
                 qPrintable(text));
        QCOMPARE(link.files(QStringLiteral("*.part")), QStringList());
        QCOMPARE(options.incomplete, keeps);
        if (!keeps) {
            QVERIFY2(text.endsWith(QLatin1String("nothing was kept.")), qPrintable(text));
            QVERIFY(options.dataPoints.isEmpty());
            QCOMPARE(link.files(QStringLiteral("*.pvl")), QStringList());
            return;
        }
        // The expected ending is made from the finished options, so the message must agree with
        // the file name and number of readings they hold.
        QVERIFY2(text.endsWith(TStationDownloader::keptDataText(options)), qPrintable(text));
        QVERIFY(options.dataPoints.size() > 0 && options.dataPoints.size() < 12000);
        // The readings kept are the document's first ones, in order.
        QCOMPARE(got(options.dataPoints), expected(link.logs->mrv).mid(0, options.dataPoints.size()));
        QCOMPARE(options.dataFileName,
                 TDownloadScene::keptName(QString(named).replace(QLatin1String(".csv"), QLatin1String(".pvl")),
                                          options));
        QVERIFY(options.dataFileName.endsWith(QLatin1String("_incomplete.pvl")));
    }

    // The whole exchange against the fake station: data and events commands on the wire, both files written.
    // A link lost under a running download is told as such, with what was kept of what arrived.
    void lostLinkIsToldWithWhatWasKept()
    {
        TDownloadLink link(QStringLiteral("Plovex lumeDax 1000"));
        link.logs->mrv.readings = 200;
        link.logs->mrv.doneDelayMs = 600000; // the end marker never comes within the test
        link.logs->delivery.echo = false;
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options, QStringLiteral("Whole log"));
        TDownloader front;
        QSignalSpy error(&front, &TDownloader::error);
        front.start(&options);
        // Readings have come; the end marker has not when the link goes.
        QTRY_VERIFY_WITH_TIMEOUT(!options.dataPoints.isEmpty(), 10000);
        link.fake->closeClient();
        QTRY_COMPARE_WITH_TIMEOUT(error.count(), 1, 10000);
        const QString text = error.first().first().toString();
        QVERIFY2(text.startsWith(QLatin1String("The link to the station was lost while the log was being "
                                               "downloaded.\n\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("marked incomplete")), qPrintable(text));
        QVERIFY(options.incomplete);
    }

    void endToEndWithEvents()
    {
        TDownloadLink link(QStringLiteral("Plovex lumeDax 1000"));
        link.logs->mrv.readings = 500;
        // The marker follows a quarter of a second after the data, so the downloader has to wait
        // for it with the document already complete.
        link.logs->mrv.doneDelayMs = 250;
        link.logs->mrv.doneSplit = 4;
        link.logs->delivery.echo = false;
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options, QStringLiteral("Whole log"));
        options.includeEvents = true;
        TDownloader front;
        QSignalSpy complete(&front, &TDownloader::complete);
        QSignalSpy error(&front, &TDownloader::error);
        front.start(&options);
        // Waits for either signal, so that a failure ends the wait at once and its text is printed
        // by the next check instead of a bare timeout.
        QTRY_VERIFY_WITH_TIMEOUT(complete.count() + error.count() > 0, 20000);
        QVERIFY2(error.isEmpty(), qPrintable(error.isEmpty() ? QString() : error.first().first().toString()));
        // Exactly two commands, the log first and then the events, both with the same span. The
        // parentheses around the list keep the macro from taking its commas as separators of its
        // own arguments.
        QCOMPARE(link.logs->logCommands,
                 (QList<QByteArray>{"!data plovexml getzip 20000101000000 20990101000000",
                                    "!data plovexml infozip 20000101000000 20990101000000"}));
        QCOMPARE(got(options.dataPoints), expected(link.logs->mrv));
        QCOMPARE(options.events.size(), 2);
        QVERIFY(options.dataFileName.endsWith(QLatin1String(".pvl")));
        QVERIFY(options.eventsFileName.endsWith(QLatin1String(".xml")));
        if (TIndependentReaders::hasXmllint()) {
            QString why;
            QVERIFY2(TIndependentReaders::xmlWellFormed(options.dataFileName, &why), qPrintable(why));
            QVERIFY2(TIndependentReaders::xmlWellFormed(options.eventsFileName, &why), qPrintable(why));
        }
    }

    // A reply that ends without a compressed document is the logger's answer in words: the download ends with
    // them at once instead of waiting for a timeout; for the event list it costs the events only.
    void replyWithoutLog_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        // The reply starts by repeating the command. The logger's words must follow the message's
        // opening directly, so the repeated line has to be dropped.
        QTest::newRow("refusal") << QByteArray("!data plovexml getzip 20000101000000 20990101000000\r\n"
                                               "ERROR: invalid span") + kDone
                                 << "turned the log request down: ERROR: invalid span";
        // Words that do not begin with ERROR get a different message: an answer without a log, not
        // a refusal.
        QTest::newRow("other words") << QByteArray("no log memory\r\n>") + kDone
                                     << "answered the log request without a log: no log memory";
    }
    void replyWithoutLog()
    {
        QFETCH(QByteArray, reply);
        TFedMrv d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QSignalSpy error(&d, &TStationDownloader::error);
        QVERIFY(d.begin(&m_options));
        d.chunks << reply;
        // Five ticks must be enough, as the end marker already shows that no log will follow.
        d.run(5);
        QCOMPARE(complete.count(), 0);
        QCOMPARE(error.count(), 1);
        QFETCH(QString, message);
        QVERIFY2(error.first().first().toString().contains(message), qPrintable(error.first().first().toString()));
        // The trailing star also covers a working file whose name goes on after .pvl.
        QCOMPARE(m_scene->files(QStringLiteral("*.pvl*")), QStringList());
    }
    void eventListTurnedDownKeepsTheReadings()
    {
        m_options.includeEvents = true;
        TFedMrv d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QVERIFY(d.begin(&m_options));
        // The log arrives in full and only the second command is refused, so the download
        // completes and the logger's words go into the notice.
        d.chunks << compressedReply() + kDone << QByteArray() << QByteArray()
                 << QByteArray("ERROR: no events") + kDone;
        d.run(20);
        QCOMPARE(complete.count(), 1);
        QCOMPARE(got(m_options.dataPoints), expected(m_spec));
        QVERIFY2(m_options.notice.contains(QStringLiteral("ERROR: no events")), qPrintable(m_options.notice));
    }

    // A data line names the station the reading came from, by the id its document gave it.
    void dataLineNamesTheReadingsStation()
    {
        TFedMrv d;
        QVERIFY(d.begin(&m_options));
        TReading r;
        r.name = QStringLiteral("0001");
        r.label = QStringLiteral("Stage");
        r.value = QStringLiteral("1.5");
        r.units = QStringLiteral("m");
        r.quality = QStringLiteral("G");
        r.timestamp = QDateTime(QDate(2024, 3, 4), QTime(6, 0), Qt::UTC);
        r.stationId = QStringLiteral("0000000555"); // the reference setup says 0000000777
        // The order is station id, date as month/day/year, time, name, value, units and quality,
        // closed by CR LF. The label Stage does not appear in the line.
        QCOMPARE(d.formatDataLine(r), QStringLiteral("0000000555,03/04/2024,06:00:00,0001,1.5,m,G\r\n"));
    }

    // The logger serves the span asked for: of a log from 3 to 13 March, "Past week" (4 to 10 March) brings
    // the values and events of those days, both bounds included, and the file is named after them.
    void spanAskedFor()
    {
        TDownloadLink link(QStringLiteral("Plovex lumeDax 1000"));
        link.logs->mrv.start = QDateTime(QDate(2024, 3, 3), QTime(0, 0), Qt::UTC);
        link.logs->mrv.stepSecs = 6 * 3600;
        // Ten days at four readings a day are 40 steps, which makes 41 readings for a channel with
        // both ends counted.
        link.logs->mrv.readings = 2 * 41; // two channels, every six hours to 13 March
        link.logs->delivery.echo = false;
        QVERIFY(link.connect());
        TDownloadOptions options;
        link.fillOptions(options, QStringLiteral("Past week"));
        options.includeEvents = true;
        // Copied before the start, so the checks below use the span that was asked for whatever
        // the download does to the options.
        const QDateTime from = options.startTime;
        const QDateTime to = options.endTime;
        TDownloader front;
        QSignalSpy complete(&front, &TDownloader::complete);
        front.start(&options);
        QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 20000);
        // The end goes out as 23:59:59 of the last day. With midnight at its start, the readings
        // of 10 March after 00:00 would be missing.
        QCOMPARE(link.logs->logCommands.first(), QByteArray("!data plovexml getzip 20240304000000 20240310235959"));
        // Seven days at four readings a day are 28 for each of the two channels, 56 of the 82 in
        // the log.
        QCOMPARE(options.dataPoints.size(), 2 * 28); // 4 March 00:00 to 10 March 18:00
        for (const TReading &r : qAsConst(options.dataPoints))
            QVERIFY2(r.timestamp >= from && r.timestamp <= to, qPrintable(r.timestamp.toString(Qt::ISODate)));
        // A reading exactly at the start time belongs to the span.
        QCOMPARE(options.dataPoints.first().timestamp, from);
        QCOMPARE(options.events.size(), 2);
        QVERIFY2(QFileInfo(options.dataFileName).fileName().contains(QLatin1String("_20240304_20240310")),
                 qPrintable(options.dataFileName));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvDownloader)
#include "tst_tmrvdownloader.moc"
