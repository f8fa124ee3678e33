/*
 * Exposes a station's WiFi, modem, Modbus, output and logging settings as properties for a
 * settings page, and runs the page's SD card, output and link test commands. Most getters and
 * setters pass their property name to readBool, readText, writeBool or writeText, which look up
 * its row in one binding table, check that the station type has the setting, and reach the
 * station's setup through store(). Changed values go out as setupChanged, unchanged or refused
 * ones as detailChanged, so the fields read the kept value again. Commands go through sendCommand,
 * which connects the reply slots before it sends, and each reply slot releases those connections
 * first. Which groups the page offers follows from station type, version text and firmware, all
 * read anew on each call.
 */
#include "tkyqv3othersetup.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tlogformattext.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnondefaultsstation.h"
#include "tnumberinput.h"
#include "tpagelookup.h"
#include "tqv3.h"
#include "tqv3valuerules.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

// Translation context for translated(). It has to equal the context given in the QT_TRANSLATE_NOOP
// marks below, because a lookup under another context finds nothing and returns the English text.
constexpr const char *kContext = "TKYQV3OtherSetup";

// How a key's value maps to its property.
enum class Kind {
    OnOff,  // bool: "ON" (any case) reads true; writes "ON" / "OFF"
    Text,   // as stored
    Choice, // English choice stored, translation shown; writes map a shown text back to the English entry
    Int,    // a whole number
    Time,   // a span "hh:mm:ss"
    Pref,   // locale decimal point shown, '.' stored
    Phone,  // an optional '+' and digits
};

// Which station types read the key; the others read false or an empty text.
enum class Reads {
    All,
    SecurityTypes,         // QV3 types and Kyrex 500/100
    ModemCard,             // "Quavon QV3-1", "Kyrex 500", "Kyrex 100"
    OlderKyrexOrModemCard,
    OlderKyrex,
    Rs485Types,            // "Quavon QV3-1", older Kyrex family, Kyrex 500/100
    Rs232Types,            // "Quavon QV3-1", "Quavon QV3-Lite", "Quavon QV3-SDI", Kyrex 500/100
    CustomLogFormat,       // supportsCustomLogDownloadFormat
    CellESim,              // supportsCellESim
};

// Tells writeText which entry list to search when it maps a shown, translated choice back to its
// English entry. Rows of other kinds keep None.
enum class Choices { None, OutputControls, Parities };

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal in English.
// These entries must stay equal to the names that deriveLogDownloadFormat returns and
// setLogDownloadFormat compares, or the chosen format would no longer be recognised.
const char *const kLogFormats[] = {QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Standard CSV"),
                                   QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Legacy CSV"),
                                   QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Custom")};
// The position in this array is the index that getDownloadLocationIndex returns, so reordering the
// entries changes what an index means.
const char *const kDownloadLocations[] = {QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Onboard Log"),
                                          QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "SD Card")};
// The AT&T entry has to stay first: cellCarrier() returns the first entry of the list for a stored
// value that contains "AT&T".
const char *const kCarriers[] = {QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "AT&T (and other providers)"),
                                 QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Verizon")};
// Kept in English in the status members; the output status getters translate it on reading.
const char *const kStatusUnknown = QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Status unknown");


// The array length is deduced from the argument, so an entry added to a constant array is picked
// up without a count to maintain.
template <size_t N>
QStringList toList(const char *const (&entries)[N])
{
    QStringList list;
    for (const char *e : entries)
        list << QString::fromLatin1(e);
    return list;
}

QString tr(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

// Asks isAfter for the revision before the wanted one, so the wanted revision itself passes: for
// 833 and 3265 the question is "after 833 r3264".
bool fromFirmware(const TFirmwareVersion &fw, int number, int revision)
{
    // "from V rR": at V with revision R or later, or unknown.
    return fw.isAfter(number, revision - 1);
}

// An empty version text counts as a match, so a station whose version is not known is offered the
// feature rather than denied it. The case matters here: "cell" in the text does not match "Cell".
bool containsCaseSensitive(const QString &version, const char *word)
{
    return version.isEmpty() || version.contains(QLatin1String(word), Qt::CaseSensitive);
}

// The same rule for an empty version text, but the word is found in any letter case; used for
// modem model names.
bool containsIgnoringCase(const QString &version, const char *word)
{
    return version.isEmpty() || version.contains(QLatin1String(word), Qt::CaseInsensitive);
}

} // namespace

// One setup-bound property: its key (and the older Kyrex family's own key where that family names it
// differently), how the value maps, which station types read it, its limits and its choice list.
struct TKYQV3OtherSetup::Binding
{
    // Name under which the getters and setters look the row up. It is matched byte for byte, case
    // included.
    const char *property;
    // Key in the station's setup, and also the name under which writeText looks up the value rule.
    // The limits live in that rule and not in this table.
    const char *key;
    const char *olderKyrexKey; // null: the same key for every type
    Kind kind;
    Reads reads;
    Choices choices = Choices::None;
};

// Finds the row for a property name. The name must be one of the table's, which the assertion
// checks in debug builds. The returned reference points into a static table and stays valid while
// the program runs.
const TKYQV3OtherSetup::Binding &TKYQV3OtherSetup::binding(const char *property)
{
    static const Binding table[] = {
        {"wiFiEnabled", "WIFI ENABLE", nullptr, Kind::OnOff, Reads::All},
        {"wiFiAlwaysOn", "WIFI ALWAYS ON", nullptr, Kind::OnOff, Reads::All},
        {"wiFiSecurityEnable", "WIFI SECURITY ENABLE", nullptr, Kind::OnOff, Reads::SecurityTypes},
        {"wiFiPassphrase", "WIFI PASSPHRASE", nullptr, Kind::Text, Reads::SecurityTypes},
        {"iridiumEnable", "IRIDIUM ENABLE", nullptr, Kind::OnOff, Reads::ModemCard},
        {"iridiumListening", "IRIDIUM LISTENING", nullptr, Kind::OnOff, Reads::ModemCard},
        {"iridiumMsgInterval", "IRIDIUM MSG INTERVAL", nullptr, Kind::Time, Reads::ModemCard},
        {"cellEnable", "CELL ENABLE", nullptr, Kind::OnOff, Reads::ModemCard},
        {"acceptTcpipConnects", "ACCEPT TCPIP CONNECTS", nullptr, Kind::OnOff, Reads::ModemCard},
        {"acceptSms", "ACCEPT SMS", nullptr, Kind::OnOff, Reads::ModemCard},
        {"cellListening", "CELL LISTENING", nullptr, Kind::OnOff, Reads::ModemCard},
        {"cellSmsListeningOnly", "CELL SMS LISTENING ONLY", nullptr, Kind::OnOff, Reads::ModemCard},
        {"cellMsgInterval", "CELL MSG INTERVAL", nullptr, Kind::Time, Reads::ModemCard},
        {"cellNotificationsEnable", "CELL NOTIFICATIONS ENABLE", nullptr, Kind::OnOff, Reads::ModemCard},
        {"notifyOnBoot", "NOTIFY ON BOOT", nullptr, Kind::OnOff, Reads::ModemCard},
        {"notifyOnRecording", "NOTIFY ON RECORDING", nullptr, Kind::OnOff, Reads::ModemCard},
        {"notifyOnAlarm", "NOTIFY ON ALARM", nullptr, Kind::OnOff, Reads::ModemCard},
        {"notifyOnTxFail", "NOTIFY ON TX FAIL", nullptr, Kind::OnOff, Reads::ModemCard},
        {"notifyOnSdiError", "NOTIFY ON SDI ERROR", nullptr, Kind::OnOff, Reads::ModemCard},
        {"notifyOnMeasError", "NOTIFY ON MEAS ERROR", nullptr, Kind::OnOff, Reads::ModemCard},
        {"notifyOnAnyError", "NOTIFY ON ANY ERROR", nullptr, Kind::OnOff, Reads::ModemCard},
        {"smsNotifyPhoneA", "SMS NOTIFY PHONE A", nullptr, Kind::Phone, Reads::ModemCard},
        {"smsNotifyPhoneB", "SMS NOTIFY PHONE B", nullptr, Kind::Phone, Reads::ModemCard},
        {"whitelistEnable", "WHITELIST ENABLE", nullptr, Kind::OnOff, Reads::ModemCard},
        {"cellApn", "CELL APN", nullptr, Kind::Text, Reads::ModemCard},
        {"cellSimPin", "CELL SIM PIN", nullptr, Kind::Text, Reads::ModemCard},
        {"cellUserName", "CELL USERNAME", nullptr, Kind::Text, Reads::ModemCard},
        {"cellPassword", "CELL PASSWORD", nullptr, Kind::Text, Reads::ModemCard},
        {"cellESim", "SIM SELECTION", nullptr, Kind::Text, Reads::CellESim},
        {"logDailyValues", "LOG DAILY VALUES", nullptr, Kind::OnOff, Reads::All},
        {"quavonBackup", "QUAVON BACKUP", nullptr, Kind::OnOff, Reads::All},
        {"output1Control", "OUTPUT1 CONTROL", nullptr, Kind::Choice, Reads::All, Choices::OutputControls},
        {"output2Control", "OUTPUT2 CONTROL", nullptr, Kind::Choice, Reads::All, Choices::OutputControls},
        {"modbusCellEnabled", "MODBUS CELL SLAVE ENABLE", "MODBUS CELL ENABLE", Kind::OnOff,
         Reads::OlderKyrexOrModemCard},
        {"modbusCellProtocol", "MODBUS CELL PROTOCOL", nullptr, Kind::Text, Reads::OlderKyrex},
        {"modbusCellDeviceID", "MODBUS CELL DEVICE ID", nullptr, Kind::Int, Reads::OlderKyrex},
        {"modbusRS485Protocol", "MODBUS RS485 PROTOCOL", nullptr, Kind::Text, Reads::Rs485Types},
        {"modbusRS485BaudRate", "MODBUS RS485 BAUDRATE", nullptr, Kind::Text, Reads::Rs485Types},
        {"modbusRS485Parity", "MODBUS RS485 PARITY", nullptr, Kind::Choice, Reads::Rs485Types, Choices::Parities},
        {"modbusRS485Enabled", "MODBUS RS485 SLAVE ENABLE", "MODBUS RS485 ENABLE", Kind::OnOff,
         Reads::OlderKyrexOrModemCard},
        {"modbusRS485DeviceID", "MODBUS RS485 SLAVE DEVICE ID", "MODBUS RS485 DEVICE ID", Kind::Int,
         Reads::OlderKyrexOrModemCard},
        {"modbusRS485DelayBeforeTx", "MODBUS RS485 SLAVE DELAY BEFORE TX", "MODBUS RS485 DELAY BEFORE TX",
         Kind::Int, Reads::OlderKyrexOrModemCard},
        {"modbusRS485DelayAfterTx", "MODBUS RS485 SLAVE DELAY AFTER TX", "MODBUS RS485 DELAY AFTER TX", Kind::Int,
         Reads::OlderKyrexOrModemCard},
        {"modbusRS232Protocol", "MODBUS RS232 PROTOCOL", nullptr, Kind::Text, Reads::Rs232Types},
        {"modbusRS232BaudRate", "MODBUS RS232 BAUDRATE", nullptr, Kind::Text, Reads::Rs232Types},
        {"modbusRS232Parity", "MODBUS RS232 PARITY", nullptr, Kind::Choice, Reads::Rs232Types, Choices::Parities},
        {"modbusRS232Enabled", "MODBUS RS232 SLAVE ENABLE", nullptr, Kind::OnOff, Reads::Rs232Types},
        {"modbusRS232DeviceID", "MODBUS RS232 SLAVE DEVICE ID", nullptr, Kind::Int, Reads::Rs232Types},
        {"modbusRS232DelayBeforeTx", "MODBUS RS232 SLAVE DELAY BEFORE TX", nullptr, Kind::Int, Reads::Rs232Types},
        {"modbusRS232DelayAfterTx", "MODBUS RS232 SLAVE DELAY AFTER TX", nullptr, Kind::Int, Reads::Rs232Types},
        {"pref1", "PREF1", nullptr, Kind::Pref, Reads::ModemCard},
        {"pref2", "PREF2", nullptr, Kind::Pref, Reads::ModemCard},
        {"logHeaderFormat", "LOG HEADER FORMAT", nullptr, Kind::Text, Reads::CustomLogFormat},
        {"logDescriptorFormat", "LOG DESCRIPTOR FORMAT", nullptr, Kind::Text, Reads::CustomLogFormat},
        {"logMeasurementFormat", "LOG MEASUREMENT FORMAT", nullptr, Kind::Text, Reads::CustomLogFormat},
        {"cellTimeSyncEnable", "CELL TIME SYNC ENABLE", nullptr, Kind::OnOff, Reads::ModemCard},
    };
    // Built once, on the first call, and after the table because its entries are pointers into it.
    // With two rows of the same property name the later one would replace the earlier.
    static const QHash<QByteArray, const Binding *> index = [] {
        QHash<QByteArray, const Binding *> h;
        for (const Binding &b : table)
            h.insert(QByteArray(b.property), &b);
        return h;
    }();
    const Binding *b = index.value(QByteArray(property));
    Q_ASSERT_X(b, "TKYQV3OtherSetup::binding", property);
    return *b;
}

