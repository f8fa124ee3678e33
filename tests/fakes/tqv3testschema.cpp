/*
 * Holds a QV3-like key set built in code: 32 measurements, 8 script tasks and as many transmitters
 * as txCount() reports. The constructor fills three equal maps and then the sets that tell float,
 * integer and text keys apart. getSetupCommands() later turns the program's values into command
 * text, one key at a time.
 */
#include "tqv3testschema.h"

#include <QRegularExpression>

namespace {

// mKey(3, "LABEL") gives "M3 LABEL".
QString mKey(int n, const char *name)
{
    return QStringLiteral("M%1 %2").arg(n).arg(QLatin1String(name));
}

} // namespace

TQV3TestSchema::TQV3TestSchema(std::function<int()> txCountSource)
    : m_txCountSource(std::move(txCountSource))
{
    // The count source is already stored by the initializer list, before setDefaults() asks for
    // txCount().
    setDefaults(programSetup);
    setDefaults(stationSetup);
    setDefaults(defaultSetup);
    getFloatKeys();
    getIntegerKeys();
    getTextKeys();
}

void TQV3TestSchema::setDefaults(Map &map)
{
    map.clear();
    map.insert(QStringLiteral("STATION NAME"), QStringLiteral("QV3"));
    map.insert(QStringLiteral("RECORDING"), QStringLiteral("OFF"));
    map.insert(QStringLiteral("LOG MEASUREMENT FORMAT"),
               QStringLiteral("MM/DD/YYYY,HH:MM:SS,<NAME>,<VALUE>,<UNITS>,<Q>\\r\\n"));
    for (int n = 1; n <= 32; ++n) {
        map.insert(mKey(n, "ACTIVE"), QStringLiteral("OFF"));
        map.insert(mKey(n, "LABEL"), QStringLiteral("M%1").arg(n));
        map.insert(mKey(n, "UNITS"), QString());
        map.insert(mKey(n, "RIGHT DIGITS"), QStringLiteral("2"));
        map.insert(mKey(n, "LOG ERROR VALUE"), QStringLiteral("-99999"));
        map.insert(mKey(n, "MEAS TYPE"), QStringLiteral("Analog"));
        map.insert(mKey(n, "ANALOG TYPE"), QStringLiteral("0-5V A"));
        map.insert(mKey(n, "DIGITAL TYPE"), QStringLiteral("Counter 1"));
        map.insert(mKey(n, "DC HIGH OR AC LOW"), QStringLiteral("AC Low Level"));
        map.insert(mKey(n, "SDI-12 PORT"), QStringLiteral("Primary"));
        map.insert(mKey(n, "MODBUS PORT"), QStringLiteral("RS485"));
        map.insert(mKey(n, "USE SCRIPT"), QStringLiteral("OFF"));
        map.insert(mKey(n, "SCRIPT FUNCTION"), QString());
    }
    for (int n = 1; n <= 8; ++n) {
        map.insert(QStringLiteral("S%1 ACTIVE").arg(n), QStringLiteral("OFF"));
        map.insert(QStringLiteral("S%1 SCRIPT FUNCTION").arg(n), QString());
        map.insert(QStringLiteral("S%1 LABEL").arg(n), QStringLiteral("ScriptTask%1").arg(n));
        map.insert(QStringLiteral("S%1 TRIGGER").arg(n), QStringLiteral("Scheduled"));
        map.insert(QStringLiteral("S%1 SCHEDULED INTERVAL").arg(n), QStringLiteral("04:00:00"));
        map.insert(QStringLiteral("S%1 SCHEDULED TIME").arg(n), QStringLiteral("00:00:00"));
    }
    // Read at each call, so a map has transmitter keys only up to the count at that moment. When
    // the count grows later, the new keys appear only after setDefaults() runs again.
    const int transmitters = txCount();
    for (int n = 1; n <= transmitters; ++n) {
        map.insert(QStringLiteral("TX%1 ENABLE").arg(n), QStringLiteral("OFF"));
        map.insert(QStringLiteral("TX%1 CUSTOM SCRIPT FORMAT").arg(n), QStringLiteral("OFF"));
        map.insert(QStringLiteral("TX%1 FORMAT FUNCTION").arg(n), QString());
    }
}

// The error value is the one measurement key treated as a float; its default is "-99999".
void TQV3TestSchema::getFloatKeys()
{
    for (int n = 1; n <= 32; ++n)
        floatKeys.insert(mKey(n, "LOG ERROR VALUE"));
}

void TQV3TestSchema::getIntegerKeys()
{
    for (int n = 1; n <= 32; ++n)
        integerKeys.insert(mKey(n, "RIGHT DIGITS"));
}

void TQV3TestSchema::getTextKeys()
{
    textKeys.insert(QStringLiteral("STATION NAME"));
    textKeys.insert(QStringLiteral("LOG MEASUREMENT FORMAT"));
    for (int n = 1; n <= 32; ++n) {
        textKeys.insert(mKey(n, "LABEL"));
        textKeys.insert(mKey(n, "UNITS"));
        textKeys.insert(mKey(n, "SCRIPT FUNCTION"));
    }
    for (int n = 1; n <= 8; ++n) {
        textKeys.insert(QStringLiteral("S%1 SCRIPT FUNCTION").arg(n));
        textKeys.insert(QStringLiteral("S%1 LABEL").arg(n));
    }
    // Registers eight transmitters whatever txCount() says. With a count of 2, TX3 to TX8 are
    // known as text keys but have no entry in the default maps.
    for (int n = 1; n <= 8; ++n)
        textKeys.insert(QStringLiteral("TX%1 FORMAT FUNCTION").arg(n));
}

// Upper-casing makes the comparison ignore case, so "Station Name" must be sent too.
bool TQV3TestSchema::mustSendKey(const QString &key)
{
    return key.toUpper() == QLatin1String("STATION NAME");
}

// Only transmitter keys depend on the count, which is asked anew each time. With a count of 4,
// "TX4 ENABLE" applies and "TX5 ENABLE" does not; "M1 ACTIVE" does not match the pattern and so
// applies.
bool TQV3TestSchema::isKeyForStationType(const QString &key)
{
    static const QRegularExpression txKey(QStringLiteral("^TX(\\d+) "), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = txKey.match(key);
    return !match.hasMatch() || match.captured(1).toInt() <= txCount();
}

QByteArray TQV3TestSchema::getSetupCommands()
{
    QString text;
    // Walks the keys of programSetup alone, so a key found only in another map adds no line. The
    // text is encoded once, after all lines are joined.
    for (auto it = programSetup.constBegin(); it != programSetup.constEnd(); ++it)
        text += nonDefaultLine(it.key());
    return encodeSetupText(text);
}
