#include "tlinkconversation.h"

#include "tioclient.h"

#include <QHash>
#include <QLoggingCategory>

#include <algorithm>

namespace {
const QLoggingCategory &lcConversation()
{
    static const QLoggingCategory category("quillmar.link.cmd");
    return category;
}

QHash<const TIOClient *, TLinkConversation *> &registry()
{
    static QHash<const TIOClient *, TLinkConversation *> conversations;
    return conversations;
}
}

TLinkConversation *TLinkConversation::of(TIOClient *io)
{
    if (!io)
        return nullptr;
    TLinkConversation *&conversation = registry()[io];
    if (!conversation)
        conversation = new TLinkConversation(io);
    return conversation;
}

TLinkConversation::TLinkConversation(TIOClient *io)
    : m_io(io)
{
    m_quietTimer.setSingleShot(true);
    connect(&m_quietTimer, &QTimer::timeout, this, &TLinkConversation::checkQuiet);
    const TIOClient *key = io;
    connect(io, &QObject::destroyed, this, [this, key] {
        registry().remove(key);
        delete this;
    });
    connect(io, &TIOClient::disconnected, this, &TLinkConversation::onLinkDown);
}

TLinkConversation::State TLinkConversation::state() const
{
    if (!m_holders.isEmpty())
        return State::Transfer;
    if (!m_loginWait.isEmpty())
        return State::LoginWait;
    if (!m_busy.isEmpty())
        return State::Command;
    if (m_restOwed)
        return State::OwedRest;
    return State::Idle;
}

QString TLinkConversation::stateName(State state)
{
    switch (state) {
    case State::Idle:
        return QStringLiteral("idle");
    case State::Command:
        return QStringLiteral("command");
    case State::LoginWait:
        return QStringLiteral("login wait");
    case State::Transfer:
        return QStringLiteral("transfer");
    case State::OwedRest:
        return QStringLiteral("owed rest");
    }
    return QString();
}

void TLinkConversation::changed()
{
    const State now = state();
    // Who may write depends on who has the conversation, not only on its state: the queue is looked at again
    // after every change.
    post();
    if (now == m_lastState)
        return;
    qCDebug(lcConversation).noquote() << "Link:" << stateName(m_lastState) << "->" << stateName(now);
    m_lastState = now;
    emit stateChanged();
}

void TLinkConversation::post()
{
    if (m_idleCheckPosted)
        return;
    // One turn of the event loop later: a result slot that sends the next command keeps the link.
    m_idleCheckPosted = true;
    QTimer::singleShot(0, this, &TLinkConversation::checkIdle);
}

void TLinkConversation::checkIdle()
{
    m_idleCheckPosted = false;
    if (!isIdle()) {
        m_idleAnnounced = false;
    } else if (!m_idleAnnounced) {
        m_idleAnnounced = true;
        emit idle();
    }
    // In order: each entry waits for the ones before it. One may start a command; those behind it then wait for
    // the next change.
    while (!m_steps.isEmpty()) {
        QueuedStep &front = m_steps.first();
        if (front.context && front.ready && !front.ready())
            break;
        const QueuedStep next = m_steps.takeFirst();
        if (next.context && next.step)
            next.step();
    }
}

void TLinkConversation::setCommandBusy(const QObject *client, bool busy)
{
    if (busy)
        m_busy.insert(client);
    else
        m_busy.remove(client);
    changed();
}

void TLinkConversation::setLoginWait(const QObject *client, bool waiting)
{
    if (waiting)
        m_loginWait.insert(client);
    else
        m_loginWait.remove(client);
    changed();
}

void TLinkConversation::hold(QObject *holder)
{
    if (!holder || isHeldBy(holder))
        return;
    m_holders.append(QPointer<QObject>(holder));
    // A holder that goes away without letting go lets go by going.
    connect(holder, &QObject::destroyed, this, [this, holder] { release(holder); });
    changed();
}

void TLinkConversation::release(QObject *holder)
{
    const auto gone = [holder](const QPointer<QObject> &p) { return !p || p.data() == holder; };
    const int before = m_holders.size();
    m_holders.erase(std::remove_if(m_holders.begin(), m_holders.end(), gone), m_holders.end());
    if (holder && m_holders.size() != before)
        QObject::disconnect(holder, &QObject::destroyed, this, nullptr);
    changed();
}

void TLinkConversation::holdWhenFree(QObject *holder, std::function<void()> step, std::function<void()> givenUp)
{
    if (isHeldBy(holder) || (isIdle() && m_steps.isEmpty())) {
        hold(holder);
        step();
        return;
    }
    whenIdle(
        holder,
        [this, holder, step] {
            hold(holder);
            step();
        },
        std::move(givenUp));
}

bool TLinkConversation::isHeldBy(const QObject *holder) const
{
    return std::any_of(m_holders.cbegin(), m_holders.cend(),
                       [holder](const QPointer<QObject> &p) { return p && p.data() == holder; });
}

void TLinkConversation::holdFor(QObject *holder, TIOClient *io)
{
    if (TLinkConversation *c = of(io))
        c->hold(holder);
}

