#pragma once

#include "tterminalwalker.h"

#include <QByteArray>
#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTimer>

class TIOClient;
class TIOHistoryListModel;

// A raw console on the station link. What the user types or picks is written to the link as it is (no command
// client, no reply awaited, no time-out); what the link records in its I/O history is shown as text. The page
// document (Terminal.qml) drains the received text through getTerminalUpdate() when terminalChanged() says a
// batch is ready.
//
// Received chunks gather in the pending output (TTerminalWalker) and are announced at most once per 50 ms
// batch; the page then takes them piece by piece, each backspace as a piece of its own. Command lines written to
// the station (the user's and the program's) are shown too, marked, where they went out, so a reply can be
// matched to its command; the replay of the history shows them the same way.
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
    // How a chunk written to the station shows: a command line (text ended by one carriage return, no other
    // control character) marked "\r[CMD:] " before it; empty for anything else written.
    static QByteArray shownCommand(const QByteArray &sent);
    // Whether a command line (without its carriage return) of a station of that type may change its setup: for
    // the QV3 and Kyrex families a setting ("KEY=value", with or without its "!"; a log-in aside) or the return
    // to the defaults; for the MRV logger a configuration change or a "set" command other than the clock's.
    static bool changesSetup(const QString &stationType, const QString &line);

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
    // Follows what went out as the station's line editor takes it (a backspace takes back a character, a
    // carriage return ends the line) and tells the device page when a finished line may have changed the
    // station's setup: what the page holds as the station's setup is then no longer known.
    void followWritten(const QString &s);

    QPointer<TIOClient> m_io;
    QPointer<TIOHistoryListModel> m_history;
    QTimer m_timer;
    TTerminalWalker m_pending;
    QMutex m_pendingLock;
    QString m_command;
    bool m_updateActive = false;
    QStringList m_commandHistory;
    QString m_lineWritten; // the line written since the last carriage return, as far as it can be followed
};
