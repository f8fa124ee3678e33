/*
 * Holds the settings of one transmission and moves them between the setup file, the comparison
 * with another module and the texts shown to the user. serialize() writes the fields by position
 * and readParameter() takes them back by number, so the two must change together. A table of data
 * formats ties each stored code to a name and to a row of the editor's list; the static methods at
 * the end translate between these and fall back to one default format for codes or rows outside
 * the table.
 */
#include "tmrvtxmodule.h"

#include "mrvschedulelines.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcMrvTx, "quillmar.mrv")

constexpr quint32 kFunctionCode = 278;
// Used for the default list, the writing and the reading alike, so the three agree on the number
// of slots.
constexpr int kServerCount = 2;

// One row of the format table. The row's position is its index in the editor's list, so moving a
// row changes what an index means, while the stored codes stay as they are.
struct TDataFormat
{
    quint32 code;
    const char *name;
    bool translated; // the other names are the formats' own, the same in every language
};

// In the order of the editor's format list.
const TDataFormat kDataFormats[] = {
    {TMrvTxModule::FormatMis, "Plovex MIS", false},
    {TMrvTxModule::FormatMl, "Plovex-ML", false},
    {TMrvTxModule::FormatCsv, QT_TRANSLATE_NOOP("QObject", "CSV"), true},
    {TMrvTxModule::FormatCsvColumn, QT_TRANSLATE_NOOP("QObject", "CSV Column"), true},
    {TMrvTxModule::FormatZrxpV3, "ZRXP V3", false},
    {TMrvTxModule::FormatZrxp, "ZRXP", false},
};
// Taken from the table itself, so a new row is found by the search and accepted as an index
// without another change.
constexpr int kDataFormatCount = int(sizeof kDataFormats / sizeof kDataFormats[0]);
// Has to stay the position of FormatMl in the table, counted from 0. dataFormatFromUiIndex() falls
// back to FormatMl by code, and the two fallbacks agree only while this holds.
constexpr int kMlUiIndex = 1;

// Returns -1 for a code outside the table. Callers must test for that before they use the result
// as a row.
int uiIndexOf(quint32 code)
{
    for (int i = 0; i < kDataFormatCount; ++i) {
        if (kDataFormats[i].code == code)
            return i;
    }
    return -1;
}

// Takes a signed 64-bit value because it is given both unsigned codes and list indexes: an index
// of -1 is logged as -1, and a large code keeps its value.
void logUnknownFormat(qint64 value)
{
    qCDebug(lcMrvTx).noquote() << "Unrecongnized tx format:" << value;
}

// Looks texts up in the "QObject" context, the same one the QT_TRANSLATE_NOOP marks in this file
// name. A text marked under another context would not be found and would appear untranslated.
QString tr(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

TMrvTxModule::TMrvTxModule()
    : TMrvModule(kFunctionCode)
{
    setDefaults();
}

// Sets the fields one by one, so it also resets a module that was already filled. A new field
// needs its line here too, because the constructor relies on this method for the starting values.
void TMrvTxModule::setDefaults()
{
    setDefaultVariant();
    name.clear();
    index = 1;
    interval = 86400;
    connection = 1;
    // Both slots exist from the start, each holding 0.
    servers = QVector<quint32>(kServerCount, 0);
    serverRetries = 1;
    connectionRetries = 1;
    redundancyMode = 0;
    sensors.clear();
    dataFormat = FormatMl;
    offset = 0;
    limitIntervals = mrvDefaultLimitIntervals();
    includeStationInfo = 1;
    includeStationEvents = 0;
    includeChannelEvents = 0;
    includeStatistics = 1;
    compression = CompressionNone;
    uuidIndex = 1;
    streamData = 0;
    decimalSeparator = QStringLiteral(".");
    columnSeparator = QStringLiteral(";");
    errorValue.clear();
    dateFormat.clear();
    timeFormat.clear();
    headerColumn.clear();
    useChannelNameNotId = 0;
    separateDateTime = 1;
    includeHeader = 1;
    useQuotes = 0;
}

TMrvModule *TMrvTxModule::newInstance() const
{
    return new TMrvTxModule;
}

bool TMrvTxModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvTxModule>(other);
    return !o || comparedFields() != o->comparedFields();
}