// The doubled backslashes put the characters \r\n themselves into the setup text and not a line
// break. deriveLogDownloadFormat recognises the legacy format by exact equality with this text, so
// a change of one character here makes stations set up earlier read as "Custom".
const QString TKYQV3OtherSetup::kLegacyMeasurementFormat =
    QStringLiteral("<NAME>,MM/DD/YYYY,HH:MM:SS,<VALUE>,<Q>\\r\\n");
// This and the next two texts are starting points for a custom format. setLogDownloadFormat writes
// each of them only where the station's own text is still empty.
const QString TKYQV3OtherSetup::kCustomHeaderFormat =
    QStringLiteral("STATION, VERSION\\r\\n<STATION>, <VERSION>\\r\\nLABEL,TYPE,SLOPE,OFFSET,EQUATION\\r\\n");
const QString TKYQV3OtherSetup::kCustomDescriptorFormat =
    QStringLiteral("<LABEL>,<TYPE>,<SLOPE>,<OFFSET>,<EQUATION>\\r\\n");
const QString TKYQV3OtherSetup::kCustomMeasurementFormat =
    QStringLiteral("MM/DD/YYYY,HH:MM:SS,<NAME>,<VALUE>,<UNITS>,<Q>\\r\\n");

// --- Type groups and support rules ---------------------------------------------------------------------------

bool TKYQV3OtherSetup::isOlderKyrexType(const QString &type)
{
    // Exact names, compared with case. Membership decides more than which settings are read:
    // keyFor also switches to the older keys for these types.
    static const QStringList types = {QStringLiteral("Kyrex"), QStringLiteral("GPRSVane"), QStringLiteral("CDMAVane"),
                                      QStringLiteral("IridiumVane"), QStringLiteral("HSPAVane")};
    return types.contains(type);
}

// These two types belong to both wider groups below, the modem card types and the Quavon class, so
// a type added here gains the settings of both.
bool TKYQV3OtherSetup::isKyrex2Type(const QString &type)
{
    return type == QLatin1String("Kyrex 500") || type == QLatin1String("Kyrex 100");
}

// Decides by type alone whether the modem keys are read and written. Whether a modem is actually
// named in the version text is a separate question, answered by supportsCellModemCardFor and
// supportsIridiumModemCardFor.
bool TKYQV3OtherSetup::isModemCardType(const QString &type)
{
    return type == QLatin1String("Quavon QV3-1") || isKyrex2Type(type);
}

// Governs WiFi security, the SD card settings and the faster serial baud rates.
bool TKYQV3OtherSetup::isQuavonClassType(const QString &type)
{
    return TQV3::isQv3Type(type) || isKyrex2Type(type);
}

bool TKYQV3OtherSetup::supportsWiFiSecurityFor(const Inputs &in)
{
    return isQuavonClassType(in.stationType);
}

// Two conditions: a type that can take a modem card, and a version text that names Iridium or is
// empty.
bool TKYQV3OtherSetup::supportsIridiumModemCardFor(const Inputs &in)
{
    return isModemCardType(in.stationType) && containsCaseSensitive(in.versionText, "Iridium");
}

bool TKYQV3OtherSetup::supportsCellModemCardFor(const Inputs &in)
{
    return isModemCardType(in.stationType) && containsCaseSensitive(in.versionText, "Cell");
}

// Excluding "Quavon QV3-1" from the modem card types leaves "Kyrex 500" and "Kyrex 100". For them
// a "Cell" version text and firmware from 828 r3117 are needed as well.
bool TKYQV3OtherSetup::supportsCellTimeSyncFor(const Inputs &in)
{
    return supportsCellModemCardFor(in) && fromFirmware(in.firmware, 828, 3117)
           && in.stationType != QLatin1String("Quavon QV3-1");
}

// Depends on type and firmware only; the version text need not name a cell modem.
bool TKYQV3OtherSetup::supportsRefactoredSmsListeningOnlyFor(const Inputs &in)
{
    return isModemCardType(in.stationType) && fromFirmware(in.firmware, 820, 2881);
}

// Narrower than the eSIM rule that follows: of the two modem models named there only TC4NAG has a
// carrier choice, so each station that passes here passes supportsCellESimFor too.
bool TKYQV3OtherSetup::supportsCellCarrierFor(const Inputs &in)
{
    return supportsCellModemCardFor(in) && fromFirmware(in.firmware, 843, 3447)
           && containsIgnoringCase(in.versionText, "TC4NAG");
}

// Also the read and write condition of the "SIM SELECTION" key, through readsFor. A station with a
// QBG95 modem gets the SIM choice but no carrier choice, which cellESimOptions takes into account.
bool TKYQV3OtherSetup::supportsCellESimFor(const Inputs &in)
{
    return supportsCellModemCardFor(in) && fromFirmware(in.firmware, 843, 3447)
           && (containsIgnoringCase(in.versionText, "TC4NAG") || containsIgnoringCase(in.versionText, "QBG95"));
}

bool TKYQV3OtherSetup::supportsPrefFor(const Inputs &in)
{
    return isModemCardType(in.stationType) && containsCaseSensitive(in.versionText, "PREF");
}

// The firmware limit applies to the QV3 types only; "Kyrex 500" and "Kyrex 100" pass with any
// firmware. The three log format keys are read and written under this rule, so for other stations
// their texts read empty.
bool TKYQV3OtherSetup::supportsCustomLogDownloadFormatFor(const Inputs &in)
{
    return (TQV3::isQv3Type(in.stationType) && fromFirmware(in.firmware, 805, 2258)) || isKyrex2Type(in.stationType);
}

bool TKYQV3OtherSetup::supportsSdCardSettingsFor(const Inputs &in)
{
    return isQuavonClassType(in.stationType) && !isBeforeSdCardFirmware(in);
}

// The excluded types are turned down before the firmware is looked at, so not even a recent or
// unknown version lets them through.
bool TKYQV3OtherSetup::supportsGpVariablesFor(const Inputs &in)
{
    if (isOlderKyrexType(in.stationType) || in.stationType == QLatin1String("Kyrex 100")
        || in.stationType == QLatin1String("Quavon QV3-Lite"))
        return false;
    return fromFirmware(in.firmware, 826, 3029);
}

