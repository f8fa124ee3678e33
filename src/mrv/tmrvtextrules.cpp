/*
 * Decides character by character whether a typed text fits its field. take checks the length, then
 * leaves the characters to allowed, which asks charAllowed with each character's position. An
 * empty text passes every character set.
 */
#include "tmrvtextrules.h"

#include <algorithm>

namespace {

bool isAsciiLetterOrDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool charAllowed(QChar c, int position, TMrvTextRules::Chars chars)
{
    using Chars = TMrvTextRules::Chars;
    const ushort u = c.unicode();
    switch (chars) {
    case Chars::Digits:
        return isDigit(c);
    case Chars::PhoneNumber:
        // The position matters only here: "+49" passes, "4+9" does not.
        return isDigit(c) || (position == 0 && u == '+');
    case Chars::LettersDigits:
        return isAsciiLetterOrDigit(c);
    case Chars::Printable:
        // Leaves out 0x7F to 0xA0, and with it the no-break space 0xA0, which SingleLine accepts.
        return (u >= 0x20 && u <= 0x7E) || (u >= 0xA1 && u <= 0xFF);
    case Chars::DialString:
        return isDigit(c) || u == '+' || u == '#' || u == '*' || u == ',' || u == ';';
    case Chars::HostName:
        return isAsciiLetterOrDigit(c) || u == '.' || u == ',' || u == '-';
    case Chars::SingleLine:
        // The file holds one Latin-1 byte a character: anything beyond would reach the logger as "?".
        return u >= 0x20 && u <= 0xFF && u != 0x7F && !(u >= 0x80 && u < 0xA0);
    }
    return false;
}

} // namespace

bool TMrvTextRules::allowed(const QString &text, Chars chars)
{
    for (int i = 0; i < text.size(); ++i) {
        if (!charAllowed(text.at(i), i, chars))
            return false;
    }
    return true;
}

std::optional<QString> TMrvTextRules::take(const QString &text, Chars chars, int maxLength)
{
    if ((maxLength >= 0 && text.size() > maxLength) || !allowed(text, chars))
        return std::nullopt;
    return text;
}

int TMrvTextRules::clampPort(int port)
{
    // Out-of-range ports move to the nearest limit: 0 becomes 1, 70000 becomes 65535.
    return std::clamp(port, 1, 65535);
}
