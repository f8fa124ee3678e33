#pragma once

#include "tscripttransfer.h"

#include <QPointer>

class TCmdClient;

// A script transfer over the command client, standing in for the family's: a load sends "!SCRIPT LOAD" (the
// reply must hold "Script loaded") and then saves; a save sends "!SCRIPT SAVE" ("Script saved", or "Script save
// failed"). The script body itself is not sent: the fake station only needs to hear the commands. cancelNext makes
// the next transfer end as the user cancelled it, before anything is sent. Failures set hasError and report the
// station's reply (or saveFailedText()), as the real transfer does after its own message.
class TFakeScriptTransfer : public TScriptTransfer
{
    Q_OBJECT

public:
    explicit TFakeScriptTransfer(QObject *parent = nullptr);

    void initiateLoadAndSave(const QByteArray &script) override;
    void initiateSave() override;
    bool hasError() const override { return m_error; }

    static inline bool cancelNext = false;
    static inline int made = 0; // transfers made so far

private slots:
    void onLoadReply(QString reply);
    void onSaveReply(QString reply);
    void onFailure(QString text);
    void onCancel();

private:
    void send(const QString &command, const char *completeSlot);
    void finish(const QString &result, bool error);

    QPointer<TCmdClient> m_client;
    bool m_error = false;
};
