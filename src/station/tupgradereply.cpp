/*
 * Finds a refusal by searching the whole reply, so "failed" counts too.
 */
#include "tupgradereply.h"

bool TUpgradeReply::isRefusal(const QString &reply)
{
    return reply.contains(QLatin1String("error"), Qt::CaseInsensitive)
        || reply.contains(QLatin1String("fail"), Qt::CaseInsensitive);
}
