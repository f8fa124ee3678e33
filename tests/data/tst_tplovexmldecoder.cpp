/*
 * Feeds the Plovex-ML decoder complete, altered and truncated documents and checks the verdict,
 * the readings that survive and the errors logged. Rows are built from two constants, a byte
 * document and a full station reply, by replacing or appending a piece of text. Two entry points
 * are covered: decodeText, which is told how large a piece to take at a time, and readDocument,
 * which gets the reply with the text around the document. A failed decode still hands back the
 * readings completed before the fault, so rows state their expected readings for failures too.
 */
#include "ttestenv.h"

#include "tlogcapture.h"
#include "tplovexmldecoder.h"

#include <QtTest>

namespace {
// A small Plovex-ML document of two values (the second errored) of a channel whose unit has a two-byte character.
const QByteArray kDocument = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<StationDataList><StationData stationId=\"0042\">"
                             "<ChannelData name=\"Air\" channelId=\"003\" unit=\"\xc2\xb0" "C\"><Values>"
                             "<VT t=\"2026-12-26T10:00:00\">4.25</VT>"
                             "<VT t=\"2026-12-26T10:10:00\" errorcode=\"17\">0</VT>"
                             "</Values></ChannelData></StationData></StationDataList>";

QByteArray withTail(const QByteArray &tail)
{
    return kDocument + tail;
}

// Replaces each occurrence, and a pattern the document does not hold leaves it as it was, so a new
// row must use text that is really in kDocument. A bare literal converts to QByteArray up to its
// first NUL; text with a NUL needs an explicit length.
QByteArray replaced(const QByteArray &from, const QByteArray &to)
{
    QByteArray doc = kDocument;
    return doc.replace(from, to);
}

struct Outcome
{
    TPlovexmlDecoder::State state;
    QVector<TReading> readings;
};

// Decodes with a fixed piece size. A failure without an error text is turned into NeedsText, a
// state that no row of oneVerdictWhateverTheCut expects, so the state check there reports it.
Outcome decodeInPieces(const QByteArray &bytes, int piece)
{
    Outcome out;
    QString error;
    out.state = TPlovexmlDecoder::decodeText(bytes, piece, QStringLiteral("0001"), out.readings, &error);
    if (out.state == TPlovexmlDecoder::State::Failed && error.isEmpty())
        out.state = TPlovexmlDecoder::State::NeedsText; // a failure must say what failed
    return out;
}

// A station's reply to a data request as the command client hands it over (the prompt that ended it taken off):
// the echoed command, the document, the station's closing word. One station, two channels, the second reading
// of each as the station sends special values.
const QString kReply = QStringLiteral(
    "!data plovexml meas\r\n<?xml version=\"1.0\"?>\r\n<StationDataList><StationData stationId=\"0000000042\">"
    "<ChannelData name=\"Level &amp; flow\" channelId=\"0001\" unit=\"m\"><Values>"
    "<VT t=\"2026-12-26T10:00:00\">12.345</VT><VT t=\"2026-12-26T10:00:00\" errorcode=\"E\">0.5</VT></Values>"
    "</ChannelData><ChannelData name=\"Temp\" channelId=\"0002\" unit=\"\u00b0C\"><Values>"
    "<VInst t=\"2026-12-26T10:05:00\">7</VInst><VT t=\"2026-12-26T10:05:00\"></VT></Values></ChannelData>"
    "</StationData></StationDataList>\r\nDONE\r\n");

// The assertion stops a row from testing the unchanged reply by accident when its pattern no
// longer matches. The replacement works on a copy because QString::replace changes the string in
// place.
QString replaced(const QString &text, const QString &from, const QString &to)
{
    Q_ASSERT(text.contains(from));
    return QString(text).replace(from, to);
}

// name|label|units|value|quality|right digits|time ("-" when invalid)|station id|active, one line per reading.
QStringList describe(const QVector<TReading> &readings)
{
    // Joining the fields lets one comparison of string lists cover nine fields per reading.
    // Qt::ISODate ends a time with Z when it is in UTC, so the expected lines also fix the time
    // zone.
    QStringList lines;
    for (const TReading &r : readings)
        lines << QStringList{r.name, r.label, r.units, r.value, r.quality, QString::number(r.rightDigits),
                             r.timestamp.isValid() ? r.timestamp.toString(Qt::ISODate) : "-", r.stationId,
                             r.active ? "1" : "0"}
                     .join(QLatin1Char('|'));
    return lines;
}
} // namespace

