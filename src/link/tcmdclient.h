#pragma once

#include "tconnectsettings.h"
#include "tlinkconversation.h"
#include "tstationsettings.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class TIOClient;
class TShareUtils;

// Carries every station command: connect on demand, wake-up, login prompts, the response timer and cancel,
// over the one I/O client. A caller connects its four result slots (connectReceiver), sends one command and
// later gets at most one of complete(reply), error(text), timeout(text) or cancel().
//
// Contracts:
// - Main thread only. The I/O client lives in its own thread and is reached through its queued signals and
//   its few locked operations.
// - One command at a time. Every sendCommand starts a new generation: the delayed steps (10, 100, 500, 1000
//   and 3000 ms) of an earlier command that ended, was canceled or was replaced do nothing when they fire, and
//   the wiring of a command still waiting for its reply is dropped, so that reply never reaches the receivers
//   of the next command.
// - The conversation on the link is one state (TLinkConversation, shared by every command client on the link):
//   idle, a command, a login prompt waiting for its password, a transfer held from its announce to its end, or
//   the rest of an ended command's reply still owed. Whatever wants to know whether the link is free asks
//   linkState(); queued reads wait for linkIdle() through whenIdle.
// - A reply belongs only to the command that asked for it: a command that follows one that ended without
//   its reply (canceled, replaced, timed out, a log told to stop) is written only once the link has been quiet
//   for lateReplyQuiet ms; what arrives meanwhile is never taken for a reply, whatever it ends with.
// - A station of a command-mode type that said "Bye." anywhere in the stream is woken before the next command.
// - Commands go out as UTF-8 (setup lines in the bytes the setup store gives them, sendSetupLine) and replies are read as UTF-8; each byte of a sequence that is not valid UTF-8
//   is read as Latin-1, so a station that answers in single bytes still reads; NUL bytes are dropped.
// - Login commands and other commands sent with bStoreCommand false are logged as "<hidden>" and kept out of
//   the I/O history, and written as secrets (TIOClient::writeSecret) so that their echo is masked too; a
//   command that begins with "!LOGIN=" is always treated that way.
// - The response timer measures silence: every status refresh that finds new bytes starts it over.
class TCmdClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString status2 READ status2 NOTIFY status2Changed)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool userCanceled READ isUserCanceled WRITE setUserCanceled NOTIFY userCanceledChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled WRITE setButtonEnabled NOTIFY buttonEnabledChanged)
    Q_PROPERTY(bool inhibitDisplay READ inhibitDisplay NOTIFY inhibitDisplayChanged)
    Q_PROPERTY(bool isProgressBarVisible READ isProgressBarVisible NOTIFY isProgressBarVisibleChanged)
    Q_PROPERTY(int progressBarTotal READ progressBarTotal NOTIFY progressBarTotalChanged)
    Q_PROPERTY(int progressBarCount READ progressBarCount NOTIFY progressBarCountChanged)