// The plain negation of fromFirmware, so an unknown firmware is not "before" and the SD card
// settings are offered for it.
bool TKYQV3OtherSetup::isBeforeSdCardFirmware(const Inputs &in)
{
    return !fromFirmware(in.firmware, 833, 3265);
}

// --- Value codecs ----------------------------------------------------------------------------------------------

QString TKYQV3OtherSetup::formatLocalTimeOffset(const QString &storedMinutes)
{
    // Turns stored minutes into the "+hh:mm" form of the offset list. A text that is empty or no
    // number counts as 0 and shows "+00:00".
    bool ok = false;
    int m = storedMinutes.trimmed().toInt(&ok);
    if (!ok)
        m = 0;
    // Integer division truncates toward zero, so both parts carry the sign: -210 gives h = -3 and
    // n = -30, shown as "-03:30". The sign is taken from the total and not from h, because -30
    // gives h = 0 and would otherwise show as "+00:30".
    const int h = m / 60;
    const int n = m - 60 * h;
    return QStringLiteral("%1%2:%3")
        .arg(m < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(qAbs(h), 2, 10, QLatin1Char('0'))
        .arg(qAbs(n), 2, 10, QLatin1Char('0'));
}

// The reverse of formatLocalTimeOffset: "+05:45" gives "345". Returns false and leaves minutes
// untouched unless the text has exactly two parts around a colon and both are accepted as whole
// numbers.
bool TKYQV3OtherSetup::parseLocalTimeOffset(const QString &text, QString &minutes)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    const QString hoursText = parts.at(0).trimmed();
    // Written keystroke by keystroke from an editable list: a part that is no number yet writes nothing (read
    // as 0 it would put the station's clock on UTC).
    const TNumberInput hoursPart = TNumberInput::whole(hoursText, -99999, 99999);
    const TNumberInput minutesPart = TNumberInput::whole(parts.at(1), -99999, 99999);
    if (!hoursPart.ok() || !minutesPart.ok())
        return false;
    const int h = int(hoursPart.value());
    const int n = int(minutesPart.value());
    // The sign belongs to the whole offset: "-03:30" is three and a half hours behind, -210 minutes.
    const int sign = hoursText.startsWith(QLatin1Char('-')) ? -1 : 1;
    // The absolute values drop the signs the parts carry themselves, so the sign is applied once,
    // to the sum. It was read from the text because "-00:30" has an hour value of 0, which has no
    // sign; here it gives -30.
    const qint64 total = sign * (qint64(qAbs(h)) * 60 + qAbs(n));
    // The total is first bounded to one minute past the limit, so clampIntText still receives a
    // value out of range when the offset is too large: "30:00" is 1800 minutes and is handed on as
    // 1441.
    minutes = clampIntText(QString::number(qBound<qint64>(-1441, total, 1441)), -1440, 1440);
    return true;
}

// Works the choice out from the three stored texts, since the choice itself has no key. All empty
// is standard, only the exact legacy measurement text is legacy, and any other combination is
// custom, for example a legacy measurement text with a header. The names returned are the English
// ones of kLogFormats.
QString TKYQV3OtherSetup::deriveLogDownloadFormat(const QString &header, const QString &descriptor,
                                                  const QString &measurement)
{
    if (header.isEmpty() && descriptor.isEmpty() && measurement.isEmpty())
        return QStringLiteral("Standard CSV");
    if (header.isEmpty() && descriptor.isEmpty() && measurement == kLegacyMeasurementFormat)
        return QStringLiteral("Legacy CSV");
    return QStringLiteral("Custom");
}

// Printable ASCII without the space, which lies just before '!', and without '$'. Letters with
// accents and other characters beyond '~' are refused.
bool TKYQV3OtherSetup::isWiFiPassphraseCharacter(QChar c)
{
    const ushort u = c.unicode();
    return u >= '!' && u <= '~' && u != '$';
}

// Both limits are included: 8 and 48 characters pass, 7 and 49 do not. An empty text is therefore
// invalid.
bool TKYQV3OtherSetup::isValidWiFiPassphrase(const QString &text)
{
    if (text.size() < 8 || text.size() > 48)
        return false;
    for (const QChar c : text) {
        if (!isWiFiPassphraseCharacter(c))
            return false;
    }
    return true;
}

// Looks a text up at run time, so it also takes texts that come from the station or a rule. One
// without a translation comes back unchanged, which is why callers can pass stored values through
// it.
QString TKYQV3OtherSetup::translated(const QString &english)
{
    return QCoreApplication::translate(kContext, english.toUtf8().constData());
}

// --- Object ----------------------------------------------------------------------------------------------------

TKYQV3OtherSetup::TKYQV3OtherSetup(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The type is taken once here and decides the baud rate list, which is not rebuilt later in
    // this object's life by the code below.
    const QString type = record().stationType;
    // The entries come from the value rule of output 1 and serve output 2 as well. They stay in
    // English here; outputControls() translates them and writeText maps a translated one back.
    m_outputControls = TQV3ValueRules::station(QStringLiteral("OUTPUT1 CONTROL")).items();
    m_modbusCellProtocols = QStringList{QStringLiteral("RTU"), QStringLiteral("ASCII"), QStringLiteral("TCP")};
    m_modbusSerialProtocols = QStringList{QStringLiteral("RTU"), QStringLiteral("ASCII")};
    m_modbusSerialBaudRates = QStringList{QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("28800"),
                                          QStringLiteral("38400")};
    // Quavon class stations get five faster rates after the common four, nine in all, up to
    // 921600.
    if (isQuavonClassType(type)) {
        m_modbusSerialBaudRates << QStringLiteral("57600") << QStringLiteral("115200") << QStringLiteral("230400")
                                << QStringLiteral("460800") << QStringLiteral("921600");
    }
    // Taken from the RS232 rule and used for both serial ports, also when writeText maps a shown
    // RS485 parity back to its entry.
    m_modbusSerialParities = TQV3ValueRules::station(QStringLiteral("MODBUS RS232 PARITY")).items();
    m_logDownloadFormats = toList(kLogFormats);
    m_logDownloadFormat = QStringLiteral("Standard CSV");
    m_localTimeOffsets = QStringList{
        "-12:00", "-11:00", "-10:00", "-09:30", "-09:00", "-08:00", "-07:00", "-06:00", "-05:00", "-04:30",
        "-04:00", "-03:30", "-03:00", "-02:00", "-01:00", "+00:00", "+01:00", "+02:00", "+03:00", "+03:30",
        "+04:00", "+04:30", "+05:00", "+05:30", "+05:45", "+06:00", "+06:30", "+07:00", "+08:00", "+08:30",
        "+09:00", "+09:30", "+10:00", "+10:30", "+11:00", "+11:30", "+12:00", "+12:45", "+13:00", "+14:00"};
    m_output1Status = QString::fromLatin1(kStatusUnknown);
    m_output2Status = QString::fromLatin1(kStatusUnknown);

    // The cast gives null when the page lookup finds nothing or an object of another class, so the
    // connections below are made only behind a check.
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(this));
    m_cmdClient = TPageLookup::cmdClient(this);
    if (TAppContext *context = TAppContext::instance())
        m_station = context->station();

    // Has to come after m_station is set: the format texts are read through store(), and without a
    // station they would all be empty and the format would come out as "Standard CSV".
    onSetupLoaded();

    if (m_deviceView) {
        // All properties of the page share detailChanged as their refresh signal. The log format
        // is derived anew on setupLoaded but not on setupChanged, so editing one of the custom
        // texts does not switch the chosen format while the user types.
        connect(m_deviceView, &TDeviceView::setupLoaded, this, &TKYQV3OtherSetup::detailChanged);
        connect(m_deviceView, &TDeviceView::setupChanged, this, &TKYQV3OtherSetup::detailChanged);
        connect(m_deviceView, &TDeviceView::setupLoaded, this, &TKYQV3OtherSetup::onSetupLoaded);
        connect(m_deviceView, &TDeviceView::versionChanged, this, &TKYQV3OtherSetup::versionChanged);
        // A new version can change which groups the page offers and which keys the schema holds.
        connect(m_deviceView, &TDeviceView::versionChanged, this, &TKYQV3OtherSetup::detailChanged);
        // QOverload picks the bool form of signal and slot by type; it is needed where a name has
        // more than one form. This connection carries the page's own edits to the device view.
        connect(this, QOverload<bool>::of(&TKYQV3OtherSetup::setupChanged), m_deviceView,
                QOverload<bool>::of(&TDeviceView::onSetupChanged));
    }
    // Makes a changed value refresh the fields even when no device view was found. writeKey and
    // writeOnOff rely on it: after a change they emit only setupChanged.
    connect(this, QOverload<bool>::of(&TKYQV3OtherSetup::setupChanged), this, &TKYQV3OtherSetup::detailChanged);
    if (TIOClient *io = TIOClient::shared())
        connect(io, &TIOClient::disconnected, this, &TKYQV3OtherSetup::onDisconnect);

    // The card's state is asked for once as the page opens, under the same conditions as
    // supportsSdCardSettingsFor and only with a live connection. It comes last, when the members
    // and connections used by sendCommand and its reply are in place.
    const Inputs in = inputs();
    TIOClient *io = m_cmdClient ? m_cmdClient->ioClient() : nullptr;
    if (isQuavonClassType(in.stationType) && !isBeforeSdCardFirmware(in) && io && io->isConnected())
        initiateSdCardStatusCommand();
}

// The command client's connections to this object end with it; a command still running completes without it.
TKYQV3OtherSetup::~TKYQV3OtherSetup() = default;

// Fetched anew on each call, so a station type or version that changes while the page is open is
// seen by the next read.
TStationSettings TKYQV3OtherSetup::record() const
{
    return TCmdClient::defaultRecord();
}

