#pragma once

#include "tcellproviderpresets.h"
#include "tcmdclient.h"
#include "tmrveditorpartners.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TMrvComDevicesModule;
class TMrvIpConnectionModule;

// The editor behind "MRVModemSettings.qml", the "Modem Settings" page of the MRV Communications tab: the
// cellular modem of the working setup (PIN, phone number, roaming, carrier), its packet-data access point (with
// the presets of the cell-provider database: region → country → provider → APN, favourites, the user's own
// entries) and the proxy of the IP connection; and the modem block of the logger's diagnosis.
//
// No copy of the setup: every getter reads and every setter writes the station's working setup, followed by the
// station's comparison and the page's syncChanged. The setters get the text as typed: a text longer than the
// logger's field or with a character the field does not take is refused with a message and the stored value
// stays. PIN and passwords never reach a log line.
//
// Region and country are kept as the providers table's own words; the region list shows them translated.
// Main thread only.
class TMrvModemSettings : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY detailChanged)
    Q_PROPERTY(int maxPinLen READ maxPinLen NOTIFY detailChanged)
    Q_PROPERTY(bool showPin READ showPin WRITE setShowPin NOTIFY detailChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY detailChanged)
    Q_PROPERTY(int maxPhoneNumberLen READ maxPhoneNumberLen NOTIFY detailChanged)
    Q_PROPERTY(QStringList roamingOptions READ roamingOptions NOTIFY detailChanged)
    Q_PROPERTY(QString roamingOption READ roamingOption WRITE setRoamingOption NOTIFY detailChanged)
    Q_PROPERTY(int maxCarrierCodeLen READ maxCarrierCodeLen NOTIFY detailChanged)
    Q_PROPERTY(QString carrierCode READ carrierCode WRITE setCarrierCode NOTIFY detailChanged)
    Q_PROPERTY(QStringList carrierLocations READ carrierLocations NOTIFY detailChanged)
    Q_PROPERTY(QString carrierLocation READ carrierLocation WRITE setCarrierLocation NOTIFY detailChanged)
    Q_PROPERTY(QStringList carriers READ carriers NOTIFY detailChanged)
    Q_PROPERTY(QString carrier READ carrier WRITE setCarrier NOTIFY detailChanged)
    Q_PROPERTY(QString modemInfoText READ modemInfoText WRITE setModemInfoText NOTIFY detailChanged)
    Q_PROPERTY(QStringList regions READ regions NOTIFY detailChanged)
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY detailChanged)
    Q_PROPERTY(QStringList countries READ countries NOTIFY detailChanged)
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY detailChanged)
    Q_PROPERTY(QStringList providerNames READ providerNames NOTIFY detailChanged)
    Q_PROPERTY(QString providerName READ providerName WRITE setProviderName NOTIFY detailChanged)
    Q_PROPERTY(QStringList apnAccessPoints READ apnAccessPoints NOTIFY detailChanged)
    Q_PROPERTY(QString apnAccessPoint READ apnAccessPoint WRITE setApnAccessPoint NOTIFY detailChanged)
    Q_PROPERTY(QString apnUsername READ apnUsername WRITE setApnUsername NOTIFY detailChanged)
    Q_PROPERTY(QString apnPassword READ apnPassword WRITE setApnPassword NOTIFY detailChanged)
    Q_PROPERTY(bool showApnPassword READ showApnPassword WRITE setShowApnPassword NOTIFY detailChanged)
    Q_PROPERTY(QString gprsDialupNumber READ gprsDialupNumber WRITE setGprsDialupNumber NOTIFY detailChanged)
    Q_PROPERTY(bool favoriteEnabled READ favoriteEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool favorite READ favorite WRITE setFavorite NOTIFY detailChanged)
    Q_PROPERTY(bool saveEntryEnabled READ saveEntryEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool deleteEntryEnabled READ deleteEntryEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool proxyEnabled READ proxyEnabled WRITE setProxyEnabled NOTIFY detailChanged)
    Q_PROPERTY(QString proxyUsername READ proxyUsername WRITE setProxyUsername NOTIFY detailChanged)
    Q_PROPERTY(QString proxyPassword READ proxyPassword WRITE setProxyPassword NOTIFY detailChanged)
    Q_PROPERTY(QString proxyAddress READ proxyAddress WRITE setProxyAddress NOTIFY detailChanged)
    Q_PROPERTY(QString proxyExceptions READ proxyExceptions WRITE setProxyExceptions NOTIFY detailChanged)
    Q_PROPERTY(int proxyPort READ proxyPort WRITE setProxyPort NOTIFY detailChanged)

