#pragma once

#include <QString>

// What the user is told when the link to the station fails in the middle of a setup send: how far the setup
// got, in the words every family's send uses, so that the technician knows whether the station kept its own
// setup, holds part of the new one, or got all of it without confirming. Texts translated in the context
// "TSetupSendLoss". Plain functions; main thread.
class TSetupSendLoss
{
public:
    enum class Unit { Bytes, Lines };

    // Nothing of the setup reached the station.
    static QString nothingSent();
    // The send broke off after sent of total bytes (a file, as written), or after the station had confirmed sent of
    // total lines (setting by setting: a line written but not yet answered may or may not have been taken).
    static QString partlySent(qint64 sent, qint64 total, Unit unit);
    // Everything went out; the link failed while the station applied the setup (a file it installs).
    static QString sentWhileApplying();
    // Everything went out; the link failed while the station's setup was read back to confirm it.
    static QString sentNotConfirmed();
    // what, then the cause the link gave (when there is one) on a paragraph of its own.
    static QString withReason(const QString &what, const QString &reason);
};
