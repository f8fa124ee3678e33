#pragma once

#include <QDate>
#include <QDateTime>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <QTimer>

#include <functional>

class TCmdClient;

// The set-clock tool: reads the station clock once a second through the command client and sets it to the
// phone's time or to a date and time the user gives, in the station family's own commands:
//   Kyrex family      read "!TIME"                 set "!TIME = yyyy/MM/dd hh:mm:ss"   warns above 900 s
//   Kyrex 500 group   read "!time get"             set "!TIME = yyyy/MM/dd hh:mm:ss"   warns above 900 s
//   MRV type          read "!time get"             set "!time set yyyyMMddhhmmss"
//   Pexar family      read "!time get", "!DATE"    set "!DATE MM-dd-yyyy", "!TIME hh:mm:ss"
//   QV3 group         read "!time get" (not parsed, logged)    no set
// The page (SetClock.qml) calls onShow() and onHide(); the dialog (SetClockDlg.qml) wraps the page.
//
// One command at a time: a tick reads only while no read of this tool is pending (for the Pexar family the
// read lasts until its date reply), and a set first stops polling, ends this tool's read in flight and sends
// 1000 ms later. The command client's cancel is used only on this tool's own read while it is still running,
// so no cancel flag is ever left set for the next command of another page. The station clock read before is
// forgotten at every show and whenever the link connects or drops.
//
// A set needs no station clock: when none could be read, the set goes out anyway, after the reset warning for
// the types whose clock may reset on a large change. A typed date or time that does not read is refused with a
// message and nothing is sent; a set the station refuses shows the station's words.
//
// Times are compared as wall-clock times: the station clock as read and the phone's local time in its zone.
// The phone's clock and zone come from a seam (setClockSource), which tests replace. Main thread only.
class TSetClock : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString stationTime READ stationTime WRITE setStationTime NOTIFY stationTimeChanged)
    Q_PROPERTY(QString stationDate READ stationDate WRITE setStationDate NOTIFY stationDateChanged)
    Q_PROPERTY(QString newTime READ newTime WRITE setNewTime NOTIFY newTimeChanged)
    Q_PROPERTY(QString newDate READ newDate WRITE setNewDate NOTIFY newDateChanged)
    Q_PROPERTY(QDateTime newDateTime READ newDateTime WRITE setNewDateTime NOTIFY newDateTimeChanged)
    Q_PROPERTY(bool useLocal READ useLocal WRITE setUseLocal NOTIFY useLocalChanged)
    Q_PROPERTY(bool isDaylightSavingsTimeActive READ isDaylightSavingsTimeActive
                   NOTIFY isDaylightSavingsTimeActiveChanged)
    Q_PROPERTY(bool applyDaylightSavingsOffset READ applyDaylightSavingsOffset WRITE setApplyDaylightSavingsOffset
                   NOTIFY applyDaylightSavingsOffsetChanged)
    Q_PROPERTY(bool pollEnabled READ pollEnabled WRITE setPollEnabled NOTIFY pollEnabledChanged)
    Q_PROPERTY(bool responsePending READ responsePending WRITE setResponsePending NOTIFY responsePendingChanged)

