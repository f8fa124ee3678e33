/*
 * Presents the download format settings as properties a view can bind to, turning stored
 * characters and tokens into translated names and back. Getters open the scoped settings and ask
 * the shared readers; most setters hand the current and the new value to writeIfChanged and emit
 * only if it wrote. The two separator setters do their own checks, because each must be compared
 * with the other before anything is stored. A setter whose value affects another property signals
 * for that one too.
 */
#include "tdownloadformatoptionsdlg.h"

#include "apphelpers.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tdownloadcontext.h"
#include "tdownloadoptions.h"
#include "tlogstationinfo.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tusermessage.h"

#include <QCoreApplication>
#include <QSettings>

namespace {
// Each call gives a new owner. In settings().get() that temporary lives until the end of the full
// expression, so the raw pointer serves one reader call and must not be kept; methods that need it
// longer hold the owner in a local.
std::unique_ptr<QSettings> settings()
{
    return TAppSettings::scopedSettings();
}
} // namespace

TDownloadFormatOptionsDlg::TDownloadFormatOptionsDlg(QQuickItem *parent)
    : QQuickItem(parent)
{
}

bool TDownloadFormatOptionsDlg::writeIfChanged(const QString &key, const QVariant &current, const QVariant &value)
{
    // current is what the reader reports, so choosing a value the reader already gives for an
    // unset key leaves the key unset.
    if (current == value)
        return false;
    settings()->setValue(key, value);
    return true;
}

bool TDownloadFormatOptionsDlg::separateDateTime() const
{
    return TDownloadOptions::downloadSeparateDateTime(settings().get());
}

void TDownloadFormatOptionsDlg::setSeparateDateTime(bool value)
{
    if (writeIfChanged(QStringLiteral("DownloadSeparateDateTime"), separateDateTime(), value))
        emit separateDateTimeChanged();
}

QStringList TDownloadFormatOptionsDlg::dateFormats() const
{
    QStringList list{QStringLiteral("yyyyMMdd"),   QStringLiteral("yyyy/MM/dd"), QStringLiteral("dd/MM/yyyy"),
                     QStringLiteral("MM/dd/yyyy"), QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd-MM-yyyy"),
                     QStringLiteral("MM-dd-yyyy")};
    // Added only when it is not among the seven above, so the list has no duplicate.
    const QString own = appDateFormat();
    if (!list.contains(own))
        list << own;
    return list;
}

QString TDownloadFormatOptionsDlg::dateFormat() const
{
    return TAppSettings::downloadDateFormat(settings().get());
}

void TDownloadFormatOptionsDlg::setDateFormat(const QString &value)
{
    if (writeIfChanged(QStringLiteral("DownloadDateFormat"), dateFormat(), value))
        emit dateFormatChanged();
}

QStringList TDownloadFormatOptionsDlg::timeFormats() const
{
    return {QStringLiteral("hhmmss"), QStringLiteral("hh:mm:ss"), QStringLiteral("hh.mm.ss")};
}

QString TDownloadFormatOptionsDlg::timeFormat() const
{
    return TDownloadOptions::downloadTimeFormat(settings().get());
}

void TDownloadFormatOptionsDlg::setTimeFormat(const QString &value)
{
    if (writeIfChanged(QStringLiteral("DownloadTimeFormat"), timeFormat(), value))
        emit timeFormatChanged();
}

QStringList TDownloadFormatOptionsDlg::columnSeparators() const
{
    return {tr("Comma"), tr("Semi-colon"), tr("Space"), tr("Tab")};
}

// Compares with the translated names that columnSeparators() offers; a name that matches none of
// the first three ends up as the comma.
QChar TDownloadFormatOptionsDlg::separatorForName(const QString &name)
{
    if (name == tr("Semi-colon"))
        return QLatin1Char(';');
    if (name == tr("Space"))
        return QLatin1Char(' ');
    if (name == tr("Tab"))
        return QLatin1Char('\t');
    return QLatin1Char(',');
}

