#include "mrvmodeminfo.h"

namespace {
// Where the search for the next header starts inside the block: past "*****MODEM INFO" and its own stars'
// beginning, so the block's header never ends the block.
constexpr int kNextHeaderFrom = 20;
const QLatin1String kSectionStars("*****");
} // namespace

QString mrvModemInfoMarker()
{
    return QStringLiteral("*****MODEM INFO *****");
}

QString mrvModemInfoToEnd(const QString &reply)
{
    const int at = reply.indexOf(mrvModemInfoMarker());
    return at < 0 ? QString() : reply.mid(at);
}

QString mrvModemInfoSection(const QString &reply)
{
    const QString block = mrvModemInfoToEnd(reply);
    const int next = block.indexOf(kSectionStars, kNextHeaderFrom);
    return next < 0 ? block : block.left(next);
}
