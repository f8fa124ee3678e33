// The downloaded-log decoders fed the same bytes whole and in pieces: the Plovex-ML decoder must give one
// verdict (state after finish) and the same readings however the text is cut, and the log inflater the same
// output and the same error. The first input byte chooses the piece size; the rest is the text (for the
// inflater, the compressed stream).
#include "tmrvinflater.h"
#include "tplovexmldecoder.h"

#include <QByteArray>
#include <QVector>

#include <cstdint>
#include <cstdlib>

namespace {
struct Verdict
{
    TPlovexmlDecoder::State state;
    QVector<TReading> readings;
};

Verdict decode(const QByteArray &text, int piece)
{
    Verdict v;
    QString error;
    v.state = TPlovexmlDecoder::decodeText(text, piece, QStringLiteral("0001"), v.readings, &error);
    if (v.state == TPlovexmlDecoder::State::Failed && error.isEmpty())
        abort(); // a failure always says what failed
    if (v.state != TPlovexmlDecoder::State::Finished && v.state != TPlovexmlDecoder::State::Failed)
        abort(); // finish() is final
    return v;
}

bool sameReadings(const QVector<TReading> &a, const QVector<TReading> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).name != b.at(i).name || a.at(i).label != b.at(i).label || a.at(i).units != b.at(i).units
            || a.at(i).value != b.at(i).value || a.at(i).quality != b.at(i).quality
            || a.at(i).timestamp != b.at(i).timestamp || a.at(i).stationId != b.at(i).stationId)
            return false;
    }
    return true;
}

QByteArray inflate(const QByteArray &z, int piece, QString *error, bool *finished)
{
    TMrvInflater inflater;
    QByteArray out;
    for (int i = 0; i < z.size() && !inflater.hasError() && !inflater.isFinished(); i += piece) {
        inflater.feed(z.mid(i, piece));
        out += inflater.takeOutput();
    }
    *error = inflater.errorText();
    *finished = inflater.isFinished();
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int piece = 1 + data[0] % 64;
    const QByteArray text(reinterpret_cast<const char *>(data + 1), int(size - 1));

    const Verdict whole = decode(text, qMax(1, text.size()));
    const Verdict cut = decode(text, piece);
    if (whole.state != cut.state || !sameReadings(whole.readings, cut.readings))
        abort();

    QString wholeError;
    QString cutError;
    bool wholeFinished = false;
    bool cutFinished = false;
    const QByteArray a = inflate(text, qMax(1, text.size()), &wholeError, &wholeFinished);
    const QByteArray b = inflate(text, piece, &cutError, &cutFinished);
    if (wholeFinished != cutFinished || (wholeFinished && a != b) || wholeError.isEmpty() != cutError.isEmpty())
        abort();
    return 0;
}
