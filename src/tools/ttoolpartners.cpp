#include "ttoolpartners.h"

#include "stationtoolslog.h"
#include "tappcontext.h"
#include "tcmdclient.h"
#include "tiohistorylistmodel.h"
#include "tioclient.h"
#include "tpagelookup.h"
#include "tqmlroots.h"

#include <QMetaMethod>
#include <QObject>

namespace {
int signalIndex(const QObject *object, const char *signature)
{
    // SIGNAL() signatures carry a leading type code.
    const char *plain = signature && *signature >= '0' && *signature <= '9' ? signature + 1 : signature;
    const QByteArray normalized = QMetaObject::normalizedSignature(plain);
    return object->metaObject()->indexOfSignal(normalized.constData());
}
}

TCmdClient *TToolPartners::cmdClient(QObject *item)
{
    return TPageLookup::cmdClient(item);
}

QObject *TToolPartners::deviceView()
{
    if (TAppContext *context = TAppContext::instance()) {
        if (QObject *view = context->deviceView())
            return view;
    }
    const QList<QObject *> roots = TQmlRoots::roots();
    if (roots.isEmpty())
        return nullptr;
    return TPageLookup::findNamedObject(roots.first(), QStringLiteral("deviceView"), &QObject::staticMetaObject);
}

bool TToolPartners::connectDeviceSignal(QObject *view, const char *signal, QObject *receiver, const char *slot)
{
    if (!view || !receiver)
        return false;
    if (signalIndex(view, signal) < 0) {
        qCDebug(lcStationTools) << "Device page has no signal" << (signal + 1);
        return false;
    }
    return QObject::connect(view, signal, receiver, slot);
}

bool TToolPartners::emitDeviceSignal(QObject *view, const char *name)
{
    if (!view)
        return false;
    const QByteArray signature = QByteArray(name) + "()";
    const int index = view->metaObject()->indexOfSignal(signature.constData());
    if (index < 0) {
        qCDebug(lcStationTools) << "Device page has no signal" << signature;
        return false;
    }
    return view->metaObject()->method(index).invoke(view, Qt::DirectConnection);
}

bool TToolPartners::enableTabBadge(QObject *view, const QString &title, bool enable, const QString &tooltip)
{
    if (!view)
        return false;
    auto *tabMgr = view->property("tabMgr").value<QObject *>();
    if (!tabMgr) {
        qCDebug(lcStationTools) << "Device page has no tab manager; badge not set";
        return false;
    }
    return QMetaObject::invokeMethod(tabMgr, "enableBadge", Qt::DirectConnection, Q_ARG(QString, title),
                                     Q_ARG(bool, enable), Q_ARG(QString, tooltip));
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
