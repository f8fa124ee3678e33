/*
 * Generates a setup schema from two numbers, the measurement count and the extra keys per
 * measurement. The constructor fills the three setup maps with the same defaults and then the key
 * sets that give keys their kind. getSetupCommands() later walks programSetup and turns it into
 * encoded text. The key names in fillDefaults() and in the key-set methods must agree, since both
 * build them separately.
 */
#include "ttestschema.h"

#include "tstationrecordlink.h"

TTestSchema::TTestSchema(int measurementCount, int extraKeys)
    : m_measurementCount(measurementCount)
    , m_extraKeys(extraKeys)
{
    // All three maps start equal, so no key differs until one of them is changed. Virtual calls
    // made in a constructor reach this class's versions, not those of a class derived from it.
    setDefaults(programSetup);
    setDefaults(stationSetup);
    setDefaults(defaultSetup);
    getFloatKeys();
    getIntegerKeys();
    getTextKeys();
}

QString TTestSchema::measurementKey(int n, const char *name) const
{
    // For example, n = 3 and "SLOPE" give "M3 SLOPE".
    return QStringLiteral("M%1 %2").arg(n).arg(QLatin1String(name));
}

void TTestSchema::setDefaults(Map &map)
{
    // The schema is fixed at construction: filled once, as the families keep their fillings, and handed out
    // as a shared copy.
    if (m_defaults.isEmpty())
        fillDefaults(m_defaults);
    map = m_defaults;
}

// The station-wide keys are added even with a measurement count of 0, so the result is never empty
// and the isEmpty() test in setDefaults() lets the filling run just once.
void TTestSchema::fillDefaults(Map &map) const
{
    addKey(map, QStringLiteral("STATION NAME"), QStringLiteral("Station"));
    addKey(map, QStringLiteral("RECORDING"), QStringLiteral("OFF"));
    addKey(map, QStringLiteral("LOCAL TIME OFFSET"), QStringLiteral("0"));
    addKey(map, QStringLiteral("SERVER PORT"), QStringLiteral("3001"));
    addKey(map, QStringLiteral("SERVER PORT2"), QStringLiteral("0"));
    addKey(map, QStringLiteral("MODEM PASSWORD"), QString());
    addKey(map, QStringLiteral("ACCESS TOKEN"), QString());
    addKey(map, QStringLiteral("XMTR ONLY"), QStringLiteral("A"));
    for (int n = 1; n <= m_measurementCount; ++n) {
        addKey(map, measurementKey(n, "ACTIVE"), QStringLiteral("OFF"));
        addKey(map, measurementKey(n, "LABEL"), QStringLiteral("M%1").arg(n));
        addKey(map, measurementKey(n, "MEAS TYPE"), QStringLiteral("Analog"));
        addKey(map, measurementKey(n, "UNITS"), QString());
        addKey(map, measurementKey(n, "SLOPE"), QStringLiteral("1.0"));
        addKey(map, measurementKey(n, "SPEED INDEX"), QStringLiteral("0"));
        addKey(map, measurementKey(n, "DIRECTION INDEX"), QStringLiteral("0"));
        addKey(map, measurementKey(n, "META INDEX"), QStringLiteral("0"));
        addKey(map, measurementKey(n, "ANALOG TYPE"), QStringLiteral("0-5V A"));
        addKey(map, measurementKey(n, "DIGITAL TYPE"), QStringLiteral("Counter 1"));
        addKey(map, measurementKey(n, "MODBUS PORT"), QStringLiteral("RS485"));
        // The remainder of k divided by 4 sets the kind: 1 float, 2 integer, 3 text, 0 in none of
        // the sets. Float extras default to 0 and the others to their own number, so with five
        // extras the defaults are 0, 2, 3, 4, 0. The key-set methods repeat this pattern with
        // their start values and steps of four, so a change here must be made there too.
        for (int k = 1; k <= m_extraKeys; ++k)
            addKey(map, QStringLiteral("M%1 EXTRA %2").arg(n).arg(k), QStringLiteral("%1").arg(k % 4 == 1 ? 0 : k));
    }
    for (int n = 1; n <= 2; ++n) {
        addKey(map, QStringLiteral("TX%1 ENABLE").arg(n), QStringLiteral("OFF"));
        addKey(map, QStringLiteral("TX%1 INTERVAL").arg(n), QStringLiteral("01:00:00"));
    }
    addKey(map, QStringLiteral("S1 ENABLE"), QStringLiteral("OFF"));
    addKey(map, QStringLiteral("GP1 VALUE"), QStringLiteral("0"));
}

