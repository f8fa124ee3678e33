/*
 * Backs the page for the modem, access point and proxy settings of the station's working setup,
 * and reads the modem's information from the logger. Getters read the setup directly; setters
 * check the input, write it, call checkAndSync() and mostly emit detailChanged(). Region, country,
 * provider and APN form a chain over the presets database, where a choice that no longer fits
 * clears the next one. The modem information is a separate path: a command is sent once the link
 * is up, its receivers are disconnected when it ends, and m_modemInfoStale remembers that a sent
 * setup made the text out of date.
 */
#include "tmrvmodemsettings.h"

#include "mrvmodeminfo.h"
#include "tappcontext.h"
#include "tcarriertable.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvtextrules.h"
#include "tpagelookup.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcMrvModem, "quillmar.mrv")

using Chars = TMrvTextRules::Chars;

// The connection must already be registered under this name; the constructor only looks it up and
// never creates it.
const QString kProvidersConnection = QStringLiteral("CellProviders");
const QString kUnknown = QStringLiteral("Unknown");

// Cat M1 index by upper-case provider name. The second entry is listed under the spelling the logger's own table
// carries ("MODBILE") and under the right one, so a provider typed either way finds it.
const QHash<QString, quint32> &catM1Carriers()
{
    // Keys must be in upper case, because getCatM1Index() converts the name before the lookup:
    // "Verizon" becomes "VERIZON" and gives 1. The table is built once, at the first call.
    static const QHash<QString, quint32> table = {
        {QStringLiteral("VERIZON"), 1},        {QStringLiteral("CHINA MODBILE (CMCC)"), 2},
        {QStringLiteral("CHINA MOBILE (CMCC)"), 2},
        {QStringLiteral("RJIL"), 3},           {QStringLiteral("KDDI"), 4},
        {QStringLiteral("AT&T"), 5},           {QStringLiteral("USCC"), 6},
        {QStringLiteral("DOCOMO"), 7},         {QStringLiteral("SOFTBANK"), 8},
        {QStringLiteral("LGU+"), 9},           {QStringLiteral("KT"), 10},
        {QStringLiteral("T-MOBILE"), 11},      {QStringLiteral("SK TELECOM"), 12},
        {QStringLiteral("TELSTRA"), 13},       {QStringLiteral("CHINA TELECOM"), 14},
        {QStringLiteral("SIERRA WIRELESS"), 15},
    };
    return table;
}

} // namespace

TMrvModemSettings::TMrvModemSettings(QQuickItem *parent)
    : QQuickItem(parent)
    , m_partners(parent)
    , m_carrierLocation(kUnknown)
{
    if (TDeviceView *view = m_partners.deviceView()) {
        connect(view, &TDeviceView::setupLoaded, this, &TMrvModemSettings::onSetupLoaded);
        // A changed setup may carry another carrier code, so it takes the same path as a loaded
        // one and the location is derived again.
        connect(view, &TDeviceView::setupChanged, this, &TMrvModemSettings::onSetupLoaded);
        connect(view, &TDeviceView::sendSetupComplete, this, &TMrvModemSettings::onSetupSent);
    }
    if (QSqlDatabase::contains(kProvidersConnection)) {
        // The second argument keeps Qt from opening the connection by itself, so a failed open is
        // noticed and logged below. The page goes on without presets in that case.
        m_database = QSqlDatabase::database(kProvidersConnection, false);
        if (!m_database.isOpen() && !m_database.open())
            qCDebug(lcMrvModem) << "Modem settings: the cell providers database does not open; no presets";
    } else {
        qCDebug(lcMrvModem) << "Modem settings: no cell providers database; no presets";
    }
    m_carrierLocation = modem() ? modem()->carrierTable().locationOfCode(modem()->carrierCode) : kUnknown;
}

TMrvComDevicesModule *TMrvModemSettings::modem() const
{
    // Points into the working setup, or is null without a station. It is fetched anew at each use,
    // so do not keep it beyond one call: the station may change.
    return m_partners.station() ? &m_partners.station()->workingSetup().comDevice2 : nullptr;
}

