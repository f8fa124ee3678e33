/*
 * Routes TUserMessage through a handler that records the message, keeps its two callbacks and
 * answers from the script. m_visible links the two halves: onShow() sets it, and answer() acts
 * only while it is set.
 */
#include "tscriptedusermessage.h"

#include "tusermessage.h"

#include <QMetaObject>

TScriptedUserMessage::TScriptedUserMessage()
{
    TUserMessage::setHandler([this](const QString &text, int icon, const QString &acceptText,
                                    const QString &rejectText, const std::function<void()> &onAccept,
                                    const std::function<void()> &onReject) {
        onShow({text, icon, acceptText, rejectText}, onAccept, onReject);
    });
}

TScriptedUserMessage::~TScriptedUserMessage()
{
    TUserMessage::setHandler({});
}

void TScriptedUserMessage::onShow(const Shown &s, const std::function<void()> &onAccept,
                                  const std::function<void()> &onReject)
{
    // A dropped message is neither recorded nor uses up a scripted answer.
    if (m_visible)
        return;
    m_visible = true;
    m_shown << s;
    m_onAccept = onAccept;
    m_onReject = onReject;
    if (m_script.isEmpty())
        return;
    const Answer a = m_script.takeFirst();
    if (m_immediately)
        answer(a);
    else
        QMetaObject::invokeMethod(this, [this, a] { answer(a); }, Qt::QueuedConnection);
}

void TScriptedUserMessage::answer(Answer a)
{
    if (a == Leave || !m_visible)
        return;
    m_visible = false;
    // The callback is copied and both members cleared before the call, because the receiver may
    // show another message, which stores its own callbacks there.
    const std::function<void()> receiver = a == Accept ? m_onAccept : m_onReject;
    m_onAccept = nullptr;
    m_onReject = nullptr;
    if (receiver)
        receiver();
}
