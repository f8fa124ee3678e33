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

class TTransferReceive;

// Reads the MRV logger's configuration file: "!configuration readstream", whose reply announces "size: N",
// then N raw bytes. One object per operation; receive() is called once and the callback gets exactly one
// result: 1 with the file in data, 2 (no reply in time), 3 (canceled) or 4 (any failure, with its text).
// Deleting the object before it returned drops the callback. Main thread.
//
// The logger may send the first file bytes in the same write as its size reply; the I/O client then never
// sees a reply that ends with a terminator. So the raw stream is followed from the command on, and as soon as
// the size line and bytes after it are there the transfer takes over from the command.
class TMrvGetSetup : public QObject
{
    Q_OBJECT

public:
    // parentItem: the device page, parent item of the transfer dialog (no dialog without QML). client: the
    // command client to use; null looks it up from parentItem.
    explicit TMrvGetSetup(QObject *parentItem, TCmdClient *client = nullptr);
    ~TMrvGetSetup() override;

    QByteArray data;
    int announcedSize() const { return m_announcedSize; }

    // From the start until the callback has been called.
    bool isRunning() const { return m_started && !m_returned; }

    // Seams for tests.
    void setMessageShower(const TCmdHandler::MessageShower &shower);
    void setReceiveTimeoutMs(int ms);
    void setCancelCompleteMs(int ms);
    TTransferDlg *dialog() const { return m_dialog; }
    TTransferReceive *receiver() const { return m_receiver; }

public slots:
    void receive(TLCCallback callback = TLCCallback());
    void initiateTransfer();
    void onTransferComplete();
    void onTransferError(QString result);
    void onTransferCanceled();
    void closeAndReturn();

private:
    void onRawData(const QByteArray &chunk);
    void onCommandResult(const TLCResult &result);
    void stopFollowing();
    // Where the file starts in the followed stream: after "size:", the number and the longest terminator that
    // matches there, and the number in announced. -1 while that is not yet known (final: whatever has arrived
    // is all there is).
    int fileStart(bool final, int *announced = nullptr) const;
    void startReceive(int announced);
    void fail(const QString &text);
    TIOClient *io() const;

    int m_announcedSize = 0;
    TLCResult m_result;
    TLCCallback m_callback;
    TCmdHandler m_handler;
    TTransferReceive *m_receiver = nullptr;
    QPointer<TTransferDlg> m_dialog;
    QObject *m_parentItem = nullptr;
    TShareUtils m_shareUtils;
    TCmdHandler::MessageShower m_messageShower;
    QByteArray m_stream; // every byte since the command went out
    QMetaObject::Connection m_follow;
    bool m_following = false;
    bool m_draining = false;
    bool m_returned = false;
    bool m_started = false;
};
