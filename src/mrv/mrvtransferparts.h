#pragma once

#include "tcmdhandler.h"

#include <QObject>

#include <functional>

class TTransferDlg;
class TTransferHandler;

// What the MRV setup transfers share around their block transfer.

// Shows the transfer's progress in dialog (status lines, count, total); nothing when dialog is null.
void mrvShowTransferProgress(TTransferHandler *transfer, TTransferDlg *dialog);

// Shows an error text through shower and runs done when the box is put away, or at once when no box could be
// shown (none, or one already on screen): every failure still ends the operation. done does not run when
// guard is gone by then.
void mrvShowTransferError(const TCmdHandler::MessageShower &shower, const QString &text, QObject *guard,
                          const std::function<void()> &done);
