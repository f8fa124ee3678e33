/*
 * Builds the text pieces of a delimited data file: the line ending, the quoted fields and the
 * formatted values. csvField() and appendCsvField() go through the same quoting test and the same
 * quoting loop, so both give the same text for a field.
 */
#include "datafiletext.h"

#include "tplatforminfo.h"

QString dataFileLineEnd()
{
    return (TPlatformInfo::isiOS() || TPlatformInfo::isOSX()) ? QStringLiteral("\n") : QStringLiteral("\r\n");
}

namespace {
bool needsQuotes(const QString &text, const QString &separator)
{
    // A one-character separator needs a single pass over the text; an empty or longer one takes
    // the searches below.
    if (separator.size() == 1) {
        const QChar sep = separator.at(0);
        for (const QChar c : text) {
            if (c == sep || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                return true;
        }
        return false;
    }
    // contains() is true for an empty string, so without the isEmpty() test an empty separator
    // would quote every field.
    return (!separator.isEmpty() && text.contains(separator)) || text.contains(QLatin1Char('"'))
           || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}
} // namespace

QString csvField(const QString &text, const QString &separator)
{
    if (!needsQuotes(text, separator))
        return text;
    QString quoted;
    appendCsvField(quoted, text, separator);
    return quoted;
}

void appendCsvField(QString &line, const QString &text, const QString &separator)
{
    if (!needsQuotes(text, separator)) {
        line += text;
        return;
    }
    line += QLatin1Char('"');
    // Doubling the inner quotes turns a"b into "a""b".
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            line += QLatin1Char('"');
        line += c;
    }
    line += QLatin1Char('"');
}

QString formatDataValue(const QString &value, bool good, const QString &decimalSeparator, const QString &errorValue)
{
    QString result = value;
    // Only the first character of the decimal separator counts: with "," the value 12.5 becomes
    // 12,5.
    if (!decimalSeparator.isEmpty() && decimalSeparator.at(0) != QLatin1Char('.'))
        result.replace(QLatin1Char('.'), decimalSeparator.left(1));
    // Done after the replacement, so the error value keeps its own dots.
    if (!good && !errorValue.isEmpty())
        result = errorValue;
    return result;
}