// Gathers what the static support rules need, so those rules work on plain values and not on the
// object. The firmware is filled in only when the station is a TQV3; otherwise it keeps its
// initial value.
TKYQV3OtherSetup::Inputs TKYQV3OtherSetup::inputs() const
{
    const TStationSettings r = record();
    Inputs in;
    in.stationType = r.stationType;
    in.versionText = r.version;
    if (auto *qv3 = dynamic_cast<TQV3 *>(m_station))
        in.firmware = qv3->firmware;
    return in;
}

// Null when there is no station or it is of a kind without such a setup. Callers check for that:
// reads then give false or an empty text, and writes change nothing.
TNonDefaultsSetup *TKYQV3OtherSetup::store() const
{
    auto *station = dynamic_cast<TNonDefaultsStation *>(m_station);
    return station ? station->setup : nullptr;
}

// The gate for both directions: readBool and readText answer with false or an empty text, and
// writeBool and writeText write nothing, where this returns false.
bool TKYQV3OtherSetup::readsFor(const Binding &b) const
{
    const Inputs in = inputs();
    const QString &type = in.stationType;
    switch (b.reads) {
    case Reads::All:
        return true;
    case Reads::SecurityTypes:
        return supportsWiFiSecurityFor(in);
    case Reads::ModemCard:
        // The type is enough here. Modem settings stay readable and writable for a modem card type
        // even if its version text names no modem and the page does not offer the group.
        return isModemCardType(type);
    case Reads::OlderKyrexOrModemCard:
        return isOlderKyrexType(type) || isModemCardType(type);
    case Reads::OlderKyrex:
        return isOlderKyrexType(type);
    case Reads::Rs485Types:
        return type == QLatin1String("Quavon QV3-1") || isOlderKyrexType(type) || isKyrex2Type(type);
    case Reads::Rs232Types:
        return type == QLatin1String("Quavon QV3-1") || type == QLatin1String("Quavon QV3-Lite")
               || type == QLatin1String("Quavon QV3-SDI") || isKyrex2Type(type);
    case Reads::CustomLogFormat:
        return supportsCustomLogDownloadFormatFor(in);
    case Reads::CellESim:
        return supportsCellESimFor(in);
    }
    return false;
}

// Older Kyrex types name some Modbus keys without the word "SLAVE": modbusCellEnabled is "MODBUS
// CELL ENABLE" for them and "MODBUS CELL SLAVE ENABLE" for others. Reads and writes both go
// through here, so they cannot part ways.
QString TKYQV3OtherSetup::keyFor(const Binding &b) const
{
    if (b.olderKyrexKey && isOlderKyrexType(record().stationType))
        return QString::fromLatin1(b.olderKyrexKey);
    return QString::fromLatin1(b.key);
}

// Only "ON", in any letter case, reads as true. An empty or unexpected value, a missing store and
// a setting the station lacks all read as false.
bool TKYQV3OtherSetup::readBool(const char *property) const
{
    const Binding &b = binding(property);
    TNonDefaultsSetup *s = store();
    if (!s || !readsFor(b))
        return false;
    return s->value(keyFor(b)).toUpper() == QLatin1String("ON");
}

// Gives the text in the form the page shows. Numbers, times and phone numbers pass through as
// stored; choices are translated and preference values get the locale's decimal point.
QString TKYQV3OtherSetup::readText(const char *property) const
{
    const Binding &b = binding(property);
    TNonDefaultsSetup *s = store();
    if (!s || !readsFor(b))
        return QString();
    const QString stored = s->value(keyFor(b));
    switch (b.kind) {
    case Kind::Choice:
        return translated(stored);
    case Kind::Pref:
        return localizeDecimalPoint(stored);
    default:
        return stored;
    }
}

// Ends each write with one refresh, whichever way it goes. A changed value emits setupChanged,
// which the constructor connects to detailChanged; a value that was not taken or is the same emits
// detailChanged directly, so a field still showing the typed text falls back to the stored one.
bool TKYQV3OtherSetup::writeKey(const QString &key, const QString &value)
{
    TNonDefaultsSetup *s = store();
    const bool changed = s && s->setValue(key, value);
    if (changed)
        emit setupChanged(false);
    else
        emit detailChanged();
    return changed;
}

// Follows writeKey's pattern of signals, but leaves the spelling of the on and off values to the
// setup's setOnOff.
bool TKYQV3OtherSetup::writeOnOff(const QString &key, bool on)
{
    TNonDefaultsSetup *s = store();
    const bool changed = s && s->setOnOff(key, on);
    if (changed)
        emit setupChanged(false);
    else
        emit detailChanged();
    return changed;
}

void TKYQV3OtherSetup::writeBool(const char *property, bool value)
{
    const Binding &b = binding(property);
    // A setting this station does not have is never written: a field that is hidden for it (or a dialog
    // that sets its fields as it opens) would otherwise send the station a key it does not know.
    if (!readsFor(b)) {
        // The control on the page may already have flipped; the signal makes it read the stored
        // state again.
        emit detailChanged();
        return;
    }
    writeOnOff(keyFor(b), value);
}

// Takes the text as the user sees it, maps a translated choice back to English, passes it through
// the setting's value rule and stores the result. What the rule refuses is not written.
void TKYQV3OtherSetup::writeText(const char *property, const QString &value)
{
    const Binding &b = binding(property);
    if (!readsFor(b)) { // as for writeBool
        emit detailChanged();
        return;
    }
    QString v = value;
    if (b.kind == Kind::Choice) {
        // The list shows the entries translated: a translated one stands for its entry.
        const QStringList list = b.choices == Choices::OutputControls ? m_outputControls : m_modbusSerialParities;
        // Compared without regard to case. A text that matches no translated entry is kept as it
        // is, so an English entry set directly still reaches the rule.
        for (const QString &entry : list) {
            if (value.toUpper() == translated(entry).toUpper())
                v = entry;
        }
    }
    // The setting's rule, which an imported file's value passes too (TQV3ValueRules): a slip of the keyboard
    // must not become 0 on its way to the station, a number or time beyond its range is held to it, a text cut
    // to the length the station keeps; either is told, as is a refusal.
    const TSetupValueRule rule = TQV3ValueRules::station(QLatin1String(b.key));
    // Choices are put to the rule directly, while typed texts go through typedByRule, which gives
    // no value when the input is refused.
    if (b.kind == Kind::Choice) {
        // A choice comes from the list: one that is none of it is left as it was.
        const TSetupValueRule::Result result = rule.apply(v);
        if (result.outcome != TSetupValueRule::Outcome::Refused)
            writeKey(keyFor(b), result.value);
        return;
    }
    const std::optional<QString> taken = typedByRule(rule, v);
    if (!taken) {
        emit detailChanged(); // the field shows the kept value again
        return;
    }
    // The rule was looked up under the table's main key, but the value is stored under the
    // station's own: for an older Kyrex the rule of "MODBUS RS485 SLAVE DEVICE ID" limits what is
    // written to "MODBUS RS485 DEVICE ID".
    writeKey(keyFor(b), *taken);
}

// --- Setup-bound properties of the binding table --------------------------------------------------------------

bool TKYQV3OtherSetup::wiFiEnabled() const
{
    return readBool("wiFiEnabled");
}

void TKYQV3OtherSetup::setWiFiEnabled(bool value)
{
    writeBool("wiFiEnabled", value);
}

bool TKYQV3OtherSetup::wiFiAlwaysOn() const
{
    return readBool("wiFiAlwaysOn");
}

void TKYQV3OtherSetup::setWiFiAlwaysOn(bool value)
{
    writeBool("wiFiAlwaysOn", value);
}

bool TKYQV3OtherSetup::iridiumListening() const
{
    return readBool("iridiumListening");
}

void TKYQV3OtherSetup::setIridiumListening(bool value)
{
    writeBool("iridiumListening", value);
}

bool TKYQV3OtherSetup::acceptTcpipConnects() const
{
    return readBool("acceptTcpipConnects");
}

// Switching this off can switch cell listening off too. The write has to come first, because the
// check that follows reads the stored values back.
void TKYQV3OtherSetup::setAcceptTcpipConnects(bool value)
{
    writeBool("acceptTcpipConnects", value);
    dropListeningWithoutAccept();
}

// Called after each change of the two accept settings. With SMS already off and listening on,
// switching TCP/IP connects off also ends listening; while one of the two is still on, nothing
// happens.
void TKYQV3OtherSetup::dropListeningWithoutAccept()
{
    // Listening keeps the modem on for connections the station takes: with neither kind taken any more it
    // would only spend the battery, so it goes off with the second.
    if (acceptTcpipConnects() || acceptSms() || !cellListening())
        return;
    setCellListening(false);
    emit detailChanged();
}

bool TKYQV3OtherSetup::acceptSms() const
{
    return readBool("acceptSms");
}

// The counterpart of setAcceptTcpipConnects, with the same order of write and check.
void TKYQV3OtherSetup::setAcceptSms(bool value)
{
    writeBool("acceptSms", value);
    dropListeningWithoutAccept();
}

bool TKYQV3OtherSetup::cellListening() const
{
    return readBool("cellListening");
}

void TKYQV3OtherSetup::setCellListening(bool value)
{
    writeBool("cellListening", value);
}

bool TKYQV3OtherSetup::cellSmsListeningOnly() const
{
    return readBool("cellSmsListeningOnly");
}

void TKYQV3OtherSetup::setCellSmsListeningOnly(bool value)
{
    writeBool("cellSmsListeningOnly", value);
}

bool TKYQV3OtherSetup::cellNotificationsEnable() const
{
    return readBool("cellNotificationsEnable");
}

void TKYQV3OtherSetup::setCellNotificationsEnable(bool value)
{
    writeBool("cellNotificationsEnable", value);
}

bool TKYQV3OtherSetup::notifyOnBoot() const
{
    return readBool("notifyOnBoot");
}

