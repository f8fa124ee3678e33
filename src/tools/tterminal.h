#pragma once

#include <QByteArray>
#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QTextDecoder;
class TIOClient;
class TIOHistoryListModel;

// A raw console on the station link. What the user types or picks is written to the link as it is (no command
// client, no reply awaited, no time-out); what the link records in its I/O history is shown as text. The page
// document (Terminal.qml) drains the received text through getTerminalUpdate() when terminalChanged() says a
// batch is ready.
//
// Received chunks gather in the pending output and are announced at most once per 50 ms batch. The walk that
// hands them out drops line feeds, zero bytes and three-byte escape sequences and stops at each backspace, so
// that the page can remove a character; an escape sequence or a UTF-8 character cut by a chunk boundary is
// finished with the next chunk. The walk keeps its place in the pending output, so a batch full of backspaces
// costs no more than one pass over it.
//
// The link and its history are the program's (TIOClient::shared() and its history) as they are at
// construction. Main thread only; the pending-output lock guards the pending output and is never held while
// a signal is emitted or the history is read.
class TTerminal : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QStringList commandHistory READ commandHistory WRITE setCommandHistory NOTIFY commandHistoryChanged)
    Q_PROPERTY(QString command READ command WRITE setCommand NOTIFY commandChanged)
    Q_PROPERTY(bool updateActive READ updateActive WRITE setUpdateActive NOTIFY updateActiveChanged)

public:
    static constexpr int BatchMs = 50;
    static constexpr int PendingReserveBytes = 10240;
    static constexpr int BufferMaxChars = 250000;

    explicit TTerminal(QQuickItem *parent = nullptr);
    ~TTerminal() override;

    QStringList commandHistory() const { return m_commandHistory; }
    void setCommandHistory(const QStringList &list);
    QString command() const { return m_command; }
    // A change of letter case only is ignored; a new text goes to the front of the history.
    void setCommand(const QString &command);
    bool updateActive() const { return m_updateActive; }
    void setUpdateActive(bool active);

    // The ready-made commands of a station type, and the texts sent when the terminal is shown or hidden.
    static QStringList presets(const QString &stationType);
    static QString showText(const QString &stationType);
    static QString hideText(const QString &stationType);

    // What a key pressed in the text area sends; empty when the key is not turned into a write (Tab outside
    // the interactive interpreter moves the focus on). key is a Qt::Key, text the key's text.
    Q_INVOKABLE static QString keyText(int key, const QString &text, bool interpreterMode);
    // The interactive interpreter prompt is the last prompt shown: the last "\n>>> " is where the last "\n>"
    // is (also when neither occurs).
    Q_INVOKABLE static bool isInterpreterMode(const QString &areaText);

signals:
    void clearTerminal();
    void terminalChanged();
    void commandHistoryChanged();
    void commandChanged();
    void updateActiveChanged();

public slots:
    void closeTerminal();
    void initializeTerminal();
    void historyAvailable(int idx);
    void updateTerminal(int idx);
    void onTimeout();
    QString getTerminalUpdate();
    void send(const QString &s);
    void mypaste(const QString &s);

private:
    bool linkUp() const;
    // One step of the walk over the pending output: the bytes up to the next backspace, or the backspace
    // itself; empty when nothing is pending.
    QByteArray takeNextPiece();

    QPointer<TIOClient> m_io;
    QPointer<TIOHistoryListModel> m_history;
    QTimer m_timer;
    QByteArray m_pending;
    int m_pendingPos = 0;   // bytes before it have been handed out
    int m_escapeSkip = 0;   // bytes of an escape sequence still to drop (it may continue in the next chunk)
    std::unique_ptr<QTextDecoder> m_decoder; // keeps a UTF-8 character cut by a chunk boundary
    QMutex m_pendingLock;
    QString m_command;
    bool m_updateActive = false;
    QStringList m_commandHistory;
};
