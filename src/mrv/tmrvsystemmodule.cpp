/*
 * Carries the station-wide settings between memory, the configuration file and the texts shown for
 * them. setDefaults fills every field, readParameter then replaces one field a call, and serialize
 * writes them out in the order of the same parameter numbers. differsFrom decides whether two
 * modules differ, while differencesText words the differences line by line. The position stays one
 * text in memory, and its longitude and latitude are cut from it at each request.
 */
#include "tmrvsystemmodule.h"

#include "mrvtexts.h"
#include "tappsettings.h"

#include <QCoreApplication>
#include <QLocale>

#include <limits>

namespace {

// Must match the separator written in setDefaults ("0\r0"), or positionPart would find one part
// instead of two and fall back to "0.0".
constexpr QChar kLineSeparator = QLatin1Char('\r');

// Exactly UuidCount texts: the file and the pages rely on three.
QStringList threeUuids(const QStringList &uuids)
{
    // mid drops what exceeds the count and the loop pads what is short: one UUID comes back with
    // two empty texts after it.
    QStringList out = uuids.mid(0, TMrvSystemModule::UuidCount);
    while (out.size() < TMrvSystemModule::UuidCount)
        out.append(QString());
    return out;
}

QString backupFormatText(quint32 format)
{
    // mrvBackupFormatText takes an int; a value beyond it (only from a damaged file) shows unsigned.
    return format <= quint32(std::numeric_limits<int>::max()) ? mrvBackupFormatText(int(format))
                                                              : TMrvModule::numberText(format);
}

} // namespace

TMrvSystemModule::TMrvSystemModule()
    : TMrvModule(FunctionCode)
{
    setDefaults();
}

quint32 TMrvSystemModule::languageFromCode(const QString &languageCode)
{
    if (languageCode == QLatin1String("de"))
        return LanguageGerman;
    if (languageCode == QLatin1String("fr"))
        return LanguageFrench;
    if (languageCode == QLatin1String("es"))
        return LanguageSpanish;
    return LanguageEnglish;
}

QString TMrvSystemModule::languageText(qint64 language)
{
    switch (language) {
    case LanguageGerman: return QCoreApplication::translate("QObject", "German");
    case LanguageEnglish: return QCoreApplication::translate("QObject", "English");
    case LanguageFrench: return QCoreApplication::translate("QObject", "French");
    case LanguageSpanish: return QCoreApplication::translate("QObject", "Spanish");
    default: return QCoreApplication::translate("QObject", "Unknown");
    }
}

void TMrvSystemModule::setDefaults()
{
    setDefaultVariant();
    number = QStringLiteral("0000000001");
    name = QStringLiteral("lumeDax 1000 1");
    // The language the program runs in, which the application sets at start-up before any setup exists.
    language = languageFromCode(TAppSettings::currentLanguageCode());
    timezone = 0;
    europeanDst = 0;
    // Built from a count and a character because the literal "\0" would end at its first byte and
    // give an empty array instead of one zero byte.
    password = QByteArray(1, '\0');
    backupTx = 0;
    backupFormat = 1;
    // Shows as "0/0", while a position that cannot be split in two shows "0.0" for each half.
    position = QStringLiteral("0\r0");
    uuids = threeUuids({});
}

TMrvModule *TMrvSystemModule::newInstance() const
{
    return new TMrvSystemModule;
}

bool TMrvSystemModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvSystemModule>(other);
    // Without a system module to compare with, the two count as different, yet differencesText
    // gives no lines.
    if (!o)
        return true;
    // The name is compared as typed: the logger keeps and reports it so, and a change of case alone is a change.
    return number != o->number || name != o->name || language != o->language
        || timezone != o->timezone || europeanDst != o->europeanDst || password != o->password
        || backupTx != o->backupTx || backupFormat != o->backupFormat
        || position.compare(o->position, Qt::CaseInsensitive) != 0 || uuids != o->uuids;
}