void TKYQV3OtherSetup::setNotifyOnBoot(bool value)
{
    writeBool("notifyOnBoot", value);
}

bool TKYQV3OtherSetup::notifyOnRecording() const
{
    return readBool("notifyOnRecording");
}

void TKYQV3OtherSetup::setNotifyOnRecording(bool value)
{
    writeBool("notifyOnRecording", value);
}

bool TKYQV3OtherSetup::notifyOnAlarm() const
{
    return readBool("notifyOnAlarm");
}

void TKYQV3OtherSetup::setNotifyOnAlarm(bool value)
{
    writeBool("notifyOnAlarm", value);
}

bool TKYQV3OtherSetup::notifyOnTxFail() const
{
    return readBool("notifyOnTxFail");
}

void TKYQV3OtherSetup::setNotifyOnTxFail(bool value)
{
    writeBool("notifyOnTxFail", value);
}

bool TKYQV3OtherSetup::notifyOnSdiError() const
{
    return readBool("notifyOnSdiError");
}

void TKYQV3OtherSetup::setNotifyOnSdiError(bool value)
{
    writeBool("notifyOnSdiError", value);
}

bool TKYQV3OtherSetup::notifyOnMeasError() const
{
    return readBool("notifyOnMeasError");
}

void TKYQV3OtherSetup::setNotifyOnMeasError(bool value)
{
    writeBool("notifyOnMeasError", value);
}

bool TKYQV3OtherSetup::notifyOnAnyError() const
{
    return readBool("notifyOnAnyError");
}

void TKYQV3OtherSetup::setNotifyOnAnyError(bool value)
{
    writeBool("notifyOnAnyError", value);
}

bool TKYQV3OtherSetup::whitelistEnable() const
{
    return readBool("whitelistEnable");
}

void TKYQV3OtherSetup::setWhitelistEnable(bool value)
{
    writeBool("whitelistEnable", value);
}

bool TKYQV3OtherSetup::logDailyValues() const
{
    return readBool("logDailyValues");
}

void TKYQV3OtherSetup::setLogDailyValues(bool value)
{
    writeBool("logDailyValues", value);
}

bool TKYQV3OtherSetup::quavonBackup() const
{
    return readBool("quavonBackup");
}

void TKYQV3OtherSetup::setQuavonBackup(bool value)
{
    writeBool("quavonBackup", value);
}

bool TKYQV3OtherSetup::modbusCellEnabled() const
{
    return readBool("modbusCellEnabled");
}

void TKYQV3OtherSetup::setModbusCellEnabled(bool value)
{
    writeBool("modbusCellEnabled", value);
}

// Stored under a shorter key on older Kyrex types, as are the device ID and the two delays of this
// port; keyFor makes the choice.
bool TKYQV3OtherSetup::modbusRS485Enabled() const
{
    return readBool("modbusRS485Enabled");
}

void TKYQV3OtherSetup::setModbusRS485Enabled(bool value)
{
    writeBool("modbusRS485Enabled", value);
}

// Unlike the RS485 settings, the RS232 ones are not available for the older Kyrex types but are
// for "Quavon QV3-Lite" and "Quavon QV3-SDI".
bool TKYQV3OtherSetup::modbusRS232Enabled() const
{
    return readBool("modbusRS232Enabled");
}

void TKYQV3OtherSetup::setModbusRS232Enabled(bool value)
{
    writeBool("modbusRS232Enabled", value);
}

bool TKYQV3OtherSetup::cellTimeSyncEnable() const
{
    return readBool("cellTimeSyncEnable");
}

void TKYQV3OtherSetup::setCellTimeSyncEnable(bool value)
{
    writeBool("cellTimeSyncEnable", value);
}

// A span in the form "hh:mm:ss", shown exactly as stored; limits on it come from the value rule
// when it is written.
QString TKYQV3OtherSetup::iridiumMsgInterval() const
{
    return readText("iridiumMsgInterval");
}

void TKYQV3OtherSetup::setIridiumMsgInterval(const QString &value)
{
    writeText("iridiumMsgInterval", value);
}

QString TKYQV3OtherSetup::cellMsgInterval() const
{
    return readText("cellMsgInterval");
}

void TKYQV3OtherSetup::setCellMsgInterval(const QString &value)
{
    writeText("cellMsgInterval", value);
}

QString TKYQV3OtherSetup::smsNotifyPhoneA() const
{
    return readText("smsNotifyPhoneA");
}

void TKYQV3OtherSetup::setSmsNotifyPhoneA(const QString &value)
{
    writeText("smsNotifyPhoneA", value);
}

QString TKYQV3OtherSetup::smsNotifyPhoneB() const
{
    return readText("smsNotifyPhoneB");
}

void TKYQV3OtherSetup::setSmsNotifyPhoneB(const QString &value)
{
    writeText("smsNotifyPhoneB", value);
}

QString TKYQV3OtherSetup::cellApn() const
{
    return readText("cellApn");
}

void TKYQV3OtherSetup::setCellApn(const QString &value)
{
    writeText("cellApn", value);
}

QString TKYQV3OtherSetup::cellSimPin() const
{
    return readText("cellSimPin");
}

void TKYQV3OtherSetup::setCellSimPin(const QString &value)
{
    writeText("cellSimPin", value);
}

QString TKYQV3OtherSetup::cellUserName() const
{
    return readText("cellUserName");
}

void TKYQV3OtherSetup::setCellUserName(const QString &value)
{
    writeText("cellUserName", value);
}

QString TKYQV3OtherSetup::cellPassword() const
{
    return readText("cellPassword");
}

void TKYQV3OtherSetup::setCellPassword(const QString &value)
{
    writeText("cellPassword", value);
}

// Reads empty unless the version text and firmware allow an eSIM, since its row is the one gated
// by supportsCellESimFor and not just by the type.
QString TKYQV3OtherSetup::cellESim() const
{
    return readText("cellESim");
}

void TKYQV3OtherSetup::setCellESim(const QString &value)
{
    writeText("cellESim", value);
}

// The Modbus cell protocol and device ID exist for the older Kyrex types only, while the switch
// that enables Modbus over cell is also there for the modem card types.
QString TKYQV3OtherSetup::modbusCellProtocol() const
{
    return readText("modbusCellProtocol");
}

void TKYQV3OtherSetup::setModbusCellProtocol(const QString &value)
{
    writeText("modbusCellProtocol", value);
}

QString TKYQV3OtherSetup::modbusCellDeviceID() const
{
    return readText("modbusCellDeviceID");
}

void TKYQV3OtherSetup::setModbusCellDeviceID(const QString &value)
{
    writeText("modbusCellDeviceID", value);
}

QString TKYQV3OtherSetup::modbusRS485Protocol() const
{
    return readText("modbusRS485Protocol");
}

void TKYQV3OtherSetup::setModbusRS485Protocol(const QString &value)
{
    writeText("modbusRS485Protocol", value);
}

QString TKYQV3OtherSetup::modbusRS485BaudRate() const
{
    return readText("modbusRS485BaudRate");
}

void TKYQV3OtherSetup::setModbusRS485BaudRate(const QString &value)
{
    writeText("modbusRS485BaudRate", value);
}

QString TKYQV3OtherSetup::modbusRS485Parity() const
{
    return readText("modbusRS485Parity");
}

void TKYQV3OtherSetup::setModbusRS485Parity(const QString &value)
{
    writeText("modbusRS485Parity", value);
}

QString TKYQV3OtherSetup::modbusRS485DeviceID() const
{
    return readText("modbusRS485DeviceID");
}

void TKYQV3OtherSetup::setModbusRS485DeviceID(const QString &value)
{
    writeText("modbusRS485DeviceID", value);
}

QString TKYQV3OtherSetup::modbusRS485DelayBeforeTx() const
{
    return readText("modbusRS485DelayBeforeTx");
}

void TKYQV3OtherSetup::setModbusRS485DelayBeforeTx(const QString &value)
{
    writeText("modbusRS485DelayBeforeTx", value);
}

QString TKYQV3OtherSetup::modbusRS485DelayAfterTx() const
{
    return readText("modbusRS485DelayAfterTx");
}

void TKYQV3OtherSetup::setModbusRS485DelayAfterTx(const QString &value)
{
    writeText("modbusRS485DelayAfterTx", value);
}

QString TKYQV3OtherSetup::modbusRS232Protocol() const
{
    return readText("modbusRS232Protocol");
}

void TKYQV3OtherSetup::setModbusRS232Protocol(const QString &value)
{
    writeText("modbusRS232Protocol", value);
}

QString TKYQV3OtherSetup::modbusRS232BaudRate() const
{
    return readText("modbusRS232BaudRate");
}

void TKYQV3OtherSetup::setModbusRS232BaudRate(const QString &value)
{
    writeText("modbusRS232BaudRate", value);
}

QString TKYQV3OtherSetup::modbusRS232Parity() const
{
    return readText("modbusRS232Parity");
}

void TKYQV3OtherSetup::setModbusRS232Parity(const QString &value)
{
    writeText("modbusRS232Parity", value);
}

QString TKYQV3OtherSetup::modbusRS232DeviceID() const
{
    return readText("modbusRS232DeviceID");
}

void TKYQV3OtherSetup::setModbusRS232DeviceID(const QString &value)
{
    writeText("modbusRS232DeviceID", value);
}

QString TKYQV3OtherSetup::modbusRS232DelayBeforeTx() const
{
    return readText("modbusRS232DelayBeforeTx");
}

void TKYQV3OtherSetup::setModbusRS232DelayBeforeTx(const QString &value)
{
    writeText("modbusRS232DelayBeforeTx", value);
}

QString TKYQV3OtherSetup::modbusRS232DelayAfterTx() const
{
    return readText("modbusRS232DelayAfterTx");
}

void TKYQV3OtherSetup::setModbusRS232DelayAfterTx(const QString &value)
{
    writeText("modbusRS232DelayAfterTx", value);
}

