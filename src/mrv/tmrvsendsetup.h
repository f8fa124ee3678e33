#pragma once

#include "tcmdhandler.h"
#include "tlcresult.h"
#include "tshareutils.h"
#include "ttransferdlg.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class TCmdClient;
class TIOClient;

class TTransferSend;

// Writes a configuration file to the MRV logger: "configuration upstream param|full N", whose reply must end
// in the line "OK" (before the prompt, when the logger writes it with the reply), then the N bytes raw, then the wait until the logger reports "logger active!\r\n\r\nDONE\r\n".
// One object per operation; send() is called once and the callback gets exactly one result: 1 with the
// logger's report, 2 (no reply or report in time), 3 (canceled) or 4 (refused, failed, or a report that is
// not that confirmation, with its text). What the logger says is heard from the last byte on, so a report
// that comes before the wait begins counts as well. A refusal ("ERROR" in the report) is told in a box with the
// logger's own words and that it keeps its setup. A lost link, a report that is no confirmation and a wait that
// ends without the logger's report are told in a box that says what was going on and what is known of the setup:
// nothing sent, part of it, or all of it without the logger's confirmation. Deleting the object before it returned drops the callback. However
// the send ends, the "OK\r\n" terminator is gone again, the I/O client stores and processes replies again and
// the device may sleep. Main thread.
class TMrvSendSetup : public QObject
{
    Q_OBJECT

public:
    static constexpr int LoggerWaitMs = 60000;

    explicit TMrvSendSetup(QObject *parentItem, TCmdClient *client = nullptr);
    ~TMrvSendSetup() override;

    // Whether the logger's complete reply to the upstream command takes the file: its last line with text,
    // before a closing prompt, is "OK".
    static bool isUpstreamAccepted(const QByteArray &reply);

    // From the start until the callback has been called.
    bool isRunning() const { return m_started && !m_returned; }

    // Seams for tests.
    void setMessageShower(const TCmdHandler::MessageShower &shower);
    void setLoggerWaitMs(int ms) { m_loggerWaitMs = ms; }
    void setStartDelayMs(int ms) { m_startDelayMs = ms; }
    TTransferDlg *dialog() const { return m_dialog; }
    TTransferSend *sender() const { return m_sender; }

public slots:
    void send(QByteArray ba, bool full, TLCCallback callback = TLCCallback());
    void initiateTransfer();
    void onTransferComplete();
    void onTransferError(QString result);
    void onTransferCanceled();
    void waitForLoggerActive();
    void closeAndReturn();

private:
    void follow();
    void stopFollowing();
    void onRawData(const QByteArray &chunk);
    // A cancel in the pause before the file: the logger, told a file comes, is given the time a cancel during
    // the file gives it to say it has given up (or the link goes), with the link still this send's.
    void cancelBeforeFile();
    void endCancelWait();
    void onUpstreamResult(const TLCResult &result);
    void onReport(const TLCResult &result);
    // Whether what the logger said since the last byte is a whole report: its confirmation, or a reply the
    // link counts as ended (a refusal ends with "DONE").
    bool reportEnded() const;
    void judgeReport(const QString &report);
    // Ends with code (an error unless told) and text, after showing the text; the callback follows the box.
    void fail(const QString &text, int code = TLCResult::Error);
    // fail() with what happened and what it means for the setup, followed by the link's own reason.
    void failWith(const QString &what, const QString &reason, int code = TLCResult::Error);
    TIOClient *io() const;

    TLCResult m_result;
    TLCCallback m_callback;
    TCmdHandler m_handler;
    TTransferSend *m_sender = nullptr;
    QPointer<TTransferDlg> m_dialog;
    QObject *m_parentItem = nullptr;
    TShareUtils m_shareUtils;
    TCmdHandler::MessageShower m_messageShower;
    int m_loggerWaitMs = LoggerWaitMs;
    int m_startDelayMs = 1000;
    QByteArray m_stream; // raw bytes from the logger since the last follow()
    QMetaObject::Connection m_follow;
    QMetaObject::Connection m_linkDownBeforeStart; // the link going down before the transfer started
    bool m_following = false;
    bool m_waiting = false;
    bool m_transferStarted = false;
    bool m_cancelWaiting = false;
    bool m_okTerminator = false;
    bool m_returned = false;
    bool m_started = false;
};
