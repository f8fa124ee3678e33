#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// A fixed choice table of the MRV setup: an ordered map from a number of seconds to the text the pages show for
// it. The logger keeps every interval (sampling, averaging, schedules, limit intervals, SMS listening) as
// seconds; the pages offer the texts and store the key of the chosen one. Read-only once built; main thread.
class TMrvIntervalTable
{
public:
    TMrvIntervalTable() = default;
    explicit TMrvIntervalTable(QMap<quint32, QString> entries);
    virtual ~TMrvIntervalTable() = default;

    // The text of the key; empty when the table has no such key.
    QString text(quint32 seconds) const;
    // The smallest key whose text equals the text; 0 when no entry has it (so an unknown text reads as 0, which
    // in the schedule table is also the key of "Disabled").
    quint32 seconds(const QString &text) const;
    bool contains(quint32 seconds) const;
    // Every text, in ascending order of the keys.
    QStringList texts() const;
    int size() const;
    const QMap<quint32, QString> &entries() const;

protected:
    QMap<quint32, QString> m_entries;
};

// The interval tables whose texts are the same in every language ("hh:mm:ss", hours not wrapped at 24).
// Each is built on first use and lives to the end of the program.
//
// The 26 sampling intervals, 5 s ("00:00:05") to 86400 s ("24:00:00"); each divides a day evenly.
const TMrvIntervalTable &mrvSamplingIntervals();
// The 19 sampling intervals from 60 s ("00:01:00") on: the limit intervals of transmissions and alarm actions.
const TMrvIntervalTable &mrvLimitIntervals();
// The 11 sampling intervals from 900 s ("00:15:00") on: the SMS listening interval.
const TMrvIntervalTable &mrvListeningIntervals();

// The texts of the table in ascending order of seconds; with all false only those from the entry "00:15:00" to
// the end (nothing when the table has no "00:15:00"). Over the sampling table: 26 texts, or the 11 longer ones
// that every channel but a pressure or water temperature channel offers.
QStringList mrvIntervalChoices(const TMrvIntervalTable &table, bool all);
