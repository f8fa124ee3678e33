#include "tmrvchannelmap.h"

namespace {
constexpr int ChannelNumberLength = 4;
}

void TMrvChannelMap::load(const QString &sensors, const QStringList &channelNumbers, bool allowAll)
{
    m_ticked.clear();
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
    for (auto it = m_ticked.cbegin(); it != m_ticked.cend(); ++it) {
        if (it.value())
            text += it.key();
    }
    return text;
}
