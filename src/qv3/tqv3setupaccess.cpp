/*
 * Each call finds the setup store anew through the application context and keeps no pointer to it;
 * both writers hand their result to one helper that notifies the page.
 */
#include "tqv3setupaccess.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tnondefaultsstation.h"

TNonDefaultsSetup *TQV3SetupAccess::store()
{
    TAppContext *context = TAppContext::instance();
    // A null station and one of another kind both cast to null, so callers test only the store.
    auto *station = context ? dynamic_cast<TNonDefaultsStation *>(context->station()) : nullptr;
    return station ? station->setup : nullptr;
}

QString TQV3SetupAccess::value(const QString &key)
{
    TNonDefaultsSetup *s = store();
    return s ? s->value(key) : QString();
}

namespace {

bool announce(bool changed, QObject *deviceView)
{
    if (changed) {
        // A null or different object skips the signal, yet the change is still reported as true.
        if (auto *view = qobject_cast<TDeviceView *>(deviceView))
            emit view->syncChanged();
    }
    return changed;
}

} // namespace

bool TQV3SetupAccess::write(const QString &key, const QString &value, QObject *deviceView)
{
    TNonDefaultsSetup *s = store();
    // The store is written before the signal goes out, so directly connected slots already read
    // the new value.
    return announce(s && s->setValue(key, value), deviceView);
}

bool TQV3SetupAccess::writeOnOff(const QString &key, bool on, QObject *deviceView)
{
    TNonDefaultsSetup *s = store();
    return announce(s && s->setOnOff(key, on), deviceView);
}
