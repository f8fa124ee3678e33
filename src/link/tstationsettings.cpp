/*
 * Fills new station records with defaults and answers questions about station types from one
 * constant table. A type text is turned into its row number, and that number selects the name, the
 * picture and the connect type. The defaults also depend on the language and on whether the
 * platform is mobile, both of which can be overridden through process-wide values. Records read
 * these when they are built, so a later override leaves existing records as they are.
 */
#include "tstationsettings.h"

#include "tappsettings.h"
#include "tplatforminfo.h"

#include <QAtomicInt>
#include <QMutex>
#include <QSettings>

#include <memory>

namespace {
QMutex g_languageMutex;
std::function<QString()> g_languageCodeSource;
QAtomicInt g_mobile(-1); // -1: ask the application object

QString languageCode()
{
    // The source is copied under the lock but called after its release, so it may itself call
    // setLanguageCodeSource() without deadlocking on this non-recursive mutex.
    std::function<QString()> source;
    {
        QMutexLocker lock(&g_languageMutex);
        source = g_languageCodeSource;
    }
    if (source)
        return source();
    return TAppSettings::currentLanguageCode();
}

// One row per station type. Row numbers carry meaning beyond lookup: defaultConnectTypeFor() tests
// them as plain numbers, so inserting or moving a row means changing its ranges too.
struct TypeInfo
{
    const char *type;
    const char *defaultName;
    const char *defaultImage;
};

// Index order: the index selects the device page.
constexpr TypeInfo kTypes[] = {
    {"Kyrex", "Kyrex", "qrc:/Images/Kyrex.jpg"},
    {"GPRSVane", "Kyrex", "qrc:/Images/GPRSVane.jpg"},
    {"CDMAVane", "Kyrex", "qrc:/Images/CDMAVane.jpg"},
    {"IridiumVane", "Kyrex", "qrc:/Images/IridiumVane.jpg"},
    {"HSPAVane", "Kyrex", "qrc:/Images/HSPAVane.jpg"},
    {"Kyrex 500", "Station", "qrc:/Images/Kyrex2Fed.jpg"},
    {"Kyrex 100", "Station", "qrc:/Images/Kyrex2Muni.jpg"},
    {"Quavon QV3-1", "Tavrin Quavon 3", "qrc:/Images/QV3.jpg"},
    {"Quavon QV3-Lite", "Tavrin Quavon 3", "qrc:/Images/QV3-Lite.jpg"},
    {"Quavon QV3-SDI", "Tavrin Quavon 3", "qrc:/Images/QV3-SDI.jpg"},
    {"Quavon QV3-XMTR", "Tavrin Quavon 3", "qrc:/Images/QV3-XMTR.jpg"},
    {"Pexar2", "Pexar", "qrc:/Images/Pexar2.jpg"},
    {"4620B", "4620", "qrc:/Images/4620B.jpg"},
    {"3740", "3740", "qrc:/Images/3740.jpg"},
    {"2850", "2850", "qrc:/Images/2850.jpg"},
    {"Plovex lumeDax 1000", "lumeDax 1000 1", "qrc:/Images/lumeDax_1000.jpg"},
};
}

TStationSettings::TStationSettings()
{
    // The type must be set first, since name, picture and connect type follow from it. With
    // language "de" the record becomes "Plovex lumeDax 1000", named "lumeDax 1000 1", on BLE;
    // otherwise it is "Quavon QV3-1", named "Tavrin Quavon 3".
    stationType = defaultStationType();
    name = defaultNameForType(stationType);
    imageSource = defaultImageForType(stationType);
    // A new station starts on a link this platform can open: the station's own Wi-Fi on a phone or tablet,
    // TCP/IP on a desktop (no USB, serial or modem transport exists there), BLE for the MRV.
    connectSettings.connectType = stationType == QLatin1String("Plovex lumeDax 1000") ? TConnectSettings::BLE
                                  : isMobilePlatform()                                 ? TConnectSettings::StationWiFi
                                                                                       : TConnectSettings::TCPIP;
}

