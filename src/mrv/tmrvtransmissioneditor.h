#pragma once

#include "tmrvchannelmap.h"
#include "tmrveditorpartners.h"
#include "tmrvtextrules.h"
#include "tmrvtransmitwait.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVector>

class TCmdClient;
class TMrvChannelsListModel;
class TMrvSetup;
class TProgressDlg;

// What the editors of one IP transmission and of one SMS transmission share: the selected position in the
// working setup's list, the schedule (interval, time of day, three limit intervals), the channels it sends (one
// tick a channel, written back as the sensors text) and the commit after every edit (the station compares its
// setups, the device page tells every editor). Also what their transmit-now has in common: the command client
// with its shared failure slots, the question before it, and the wait for the logger to finish
// (TMrvTransmitWait), which asks each editor for its own result request.
//
// No copy of the setup: a getter reads and a setter writes the selected module through fields(); while no
// position is selected a getter gives a fixed default and a setter stores nothing. Main thread only.
class TMrvTransmissionEditor : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY detailChanged)
    Q_PROPERTY(QString interval READ interval WRITE setInterval NOTIFY detailChanged)
    Q_PROPERTY(QStringList intervals READ intervals NOTIFY detailChanged)
    Q_PROPERTY(bool txEnabled READ txEnabled NOTIFY detailChanged)
    Q_PROPERTY(QString offset READ offset WRITE setOffset NOTIFY detailChanged)
    Q_PROPERTY(QStringList limitIntervals READ limitIntervals NOTIFY detailChanged)
    Q_PROPERTY(QString limitInterval1 READ limitInterval1 WRITE setLimitInterval1 NOTIFY detailChanged)
    Q_PROPERTY(QString limitInterval2 READ limitInterval2 WRITE setLimitInterval2 NOTIFY detailChanged)
    Q_PROPERTY(QString limitInterval3 READ limitInterval3 WRITE setLimitInterval3 NOTIFY detailChanged)
    Q_PROPERTY(QStringList sensorDisplayNames READ sensorDisplayNames NOTIFY detailChanged)
    Q_PROPERTY(TMrvChannelsListModel *channelModel READ channelModel NOTIFY detailChanged)
    Q_PROPERTY(bool connectedAndConfiguredForTransmit READ connectedAndConfiguredForTransmit NOTIFY detailChanged)

public:
    // What a read gives while nothing is selected.
    static constexpr quint32 DefaultInterval = 86400;
    static constexpr quint32 DefaultLimitInterval = 7200;

    explicit TMrvTransmissionEditor(QQuickItem *parent = nullptr);
    ~TMrvTransmissionEditor() override;

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { select(index); }
    QString interval() const;
    void setInterval(const QString &text);
    QStringList intervals() const;
    bool txEnabled() const;
    QString offset() const;
    void setOffset(const QString &text);
    QStringList limitIntervals() const;
    QString limitInterval1() const { return limitInterval(0); }
    void setLimitInterval1(const QString &text) { setLimitInterval(0, text); }
    QString limitInterval2() const { return limitInterval(1); }
    void setLimitInterval2(const QString &text) { setLimitInterval(1, text); }
    QString limitInterval3() const { return limitInterval(2); }
    void setLimitInterval3(const QString &text) { setLimitInterval(2, text); }
    // One entry a channel of the working setup, in order: "name(number)"; "Missing(????)" for a channel without
    // its channel module.
    QStringList sensorDisplayNames() const;
    TMrvChannelsListModel *channelModel();
    // The selected position is one the logger has too (the setup as last exchanged) and the link is up.
    bool connectedAndConfiguredForTransmit() const;

    // The tick of a channel; a number never seen gets an entry, unticked, so the page can tick it.
    Q_INVOKABLE bool getChannelEnabled(const QString &ID);
    // A changed tick of a known number rewrites the selected transmission's channels (ascending number order)
    // and commits; an unknown number or an unchanged tick does nothing.
    Q_INVOKABLE void setChannelEnabled(const QString &ID, bool enabled);

    TMrvEditorPartners &partners() { return m_partners; }

    // The command client the station commands go through; found on the page when none is given.
    void setCmdClient(TCmdClient *client);
    // The transmit-now wait (tests shorten its timings and script its searches).
    TMrvTransmitWait &transmitWait() { return m_wait; }
    TProgressDlg *waitDialog() const { return m_wait.dialog(); }
    bool isWaiting() const { return m_wait.isWaiting(); }

    // What the logger says when it refuses a command (TMrv::isRefusal): the reply without its "OK" and empty
    // lines, the end marker and the prompt. Empty when the reply is no refusal.
    static QString refusalText(const QString &reply);
    // The logger's words in a reply (TMrv::replyWords).
    static QString replyWords(const QString &reply);

