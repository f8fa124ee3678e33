/*
 * Adds an I/O history to the link rig, attached before a test can connect.
 */
#include "ttoolrig.h"

#include "tiohistorylistmodel.h"
#include "tioclient.h"

TToolRig::TToolRig(const QString &stationType, const QString &connectType)
    : TLinkRig(stationType, connectType)
{
    history = std::make_unique<TIOHistoryListModel>();
    history->attachTo(io.get());
}

TToolRig::~TToolRig() = default;