public:
    enum ELoginTrigger { PasswordRequired = 0, UserLogIn = 1, EnterPassword = 2 };
    Q_ENUM(ELoginTrigger)

    // Every delay and response-timer length, in ms. Tests shorten them; the program uses the defaults.
    struct Timings
    {
        int responseLong = 30000;      // "TCP/IP", "Rirovazide", "Modem", "BLE"
        int responseShort = 20000;     // every other connect type
        int bleConnect = 90000;        // from a BLE connect on, for the rest of that command
        int wakeRemote = 60000;        // from a wake-up over "TCP/IP" or "Rirovazide" on
        int modemInit = 10000;
        int modemDial = 180000;
        int sendDelay = 10;            // sendCommand -> write on a link that is up
        int connectDelay = 100;        // sendCommand -> connect or wake-up
        int wakeAfterConnect = 500;
        int wakeAfterConnectSlow = 3000; // "Station Wi-Fi" and "BLE"
        int commandAfterConnect = 500;
        int dialAfterInit = 500;
        int connectAfterDial = 1000;
        int statusRefresh = 250;
        int cancelAfterClose = 100;
        int closeStepWait = 1200;      // each step of the MRV logger's closing sequence
        int bleRetry1 = 10000;         // MRV over BLE: elapsed connect time shown as "(Retry 1)" ...
        int bleRetry2 = 20000;
        int bleReset = 30000;
        int lateReplyQuiet = 1500;     // silence after which an ended command's reply is no longer awaited
    };

    // What the command client needs to know of the current station record.
    using RecordSource = std::function<TStationSettings()>;

    explicit TCmdClient(QObject *parent = nullptr);
    ~TCmdClient() override;

    // Where the current station record comes from: by default the program's station table model
    // (the installed TCurrentRecord); a source installed here replaces it for every client, and a client
    // may be given its own (tests). Without any of them a default record is used.
    static void setDefaultRecordSource(RecordSource source);
    static TStationSettings defaultRecord();
    void setRecordSource(RecordSource source);

    // Whether a command carries a secret value (a setup line of a password, passphrase or PIN). Such a command
    // goes out as an unstored one: "<hidden>" in the log, a marker in the I/O history. The layer that knows the
    // secret keys installs the test; without one no command counts as secret.
    using SecretCommandTest = std::function<bool(const QString &command)>;
    static void setSecretCommandTest(SecretCommandTest test);
    static bool isSecretCommand(const QString &command);

    // Timings for clients created from now on (QML documents in tests), and for this client.
    static void setDefaultTimings(const Timings &timings);
    static Timings defaultTimings();
    void setTimings(const Timings &timings);
    const Timings &timings() const { return m_timings; }

    // The link. By default the application object's I/O client.
    void setIOClient(TIOClient *io);
    TIOClient *ioClient() const;

    // Test seam for links this platform cannot open ("Modem", "BLE"): the I/O client is given these settings
    // instead of the record's, while the command client itself still runs the record's connect type (its
    // phases, timers and texts). Only for loopback tests.
    void setLinkOverride(const TConnectSettings &cs);
    void clearLinkOverride();


    // Properties.
    QString title() const { return m_title; }
    QString status() const { return m_status; }
    QString status2() const { return m_status2; }
    bool active() const { return m_active; }
    // The conversation on this client's link, as every user of the link sees it (Idle without a link).
    using LinkState = TLinkConversation::State;
    LinkState linkState() const;
    bool isLinkIdle() const { return linkState() == LinkState::Idle; }
    TLinkConversation *conversation() const;
    // Runs step when the link is idle: after whatever command, login wait, transfer or owed rest holds it now,
    // in the order the steps were queued, and a turn of the event loop after the last result, so that a page's
    // next command sent from the result of its last one goes first. Dropped when context goes first; when the
    // link goes down before, givenUp runs instead (the page shows its read as not done). For a read that may
    // wait (a page refreshing what it shows).
    void whenIdle(QObject *context, std::function<void()> step, std::function<void()> givenUp = {});
    // Holds the link for a transfer from its announce command to its end: queued reads wait meanwhile.
    // holder's own commands still go out. Released by releaseLink or when holder is destroyed.
    void holdLink(QObject *holder);
    void releaseLink(QObject *holder);
    // Sends the command that announces a transfer (a firmware image, a script, a setup file, a block) and holds
    // the link for holder from now on, as holdLink does: queued reads wait through the pause before the
    // transfer and the transfer itself, until holder lets go at the transfer's end (releaseLink, or by being
    // destroyed). An announce that ends in error, time-out or cancel lets go by itself: no transfer follows.
    // The hold begins when the announce is admitted (it waits, as every command does, while someone else has the
    // link); the holder's later commands carry its token (sendCommandFor). An announce replaced by another
    // command of this client before its result lets go too, and replaced then runs (queued, on holder's thread):
    // the holder's receivers belong to the new command by then, so this is how it hears its cancel.
    void sendAnnounce(QObject *holder, const QString &command, const QString &statusText = QString(),
                      std::function<void()> replaced = {});
    // A command of holder's, inside its hold: it goes out while the link is held for holder, where a command
    // without the token waits for the transfer's end.
    void sendCommandFor(QObject *holder, const QString &command, const QString &statusText = QString(),
                        bool bStoreCommand = true, bool bStoreResponse = true, bool bProcessResponse = true);
    // Bytes that stop what this client's ended command started (a measurement, a log): written at once, by this
    // client as the owner of that reply's rest, which is owed from them on (lateReplyQuiet). Nobody else writes
    // before the station has been quiet for that long.
    void writeStop(const QByteArray &bytes, bool bStoreCommand = true, bool bStoreResponse = true,
                   bool bProcessResponse = true);
    // The station may go on sending what the ended command asked for (a log it was told to stop): that rest is
    // owed until the link has been quiet for lateReplyQuiet ms, and the next command waits for it.
    void oweRestOfReply();
    bool isUserCanceled() const { return m_userCanceled; }
    bool buttonEnabled() const { return m_buttonEnabled; }
    bool inhibitDisplay() const { return m_inhibitDisplay; }
    bool isProgressBarVisible() const { return m_isProgressBarVisible; }
    int progressBarTotal() const { return m_progressBarTotal; }
    int progressBarCount() const { return m_progressBarCount; }

    void setActive(bool active);
    void setInhibitDisplay(bool inhibit);
    // Invokable too: QML writes the Cancel press through it, since the name userCanceled is also a signal.
    Q_INVOKABLE void setUserCanceled(bool value);
    void setButtonEnabled(bool enabled);

    // Receivers of the four results, as SLOT() signatures. Each call replaces every earlier receiver.
    void connectReceiver(QObject *receiver, const char *completeSlot, const char *errorSlot,
                         const char *timeoutSlot, const char *cancelSlot);
    void connectComplete(QObject *receiver, const char *completeSlot);
    void disconnectReceivers();

    Q_INVOKABLE void sendCommand(const QString &command, const QString &statusText = QString(),
                                 bool bStoreCommand = true, bool bStoreResponse = true,
                                 bool bProcessResponse = true);
    void sendLogin(const QString &text, const QString &statusText);
    // A setup line ("!KEY=value"), sent as sendCommand sends a command but in the bytes given: the setup store
    // decides them (Latin-1, the character set the stations keep their setup in, and a value the station holds
    // in bytes of its own in those), so the link writes them as they are.
    void sendSetupLine(const QByteArray &line, const QString &statusText, bool bStoreCommand);
    // The bytes of a reply this client completed with (NUL bytes dropped, as in its text): the text cannot tell
    // a station's own bytes apart ("é" reads the same from E9 and from C3 A9), and a setup read from them keeps
    // them. For a text that is not the last reply, its UTF-8.
    QByteArray replyBytes(const QString &reply) const;
    // Writes text and waits up to ms for one completed reply, handling other events meanwhile. Returns the
    // reply, or "" when none came (or the client was destroyed while waiting).
    QString sendAndWait(const QString &text, int ms);

    // ms -1: the default for the current record's connect type.
    void setCommandTimeout(int ms);
    void endCommand(bool stayActive, bool cancelPendingRead);

    // For a caller that reads the reply itself (log downloads, sent with bProcessResponse false): whether the
    // current command has gone out on the link, and the two progress lines shown while the caller works on it.
    bool isCommandWritten() const { return m_commandWritten; }
    void setProgressText(const QString &status, const QString &status2);

    // Shown as the second status line instead of a byte count while the next command waits for its reply: for a
    // wait whose bytes say nothing of its progress (a station applying a setup). Cleared when the command ends.
    void setWaitText(const QString &text) { m_waitText = text; }
    // Expected size of the next reply in bytes (-1 unknown); applies to the next command, reset when a phase ends.
    void setExpectedBytes(int bytes) { m_expectedBytes = bytes; }
    int expectedBytes() const { return m_expectedBytes; }

    // Whether the link is being closed on request (closeConnection), until the next connect: a station that
    // drops the link on its own meanwhile only does what was asked.
    bool isClosing() const { return m_closing; }

    // Observers for the progress dialog and tests.
    int commandTimeout() const { return m_commandTimeout; }
    int responseTimerInterval() const { return m_commandTimer.interval(); }
    bool isResponseTimerActive() const { return m_commandTimer.isActive(); }
    QString currentStationType() const;

    // Reads a reply or buffered input: UTF-8, each byte of an invalid sequence as Latin-1, NUL bytes dropped.
    static QString decodeReply(const QByteArray &bytes);
    // The command text as it may appear in a log line.
    static QString loggableCommand(const QString &command, bool bStoreCommand);
    static bool isLoginCommand(const QString &command);
    // Whether a reply is a station's log-in prompt: it asks for the password ("Password Required", "Enter
    // Password", in any letter case) or turns the one given down ("Failed to Log In"; "Access denied" as written).
    static bool isLoginPrompt(const QString &reply);
    // The station's words when a reply that carries data (readings, a script, a log) opens with a refusal
    // instead: its first line when that begins with "ERROR" or "Unknown command" (in any letter case) or "Access
    // denied"; empty otherwise. Only the start counts, since the data itself may hold such words further on.
    static QString leadingRefusal(const QString &reply);

    static bool isCommandModeType(const QString &stationType);
    static bool isMrvType(const QString &stationType);
    static bool isWakeupType(const QString &stationType);

