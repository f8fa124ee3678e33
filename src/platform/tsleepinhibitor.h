#pragma once

#include <QString>

// Keeps the desktop session from idling into screen saver or sleep while long transfers run, through the
// freedesktop ScreenSaver service on the session bus. Without a session bus or the service it logs and does
// nothing. One process-wide state, like a phone's idle-timer flag: the last call wins. Main thread only.
class TSleepInhibitor
{
public:
    // true: inhibit (once; repeated calls keep the one inhibition); false: release it.
    static void setInhibited(bool on, const QString &reason);
    static bool isInhibited();
};