TMrvIpConnectionModule *TMrvModemSettings::ipConnection() const
{
    return m_partners.station() ? &m_partners.station()->workingSetup().ipConnection : nullptr;
}

TCellProviderPresets TMrvModemSettings::presets() const
{
    // A light helper made for each query. Copies of a QSqlDatabase share one connection, so
    // nothing is opened again here.
    return TCellProviderPresets(m_database);
}

bool TMrvModemSettings::store(QString *field, const QString &text, int chars, int maxLength, const QString &label)
{
    // The shared helper gets the limit, the permitted characters and a label for its messages, and
    // a callback that has the page read the stored values again. Callers that test the result go
    // on only when it is true.
    return TMrvEditorPartners::store(field, text, Chars(chars), maxLength, label, [this] { emit detailChanged(); });
}

// --- Modem ----------------------------------------------------------------------------------------------------

QString TMrvModemSettings::pin() const
{
    return modem() ? modem()->pin : QString();
}

void TMrvModemSettings::setPin(const QString &pin)
{
    if (modem() && store(&modem()->pin, pin, int(Chars::Digits), MaxPinLen, tr("PIN")))
        checkAndSync();
}

void TMrvModemSettings::setShowPin(bool show)
{
    if (show == m_showPin)
        return;
    m_showPin = show;
    emit detailChanged();
}

QString TMrvModemSettings::phoneNumber() const
{
    return modem() ? modem()->phoneNumber : QString();
}

void TMrvModemSettings::setPhoneNumber(const QString &number)
{
    if (modem() && store(&modem()->phoneNumber, number, int(Chars::PhoneNumber), MaxPhoneNumberLen,
                         tr("Phone number")))
        checkAndSync();
}

// In the user's language; a choice is stored by its place in the list.
QStringList TMrvModemSettings::roamingOptions() const
{
    QStringList shown;
    if (modem()) {
        // The setup keeps the options untranslated; their texts are looked up in the "QObject"
        // context. The order is kept, so an index into this list is also an index into the
        // module's own.
        for (const QString &option : qAsConst(modem()->roamingOptions))
            shown << QCoreApplication::translate("QObject", option.toUtf8().constData());
    }
    return shown;
}

QString TMrvModemSettings::roamingOption() const
{
    const QStringList options = roamingOptions();
    if (options.isEmpty())
        return QString();
    // An unknown choice is stored as 4294967295, which int() turns back into -1 here. That value,
    // like an index past the end, shows the first option.
    const int index = modem() ? int(modem()->roaming) : -1;
    return index >= 0 && index < options.size() ? options.at(index) : options.first();
}

void TMrvModemSettings::setRoamingOption(const QString &option)
{
    if (!modem())
        return;
    const quint32 index = quint32(roamingOptions().indexOf(option)); // -1 stored as the logger keeps it
    if (index == modem()->roaming)
        return;
    modem()->roaming = index;
    checkAndSync();
}

QString TMrvModemSettings::carrierCode() const
{
    return modem() ? modem()->carrierCode : QString();
}

void TMrvModemSettings::setCarrierCode(const QString &code)
{
    if (!modem() || !store(&modem()->carrierCode, code, int(Chars::Digits), MaxCarrierCodeLen, tr("Carrier code")))
        return;
    checkAndSync();
    // The location depends on the code, so it is derived only after the new code was stored. An
    // unchanged m_carrierLocation would leave carriers() listing those of the former place.
    m_carrierLocation = modem()->carrierTable().locationOfCode(modem()->carrierCode);
    emit detailChanged();
}

QStringList TMrvModemSettings::carrierLocations() const
{
    return modem() ? modem()->carrierLocations : QStringList();
}

void TMrvModemSettings::setCarrierLocation(const QString &location)
{
    if (location == m_carrierLocation)
        return;
    QString code;
    // The carrier table decides whether the location can be chosen and supplies the code for it.
    // Location and code are both set before checkAndSync(), because onSetupLoaded() derives the
    // location from the stored code.
    if (modem() && modem()->carrierTable().chooseLocation(location, &code)) {
        m_carrierLocation = location;
        modem()->carrierCode = code;
        checkAndSync();
    }
    // Also sent when the location was not accepted, so that the page returns to the one still in
    // force.
    emit detailChanged();
}

