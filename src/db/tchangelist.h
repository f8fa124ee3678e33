#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The pending setup changes of the stations: one change line ("!KEY=value") a row of table Changes in the
// stations database (connection "Stations"). An instance holds the current station's lines in send order with a
// read position; the static operations act on whole stations by id.
//
// "The current station" is the station whose record the station table model holds; its id is read afresh at
// every call through the id source that the model installs (setCurrentStationIdSource). Main thread only.
// Failures are logged and not passed on, except that isEmpty() answers false.
class TChangeList
{
public:
    TChangeList() = default;

    // Who tells the list which station is current. The station table model installs itself; tests install a
    // lambda. Without a source the current station id is -1 (a record that is not stored).
    static void setCurrentStationIdSource(std::function<int()> source);
    static int currentStationId();

    // Brings an old table KyrexChanges forward and creates table Changes when it is absent.
    static void createTable();

    bool isEmpty() const;
    void insert(const QString &line);
    static bool insertForStation(int stationId, const QString &line);
    // Inserts the lines, in order, with one prepared statement; false at the first failure (the caller runs it
    // inside its own transaction, so nothing then stays half inserted).
    static bool insertAllForStation(int stationId, const QStringList &lines);
    void removeChangesLike(const QString &pattern);

    // Whole stations; false when a statement failed (nothing changed then). The caller runs these inside
    // its own transaction when it changes several tables.
    static bool moveStation(int fromId, int toId);
    static bool copyStation(int fromId, int toId);
    static bool swapStations(int idA, int idB);
    static void removeStation(int stationId);

    // Loads the current station's lines and orders them for sending; takeNext() walks them.
    void initList();
    QString takeNext();

    const QStringList &lines() const { return m_lines; }
    int readIndex() const { return m_readIndex; }

    // Orders change lines for sending: enable switches after the settings, recording last (only the last
    // recording line is kept). Pure function, used by initList().
    static QStringList sendOrder(const QStringList &lines);

    // Station id used while two stations exchange their rows. No station can hold it: row ids are positive.
    static constexpr int kExchangeId = -2147483647 - 1;

private:
    QStringList m_lines;
    int m_readIndex = 0;
};