// Shown with the locale's decimal point although '.' is stored, so the text returned here can
// differ from the one in the setup.
QString TKYQV3OtherSetup::pref1() const
{
    return readText("pref1");
}

void TKYQV3OtherSetup::setPref1(const QString &value)
{
    writeText("pref1", value);
}

QString TKYQV3OtherSetup::pref2() const
{
    return readText("pref2");
}

void TKYQV3OtherSetup::setPref2(const QString &value)
{
    writeText("pref2", value);
}

QString TKYQV3OtherSetup::logHeaderFormat() const
{
    return readText("logHeaderFormat");
}

// Changes the text alone. The chosen log format stays as it is until the next setup load derives
// it again from the three texts.
void TKYQV3OtherSetup::setLogHeaderFormat(const QString &value)
{
    writeText("logHeaderFormat", value);
}

QString TKYQV3OtherSetup::logDescriptorFormat() const
{
    return readText("logDescriptorFormat");
}

void TKYQV3OtherSetup::setLogDescriptorFormat(const QString &value)
{
    writeText("logDescriptorFormat", value);
}

QString TKYQV3OtherSetup::logMeasurementFormat() const
{
    return readText("logMeasurementFormat");
}

void TKYQV3OtherSetup::setLogMeasurementFormat(const QString &value)
{
    writeText("logMeasurementFormat", value);
}

// --- Support rules ---------------------------------------------------------------------------------------------

bool TKYQV3OtherSetup::supportsWiFiSecurity() const
{
    // These instance forms take fresh inputs on each call. That lets the page show or hide groups
    // after a version change, once detailChanged makes it ask again.
    return supportsWiFiSecurityFor(inputs());
}

bool TKYQV3OtherSetup::supportsIridiumModemCard() const
{
    return supportsIridiumModemCardFor(inputs());
}

bool TKYQV3OtherSetup::supportsCellModemCard() const
{
    return supportsCellModemCardFor(inputs());
}

bool TKYQV3OtherSetup::supportsCellTimeSync() const
{
    return supportsCellTimeSyncFor(inputs());
}

bool TKYQV3OtherSetup::supportsRefactoredSmsListeningOnly() const
{
    return supportsRefactoredSmsListeningOnlyFor(inputs());
}

bool TKYQV3OtherSetup::supportsCellCarrier() const
{
    return supportsCellCarrierFor(inputs());
}

bool TKYQV3OtherSetup::supportsCellESim() const
{
    return supportsCellESimFor(inputs());
}

bool TKYQV3OtherSetup::supportsPref() const
{
    return supportsPrefFor(inputs());
}

bool TKYQV3OtherSetup::supportsCustomLogDownloadFormat() const
{
    return supportsCustomLogDownloadFormatFor(inputs());
}

bool TKYQV3OtherSetup::supportsSdCardSettings() const
{
    return supportsSdCardSettingsFor(inputs());
}

bool TKYQV3OtherSetup::supportsGpVariables() const
{
    return supportsGpVariablesFor(inputs());
}

// --- Properties with rules of their own --------------------------------------------------------------------------

bool TKYQV3OtherSetup::wiFiSecurityEnable() const
{
    return readBool("wiFiSecurityEnable");
}

void TKYQV3OtherSetup::setWiFiSecurityEnable(bool value)
{
    if (supportsWiFiSecurity())
        writeBool("wiFiSecurityEnable", value);
}

QString TKYQV3OtherSetup::wiFiPassphrase() const
{
    return readText("wiFiPassphrase");
}

// Checks the passphrase before the general value rule does. A refused one leaves the stored text
// alone without a message; checkSetWiFiPassphrase is the entry that tells the user why.
void TKYQV3OtherSetup::setWiFiPassphrase(const QString &value)
{
    if (!supportsWiFiSecurity())
        return;
    // The station refuses a passphrase it cannot use; keeping the old one keeps the station reachable.
    if (!isValidWiFiPassphrase(value)) {
        emit detailChanged();
        return;
    }
    writeText("wiFiPassphrase", value);
}

bool TKYQV3OtherSetup::iridiumEnable() const
{
    return readBool("iridiumEnable");
}

// The modem guard sits in the setter too, so setting the property directly cannot get round it. It
// refuses silently here; onCheckIridiumEnable adds the message.
void TKYQV3OtherSetup::setIridiumEnable(bool value)
{
    if (isModemOffRefused(QStringLiteral("IRIDIUM ENABLE"), value)) {
        emit detailChanged();
        return;
    }
    writeBool("iridiumEnable", value);
}

bool TKYQV3OtherSetup::cellEnable() const
{
    return readBool("cellEnable");
}

// Guarded in the same way as setIridiumEnable, with onCheckCellEnable as the entry that explains a
// refusal.
void TKYQV3OtherSetup::setCellEnable(bool value)
{
    if (isModemOffRefused(QStringLiteral("CELL ENABLE"), value)) {
        emit detailChanged();
        return;
    }
    writeBool("cellEnable", value);
}

QStringList TKYQV3OtherSetup::cellCarriers() const
{
    QStringList list;
    for (const char *e : kCarriers)
        list << tr(e);
    return list;
}

// The stored text is shorter than the shown one: any value containing "AT&T" is shown as the full
// first list entry, so the page's list can select it. Other values, such as "Verizon", are
// returned as stored.
QString TKYQV3OtherSetup::cellCarrier() const
{
    TNonDefaultsSetup *s = store();
    if (!s || !supportsCellCarrier())
        return QString();
    const QString stored = s->value(QStringLiteral("CARRIER FIRMWARE"));
    if (stored.contains(QLatin1String("AT&T"), Qt::CaseSensitive))
        return cellCarriers().constFirst();
    return stored;
}

void TKYQV3OtherSetup::setCellCarrier(const QString &value)
{
    // The carrier is a setting of newer cell modems only: the dialog's list sets it as it opens.
    if (!supportsCellCarrier()) {
        emit detailChanged();
        return;
    }
    // The reverse of cellCarrier(): "AT&T (and other providers)" is stored as "AT&T". It tests the
    // start of the shown text, so a translation of that entry has to begin with "AT&T" as well.
    const QString v = value.startsWith(QLatin1String("AT&T"), Qt::CaseSensitive) ? QStringLiteral("AT&T") : value;
    writeKey(QStringLiteral("CARRIER FIRMWARE"), v);
    // The SIM choices depend on the carrier.
    emit detailChanged();
}

// The embedded SIM is left out only when the modem has a carrier choice and the stored carrier is
// not exactly "Verizon". With "AT&T" or no carrier stored on such a modem only the card is
// offered; a modem without a carrier choice gets both entries.
QStringList TKYQV3OtherSetup::cellESimOptions() const
{
    QStringList list{QStringLiteral("SIM Card")};
    TNonDefaultsSetup *s = store();
    const QString carrier = s ? s->value(QStringLiteral("CARRIER FIRMWARE")) : QString();
    if (!(supportsCellCarrier() && carrier != QLatin1String("Verizon")))
        list << QStringLiteral("Embedded SIM");
    return list;
}

// Translated on each call, so the list follows the language in use at that moment.
QStringList TKYQV3OtherSetup::outputControls() const
{
    QStringList list;
    for (const QString &e : m_outputControls)
        list << translated(e);
    return list;
}

QString TKYQV3OtherSetup::output1Control() const
{
    return readText("output1Control");
}

// outputChanged is emitted besides the signals of writeText, because the output controls and
// states have that refresh signal of their own. It goes out even if the value was refused.
void TKYQV3OtherSetup::setOutput1Control(const QString &value)
{
    writeText("output1Control", value);
    emit outputChanged();
}

QString TKYQV3OtherSetup::output2Control() const
{
    return readText("output2Control");
}

void TKYQV3OtherSetup::setOutput2Control(const QString &value)
{
    writeText("output2Control", value);
    emit outputChanged();
}

// Holds either the unknown text, which has a translation, or the station's reply, which
// translated() returns as it is when the catalogue does not hold it.
QString TKYQV3OtherSetup::output1Status() const
{
    return translated(m_output1Status);
}

void TKYQV3OtherSetup::setOutput1Status(const QString &value)
{
    m_output1Status = value;
    emit outputChanged();
}

QString TKYQV3OtherSetup::output2Status() const
{
    return translated(m_output2Status);
}

void TKYQV3OtherSetup::setOutput2Status(const QString &value)
{
    m_output2Status = value;
    emit outputChanged();
}

QStringList TKYQV3OtherSetup::modbusCellProtocols() const
{
    return m_modbusCellProtocols;
}

QStringList TKYQV3OtherSetup::modbusSerialProtocols() const
{
    return m_modbusSerialProtocols;
}

QStringList TKYQV3OtherSetup::modbusSerialBaudRates() const
{
    return m_modbusSerialBaudRates;
}

QStringList TKYQV3OtherSetup::modbusSerialParities() const
{
    QStringList list;
    for (const QString &e : m_modbusSerialParities)
        list << translated(e);
    return list;
}

QStringList TKYQV3OtherSetup::logDownloadFormats() const
{
    QStringList list;
    for (const QString &e : m_logDownloadFormats)
        list << translated(e);
    return list;
}

QString TKYQV3OtherSetup::logDownloadFormat() const
{
    return translated(m_logDownloadFormat);
}

