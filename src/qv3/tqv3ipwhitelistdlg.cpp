/*
 * Reads and writes two ON/OFF keys of the current station's setup through TQV3SetupAccess and
 * keeps no copy of either, so the getters show what the setup holds at that moment. Closing the
 * dialog is expected to run checkAccept(), which looks through the address fields that the list
 * model names.
 */
#include "tqv3ipwhitelistdlg.h"

#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tpagelookup.h"
#include "tqv3ipwhitelistlistmodel.h"
#include "tqv3setupaccess.h"

#include <QCoreApplication>

namespace {

const QString kEnableKey = QStringLiteral("WHITELIST ENABLE");
const QString kRemoteKey = QStringLiteral("REMOTE WHITELIST CHANGE");

bool isOnText(const QString &value)
{
    // Letter case is ignored, and an empty or unknown text counts as off.
    return value.toUpper() == QLatin1String("ON");
}

} // namespace

TQV3IpWhitelistDlg::TQV3IpWhitelistDlg(QQuickItem *parent)
    : QQuickItem(parent)
    , m_deviceView(TPageLookup::deviceView())
{
}

bool TQV3IpWhitelistDlg::whitelistEnable() const
{
    return isOnText(TQV3SetupAccess::value(kEnableKey));
}

void TQV3IpWhitelistDlg::setWhitelistEnable(bool on)
{
    writeOnOff(kEnableKey, on);
}

bool TQV3IpWhitelistDlg::remoteWhitelistChange() const
{
    return isOnText(TQV3SetupAccess::value(kRemoteKey));
}

void TQV3IpWhitelistDlg::setRemoteWhitelistChange(bool on)
{
    writeOnOff(kRemoteKey, on);
}

void TQV3IpWhitelistDlg::writeOnOff(const QString &key, bool on)
{
    // When the write reports false, the signal makes the bound switches read the stored value
    // again.
    if (!TQV3SetupAccess::writeOnOff(key, on, m_deviceView))
        emit detailChanged();
}

bool TQV3IpWhitelistDlg::hasAnyAddress()
{
    for (int row = 0; row < TQV3IpWhitelistListModel::kRowCount; ++row) {
        // A field holding blanks only names no address; the station would take no connection from it.
        if (!TQV3SetupAccess::value(TQV3IpWhitelistListModel::addressKey(row)).trimmed().isEmpty())
            return true;
    }
    return false;
}

void TQV3IpWhitelistDlg::checkAccept()
{
    // If the whitelist is on and all sixteen fields are empty or hold only blanks, it goes on to
    // switch it off; one field with other text is enough to keep it on. That text is not checked
    // for being a valid address.
    if (!whitelistEnable() || hasAnyAddress())
        return;
    setWhitelistEnable(false);
    messageBox(QCoreApplication::translate("TQV3IpWhitelistDlg",
                                           "At least one IP address must be defined to enable IP whitelist. The "
                                           "feature has been disabled."),
               TMessageDlg::WarningIcon, QCoreApplication::translate("TQV3IpWhitelistDlg", "OK"));
}
