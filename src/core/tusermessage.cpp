/*
 * Passes a message and its two callbacks to one replaceable handler, so callers need no dialog
 * class.
 */
#include "tusermessage.h"

#include "corelog.h"

namespace {
TUserMessage::Handler &handler()
{
    static TUserMessage::Handler h;
    return h;
}
} // namespace

void TUserMessage::setHandler(Handler h)
{
    handler() = std::move(h);
}

bool TUserMessage::hasHandler()
{
    return bool(handler());
}

void TUserMessage::show(const QString &text, int icon, const QString &acceptText, const QString &rejectText,
                        const std::function<void()> &onAccept, const std::function<void()> &onReject)
{
    // Without a handler the text is only logged and neither callback runs.
    if (!handler()) {
        qCDebug(lcCore) << "Message without a dialog:" << text;
        return;
    }
    handler()(text, icon, acceptText, rejectText, onAccept, onReject);
}
