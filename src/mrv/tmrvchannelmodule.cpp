/*
 * Holds the identifying data of one channel and carries it through defaults, comparison, a list of
 * differences, and the configuration file. Writing and reading share one numbering of the
 * parameters, and the UUID list is kept at a fixed length in both the defaults and the reading.
 */
#include "tmrvchannelmodule.h"

#include <QCoreApplication>

TMrvChannelModule::TMrvChannelModule()
    : TMrvModule(304)
{
    setDefaults();
}

void TMrvChannelModule::setDefaults()
{
    setDefaultVariant();
    number = QStringLiteral("0001");
    name.clear();
    unit.clear();
    rightDigits = 0;
    // The list is emptied before the loop fills it, so calling this again on a used module does
    // not make it grow beyond UuidCount.
    uuids = QStringList();
    for (int i = 0; i < UuidCount; ++i)
        uuids << QString();
}

TMrvModule *TMrvChannelModule::newInstance() const
{
    return new TMrvChannelModule;
}

bool TMrvChannelModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvChannelModule>(other);
    if (!o)
        return true;
    // The UUID lists are compared whole, so a different length counts as a difference even where
    // the surplus texts are empty.
    return number != o->number || name != o->name || unit != o->unit || rightDigits != o->rightDigits
        || uuids != o->uuids;
}

QStringList TMrvChannelModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvChannelModule>(other);
    if (!o)
        return {};
    QStringList lines;
    if (number != o->number)
        lines << differenceLine(QCoreApplication::translate("QObject", "Number:"), number, o->number);
    if (name != o->name)
        lines << differenceLine(QCoreApplication::translate("QObject", "Name:"), elidedText(name),
                                elidedText(o->name));
    if (unit != o->unit)
        lines << differenceLine(QCoreApplication::translate("QObject", "Unit:"), unit, o->unit);
    if (rightDigits != o->rightDigits)
        lines << differenceLine(QCoreApplication::translate("QObject", "Right digits:"), numberText(rightDigits),
                                numberText(o->rightDigits));
    for (int i = 0; i < UuidCount; ++i) {
        // value(i) gives an empty text past the end of a list, so a shorter list can be compared
        // without a length check.
        if (uuids.value(i) != o->uuids.value(i))
            lines << differenceLine(QCoreApplication::translate("QObject", "UUID"), i + 1, uuids.value(i),
                                    o->uuids.value(i));
    }
    return lines;
}

void TMrvChannelModule::serialize(TMrvConfigFile &codec)
{
    // The order of the writes must match the numbers in readParameter: number is parameter 2 and
    // the UUID list is parameter 6. A text beyond its maximum length does not come back from the
    // file as it was entered.
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeString(number, NumberMaxLength, entry);
    codec.writeString(name, NameMaxLength, entry);
    codec.writeString(unit, UnitMaxLength, entry);
    codec.writeUInt32(rightDigits, entry);
    codec.writeStringList(uuids, entry);
}

void TMrvChannelModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readString(entryIndex, number); break;
    case 3: codec.readString(entryIndex, name); break;
    case 4: codec.readString(entryIndex, unit); break;
    case 5: codec.readUInt32(entryIndex, rightDigits); break;
    // Always UuidCount texts: surplus ones dropped, missing ones empty, all empty when unreadable.
    case 6: codec.readStringList(entryIndex, uuids, UuidCount); break;
    default: logUnknownParameter(entryIndex);
    }
}