// Lists the differences from other, with this module's value as the program side and the other's
// as the station side. The lines follow the order of the calls below. Without a peer of the same
// type the result is empty, although differsFrom() reports a difference then.
QStringList TMrvTxModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvTxModule>(other);
    if (!o)
        return {};
    QStringList lines;
    // Adds its line without comparing. The test is made by the helpers below or, where the shown
    // text is not the raw value, at the call.
    const auto line = [&lines](const char *label, const QString &program, const QString &station) {
        lines << differenceLine(tr(label), program, station);
    };
    // Compares the stored numbers and formats them only when they differ: server retries of 1 and
    // 3 give one line, 1 and 1 give none.
    const auto number = [&line](const char *label, quint32 program, quint32 station) {
        if (program != station)
            line(label, numberText(program), numberText(station));
    };
    const auto text = [&line](const char *label, const QString &program, const QString &station) {
        if (program != station)
            line(label, program, station);
    };
    const auto onOff = [&line](const char *label, quint32 program, quint32 station) {
        if (program != station)
            line(label, switchText(program), switchText(station));
    };
    // Every code other than CompressionGzip reads as "None".
    const auto compressionText = [](quint32 code) {
        return code == CompressionGzip ? tr(QT_TRANSLATE_NOOP("QObject", "gzip"))
                                       : tr(QT_TRANSLATE_NOOP("QObject", "None"));
    };

    // The full names are compared and only the shown ones shortened, so a difference beyond the
    // cut still gets its line.
    if (name != o->name)
        line(QT_TRANSLATE_NOOP("QObject", "Name:"), elidedText(name), elidedText(o->name));
    number(QT_TRANSLATE_NOOP("QObject", "Index:"), index, o->index);
    number(QT_TRANSLATE_NOOP("QObject", "Connection:"), connection, o->connection);
    // value() gives 0 for a missing entry, so a list shorter than two slots is no error here and
    // compares equal to one that holds 0 in that place.
    number(QT_TRANSLATE_NOOP("QObject", "Server 1:"), servers.value(0), o->servers.value(0));
    number(QT_TRANSLATE_NOOP("QObject", "Server 2:"), servers.value(1), o->servers.value(1));
    number(QT_TRANSLATE_NOOP("QObject", "Server retries:"), serverRetries, o->serverRetries);
    number(QT_TRANSLATE_NOOP("QObject", "Connection retries:"), connectionRetries, o->connectionRetries);
    number(QT_TRANSLATE_NOOP("QObject", "Redundancy mode:"), redundancyMode, o->redundancyMode);
    text(QT_TRANSLATE_NOOP("QObject", "Sensors:"), sensors, o->sensors);
    // Codes are compared, names are shown. A code outside the table appears under the name of the
    // fallback format and is logged.
    if (dataFormat != o->dataFormat)
        line(QT_TRANSLATE_NOOP("QObject", "Data format:"), dataFormatName(dataFormat), dataFormatName(o->dataFormat));
    // The schedule fields go over together, as their lines are made in one place; what comes back
    // is put between the data format and the station info.
    lines << mrvScheduleDifferenceLines(offset, o->offset, interval, o->interval, limitIntervals, o->limitIntervals);
    number(QT_TRANSLATE_NOOP("QObject", "Station info:"), includeStationInfo, o->includeStationInfo);
    number(QT_TRANSLATE_NOOP("QObject", "Station events:"), includeStationEvents, o->includeStationEvents);
    number(QT_TRANSLATE_NOOP("QObject", "Channel events:"), includeChannelEvents, o->includeChannelEvents);
    // includeStatistics has no line: no page changes it.
    if (compression != o->compression)
        line(QT_TRANSLATE_NOOP("QObject", "Compress data:"), compressionText(compression),
             compressionText(o->compression));
    number(QT_TRANSLATE_NOOP("QObject", "UUID index:"), uuidIndex, o->uuidIndex);
    number(QT_TRANSLATE_NOOP("QObject", "Stream data:"), streamData, o->streamData);
    text(QT_TRANSLATE_NOOP("QObject", "Decimal separator:"), decimalSeparator, o->decimalSeparator);
    text(QT_TRANSLATE_NOOP("QObject", "Column separator:"), columnSeparator, o->columnSeparator);
    text(QT_TRANSLATE_NOOP("QObject", "Error value:"), errorValue, o->errorValue);
    text(QT_TRANSLATE_NOOP("QObject", "Date format:"), dateFormat, o->dateFormat);
    text(QT_TRANSLATE_NOOP("QObject", "Time format:"), timeFormat, o->timeFormat);
    text(QT_TRANSLATE_NOOP("QObject", "Header column:"), headerColumn, o->headerColumn);
    onOff(QT_TRANSLATE_NOOP("QObject", "Use channel name in header:"), useChannelNameNotId, o->useChannelNameNotId);
    onOff(QT_TRANSLATE_NOOP("QObject", "Separate date time:"), separateDateTime, o->separateDateTime);
    onOff(QT_TRANSLATE_NOOP("QObject", "Include header:"), includeHeader, o->includeHeader);
    onOff(QT_TRANSLATE_NOOP("QObject", "Use quotes:"), useQuotes, o->useQuotes);
    return withHeader(headerText(QString::number(index)), lines);
}