// Accepts the English or the translated name; an unknown one, or the format already chosen,
// changes nothing. Choosing a format rewrites the log format keys, which is what
// deriveLogDownloadFormat later reads the choice back from.
void TKYQV3OtherSetup::setLogDownloadFormat(const QString &value)
{
    QString chosen;
    for (const QString &e : m_logDownloadFormats) {
        if (value == e || value == translated(e)) {
            chosen = e;
            break;
        }
    }
    if (chosen.isEmpty() || chosen == m_logDownloadFormat)
        return;
    // Set before the keys are written, because each writeKey emits signals and whoever reads
    // logDownloadFormat on them should already get the new choice.
    m_logDownloadFormat = chosen;
    const QString header = QString::fromLatin1(binding("logHeaderFormat").key);
    const QString descriptor = QString::fromLatin1(binding("logDescriptorFormat").key);
    const QString measurement = QString::fromLatin1(binding("logMeasurementFormat").key);
    // Three empty texts are how the standard format is stored, so old legacy or custom texts have
    // to be cleared and not just ignored.
    if (chosen == QLatin1String("Standard CSV")) {
        writeKey(header, QString());
        writeKey(descriptor, QString());
        writeKey(measurement, QString());
    } else if (chosen == QLatin1String("Legacy CSV")) {
        writeKey(header, QString());
        writeKey(descriptor, QString());
        writeKey(measurement, kLegacyMeasurementFormat);
    } else {
        // Existing texts are kept and only empty ones are filled. Coming from standard all three
        // get a template; coming from legacy the measurement text stays as it was and only header
        // and descriptor are added, which already makes the combination read as custom.
        if (logHeaderFormat().isEmpty())
            writeKey(header, kCustomHeaderFormat);
        if (logDescriptorFormat().isEmpty())
            writeKey(descriptor, kCustomDescriptorFormat);
        if (logMeasurementFormat().isEmpty())
            writeKey(measurement, kCustomMeasurementFormat);
    }
    emit logDownloadFormatChanged();
}

// Looks for the help text of the current language first and falls back to the general one. Returns
// an empty text if neither can be opened.
QString TKYQV3OtherSetup::logFormatHelpText() const
{
    qCInfo(lcQv3Station) << "Loading help text";
    QFile file(QStringLiteral(":/Help/CustomLogFormattingHelp_%1.txt").arg(TAppSettings::currentLanguageCode()));
    if (!file.exists())
        file.setFileName(QStringLiteral(":/Help/CustomLogFormattingHelp.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    // The text ends at the first zero byte, if there is one, so padding after it does not reach
    // the page.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

// Three cases: no location at all outside the Quavon class, a fixed answer for firmware before the
// SD card support, and the stored setting otherwise.
QString TKYQV3OtherSetup::downloadLocation() const
{
    const Inputs in = inputs();
    if (!isQuavonClassType(in.stationType))
        return QString();
    if (isBeforeSdCardFirmware(in))
        return QStringLiteral("Onboard log");
    TNonDefaultsSetup *s = store();
    return s ? s->value(QStringLiteral("USB DRIVE GETS LOG FROM")) : QString();
}

void TKYQV3OtherSetup::setDownloadLocation(const QString &value)
{
    writeKey(QStringLiteral("USB DRIVE GETS LOG FROM"), value);
}

QStringList TKYQV3OtherSetup::downloadLocations() const
{
    QStringList list;
    for (const char *e : kDownloadLocations)
        list << tr(e);
    return list;
}

// Compares without regard to case: "onboard log" meets the English entry "Onboard Log" and gives
// 0. An empty text gives -1 quietly, while an unknown one gives -1 and leaves a log entry.
int TKYQV3OtherSetup::getDownloadLocationIndex(const QString &text) const
{
    if (text.isEmpty())
        return -1;
    const QStringList list = downloadLocations();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    qCInfo(lcQv3Station) << "Invalid download location option found.";
    return -1;
}

// While a status query is running the text is empty, because initiateSdCardStatusCommand clears
// it, so the page shows the unknown text until the reply arrives.
QString TKYQV3OtherSetup::sdCardStatus() const
{
    if (m_sdCardStatus.isEmpty())
        return tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "SD Card status unknown."));
    return m_sdCardStatus.trimmed();
}

void TKYQV3OtherSetup::setSdCardStatus(const QString &value)
{
    m_sdCardStatus = value;
}

bool TKYQV3OtherSetup::sdCardReady() const
{
    return m_sdCardReady;
}

QStringList TKYQV3OtherSetup::localTimeOffsets() const
{
    return m_localTimeOffsets;
}

// An equal list is ignored, which saves the page a refresh of all its properties.
void TKYQV3OtherSetup::setLocalTimeOffsets(const QStringList &value)
{
    if (value == m_localTimeOffsets)
        return;
    m_localTimeOffsets = value;
    emit detailChanged();
}

// A missing setup gives an empty text, which formatLocalTimeOffset turns into "+00:00".
QString TKYQV3OtherSetup::localTimeOffset() const
{
    TNonDefaultsSetup *s = store();
    return formatLocalTimeOffset(s ? s->value(QStringLiteral("LOCAL TIME OFFSET")) : QString());
}

// Stores minutes, not the shown form: "-03:30" is written as "-210". A half-typed text writes
// nothing, so the last complete offset stays.
void TKYQV3OtherSetup::setLocalTimeOffset(const QString &value)
{
    QString minutes;
    if (parseLocalTimeOffset(value, minutes))
        writeKey(QStringLiteral("LOCAL TIME OFFSET"), minutes);
}

// Runs one edit of a log format text through TLogFormatText and returns text and cursor together,
// so the page can set both in one step. A value of which other than "header" or "descriptor" takes
// the measurement limit.
QVariantMap TKYQV3OtherSetup::editLogFormat(const QString &which, const QString &text, int cursor) const
{
    const int limit = which == QLatin1String("header") ? TLogFormatText::kHeaderLimit
                      : which == QLatin1String("descriptor") ? TLogFormatText::kDescriptorLimit
                                                             : TLogFormatText::kMeasurementLimit;
    const TLogFormatText::Edit edit = TLogFormatText::apply(TLogFormatText::Edit{text, cursor}, limit);
    return QVariantMap{{QStringLiteral("text"), edit.text}, {QStringLiteral("cursor"), edit.cursor}};
}

QString TKYQV3OtherSetup::logFormatToMultiLine(const QString &text) const
{
    return TLogFormatText::toMultiLine(text);
}

QString TKYQV3OtherSetup::logFormatFromMultiLine(const QString &text) const
{
    return TLogFormatText::fromMultiLine(text);
}

// --- Slots -----------------------------------------------------------------------------------------------------

void TKYQV3OtherSetup::onSetupLoaded()
{
    // Sets the member directly instead of calling setLogDownloadFormat, which would write the
    // format keys and so change a setup that was just loaded.
    m_logDownloadFormat = deriveLogDownloadFormat(logHeaderFormat(), logDescriptorFormat(), logMeasurementFormat());
    emit logDownloadFormatChanged();
}

// Switching off needs no question; switching on asks first, and the value is written only from the
// Yes answer.
void TKYQV3OtherSetup::checkToggleQuavonBackup()
{
    if (quavonBackup()) {
        setQuavonBackup(false);
        return;
    }
    // The answer can come after the page is gone. The guarded pointer turns null when the object
    // is destroyed, and both callbacks test it before use.
    QPointer<TKYQV3OtherSetup> self(this);
    const bool shown = messageBox(
        tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup",
                             "Enabling this option turns Kyrex into a redundant telemetry device for Quavon. Do NOT "
                             "select this option unless Kyrex is wired to Quavon as a backup transmitter. Are you sure "
                             "you want to turn on Quavon backup?")),
        TMessageDlg::WarningIcon, tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Yes")),
        tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "No")),
        [self] {
            if (self)
                self->toggleQuavonBackup();
        },
        [self] {
            if (self)
                emit self->detailChanged();
        });
    // If no dialog could be shown neither callback will refresh the page, so the switch is put
    // back to the stored state here. The No answer does the same.
    if (!shown)
        emit detailChanged();
}

void TKYQV3OtherSetup::toggleQuavonBackup()
{
    setQuavonBackup(!quavonBackup());
}

bool TKYQV3OtherSetup::isWiFiPassphraseValid(const QString &text) const
{
    return isValidWiFiPassphrase(text);
}

// Stores the text if it is valid and explains the refusal otherwise. An invalid text is explained
// even when it equals the stored one, because only the write is skipped for an unchanged text.
void TKYQV3OtherSetup::checkSetWiFiPassphrase(const QString &text)
{
    const bool valid = isValidWiFiPassphrase(text);
    if (text != wiFiPassphrase())
        setWiFiPassphrase(text); // stores only a valid passphrase; an invalid one leaves the old value
    if (valid)
        return;
    // The field takes whatever is typed, so the length and the characters are both told here.
    if (text.size() < 8 || text.size() > 48) {
        // The length is told first, so a text that is both too short and holds a wrong character
        // gets this message only.
        messageBox(tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup",
                                        "The WiFi passphrase must be between 8 and 48 characters in length")),
                   TMessageDlg::WarningIcon, tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "OK")));
    } else {
        // Reached only with a length within the limits, so a wrong character is the remaining
        // cause.
        messageBox(tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup",
                                        "The WiFi passphrase may hold only the characters from ! to ~ without $; "
                                        "it was not changed.")),
                   TMessageDlg::WarningIcon, tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "OK")));
    }
}

// Says whether switching a modem off has to be refused because the station might then be out of
// reach. Switching on is always allowed, as is any change over a connection type other than the
// two tested here.
bool TKYQV3OtherSetup::isModemOffRefused(const QString &key, bool newValue) const
{
    if (newValue)
        return false;
    const TStationSettings r = record();
    const QString type = r.connectSettings.connectType;
    if (type != QLatin1String("TCP/IP") && type != QLatin1String("Rirovazide"))
        return false;
    // The link of a remote connection may run over this modem: while the station holds it on, switching it off
    // could cut the station off for good once the setup is sent, whatever else is pending.
    TNonDefaultsSetup *s = store();
    // Asks for the value the station itself holds and not the edited one: if the station has ON
    // and an OFF is already pending on the page, the answer is still a refusal. Without a setup
    // nothing is refused.
    return s && s->stationValue(key).toUpper() == QLatin1String("ON");
}

