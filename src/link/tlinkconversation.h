#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>

class TIOClient;

// Who holds the conversation on one link, as one answer, and the one gate every byte to the station passes. There
// is one per I/O client, shared by every command client on it (the main window's and the dialogs' own) and by the
// transfers; the command clients keep it up to date.
//
// The link is
// - Transfer while anything holds it for a transfer: a block, X/YModem or firmware-image transfer, from the
//   command that announces it to its end;
// - LoginWait while a login prompt waits for its password;
// - Command while a command client has a command under way (from its admission to its one result);
// - OwedRest while the station may still be sending the rest of a reply whose command has ended (a log it
//   was told to stop, a reply that came too late). That ends once the link has been quiet for the quiet time
//   counted from when the rest was owed, or from the last byte that passed after that;
// - Idle otherwise.
//
// The gate: a command is admitted (admitsCommand) and bytes are written (write) only when they belong to whoever
// has the conversation now: the holders of a transfer (named by the hold token their calls carry), the client
// whose login prompt waits (its login only), the client whose command is under way, the client that owes a rest
// (the bytes that stop what it started). Anything else waits its turn, queued in order with the steps of
// whenIdle, and is given up when the link goes down first.
//
// Steps queued with whenIdle run, in the order they were queued, when the link becomes idle. The queue is served
// one turn of the event loop after the link changed, so a caller that sends its next command from the result of
// its last one keeps the link.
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
    bool isLoginWaitOf(const QObject *client) const { return m_loginWait.contains(client); }
    // Held for a transfer by holder until released (or holder is destroyed). Holds nest per holder: each
    // holder counts once.
    void hold(QObject *holder);
    void release(QObject *holder);
    // Holds the link for holder once it is free (now, when it is idle or already holder's, else in its turn
    // after everything queued before), then runs step; givenUp runs instead when the link goes down first. For an
    // exchange that is no command (an SDI-12 search the tool reads itself).
    void holdWhenFree(QObject *holder, std::function<void()> step, std::function<void()> givenUp = {});
    bool isHeldBy(const QObject *holder) const;
    // For the transfers, which know only their I/O client: hold io's conversation (nothing for a null io), and
    // let go of whatever conversation holder holds.
    static void holdFor(QObject *holder, TIOClient *io);
    static void releaseEverywhere(QObject *holder);
    // The station may go on sending what owner's ended command asked for; the link is owed that rest until it
    // has been quiet for quietMs since now (or since the last byte after now). Only owner may write meanwhile
    // (the bytes that stop what it started), and each such write starts the quiet time over.
    void oweRest(const QObject *owner, int quietMs);

    // The gate. Whether client may start a command now (carrying holder's token, or none; login: the client's
    // answer to its own login prompt). A command admitted while a rest is owed waits for its end before it writes.
    bool admitsCommand(const QObject *client, const QObject *holder, bool login) const;
    // Whether writer (a command client, a holder, a tool) may write now; holder: the hold token it carries.
    bool admitsWrite(const QObject *writer, const QObject *holder = nullptr) const;
    // Writes bytes for writer now when admitted, else when its turn comes (dropped when the link goes down first,
    // or writer goes). secret: a login or password, masked in echoes (TIOClient::writeSecret).
    void write(QObject *writer, const QObject *holder, const QByteArray &bytes, bool bStoreCommand,
               bool bStoreResponse, bool bProcessResponse, bool secret = false);
    // The same for a writer that knows only its I/O client (nothing is written without one).
    static void writeFor(QObject *writer, TIOClient *io, const QByteArray &bytes, bool bStoreCommand = true,
                         bool bStoreResponse = true, bool bProcessResponse = true);
    // Runs step when ready() says its turn has come, in order with everything else queued (ready is asked only
    // when the entries before it have run); givenUp (may be empty) runs instead when the link goes down first.
    void waitTurn(QObject *context, std::function<bool()> ready, std::function<void()> step,
                  std::function<void()> givenUp);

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
    void post();
    void checkIdle();
    void checkQuiet();
    void endRest();
    void onLinkDown();

    struct QueuedStep
    {
        QPointer<QObject> context;
        std::function<bool()> ready;
        std::function<void()> step;
        std::function<void()> givenUp;
        bool isWrite = false; // bytes waiting to be written
    };

    QPointer<TIOClient> m_io;
    QSet<const QObject *> m_busy;
    QSet<const QObject *> m_loginWait;
    QList<QPointer<QObject>> m_holders;
    bool m_restOwed = false;
    const QObject *m_restOwner = nullptr;
    QElapsedTimer m_sinceOwed; // since the rest was owed, or since its owner's last write
    int m_quietMs = 0;
    QTimer m_quietTimer;
    bool m_idleCheckPosted = false;
    bool m_idleAnnounced = true;
    State m_lastState = State::Idle;
    QList<QueuedStep> m_steps;
};