public:
    static constexpr int PollMs = 1000;
    static constexpr int SetDelayMs = 1000;
    static constexpr int ReadAfterSetMs = 100;
    static constexpr int ResetWarningSecs = 900;

    // The phone's clock: the current moment (any time spec) and the zone its local time is shown in.
    struct ClockSource
    {
        std::function<QDateTime()> now;
        QTimeZone zone;
    };
    // Replaces the system clock and zone for every tool made from now on; an empty source restores them.
    static void setClockSource(const ClockSource &source);

    explicit TSetClock(QQuickItem *parent = nullptr);
    ~TSetClock() override;

    QString stationTime() const { return m_stationTime; }
    void setStationTime(const QString &text);
    QString stationDate() const { return m_stationDate; }
    void setStationDate(const QString &text);
    QString newTime() const { return m_newTime; }
    void setNewTime(const QString &text);
    QString newDate() const { return m_newDate; }
    void setNewDate(const QString &text);
    QDateTime newDateTime() const { return m_newDateTime; }
    void setNewDateTime(const QDateTime &value);
    // A new time picked as "yyyy-MM-dd hh:mm:ss" text (the picker hands a text when a part was typed beyond its
    // box): taken as setNewDateTime takes it, or refused with a message and the new time kept. True when taken.
    Q_INVOKABLE bool enterPickedText(const QString &text);
    bool useLocal() const { return m_useLocal; }
    void setUseLocal(bool use);
    bool isDaylightSavingsTimeActive() const;
    bool applyDaylightSavingsOffset() const { return m_applyDaylightSavingsOffset; }
    void setApplyDaylightSavingsOffset(bool apply);
    bool pollEnabled() const { return m_pollEnabled; }
    void setPollEnabled(bool enabled);
    bool responsePending() const { return m_responsePending; }
    void setResponsePending(bool pending);

    // The station clock as last read (date and time both valid), as a wall-clock time; invalid otherwise.
    QDateTime stationDateTime() const;
    // The value the last set formatted.
    QDateTime timeToSet() const { return m_timeToSet; }
    // The phone's local wall-clock time, less the daylight-saving offset unless that is kept.
    QDateTime phoneTimeToSend() const;

    // The set commands of a station type for a wall-clock time, in order; empty for types without a set.
    static QStringList setCommands(const QString &stationType, const QDateTime &time);
    // Whether a change of the clock by more than 900 s resets a station of that type.
    static bool warnsOnLargeChange(const QString &stationType);

signals:
    void stationTimeChanged();
    void stationDateChanged();
    void newTimeChanged();
    void newDateChanged();
    void newDateTimeChanged();
    void useLocalChanged();
    void isDaylightSavingsTimeActiveChanged();
    void applyDaylightSavingsOffsetChanged();
    void pollEnabledChanged();
    void responsePendingChanged();

public slots:
    void onShow();
    void onHide();
    void startTimer();
    void stopTimer();
    void onCommandTimeout(QString result);
    void onCommandCancel();
    void onCommandError(QString result);
    void onTimer();
    void initiateGetStationTime();
    void onGetStationTimeComplete(QString result);
    void onGetDateFromPexarFamilyStationComplete(QString result);
    void checkSetClock();
    void initiateSetClock();
    void initiateSetClockWithReboot();
    void onSetDateComplete(QString result);
    void onSetClockComplete(QString result);

private slots:
    void forgetStationClock();

private:
    void setNewToLocalTime();
    void updateNewDateTime();
    // The station turned the set down: polling goes on as before the set, and the user reads its words.
    void setRefused(const QString &refusal);
    void parseStationTime(const QString &text);
    void parseStationDate(const QString &text);
    void send(const QString &command, const QString &statusText, const char *completeSlot);
    // This tool's read has been sent, has not ended, and the command client still carries it.
    bool ownReadInFlight() const;
    // Ends this tool's read in flight without reporting it back here.
    void abandonOwnRead();
    void failed();
    // A set asked for could not go out before the link went down: the clock was not set, so no reset follows
    // it and the reset a warning armed is forgotten; the user is told. Once per set.
    void giveUpSet();
    void watchLink();
    // A moment as the phone's clock shows it in its zone.
    QDateTime localWallClock(const QDateTime &moment) const;
    // The seconds to take off the phone's local time at that moment (0 when no daylight-saving time, or when
    // the offset is to be kept).
    int dstSecondsToRemove(const QDateTime &moment) const;

    QString m_stationTime;
    QString m_stationDate;
    QString m_newTime;
    QString m_newDate;
    QDateTime m_newDateTime; // invalid unless both parts are
    QDate m_newDatePart;
    QTime m_newTimePart;
    bool m_useLocal = true;
    bool m_applyDaylightSavingsOffset = false;
    bool m_pollEnabled = true;
    bool m_resumePollAfterSet = false;
    bool m_responsePending = false;
    bool m_rebootAfterSet = false;
    bool m_setWaiting = false; // a set asked for and not yet sent: in its pause, or queued for the link
    QDate m_stationClockDate;
    QTime m_stationClockTime;
    QDateTime m_timeToSet;
    int m_removedDstSecs = 0; // the daylight-saving seconds the last check took off the phone time
    QTimer m_pollTimer;
    QPointer<TCmdClient> m_cmdClient;
    QMetaObject::Connection m_readWatch; // alive while the command client carries this tool's read
    QMetaObject::Connection m_linkUp;
    QMetaObject::Connection m_linkDown;
    ClockSource m_clock;
};
