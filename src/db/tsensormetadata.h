#pragma once

#include <QJsonArray>
#include <QString>
#include <QVariant>

#include <functional>

// The sensor metadata of one measurement (a plain copyable record), and the class-level operations on table
// KyrexMeasurementMetaData of the stations database (connection "Stations") that keep the records of every
// station by station_id and measurement key (0 for M1).
//
// Operations taking only keys act on the current station, whose id the station table model supplies through
// setCurrentStationIdSource() and which is read afresh at each call. Main thread only; failures are logged
// at debug level and reach the caller only through a bool result.
class TSensorMetaData
{
public:
    TSensorMetaData() = default;

    bool operator==(const TSensorMetaData &other) const;
    bool operator!=(const TSensorMetaData &other) const { return !(*this == other); }
    bool isEmpty() const { return *this == TSensorMetaData(); }

    // Picture sources as URLs an image element can show: file names become "file:" URLs of the assets folder.
    QString iconSourceUrl() const;
    QString imageSourceUrl() const;
    QString wiringDiagramSourceUrl() const;
    static QString sourceUrl(const QString &source);

    static void setCurrentStationIdSource(std::function<int()> source);
    static int currentStationId();

    static void createTable();
    static void fixup();
    static void update(int rowId, const QString &fieldName, const QVariant &value);
    static bool loadFromTable(int key, TSensorMetaData &record);
    static void updateTable(int key, const QString &fieldName, const QVariant &value);
    static bool updateTable(int stationId, int key, const TSensorMetaData &record);
    static void removeKey(int key, int stationId);
    static void swapKeys(int keyA, int keyB);
    // Copies the row of one measurement onto another, each picture file to a file of its own; the target's
    // previous picture files go once the copy is stored for good.
    static void copyKey(int fromKey, int toKey);
    // Deletes the custom picture file a row named once the open units on the stations database have committed
    // (at once when none is open), so a rolled-back change still finds its files; a file a stored row names
    // again by then is kept.
    static void deleteFileAfterCommit(const QString &source);
    // Whether a stored row of any station names the picture source.
    static bool isNamedByARow(const QString &source);

    // Whole stations. Callers that change several tables wrap these in one TDbTransaction.
    static bool containsStation(int stationId);
    static void removeStation(int stationId);
    // false when a statement failed (nothing changed then)
    static bool copyStation(int fromStationId, int toStationId);
    static bool moveStation(int fromStationId, int toStationId);
    static bool swapStations(int stationIdA, int stationIdB);
    static void clearTable();
    // Inserts the rows of a "kyrexmeasurementmetadata" array; false when an insert failed.
    static bool importFromJsonArray(const QJsonArray &array);
    static bool fromJsonArray(const QJsonArray &array) { return importFromJsonArray(array); }

    // The nine record fields in record order; the only field names placed into statements.
    static const QStringList &fieldNames();
    // The custom picture files (bare names) referred to by the rows of a station.
    static QStringList customFilesOfStation(int stationId);

    int sensorId = -1;
    QString paramName;
    QString model;
    QString description;
    QString manufacturer;
    QString iconSource;
    QString imageSource;
    QString wiringDiagramSource;
    QString units;

    // Parking key and station id of exchanges: outside every valid key and row id.
    static constexpr int kExchangeKey = -2147483647 - 1;
};