QStringList TMrvModemSettings::carriers() const
{
    return modem() ? modem()->carrierTable().carriersOf(m_carrierLocation) : QStringList{kUnknown};
}

QString TMrvModemSettings::carrier() const
{
    return modem() ? modem()->carrierTable().carrierOfCode(modem()->carrierCode) : kUnknown;
}

void TMrvModemSettings::setCarrier(const QString &carrier)
{
    if (!modem())
        return;
    // Only the code is stored; carrier() finds the name again from it.
    modem()->carrierCode = modem()->carrierTable().codeOfCarrier(carrier);
    checkAndSync();
    emit detailChanged();
}

void TMrvModemSettings::setModemInfoText(const QString &text)
{
    m_modemInfoText = text;
    emit detailChanged();
}

// --- Access point and presets -----------------------------------------------------------------------------------

QString TMrvModemSettings::regionText(const QString &key)
{
    if (key == QLatin1String("Europe"))
        return tr("Europe");
    if (key == QLatin1String("North America"))
        return tr("North America");
    if (key == QLatin1String("Other"))
        return tr("Other");
    if (key == TCellProviderPresets::FavoritesKey)
        return tr("Favorites");
    // A region without a translation here is shown by its key.
    return key;
}

QString TMrvModemSettings::regionKeyOf(const QString &text)
{
    QStringList keys = TCellProviderPresets::regionKeys();
    keys << TCellProviderPresets::FavoritesKey;
    for (const QString &key : qAsConst(keys)) {
        // The reverse of regionText(). It takes the key as well as the shown text: where
        // "Favorites" is translated as "Favoriten", both that word and FavoritesKey give
        // FavoritesKey. Text that matches neither comes back unchanged, so an empty choice stays
        // empty.
        if (text == key || text == regionText(key))
            return key;
    }
    return text;
}

QStringList TMrvModemSettings::regions() const
{
    // The first entry is empty and stands for no region chosen.
    QStringList list{QString()};
    for (const QString &key : TCellProviderPresets::regionKeys())
        list << regionText(key);
    list << regionText(TCellProviderPresets::FavoritesKey);
    return list;
}

QString TMrvModemSettings::region() const
{
    return regionText(m_regionKey);
}

void TMrvModemSettings::setRegion(const QString &region)
{
    const QString key = regionKeyOf(region);
    if (key == m_regionKey)
        return;
    // Must be set before the test below, since countries() queries with m_regionKey. A country
    // that the new region also lists is kept, and provider and APN with it.
    m_regionKey = key;
    if (!key.isEmpty() && countries().contains(m_country)) {
        emit detailChanged();
        return;
    }
    // Starts the clearing of the chain: setCountry() goes on to the provider name, and that to the
    // APN. With no country chosen, setCountry() returns at once and the station's provider stays.
    setCountry(QString());
    emit detailChanged();
}

QStringList TMrvModemSettings::countries() const
{
    return presets().countries(m_regionKey);
}

void TMrvModemSettings::setCountry(const QString &country)
{
    if (country == m_country)
        return;
    m_country = country;
    // The same rule one level down: providerNames() already uses the new country, and a provider
    // it lists stays as it is, along with its APN.
    if (!country.isEmpty() && providerNames().contains(providerName())) {
        emit detailChanged();
        return;
    }
    setProviderName(QString());
    emit detailChanged();
}

QStringList TMrvModemSettings::providerNames() const
{
    return presets().providers(m_regionKey, m_country);
}

QString TMrvModemSettings::providerName() const
{
    return ipConnection() ? ipConnection()->serviceProvider : QString();
}

void TMrvModemSettings::setProviderName(const QString &name)
{
    TMrvIpConnectionModule *ip = ipConnection();
    // If store() returns false, the chain ends here and the APN and its details stay untouched.
    if (!ip || !store(&ip->serviceProvider, name, int(Chars::SingleLine), MaxProviderNameLen, tr("Provider name")))
        return;
    // A name outside the Cat M1 table gives 0. A preset found later in setApnAccessPoint()
    // replaces this value with its own.
    ip->catM1Index = getCatM1Index(ip->serviceProvider);
    checkAndSync();
    // A provider of the presets brings its first APN and that row's details. A name without a preset (typed by
    // hand, or a provider's name edited) keeps the APN the station has: emptied, the logger could not reach its
    // server until the next visit. No provider at all leaves no APN, and that is said.
    const QStringList apns = ip->serviceProvider.isEmpty() ? QStringList() : apnAccessPoints();
    if (!apns.isEmpty())
        setApnAccessPoint(apns.first());
    else if (ip->serviceProvider.isEmpty())
        setApnAccessPoint(QString());
    emit detailChanged();
}

