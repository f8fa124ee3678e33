#pragma once

#include "tqv3radiodiags.h"

// The Iridium diagnostics dialog (QV3IridiumDiagsDlg.qml): polls "!STATUS IRIDIUM", charts "Iridium signal: n/max"
// and asks the station to check for incoming messages ("!IRIDIUM MSG CHECK") between two polls.
class TQv3IridiumDiags : public TQV3RadioDiags
{
    Q_OBJECT

public:
    explicit TQv3IridiumDiags(QQuickItem *parent = nullptr);

public slots:
    void onMessageCheck();

protected slots:
    void initiateMessageCheck() { initiateAction(); }
    void onMessageCheckComplete(QString result) { onActionComplete(result); }

protected:
    QString statusCommand() const override { return QStringLiteral("!STATUS IRIDIUM"); }
    QString signalMarker() const override { return QStringLiteral("Iridium signal: "); }
    QString missingSignalLog() const override;
    QString actionCommand() const override { return QStringLiteral("!IRIDIUM MSG CHECK"); }
    QString actionStatusText() const override;
    QString actionNotice() const override;
};