// The order of the writes is the file format: the first one here is parameter 2 of
// readParameter(), the last one parameter 30. Counting this way, the data format is the tenth
// write and so number 11. A field put in the middle would shift the numbers of all that follow, so
// a new one belongs at the end.
void TMrvTxModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    // The stored index follows the instance that beginSerialize() gave this entry and replaces
    // whatever the module held, including an index read from a file. It must be set before the
    // index is written below.
    index = entry.instance;
    codec.writeString(name, NameMaxLength, entry);
    codec.writeUInt32(index, entry);
    codec.writeUInt32(interval, entry);
    codec.writeUInt32(connection, entry);
    codec.writeUInt32Array(servers, kServerCount, entry);
    codec.writeUInt32(serverRetries, entry);
    codec.writeUInt32(connectionRetries, entry);
    codec.writeUInt32(redundancyMode, entry);
    codec.writeString(sensors, SensorsMaxLength, entry);
    codec.writeUInt32(dataFormat, entry);
    codec.writeUInt32(offset, entry);
    codec.writeUInt32Array(limitIntervals, kMrvLimitIntervalCount, entry);
    codec.writeUInt32(includeStationInfo, entry);
    codec.writeUInt32(includeStationEvents, entry);
    codec.writeUInt32(includeChannelEvents, entry);
    codec.writeUInt32(includeStatistics, entry);
    codec.writeUInt32(compression, entry);
    codec.writeUInt32(uuidIndex, entry);
    codec.writeUInt32(streamData, entry);
    codec.writeString(decimalSeparator, SeparatorMaxLength, entry);
    codec.writeString(columnSeparator, SeparatorMaxLength, entry);
    codec.writeString(errorValue, ErrorValueMaxLength, entry);
    codec.writeString(dateFormat, TemplateMaxLength, entry);
    codec.writeString(timeFormat, TemplateMaxLength, entry);
    codec.writeString(headerColumn, TemplateMaxLength, entry);
    codec.writeUInt32(useChannelNameNotId, entry);
    codec.writeUInt32(separateDateTime, entry);
    codec.writeUInt32(includeHeader, entry);
    codec.writeUInt32(useQuotes, entry);
}

