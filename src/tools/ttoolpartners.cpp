/*
 * Forwards each lookup to the object that holds the answer and keeps no state of its own, so a
 * result is only as current as the call that fetched it.
 */
#include "ttoolpartners.h"

#include "tappcontext.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tiohistorylistmodel.h"
#include "tioclient.h"
#include "tpagelookup.h"

TCmdClient *TToolPartners::cmdClient(QObject *item)
{
    return TPageLookup::cmdClient(item);
}

TDeviceView *TToolPartners::deviceView(const QObject *item)
{
    // An object of another class becomes null here, just as a missing page does.
    return qobject_cast<TDeviceView *>(TPageLookup::deviceView(item));
}

TIOClient *TToolPartners::ioClient(TCmdClient *client)
{
    if (client && client->ioClient())
        return client->ioClient();
    return TIOClient::shared();
}

TIOHistoryListModel *TToolPartners::history(const TIOClient *io)
{
    return TIOHistoryListModel::of(io);
}

bool TToolPartners::isConnected(const TIOClient *io)
{
    // A null link counts as not connected, so callers such as the terminal need no check first.
    return io && io->isConnected();
}

TStationSettings TToolPartners::currentRecord()
{
    return TCmdClient::defaultRecord();
}

QString TToolPartners::stationType()
{
    return currentRecord().stationType;
}

TStation *TToolPartners::station()
{
    TAppContext *context = TAppContext::instance();
    return context ? context->station() : nullptr;
}
