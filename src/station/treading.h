#pragma once

#include <QDateTime>
#include <QString>

// One reading of one measurement or channel: a current value, a recent value or a downloaded log entry.
// A copyable value; the family parsers, the downloaders and the data writers fill it. valueText() and
// timestampText() read the current station record and the application's formats and belong to the main thread;
// worker threads use only the fields and isGood().
class TReading
{
public:
    TReading();

    // Back to the state after construction, except stationId, which the MRV decoder sets once per download.
    void clear();

    // Good: a valid timestamp and the quality "G" or "Good" in any letter case.
    bool isGood() const;

    // The value as the dashboards show it: rounded to rightDigits decimals in the user's locale (when the value
    // is a number), the units, and the quality mark (" G" or " ?"); for the MRV family the bare value or "---".
    QString valueText() const;
    // The same for a given station type; valueText() takes the type of the current station record.
    QString valueTextFor(const QString &stationType) const;

    // Empty for an invalid timestamp, else the timestamp in the application's date and time format.
    QString timestampText() const;

    bool active = false;
    QString name;         // identifier in downloaded data (CSV: the label column; MRV: the channel id)
    QString label;        // label shown for the measurement
    QString value;        // the value as the station sent it
    QString units;
    QString quality;      // "G"/"Good" good, "?" questionable, "B" bad (MRV)
    QString alarmStatus;
    int rightDigits = -1; // decimals to show; -1 shows the value as received
    QDateTime timestamp;  // downloaded and parsed readings: station clock fields, marked UTC
    QString stationId;    // MRV: the station id of the download; clear() keeps it
    bool isEvent = false; // the log downloaders mark events
};
// Every member is itself relocatable: the long lists of a download grow by moving the bytes, not by copying each
// reading.
Q_DECLARE_TYPEINFO(TReading, Q_MOVABLE_TYPE);
