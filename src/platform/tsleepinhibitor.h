#pragma once

#include <QString>

// Keeps the desktop session from idling into screen saver or sleep while long transfers run, through the
// freedesktop ScreenSaver service on the session bus. Without a session bus or the service it logs and does
// nothing. One process-wide state, like a phone's idle-timer flag: the last call wins. The calls never block
// the caller: the inhibition is asked for asynchronously, and a release that comes before the answer is
// carried out when the answer arrives. Main thread only.
class TSleepInhibitor
{
public:
    // true: inhibit (repeated calls keep the one inhibition); false: release it.
    static void setInhibited(bool on, const QString &reason);
    // What was last asked for.
    static bool isInhibited();

    // Seam for tests: the name of a QDBusConnection to use instead of the session bus (empty: session bus).
    static void setConnectionName(const QString &name);
};
