#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Which channels a transmission or an alarm action names, as one tick a channel, and the sensors text the logger
// keeps for it: the 4-character channel numbers of the ticked channels written one after the other. The editors
// that offer a check box per channel (transmissions, alarm actions) keep one map each.
//
// Keys are channel numbers compared as text, code unit by code unit, so the text is always written in that
// order (0001 before 0002 before PBAT), whatever order the user ticked in. The map holds only numbers of
// existing channels and numbers a page asked about; a number in a stored text that names no channel is dropped
// at the next write. A plain value class.
class TMrvChannelMap
{
public:
    // The text an alarm action keeps to name every channel.
    static QString allChannelsText() { return QStringLiteral("0000"); }

    // Empties the map and ticks every channel of channelNumbers (in setup order) that sensors names, read in
    // pieces of four characters (a last piece may be shorter). With allowAll (alarm actions only) the text
    // "0000" ticks every channel.
    void load(const QString &sensors, const QStringList &channelNumbers, bool allowAll = false);
    void clear() { m_ticked.clear(); }

    // The tick of the number; a number without an entry gets one, unticked, so that the page can tick it.
    bool isTicked(const QString &number);
    // Stores the tick; false (nothing changed) when the number has no entry or already has that tick.
    bool setTicked(const QString &number, bool ticked);
    // The ticked numbers in ascending text order, joined without separator. Ticking every channel writes every
    // number, never "0000".
    QString sensorsText() const;

    // The channel numbers a sensors text names, in its order: its pieces of four characters (a last piece may
    // be shorter).
    static QStringList numbersIn(const QString &sensors);
    // The sensors text after a channel's number changed from one to another (to empty: the channel is gone and
    // leaves the text): the number replaced, a number named twice then kept once, the text again in ascending
    // order. A text that does not name from comes back unchanged.
    static QString renamedIn(const QString &sensors, const QString &from, const QString &to);

private:
    QMap<QString, bool> m_ticked;
};
