#pragma once

#include "treading.h"
#include "tstationsettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QPair>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class TCmdClient;
class TDownloader;
class TDownloadOptions;
class TIOClient;
class TRecentDataDownload;
class TStation;
class TSetupSyncDlg;
class TShareUtils;
class TStationSettingsModel;
class TTabMgr;

// The base of every device page: the screen a technician works in while one station is open. A station family
// derives its page from it, registers it as a QML type and makes it the root item (object name "deviceView") of
// its page document; the family's constructor builds the family's station object and hands it over here.
//
// What the base holds: the current station (owned by the application context, never by the page), the one command
// client and I/O client, the page's tab manager, the recent-data download, the setup last received from the
// station and the flags of the connect sequence. It runs the connect sequence (version and type check, status,
// transmission and script-task status, current data, sub-type and name checks, then the pending steps: a status
// read after a send, the setup check, recent data, the clock check, and the upgrade offer), reads, validates and
// adopts the station's setup, sends the program's setup after its questions, reboots the station, forces
// measurements and switches recording.
//
// Every station command goes through the command client with the four-result contract: the page binds its result
// slots (connectReceiver), sends, and each result slot starts by dropping them (disconnectReceivers). Questions go
// through the message-box helpers; a receiver named there or in the command client is called by name, so a family's
// override of a virtual slot is the one that runs.
//
// Ending. Every failure ends a running connect sequence: inConnectSequence false (connectSequenceChanged emitted)
// and every pending step cleared, so a later send behaves as outside a sequence. Every way out of the page (a type
// mismatch, a family's refused sub-type question, leaving through the menu) goes through cleanupAndExit(): link
// closed, menu entries removed, title and reply terminators reset, the application context's page pointer cleared.
// A page destroyed without that clean-up (popped by QML on an error, the program ending) does the same in its
// destructor, short of emitting signals.
//
// Leaving. Leaving the page ("Stations...", Back) or the program passes through saving a new station, the
// disconnect warnings and closing the link, each of which may ask and may end the leave. The leave's flags
// (exit view, exit app) hold only while one of its own questions is on screen or its own disconnection is awaited:
// a question that cannot be shown (another message is up) ends the leave, and a link that drops for another reason
// (a reboot, a lost connection) never closes the page or the program.
//
// Setup files. A setup is imported from a file the user picks through the page's share utilities, with the
// differences shown before it replaces the program's, and exported to a file (TFileExport), with a warning first
// when the file would carry secret values (passwords, passphrases, PINs). A saved station never takes an empty or
// placeholder station name ("New Station") or another entry's name from a setup: the name is set back and the user
// is told.
//
// The parts found by name ("cmdClient", "appMenu", "ui") come through TPageLookup, so a test drives a page with a
// fake station, a scripted message dialog and a menu stand-in and no window. Main thread only; the I/O client's
// connected() and disconnected() arrive queued from its thread.
class TDeviceView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString stationName READ stationName NOTIFY stationNameChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString setup READ setup NOTIFY setupLoaded)
    Q_PROPERTY(bool ioConnected READ ioConnected NOTIFY ioConnectedChanged)
    Q_PROPERTY(bool ioActive READ ioActive NOTIFY ioActiveChanged)
    Q_PROPERTY(bool inSync READ inSync NOTIFY syncChanged)
    Q_PROPERTY(bool inConnectSequence READ inConnectSequence NOTIFY connectSequenceChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY statusChanged)
    Q_PROPERTY(QString syncIconSource READ syncIconSource NOTIFY syncChanged)
    Q_PROPERTY(QString syncIconText READ syncIconText NOTIFY syncChanged)
    Q_PROPERTY(QString syncIconTooltip READ syncIconTooltip NOTIFY syncChanged)
    Q_PROPERTY(TTabMgr *tabMgr READ tabMgr CONSTANT)
    Q_PROPERTY(int measurementIndex READ measurementIndex NOTIFY measurementIndexChanged)

