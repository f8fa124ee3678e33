#include "treading.h"

#include "apphelpers.h"
#include "tstationrecordlink.h"

#include <QLocale>

TReading::TReading()
{
    clear();
}

void TReading::clear()
{
    active = false;
    name.clear();
    label.clear();
    value.clear();
    units.clear();
    quality.clear();
    alarmStatus.clear();
    rightDigits = -1;
    timestamp = QDateTime();
    isEvent = false;
}

bool TReading::isGood() const
{
    return timestamp.isValid()
        && (quality.compare(QLatin1String("G"), Qt::CaseInsensitive) == 0
            || quality.compare(QLatin1String("Good"), Qt::CaseInsensitive) == 0);
}

QString TReading::valueText() const
{
    return valueTextFor(TStationRecordLink::currentStationType());
}

QString TReading::valueTextFor(const QString &stationType) const
{
    QString text = value;
    if (rightDigits >= 0) {
        // A value that is not a number (a station's error text, "NAN", an empty field) is shown as received:
        // rounding it would put a made-up 0 on the dashboard.
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok)
            text = QLocale().toString(number, 'f', rightDigits);
    }
    if (!units.isEmpty())
        text += QLatin1Char(' ') + units;
    if (stationType == QLatin1String("Plovex lumeDax 1000"))
        return isGood() ? text : QStringLiteral("---");
    return text + (isGood() ? QStringLiteral(" G") : QStringLiteral(" ?"));
}

QString TReading::timestampText() const
{
    if (!timestamp.isValid())
        return QString();
    return appDateTimeText(timestamp);
}