QStringList TMrvModemSettings::apnAccessPoints() const
{
    return presets().apns(m_regionKey, m_country, providerName());
}

QString TMrvModemSettings::apnAccessPoint() const
{
    return ipConnection() ? ipConnection()->apn : QString();
}

void TMrvModemSettings::setApnAccessPoint(const QString &apn)
{
    TMrvIpConnectionModule *ip = ipConnection();
    if (!ip)
        return;
    // Only a repeated APN that is not empty ends here. An empty one runs on even if the stored one
    // is empty too, but then emptied is false and no message appears.
    if (apn == ip->apn && !apn.isEmpty())
        return;
    // Length first, then characters; either refusal leaves the stored APN alone and has the page
    // show it again.
    if (apn.size() > MaxApnLen) {
        TMrvEditorPartners::refuseLength(tr("APN"), MaxApnLen);
        emit detailChanged();
        return;
    }
    if (!TMrvTextRules::allowed(apn, Chars::SingleLine)) {
        TMrvEditorPartners::refuse(tr("APN"));
        emit detailChanged();
        return;
    }
    // Must be worked out before the assignment, which overwrites the old APN. The warning thus
    // appears once, on the change from some APN to none.
    const bool emptied = apn.isEmpty() && !ip->apn.isEmpty();
    ip->apn = apn;
    if (emptied) {
        messageBox(tr("The APN is now empty. Without one the logger cannot reach its server over the cellular "
                      "network: choose a provider from the list or type the APN."),
                   TMessageDlg::WarningIcon, tr("OK"));
    }
    if (!ip->serviceProvider.isEmpty()) {
        // The first preset with this provider and APN fills in the login, the dial number and the
        // Cat M1 index, replacing what was there. Region and country take no part in this lookup.
        // Without a match the four values stay as they are.
        if (const auto preset = presets().firstPreset(ip->serviceProvider, ip->apn)) {
            ip->username = preset->username;
            ip->password = preset->password;
            ip->dialNumber = preset->dialNumber;
            ip->catM1Index = preset->catM1Index;
        }
    }
    checkAndSync();
    emit detailChanged();
}

QString TMrvModemSettings::apnUsername() const
{
    return ipConnection() ? ipConnection()->username : QString();
}

void TMrvModemSettings::setApnUsername(const QString &name)
{
    if (!ipConnection())
        return;
    // The result is not used here: checkAndSync() and detailChanged() follow whether or not the
    // name was taken. The other access point and proxy text setters treat store() the same way.
    store(&ipConnection()->username, name, int(Chars::SingleLine), MaxApnUsernameLen, tr("User name"));
    checkAndSync();
    emit detailChanged();
}

QString TMrvModemSettings::apnPassword() const
{
    return ipConnection() ? ipConnection()->password : QString();
}

void TMrvModemSettings::setApnPassword(const QString &password)
{
    if (!ipConnection())
        return;
    // Passwords are checked against Printable, while the user name goes by SingleLine.
    store(&ipConnection()->password, password, int(Chars::Printable), MaxApnPasswordLen, tr("Password"));
    checkAndSync();
}

void TMrvModemSettings::setShowApnPassword(bool show)
{
    if (show == m_showApnPassword)
        return;
    m_showApnPassword = show;
    emit detailChanged();
}

QString TMrvModemSettings::gprsDialupNumber() const
{
    return ipConnection() ? ipConnection()->dialNumber : QString();
}

void TMrvModemSettings::setGprsDialupNumber(const QString &number)
{
    if (!ipConnection())
        return;
    store(&ipConnection()->dialNumber, number, int(Chars::DialString), MaxDialNumberLen, tr("Access number"));
    checkAndSync();
    emit detailChanged();
}