public:
    // The family page's constructor builds station (never null) and hands it over; it becomes the application's
    // current station (owned there). Also makes this page the application's open device page.
    TDeviceView(QQuickItem *parent, TStation *station);
    ~TDeviceView() override;

    // --- Properties ------------------------------------------------------------------------------------------
    // The working setup's station name; while the program has never read the station's setup and the link is up,
    // the name the station reported (unless the user changed the setup).
    QString stationName() const;
    QString status() const;
    QString setup() const;
    bool ioConnected() const;
    bool ioActive() const;
    bool inSync() const;
    bool inConnectSequence() const { return m_inConnectSequence; }
    bool isRecording() const;
    QString syncIconSource() const;
    QString syncIconText() const;
    QString syncIconTooltip() const;
    TTabMgr *tabMgr() const { return m_tabMgr; }
    // The Data tab's log download (not owned; it may go away at any time). While it runs, leaving the page,
    // closing the program and Disconnect first ask whether to stop it: a leave must not talk to the station
    // (status reads, the disconnect) under a download that is still receiving.
    void setLogDownload(TDownloader *downloader);
    bool isLogDownloadRunning() const;
    int measurementIndex() const { return m_measurementIndex; }

    TStation *station() const { return m_station; }
    TCmdClient *cmdClient() const;
    // Runs step, a command the user asked for (a menu item, a dialog's button), once the link is free: after
    // the command, transfer, login or owed rest that holds it now and after the page's connect sequence. Sent at
    // once, it would replace a read still under way (cutting that refresh short) and first have to wait out the
    // reply it replaced. When the link goes down before it could go, it is dropped and the user is told with
    // notSentText (after whatever message the loss itself brought).
    void whenLinkFree(const std::function<void()> &step, const QString &notSentText);
    bool isReceivedSetupValid() const { return m_receivedSetupValid; }
    // Puts the flag back as it stood before an operation that dropped the link itself (a firmware upgrade), and
    // announces the sync state.
    void restoreReceivedSetupValid(bool valid);
    // Something past the page (a command typed into the Terminal) may have changed the station's setup: the
    // setup the page holds as received is no longer the station's. The header says the station's setup is
    // unknown until it is read again, the next send writes the whole setup, and the user is told once.
    void stationSetupChangedElsewhere();
    QByteArray receivedSetup() const { return m_receivedSetup; }
    // The record of the last recent-data download (options, files, readings, events); null when the recent data
    // came from the cache file or no download kept one.
    const TDownloadOptions *recentDataRecord() const;

    // --- Rules the page applies, open to tests ----------------------------------------------------------------
    // Whether a station that reports model (TStation::modelNameFromVersion) may be opened as stationType.
    static bool isTypeAllowedForModel(const QString &model, const QString &stationType);
    static bool isKyrexGroup(const QString &stationType);
    static bool isQv3Group(const QString &stationType);
    static bool isMrvType(const QString &stationType);
    // A recording-status text that means recording (TStation::isRecordingState), in every language.
    static bool isRecordingStatus(const QString &recordingStatus);
    // Whether the station clock must be set: phoneNow and stationTime are wall-clock readings; the limit is
    // 3,660,000 ms, or 7,260,000 ms while the phone is in daylight-saving time. An invalid station time is never
    // off.
    static bool isClockOff(const QDateTime &phoneNow, const QDateTime &stationTime, bool daylightSaving);
    // How far the station's clock is off the phone's, for the clock question: "The station's clock is 2 h
    // 5 min behind this device." (or "ahead of"), in days and hours from two days on.
    static QString clockOffsetText(const QDateTime &phoneNow, const QDateTime &stationTime);
    // The station's words when its reply turns a command down ("!REBOOT", "!reset", a test it is asked to run, a
    // recording change, the clearing of its status):
    // it carries "ERROR", has a line that begins with "Unknown command" (any letter case), or begins with "Access
    // denied". The reply from the line with those words on, trimmed; empty otherwise.
    static QString rebootRefusal(const QString &reply);
    // What the user reads when the station turned "!STATUS 0" down (reply: its answer), empty when it cleared its
    // status and transmission counts. Every page that clears them tells a refusal so.
    static QString clearStatusRefusalText(const QString &reply);
    // What the user reads when the station's setup could not be read (cause: why): that nothing was changed,
    // and what to do now.
    static QString setupNotReadText(const QString &cause);
    // What the user is told once an upgrade has ended and the station reported its version: that the upgrade is
    // complete and what the station runs now, from its version reply (for the QV3 group the reply up to its PIC
    // line, which names the co-processor's firmware, not the one upgraded).
    static QString upgradeCompleteText(const QString &stationType, const QString &versionReply);
    // What a recent-data download the user asked for says when it leaves the graphs without a reading of the
    // period from start to end (station clock; only date and time count): how many readings arrived and that none
    // falls in the last days. Empty when a reading of the period arrived (the graphs show it).
    static QString recentDataNotice(const QVector<TReading> &readings, const QDateTime &start, const QDateTime &end,
                                    int days);

    // --- Virtual operations that are no slots --------------------------------------------------------------
    virtual void closeConnection();
    virtual bool isSetupChangedByUser();
    virtual bool isRebootRequired();