// QTest::addColumn and QFETCH need the enums as metatypes. The macro specialises a template in the
// global namespace, so it has to stand outside the anonymous namespace and before the test class.
Q_DECLARE_METATYPE(TPlovexmlDecoder::State)
Q_DECLARE_METATYPE(TPlovexmlDecoder::Mode)

// The Plovex-ML decoder gives one verdict for the same bytes, however they are cut.
class TestTPlovexmlDecoder : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the bytes, the verdict and the number of readings kept. A fault keeps the
    // values completed before it: a fault inside the second value leaves 1, one ahead of the first
    // value leaves 0.
    void oneVerdictWhateverTheCut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TPlovexmlDecoder::State>("state");
        QTest::addColumn<int>("readings");
        using S = TPlovexmlDecoder::State;
        QTest::newRow("whole document") << kDocument << S::Finished << 2;
        // XML allows comments and white space after the root element, so this tail must not spoil
        // the verdict.
        QTest::newRow("comment and blanks after the root") << withTail("\r\n<!-- end -->\n  ") << S::Finished << 2;
        QTest::newRow("text after the root") << withTail("\r\nDONE") << S::Failed << 2;
        QTest::newRow("an element after the root") << withTail("<StationDataList/>") << S::Failed << 2;
        // The quote opened after u= never closes, so the > belongs to the attribute value and the
        // tag is still open when the input ends.
        QTest::newRow("an element cut off after the root") << withTail("<VT t=\"1\" u=\"E>") << S::Failed << 2;
        QTest::newRow("a comment cut off after the root") << withTail("<!-- end") << S::Failed << 2;
        // The byte 0xFF occurs nowhere in valid UTF-8. It sits in the second value, so the first
        // reading stays.
        QTest::newRow("not UTF-8 in a value") << replaced(">0<", ">\xff<") << S::Failed << 1;
        // The bytes C0 B0 would decode to 0x30, the digit 0, which UTF-8 requires to be written as
        // one byte. They stand in the unit, ahead of both values, hence no reading.
        QTest::newRow("overlong UTF-8 form") << replaced("\xc2\xb0", "\xc0\xb0") << S::Failed << 0;
        // E2 opens a three-byte character and its third byte never comes, so the fault shows when
        // the input ends, not at a particular byte.
        QTest::newRow("UTF-8 cut at the end") << withTail("\xe2\x82") << S::Failed << 2;
        // The cut falls right after the second </VT>, so both values are complete while Values and
        // the elements around it are still open.
        QTest::newRow("document cut short") << kDocument.left(kDocument.indexOf("</Values>")) << S::Failed << 2;
        QTest::newRow("malformed after a value") << replaced("</Values>", "</Valuez>") << S::Failed << 2;
        QTest::newRow("empty") << QByteArray() << S::Failed << 0;
        // No document holds a NUL; the reader ends there, whatever the cut, keeping what came before it.
        QTest::newRow("NUL in a value") << replaced(">0<", QByteArray(">0\0<", 4)) << S::Failed << 1;
        // The length keeps the NULs in the array: 8 characters of <Values> and 2 NULs make 10.
        // They come before the first VT, so nothing has been read yet.
        QTest::newRow("NUL between elements") << replaced("<Values>", QByteArray("<Values>\0\0", 10)) << S::Failed << 0;
        QTest::newRow("NUL after the root") << withTail(QByteArray("\r\n\0", 3)) << S::Failed << 2;
        QTest::newRow("NUL after brackets") << replaced(">0<", QByteArray(">]]]\0<", 6)) << S::Failed << 1;
        // A byte-order mark ahead of the XML declaration must be skipped, although nothing else
        // may stand before a declaration.
        QTest::newRow("byte-order mark at the start") << "\xEF\xBB\xBF" + kDocument << S::Finished << 2;
        // Inside a value the mark is an ordinary character. The literal is split because a hex
        // escape takes in each hex digit that follows, and the 0 would otherwise join \xBF.
        QTest::newRow("byte-order mark in a value") << replaced(">0<", ">\xEF\xBB\xBF" "0<") << S::Finished << 2;
        // XML forbids the sequence ]]> in character data. The next row shows that brackets alone
        // are allowed, so the decoder must wait for the character after them before it judges,
        // even when a cut falls in between.
        QTest::newRow("]]> in a value") << replaced(">0<", ">]]>0<") << S::Failed << 1;
        QTest::newRow("]] in a value") << replaced(">0<", ">]]0]<") << S::Finished << 2;
    }
    void oneVerdictWhateverTheCut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TPlovexmlDecoder::State, state);
        QFETCH(int, readings);
        // The whole input goes first, then sizes 1 to 16. The empty row has size 0, and qMax
        // raises that to 1 so that the piece size is never zero.
        QVector<int> pieces{qMax(1, bytes.size())};
        for (int piece = 1; piece <= 16; ++piece)
            pieces << piece;
        for (int piece : qAsConst(pieces)) {
            const Outcome out = decodeInPieces(bytes, piece);
            QVERIFY2(out.state == state, qPrintable(QStringLiteral("pieces of %1: state %2")
                                                        .arg(piece).arg(int(out.state))));
            QCOMPARE(out.readings.size(), readings);
        }
    }

    // What a reading holds does not depend on the cut either, characters of several bytes included.
    void readingsWhateverTheCut()
    {
        // A piece as long as the document means a single feed; its readings are the reference for
        // the byte-by-byte run below.
        const Outcome whole = decodeInPieces(kDocument, kDocument.size());
        QCOMPARE(whole.readings.size(), 2);
        const TReading &first = whole.readings.first();
        QCOMPARE(first.units, QStringLiteral("\u00b0C"));
        QCOMPARE(first.name, QStringLiteral("003"));
        QCOMPARE(first.value, QStringLiteral("4.25"));
        // The station id comes from the document's StationData, not from the 0001 that
        // decodeInPieces passes in.
        QCOMPARE(first.stationId, QStringLiteral("0042"));
        // An error code replaces the element's text: errorcode 17 with text 0 becomes the value
        // [17], and the quality turns to B.
        QCOMPARE(whole.readings.at(1).value, QStringLiteral("[17]"));
        QCOMPARE(whole.readings.at(1).quality, QStringLiteral("B"));
        // Pieces of one byte split the degree sign between C2 and B0, so the unit comes out right
        // if the decoder carries the half character over to the next piece.
        const Outcome bytes = decodeInPieces(kDocument, 1);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(bytes.readings.at(i).units, whole.readings.at(i).units);
            QCOMPARE(bytes.readings.at(i).value, whole.readings.at(i).value);
            QCOMPARE(bytes.readings.at(i).timestamp, whole.readings.at(i).timestamp);
        }
    }

    // The station's replies and event documents: what each value element gives, where the reader stops, and
    // what it keeps from before.
    void repliesAndEvents_data()
    {
        using M = TPlovexmlDecoder::Mode;
        // The column whole is the expected return value of readDocument. An empty logged column
        // demands that neither kind of decoder error appears in the log.
        QTest::addColumn<M>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QString>("logged");
        // The channelId becomes the name and the channel's name the label, with &amp; resolved.
        // 12.345 has 3 right digits; an error code or an empty element gives -1, but the empty
        // element keeps quality G.
        const QStringList all{
            "0001|Level & flow|m|12.345|G|3|2026-12-26T10:00:00Z|0000000042|1",
            "0001|Level & flow|m|[E]|B|-1|2026-12-26T10:00:00Z|0000000042|1",
            "0002|Temp|\u00b0C|7|G|0|2026-12-26T10:05:00Z|0000000042|1",
            "0002|Temp|\u00b0C||G|-1|2026-12-26T10:05:00Z|0000000042|1"};
        // Here the echoed command and the closing DONE do no harm, whereas decodeText fails on
        // text after the root.
        QTest::newRow("reply with a prompt around it") << M::CurrentData << kReply << true << all << QString();
        QTest::newRow("no document") << M::CurrentData << QStringLiteral("ERROR\r\n>") << false << QStringList()
                                     << QString();
        QTest::newRow("empty errorcode is no error")
            << M::CurrentData << replaced(kReply, "errorcode=\"E\"", "errorcode=\"\"") << true
            << QStringList{all.at(0), "0001|Level & flow|m|0.5|G|1|2026-12-26T10:00:00Z|0000000042|1", all.at(2),
                           all.at(3)}
            << QString();
        QTest::newRow("value before any channel")
            << M::CurrentData << QStringLiteral("<StationData stationId=\"7\"><VT t=\"2026-01-02T03:04:05\">1.5</VT></StationData>")
            << true << QStringList{"|||1.5|G|1|2026-01-02T03:04:05Z|7|1"} << QString();
        // A time that does not parse, a bare date included, leaves the timestamp invalid but
        // neither drops the reading nor fails the document.
        QTest::newRow("time that does not read")
            << M::CurrentData << QStringLiteral("<L><VT t=\"x026-01-02T03:04:05\">1</VT><VT t=\"2026-01-02\">2</VT></L>")
            << true << QStringList{"|||1|G|0|-||1", "|||2|G|0|-||1"} << QString();
        QTest::newRow("value before any station")
            << M::CurrentData << QStringLiteral("<VInst t=\"2026-01-02T03:04:05\">-3</VInst>") << true
            << QStringList{"|||-3|G|0|2026-01-02T03:04:05Z||1"} << QString();
        // The second channel is refused at its start tag, so the two readings of the first channel
        // stay and neither value of the second is added.
        QTest::newRow("channel without unit")
            << M::CurrentData << replaced(kReply, " unit=\"\u00b0C\"", QString()) << false << QStringList(all.mid(0, 2))
            << QStringLiteral("Missing attribute: unit");
        QTest::newRow("channel without name and id")
            << M::CurrentData << replaced(kReply, "name=\"Temp\" channelId=\"0002\"", QString()) << false
            << QStringList(all.mid(0, 2)) << QStringLiteral("Missing attribute: name");
        QTest::newRow("station without id")
            << M::CurrentData << replaced(kReply, " stationId=\"0000000042\"", QString()) << false << QStringList()
            << QStringLiteral("Missing attribute: stationId");
        QTest::newRow("value without time")
            << M::CurrentData << replaced(kReply, "<VInst t=\"2026-12-26T10:05:00\">", "<VInst>") << false
            << QStringList(all.mid(0, 2)) << QStringLiteral("Missing attribute: t");
        // A value element may hold text alone; a child element ends the reading with an XML error
        // before the 7 becomes a reading.
        QTest::newRow("element inside a value")
            << M::CurrentData << replaced(kReply, ">7<", "><b>7</b><") << false << QStringList(all.mid(0, 2))
            << QStringLiteral("XML Error: ");
        QTest::newRow("malformed after two values")
            << M::CurrentData << replaced(kReply, "</Values></ChannelData><ChannelData", "</Valuez><ChannelData")
            << false << QStringList(all.mid(0, 2)) << QStringLiteral("XML Error: ");
        QTest::newRow("document cut short")
            << M::CurrentData << kReply.left(kReply.indexOf("<VInst")) << false << QStringList(all.mid(0, 2))
            << QStringLiteral("XML Error: ");

        const QString events = QStringLiteral(
            "> !data plovexml infozip\r\n<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><EventList><Group>"
            "<Event t=\"2026-12-01T08:00:00\" type=\"Power\">On \u00e4</Event>"
            "<Event type=\"Door\" t=\"2026-12-01T09:30:00\"></Event></Group></EventList>\r\nOK\r\n");
        // An event's type fills both name and label and its text becomes the value. Quality, units
        // and station id stay empty, right digits are -1 and the reading is inactive.
        const QStringList both{"Power|Power||On \u00e4||-1|2026-12-01T08:00:00Z||0",
                               "Door|Door||||-1|2026-12-01T09:30:00Z||0"};
        QTest::newRow("events") << M::Events << events << true << both << QString();
        QTest::newRow("no event") << M::Events << QStringLiteral("<EventList/>") << true << QStringList() << QString();
        QTest::newRow("event without type")
            << M::Events << replaced(events, "type=\"Door\" ", QString()) << false << QStringList(both.mid(0, 1))
            << QStringLiteral("Missing attribute: type");
        QTest::newRow("event without time first")
            << M::Events << replaced(events, " t=\"2026-12-01T08:00:00\" type=\"Power\"", QString()) << false
            << QStringList() << QStringLiteral("Missing attribute: t");
        // Without the first </Event>, the second start tag falls inside an open event, so not even
        // the first event is added.
        QTest::newRow("event inside an event")
            << M::Events << replaced(events, "</Event><Event", "<Event") << false << QStringList()
            << QStringLiteral("XML Error: ");
    }
    void repliesAndEvents()
    {
        QFETCH(TPlovexmlDecoder::Mode, mode);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(QStringList, readings);
        QFETCH(QString, logged);
        QVector<TReading> read(1); // what the caller had stays
        TLogCapture log;
        QCOMPARE(TPlovexmlDecoder::readDocument(text, mode, read), whole);
        // The first element is the placeholder put in above. readDocument must append after it: a
        // full reply leaves 5 entries, of which mid(1) gives the 4 expected ones.
        QCOMPARE(describe(read.mid(1)), readings);
        if (!logged.isEmpty())
            QVERIFY2(log.contains(logged), qPrintable(log.lines().join('\n')));
        else
            QVERIFY2(!log.contains("Missing attribute") && !log.contains("XML Error"), qPrintable(log.lines().join('\n')));
    }

    // Every cut of the same document gives the same verdict and the same readings, characters outside the
    // basic plane included.
    void replyWhateverTheCut_data()
    {
        using M = TPlovexmlDecoder::Mode;
        QTest::addColumn<M>("mode");
        QTest::addColumn<QString>("text");
        // Trims the reply to the bare document, since decodeText rejects text after the root. The
        // 18 is the length of </StationDataList>, which keeps the closing tag in.
        const QString reply = kReply.mid(kReply.indexOf('<'), kReply.lastIndexOf("</StationDataList>") + 18 - kReply.indexOf('<'));
        QTest::newRow("reply") << M::CurrentData << reply;
        // U+1F321 takes two UTF-16 units, and pieces of one unit separate them.
        QTest::newRow("reply with a surrogate pair") << M::CurrentData << replaced(reply, "Temp", "T\U0001F321");
        QTest::newRow("reply without unit") << M::CurrentData << replaced(reply, " unit=\"m\"", QString());
        QTest::newRow("nested element") << M::CurrentData << replaced(reply, ">7<", "><b/>7<");
        // Dropping 7 characters takes away taList> and leaves the root's closing tag unfinished.
        QTest::newRow("cut short") << M::CurrentData << reply.left(reply.size() - 7);
        QTest::newRow("text after the root") << M::CurrentData << reply + "\r\n>";
        QTest::newRow("an element cut off after the root")
            << M::CurrentData << reply + "<VT t=\"2026-12-26T10:00:00\" errorcode=\"E>";
        // The NUL is appended as a QChar because a plain literal would end at it when converted to
        // QString.
        QTest::newRow("NUL in a value") << M::CurrentData << replaced(reply, ">7<", QString(">7") + QChar(0) + "<");
        QTest::newRow("NUL in a name") << M::CurrentData << replaced(reply, "Temp", QString("Te") + QChar(0) + "mp");
        QTest::newRow("]]> before a value") << M::CurrentData << replaced(reply, ">7<", ">]]>7<");
        QTest::newRow("NUL after brackets") << M::CurrentData
                                            << replaced(reply, ">7<", QString(">]]]") + QChar(0) + "<");
        QTest::newRow("events") << M::Events
                                << QStringLiteral("<L><Event t=\"2026-12-01T08:00:00\" type=\"A\">x</Event>"
                                                  "<Event t=\"2026-12-01T08:00:01\">y</Event></L>");
    }
    void replyWhateverTheCut()
    {
        QFETCH(TPlovexmlDecoder::Mode, mode);
        QFETCH(QString, text);
        QVector<TReading> first;
        QString firstError;
        // The rows name no verdict: decoding in one piece sets the standard that each smaller
        // piece must meet. The QStringRef points into text, which therefore has to stay unchanged
        // during the loop.
        const TPlovexmlDecoder::State state =
            TPlovexmlDecoder::decodeText(QStringRef(&text), text.size(), mode, first, &firstError);
        for (int piece = 1; piece < text.size(); ++piece) {
            QVector<TReading> read;
            QString error;
            const TPlovexmlDecoder::State cut = TPlovexmlDecoder::decodeText(QStringRef(&text), piece, mode, read, &error);
            // The error texts go into the failure message but are not compared, so their wording
            // may differ between cuts.
            QVERIFY2(cut == state, qPrintable(QStringLiteral("pieces of %1: %2 / %3").arg(piece).arg(error, firstError)));
            QCOMPARE(describe(read), describe(first));
        }
    }
};

QUILLMAR_TEST_MAIN(TestTPlovexmlDecoder)
#include "tst_tplovexmldecoder.moc"
