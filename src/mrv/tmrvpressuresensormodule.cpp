/*
 * Keeps a pressure sensor's parameters together with the tables that turn their codes into texts
 * and decimal places. The constructor calls setDefaults, which fills both; reading a file then
 * overwrites the parameters one at a time through readParameter, while serialize writes them in
 * the same numbering. measurementType decides whether the pressure or the level unit applies, and
 * unitText and unitRightDigits must make that choice alike.
 */
#include "tmrvpressuresensormodule.h"

#include "apphelpers.h"

#include <QCoreApplication>

namespace {

// Both values are keys of levelUnits, so they have to change together with that map.
constexpr quint32 kLevelUnitMetres = 0;
constexpr quint32 kLevelUnitFeet = 2;

} // namespace

TMrvPressureSensorModule::TMrvPressureSensorModule()
    : TMrvSensorModule(320)
{
    // Inside a constructor this call reaches this class's own setDefaults, not one overridden
    // further down; without it the choice maps would stay empty.
    setDefaults();
}

void TMrvPressureSensorModule::setDefaults()
{
    TMrvSensorModule::setDefaults();
    reserved2 = 0xFFFFFFFF;
    measurementType = 0;
    pressureUnit = 0;
    levelUnit = defaultLocaleIsMetric() ? kLevelUnitMetres : kLevelUnitFeet;
    measurementMode = 1;
    gravity = 9.81f;
    waterDensity = 0.99997f;

    // The translations are fixed when this runs: a translator installed later doesn't change texts
    // already in the maps.
    measurementTypes = {{0, QCoreApplication::translate("QObject", "Water Level")},
                        {1, QCoreApplication::translate("QObject", "Pressure")}};
    pressureUnits = {{0, QStringLiteral("bar")}, {1, QStringLiteral("psi")}};
    pressureUnitRightDigits = {{0, 4}, {1, 3}};
    levelUnits = {{0, QStringLiteral("m")}, {1, QStringLiteral("cm")}, {2, QStringLiteral("ft")},
                  {3, QStringLiteral("in")}};
    // Digits go by unit code: a level in m gets 3 decimals, in cm 1, so both maps need the same
    // keys.
    levelUnitRightDigits = {{0, 3}, {1, 1}, {2, 2}, {3, 1}};
    measurementModes = {{0, QCoreApplication::translate("QObject", "Level")},
                        {1, QCoreApplication::translate("QObject", "Distance to Water")}};
}

TMrvModule *TMrvPressureSensorModule::newInstance() const
{
    return new TMrvPressureSensorModule;
}

QString TMrvPressureSensorModule::unitText() const
{
    return measurementType != 0 ? pressureUnits.value(pressureUnit) : levelUnits.value(levelUnit);
}

int TMrvPressureSensorModule::unitRightDigits() const
{
    // With measurementType 0 and levelUnit 2 the text is "ft" and the digits are 2; with
    // measurementType 1 and pressureUnit 1 they are "psi" and 3.
    return measurementType != 0 ? pressureUnitRightDigits.value(pressureUnit) : levelUnitRightDigits.value(levelUnit);
}

bool TMrvPressureSensorModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvPressureSensorModule>(other);
    if (!o)
        return true;
    // A change of unit alone counts as a difference here, although differencesText gives no line
    // for it, so an empty list doesn't mean equal modules.
    return measurementType != o->measurementType || pressureUnit != o->pressureUnit || levelUnit != o->levelUnit
        || measurementMode != o->measurementMode || !fuzzyEqual(gravity, o->gravity)
        || !fuzzyEqual(waterDensity, o->waterDensity);
}

QStringList TMrvPressureSensorModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvPressureSensorModule>(other);
    if (!o)
        return {};
    // No lines for the units: a unit change shows in the channel module's unit line, which the setup and the
    // channel editor keep in step with unitText(). Codes go through this module's own maps on both sides.
    constexpr int kFloatPrecision = 7;
    QStringList lines;
    if (measurementType != o->measurementType)
        lines << differenceLine(QCoreApplication::translate("QObject", "Measurement type:"),
                                measurementTypes.value(measurementType), measurementTypes.value(o->measurementType));
    if (measurementMode != o->measurementMode)
        lines << differenceLine(QCoreApplication::translate("QObject", "Measurement mode:"),
                                measurementModes.value(measurementMode), measurementModes.value(o->measurementMode));
    if (!fuzzyEqual(gravity, o->gravity))
        lines << differenceLine(QCoreApplication::translate("QObject", "Gravity (m/s2):"),
                                localeFloatText(gravity, kFloatPrecision),
                                localeFloatText(o->gravity, kFloatPrecision));
    if (!fuzzyEqual(waterDensity, o->waterDensity))
        lines << differenceLine(QCoreApplication::translate("QObject", "Density (kg/m3):"),
                                localeFloatText(waterDensity, kFloatPrecision),
                                localeFloatText(o->waterDensity, kFloatPrecision));
    return lines;
}

void TMrvPressureSensorModule::serialize(TMrvConfigFile &codec)
{
    // The calls carry no parameter number, so their order must follow the cases of readParameter,
    // from reserved2 as 2 to waterDensity as 8.
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeUInt32(reserved2, entry);
    codec.writeUInt32(measurementType, entry);
    codec.writeUInt32(pressureUnit, entry);
    codec.writeUInt32(levelUnit, entry);
    codec.writeUInt32(measurementMode, entry);
    codec.writeFloat(gravity, entry);
    codec.writeFloat(waterDensity, entry);
}

void TMrvPressureSensorModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 2: codec.readUInt32(entryIndex, reserved2); break;
    case 3: codec.readUInt32(entryIndex, measurementType); break;
    case 4: codec.readUInt32(entryIndex, pressureUnit); break;
    case 5: codec.readUInt32(entryIndex, levelUnit); break;
    case 6: codec.readUInt32(entryIndex, measurementMode); break;
    case 7: codec.readFloat(entryIndex, gravity); break;
    case 8: codec.readFloat(entryIndex, waterDensity); break;
    // Parameter 1, the variant, is left to the base class, as is any number not listed.
    default: TMrvSensorModule::readParameter(paramNumber, entryIndex, codec);
    }
}
