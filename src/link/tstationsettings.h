#pragma once

#include "tconnectsettings.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

// One station as the user keeps it: one row of the stations table. A plain copyable record.
class TStationSettings
{
public:
    TStationSettings();
    TStationSettings(const TStationSettings &) = default;
    TStationSettings &operator=(const TStationSettings &) = default;

    // The sixteen station-type texts sorted ignoring case: the order the connection screen offers.
    static QStringList stationTypes();
    // The station-type texts in index order (0 "Kyrex" ... 15 "Plovex lumeDax 1000").
    static QStringList stationTypesByIndex();
    // Index of stationType in index order; -1 for any other text (comparison is case-sensitive).
    int stationTypeIndex() const;
    static int stationTypeIndexOf(const QString &type);

    // Whether name is the placeholder "New Station" in one of the four languages, ignoring letter case.
    static bool isDefaultName(const QString &name);

    // The connect type a new station of this record's type starts with.
    QString defaultConnectType() const;
    static QString defaultConnectTypeFor(const QString &type);

    // The name and picture the program proposes for a station type (also used by the station table model).
    static QString defaultNameForType(const QString &type);
    static QString defaultImageForType(const QString &type);

    // The station type and connect type of a fresh record: they depend on the user's language.
    static QString defaultStationType();

    void addPic(const QString &name);
    void removePic(const QString &name);

    // Seams. The language code source gives the language the user chose (by default the application
    // object's, else the saved "UserSelectedLanguageCode" setting). Mobile platforms start the QV3 and Kyrex
    // types on Station Wi-Fi, desktops on TCP/IP (the links each can open); by default the application
    // object's platform query decides.
    static void setLanguageCodeSource(std::function<QString()> source);
    static void setMobilePlatform(bool mobile);
    static bool isMobilePlatform();

    QString name;
    QString stationType;
    QString imageSource;
    TConnectSettings connectSettings;
    bool getSetupOnConnect = true;
    bool getRecentDataOnConnect = false;
    QString notes;
    QStringList pics;
    QByteArray setup;
    bool includeHeader = false;
    bool includeEvents = false;
    bool groupFormat = false;
    bool disableGraph = false;
    QString version;
    QByteArray script;
    int row = -1;
    int id = -1;
};

Q_DECLARE_METATYPE(TStationSettings)