TCellProviderPresets::Entry TMrvModemSettings::currentEntry() const
{
    // The five values by which a station's settings are compared with the presets. Region, country
    // and Cat M1 index are left out; without a station the entry keeps its defaults.
    TCellProviderPresets::Entry entry;
    if (const TMrvIpConnectionModule *ip = ipConnection()) {
        entry.provider = ip->serviceProvider;
        entry.apn = ip->apn;
        entry.username = ip->username;
        entry.password = ip->password;
        entry.dialNumber = ip->dialNumber;
    }
    return entry;
}

bool TMrvModemSettings::favoriteEnabled() const
{
    // The flag belongs to a row of the database, so there must be a row that matches the current
    // settings.
    return presets().firstMatch(currentEntry()).has_value();
}

bool TMrvModemSettings::favorite() const
{
    const auto match = presets().firstMatch(currentEntry());
    return match && match->favorite;
}

void TMrvModemSettings::setFavorite(bool favorite)
{
    // The flag is written to the database, not to the setup, so no checkAndSync() is needed. A
    // failure is only logged.
    if (!presets().setFavorite(currentEntry(), favorite))
        qCDebug(lcMrvModem) << "Modem settings: the favourite flag was not written";
}

// Needs a region, a country, a provider and a dial number; an empty APN does not prevent saving. A
// provider and APN pair that the database already has is not offered again, even if the login
// differs.
bool TMrvModemSettings::saveEntryEnabled() const
{
    // Only a real region is ever written; "Favorites" chooses rows, it is no place to keep one.
    const TCellProviderPresets::Entry entry = currentEntry();
    return TCellProviderPresets::regionKeys().contains(m_regionKey) && !m_country.isEmpty()
        && !entry.provider.isEmpty() && !entry.dialNumber.isEmpty()
        && !presets().hasProviderApn(entry.provider, entry.apn);
}

bool TMrvModemSettings::deleteEntryEnabled() const
{
    const auto match = presets().firstMatch(currentEntry());
    // Only rows marked as user defined can be deleted; the presets that came with the database
    // stay.
    return match && match->userDefined;
}

quint32 TMrvModemSettings::getCatM1Index(const QString &providerName)
{
    return catM1Carriers().value(providerName.toUpper(), 0);
}

void TMrvModemSettings::initRegion()
{
    // Sets the field directly, because setRegion() could clear the country and, through it, the
    // station's own provider and APN. Without a matching preset the region stays as it was.
    if (const auto match = presets().firstMatch(currentEntry()))
        m_regionKey = regionKeyOf(match->region);
}

void TMrvModemSettings::initCountry()
{
    // Also bypasses its setter, so that finding the country for existing settings never changes
    // them. It makes its own lookup and does not depend on initRegion() having run.
    if (const auto match = presets().firstMatch(currentEntry()))
        m_country = match->country;
}

void TMrvModemSettings::initProviderName()
{
    // The provider condition is read from the setup at each query; nothing to derive ahead.
}

void TMrvModemSettings::checkSaveCurrentEntryToDatabase()
{
    // The settings are collected only after "Yes", by saveCurrentEntryToDatabase(), so what is
    // saved is their state at that moment.
    messageBox(tr("Save current settings in providers database? This will ensure these settings are available for "
                  "future selection."),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), [this] { saveCurrentEntryToDatabase(); }, {});
}

void TMrvModemSettings::saveCurrentEntryToDatabase()
{
    const TCellProviderPresets::Entry entry = currentEntry();
    // The return value is the error text, and an empty one means success. The Cat M1 index is
    // worked out from the provider name again, not taken from the setup.
    const QString error = presets().insertUserEntry(m_regionKey, m_country, entry, getCatM1Index(entry.provider));
    if (!error.isEmpty())
        messageBox(tr("The settings were not saved in the providers database: %1").arg(error),
                   TMessageDlg::ErrorIcon, tr("OK"));
    // Sent after a failure too. After a success, saveEntryEnabled() turns false because the pair
    // now exists.
    emit detailChanged();
}

