#include "tsecretmask.h"

QString TSecretMask::maskedText()
{
    return QStringLiteral("********");
}

QString TSecretMask::maskValue(const QString &value, bool secret)
{
    return (secret && !value.isEmpty()) ? maskedText() : value;
}

QString TSecretMask::maskSetupLine(const QString &line, const std::function<bool(const QString &)> &isSecretKey)
{
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 1 || !isSecretKey)
        return line;
    QString key = line.left(eq).toUpper();
    key.remove(QLatin1Char('!'));
    key = key.trimmed();
    if (key.isEmpty() || !isSecretKey(key))
        return line;
    // Keep a line end the value carried, so a masked line still looks like a line of its text.
    const QString rest = line.mid(eq + 1);
    int end = rest.size();
    while (end > 0 && (rest.at(end - 1) == QLatin1Char('\r') || rest.at(end - 1) == QLatin1Char('\n')))
        --end;
    return line.left(eq + 1) + maskValue(rest.left(end), true) + rest.mid(end);
}