// Reverses separatorForName() for the four offered characters. Any other character also shows as
// Comma, so a stored '|' would read as Comma.
QString TDownloadFormatOptionsDlg::nameForSeparator(QChar c)
{
    if (c == QLatin1Char('\t'))
        return tr("Tab");
    if (c == QLatin1Char(' '))
        return tr("Space");
    if (c == QLatin1Char(';'))
        return tr("Semi-colon");
    return tr("Comma");
}

QString TDownloadFormatOptionsDlg::columnSeparator() const
{
    return nameForSeparator(TAppSettings::downloadFieldSeparator(settings().get()));
}

void TDownloadFormatOptionsDlg::refuseEqualSeparators()
{
    TUserMessage::show(tr("The column separator and the decimal separator cannot be the same character."),
                       TUserMessage::WarningIcon, tr("OK"));
}

void TDownloadFormatOptionsDlg::setColumnSeparator(const QString &name)
{
    auto s = settings();
    const QChar wanted = separatorForName(name);
    // Tested before the clash check, so choosing the current separator again neither warns nor
    // signals.
    if (wanted == TAppSettings::downloadFieldSeparator(s.get()))
        return;
    // With ',' as the decimal separator and ';' between columns, choosing Comma ends here and ';'
    // stays in force.
    if (wanted == TAppSettings::downloadDecimalSeparator(s.get())) {
        refuseEqualSeparators();
        emit columnSeparatorChanged(); // the view shows the stored separator again
        return;
    }
    s->setValue(QStringLiteral("DownloadFieldSeparator"), QString(wanted));
    emit columnSeparatorChanged();
}

QStringList TDownloadFormatOptionsDlg::decimalSeparators() const
{
    return {QStringLiteral("."), QStringLiteral(",")};
}

QString TDownloadFormatOptionsDlg::decimalSeparator() const
{
    return QString(TAppSettings::downloadDecimalSeparator(settings().get()));
}

void TDownloadFormatOptionsDlg::setDecimalSeparator(const QString &value)
{
    // at(0) below needs at least one character; only the first one is used.
    if (value.isEmpty())
        return;
    auto s = settings();
    const QChar wanted = value.at(0);
    if (wanted == TAppSettings::downloadDecimalSeparator(s.get()))
        return;
    // An unset column separator follows the decimal separator (";" beside ","), so only a stored one can clash.
    const QString storedField = s->value(QStringLiteral("DownloadFieldSeparator")).toString();
    if (!storedField.isEmpty() && storedField.at(0) == wanted) {
        refuseEqualSeparators();
        emit decimalSeparatorChanged();
        return;
    }
    s->setValue(QStringLiteral("DownloadDecimalSeparator"), QString(wanted));
    emit decimalSeparatorChanged();
    emit columnSeparatorChanged(); // an unset column separator follows it
}

QStringList TDownloadFormatOptionsDlg::errorValues() const
{
    return {QString(), QStringLiteral("---"), QStringLiteral("NAN")};
}

QString TDownloadFormatOptionsDlg::errorValue() const
{
    return TDownloadOptions::downloadErrorValue(settings().get());
}

void TDownloadFormatOptionsDlg::setErrorValue(const QString &value)
{
    if (writeIfChanged(QStringLiteral("DownloadErrorValue"), errorValue(), value))
        emit errorValueChanged();
}

QStringList TDownloadFormatOptionsDlg::optionalColumnValues() const
{
    return {tr("Station ID"), tr("UUID"), QString()};
}

QString TDownloadFormatOptionsDlg::optionalColumnValue() const
{
    // Tokens match in any letter case and show under translated names; other text comes back as
    // stored. Both station tokens share one name, so choosing Station ID over "<station(1,10)>"
    // replaces it with "<station>".
    const QString stored = TDownloadOptions::downloadOptionalColumnValue(settings().get());
    if (stored.compare(QLatin1String("<station>"), Qt::CaseInsensitive) == 0
        || stored.compare(QLatin1String("<station(1,10)>"), Qt::CaseInsensitive) == 0)
        return tr("Station ID");
    if (stored.compare(QLatin1String("<uuid>"), Qt::CaseInsensitive) == 0)
        return tr("UUID");
    return stored;
}

