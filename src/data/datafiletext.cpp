#include "datafiletext.h"

#include "tplatforminfo.h"

QString dataFileLineEnd()
{
    return (TPlatformInfo::isiOS() || TPlatformInfo::isOSX()) ? QStringLiteral("\n") : QStringLiteral("\r\n");
}

QString csvField(const QString &text, const QString &separator)
{
    const bool quote = (!separator.isEmpty() && text.contains(separator)) || text.contains(QLatin1Char('"'))
                       || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString formatDataValue(const QString &value, bool good, const QString &decimalSeparator, const QString &errorValue)
{
    QString result = value;
    if (!decimalSeparator.isEmpty() && decimalSeparator.at(0) != QLatin1Char('.'))
        result.replace(QLatin1Char('.'), decimalSeparator.left(1));
    if (!good && !errorValue.isEmpty())
        result = errorValue;
    return result;
}
