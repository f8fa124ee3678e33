#pragma once

#include <QString>

#include <functional>

// The one place where secret setup values (passwords, passphrases, PINs) are hidden before they reach a log
// line, the I/O history, a difference text or an export meant for people. Stored setups and the commands sent to
// the station keep the values: the station needs them.
class TSecretMask
{
public:
    // What a secret value is shown as. Always the same length, so the mask tells nothing about the value.
    static QString maskedText();

    // The value itself, or the mask when it is secret. An empty secret stays empty: there is nothing to hide
    // and "not set" is worth seeing.
    static QString maskValue(const QString &value, bool secret);

    // A setup or change line ("!KEY=value", with or without the "!"): the value part masked when isSecretKey
    // answers true for the upper-cased key. Lines without a key are returned as they are.
    static QString maskSetupLine(const QString &line, const std::function<bool(const QString &key)> &isSecretKey);
};
