#pragma once

#include "treading.h"

#include <QList>
#include <QPointer>
#include <QQuickTextDocument>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class TCmdClient;

// Live poll: measures one measurement of the connected station again and again, with a pause between the end of
// one poll and the next, and keeps every answer in a history, so that a technician can watch a sensor while
// working on it. The QV3 and Kyrex families poll with the measure command "!M<n> MEAS"; the MRV logger with the
// instantaneous-value request "!data plovexml inst <channel>", whose answer is reduced to one line from the
// readings the MRV family parses out of it.
//
// One chain of polls per Start: a poll scheduled before a Stop never runs after a later Start. Stop cancels a
// command of this poll that is still running, and only that one, so no cancel flag is left on the shared command
// client for the next command of another page. The history keeps the newest kMaxHistoryLines lines; appends are
// announced with historyAppended so a text view can add the line instead of laying out the whole text again.
// The command client's own progress box is hidden while the item lives and shown again when it goes, however it
// goes. Main thread only.
class TLivePoll : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString pollStatus READ pollStatus WRITE setPollStatus NOTIFY pollStatusChanged)
    Q_PROPERTY(int delaySeconds READ delaySeconds WRITE setDelaySeconds NOTIFY delaySecondsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString history READ history WRITE setHistory NOTIFY historyChanged)
    // Set by the dialog: the main window is narrower than three inches (MRV lines then leave out the label).
    Q_PROPERTY(bool narrow READ narrow WRITE setNarrow NOTIFY narrowChanged)

public:
    static constexpr int kMaxHistoryLines = 2000;
    static constexpr int kMaxDelaySeconds = 3600;
    static constexpr int kPollTimeoutMs = 65000;
    // Lines the attached view may show beyond the history before it is trimmed in one go.
    static constexpr int kViewTrimBatch = 200;
    // Answers the attached view keeps in one text block.
    static constexpr int kViewBlockLines = 10;

    // What the MRV family supplies: the channel number text of a measurement slot ("0001"; empty when the slot
    // has no channel module), and the readings of an instantaneous-value answer (empty when it holds none).
    struct MrvHooks
    {
        std::function<QString(int index)> channelNumber;
        std::function<QList<TReading>(const QString &reply)> readings;
    };
    static void setMrvHooks(const MrvHooks &hooks);

    explicit TLivePoll(QQuickItem *parent = nullptr);
    ~TLivePoll() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString pollStatus() const { return m_pollStatus; }
    void setPollStatus(const QString &status);
    int delaySeconds() const { return m_delaySeconds; }
    // Clamped to 0 .. kMaxDelaySeconds.
    void setDelaySeconds(int seconds);
    bool active() const { return m_active; }
    void setActive(bool active);
    QString history() const;
    void setHistory(const QString &history);
    bool narrow() const { return m_narrow; }
    void setNarrow(bool narrow);

    // Shows the history in a text view's document (TextArea.textDocument) and keeps it current: each answer is
    // added at the end, and the lines that fell off the history's front are taken off the view in batches, so
    // that a long session never lays out the whole text for one answer. Replaces an earlier view; the view's
    // text is not bound to history.
    Q_INVOKABLE void attachTextDocument(QQuickTextDocument *document);

    // The delay field's text: whole seconds 0 .. kMaxDelaySeconds are taken; any other text keeps the last
    // value (delaySecondsChanged is emitted so the field shows it again).
    Q_INVOKABLE void setDelayText(const QString &text);

    // The command of a poll, and the history line of an MRV answer's readings (no readings: "Response contained
    // no data").
    static QString measureCommand(int index, bool mrv, const QString &channelNumber);
    static QString mrvLine(int index, const QList<TReading> &readings, bool narrow);

    int measurementIndex() const { return m_index; }
    // Appends one line (or answer) to the history, dropping the oldest beyond kMaxHistoryLines.
    void appendHistory(const QString &text);
    // Test seam: the client to use instead of the one found at completion.
    void setCmdClient(TCmdClient *client);

signals:
    void titleChanged();
    void pollStatusChanged();
    void delaySecondsChanged();
    void activeChanged();
    void historyChanged();
    void narrowChanged();
    // text went onto the end of the history after removedChars characters were taken off its front.
    void historyAppended(const QString &text, int removedChars);
    // The history was replaced (cleared or set) as a whole.
    void historyReset();

public slots:
    void setMeasurement(int idx, QString label);
    void onStartStop();
    void sendMeasureCommand();
    void onCommandComplete(QString result);
    void onCommandError(QString result);
    void onCommandTimeout(QString result);
    void onCommandCancel();
    void onClear();
    void setInhibitCommandClientDlg(bool b);

protected:
    void componentComplete() override;

private:
    // The attached view's text made again from the history.
    void refreshView();
    static QString viewLine(const QString &text);
    // A command of this poll ended: its receivers dropped, the client's timeout back to its default.
    void releaseClient();
    void stop();
    bool isMrv() const;
    static QString stamp();

    QString m_title;
    QString m_pollStatus;
    int m_delaySeconds = 1;
    bool m_active = false;
    bool m_narrow = false;
    QStringList m_lines;             // the history's lines (answers), oldest first
    mutable QString m_history;       // m_lines joined, made when asked for
    mutable bool m_historyDirty = false;
    QPointer<QQuickTextDocument> m_view;
    int m_viewExcess = 0;            // lines the view still shows that the history dropped
    int m_viewBlockLines = 0;        // answers in the view's last block
    int m_index = 1;
    QString m_label;
    QString m_channelNumber;
    QPointer<TCmdClient> m_cmdClient;
    bool m_inFlight = false;  // a command of this poll runs on the client
    quint64 m_chain = 0;      // each Start begins a new chain; a poll of an older chain does nothing
    QTimer m_delay;
};
