/*
 * Turns a text of joined channel numbers into one tick per channel and back again. load fills the
 * map, isTicked adds missing entries, setTicked changes existing ones and sensorsText writes the
 * result; the static functions work on the text alone.
 */
#include "tmrvchannelmap.h"

#include <algorithm>

namespace {
constexpr int ChannelNumberLength = 4;
}

void TMrvChannelMap::load(const QString &sensors, const QStringList &channelNumbers, bool allowAll)
{
    m_ticked.clear();
    // The text "0000" is a single piece, so the loop below runs once and ticks every channel.
    // Without allowAll it is compared like an ordinary number.
    const bool all = allowAll && sensors == allChannelsText();
    for (int i = 0; i < sensors.size(); i += ChannelNumberLength) {
        const QString piece = sensors.mid(i, ChannelNumberLength);
        for (const QString &number : channelNumbers) {
            if (all || number == piece)
                m_ticked.insert(number, true);
        }
    }
}

bool TMrvChannelMap::isTicked(const QString &number)
{
    auto it = m_ticked.find(number);
    if (it == m_ticked.end())
        it = m_ticked.insert(number, false);
    return it.value();
}

bool TMrvChannelMap::setTicked(const QString &number, bool ticked)
{
    auto it = m_ticked.find(number);
    if (it == m_ticked.end() || it.value() == ticked)
        return false;
    it.value() = ticked;
    return true;
}

QString TMrvChannelMap::sensorsText() const
{
    QString text;
    // QMap iterates in key order, which is what keeps the text sorted.
    for (auto it = m_ticked.cbegin(); it != m_ticked.cend(); ++it) {
        if (it.value())
            text += it.key();
    }
    return text;
}

QStringList TMrvChannelMap::numbersIn(const QString &sensors)
{
    QStringList numbers;
    for (int i = 0; i < sensors.size(); i += ChannelNumberLength)
        numbers << sensors.mid(i, ChannelNumberLength);
    return numbers;
}

QString TMrvChannelMap::renamedIn(const QString &sensors, const QString &from, const QString &to)
{
    QStringList numbers = numbersIn(sensors);
    if (from.isEmpty() || !numbers.contains(from))
        return sensors;
    // Renaming 0001 to 0003 in "00010003" gives 0003 twice, which is reduced to "0003".
    numbers.removeAll(from);
    if (!to.isEmpty())
        numbers << to;
    numbers.removeDuplicates();
    std::sort(numbers.begin(), numbers.end());
    return numbers.join(QString());
}
