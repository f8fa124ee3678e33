#include "tmrvproxysettings.h"

#include "tmrv.h"
#include "tmrvmodemsettings.h"
#include "tmrvtextrules.h"

using Chars = TMrvTextRules::Chars;

TMrvProxySettings::TMrvProxySettings(QQuickItem *parent)
    : QQuickItem(parent)
    , m_partners(parent)
{
    if (!m_partners.station())
        return;
    const TMrvIpConnectionModule &ip = m_partners.station()->workingSetup().ipConnection;
    // Taken as stored, not through the setters: a value the logger holds is shown even where a field would not
    // let the user type it.
    m_username = ip.proxyUsername;
    m_password = ip.proxyPassword;
    m_address = ip.proxyAddress;
    m_port = int(ip.proxyPort);
    m_exceptions = ip.proxyExceptions;
}

void TMrvProxySettings::take(QString *field, const QString &text, int chars, int maxLength, const QString &label,
                             void (TMrvProxySettings::*changed)())
{
    // A refused text is announced too, so that the field shows the kept value again.
    if (TMrvEditorPartners::take(field, text, Chars(chars), maxLength, label) != TMrvEditorPartners::Taken::Same)
        emit(this->*changed)();
}

void TMrvProxySettings::setUsername(const QString &username)
{
    take(&m_username, username, int(Chars::Printable), TMrvModemSettings::MaxProxyCredentialLen, tr("Username"),
         &TMrvProxySettings::usernameChanged);
}

void TMrvProxySettings::setPassword(const QString &password)
{
    take(&m_password, password, int(Chars::Printable), TMrvModemSettings::MaxProxyCredentialLen, tr("Password"),
         &TMrvProxySettings::passwordChanged);
}

void TMrvProxySettings::setAddress(const QString &address)
{
    take(&m_address, address, int(Chars::HostName), TMrvModemSettings::MaxProxyAddressLen, tr("Address"),
         &TMrvProxySettings::addressChanged);
}

void TMrvProxySettings::setPort(int port)
{
    const int clamped = TMrvTextRules::clampPort(port);
    if (clamped != m_port)
        m_port = clamped;
    // Always announced: a clamped entry has to show the value kept, even when it equals the old one.
    emit portChanged();
}

bool TMrvProxySettings::enterPort(const QString &text)
{
    const std::optional<qint64> port = TMrvEditorPartners::takeWhole(text, 1, 65535, tr("Port"));
    if (!port) {
        emit portChanged(); // the field shows the kept port again
        return false;
    }
    setPort(int(*port));
    return true;
}

void TMrvProxySettings::setExceptions(const QString &exceptions)
{
    take(&m_exceptions, exceptions, int(Chars::SingleLine), TMrvModemSettings::MaxProxyExceptionsLen,
         tr("Exceptions"), &TMrvProxySettings::exceptionsChanged);
}

void TMrvProxySettings::onAccept()
{
    if (TMrv *station = m_partners.station()) {
        TMrvIpConnectionModule &ip = station->workingSetup().ipConnection;
        ip.proxyAddress = m_address;
        ip.proxyExceptions = m_exceptions;
        ip.proxyPassword = m_password;
        ip.proxyPort = quint32(m_port);
        ip.proxyUsername = m_username;
    }
    m_partners.checkAndSync();
}