QString TStationSettings::defaultStationType()
{
    return languageCode() == QLatin1String("de") ? QStringLiteral("Plovex lumeDax 1000")
                                                 : QStringLiteral("Quavon QV3-1");
}

QStringList TStationSettings::stationTypesByIndex()
{
    static const QStringList types = [] {
        QStringList list;
        for (const TypeInfo &t : kTypes)
            list << QString::fromUtf8(t.type);
        return list;
    }();
    return types;
}

QStringList TStationSettings::stationTypes()
{
    // Sorts a copy, so the index order stays intact. A position in this list is not a type index:
    // "2850" comes first here but has index 14.
    static const QStringList sorted = [] {
        QStringList list = stationTypesByIndex();
        std::stable_sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        return list;
    }();
    return sorted;
}

int TStationSettings::stationTypeIndexOf(const QString &type)
{
    return stationTypesByIndex().indexOf(type);
}

int TStationSettings::stationTypeIndex() const
{
    return stationTypeIndexOf(stationType);
}

bool TStationSettings::isDefaultName(const QString &name)
{
    // The whole text must match after upper-casing: "new station" is a placeholder, "New Station
    // 2" is not.
    static const QStringList placeholders = {
        QStringLiteral("New Station").toUpper(), QStringLiteral("Neue Station").toUpper(),
        QString::fromUtf8("Nueva Estación").toUpper(), QStringLiteral("Nouvelle Station").toUpper()};
    return placeholders.contains(name.toUpper());
}

QString TStationSettings::defaultConnectTypeFor(const QString &type)
{
    // Rows 11 to 14 are Pexar2, 4620B, 3740 and 2850, which use TCP/IP even on mobile platforms.
    // An unknown type has index -1, passes both tests and is treated like the Kyrex and Quavon
    // types.
    const int index = stationTypeIndexOf(type);
    const bool mobile = isMobilePlatform();
    // Only links this platform can open: a desktop has no USB, serial or modem transport.
    if (index >= 11 && index <= 14)
        return TConnectSettings::TCPIP;
    if (index == 15)
        return TConnectSettings::BLE;
    return mobile ? TConnectSettings::StationWiFi : TConnectSettings::TCPIP;
}

QString TStationSettings::defaultConnectType() const
{
    return defaultConnectTypeFor(stationType);
}

QString TStationSettings::defaultNameForType(const QString &type)
{
    const int index = stationTypeIndexOf(type);
    // The test for a negative index keeps an unknown type from reading before the table.
    return index < 0 ? QStringLiteral("Station") : QString::fromUtf8(kTypes[index].defaultName);
}

QString TStationSettings::defaultImageForType(const QString &type)
{
    const int index = stationTypeIndexOf(type);
    return index < 0 ? QStringLiteral("qrc:/Images/ImageNotFound.jpg") : QString::fromUtf8(kTypes[index].defaultImage);
}

void TStationSettings::addPic(const QString &name)
{
    pics.append(name);
}

void TStationSettings::removePic(const QString &name)
{
    // Removes the first match only; addPic() does not check for duplicates, so a name added twice
    // stays once.
    pics.removeOne(name);
}

void TStationSettings::setLanguageCodeSource(std::function<QString()> source)
{
    QMutexLocker lock(&g_languageMutex);
    // An empty function brings back the application's own language code.
    g_languageCodeSource = std::move(source);
}

void TStationSettings::setMobilePlatform(bool mobile)
{
    g_mobile.storeRelaxed(mobile ? 1 : 0);
}

bool TStationSettings::isMobilePlatform()
{
    // Read once, so the test and the result use the same value even if another thread changes it
    // in between.
    const int forced = g_mobile.loadRelaxed();
    if (forced >= 0)
        return forced != 0;
    return TPlatformInfo::isMobile();
}
