/*
 * Supplies what the logger module classes share: taking category and variant from the catalogue,
 * starting a module's output, and building the text of difference lines. The function code is the
 * key throughout, since kind, channel membership, header and log message are looked up from it on
 * each call rather than stored. Secrets gathered through keepSecretAsRead are handed to the codec
 * when beginSerialize runs, so they must be in place before a module is written. The text helpers
 * are static and touch no module state.
 */
#include "tmrvmodule.h"

#include "mrvtexts.h"
#include "tmrvintervaltable.h"
#include "tmrvmodulecatalogue.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcMrvModule, "quillmar.mrv")

} // namespace

TMrvModule::TMrvModule(quint32 code)
    : functionCode(code)
{
    const TMrvModuleKind *k = TMrvModuleCatalogue::kind(code);
    // Q_ASSERT_X vanishes in builds without assertions; the test below then leaves category 0 and
    // variant 1 for an unknown code instead of dereferencing null.
    Q_ASSERT_X(k, "TMrvModule", "function code outside the module catalogue");
    if (k) {
        category = k->category;
        variant = k->defaultVariant;
    }
}

TMrvModule::~TMrvModule() = default;

const TMrvModuleKind *TMrvModule::kind() const
{
    return TMrvModuleCatalogue::kind(functionCode);
}

bool TMrvModule::isInChannel() const
{
    return TMrvModuleCatalogue::isInChannel(functionCode);
}

void TMrvModule::setDefaultVariant()
{
    const TMrvModuleKind *k = kind();
    variant = k ? k->defaultVariant : 1;
}

void TMrvModule::keepSecretAsRead(const TMrvScrambledText &secret)
{
    // A linear scan by parameter number keeps the list free of duplicates; a replaced secret stays
    // at its old position.
    for (TMrvScrambledText &kept : secretsAsRead) {
        if (kept.paramNumber == secret.paramNumber) {
            kept = secret;
            return;
        }
    }
    secretsAsRead.append(secret);
}

TMrvParamEntry TMrvModule::beginSerialize(TMrvConfigFile &codec) const
{
    // Passes the address of the member list, not a copy, and does so before the first value is
    // written.
    codec.setSecretsAsRead(&secretsAsRead);
    if (!isInChannel()) {
        TMrvModuleRecord record;
        record.category = category;
        record.functionCode = functionCode;
        record.instance = codec.nextInstance(functionCode);
        codec.addModuleRecord(record);
    }
    TMrvParamEntry entry = codec.beginModule(functionCode);
    codec.writeUInt32(variant, entry);
    return entry;
}

void TMrvModule::logUnknownParameter(int entryIndex) const
{
    const TMrvModuleKind *k = kind();
    const char *message = k ? k->unknownParameterMessage : "Unrecognized parameter, index";
    qCDebug(lcMrvModule).noquote() << message << entryIndex;
}

QString TMrvModule::headerText(const QString &arg) const
{
    const TMrvModuleKind *k = kind();
    if (!k || !k->header)
        return QString();
    QString header = QCoreApplication::translate("QObject", k->header);
    // QString::arg warns at run time when the text has no place marker, so headers without one
    // skip it.
    if (header.contains(QLatin1String("%1")))
        header = header.arg(arg);
    return header;
}

QString TMrvModule::differenceLine(const QString &label, const QString &programValue, const QString &stationValue)
{
    // Trailing blanks are skipped only for the colon test; the label itself is output unchanged,
    // so "Server type: " yields two blanks before "Quillmar".
    int end = label.size();
    while (end > 0 && label.at(end - 1) == QLatin1Char(' '))
        --end;
    const bool colon = end > 0 && label.at(end - 1) == QLatin1Char(':');
    return label + (colon ? QLatin1String(" Quillmar = ") : QLatin1String(": Quillmar = ")) + programValue
        + QLatin1String(", Station = ") + stationValue;
}

QString TMrvModule::differenceLine(const QString &label, int index, const QString &programValue,
                                   const QString &stationValue)
{
    // The label now ends in a digit, so the colon form of the separator always follows the index.
    return differenceLine(label + QLatin1Char(' ') + QString::number(index), programValue, stationValue);
}

QStringList TMrvModule::withHeader(const QString &header, const QStringList &lines)
{
    if (lines.isEmpty())
        return {};
    QStringList result;
    result.reserve(lines.size() + 2);
    result << header << lines << QString();
    return result;
}

QString TMrvModule::elidedText(const QString &text)
{
    return mrvElideText(text, DiffElideLength);
}

QString TMrvModule::numberText(quint32 value)
{
    return QString::number(value);
}

QString TMrvModule::numberText(qint32 value)
{
    return QString::number(value);
}

QString TMrvModule::floatText(float value, int precision)
{
    return QString::number(double(value), 'g', precision);
}

QString TMrvModule::localeFloatText(float value, int precision)
{
    return QStringLiteral("%L1").arg(double(value), 0, 'g', precision);
}

QString TMrvModule::switchText(quint32 value)
{
    return value != 0 ? QCoreApplication::translate("QObject", "ON") : QCoreApplication::translate("QObject", "OFF");
}

QString TMrvModule::durationText(quint32 seconds)
{
    // From the seconds themselves rather than through milliseconds in an int, which would wrap for
    // durations above 596 hours.
    const quint32 hours = seconds / 3600;
    const quint32 minutes = (seconds / 60) % 60;
    const quint32 secs = seconds % 60;
    const QChar zero(QLatin1Char('0'));
    // Two digits is a minimum width: 90061 gives 25, 1 and 1, hence "25:01:01", while 360000 gives
    // "100:00:00".
    return QStringLiteral("%1:%2:%3").arg(hours, 2, 10, zero).arg(minutes, 2, 10, zero).arg(secs, 2, 10, zero);
}

QString TMrvModule::intervalText(quint32 seconds)
{
    return mrvSamplingIntervals().text(seconds);
}

QString TMrvModule::choiceText(const QStringList &choices, qint64 value)
{
    // The range is checked in 64 bits before narrowing to int, so a large unsigned value cannot
    // wrap into a valid index.
    if (value >= 0 && value < choices.size())
        return choices.at(int(value));
    return QString::number(value);
}
