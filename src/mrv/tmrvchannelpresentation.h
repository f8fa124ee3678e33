#pragma once

#include "tmrvsetup.h"
#include "treading.h"

#include <QVector>
#include <QString>
#include <QStringList>

// How the MRV station presents its channels to the rest of the program: the channel table that decodes recent
// data lines, the per-channel lists of the station model, the manual-entry and calibration tests, the
// one-channel measure command, the channel icons, the chart axis bounds and the XML station description for the
// companion desktop software.
//
// Two setups are read, and which one matters: the reference setup (as last exchanged with the logger) says what
// the logger logs and measures, so everything that decodes logged data or drives the logger reads it; the
// working setup (as edited) feeds the views: the active count, icons, axis bounds and the description.
//
// Holds references to the station's two setups, which must outlive it; the channel table is its own. A plain
// class, main thread only. Channel indexes are 0-based positions in a setup's channel list.
class TMrvChannelPresentation
{
public:
    // The recent-data line fields: station id, channel id, date, time, value.
    static constexpr int DataLineFields = 5;

    TMrvChannelPresentation(const TMrvSetup &reference, const TMrvSetup &working);

    // Adds or overwrites one table entry per channel of the reference setup, by channel number. Entries are
    // never removed: a channel deleted since still decodes lines of the log that holds it.
    void prepareChannelTable();
    // One recent-data line "stationId;channelId;yyyyMMdd;hhmmss;value" into the reading: timestamp (marked UTC),
    // stationId, name and label the channel id (the label and units from the channel table when it knows the
    // channel), value, quality "B" for a value in square brackets and "G" otherwise, rightDigits the characters
    // after the first ".". The active flag is left as the caller set it. False for another field count or a date
    // or time that does not read (the reading may then be partly filled).
    bool parseDataLine(const QString &line, TReading &reading) const;

    int activeMeasurementCount() const;                   // channels of the working setup
    QStringList measurementIds() const;                   // reference: channel numbers, in channel order
    QStringList measurementLabels() const;                // reference: channel names
    QStringList measurementUnits() const;                 // reference: channel units
    QStringList measurementErrorValueIndicators() const;  // reference: "---" per channel

    // Reference setup; false for an index outside the channels or a channel without an Instantaneous module.
    // A calibration channel: manual entry and update of the measured value both on.
    bool isInstantaneousMeasurement(int index) const;
    // A manual-entry channel: manual entry on, update of the measured value off.
    bool supportsManualEntry(int index) const;
    // The same tests for the channel that carries the number (a reading's channel id) in the reference setup:
    // a reading is its channel's, wherever the logger lists it and wherever the channel stands in the setup.
    bool isInstantaneousChannel(const QString &number) const;
    bool isManualEntryChannel(const QString &number) const;

    // The command that measures one channel of the working setup now: "!data plovexml inst " and the channel
    // number. An index outside the channels ("Request for undefined channel" logged) and a channel without a
    // channel module give measureAllCommand. A channel number that is empty or holds a character outside
    // 0-9, A-Z, a-z, "(", ")", "_" and "-" (numbers come from files) gives an EMPTY text, logged: no command is
    // ever built from it, and the caller must treat an empty command as "this channel cannot be measured" and
    // say so, never send it.
    QString instantaneousMeasurementCommand(int index, const QString &measureAllCommand) const;
    // Whether a channel number may enter a command (the character set above, not empty).
    static bool isCommandSafeChannelNumber(const QString &number);

    // The image source of the channel's icon by its sensor (working setup); the generic sensor icon for an
    // index outside the channels or a channel without a known sensor.
    QString channelIconSource(int index) const;
    // The icon of a reading's channel: the channel that carries the number in the reference setup (the logger
    // measured it), else in the working setup; the generic one when neither holds it.
    QString channelIconSourceOf(const QString &number) const;

    // Lower and upper chart axis bounds of a channel (a module list, normally one of the working setup's) as
    // number texts; "0.0" / "100.0" for a null list, one without a channel module, a sensor without bounds of
    // its own, and a processed value whose input is no channel or whose input chain runs back on itself.
    // A pressure channel's upper bound follows the sonde range (see pressureRangeBound).
    QString yMinForChannel(const TMrvChannel *channel) const;
    QString yMaxForChannel(const TMrvChannel *channel, const QString &sondeRange) const;
    // The upper bound of a pressure channel: the sonde range text without its last four characters (" bar"),
    // read with "." as decimal point (10 when it does not read or lies outside (0, 100]), converted to the unit
    // of the measurement type (0 water level: m, "cm", "ft", "in"; 1 pressure: "bar" or psi; any other 100),
    // in general format with six significant digits.
    static QString pressureRangeBound(const QString &sondeRange, quint32 measurementType, const QString &unit);

    // The working setup as the companion software's station description: an XML document ("STATION" with the
    // device type, station number and name, time zone and coordinates, then one "SENSOR" per channel), four
    // spaces of indentation. It holds no password or other secret of the setup: only the fields named here.
    // Characters that XML 1.0 cannot carry (control characters from a file) are dropped by the XML writer.
    QString stationDescriptionXml(const QString &sondeRange) const;

private:
    struct ChannelEntry
    {
        QString number;
        bool valid = false;
        QString name;
        QString unit;
    };
    enum class Bound { Lower, Upper };

    // The bound of the channel, following processed values through their inputs.
    QString bound(const TMrvChannel *channel, Bound which, const QString &sondeRange) const;
    // One text per channel of the reference setup.
    QStringList channelTexts(QString (*field)(const TMrvChannel &)) const;
    // The table entry of the number, null when there is none.
    const ChannelEntry *tableEntry(const QStringRef &number) const;
    // The channel at index of the setup, null outside the list.
    static const TMrvChannel *channelAt(const TMrvSetup &setup, int index);
    // The icon of the channel by its sensor; the generic sensor icon for null or an unknown sensor.
    static QString iconSource(const TMrvChannel *channel);

    const TMrvSetup &m_reference;
    const TMrvSetup &m_working;
    // The channel table, by number. A logger has a dozen channels: a list searched in place finds an entry
    // without making a text of the line's field first, which a hash would need.
    QVector<ChannelEntry> m_channelTable;
};