signals:
    void stationNameChanged();
    void versionChanged();
    void statusChanged();
    void txStatusChanged();
    void scriptTaskStatusChanged();
    void currentDataChanged();
    void syncChanged();
    void ioConnectedChanged();
    void ioActiveChanged();
    void clearAllStatus();
    void exitDeviceView();
    void selectTab(int idx);
    void tabSelected(int idx);
    void setupLoaded();
    void setupChanged(bool bMeta);
    void sendSetupComplete(bool success);
    void measurementIndexChanged();
    void connectSequenceChanged();
    void showSetupDifferences(QString diffs);
    void showSetClockDlg();

public slots:
    // --- Virtual slots, in table order --------------------------------------------------------------------
    virtual void initiateGetVersion();
    virtual void initiateGetStatus();
    virtual void initiateGetCurrentData();
    virtual void verifyStationSubType();
    virtual void initiateGetRecentData();
    virtual void initiateCheckSetup();
    virtual void checkGetSetup();
    virtual void initiateGetSetup();
    virtual void setReceivedSetup(QByteArray ba);
    virtual void checkSyncReceivedSetup();
    virtual void checkSaveReceivedSetup();
    virtual void saveReceivedSetup();
    virtual void checkSendSetup(bool getOption);
    virtual void checkInitiateSendSetup();
    virtual void checkRebootInitiateSendSetup();
    virtual void initiateSendSetup();
    virtual void onSendSetupComplete(bool success);
    virtual void initiateUpgrade();
    virtual void onChangeRecordingComplete(QString result);
    virtual void onConnect();
    virtual void onDisconnect();
    virtual void addTabs();
    virtual void onSelectMenuItem(QString label, QString section);
    virtual void checkDisconnect();
    virtual void getInSync();
    virtual void onYesSaveStation();
    virtual void confirmImportSetup();
    virtual void checkInitiateExportSetup();
    virtual void onExportSetup();

    // --- Connect sequence ---------------------------------------------------------------------------------
    void initialLoad();
    void reload();
    void initiateConnect();
    void onConnectComplete(QString result);
    void onConnectError(QString result);
    void onConnectTimeout(QString result);
    void onConnectCancel();
    void onCommandError(QString result);
    void onCommandTimeout(QString result);
    void onCommandCancel();
    void onGetVersionComplete(QString result);
    void onGetStatusComplete(QString result);
    void initiateGetTxStatus();
    void onGetTxStatusComplete(QString result);
    void initiateGetScriptTaskStatus();
    void onGetScriptTaskStatusComplete(QString result);
    void onGetCurrentDataComplete(QString result);
    void checkReportedStationName();
    void enableCheckSetup();
    void nextInConnectSequence();
    void onGetRecentDataComplete();
    void onGetRecentDataCancel();
    void updateTitleAddendum();

    // --- Setup check, get and adoption --------------------------------------------------------------------
    void onGetSetupStringReceived(QString result);
    void onGetSetupReceived(QByteArray ba);
    void clearReceivedSetup();
    void onReceivedSetupComplete();
    // The sync dialog's send over a station setup the program never read: asks before replacing it; "No" leaves
    // both setups as they are, as "Do Nothing" would have.
    void confirmReplaceStationSetup();

    // --- Send, reboot, measure-all, version after an upgrade, recording -------------------------------------
    void checkSendSetup() { checkSendSetup(false); }
    void onSendSetupComplete() { onSendSetupComplete(true); }
    // The user turned a send down at one of its questions: sendSetupComplete(false); a running connect sequence
    // goes on as after "Do Nothing".
    void onSendSetupDeclined();
    void onSendSetupTimeout(QString text);
    void onSendSetupError(QString text);
    void onSendSetupCancel();
    void onGetStatusFollowingSendSetupComplete(QString reply);
    // After the status, the transmission status, the script-task status and the current data are read again
    // (where the family has them; a measure-all that follows takes the place of the current data), then the send
    // is reported done. A failure of these reads is told as one of the status.
    void onTxStatusFollowingSendSetupComplete(QString reply);
    void onScriptTaskStatusFollowingSendSetupComplete(QString reply);
    void onCurrentDataFollowingSendSetupComplete(QString reply);
    void onStatusFollowingSendSetupTimeout(QString text);
    void onStatusFollowingSendSetupError(QString text);
    void onStatusFollowingSendSetupCancel();
    void initiateReboot();
    void onRebootComplete(QString reply);
    void upgradeFirmwareComplete(bool success);
    void initiateGetUpdatedVersion();
    void onGetUpdatedVersionComplete(QString reply);
    void checkMeasureAll();
    void sendSetupAndMeasureAll();
    void initiateMeasureAll();
    void onMeasureAllComplete(QString reply);
    void onMeasureAllError(QString text);
    void onMeasureAllTimeout(QString text);
    void onMeasureAllCancel();
    void checkStartRecording();
    void checkStopRecording();
    void initiateStartRecording();
    void initiateStopRecording();
    void onChangeRecordingTimeout(QString text);
    void refreshStatus() { initiateGetStatus(); }
    void refreshSetup() { checkGetSetup(); }

    // --- Station save, setup import and export ----------------------------------------------------------------
    // Asks whether to save a new station (one with sensor metadata, or always with forceAskUser) as an entry of
    // the stations list; otherwise goes on with a leave in progress.
    void checkSaveStation(bool forceAskUser);
    void checkSaveStation() { checkSaveStation(false); }
    void saveStation();
    void onNoSaveStation();
    void onNoReplaceStation();
    void onCancelSaveStation();
    void onImportSetup();
    void loadImportSetupFile(QString path);
    void checkImportSetup(QByteArray ba);
    void cancelImportSetup() {}
    void onShowDifferencesInReceivedSetup();
    void importSetup(QByteArray ba);
    void onImportSetupComplete();
    void sendSetupToCorvane3();

    // --- Header buttons ---------------------------------------------------------------------------------------
    void onHeaderButton1Clicked();
    void onHeaderButton2Clicked();
    void checkInitiateConnect();

    // --- Leaving the page -----------------------------------------------------------------------------------
    // Starts leaving: saving a new station, the disconnect warnings, closing the link, then cleanupAndExit().
    void checkExitDeviceView();
    void cancelExitDeviceView() { m_exitViewRequested = false; }
    // Starts leaving the program: as leaving the page, but ends with the application context's exitApp().
    void checkExitApp();
    // The rest of checkExitApp once no log download runs any more.
    void continueExitApp();
    void cancelExitApp() { m_exitAppRequested = false; }
    void onCheckDisconnectAccepted();
    void onCheckDisconnectRejected();
    // Leaves the page without questions, the way out after a failure (a type mismatch, a family's refused
    // sub-type): closes the link when it is up, then cleanupAndExit() once it is down.
    void leaveDeviceView();
    void cleanupAndExit();
    void onExitDeviceView();
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { onSetupChanged(false); }

