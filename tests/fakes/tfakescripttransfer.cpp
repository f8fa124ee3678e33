/*
 * Runs a transfer as one or two commands on the shared command client, with the receivers
 * registered anew for each command. A load goes on to a save when its reply is accepted, and every
 * ending goes through finish().
 */
#include "tfakescripttransfer.h"

#include "tcmdclient.h"
#include "tpagelookup.h"

#include <QTimer>

TFakeScriptTransfer::TFakeScriptTransfer(QObject *parent)
    : TScriptTransfer(parent)
    , m_client(TPageLookup::cmdClient())
{
    ++made;
}

void TFakeScriptTransfer::initiateLoadAndSave(const QByteArray &script)
{
    Q_UNUSED(script)
    if (cancelNext) {
        cancelNext = false;
        // Deferred to the event loop, so complete() comes after the caller has returned from this
        // method, as with a real reply.
        QTimer::singleShot(0, this, [this] { finish(canceledText(), false); });
        return;
    }
    send(QStringLiteral("!SCRIPT LOAD"), SLOT(onLoadReply(QString)));
}

void TFakeScriptTransfer::initiateSave()
{
    send(QStringLiteral("!SCRIPT SAVE"), SLOT(onSaveReply(QString)));
}

void TFakeScriptTransfer::send(const QString &command, const char *completeSlot)
{
    // SLOT() passes names as text, so renaming a slot or changing its parameter is not caught when
    // compiling.
    m_client->connectReceiver(this, completeSlot, SLOT(onFailure(QString)), SLOT(onFailure(QString)),
                              SLOT(onCancel()));
    m_client->sendCommand(command, QStringLiteral("Sending script..."), true, true, true);
}

void TFakeScriptTransfer::onLoadReply(QString reply)
{
    // The load's receivers must go before initiateSave() registers onSaveReply().
    m_client->disconnectReceivers();
    if (!reply.contains(QLatin1String("Script loaded"))) {
        finish(reply, true);
        return;
    }
    initiateSave();
}

void TFakeScriptTransfer::onSaveReply(QString reply)
{
    m_client->disconnectReceivers();
    if (reply.contains(QLatin1String("Script save failed")))
        finish(saveFailedText(), true);
    else
        finish(reply, false);
}

void TFakeScriptTransfer::onFailure(QString text)
{
    m_client->disconnectReceivers();
    finish(text, true);
}

void TFakeScriptTransfer::onCancel()
{
    m_client->disconnectReceivers();
    finish(canceledText(), false);
}

void TFakeScriptTransfer::finish(const QString &result, bool error)
{
    // Set before the signal, because a receiver may ask hasError() while it handles complete().
    m_error = error;
    emit complete(result);
}
