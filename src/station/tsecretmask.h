#pragma once

#include <QString>

#include <functional>

// The one place where secret setup values (passwords, passphrases, PINs) are hidden before they reach a log
// line, the I/O history, a difference text or an export meant for people. Stored setups and the commands sent to
// the station keep the values: the station needs them.
//
// Which keys are secret: a key whose words include PASSWORD, PASSWD, PASSPHRASE, PASSCODE or PIN always is; the
// current station's schema adds its own through the installed key source (the non-defaults station installs its
// setup store's list while it lives). Main thread.
class TSecretMask
{
public:
    using KeySource = std::function<bool(const QString &upperKey)>;

    // What a secret value is shown as. Always the same length, so the mask tells nothing about the value.
    static QString maskedText();

    // The value itself, or the mask when it is secret. An empty secret stays empty: there is nothing to hide
    // and "not set" is worth seeing.
    static QString maskValue(const QString &value, bool secret);

    // Whether the key's words name a secret (the rule that holds for every family).
    static bool isSecretKeyName(const QString &upperKey);

    // The key of a setting line, given the text before its first "=": from the first "!" on when there is one
    // (a prompt or other text in front, as in ">!WIFI PASSPHRASE=", is no part of it), every "!" removed,
    // trimmed and upper-cased. Empty when there is no key.
    static QString settingKey(const QString &head);

    // A setup or change line ("!KEY=value", with or without the "!"): the value part masked when isSecretKey
    // answers true for its settingKey. Lines without a key are returned as they are.
    static QString maskSetupLine(const QString &line, const KeySource &isSecretKey);

    // The current station's secret keys, for texts that pass by without a setup store at hand (the I/O history,
    // the command client's log). The installer removes its source (an empty function) before it goes away.
    static void installKeySource(KeySource source);
    static bool isSecretKey(const QString &key);
    // Every line of a command or reply text ("!KEY=value" lines, separated by CR and/or LF) with secret values
    // masked by isSecretKey; line ends are kept.
    static QString maskCommandText(const QString &text);
};
