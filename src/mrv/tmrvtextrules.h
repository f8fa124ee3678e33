#pragma once

#include <QString>

#include <optional>

// The rules by which the MRV communication editors take a typed text, the same that their pages' fields hold
// while typing: a text longer than its field, or holding a character its field does not offer, is refused whole
// (never cut), so the stored value stays.
// Plain functions, any thread.
class TMrvTextRules
{
public:
    enum class Chars {
        Digits,          // "0" to "9" (PIN, carrier code)
        PhoneNumber,     // an optional leading "+", then digits
        LettersDigits,   // ASCII letters and digits (SMS passwords)
        Printable,       // blank to "~" and the Latin-1 characters 0xA1 to 0xFF (passwords, additional text)
        DialString,      // "+", digits, "#", "*", "," and ";" (a network access string)
        HostName,        // ".", ",", "-", ASCII letters and digits (proxy address)
        SingleLine,      // Latin-1 but its control characters: no CR, LF, NUL or the like, and nothing the
                         // file cannot hold (APN, provider, names)
    };

    // The text as the field takes it; nothing when it has more than maxLength characters (maxLength < 0: no
    // limit) or a character of the text is not one of chars.
    static std::optional<QString> take(const QString &text, Chars chars, int maxLength);

    // Whether every character of the text is one of chars (the length not considered).
    static bool allowed(const QString &text, Chars chars);

    // The port a proxy can have: the value clamped to 1..65535.
    static int clampPort(int port);
};
