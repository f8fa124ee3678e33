/*
 * Builds setup keys from a prefix, a number asked for at the time of access and a name, and reads
 * or writes the station's setup store under them. Writes by name end in notify(), which calls one
 * of two callbacks so that the editor can refresh; setKeyValueQuietly() leaves that out. Choice
 * texts are turned back into their English entry by matchChoice() before they are stored, and
 * translated() goes the other way for display.
 */
#include "tqv3indexedkeys.h"

#include "tnondefaultsstation.h"

#include <QCoreApplication>

TQV3IndexedKeys::TQV3IndexedKeys(QString prefix, const char *context, std::function<int()> number)
    : m_prefix(std::move(prefix)), m_context(context), m_number(std::move(number))
{
}

void TQV3IndexedKeys::setNotices(std::function<void()> changed, std::function<void()> unchanged)
{
    m_changed = std::move(changed);
    m_unchanged = std::move(unchanged);
}

QString TQV3IndexedKeys::key(const QString &name) const
{
    // Without a number callback the key is built for number 1. With the prefix "TX", a callback
    // that gives 2 and the name "MODE", the key is "TX2 MODE".
    return key(m_number ? m_number() : 1, name);
}

QString TQV3IndexedKeys::key(int number, const QString &name) const
{
    return m_prefix + QString::number(number) + QLatin1Char(' ') + name;
}

QString TQV3IndexedKeys::value(const QString &name) const
{
    return m_station ? m_station->setup->value(key(name)) : QString();
}

QString TQV3IndexedKeys::value(int number, const QString &name) const
{
    return m_station ? m_station->setup->value(key(number, name)) : QString();
}

QString TQV3IndexedKeys::valueIfKnown(const QString &name) const
{
    return m_station && m_station->setup->isKnownKey(key(name)) ? value(name) : QString();
}

bool TQV3IndexedKeys::isOn(const QString &name) const
{
    return isOnText(value(name));
}

QString TQV3IndexedKeys::stationValue(const QString &key) const
{
    return m_station ? m_station->setup->value(key) : QString();
}

bool TQV3IndexedKeys::setValue(const QString &name, const QString &value)
{
    if (!m_station)
        return false;
    const bool changed = m_station->setSetupValue(key(name), value);
    notify(changed);
    return changed;
}

bool TQV3IndexedKeys::setOnOff(const QString &name, bool on)
{
    if (!m_station)
        return false;
    const bool changed = m_station->setup->setOnOff(key(name), on);
    notify(changed);
    return changed;
}

bool TQV3IndexedKeys::setKeyValueQuietly(const QString &fullKey, const QString &value)
{
    return m_station && m_station->setSetupValue(fullKey, value);
}

bool TQV3IndexedKeys::setChoice(const QString &name, const QStringList &english, const QString &text)
{
    const QString entry = matchChoice(english, text);
    if (entry.isEmpty())
        return false;
    // The result of setValue() is dropped: true says only that the text named an entry, so
    // choosing the value already stored also gives true.
    setValue(name, entry);
    return true;
}

QString TQV3IndexedKeys::matchChoice(const QStringList &english, const QString &text) const
{
    return matchChoice(m_context, english, text);
}

QString TQV3IndexedKeys::matchChoice(const char *context, const QStringList &english, const QString &text)
{
    // The item as listed or shown first: items of a list may differ only in letter case.
    for (const QString &entry : english) {
        if (text == entry || text == QCoreApplication::translate(context, entry.toUtf8().constData()))
            return entry;
    }
    // Reached only when no entry matched exactly. With the entries "mV" and "MV", the text "MV"
    // was already taken above; a search that ignores case from the start would have stopped at
    // "mV".
    const QString upper = text.toUpper();
    for (const QString &entry : english) {
        if (upper == entry.toUpper()
            || upper == QCoreApplication::translate(context, entry.toUtf8().constData()).toUpper())
            return entry;
    }
    // Empty stands for no match, so setChoice() can never store an empty entry of a list.
    return QString();
}

QString TQV3IndexedKeys::translated(const QString &english) const
{
    return QCoreApplication::translate(m_context, english.toUtf8().constData());
}

QStringList TQV3IndexedKeys::translated(const QStringList &english) const
{
    QStringList shown;
    shown.reserve(english.size());
    for (const QString &entry : english)
        shown << translated(entry);
    return shown;
}

QString TQV3IndexedKeys::choiceValue(const QString &name) const
{
    return translated(value(name));
}

bool TQV3IndexedKeys::isOnText(const QString &value)
{
    return value.toUpper() == QLatin1String("ON");
}

void TQV3IndexedKeys::notify(bool changed) const
{
    // Either callback may be unset, and calling an empty std::function throws, hence the test.
    const auto &notice = changed ? m_changed : m_unchanged;
    if (notice)
        notice();
}
