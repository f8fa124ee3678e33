#pragma once

#include "tqv3radiodiags.h"

// The cellular diagnostics dialog (QV3CellDiagsDlg.qml): polls "!STATUS CELL", charts "Cell signal: n/max" and
// has the station send an SMS ("!SMS SEND <number>") between two polls.
class TQV3CellDiags : public TQV3RadioDiags
{
    Q_OBJECT

public:
    // The longest phone number in international form.
    static constexpr int kMaxPhoneDigits = 15;

    explicit TQV3CellDiags(QQuickItem *parent = nullptr);

    QString phoneNumber() const { return m_phoneNumber; }
    // An optional "+" and 1 to 15 digits, blanks at both ends ignored: the number goes into a station command.
    static bool isValidPhoneNumber(const QString &number);

public slots:
    // Empty: ignored. Not a phone number: refused with a message, nothing sent.
    void onSendSms(QString phoneNumber);

protected slots:
    void initiateSendSms() { initiateAction(); }
    void onSendSmsComplete(QString result) { onActionComplete(result); }

protected:
    QString statusCommand() const override { return QStringLiteral("!STATUS CELL"); }
    QString signalMarker() const override { return QStringLiteral("Cell signal: "); }
    QString missingSignalLog() const override;
    QString actionCommand() const override { return QStringLiteral("!SMS SEND ") + m_phoneNumber; }
    QString actionStatusText() const override;
    QString actionNotice() const override;
    void clearAction() override;

private:
    QString m_phoneNumber;
};
