/*
 * Wires a transfer's progress signals to its dialog and lets the closing of an error box continue
 * the operation through a callback.
 */
#include "mrvtransferparts.h"

#include "ttransferdlg.h"
#include "ttransferhandler.h"

#include <QPointer>

void mrvShowTransferProgress(TTransferHandler *transfer, TTransferDlg *dialog)
{
    if (!dialog)
        return;
    QObject::connect(transfer, &TTransferHandler::statusChanged, dialog, &TTransferDlg::setStatus);
    QObject::connect(transfer, &TTransferHandler::status2Changed, dialog, &TTransferDlg::setStatus2);
    QObject::connect(transfer, &TTransferHandler::countChanged, dialog, &TTransferDlg::setCount);
    QObject::connect(transfer, &TTransferHandler::totalChanged, dialog, &TTransferDlg::setTotal);
}

void mrvShowTransferError(const TCmdHandler::MessageShower &shower, const QString &text, QObject *guard,
                          const std::function<void()> &done)
{
    // Turns null when guard is destroyed, so a box closed after that skips done; a guard passed as
    // null skips it there too.
    QPointer<QObject> alive(guard);
    const bool shown = shower && shower(text, [alive, done] {
        if (alive && done)
            done();
    });
    // Without a box nothing would call done later, so it runs here, before returning and without
    // asking for guard.
    if (!shown && done)
        done();
}