signals:
    void titleChanged();
    void statusChanged();
    void status2Changed();
    void activeChanged();
    void userCanceledChanged();
    void buttonEnabledChanged();
    void inhibitDisplayChanged();
    void isProgressBarVisibleChanged();
    void progressBarTotalChanged();
    void progressBarCountChanged();
    void userCanceled();
    void passwordRequired();
    void userLogIn();
    void enterPassword();
    void complete(QString result);
    void error(QString result);
    void timeout(QString result);
    void cancel();
    // The link has become idle (see linkState).
    void linkIdle();

public slots:
    void closeConnection();
    void onRestartTimer();
    void initiateConnect();
    void onConnectTimeout();
    void onConnectCancel();
    void onConnectError(QString s);
    void onConnectDisconnect();
    void initiateModemInit();
    void onModemInitTimeout();
    void onModemInitCancel();
    void onModemInitError(QString s);
    void onModemInitDisconnect();
    void onModemInitComplete();
    void initiateModemDial();
    void onModemDialTimeout();
    void onModemDialCancel();
    void onModemDialError(QString s);
    void onModemDialDisconnect();
    void onModemDialComplete();
    void onConnectComplete();
    void initiateWakeup();
    void onWakeupComplete();
    void initiateCommand();
    void onCommandTimeout();
    void onCommandCancel();
    void onCommandError(QString s);
    void onCommandDisconnect();
    void onUnexpectedDisconnect();
    void onCommandComplete();
    void updateStatus();
    void updateProgressBar();
    void onLoginProvided(QString password, int trigger);
    void onLoginCanceled();
    void doComplete(QString result);
    void doTimeout(QString result);
    void doError(QString result);
    void doCancel();