void TMrvModemSettings::checkDeleteCurrentEntryFromDatabase()
{
    messageBox(tr("Delete current settings from providers database?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
               [this] { deleteCurrentEntryFromDatabase(); }, {});
}

void TMrvModemSettings::deleteCurrentEntryFromDatabase()
{
    // Removes only the database row; the station keeps its provider, APN and login. As with
    // saving, an empty text means success.
    const QString error = presets().removeEntry(currentEntry());
    if (!error.isEmpty())
        messageBox(tr("The settings were not deleted from the providers database: %1").arg(error),
                   TMessageDlg::ErrorIcon, tr("OK"));
    emit detailChanged();
}

// --- Proxy ------------------------------------------------------------------------------------------------------

bool TMrvModemSettings::proxyEnabled() const
{
    // The setup holds a number: anything but 0 counts as on, and the setter writes just 1 or 0.
    return ipConnection() && ipConnection()->proxyEnabled != 0;
}

void TMrvModemSettings::setProxyEnabled(bool enabled)
{
    if (!ipConnection())
        return;
    ipConnection()->proxyEnabled = enabled ? 1 : 0;
    checkAndSync();
    emit detailChanged();
}

QString TMrvModemSettings::proxyUsername() const
{
    return ipConnection() ? ipConnection()->proxyUsername : QString();
}

void TMrvModemSettings::setProxyUsername(const QString &name)
{
    if (!ipConnection())
        return;
    store(&ipConnection()->proxyUsername, name, int(Chars::Printable), MaxProxyCredentialLen, tr("Username"));
    checkAndSync();
}

QString TMrvModemSettings::proxyPassword() const
{
    return ipConnection() ? ipConnection()->proxyPassword : QString();
}

void TMrvModemSettings::setProxyPassword(const QString &password)
{
    if (!ipConnection())
        return;
    store(&ipConnection()->proxyPassword, password, int(Chars::Printable), MaxProxyCredentialLen, tr("Password"));
    checkAndSync();
}

QString TMrvModemSettings::proxyAddress() const
{
    return ipConnection() ? ipConnection()->proxyAddress : QString();
}

void TMrvModemSettings::setProxyAddress(const QString &address)
{
    if (!ipConnection())
        return;
    store(&ipConnection()->proxyAddress, address, int(Chars::HostName), MaxProxyAddressLen, tr("Address"));
    checkAndSync();
}

QString TMrvModemSettings::proxyExceptions() const
{
    return ipConnection() ? ipConnection()->proxyExceptions : QString();
}

void TMrvModemSettings::setProxyExceptions(const QString &exceptions)
{
    if (!ipConnection())
        return;
    store(&ipConnection()->proxyExceptions, exceptions, int(Chars::SingleLine), MaxProxyExceptionsLen,
          tr("Exceptions"));
    checkAndSync();
}

int TMrvModemSettings::proxyPort() const
{
    return ipConnection() ? int(ipConnection()->proxyPort) : 0;
}

void TMrvModemSettings::setProxyPort(int port)
{
    if (!ipConnection())
        return;
    // The port is brought into range rather than refused, so unlike the text fields it needs no
    // message. Clamping comes before the conversion, as a negative number would otherwise become a
    // huge unsigned one.
    ipConnection()->proxyPort = quint32(TMrvTextRules::clampPort(port));
    checkAndSync();
}

// --- Modem information ----------------------------------------------------------------------------------------

void TMrvModemSettings::componentComplete()
{
    QQuickItem::componentComplete();
    // Looked up only now, when QML has finished building the item, since the search starts from
    // this item. A client that is already set is kept.
    if (!m_cmdClient)
        m_cmdClient = TPageLookup::cmdClient(this);
    if (TAppContext *context = TAppContext::instance())
        connect(context, &TAppContext::updateCurrentView, this, &TMrvModemSettings::onUpdateCurrentView);
    // If the device is already connected, no later event needs to happen for the first read.
    if (m_partners.deviceView() && m_partners.deviceView()->ioConnected())
        initiateGetModemInfo();
}

bool TMrvModemSettings::linkUp() const
{
    TAppContext *context = TAppContext::instance();
    // The command client's own connection comes first; the application's serves only when there is
    // no client. No connection object at all counts as link down.
    TIOClient *io = m_cmdClient ? m_cmdClient->ioClient() : (context ? context->ioClient() : nullptr);
    return io && io->isConnected();
}

void TMrvModemSettings::onActivated()
{
    if (linkUp())
        initiateGetModemInfo();
}

void TMrvModemSettings::onUpdateCurrentView()
{
    // The signal comes from the application context and may concern another page, so a hidden item
    // sends no command.
    if (isVisible() && linkUp())
        initiateGetModemInfo();
}

void TMrvModemSettings::onSetupLoaded()
{
    m_carrierLocation = modem() ? modem()->carrierTable().locationOfCode(modem()->carrierCode) : kUnknown;
    emit detailChanged();
}

void TMrvModemSettings::onSetupSent(bool success)
{
    if (!success)
        return;
    // A sent setup may change what the modem reports, so the shown text is out of date. If the
    // item is hidden, the flag waits for itemChange() to see it become visible.
    m_modemInfoStale = true;
    if (isVisible())
        readModemInfoWhenIdle();
}

void TMrvModemSettings::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // For this change, boolValue is the new visibility. The text is read on showing only if a
    // setup was sent since the last read began.
    if (change == ItemVisibleHasChanged && value.boolValue && m_modemInfoStale)
        readModemInfoWhenIdle();
}