signals:
    void detailChanged();
    // A value a list row shows changed (bMeta false); the device page passes it on to every editor and list.
    void setupChanged(bool bMeta);

public slots:
    void onParameterChange() { commit(); }

    // The reply to the command that starts a transmission: a refusal ("ERROR") is shown and ends it there, since
    // a logger that refused would never end it; otherwise the wait starts.
    void onTransmitNowComplete(QString result);
    void waitForTransmitToComplete();
    void endWaitForTransmitToComplete();
    // Asks the logger for the result of the transmission waited for (a poll while the wait runs).
    virtual void initiateGetTransmitNowResult() = 0;
    void onCommandError(QString result);
    void onCommandCancel();
    virtual void onCommandTimeout(QString result);

protected:
    // The fields of the selected transmission the shared properties work on; all null while none is selected.
    struct Fields
    {
        quint32 *interval = nullptr;
        quint32 *offset = nullptr;
        QVector<quint32> *limitIntervals = nullptr;
        QString *sensors = nullptr;
    };

    // The working setup's list size and that of the setup as last exchanged with the logger.
    virtual int count() const = 0;
    virtual int referenceCount() const = 0;
    virtual Fields fields() const = 0;
    // Selects the position (also one outside the list) and re-reads; the editors differ in what else happens.
    virtual void select(int index) = 0;

    TMrvSetup *setup() const;
    bool isValid(int position) const { return position >= 0 && position < count(); }
    bool hasSelection() const { return isValid(m_currentIndex); }
    // The channel model, once made, follows the setup.
    void refreshChannelModel(bool bMeta);
    // Ticks the channels the selected transmission's sensors text names.
    void loadChannels();
    // The station compares its setups; the page's syncChanged comes back to every editor as detailChanged.
    void commit() const { m_partners.checkAndSync(); }
    // Stores the text into *field as the page's field takes it (cut to maxLength, refused with a message when
    // a character is not allowed). True when the field changed; a refusal re-announces the stored value.
    bool store(QString *field, const QString &text, TMrvTextRules::Chars chars, int maxLength,
               const QString &label);

    TCmdClient *cmdClient();
    // Connects the result slot (a SLOT() signature) and the shared failure slots, then sends the command.
    // False, and nothing sent, without a command client. The same request still awaiting its reply is not sent
    // again.
    bool send(const QString &command, const char *complete);
    // First thing of every result slot. A result request sent after the wait ended gives the command client its
    // own display back.
    void releaseCmdClient();
    // The result request of the wait is out: its reply decides whether the wait goes on.
    void sendResultRequest(const QString &command, const char *complete);
    // Shows the logger's refusal in an error box; false, and nothing shown, when the reply holds no "ERROR".
    bool showRefusal(const QString &reply);
    // The question before a transmission: pending setup changes, or that the Bluetooth LE link will be closed.
    // Empty when neither applies.
    QString transmitNowQuestion() const;

    TMrvEditorPartners m_partners;
    TMrvTransmitWait m_wait;
    int m_currentIndex = -1;
    TMrvChannelMap m_channels;

private:
    QString limitInterval(int slot) const;
    void setLimitInterval(int slot, const QString &text);

    QPointer<TMrvChannelsListModel> m_channelModel;
    QPointer<TCmdClient> m_cmdClient;
    bool m_resultRequestOut = false; // a result request of the wait awaits its reply
    QString m_requestOut;            // the command and result slot of the request awaiting its reply
};
