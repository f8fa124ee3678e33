#include "mrvmodeminfo.h"

namespace {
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
    // The next header is looked for past the block's own header, so the block always holds that header whole.
    const int next = block.indexOf(kSectionStars, mrvModemInfoMarker().size());
    return next < 0 ? block : block.left(next);
}
