/*
 * Holds a group's name and member bytes and moves them to and from a configuration file.
 * serialize() writes the name before the actions, and readParameter() puts them back by number, 2
 * for the name and 3 for the actions, so the two methods must stay in step.
 */
#include "tmrvactiongroupmodule.h"

TMrvActionGroupModule::TMrvActionGroupModule()
    : TMrvModule(260)
{
    setDefaults();
}

void TMrvActionGroupModule::setDefaults()
{
    setDefaultVariant();
    name.clear();
    actions.clear();
}

TMrvModule *TMrvActionGroupModule::newInstance() const
{
    return new TMrvActionGroupModule;
}

bool TMrvActionGroupModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvActionGroupModule>(other);
    // The bytes are compared in order, so the same members in another order count as a difference.
    // A null peer also counts as different here, while differencesText() returns an empty list for
    // it.
    return !o || name != o->name || actions != o->actions;
}

QStringList TMrvActionGroupModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvActionGroupModule>(other);
    if (!o)
        return {};
    // Both lines are the logger tools' own wording and stay untranslated; only the header translates.
    QStringList lines;
    if (name != o->name)
        lines << differenceLine(QStringLiteral("Group name:"), elidedText(name), elidedText(o->name));
    if (actions != o->actions)
        lines << QStringLiteral("Group ") + name + QStringLiteral(": Actions differ.");
    return withHeader(headerText(name), lines);
}

void TMrvActionGroupModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeString(name, -1, entry);
    codec.writeByteArray(actions, entry);
}

void TMrvActionGroupModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readString(entryIndex, name); break;
    case 3: codec.readByteArray(entryIndex, actions); break;
    default: logUnknownParameter(entryIndex);
    }
}
