#pragma once

#include "tfirmwareversion.h"
#include "treading.h"

#include <QString>
#include <QVector>

class TStation;

// What the log downloaders, the data-file writers and the format options need to know of a station family beyond
// the station model: the firmware version of the QV3 class, its log format, and the MRV setups and event parser.
// A family's station class derives from this interface as well as from TStation and answers for itself; a station
// that does not implement it answers with the defaults below (version and revision unknown, standard log format,
// no MRV setup). Main thread, except the MRV setup readers, which the data-file writers call from their worker
// while the progress dialog keeps the page still.
class TLogStationInfo
{
public:
    virtual ~TLogStationInfo();

    // The station's firmware version and revision; unknown until the station has reported them.
    virtual TFirmwareVersion firmwareVersion() const { return TFirmwareVersion(); }
    // The QV3 class's log formats: standard when the log format setting is empty or the standard one; legacy
    // when the label comes first and no units are written.
    virtual bool isStandardCsvLogFormat() const { return true; }
    virtual bool isLegacyCsvLogFormat() const { return false; }
    // Stores the station's reply to the log format request (trimmed) as its log format; families without one
    // ignore it.
    virtual void setLogMeasurementFormat(const QString &format) { Q_UNUSED(format) }

    // MRV: the station number (ten digits), station name, time-zone offset in minutes and first UUID of the
    // reference setup (the setup as last exchanged with the station).
    virtual QString referenceStationNumber() const { return QStringLiteral("0000000001"); }
    virtual QString referenceStationName() const { return QString(); }
    virtual int referenceTimeZoneOffsetMinutes() const { return 0; }
    virtual QString referenceFirstUuid() const { return QString(); }
    // MRV: appends one reading per "Event" element of the station's event document; false on a malformed one.
    virtual bool parseEventsXml(const QString &text, QVector<TReading> &events) const;

    // The station's answers, or the defaults when it is null or does not implement this interface.
    static const TLogStationInfo &of(TStation *station);
    static TLogStationInfo *find(TStation *station);

    // Firmware tests (an unknown version or revision passes):
    // sends its log by YModem over Station Wi-Fi and takes 32768-byte blocks: after 8.31 revision 3229;
    static bool supportsYModemLog(const TFirmwareVersion &firmware);
    // marks its own event lines in the log (",!E"): after 8.24 revision 3004.
    static bool supportsFlaggedEvents(const TFirmwareVersion &firmware);
};
