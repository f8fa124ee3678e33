#pragma once

#include <QString>

class QObject;
class TNonDefaultsSetup;

// What the small setup dialogs of the QV3 family (IP whitelist, general-purpose variables) share: the current
// station's setup store, read afresh at every use, and a write that tells the open device page when a pending
// change came or went, so that its sync indicator follows. Main thread.
class TQV3SetupAccess
{
public:
    // The current station's setup store; null without a current key and value station.
    static TNonDefaultsSetup *store();
    // The key's program value; empty without a store.
    static QString value(const QString &key);
    // Stores the value (setOnOff for on/off keys); when the stored value changed, the device page's syncChanged()
    // is emitted and true returned. False when nothing changed (equal by the key's kind) or there is no store.
    static bool write(const QString &key, const QString &value, QObject *deviceView);
    static bool writeOnOff(const QString &key, bool on, QObject *deviceView);
};
