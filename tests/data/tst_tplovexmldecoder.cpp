#include "ttestenv.h"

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

Outcome decodeInPieces(const QByteArray &bytes, int piece)
{
    Outcome out;
    QString error;
    out.state = TPlovexmlDecoder::decodeText(bytes, piece, QStringLiteral("0001"), out.readings, &error);
    if (out.state == TPlovexmlDecoder::State::Failed && error.isEmpty())
        out.state = TPlovexmlDecoder::State::NeedsText; // a failure must say what failed
    return out;
}
} // namespace

Q_DECLARE_METATYPE(TPlovexmlDecoder::State)

// The Plovex-ML decoder gives one verdict for the same bytes, however they are cut.
class TestTPlovexmlDecoder : public QObject
{
    Q_OBJECT

private slots:
    void oneVerdictWhateverTheCut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TPlovexmlDecoder::State>("state");
        QTest::addColumn<int>("readings");
        using S = TPlovexmlDecoder::State;
        QTest::newRow("whole document") << kDocument << S::Finished << 2;
        QTest::newRow("comment and blanks after the root") << withTail("\r\n<!-- end -->\n  ") << S::Finished << 2;
        QTest::newRow("text after the root") << withTail("\r\nDONE") << S::Failed << 2;
        QTest::newRow("an element after the root") << withTail("<StationDataList/>") << S::Failed << 2;
        QTest::newRow("not UTF-8 in a value") << replaced(">0<", ">\xff<") << S::Failed << 1;
        QTest::newRow("overlong UTF-8 form") << replaced("\xc2\xb0", "\xc0\xb0") << S::Failed << 0;
        QTest::newRow("UTF-8 cut at the end") << withTail("\xe2\x82") << S::Failed << 2;
        QTest::newRow("document cut short") << kDocument.left(kDocument.indexOf("</Values>")) << S::Failed << 2;
        QTest::newRow("malformed after a value") << replaced("</Values>", "</Valuez>") << S::Failed << 2;
        QTest::newRow("empty") << QByteArray() << S::Failed << 0;
    }
    void oneVerdictWhateverTheCut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TPlovexmlDecoder::State, state);
        QFETCH(int, readings);
        for (int piece : {qMax(1, bytes.size()), 1, 2, 7}) {
            const Outcome out = decodeInPieces(bytes, piece);
            QVERIFY2(out.state == state, qPrintable(QStringLiteral("pieces of %1: state %2")
                                                        .arg(piece).arg(int(out.state))));
            QCOMPARE(out.readings.size(), readings);
        }
    }

    // What a reading holds does not depend on the cut either, characters of several bytes included.
    void readingsWhateverTheCut()
    {
        const Outcome whole = decodeInPieces(kDocument, kDocument.size());
        QCOMPARE(whole.readings.size(), 2);
        const TReading &first = whole.readings.first();
        QCOMPARE(first.units, QStringLiteral("\u00b0C"));
        QCOMPARE(first.name, QStringLiteral("003"));
        QCOMPARE(first.value, QStringLiteral("4.25"));
        QCOMPARE(first.stationId, QStringLiteral("0042"));
        QCOMPARE(whole.readings.at(1).value, QStringLiteral("[17]"));
        QCOMPARE(whole.readings.at(1).quality, QStringLiteral("B"));
        const Outcome bytes = decodeInPieces(kDocument, 1);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(bytes.readings.at(i).units, whole.readings.at(i).units);
            QCOMPARE(bytes.readings.at(i).value, whole.readings.at(i).value);
            QCOMPARE(bytes.readings.at(i).timestamp, whole.readings.at(i).timestamp);
        }
    }
};

QUILLMAR_TEST_MAIN(TestTPlovexmlDecoder)
#include "tst_tplovexmldecoder.moc"
