#pragma once

#include "tcmdclient.h"
#include "tioclient.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>




// Moves a station script between the program and a QV3-family station and drives the station's script
// commands: load ("!SCRIPT LOAD", the raw script in blocks, the byte 0x1A; the station answers with an
// ETX-ended text holding "Script loaded"), save ("!SCRIPT SAVE", then "Script saved" or "Script save failed"),
// test ("!SCRIPT TESTALL" or "!SCRIPT TASK <function>") and run ("!S<n> SCRIPTRUN").
//
// Commands with an ordinary reply go through a command client; the script bytes and the save wait write to the
// I/O client directly, with its reply processing off, and watch its data, byte-count and error signals.
//
// Contract: one operation at a time. The owner fills script (load only), connects complete(), calls one
// initiate slot and, after complete(), reads result() and hasError(). Each operation ends with exactly one
// complete(), never from inside the initiate call; timers, replies and answers that come after it change
// nothing. A cancel ends with the result "Canceled" and no error flag.
//
// Blocks are at most BlockBytes long and each leaves only when the whole previous one was reported written, so
// at most one block sits in the I/O client. The reply watchdog (transferTimeoutMs) is restarted by every reply
// byte and by every write confirmation: a long script over a slow link loads as long as it keeps moving.
//
// Main thread only; the I/O client's signals arrive queued from its thread, and the flush after a cancel is
// queued to that thread.
class TScriptHelper : public QObject
{
    Q_OBJECT

public:
    static constexpr int BlockBytes = 4096;
    static constexpr int SaveTotalSeconds = 30;
    static constexpr char EndOfScript = 0x1A;
    static constexpr char Escape = 0x1B;

    // Seams; the program uses the defaults.
    struct Timings
    {
        int transferTimeoutMs = 30000; // silence allowed while loading
        int saveTickMs = 1000;         // one "second" of the save wait
        int cancelDelayMs = 100;       // cancel -> complete()
        int testTimeoutMs = 60000;     // test and run commands
    };

    // io: the program's link (TIOClient::shared() when null). A private command client is made; setCmdClient
    // replaces it.
    explicit TScriptHelper(QObject *parent = nullptr, TIOClient *io = nullptr);
    ~TScriptHelper() override;

    // Timings of helpers made from now on (the transfer dialogs a page makes in a test), and of this one.
    static void setDefaultTimings(const Timings &timings);
    static Timings defaultTimings();
    void setIOClient(TIOClient *io) { m_io = io; }
    TIOClient *ioClient() const { return m_io; }

    // Takes client (not owned) in place of the current one, deleting that one when it was the private one.
    void setCmdClient(TCmdClient *client);
    TCmdClient *cmdClient() const { return m_cmdClient; }
    void setTimings(const Timings &timings) { m_timings = timings; }

    QByteArray script;
    QString result() const { return m_result; }
    bool hasError() const { return m_error; }
    bool isBusy() const { return m_busy; }
    // "!SCRIPT SAVE" is out and the station is storing the script.
    bool isWaitingForSave() const { return m_phase == Phase::SaveWait; }

    // The words of a reply to "!SCRIPT LOAD" that turn the load down ("error", "fail", "unknown", any case).
    static bool isLoadRefusal(const QString &reply);
    // The reason a load reply gives: its last non-empty line (lines split at "\r\n").
    static QString lastLine(const QString &text);
    // The result of a cancelled operation.
    static QString canceledText();

signals:
    void totalChanged(int size);
    void countChanged(int count);
    void paused();
    void complete();

public slots:
    void initiateLoad();
    void initiateSave();
    void initiateTest(QString function);
    void initiateTest() { initiateTest(QString()); }
    void initiateRun(QString script);
    void requestCancel();
    void resumeTransfer();
    void cancelTransfer();

    void sendLoadCommand();
    void onSendLoadCommandComplete(QString result);
    void initiateTransfer();
    void sendNextBlock();
    void connectTransferSignals();
    void disconnectTransferSignals();
    void onTransferBytesWritten(qlonglong i);
    void onTransferDataReceived(QByteArray ba);
    void onTransferIOError(QString result);
    void onTransferStationError(QString result);
    void onTransferTimeout();
    void onTransferComplete();

    void sendSaveCommand();
    void connectWaitForSaveSignals();
    void disconnectWaitForSaveSignals();
    void onWaitForSaveDataReceived(QByteArray ba);
    void onWaitForSaveError(QString result);
    void onWaitForSaveTimeout();
    void onWaitForSaveComplete();

    void sendTestCommand(QString function);
    void sendRunCommand(QString script);
    void onTestCommandComplete(QString result);

    void onCommandTimeout(QString result);
    void onCommandError(QString result);
    void onCommandCancel();

private:
    enum class Phase { Idle, LoadCommand, Transfer, ConnectForSave, SaveWait, Command };

    void startOperation(Phase phase);
    // Ends the operation now (complete() at once) or after delayMs; later calls do nothing.
    void finish(const QString &result, bool error, int delayMs = 0);
    void failTransfer(const QString &result);
    void writeRaw(const QByteArray &bytes);
    void writeSingle(char byte);
    QString connectType() const;

    QPointer<TIOClient> m_io;
    QPointer<TCmdClient> m_cmdClient;
    bool m_ownsCmdClient = false;
    Timings m_timings;
    Phase m_phase = Phase::Idle;
    bool m_busy = false;
    quint64 m_generation = 0; // one per operation: a delayed complete() of an ended one does nothing
    bool m_cancelRequested = false;
    bool m_commandSent = false; // the command client runs a command of this operation
    bool m_stopped = false;
    bool m_endWritten = false;
    bool m_error = false;
    QString m_result;
    QByteArray m_receiveBuffer;
    int m_blockSize = 0;
    int m_blockWritten = 0;
    int m_count = 0;
    QTimer m_timer;
    QList<QMetaObject::Connection> m_ioConnections;
};
