// The MRV station's current-data replies and event documents, read by the data layer's Plovex-ML reader in its
// two strict modes. The first input byte chooses the mode (bit 0) and the piece size; the rest is the text, taken
// as UTF-8. Invariants: the same text whole and cut into pieces gives one verdict and the same readings; a failure
// always says what failed; a reading of a reply carries quality "G" or "B" and an errored value in brackets;
// reading the whole reply as the station does (words around the document dropped) never crashes and appends
// exactly what the decoder gives for the cut text.
#include "fuzzsupport.h"
#include "tplovexmldecoder.h"

#include <QString>
#include <QVector>

#include <cstdint>

namespace {
using Mode = TPlovexmlDecoder::Mode;

bool sameReadings(const QVector<TReading> &a, const QVector<TReading> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const TReading &x = a.at(i);
        const TReading &y = b.at(i);
        if (x.name != y.name || x.label != y.label || x.units != y.units || x.value != y.value
            || x.quality != y.quality || x.rightDigits != y.rightDigits || x.timestamp != y.timestamp
            || x.stationId != y.stationId || x.active != y.active)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::startApplication("fuzz_mrvxml");
    if (size < 1)
        return 0;
    const Mode mode = (data[0] & 1) ? Mode::Events : Mode::CurrentData;
    const int piece = 1 + (data[0] >> 1) % 48;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));

    QVector<TReading> whole;
    QString wholeError;
    const auto wholeState = TPlovexmlDecoder::decodeText(QStringRef(&text), qMax(1, text.size()), mode, whole,
                                                         &wholeError);
    QVector<TReading> cut;
    QString cutError;
    const auto cutState = TPlovexmlDecoder::decodeText(QStringRef(&text), piece, mode, cut, &cutError);
    fuzz::check(wholeState == cutState && sameReadings(whole, cut));
    fuzz::check(wholeState == TPlovexmlDecoder::State::Finished || wholeState == TPlovexmlDecoder::State::Failed);
    fuzz::check(wholeState != TPlovexmlDecoder::State::Failed || !wholeError.isEmpty());
    if (mode == Mode::CurrentData) {
        for (const TReading &r : whole) {
            fuzz::check(r.active && (r.quality == QLatin1String("G") || r.quality == QLatin1String("B")));
            fuzz::check(r.quality == QLatin1String("G")
                        || (r.value.startsWith(QLatin1Char('[')) && r.value.endsWith(QLatin1Char(']'))));
        }
    }

    // The station's way in: the document between the first '<' and the last '>'.
    QVector<TReading> read(1);
    const bool ok = TPlovexmlDecoder::readDocument(text, mode, read);
    const int first = text.indexOf(QLatin1Char('<'));
    if (first < 0) {
        fuzz::check(!ok && read.size() == 1);
        return 0;
    }
    const int last = text.lastIndexOf(QLatin1Char('>'));
    const QStringRef document = text.midRef(first, (last >= first ? last + 1 : text.size()) - first);
    QVector<TReading> expected;
    const auto state = TPlovexmlDecoder::decodeText(document, piece, mode, expected);
    fuzz::check(ok == (state == TPlovexmlDecoder::State::Finished) && sameReadings(read.mid(1), expected));
    return 0;
}