void TDownloadFormatOptionsDlg::setOptionalColumnValue(const QString &value)
{
    // The column takes at most 64 characters: a longer text is refused with the limit, never cut, and the field
    // shows the stored one again.
    if (value.size() > kMaxOptionalColumnLength) {
        // A text of 64 passes and one of 65 lands here. size() counts UTF-16 units, so some
        // symbols count as two.
        messageBox(tr("The optional column takes at most %1 characters; the text has %2. It was not changed.")
                       .arg(kMaxOptionalColumnLength)
                       .arg(value.size()),
                   TMessageDlg::WarningIcon, QCoreApplication::translate("QObject", "OK"));
        emit optionalColumnValueChanged();
        return;
    }
    // The settings keep a token instead of the shown name, so the choice survives a change of
    // language. The translated and the English name are both accepted; other text is stored as
    // typed.
    QString token = value;
    if (value.compare(tr("Station ID"), Qt::CaseInsensitive) == 0
        || value.compare(QLatin1String("Station ID"), Qt::CaseInsensitive) == 0)
        token = QStringLiteral("<station>");
    else if (value.compare(tr("UUID"), Qt::CaseInsensitive) == 0
             || value.compare(QLatin1String("UUID"), Qt::CaseInsensitive) == 0)
        token = QStringLiteral("<uuid>");
    // Compares with the raw stored text because optionalColumnValue() returns the shown name:
    // "Station ID" never equals "<station>", so the same choice would be written again each time.
    if (writeIfChanged(QStringLiteral("DownloadOptionalColumnValue"),
                       TDownloadOptions::downloadOptionalColumnValue(settings().get()), token))
        emit optionalColumnValueChanged();
}

bool TDownloadFormatOptionsDlg::useChannelNameNotId() const
{
    return TDownloadOptions::downloadUseChannelNameNotId(settings().get());
}

void TDownloadFormatOptionsDlg::setUseChannelNameNotId(bool value)
{
    if (writeIfChanged(QStringLiteral("DownloadUseChannelNameNotId"), useChannelNameNotId(), value))
        emit useChannelNameNotIdChanged();
}

bool TDownloadFormatOptionsDlg::separateDataAndEvents() const
{
    return TDownloadOptions::downloadSeparateDataAndEvents(settings().get());
}

void TDownloadFormatOptionsDlg::setSeparateDataAndEvents(bool value)
{
    if (!writeIfChanged(QStringLiteral("DownloadSeparateDataAndEvents"), separateDataAndEvents(), value))
        return;
    emit separateDataAndEventsChanged();
    emit flagEventsChanged(); // flags read false while events go to their own file
}

bool TDownloadFormatOptionsDlg::supportsFlagEvents() const
{
    // Both the default record's station type and the current station's log format and firmware
    // must qualify.
    if (!TDownloadOptions::isQv3ClassType(TCmdClient::defaultRecord().stationType))
        return false;
    const TLogStationInfo &info = TLogStationInfo::of(TDownloadContext::station());
    return info.isStandardCsvLogFormat()
           && TLogStationInfo::supportsFlaggedEvents(info.firmwareVersion());
}

bool TDownloadFormatOptionsDlg::flagEvents() const
{
    auto s = settings();
    // Separate events only mask the stored flag; a stored true shows again once they are switched
    // off.
    return TDownloadOptions::downloadFlagEvents(s.get()) && !TDownloadOptions::downloadSeparateDataAndEvents(s.get());
}

void TDownloadFormatOptionsDlg::setFlagEvents(bool value)
{
    // Compares with the stored flag, not flagEvents(). With separate events and a stored true,
    // flagEvents() already gives false, so setting false would write nothing and the true would
    // come back later.
    if (writeIfChanged(QStringLiteral("DownloadFlagEvents"), TDownloadOptions::downloadFlagEvents(settings().get()),
                       value))
        emit flagEventsChanged();
}