public:
    // Field lengths of the page.
    static constexpr int MaxPinLen = 4;
    static constexpr int MaxPhoneNumberLen = 40;
    static constexpr int MaxCarrierCodeLen = 6;
    static constexpr int MaxProviderNameLen = 30;
    static constexpr int MaxApnLen = 40;
    static constexpr int MaxApnUsernameLen = 50;
    static constexpr int MaxApnPasswordLen = 50;
    static constexpr int MaxDialNumberLen = 20;
    static constexpr int MaxProxyAddressLen = 40;
    static constexpr int MaxProxyCredentialLen = 20;
    static constexpr int MaxProxyExceptionsLen = 60;
    // The diagnosis takes the logger longer than a plain command: this much more than the link's timeout.
    static constexpr int ModemInfoExtraTimeoutMs = 8000;

    explicit TMrvModemSettings(QQuickItem *parent = nullptr);

    QString pin() const;
    void setPin(const QString &pin);
    int maxPinLen() const { return MaxPinLen; }
    bool showPin() const { return m_showPin; }
    void setShowPin(bool show);
    QString phoneNumber() const;
    void setPhoneNumber(const QString &number);
    int maxPhoneNumberLen() const { return MaxPhoneNumberLen; }
    QStringList roamingOptions() const;
    QString roamingOption() const;
    void setRoamingOption(const QString &option);
    int maxCarrierCodeLen() const { return MaxCarrierCodeLen; }
    QString carrierCode() const;
    void setCarrierCode(const QString &code);
    QStringList carrierLocations() const;
    QString carrierLocation() const { return m_carrierLocation; }
    void setCarrierLocation(const QString &location);
    QStringList carriers() const;
    QString carrier() const;
    void setCarrier(const QString &carrier);
    QString modemInfoText() const { return m_modemInfoText; }
    void setModemInfoText(const QString &text);

    // --- Access point and presets
    QStringList regions() const;
    QString region() const;
    void setRegion(const QString &region);
    QString regionKey() const { return m_regionKey; }
    QStringList countries() const;
    QString country() const { return m_country; }
    void setCountry(const QString &country);
    QStringList providerNames() const;
    QString providerName() const;
    void setProviderName(const QString &name);
    QStringList apnAccessPoints() const;
    QString apnAccessPoint() const;
    void setApnAccessPoint(const QString &apn);
    QString apnUsername() const;
    void setApnUsername(const QString &name);
    QString apnPassword() const;
    void setApnPassword(const QString &password);
    bool showApnPassword() const { return m_showApnPassword; }
    void setShowApnPassword(bool show);
    QString gprsDialupNumber() const;
    void setGprsDialupNumber(const QString &number);
    bool favoriteEnabled() const;
    bool favorite() const;
    void setFavorite(bool favorite);
    bool saveEntryEnabled() const;
    bool deleteEntryEnabled() const;

    // --- Proxy
    bool proxyEnabled() const;
    void setProxyEnabled(bool enabled);
    QString proxyUsername() const;
    void setProxyUsername(const QString &name);
    QString proxyPassword() const;
    void setProxyPassword(const QString &password);
    QString proxyAddress() const;
    void setProxyAddress(const QString &address);
    QString proxyExceptions() const;
    void setProxyExceptions(const QString &exceptions);
    int proxyPort() const;
    void setProxyPort(int port);

    // The Cat M1 index of a provider name (upper-cased); 0 for a provider without one.
    static quint32 getCatM1Index(const QString &providerName);
    // The untranslated region of a region text as the list shows it (or of an untranslated one); the text
    // itself when it names no region.
    static QString regionKeyOf(const QString &text);
    // The region as the list shows it: translated.
    static QString regionText(const QString &key);

    Q_INVOKABLE void initRegion();
    Q_INVOKABLE void initCountry();
    Q_INVOKABLE void initProviderName();
    Q_INVOKABLE void checkSaveCurrentEntryToDatabase();
    Q_INVOKABLE void saveCurrentEntryToDatabase();
    Q_INVOKABLE void checkDeleteCurrentEntryFromDatabase();
    Q_INVOKABLE void deleteCurrentEntryFromDatabase();

    // Seam for tests: the command client to use instead of the one found at componentComplete.
    void setCmdClient(TCmdClient *client) { m_cmdClient = client; }
    void componentComplete() override;

public slots:
    void onActivated();
    void onUpdateCurrentView();
    void onSetupLoaded();
    void initiateGetModemInfo();
    void onGetModemInfoComplete(QString result);
    void onCommandError(QString result);
    void onCommandCancel();
    void onCommandTimeout(QString result);
    // A send changes what the logger's modem block reports (the roaming and APN it was given): after a
    // successful one the block is read again once the link is free, at once while the page shows, else when it
    // shows next.
    void onSetupSent(bool success);

signals:
    void detailChanged();

private:
    TMrvComDevicesModule *modem() const;
    TMrvIpConnectionModule *ipConnection() const;
    TCellProviderPresets presets() const;
    TCellProviderPresets::Entry currentEntry() const;
    bool linkUp() const;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void readModemInfoWhenIdle();
    void checkAndSync() { m_partners.checkAndSync(); }
    // Stores into *field the text as taken by the rule (see TMrvTextRules); true when the field changed.
    // A refused text tells the user and re-announces the stored value.
    bool store(QString *field, const QString &text, int chars, int maxLength, const QString &label);

    TMrvEditorPartners m_partners;
    bool m_showPin = false;
    bool m_showApnPassword = false;
    QString m_carrierLocation;
    QSqlDatabase m_database;
    QString m_regionKey;
    QString m_country;
    QString m_modemInfoText;
    bool m_modemInfoStale = false; // a send came after the block shown was read
    QPointer<TCmdClient> m_cmdClient;
};
