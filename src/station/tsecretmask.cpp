/*
 * Masks secret values in complete texts: maskCommandText cuts at line ends, maskSetupLine takes
 * the key before the first "=", and isSecretKey tests it against fixed words and then the
 * installed key source. That source is one function shared by the whole process, so a new
 * installation replaces the former.
 */
#include "tsecretmask.h"

#include <QRegularExpression>

namespace {

TSecretMask::KeySource &keySource()
{
    static TSecretMask::KeySource source;
    return source;
}

} // namespace

QString TSecretMask::maskedText()
{
    return QStringLiteral("********");
}

QString TSecretMask::maskValue(const QString &value, bool secret)
{
    return (secret && !value.isEmpty()) ? maskedText() : value;
}

bool TSecretMask::isSecretKeyName(const QString &upperKey)
{
    // The \b borders match whole words only: "WIFI PIN" is secret, "PING" is not. The pattern is
    // case-sensitive, so the key must arrive in upper case.
    static const QRegularExpression secretWord(
        QStringLiteral("\\b(PASSWORD|PASSWD|PASSPHRASE|PASSCODE|PIN)\\b"));
    return secretWord.match(upperKey).hasMatch();
}

QString TSecretMask::settingKey(const QString &head)
{
    const int bang = head.indexOf(QLatin1Char('!'));
    QString key = bang < 0 ? head : head.mid(bang);
    key.remove(QLatin1Char('!'));
    return key.trimmed().toUpper();
}

QString TSecretMask::maskSetupLine(const QString &line, const KeySource &isSecret)
{
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 1 || !isSecret)
        return line;
    const QString key = settingKey(line.left(eq));
    if (key.isEmpty() || !isSecret(key))
        return line;
    // Keep a line end the value carried, so a masked line still looks like a line of its text.
    const QString rest = line.mid(eq + 1);
    // For "!PIN=12\r\n", end drops from 4 to 2 and the result is "!PIN=********\r\n". A value of
    // line ends alone shrinks to empty and gets no mask.
    int end = rest.size();
    while (end > 0 && (rest.at(end - 1) == QLatin1Char('\r') || rest.at(end - 1) == QLatin1Char('\n')))
        --end;
    return line.left(eq + 1) + maskValue(rest.left(end), true) + rest.mid(end);
}

void TSecretMask::installKeySource(KeySource source)
{
    keySource() = std::move(source);
}

bool TSecretMask::isSecretKey(const QString &key)
{
    const QString upper = key.toUpper().trimmed();
    if (isSecretKeyName(upper))
        return true;
    // Calling an empty std::function throws, so the source is tested first.
    return keySource() && keySource()(upper);
}

QString TSecretMask::maskCommandText(const QString &text)
{
    static const QRegularExpression lineEnds(QStringLiteral("[\r\n]+"));
    QString out;
    int start = 0;
    QRegularExpressionMatchIterator it = lineEnds.globalMatch(text);
    const KeySource secret = [](const QString &key) { return isSecretKey(key); };
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += maskSetupLine(text.mid(start, m.capturedStart() - start), secret) + m.captured();
        start = m.capturedEnd();
    }
    // Handles the text after the last line end, or the whole text when it has none.
    out += maskSetupLine(text.mid(start), secret);
    return out;
}
