/*
 * Shortens texts to a given length and maps backup format codes to their names.
 */
#include "mrvtexts.h"

QString mrvElideText(const QString &text, unsigned maxLength)
{
    constexpr unsigned kEllipsisLength = 3;
    // Limits up to 3 leave here, so the unsigned subtraction below cannot wrap; at 20, a
    // 25-character text keeps 17 characters plus the dots.
    if (maxLength <= kEllipsisLength || unsigned(text.size()) <= maxLength)
        return text;
    return text.left(int(maxLength - kEllipsisLength)) + QLatin1String("...");
}

const QStringList &mrvBackupFormats()
{
    static const QStringList formats{QStringLiteral("XML"), QStringLiteral("BIN"), QStringLiteral("Both")};
    return formats;
}

QString mrvBackupFormatText(int format)
{
    const QStringList &formats = mrvBackupFormats();
    return format >= 0 && format < formats.size() ? formats.at(format) : QString::number(format);
}
