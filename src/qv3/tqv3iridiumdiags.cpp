/*
 * Supplies the Iridium texts for the radio diagnostics base class and hands the user's message
 * check to its requestAction(). The log text stays untranslated, unlike the two shown texts.
 */
#include "tqv3iridiumdiags.h"

TQv3IridiumDiags::TQv3IridiumDiags(QQuickItem *parent)
    : TQV3RadioDiags(parent)
{
}

void TQv3IridiumDiags::onMessageCheck()
{
    requestAction();
}

QString TQv3IridiumDiags::missingSignalLog() const
{
    return QStringLiteral("Failed to find Iridium signal strength in status string");
}

QString TQv3IridiumDiags::actionStatusText() const
{
    return tr("Checking messages...");
}

QString TQv3IridiumDiags::actionNotice() const
{
    return tr("Message check has been requested. See status window for messages received.");
}