QStringList TMrvSystemModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvSystemModule>(other);
    if (!o)
        return {};
    QStringList lines;
    if (number != o->number)
        lines << differenceLine(QCoreApplication::translate("QObject", "Number:"), number, o->number);
    if (name != o->name)
        lines << differenceLine(QCoreApplication::translate("QObject", "Name:"), elidedText(name),
                                elidedText(o->name));
    if (language != o->language)
        lines << differenceLine(QCoreApplication::translate("QObject", "Language:"), languageText(language),
                                languageText(o->language));
    if (timezone != o->timezone)
        lines << differenceLine(QCoreApplication::translate("QObject", "Timezone:"), numberText(timezone),
                                numberText(o->timezone));
    if (europeanDst != o->europeanDst)
        lines << differenceLine(QCoreApplication::translate("QObject", "European DST:"), switchText(europeanDst),
                                switchText(o->europeanDst));
    // The password digest is a secret: only that it differs.
    if (password != o->password)
        lines << QCoreApplication::translate("QObject", "Password:") + QLatin1String(" differs");
    if (backupTx != o->backupTx)
        lines << differenceLine(QCoreApplication::translate("QObject", "Backup tx:"), numberText(backupTx),
                                numberText(o->backupTx));
    if (backupFormat != o->backupFormat)
        lines << differenceLine(QCoreApplication::translate("QObject", "Backup tx format:"),
                                backupFormatText(backupFormat), backupFormatText(o->backupFormat));
    if (position != o->position)
        lines << differenceLine(QCoreApplication::translate("QObject", "Lat/Lon:"), latLonText(), o->latLonText());
    // value() gives an empty text past the end, so a shorter list is not read out of range. The
    // label counts from 1: index 2 is shown as UUID 3.
    for (int i = 0; i < UuidCount; ++i) {
        if (uuids.value(i) != o->uuids.value(i))
            lines << differenceLine(QCoreApplication::translate("QObject", "UUID"), i + 1, uuids.value(i),
                                    o->uuids.value(i));
    }
    return withHeader(headerText(), lines);
}

void TMrvSystemModule::serialize(TMrvConfigFile &codec)
{
    // No write names its parameter number, so the order must match the cases in readParameter: the
    // variant is 1, number is the first write after it and so 2, and uuids, the tenth, is 11.
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeString(number, NumberMaxLength, entry);
    codec.writeString(name, NameMaxLength, entry);
    codec.writeUInt32(language, entry);
    // Signed, unlike its neighbours, because offsets west of UTC are negative.
    codec.writeInt32(timezone, entry);
    codec.writeUInt32(europeanDst, entry);
    codec.writeByteArray(password, entry);
    codec.writeUInt32(backupTx, entry);
    codec.writeUInt32(backupFormat, entry);
    codec.writeString(position, -1, entry);
    // uuids is a public field of free length, so it is brought to three texts again before
    // writing.
    codec.writeStringList(threeUuids(uuids), entry);
}

void TMrvSystemModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    // Each call touches one field at most. A parameter the file lacks therefore leaves its field
    // as it was, which is the default in a new module, and an unknown number is only logged.
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readString(entryIndex, number); break;
    case 3: codec.readString(entryIndex, name); break;
    case 4: codec.readUInt32(entryIndex, language); break;
    case 5: codec.readInt32(entryIndex, timezone); break;
    case 6: codec.readUInt32(entryIndex, europeanDst); break;
    case 7: codec.readByteArray(entryIndex, password); break;
    case 8: codec.readUInt32(entryIndex, backupTx); break;
    case 9: codec.readUInt32(entryIndex, backupFormat); break;
    case 10: codec.readString(entryIndex, position); break;
    case 11: codec.readStringList(entryIndex, uuids, UuidCount); break;
    default: logUnknownParameter(entryIndex);
    }
}

QString TMrvSystemModule::positionPart(int part, bool localized) const
{
    // Empty parts are kept so that "8.5\r" still counts as two parts, with an empty latitude;
    // dropping them would leave one part and turn the longitude into "0.0" as well.
    const QStringList parts = position.split(kLineSeparator, Qt::KeepEmptyParts);
    QString text = parts.size() == 2 ? parts.at(part) : QStringLiteral("0.0");
    // Changes only the returned copy; position itself keeps the "." that the file uses.
    if (localized)
        text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

QString TMrvSystemModule::longitudeText(bool localized) const
{
    return positionPart(0, localized);
}

QString TMrvSystemModule::latitudeText(bool localized) const
{
    return positionPart(1, localized);
}

QString TMrvSystemModule::latLonText() const
{
    // The order is turned round here: a stored "8.5\r47.2" reads "47.2/8.5" where the locale has a
    // decimal point.
    return latitudeText(true) + QLatin1Char('/') + longitudeText(true);
}

QString mrvTimezoneText(qint32 minutes)
{
    // In 64 bits, so that the smallest 32-bit value has an absolute value too.
    const qint64 magnitude = qAbs(qint64(minutes));
    const QChar zero(QLatin1Char('0'));
    // The sign comes from minutes, not from the hours, which are 0 for offsets below one hour: -30
    // gives magnitude 30, hours 00 and minutes 30, so "-00:30".
    return QStringLiteral("%1%2:%3")
        .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 60, 2, 10, zero)
        .arg(magnitude % 60, 2, 10, zero);
}
