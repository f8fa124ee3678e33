#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>

class TIOClient;

// Who holds the conversation on one link, as one answer. There is one per I/O client, shared by every command
// client on it (the main window's and the dialogs' own) and by the transfers; the command clients keep it up
// to date, and everything that wants to know whether it may talk to the station asks it (through
// TCmdClient::linkState and friends), never the I/O client's flags or its listeners.
//
// The link is
// - Transfer while anything holds it for a transfer: a block, X/YModem or firmware-image transfer, from the
//   command that announces it to its end (the holder's own commands still go out meanwhile);
// - LoginWait while a login prompt waits for its password;
// - Command while a command client has a command under way (from its send to its one result);
// - OwedRest while the station may still be sending the rest of a reply whose command has ended (a log it
//   was told to stop, a reply that came too late). That ends only once the link has been quiet for the quiet
//   time, whatever bytes pass meanwhile;
// - Idle otherwise.
//
// Steps queued with whenIdle run, in the order they were queued, when the link becomes idle: never while it
// is held, waits for a password or owes a rest. The idle signal is given one turn of the event loop after the
// last holder let go, so a caller that sends its next command from the result of its last one keeps the link.
// A step whose link goes down before it could run is given up, and its page is told so.
//
// Main thread only.
class TLinkConversation : public QObject
{
    Q_OBJECT

public:
    enum class State { Idle, Command, LoginWait, Transfer, OwedRest };
    Q_ENUM(State)

    // The conversation of io (created on first use, gone with io); null for a null io.
    static TLinkConversation *of(TIOClient *io);

    State state() const;
    bool isIdle() const { return state() == State::Idle; }
    bool isRestOwed() const { return m_restOwed; }
    static QString stateName(State state);

    // A command client's command under way, or not.
    void setCommandBusy(const QObject *client, bool busy);
    void setLoginWait(const QObject *client, bool waiting);
    // Held for a transfer by holder until released (or holder is destroyed). Holds nest per holder: each
    // holder counts once.
    void hold(QObject *holder);
    void release(QObject *holder);
    bool isHeldBy(const QObject *holder) const;
    // For the transfers, which know only their I/O client: hold io's conversation (nothing for a null io), and
    // let go of whatever conversation holder holds.
    static void holdFor(QObject *holder, TIOClient *io);
    static void releaseEverywhere(QObject *holder);
    // The station may go on sending what an ended command asked for; the link is owed that rest until it has
    // been quiet for quietMs.
    void oweRest(int quietMs);

    // Runs step when the link is idle (at the earliest one turn of the event loop from now); dropped when
    // context goes first; givenUp (may be empty) runs instead when the link goes down before.
    void whenIdle(QObject *context, std::function<void()> step, std::function<void()> givenUp);
    int queuedSteps() const { return m_steps.size(); }

signals:
    void stateChanged();
    // The link has become idle (and stayed so for a turn of the event loop).
    void idle();
    // The owed rest has ended: the link has been quiet for the quiet time, or went down.
    void restEnded();

private:
    explicit TLinkConversation(TIOClient *io);
    void changed();
    void checkIdle();
    void checkQuiet();
    void endRest();
    void onLinkDown();

    struct QueuedStep
    {
        QPointer<QObject> context;
        std::function<void()> step;
        std::function<void()> givenUp;
    };

    QPointer<TIOClient> m_io;
    QSet<const QObject *> m_busy;
    QSet<const QObject *> m_loginWait;
    QList<QPointer<QObject>> m_holders;
    bool m_restOwed = false;
    int m_quietMs = 0;
    QTimer m_quietTimer;
    bool m_idleCheckPosted = false;
    State m_lastState = State::Idle;
    QList<QueuedStep> m_steps;
};
