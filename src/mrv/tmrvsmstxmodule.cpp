/*
 * Holds the settings of one SMS transmission, moves them to and from the configuration file by
 * parameter number, and compares them with those of another module. The constructor fills in the
 * defaults, and readParameter() then overwrites single fields as entries are found, so a parameter
 * absent from the file keeps its default. Static helpers translate between the protocol code, its
 * position in the editor and its name. A new field has to be added to the defaults, the
 * comparison, the difference text, the writing and the reading alike.
 */
#include "tmrvsmstxmodule.h"

#include "mrvschedulelines.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcMrvSmsTx, "quillmar.mrv")

constexpr quint32 kFunctionCode = 279;

// The editor's protocol list, by position.
constexpr quint32 kUiProtocols[] = {TMrvSmsTxModule::ProtocolBinary, TMrvSmsTxModule::ProtocolText};
// Taken from the table, so a protocol added there is covered by both lookups below.
constexpr int kUiProtocolCount = int(sizeof kUiProtocols / sizeof kUiProtocols[0]);

} // namespace

TMrvSmsTxModule::TMrvSmsTxModule()
    : TMrvModule(kFunctionCode)
{
    setDefaults();
}

void TMrvSmsTxModule::setDefaults()
{
    setDefaultVariant();
    parameter2 = 1;
    // One day in seconds (24 * 3600); with the offset of 0 the default schedule is daily at
    // midnight.
    interval = 86400;
    offset = 0;
    limitIntervals = mrvDefaultLimitIntervals();
    phoneNumber1.clear();
    phoneNumber2.clear();
    // Stands for one message, as the field holds the count minus 1.
    maxMessageCount = 0;
    protocol = ProtocolBinary;
    sensors.clear();
}

TMrvModule *TMrvSmsTxModule::newInstance() const
{
    return new TMrvSmsTxModule;
}

bool TMrvSmsTxModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvSmsTxModule>(other);
    // A module that peer() does not accept counts as different. The fields are compared exactly
    // and the channel list as text, so the same channels in another order would differ too.
    return !o || comparedFields() != o->comparedFields();
}

QStringList TMrvSmsTxModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvSmsTxModule>(other);
    if (!o)
        return {};
    QStringList lines =
        mrvScheduleDifferenceLines(offset, o->offset, interval, o->interval, limitIntervals, o->limitIntervals);
    // The labels are only marked for translation where they are written; the lookup happens here,
    // and its context must stay "QObject" to match the marks.
    const auto line = [&lines](const char *label, const QString &program, const QString &station) {
        lines << differenceLine(QCoreApplication::translate("QObject", label), program, station);
    };
    if (phoneNumber1 != o->phoneNumber1)
        line(QT_TRANSLATE_NOOP("QObject", "Phone number 1:"), phoneNumber1, o->phoneNumber1);
    if (phoneNumber2 != o->phoneNumber2)
        line(QT_TRANSLATE_NOOP("QObject", "Phone number 2:"), phoneNumber2, o->phoneNumber2);
    // The stored value, one less than the count the editor shows.
    if (maxMessageCount != o->maxMessageCount)
        line(QT_TRANSLATE_NOOP("QObject", "Max. message count:"), numberText(maxMessageCount),
             numberText(o->maxMessageCount));
    if (protocol != o->protocol)
        line(QT_TRANSLATE_NOOP("QObject", "Protocol:"), protocolName(protocol), protocolName(o->protocol));
    if (sensors != o->sensors)
        line(QT_TRANSLATE_NOOP("QObject", "Sensors:"), sensors, o->sensors);
    return withHeader(headerText(phoneNumber1), lines);
}

void TMrvSmsTxModule::serialize(TMrvConfigFile &codec)
{
    // The write order is the parameter order: the fields below are numbers 2 to 10 in
    // readParameter(), where number 1 is the variant. Swapping two lines would make values come
    // back in the wrong fields.
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeUInt32(parameter2, entry);
    codec.writeUInt32(interval, entry);
    codec.writeUInt32(offset, entry);
    codec.writeUInt32Array(limitIntervals, kMrvLimitIntervalCount, entry);
    codec.writeString(phoneNumber1, -1, entry);
    codec.writeString(phoneNumber2, -1, entry);
    codec.writeUInt32(maxMessageCount, entry);
    codec.writeUInt32(protocol, entry);
    codec.writeString(sensors, -1, entry);
}

void TMrvSmsTxModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    // Each number must match the field's place in serialize(). An unknown number is logged and
    // leaves the fields as they are.
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readUInt32(entryIndex, parameter2); break;
    case 3: codec.readUInt32(entryIndex, interval); break;
    case 4: codec.readUInt32(entryIndex, offset); break;
    case 5: codec.readUInt32Array(entryIndex, limitIntervals, kMrvLimitIntervalCount); break;
    case 6: codec.readString(entryIndex, phoneNumber1); break;
    case 7: codec.readString(entryIndex, phoneNumber2); break;
    case 8: codec.readUInt32(entryIndex, maxMessageCount); break;
    case 9: codec.readUInt32(entryIndex, protocol); break;
    case 10: codec.readString(entryIndex, sensors); break;
    default: logUnknownParameter(entryIndex);
    }
}

// Searches by code because position and code differ: ProtocolText has code 2 but position 1.
// ProtocolProtocolBinary is not in the table, so it appears at position 0, while the stored code
// stays until a protocol is set.
int TMrvSmsTxModule::uiIndexFromProtocol(quint32 protocol)
{
    for (int i = 0; i < kUiProtocolCount; ++i) {
        if (kUiProtocols[i] == protocol)
            return i;
    }
    qCDebug(lcMrvSmsTx).noquote() << "Unrecongnized sms protocol:" << protocol;
    return 0;
}

quint32 TMrvSmsTxModule::protocolFromUiIndex(int index)
{
    // Both bounds are checked because the position is signed and comes from the page; -1 or 2 ends
    // in the fallback.
    if (index >= 0 && index < kUiProtocolCount)
        return kUiProtocols[index];
    qCDebug(lcMrvSmsTx).noquote() << "Unrecongnized protocol UI index:" << index;
    return ProtocolBinary;
}

QString TMrvSmsTxModule::protocolName(quint32 protocol)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("QObject", "Plovex Binary"),
        QT_TRANSLATE_NOOP("QObject", "Plovex Protocol binary"),
        QT_TRANSLATE_NOOP("QObject", "Plovex Text"),
    };
    // The code is the index into the names, so their order must follow the protocol constants. The
    // code is unsigned, which makes the upper bound enough: 2 gives "Plovex Text", 3 gives
    // "Unknown Protocol".
    const char *name = protocol < sizeof names / sizeof names[0] ? names[protocol]
                                                                 : QT_TRANSLATE_NOOP("QObject", "Unknown Protocol");
    return QCoreApplication::translate("QObject", name);
}