private:
    using Step = void (TCmdClient::*)();
    using TextStep = void (TCmdClient::*)(QString);
    template <typename Sender, typename Signal>
    QMetaObject::Connection wire(Sender *sender, Signal signal, Step slot);
    template <typename Sender, typename Signal>
    QMetaObject::Connection wireText(Sender *sender, Signal signal, TextStep slot);

    TStationSettings currentRecord() const;
    TConnectSettings currentConnectSettings() const { return currentRecord().connectSettings; }
    QString connectType() const { return m_connectSettings.connectType; }

    // Runs step after ms unless the command has moved on (another generation) by then.
    void schedule(int ms, Step step);
    void bumpGeneration() { ++m_generation; }
    // Whose turn a command takes: the hold token it carries, whether it announces a transfer for that holder
    // (and what to run should it be replaced before its result), whether it answers this client's login prompt.
    struct Turn
    {
        QPointer<QObject> holder;
        bool announce = false;
        std::function<void()> replaced;
        bool login = false;
    };
    // sendCommand without abandoning a login exchange: the login command itself and the re-sent command.
    void startCommand(const QString &command, const QString &statusText, bool bStoreCommand, bool bStoreResponse,
                      bool bProcessResponse, bool latin1, const Turn &turn);
    void startCommand(const QString &command, const QString &statusText, bool bStoreCommand, bool bStoreResponse,
                      bool bProcessResponse, bool latin1 = false);
    // The command has the conversation: on to connect, wake-up or write.
    void beginCommand();
    // Someone else has the conversation: the command waits in the link's queue.
    void waitForTurn(bool login);
    void onWaitCanceled();
    void replaceAnnounce();

    // The holder of an announce that ended without its reply lets go of the link.
    void releaseAnnounce();
    void writeWhenQuiet();
    // Tells the conversation whether this client has a command under way.
    void noteBusy();
    void setLoginWait(bool waiting);
    void watchConversation();
    // The progress text of a command waiting for that reply to end (it is not this command's reply).
    static QString quietWaitText();
    void writeCommand();

    void dropWiring();
    void wireCommonAndError(void (TCmdClient::*timeoutSlot)(), void (TCmdClient::*cancelSlot)(),
                            void (TCmdClient::*errorSlot)(QString), void (TCmdClient::*disconnectSlot)());

    bool ioConnected() const;
    void ioSetCancelPending();
    int ioBytesReceived() const;
    void ioResetBytesReceived();
    QByteArray ioTakeBuffer();
    // Unstored text is a secret (a login, a password, a secret setup line).
    // Every write passes the link's gate (TLinkConversation::write) as this client's, with the hold token of its
    // command; closing: the last words of a requested close, which end every conversation anyway.
    void ioWrite(const QString &text, bool bStoreCommand, bool bStoreResponse, bool bProcessResponse,
                 bool latin1 = false, bool closing = false);
    void ioDisconnect();

    void setStatus(const QString &s);
    void setStatus2(const QString &s, bool force = false);
    void startResponseTimer();
    void removeModemTerminator();
    void preventSleep(bool on);

    QString connectTimeoutText() const;
    QString connectErrorText(const QString &s) const;
    QString commandErrorText(const QString &s) const;
    QString unexpectedDisconnectText(const QString &bleSeparator) const;

    QMetaObject::Connection m_timeoutConnection;
    QMetaObject::Connection m_cancelConnection;
    QMetaObject::Connection m_errorConnection;
    QMetaObject::Connection m_disconnectConnection;
    QMetaObject::Connection m_readyConnection;
    QMetaObject::Connection m_restartConnection;

    QString m_title;
    QString m_status;
    QString m_status2;
    int m_commandTimeout = -1;
    QTimer m_commandTimer;
    QTimer m_statusTimer;
    QPointer<TIOClient> m_io;
    bool m_active = false;
    bool m_inhibitDisplay = false;
    bool m_wakeAfterConnect = false;
    bool m_userCanceled = false;
    bool m_buttonEnabled = true;
    bool m_isProgressBarVisible = false;
    int m_progressBarTotal = 0;
    int m_progressBarCount = 0;
    QString m_command;
    QString m_statusText;
    bool m_loginInProgress = false;
    TConnectSettings m_connectSettings;
    bool m_bStoreCommand = true;
    bool m_bStoreResponse = true;
    bool m_bProcessResponse = true;
    bool m_latin1 = false; // each character of the command is one of its bytes (a setup line)
    QByteArray m_replyBytes; // of the reply last completed
    int m_lastByteCount = 0;
    int m_expectedBytes = -1;
    QString m_waitText;
    bool m_commandWritten = false;
    bool m_awaitingQuiet = false; // the command waits for an ended command's reply before it is written
    bool m_quietWaitExtended = false; // that wait has had its one response time more
    bool m_replyAwaited = false;  // bytes went out that a reply is owed for, and it has not come yet
    bool m_inCommand = false;     // from the command's admission to the end of its last phase
    bool m_waitingTurn = false;   // the command waits in the link's queue for its turn
    int m_pendingSteps = 0;       // delayed steps of generation m_pendingGeneration still to run
    quint64 m_pendingGeneration = 0;
    QPointer<QObject> m_announceHolder; // holds the link for an announce whose result has not come yet
    std::function<void()> m_announceReplaced;
    int m_receiversMuted = 0;           // a replaced announce's holder hears its cancel: receivers stay as they are
    QPointer<QObject> m_holder;         // the hold token the current command carries
    QMetaObject::Connection m_quietConnection;
    QMetaObject::Connection m_idleConnection;
    QString m_savedCommand;
    QString m_savedStatusText;
    bool m_savedStoreCommand = true;
    bool m_savedStoreResponse = true;
    bool m_savedProcessResponse = true;
    bool m_savedLatin1 = false;

    quint64 m_generation = 0;
    quint64 m_wiring = 0;
    bool m_connectInFlight = false; // this client asked for a connect that has not ended yet
    bool m_closing = false;         // closeConnection ran; cleared by the next connect
    bool m_sleepPrevented = false;
    std::unique_ptr<TShareUtils> m_shareUtils; // keeps the device awake while a command runs
    Timings m_timings;
    RecordSource m_recordSource;
    bool m_hasLinkOverride = false;
    TConnectSettings m_linkOverride;
};