// The page's switch calls this rather than the setter. On a refusal the switch is first refreshed
// back to its stored state and then the reason is shown.
void TKYQV3OtherSetup::onCheckIridiumEnable(bool newValue)
{
    if (isModemOffRefused(QStringLiteral("IRIDIUM ENABLE"), newValue)) {
        emit detailChanged();
        messageBox(tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup",
                                        "Iridium cannot be disabled remotely, to ensure station remains accessible")),
                   TMessageDlg::NoIcon, tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "OK")));
        return;
    }
    setIridiumEnable(newValue);
}

// The cell counterpart of onCheckIridiumEnable, with the same order of refresh and message.
void TKYQV3OtherSetup::onCheckCellEnable(bool newValue)
{
    if (isModemOffRefused(QStringLiteral("CELL ENABLE"), newValue)) {
        emit detailChanged();
        messageBox(tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup",
                                        "Cell cannot be disabled remotely, to ensure station remains accessible")),
                   TMessageDlg::NoIcon, tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "OK")));
        return;
    }
    setCellEnable(newValue);
}

// Undoes the connections made by sendCommand. The reply, error, timeout and cancel slots call it
// before anything else, so a following command starts without the previous one's slots attached.
void TKYQV3OtherSetup::releaseReceivers()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

// Common path of the page's commands. completeSlot is a SLOT() text naming a slot of this class
// that takes a QString; such names are resolved at run time, so a misspelled one is not caught by
// the compiler.
void TKYQV3OtherSetup::sendCommand(const QString &command, const QString &statusText, const char *completeSlot)
{
    // Without a command client nothing is sent and no reply slot runs; the log entry is the only
    // trace.
    if (!m_cmdClient) {
        qCWarning(lcQv3Station) << "Other Setup: no command client for" << command;
        return;
    }
    // Connected before sending, so that a reply or an error that comes at once still finds its
    // slot.
    m_cmdClient->connectReceiver(this, completeSlot, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                                 SLOT(onCommandCancel()));
    m_cmdClient->sendCommand(command, statusText, true, true, true);
}

void TKYQV3OtherSetup::onCommandError(QString text)
{
    releaseReceivers();
    qCInfo(lcQv3Station).noquote() << text;
    messageBox(text, TMessageDlg::ErrorIcon, tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "OK")));
}

// Prefers the connection's own timeout message to the text passed in, which is shown only when
// there is no IO client to ask.
void TKYQV3OtherSetup::onCommandTimeout(QString text)
{
    releaseReceivers();
    qCInfo(lcQv3Station).noquote() << text;
    TIOClient *io = m_cmdClient ? m_cmdClient->ioClient() : TIOClient::shared();
    messageBox(io ? io->timeoutMessage() : text, TMessageDlg::ErrorIcon,
               tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "OK")));
}

// The user ended the command, so no message follows; only the connections are released.
void TKYQV3OtherSetup::onCommandCancel()
{
    releaseReceivers();
}

void TKYQV3OtherSetup::initiateTestDCPCommand()
{
    sendCommand(QStringLiteral("!QV2TEST"), tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Testing DCP Command...")),
                SLOT(onTestDCPCommandComplete(QString)));
}

// Decides from the wording of the reply whether the link between the two devices works, and shows
// the station's words with either result.
void TKYQV3OtherSetup::onTestDCPCommandComplete(QString reply)
{
    releaseReceivers();
    const QString answer = reply.trimmed();
    // Only an answer that is there, says no failure in any letter case and is no refusal ("ERROR", an unknown
    // command) counts as a working link; the station's own words go with a failure as with a success.
    const QString refusal = TDeviceView::rebootRefusal(answer);
    // An empty reply, a recognised refusal or the word "fail" in any case counts as a failure.
    // With an empty reply the message stands alone, since there are no words to add.
    if (answer.isEmpty() || !refusal.isEmpty() || answer.contains(QLatin1String("fail"), Qt::CaseInsensitive)) {
        QString text = tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Connection between Kyrex and Quavon FAILED!"));
        if (!answer.isEmpty())
            text += QStringLiteral("\n\n") + (refusal.isEmpty() ? answer : refusal);
        messageBox(text, TMessageDlg::ErrorIcon, tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "OK")));
        return;
    }
    messageBox(tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup",
                                    "Success! The connection between Kyrex and Quavon is working correctly."))
                   + QStringLiteral("\n\n") + answer,
               TMessageDlg::InformationIcon, tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "OK")));
}

// Clears the old status first and refreshes, so a status from before is not taken for the new one
// while the command runs.
void TKYQV3OtherSetup::initiateSdCardStatusCommand()
{
    m_sdCardStatus.clear();
    emit detailChanged();
    sendCommand(QStringLiteral("!FILE INFO SD"),
                tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Retrieving SD card status...")),
                SLOT(onSdCardStatusCommandComplete(QString)));
}

void TKYQV3OtherSetup::onSdCardStatusCommandComplete(QString reply)
{
    releaseReceivers();
    m_sdCardStatus = reply;
    // Ready means that the phrase "Drive is ready" is in the reply, in any letter case; any other
    // reply, an empty one included, sets the flag to false.
    m_sdCardReady = reply.contains(QLatin1String("Drive is ready"), Qt::CaseInsensitive);
    emit detailChanged();
}

void TKYQV3OtherSetup::initiateSdCardDismountCommand()
{
    sendCommand(QStringLiteral("!FILE DISMOUNT SD"), tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Dismounting SD card...")),
                SLOT(onSdCardDismountCommandComplete(QString)));
}

// Tells the user to remove the card only when the station confirms the dismount in so many words;
// any other reply is shown as an error.
void TKYQV3OtherSetup::onSdCardDismountCommandComplete(QString reply)
{
    releaseReceivers();
    if (reply.contains(QLatin1String("Drive \"sd\" has been dismounted"), Qt::CaseInsensitive)) {
        // The status query starts only once the user closes the message, by which time the page
        // may be gone, hence the guarded pointer.
        QPointer<TKYQV3OtherSetup> self(this);
        messageBox(tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "SD card may be safely removed.")),
                   TMessageDlg::InformationIcon, tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "OK")), [self] {
                       if (self)
                           self->initiateSdCardStatusCommand();
                   });
        return;
    }
    messageBox(reply, TMessageDlg::ErrorIcon, tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "OK")));
}

// Query, switch on and switch off of output 1 share one reply slot, because their replies are all
// read in the same way as the output's new status.
void TKYQV3OtherSetup::onRefreshOutput1Status()
{
    qCInfo(lcQv3Station) << "Initiating refresh of output1 status";
    sendCommand(QStringLiteral("!OUTPUT1"), tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Refreshing status...")),
                SLOT(onRefreshOutput1StatusComplete(QString)));
}

void TKYQV3OtherSetup::onTurnOutput1On()
{
    sendCommand(QStringLiteral("!OUTPUT1 ON"), tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Turning output1 ON...")),
                SLOT(onRefreshOutput1StatusComplete(QString)));
}

void TKYQV3OtherSetup::onTurnOutput1Off()
{
    sendCommand(QStringLiteral("!OUTPUT1 OFF"), tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Turning output1 OFF...")),
                SLOT(onRefreshOutput1StatusComplete(QString)));
}

// Turns a reply into the status text to keep. It counts only if it names the output asked for, so
// a reply without "Output2" leaves output 2 unknown. After a refusal the result is unknown too.
QString TKYQV3OtherSetup::outputStatusFromReply(const QString &reply, const char *output)
{
    // A switch the station turned down (an output under alarm control, a command it does not know) left the
    // output as it was, in a state this page does not know: the user reads why.
    const QString refusal = TDeviceView::rebootRefusal(reply);
    if (!refusal.isEmpty()) {
        messageBox(refusal, TMessageDlg::ErrorIcon, tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "OK")));
        return QString::fromLatin1(kStatusUnknown);
    }
    return reply.contains(QLatin1String(output), Qt::CaseInsensitive) ? reply.trimmed()
                                                                       : QString::fromLatin1(kStatusUnknown);
}

void TKYQV3OtherSetup::onRefreshOutput1StatusComplete(QString reply)
{
    releaseReceivers();
    m_output1Status = outputStatusFromReply(reply, "Output1");
    emit outputChanged();
}

// Output 2 runs through the same three commands and the same reading of the reply as output 1,
// with a status member and reply slot of its own.
void TKYQV3OtherSetup::onRefreshOutput2Status()
{
    qCInfo(lcQv3Station) << "Initiating refresh of output2 status";
    sendCommand(QStringLiteral("!OUTPUT2"), tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Refreshing status...")),
                SLOT(onRefreshOutput2StatusComplete(QString)));
}

void TKYQV3OtherSetup::onTurnOutput2On()
{
    sendCommand(QStringLiteral("!OUTPUT2 ON"), tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Turning output2 ON...")),
                SLOT(onRefreshOutput2StatusComplete(QString)));
}

void TKYQV3OtherSetup::onTurnOutput2Off()
{
    sendCommand(QStringLiteral("!OUTPUT2 OFF"), tr(QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Turning output2 OFF...")),
                SLOT(onRefreshOutput2StatusComplete(QString)));
}

void TKYQV3OtherSetup::onRefreshOutput2StatusComplete(QString reply)
{
    releaseReceivers();
    m_output2Status = outputStatusFromReply(reply, "Output2");
    emit outputChanged();
}

// Without a connection the page can no longer know how the outputs stand, so both go back to
// unknown instead of keeping the last reply.
void TKYQV3OtherSetup::onDisconnect()
{
    m_output1Status = QString::fromLatin1(kStatusUnknown);
    m_output2Status = QString::fromLatin1(kStatusUnknown);
    emit outputChanged();
}
