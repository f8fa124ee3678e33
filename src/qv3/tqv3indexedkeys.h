#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TNonDefaultsStation;

// The key, write and choice rules shared by the QV3 editors that show one indexed group of settings at a time
// (a measurement "M<n> ...", a transmission slot "TX<n> ..."). The editor keeps no copy of a value: every read
// asks the station's setup store for "<prefix><n> <KEY>" with the number the editor gives at that moment, every
// write goes into the store at once, and every write ends with exactly one notice: changed() when the stored
// value changed, unchanged() otherwise (so the page always shows the stored value again).
//
// Choice values are stored in English and shown translated in the editor's translation context. A written
// choice text matches the first English entry whose upper-case form, or the upper-case form of whose
// translation, equals the text in upper case; a text that matches nothing is ignored without any notice.
//
// Without a station every read is empty and every write is ignored (no notice). Main thread only.
class TQV3IndexedKeys
{
public:
    TQV3IndexedKeys(QString prefix, const char *context, std::function<int()> number);

    // Set once by the editor; not owned.
    void setStation(TNonDefaultsStation *station) { m_station = station; }
    TNonDefaultsStation *station() const { return m_station; }
    // The editor's notices of a write.
    void setNotices(std::function<void()> changed, std::function<void()> unchanged);

    // "<prefix><n> <KEY>" with the current number.
    QString key(const QString &name) const;
    QString key(int number, const QString &name) const;

    QString value(const QString &name) const;
    QString value(int number, const QString &name) const;
    // The value of a key that only some firmware has: empty, without asking the store (which logs every
    // request for a key it lacks), while the store's schema lacks the key.
    QString valueIfKnown(const QString &name) const;
    // The stored value upper-cased is "ON".
    bool isOn(const QString &name) const;
    // A station-level value (no prefix).
    QString stationValue(const QString &key) const;

    // Stores the value and gives one notice; returns whether the stored value changed.
    bool setValue(const QString &name, const QString &value);
    bool setOnOff(const QString &name, bool on);
    // Stores under any full key without a notice; returns whether the stored value changed.
    bool setKeyValueQuietly(const QString &fullKey, const QString &value);
    // The matching English entry of the list is stored under name, with one notice; false (nothing stored, no
    // notice) when the text matches no entry.
    bool setChoice(const QString &name, const QStringList &english, const QString &text);

    // The English entry the text names (rule above), or an empty text.
    QString matchChoice(const QStringList &english, const QString &text) const;
    // The same rule with the translations of any context.
    static QString matchChoice(const char *context, const QStringList &english, const QString &text);
    QString translated(const QString &english) const;
    QStringList translated(const QStringList &english) const;
    // The stored value of a choice, translated.
    QString choiceValue(const QString &name) const;

    static bool isOnText(const QString &value);

private:
    void notify(bool changed) const;

    QString m_prefix;
    const char *m_context;
    std::function<int()> m_number;
    TNonDefaultsStation *m_station = nullptr;
    std::function<void()> m_changed;
    std::function<void()> m_unchanged;
};
