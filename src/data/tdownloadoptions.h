#pragma once

#include "treading.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

class QSettings;
class TStation;

// The one record that travels with a log download and with every data file written from it: the requested span,
// the format of the data files, what the line formatters must know of the station's log format, the output paths
// and the decoded readings and events. A page owns one by value, fills it (initForDeviceView, initForLastTwoDays,
// or its own fill with the readers and makeFileNames below), hands its address to the downloader and reads the
// results back after complete. Never copied.
//
// startTime and endTime are readings of the station's clock (phone wall-clock minus the station's clock offset),
// held as date and time fields marked UTC, like the timestamps of downloaded readings, so that neither time zone
// nor daylight saving enters a comparison between them.
//
// Main thread; the data-file writers read the record from their worker while the page keeps it unchanged.
class TDownloadOptions
{
public:
    TDownloadOptions() = default;
    TDownloadOptions(const TDownloadOptions &) = delete;
    TDownloadOptions &operator=(const TDownloadOptions &) = delete;

    // Fills the record for the device page's recent-data download: "Past week" (the station's default span) up
    // to the end of the station's current day. Nothing happens without a current station.
    void initForDeviceView();
    void initForDeviceViewAt(const QDateTime &localNow);
    // Fills the record for the MRV two-day download of the diagnostics page: the last 48 hours, events on.
    void initForLastTwoDays();
    void initForLastTwoDaysAt(const QDateTime &localNow);
    // Data, grouped-table, events and capture paths in the downloads folder from the station's reported name and
    // the span's dates. A path is empty when no free name was found.
    void makeFileNames();
    // The optional column text for the current station: only MRV stations have one (see the .cpp for the forms).
    QString expandOptionalColumnValue(const QString &value) const;

    // The file name of the raw capture of a download (in the downloads folder, the same for every download).
    static QString captureFileBaseName();
    // What a file being written by a running download has appended to its name.
    static QString partialSuffix();

    // The station's clock now: the local wall-clock fields, marked UTC, minus the clock offset in seconds.
    static QDateTime stationClockNow(const QDateTime &localNow, qint64 clockOffsetSecs);

    // Settings readers, each of one settings object; the date format and the two separators are read by
    // TAppSettings. readFormatSettings fills the ten format fields; when the stored column and decimal separators
    // are the same character the column separator falls back to ";" (decimal ",") or "," (else).
    static bool downloadSeparateDateTime(QSettings *settings);
    static QString downloadTimeFormat(QSettings *settings);
    static QString downloadErrorValue(QSettings *settings);
    static QString downloadOptionalColumnValue(QSettings *settings);
    static bool downloadUseChannelNameNotId(QSettings *settings);
    static bool downloadSeparateDataAndEvents(QSettings *settings);
    static bool downloadFlagEvents(QSettings *settings);
    void readFormatSettings(QSettings *settings);
    // Makes this record a copy of other, its readings and events included (shared until either changes). A
    // record is never copied by accident (a writer may be reading it): this is the one way.
    void copyFrom(const TDownloadOptions &other);

    // Appends a reading to a reading list, growing its room by half the list (at least 64 readings), so that a
    // long download neither reallocates per reading nor copies the list over and over, and a reply of a few
    // readings (current data, a poll) takes no more than a few readings' room. A download's list starts with
    // room for 10000 (initForDeviceViewAt).
    static void appendTo(QVector<TReading> &list, const TReading &reading);

    // Span texts: a span matches a name when it equals the name or its translation (context "QObject").
    static bool isSpan(const QString &span, const char *name);
    // Station families by station-type text.
    static bool isQv3ClassType(const QString &type);    // the four QV3 types, "Kyrex 500" and "Kyrex 100"
    static bool isKyrexClassicType(const QString &type); // "Kyrex", "GPRSVane", "CDMAVane", "IridiumVane", "HSPAVane"
    static bool isPexarType(const QString &type);       // "Pexar2", "4620B", "3740", "2850"
    static bool isMrvType(const QString &type);         // "Plovex lumeDax 1000"

    QString span;
    QDateTime startTime;
    QDateTime endTime;
    bool includeHeader = false;
    bool includeEvents = false;
    bool groupFormat = false;
    bool separateDateTime = true;
    QString dateFormat;
    QString timeFormat;
    QString fieldSeparator;
    QString decimalSeparator;
    QString errorValue;
    QString optionalColumnValue;
    QString optionalColumnText;
    bool useChannelNameNotId = false;
    bool separateDataAndEvents = true;
    bool flagEvents = false;
    bool labelFirst = false;
    bool includeUnits = true;
    bool parsingSupported = true;
    QStringList measurementIds;
    QStringList measurementLabels;
    QStringList measurementUnits;
    QString captureFileName;
    QString dataFileName;
    QString eventsFileName;
    QString groupFileName;
    QVector<TReading> dataPoints;
    QVector<TReading> events;
    // Set by a download that failed or was cancelled after something arrived: dataFileName and eventsFileName
    // then name what was kept, marked incomplete in the name (see TStationDownloader).
    bool incomplete = false;
    // Set by a download that completed without reading part of the reply (an MRV event list that cannot be
    // read): a translated sentence for the user; empty when everything was read.
    QString notice;

private:
    void fillCommon(TStation *station);
};
