// QV3 station replies as a station may send them: the first byte picks the reader, the rest is its input.
// Readers: the status reply, the transmission-status and script-task lists, the version reply, the current
// data and next-times lists, a log line in the standard and the legacy layout, the GPS position and satellite
// list, the radio signal of a status reply and of a signal report, and a local time offset.
// Invariants: nothing crashes; the current data keeps one reading per measurement slot; a position read gives
// a latitude within 90 and a longitude within 180 degrees, and its text is one line; a log line read has a
// valid time; a signal read as found is a reading a radio sends; a local time offset read is whole minutes
// within a day either way.
#include "fuzzsetup.h"
#include "tfolders.h"
#include "tkyqv3othersetup.h"
#include "tkyrexsignalstrength.h"
#include "tqv3.h"
#include "tqv3gps.h"
#include "tqv3radiodiags.h"
#include "tsignalstrength.h"
#include "tteststationrecord.h"

#include <cmath>
#include <cstdint>

using fuzz::check;

namespace {
TQV3 *station()
{
    static TQV3 *s = [] {
        fuzz::memoryStationRecord("fuzz_qv3replies", 1, QStringLiteral("Quavon QV3-1"));
        return new TQV3();
    }();
    return s;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    TQV3 *qv3 = station();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, int(size) - 1);
    switch (data[0] % 12) {
    case 0:
        qv3->setStatus(text);
        qv3->getStatusWarning();
        TQV3::translateStatusErrors(text);
        break;
    case 1:
        qv3->setTxStatus(text);
        TQV3::translateTxStatus(text);
        break;
    case 2:
        qv3->setScriptTaskStatus(text);
        break;
    case 3: {
        // As the device page does, the setup is read again under a firmware that changed: that walks the whole
        // schema, and done for every version reply it would set the pace of every reader here.
        const TFirmwareVersion before = qv3->firmwareVersion();
        qv3->setVersion(text);
        if (!(qv3->firmwareVersion() == before))
            qv3->refreshSetupState();
        qv3->txCount();
        break;
    }
    case 4:
        qv3->setCurrentData(text);
        check(qv3->currentData.size() == TQV3::kMeasurementCount);
        break;
    case 5:
        qv3->parseNextTimes(text);
        for (int i = -1; i <= TQV3::kMeasurementCount; ++i)
            qv3->nextTimeText(i);
        break;
    case 6:
    case 7: {
        qv3->logFormat = data[0] % 12 == 6 ? TQV3::kStandardCsvLogFormat : TQV3::kLegacyCsvLogFormat;
        TReading reading;
        if (qv3->parseDataLine(text, reading, 0, 0))
            check(reading.timestamp.isValid());
        break;
    }
    case 8: {
        QString line = text;
        double latitude = 0;
        double longitude = 0;
        if (qv3->parseGeoInfo(line, latitude, longitude)) {
            check(std::isfinite(latitude) && std::isfinite(longitude));
            check(std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180);
            check(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
        }
        break;
    }
    case 9: {
        bool wellFormed = false;
        QString pairs;
        TQv3Gps::parseSignalQuality(text, &wellFormed, &pairs);
        break;
    }
    case 10: {
        int n = 0;
        int max = 0;
        const int cut = text.indexOf(QLatin1Char('|'));
        const QString marker = cut < 0 ? QStringLiteral("CSQ ") : text.left(cut);
        if (TQV3RadioDiags::parseSignal(text.mid(cut + 1), marker, n, max) == TQV3RadioDiags::Reading::Found)
            check(TSignalStrength::isPlausibleReading(n, max));
        TQV3RadioDiags::refusal(text);
        if (TKyrexSignalStrength::parseReport(text, n, max))
            check(TSignalStrength::isPlausibleReading(n, max));
        break;
    }
    default: {
        QString minutes;
        if (TKYQV3OtherSetup::parseLocalTimeOffset(text, minutes)) {
            bool ok = false;
            const int m = minutes.toInt(&ok);
            check(ok && m >= -1440 && m <= 1440);
        }
        TKYQV3OtherSetup::formatLocalTimeOffset(text);
        break;
    }
    }
    return 0;
}