void TMrvModemSettings::readModemInfoWhenIdle()
{
    if (!m_cmdClient)
        return;
    // The device page reads the logger's status and measures after a send: the block waits for those.
    m_cmdClient->whenIdle(this, [this] {
        // Tested again because things may have changed during the wait: onActivated() may have
        // started a read and cleared the flag, the item may be hidden, or the link may be gone.
        if (m_modemInfoStale && isVisible() && linkUp())
            initiateGetModemInfo();
    }, [this] {
        // The link went down first: the information stays marked unread, and is read at the next chance.
        m_modemInfoStale = true;
    });
}

void TMrvModemSettings::initiateGetModemInfo()
{
    // Cleared when the read starts, not when it ends, so that a waiting whenIdle() callback does
    // not send the same command a second time.
    m_modemInfoStale = false;
    if (!m_cmdClient) {
        qCDebug(lcMrvModem) << "Modem settings: no command client; the modem information is not read";
        return;
    }
    // The receivers are connected before the command goes out, so that no reply is missed. SLOT()
    // names are matched as text at run time: renaming a handler or changing its parameters must be
    // repeated here, as the compiler does not notice a mismatch.
    m_cmdClient->connectReceiver(this, SLOT(onGetModemInfoComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    m_cmdClient->setCommandTimeout(m_cmdClient->commandTimeout() + ModemInfoExtraTimeoutMs);
    m_cmdClient->sendCommand(QStringLiteral("!diagnosis read system"), tr("Retrieving diagnostics..."), true, true,
                             true);
}

void TMrvModemSettings::onGetModemInfoComplete(QString result)
{
    // The command client serves other parts of the program too. Each of the four ways a command
    // can end disconnects first, so that replies to later commands do not arrive here.
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    setModemInfoText(mrvModemInfoSection(result));
}

void TMrvModemSettings::onCommandError(QString result)
{
    qCDebug(lcMrvModem).noquote() << "Modem information:" << result;
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    // The text shown so far is kept; the error appears only in the message.
    messageBox(result, TMessageDlg::ErrorIcon, tr("OK"));
}

// A cancel leaves the shown text alone and gives no message, since the user needs no notice of it.
void TMrvModemSettings::onCommandCancel()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TMrvModemSettings::onCommandTimeout(QString result)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    qCDebug(lcMrvModem).noquote() << "Modem information timed out:" << result;
    // Whatever came with the timeout is shown as it is, without passing through
    // mrvModemInfoSection().
    setModemInfoText(result);
    TIOClient *io = m_cmdClient ? m_cmdClient->ioClient() : nullptr;
    // The connection object supplies its own wording for a timeout; the general text is used when
    // there is no client or no connection.
    messageBox(io ? io->timeoutMessage() : tr("Timed-out waiting for response."), TMessageDlg::ErrorIcon, tr("OK"));
}