void TLinkConversation::releaseEverywhere(QObject *holder)
{
    const QList<TLinkConversation *> all = registry().values();
    for (TLinkConversation *c : all) {
        if (c->isHeldBy(holder))
            c->release(holder);
    }
}

void TLinkConversation::oweRest(const QObject *owner, int quietMs)
{
    if (!m_io || !m_io->isConnected()) {
        // Nothing comes over a link that is down.
        return;
    }
    m_quietMs = m_restOwed ? std::max(m_quietMs, quietMs) : quietMs;
    m_restOwed = true;
    m_restOwner = owner;
    // Counted from now: a station that was silent before the command ended (still measuring, preparing its log)
    // has not finished for that, and the write that ended it may not even have gone out yet.
    m_sinceOwed.start();
    checkQuiet();
    changed();
}

void TLinkConversation::checkQuiet()
{
    if (!m_restOwed)
        return;
    qint64 quietFor = m_sinceOwed.isValid() ? m_sinceOwed.elapsed() : m_quietMs;
    if (m_io)
        quietFor = std::min(quietFor, m_io->msSinceTraffic());
    if (quietFor >= m_quietMs) {
        endRest();
        return;
    }
    // Whatever passes meanwhile only moves the end; no byte of it ends the rest.
    m_quietTimer.start(int(m_quietMs - quietFor));
}

void TLinkConversation::endRest()
{
    m_quietTimer.stop();
    if (!m_restOwed)
        return;
    m_restOwed = false;
    m_restOwner = nullptr;
    emit restEnded();
    changed();
}

void TLinkConversation::onLinkDown()
{
    endRest();
    // Nothing queued can run over a link that is down: each step's page hears its read will not come.
    const QList<QueuedStep> steps = m_steps;
    m_steps.clear();
    for (const QueuedStep &s : steps) {
        if (s.context && s.givenUp)
            s.givenUp();
    }
}

void TLinkConversation::whenIdle(QObject *context, std::function<void()> step, std::function<void()> givenUp)
{
    waitTurn(context, [this] { return isIdle(); }, std::move(step), std::move(givenUp));
}

void TLinkConversation::waitTurn(QObject *context, std::function<bool()> ready, std::function<void()> step,
                                 std::function<void()> givenUp)
{
    m_steps.append(QueuedStep{QPointer<QObject>(context ? context : this), std::move(ready), std::move(step),
                              std::move(givenUp)});
    post();
}

bool TLinkConversation::admitsCommand(const QObject *client, const QObject *holder, bool login) const
{
    if (!m_holders.isEmpty())
        return holder && isHeldBy(holder);
    if (!m_loginWait.isEmpty())
        return login && m_loginWait.contains(client);
    if (!m_busy.isEmpty())
        return m_busy.size() == 1 && m_busy.contains(client);
    return true;
}

bool TLinkConversation::admitsWrite(const QObject *writer, const QObject *holder) const
{
    if (!m_holders.isEmpty())
        return (holder && isHeldBy(holder)) || isHeldBy(writer);
    if (m_restOwed && writer == m_restOwner)
        return true;
    if (!m_loginWait.isEmpty())
        return m_loginWait.contains(writer);
    if (m_restOwed)
        return false;
    if (!m_busy.isEmpty())
        return m_busy.contains(writer);
    return true;
}

void TLinkConversation::write(QObject *writer, const QObject *holder, const QByteArray &bytes, bool bStoreCommand,
                              bool bStoreResponse, bool bProcessResponse, bool secret)
{
    QPointer<TIOClient> io = m_io;
    const auto put = [io, bytes, bStoreCommand, bStoreResponse, bProcessResponse, secret] {
        if (!io)
            return;
        if (secret)
            io->writeSecret(bytes, bStoreResponse, bProcessResponse);
        else
            emit io->writeData(bytes, bStoreCommand, bStoreResponse, bProcessResponse);
    };
    // Queued writes of the same writer stay in their order behind the first one that had to wait.
    const bool writerWaits = std::any_of(m_steps.cbegin(), m_steps.cend(), [writer](const QueuedStep &s) {
        return s.isWrite && s.context == writer;
    });
    if (!writerWaits && admitsWrite(writer, holder)) {
        if (m_restOwed && writer == m_restOwner)
            m_sinceOwed.start(); // bytes that stop the rest: it is counted from them
        put();
        return;
    }
    qCDebug(lcConversation).noquote() << "Write waits for the link:" << stateName(state());
    QPointer<const QObject> holderRef(holder);
    waitTurn(writer, [this, writer, holderRef] { return admitsWrite(writer, holderRef.data()); }, put, {});
    m_steps.last().isWrite = true;
}

void TLinkConversation::writeFor(QObject *writer, TIOClient *io, const QByteArray &bytes, bool bStoreCommand,
                                 bool bStoreResponse, bool bProcessResponse)
{
    if (TLinkConversation *c = of(io))
        c->write(writer, nullptr, bytes, bStoreCommand, bStoreResponse, bProcessResponse);
}
