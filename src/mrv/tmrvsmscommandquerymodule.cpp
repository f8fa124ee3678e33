/*
 * Holds one logger module's SMS listening settings and moves them between memory, the setup file
 * and the comparison with another module. A new module fills itself with defaults, its password
 * coming from the application settings; reading a file then overwrites the fields one parameter at
 * a time. Writing and reading mirror each other and must be changed together.
 */
#include "tmrvsmscommandquerymodule.h"

#include "tappsettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

constexpr quint32 kFunctionCode = 280;

} // namespace

// Renaming the key would leave a site's stored password unread, and new modules would start with
// the shipped one.
const char *const TMrvSmsCommandQueryModule::DefaultPasswordKey = "MrvDefaultSmsListeningPassword";
const char *const TMrvSmsCommandQueryModule::ShippedDefaultPassword = "KWZ";

TMrvSmsCommandQueryModule::TMrvSmsCommandQueryModule()
    : TMrvModule(kFunctionCode)
{
    setDefaults();
}

QString TMrvSmsCommandQueryModule::defaultPassword()
{
    const auto settings = TAppSettings::scopedSettings();
    return settings->value(QLatin1String(DefaultPasswordKey), QLatin1String(ShippedDefaultPassword)).toString();
}

bool TMrvSmsCommandQueryModule::usesShippedPassword() const
{
    // Compares with the built-in value, not with the site's setting, which may be a different
    // password.
    return password.compare(QLatin1String(ShippedDefaultPassword), Qt::CaseInsensitive) == 0;
}

void TMrvSmsCommandQueryModule::setDefaults()
{
    setDefaultVariant();
    parameter2 = 2;
    interval = 86400;
    offset = 43200;
    password = defaultPassword();
    additionalText.clear();
    commandAck = 0;
}

TMrvModule *TMrvSmsCommandQueryModule::newInstance() const
{
    return new TMrvSmsCommandQueryModule;
}

bool TMrvSmsCommandQueryModule::differsFrom(const TMrvModule &other) const
{
    // A null peer counts as different here, while differencesText() returns no lines for it.
    const auto *o = peer<TMrvSmsCommandQueryModule>(other);
    return !o || comparedFields() != o->comparedFields();
}

QStringList TMrvSmsCommandQueryModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvSmsCommandQueryModule>(other);
    if (!o)
        return {};
    QStringList lines;
    // The label is translated only when a line is built, so its literal is marked with
    // QT_TRANSLATE_NOOP for the translation tools to find.
    const auto line = [&lines](const char *label, const QString &program, const QString &station) {
        lines << differenceLine(QCoreApplication::translate("QObject", label), program, station);
    };
    // Plain seconds here, not durations.
    if (interval != o->interval)
        line(QT_TRANSLATE_NOOP("QObject", "Scheduled interval:"), numberText(interval), numberText(o->interval));
    if (offset != o->offset)
        line(QT_TRANSLATE_NOOP("QObject", "Scheduled time:"), numberText(offset), numberText(o->offset));
    if (password != o->password)
        lines << QCoreApplication::translate("QObject", "Password differs.");
    if (additionalText != o->additionalText)
        line(QT_TRANSLATE_NOOP("QObject", "Additional text:"), additionalText, o->additionalText);
    if (commandAck != o->commandAck)
        line(QT_TRANSLATE_NOOP("QObject", "Acknowledge SMS command:"), numberText(commandAck),
             numberText(o->commandAck));
    return withHeader(headerText(), lines);
}

void TMrvSmsCommandQueryModule::serialize(TMrvConfigFile &codec)
{
    // The same entry goes through all the writes, and their order must match the numbers 2 to 7 in
    // readParameter(): a field inserted in between would shift those after it. The last argument
    // of the password's write goes with the one in case 5.
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeUInt32(parameter2, entry);
    codec.writeUInt32(interval, entry);
    codec.writeUInt32(offset, entry);
    codec.writeString(password, -1, entry, true);
    codec.writeString(additionalText, -1, entry);
    codec.writeUInt32(commandAck, entry);
}

void TMrvSmsCommandQueryModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readUInt32(entryIndex, parameter2); break;
    case 3: codec.readUInt32(entryIndex, interval); break;
    case 4: codec.readUInt32(entryIndex, offset); break;
    case 5: codec.readString(entryIndex, password, true); break;
    case 6: codec.readString(entryIndex, additionalText); break;
    case 7: codec.readUInt32(entryIndex, commandAck); break;
    default: logUnknownParameter(entryIndex);
    }
}