protected:
    void componentComplete() override;

    // The current station record and whether it counts as a saved station (a row other than the scratch row 0
    // with a name that is no "New Station" placeholder).
    TStationSettings record() const;
    bool isSavedStation() const;
    QString stationType() const { return record().stationType; }
    TStationSettingsModel *stationModel() const;
    // The family pages select a measurement; measurementIndexChanged follows a change.
    void setMeasurementIndex(int index);

    // Binds the four result slots (SLOT() signatures) and sends the command with the status text. Without a command
    // client the error slot gets a message at once.
    void sendStep(const QString &command, const QString &statusText, const char *completeSlot,
                  const char *errorSlot = nullptr, const char *timeoutSlot = nullptr, const char *cancelSlot = nullptr);
    // sendStep for a command the family may lack: false, and nothing sent, when command is empty.
    bool sendOptionalStep(const QString &command, const QString &statusText, const char *completeSlot);
    // sendStep for a read that follows a successful send, with the failure slots of the status read after it: false,
    // and nothing sent, when command is empty.
    bool sendStepFollowingSendSetup(const QString &command, const QString &statusText, const char *completeSlot);
    void readTxStatusFollowingSendSetup();
    void readScriptTaskStatusFollowingSendSetup();
    void readCurrentDataFollowingSendSetup();
    // The end of a measure-all, however it ended: a send's success that waited for it is reported now.
    void measureAllEnded();
    // First thing of a step's completion slot: its log line, then the result slots dropped.
    void endStep(const char *logLine);
    // Badges the "Diagnostics" tab while the station's firmware is older than the newest upgrade file at hand.
    void refreshUpgradeBadge();
    void disconnectReceivers();
    // Ends a running connect sequence and clears its pending steps.
    void endConnectSequence();
    void setInConnectSequence(bool running);
    void updateRecordingMenuItems();

    // The application menu: entries by label and section (both already translated).
    void addMenuItem(const QString &label, const QString &section, const QString &imageSource);
    void removeMenuItem(const QString &label, const QString &section);

    // Families convert older setup files here before they are checked; the base leaves the bytes as they are.
    virtual void prepareSetupForImport(QByteArray &bytes);
    // How far a setup send that just failed had got, in words the user reads (TSetupSendLoss); empty when the
    // family does not know. The base knows nothing.
    virtual QString sendSetupProgressText() const;
    // Shows the setup sync dialog (prepared by the family: made, its connections to this page dropped, its send
    // choice connected) with the choices that follow from whether a setup was received in this connection: with
    // one, "Get Setup from Station" adopts it, "View Differences" shows the difference lines and "Do Nothing"
    // completes it; without one, "Get Setup from Station" fetches it. False, and nothing shown, without a dialog.
    bool offerSyncDialog(TSetupSyncDlg *dlg, bool setupReceived);
    // Tells the sync dialog whether the program has ever read this station's setup and connects its send choice:
    // over a setup the program never read, a send asks once more (confirmReplaceStationSetup), since it replaces
    // the station's own setup with the program's; otherwise it goes to checkInitiateSendSetup. Every family that
    // offers the dialog prepares it through this, so no family sends its defaults over a station's setup unasked.
    void prepareSyncDlgSend(TSetupSyncDlg *dlg);
    // The third button of a question that can show difference lines: "Diffs..." on phones, else "View Diffs...".
    static QString diffsButtonText();
    // Whether a leave (of the page or the program) is in progress.
    bool isLeaving() const { return m_exitViewRequested || m_exitAppRequested; }
    // Called with what messageBox() answered for a question on the way out: a question that could not be shown
    // ends the leave, since no answer will ever carry it on.
    void leaveQuestionShown(bool shown);
    // Ends a leave: both flags and an awaited disconnection cleared.
    void dropLeave();
    // After a setup gave the program a new station name (adopted or imported): a saved entry may not take an empty
    // or placeholder name, nor the name of another entry. Then the setup's name is set back to the entry's (a
    // pending change) and the returned text tells the user why; empty when the entry may take the name.
    QString refuseRecordRename();
    // Runs then at once, or after the user agreed to export a setup that carries secret values.
    void confirmExport(const std::function<void()> &then);
    // Writes the setup file and shares it on phones. False only when the file could not be written (the user
    // has been told); a cancelled dialog is no failure.
    bool writeSetupExport();
    // The station name that files of the working setup carry (the setup export, the script export): the working
    // setup's own name, which is what the file holds, else the name the station last reported, else the name of
    // its entry. The name a station reported belongs to the station last connected, whose setup the file may not
    // hold (an offline export after another logger was visited).
    QString setupFileStationName() const;
    // Whether text (setup lines) holds a secret value that an exported file would carry readable.
    static bool carriesSecrets(const QByteArray &setupText);
    // Whether the station's setup, as an export writes it, carries a secret value; a family whose setup is no
    // text of setup lines answers from its own setup.
    virtual bool setupCarriesSecrets();
    // Whether something uses the link now and so tells the user itself when it fails: a command or a transfer
    // (held from its announce to its end), as the link's conversation says, or a close on request. A failure
    // while nothing uses it is announced by the page.
    bool isLinkInUse() const;
    // The setup a send that just succeeded put on the station; it becomes the station's setup as received. The
    // base answers the program's setup as it is now; a family whose send works from a copy made when it began
    // answers that copy, so an edit made while the station was still taking it stays a pending change.
    virtual QByteArray sentSetupText();
    // The bytes of a reply the page's command client just completed with (TCmdClient::replyBytes): a setup read
    // from them keeps the station's own bytes.
    QByteArray replyBytes(const QString &reply) const;
    // The recording command sent last ("!RECORDING=ON" and the like), empty before one.
    QString lastRecordingCommand() const { return m_lastRecordingCommand; }
    // Asks the page's share utilities for one file of that extension; its path reaches consumer once. The pick
    // platform reports nothing when the user picks nothing, so a new pick replaces one that never delivered: a
    // cancelled pick leaves no receiver behind to take the next pick's file.
    void pickFile(const QString &extension, const QString &filter, const std::function<void(QString)> &consumer);
    // While a log download runs: asks whether to stop it (through its own cancel, which keeps what arrived) and,
    // once it has ended, runs then; "No" runs nothing and, for a leave, ends the leave. False, and nothing asked,
    // when no log download runs.
    bool stopLogDownloadFirst(const std::function<void()> &then, bool leaving);

    TStation *m_station = nullptr;
    std::unique_ptr<TRecentDataDownload> m_downloader;
    QByteArray m_receivedSetup;
    QDateTime m_lastRecentDataTime;
    // The period the running recent-data download asked for (station clock); invalid when its record is unknown.
    QPair<QDateTime, QDateTime> m_recentDataPeriod;
    bool m_inConnectSequence = false;
    bool m_checkSetupPending = false;
    bool m_checkingSetup = false;
    bool m_getSetupRetried = false;
    bool m_statusAfterSendPending = false;
    bool m_recentDataPending = false;
    bool m_clockCheckPending = false;
    bool m_measureAllAfterSend = false;
    // A send outside the connect sequence reports its success only once the measure-all behind it has ended: a
    // receiver of sendSetupComplete(true) may send a command of its own, which must not be replaced by it.
    bool m_sendCompleteAfterMeasureAll = false;
    bool m_exitViewRequested = false;
    bool m_exitAppRequested = false;
    bool m_rebootPending = false;
    bool m_receivedSetupValid = false;
    // The program has never held a setup read from this station (a record never connected, or never given the
    // station's setup): its setup is no change of the station's, and sending it would replace the station's own.
    bool m_stationSetupNeverRead = false;
    QString m_reportedNameShown; // the reported name stationName() gives in place of the setup's; empty: none
    QPointer<TIOClient> m_ioClient;
    QPointer<TCmdClient> m_cmdClient;
    TTabMgr *m_tabMgr = nullptr;
    int m_measurementIndex = 0;
    // Difference lines last shown or offered: of a received setup, a send's verification or an import.
    QStringList m_differences;
    QByteArray m_importedSetup; // the bytes of an import, from checkImportSetup until confirmImportSetup
    TShareUtils *m_shareUtils = nullptr; // the page's own: file picks of imports

private:
    // Starts or stops recording once the link is free.
    void changeRecording(bool on);
    // What cleanupAndExit() does short of saving and emitting; also the destructor's clean-up.
    void releaseApplication();
    void disconnectApplication();
    // A failure of the link while nothing used it is kept (its text) and told once the link is down.
    void onLinkError(const QString &text);
    void announceLostLink();
    QPointer<QObject> m_appMenu;
    bool m_linkUp = false;
    bool m_linkDropExpected = false; // the station restarts: its dropping the link is no loss
    QString m_unheardLinkError;      // non-empty: a failure of the idle link, to be told at the disconnection
    bool m_cleanedUp = false;
    bool m_leaveDisconnectPending = false; // a leave closed the link and waits for it to go down
    QString m_lastRecordingCommand; // the recording command sent last
    bool m_recentDataFromDownload = false;
    QMetaObject::Connection m_pickConnection; // the one pick that may still deliver a file
    QPointer<TDownloader> m_logDownload;       // the Data tab's log download (not owned)
};
