/*
 * Composes the messages for a link lost during a setup send, one function per stage reached. The
 * texts go through one local translation helper, and withReason() can append the link's own cause
 * to any of them.
 */
#include "tsetupsendloss.h"

#include <QCoreApplication>

namespace {
// Supplies the tr() spelling with a fixed context, as TSetupSendLoss is not a QObject.
QString tr(const char *text)
{
    return QCoreApplication::translate("TSetupSendLoss", text);
}
} // namespace

QString TSetupSendLoss::nothingSent()
{
    return tr("The link to the station was lost before the setup went out. Nothing was sent; the station keeps its "
              "own setup.");
}

QString TSetupSendLoss::partlySent(qint64 sent, qint64 total, Unit unit)
{
    // The macro only marks each literal for extraction; the lookup happens in tr() below.
    const char *text = unit == Unit::Bytes
        ? QT_TRANSLATE_NOOP("TSetupSendLoss", "The link to the station was lost while the setup was being sent, "
                                              "after %1 of %2 bytes. The station did not receive the whole setup; "
                                              "check its setup at the next connect.")
        : QT_TRANSLATE_NOOP("TSetupSendLoss", "The link to the station was lost while the setup was being sent, "
                                              "after the station had confirmed %1 of %2 lines. It may not hold the "
                                              "whole setup; check its setup at the next connect.");
    // Translated before the numbers go in, because the catalogue key contains %1 and %2. Sent 3 of
    // 10 in lines reads "confirmed 3 of 10 lines".
    return tr(text).arg(sent).arg(total);
}

QString TSetupSendLoss::sentWhileApplying()
{
    return tr("The link to the station was lost while the station was applying the setup. The setup was sent "
              "completely, but the station did not confirm it \u2014 check its setup at the next connect.");
}

QString TSetupSendLoss::sentNotConfirmed()
{
    return tr("The link to the station was lost while the setup was being checked. The setup was sent completely, "
              "but the station did not confirm it \u2014 check its setup at the next connect.");
}

// An empty reason adds no blank paragraph.
QString TSetupSendLoss::withReason(const QString &what, const QString &reason)
{
    return reason.isEmpty() ? what : what + QStringLiteral("\n\n") + reason;
}