// Handles one parameter for each call and leaves the other fields alone, so a parameter that a
// file lacks keeps the default from the constructor. Each number is the field's place in the order
// of serialize().
void TMrvTxModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readString(entryIndex, name); break;
    case 3: codec.readUInt32(entryIndex, index); break;
    case 4: codec.readUInt32(entryIndex, interval); break;
    case 5: codec.readUInt32(entryIndex, connection); break;
    case 6: codec.readUInt32Array(entryIndex, servers, kServerCount); break;
    case 7: codec.readUInt32(entryIndex, serverRetries); break;
    case 8: codec.readUInt32(entryIndex, connectionRetries); break;
    case 9: codec.readUInt32(entryIndex, redundancyMode); break;
    case 10: codec.readString(entryIndex, sensors); break;
    case 11: codec.readUInt32(entryIndex, dataFormat); break;
    case 12: codec.readUInt32(entryIndex, offset); break;
    case 13: codec.readUInt32Array(entryIndex, limitIntervals, kMrvLimitIntervalCount); break;
    case 14: codec.readUInt32(entryIndex, includeStationInfo); break;
    case 15: codec.readUInt32(entryIndex, includeStationEvents); break;
    case 16: codec.readUInt32(entryIndex, includeChannelEvents); break;
    case 17: codec.readUInt32(entryIndex, includeStatistics); break;
    case 18: codec.readUInt32(entryIndex, compression); break;
    case 19: codec.readUInt32(entryIndex, uuidIndex); break;
    case 20: codec.readUInt32(entryIndex, streamData); break;
    case 21: codec.readString(entryIndex, decimalSeparator); break;
    // The one text with a reader of its own, because a single blank is a meaningful value here.
    case 22: readColumnSeparator(entryIndex, codec); break;
    case 23: codec.readString(entryIndex, errorValue); break;
    case 24: codec.readString(entryIndex, dateFormat); break;
    case 25: codec.readString(entryIndex, timeFormat); break;
    case 26: codec.readString(entryIndex, headerColumn); break;
    case 27: codec.readUInt32(entryIndex, useChannelNameNotId); break;
    case 28: codec.readUInt32(entryIndex, separateDateTime); break;
    case 29: codec.readUInt32(entryIndex, includeHeader); break;
    case 30: codec.readUInt32(entryIndex, useQuotes); break;
    // A number outside the known range is logged and changes nothing in the module.
    default: logUnknownParameter(entryIndex);
    }
}

void TMrvTxModule::readColumnSeparator(int entryIndex, const TMrvConfigFile &codec)
{
    // Reading texts drops trailing blanks, which would turn the blank separator into an empty text: the editor
    // would show it as its default and the next setup sent would carry no separator.
    QString text;
    // A failed read keeps the separator the module already has.
    if (!codec.readString(entryIndex, text))
        return;
    QByteArray raw;
    // The raw bytes are read only when the text came back empty. A stored blank gives an empty
    // text but a raw first byte of ' ' and becomes one blank again; several blanks also become
    // one. A text such as ";" skips this, and an entry without a leading blank stays empty.
    if (text.isEmpty() && codec.readByteArray(entryIndex, raw) && !raw.isEmpty() && raw.at(0) == ' ')
        text = QStringLiteral(" "); // the text was blanks only
    columnSeparator = text;
}

// Gives the table's name untranslated, so the result does not depend on the user's language. An
// unknown code is logged and gets the name in row kMlUiIndex, so the result is never empty.
QString TMrvTxModule::dataFormatKey(quint32 code)
{
    int i = uiIndexOf(code);
    if (i < 0) {
        logUnknownFormat(code);
        i = kMlUiIndex;
    }
    return QString::fromLatin1(kDataFormats[i].name);
}

QString TMrvTxModule::dataFormatName(quint32 code)
{
    // Fetched first because it carries the fallback and the logging for an unknown code. Such a
    // code has no row to look at below, so the key is returned as it is; FormatCsv has a row
    // marked as translated and goes through tr().
    const QString key = dataFormatKey(code);
    const int i = uiIndexOf(code);
    return i >= 0 && kDataFormats[i].translated ? tr(kDataFormats[i].name) : key;
}

// Gives the row to select in the editor's list, always one that exists. The module's own
// dataFormat is not touched by the fallback; an unknown code is replaced only if a caller stores
// the code of the selected row.
int TMrvTxModule::uiIndexFromDataFormat(quint32 code)
{
    const int i = uiIndexOf(code);
    if (i >= 0)
        return i;
    logUnknownFormat(code);
    return kMlUiIndex;
}

// The way back from a list row to a code. For a known code, going to the row and back gives the
// same code; an unknown one comes back as FormatMl.
quint32 TMrvTxModule::dataFormatFromUiIndex(int index)
{
    // With six rows, index 5 gives FormatZrxp, while 6 and -1 are logged and give FormatMl.
    if (index >= 0 && index < kDataFormatCount)
        return kDataFormats[index].code;
    logUnknownFormat(index);
    return FormatMl;
}