void TTestSchema::getFloatKeys()
{
    floatKeys.insert(QStringLiteral("GP1 VALUE"));
    for (int n = 1; n <= m_measurementCount; ++n) {
        floatKeys.insert(measurementKey(n, "SLOPE"));
        // With six extras this marks EXTRA 1 and EXTRA 5.
        for (int k = 1; k <= m_extraKeys; k += 4)
            floatKeys.insert(QStringLiteral("M%1 EXTRA %2").arg(n).arg(k));
    }
}

void TTestSchema::getIntegerKeys()
{
    integerKeys.insert(QStringLiteral("LOCAL TIME OFFSET"));
    integerKeys.insert(QStringLiteral("SERVER PORT"));
    integerKeys.insert(QStringLiteral("SERVER PORT2"));
    for (int n = 1; n <= m_measurementCount; ++n) {
        integerKeys.insert(measurementKey(n, "SPEED INDEX"));
        integerKeys.insert(measurementKey(n, "DIRECTION INDEX"));
        integerKeys.insert(measurementKey(n, "META INDEX"));
        // With six extras this marks EXTRA 2 and EXTRA 6.
        for (int k = 2; k <= m_extraKeys; k += 4)
            integerKeys.insert(QStringLiteral("M%1 EXTRA %2").arg(n).arg(k));
    }
}

void TTestSchema::getTextKeys()
{
    textKeys.insert(QStringLiteral("STATION NAME"));
    textKeys.insert(QStringLiteral("MODEM PASSWORD"));
    textKeys.insert(QStringLiteral("ACCESS TOKEN"));
    for (int n = 1; n <= m_measurementCount; ++n) {
        textKeys.insert(measurementKey(n, "LABEL"));
        textKeys.insert(measurementKey(n, "MEAS TYPE"));
        textKeys.insert(measurementKey(n, "UNITS"));
        // With six extras this marks EXTRA 3 alone, as the next step, 7, is past the end.
        for (int k = 3; k <= m_extraKeys; k += 4)
            textKeys.insert(QStringLiteral("M%1 EXTRA %2").arg(n).arg(k));
    }
}

void TTestSchema::getSecretKeys()
{
    secretKeys.insert(QStringLiteral("ACCESS TOKEN"));
}

bool TTestSchema::mustSendKey(const QString &key)
{
    return key == QLatin1String("STATION NAME") || key == QLatin1String("RECORDING");
}

bool TTestSchema::isKeyForStationType(const QString &key)
{
    // The station type is looked up on each call, so the answer follows the current station rather
    // than the one at construction.
    if (key == QLatin1String("XMTR ONLY"))
        return TStationRecordLink::currentStationType() == QLatin1String("Quavon QV3-XMTR");
    return true;
}

QByteArray TTestSchema::getSetupCommands()
{
    // Send order: everything in key order, switches after the settings they switch on.
    QString text;
    // Held back until the loop is done: in key order "M1 ACTIVE" comes before "M1 LABEL", so a
    // measurement would be switched on ahead of its settings.
    QStringList switches;
    for (auto it = programSetup.constBegin(); it != programSetup.constEnd(); ++it) {
        // The leading space makes the suffix match a whole last word. RECORDING matches neither
        // suffix and keeps its place in key order.
        if (it.key().endsWith(QLatin1String(" ACTIVE")) || it.key().endsWith(QLatin1String(" ENABLE")))
            switches.append(it.key());
        else
            text += nonDefaultLine(it.key());
    }
    for (const QString &key : switches)
        text += nonDefaultLine(key);
    return encodeSetupText(text);
}

bool TTestSchema::requiresCloudDecodeUpdate()
{
    // The trailing space limits the match to transmitter 1: "TX1 INTERVAL" counts, while "TX2
    // INTERVAL" or a key starting with "TX10" would not.
    return hasPendingChangeWithPrefix(QStringLiteral("TX1 "));
}
