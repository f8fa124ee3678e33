#pragma once

#include "tscripthelperdlg.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <memory>

class TCmdClient;
class TDeviceView;
class TNonDefaultsScriptStation;

class TShareUtils;

// The Scripts tab of a QV3-family device page ("QV3Scripts.qml"): the station script (opened from a file,
// edited, saved or shared, removed), the functions it declares and those the setup names but it lacks, the
// eight script tasks S1..S8 as setup keys ("S<n> ACTIVE", "S<n> LABEL", "S<n> SCRIPT FUNCTION", "S<n> TRIGGER",
// "S<n> SCHEDULED INTERVAL", "S<n> SCHEDULED TIME"), the station's script status ("!STATUS SCRIPT"), and a test of
// the whole script or of one task, or a run of one task, in the station.
//
// Tests and runs go through a transfer dialog (TScriptHelperDlg), one per operation, owned and deleted here. A
// test loads the script first when the station's CRC differs from the program's; the results are shown in
// showScriptTestResults, after which the station's setup ("!SETUP NONDEFAULT") becomes the device page's
// received setup and the status is read again. A run with pending setup changes may send the setup first; it
// then waits for that send's outcome only (a declined or failed send runs nothing).
//
// Triggers are offered by the station's firmware (TFirmwareVersion::isAfter: an unknown version offers them all)
// and rebuilt when the device page reports a new version. Setting changes go through the station's setup store;
// a changed value emits setupChanged(false), an equal one detailChanged().
//
// A script that holds a NUL byte or bytes that are not UTF-8 cannot be shown as text without altering it: it is
// shown read-only with a warning (scriptReadOnly), and edits are not taken, so its bytes stay as they are.
//
// The device page ("deviceView") and the command client ("cmdClient") are found through TPageLookup at
// construction; the station is the application context's. Main thread only.
class TQV3Scripts : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool fileDetailSelected READ fileDetailSelected WRITE setFileDetailSelected NOTIFY detailChanged)
    Q_PROPERTY(int numFunctionsAvailable READ numFunctionsAvailable NOTIFY detailChanged)
    Q_PROPERTY(int numFunctionsUsed READ numFunctionsUsed NOTIFY detailChanged)
    Q_PROPERTY(int numActiveTasks READ numActiveTasks NOTIFY detailChanged)
    Q_PROPERTY(QString scriptFileSize READ scriptFileSize NOTIFY detailChanged)
    Q_PROPERTY(QString scriptFileCrc READ scriptFileCrc NOTIFY detailChanged)
    Q_PROPERTY(QString scriptFileContent READ scriptFileContent NOTIFY detailChanged)
    Q_PROPERTY(bool scriptReadOnly READ scriptReadOnly NOTIFY detailChanged)
    Q_PROPERTY(QString scriptWarning READ scriptWarning NOTIFY detailChanged)
    Q_PROPERTY(QString scriptStatus READ scriptStatus WRITE setScriptStatus NOTIFY detailChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY detailChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY detailChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY detailChanged)
    Q_PROPERTY(QStringList scriptFunctions READ scriptFunctions NOTIFY detailChanged)
    Q_PROPERTY(QString scriptFunction READ scriptFunction WRITE setScriptFunction NOTIFY detailChanged)
    Q_PROPERTY(QStringList triggers READ triggers NOTIFY detailChanged)
    Q_PROPERTY(bool isScheduled READ isScheduled NOTIFY detailChanged)
    Q_PROPERTY(QString trigger READ trigger WRITE setTrigger NOTIFY detailChanged)
    Q_PROPERTY(QString scheduledTime READ scheduledTime WRITE setScheduledTime NOTIFY detailChanged)
    Q_PROPERTY(QString scheduledInterval READ scheduledInterval WRITE setScheduledInterval NOTIFY detailChanged)
    Q_PROPERTY(QString moniker READ moniker NOTIFY detailChanged)
    Q_PROPERTY(QString scriptDetailContent READ scriptDetailContent NOTIFY detailChanged)
    Q_PROPERTY(bool ioConnected READ ioConnected NOTIFY ioConnectedChanged)

public:
    static constexpr int kLabelMaxLength = 11;
    static constexpr int kFunctionMaxLength = 31;

    explicit TQV3Scripts(QQuickItem *parent = nullptr);
    ~TQV3Scripts() override;

    // The English triggers a station of that firmware (number major*100+minor, revision; -1 unknown) accepts.
    static QStringList triggersFor(int firmwareNumber, int firmwareRevision);
    // Translation of an English trigger.
    static QString translatedTrigger(const QString &english);
    // The text the file pane may show and edit: empty when bytes hold a NUL or are not valid UTF-8.
    static bool isEditableText(const QByteArray &bytes);
    // A schedule time or interval as the station takes it: "hh:mm:ss" up to 23:59:59, or "24:00:00".
    static bool isScheduleTime(const QString &text);
    // Edited text as the script's bytes: UTF-8, line ends as they stand (the station reads LF and CR LF alike).
    static QByteArray scriptBytesFromText(const QString &text);

    bool fileDetailSelected() const { return m_fileDetailSelected; }
    void setFileDetailSelected(bool selected);
    int numFunctionsAvailable() const;
    int numFunctionsUsed() const;
    int numActiveTasks() const;
    QString scriptFileSize() const;
    QString scriptFileCrc() const;
    QString scriptFileContent() const;
    bool scriptReadOnly() const;
    QString scriptWarning() const;
    QString scriptStatus() const { return m_scriptStatus; }
    void setScriptStatus(const QString &status);
    int currentIndex() const { return m_currentIndex; }
    bool active() const;
    void setActive(bool on);
    QString label() const;
    void setLabel(const QString &label);
    QStringList scriptFunctions() const;
    QString scriptFunction() const;
    void setScriptFunction(const QString &function);
    QStringList triggers() const;
    bool isScheduled() const;
    QString trigger() const;
    void setTrigger(const QString &trigger);
    QString scheduledTime() const;
    void setScheduledTime(const QString &time);
    QString scheduledInterval() const;
    void setScheduledInterval(const QString &interval);
    QString moniker() const;
    QString scriptDetailContent() const;
    bool ioConnected() const;

    TNonDefaultsScriptStation *station() const { return m_station; }
    // The English trigger list in force.
    QStringList englishTriggers() const { return m_triggers; }
    // The transfer dialog of the running operation (tests), null between operations.
    TScriptHelperDlg *transferDialog() const { return m_transferDlg; }

signals:
    void detailChanged();
    void setupChanged(bool bMeta);
    void showScriptTestResults(QString results);
    void ioConnectedChanged();

public slots:
    void onTabSelected(int idx);
    void onSelectScript(int idx);
    void onOpenScriptFile();
    void onOpenScriptFileReady(QString path);
    void checkRemoveScriptFile();
    void onRemoveScriptFile();
    void onSaveScriptFileAs();
    void commitScriptChanges(QByteArray ba);
    void commitScriptText(const QString &text) { commitScriptChanges(scriptBytesFromText(text)); }
    void refreshScriptStatus();
    void onRefreshScriptStatusComplete(QString result);
    void onTestScriptFile();
    void onTestScriptTask();
    void checkInitiateTestScript();
    void onLoadScriptForTestComplete(QString result);
    void initiateTestScript();
    void onTestScriptComplete(QString result);
    void updateSetupAfterScriptTest();
    void onSetupReceivedAfterScriptTest(QString result);
    void onRunScriptTask();
    void checkInitiateRunScript();
    void sendSetupAndRunScript();
    void onSendSetupComplete(bool success);
    void initiateRunScript();
    void onScriptTaskDefaults();
    void onVersionChanged();
    void onCommandTimeout(QString result);
    void onCommandError(QString result);
    void onCommandCancel();

protected:
    void componentComplete() override;

private:
    QString key(const char *name) const;
    QString value(const char *name) const;
    // Writes one task setting through the station; setupChanged(false) when it changed, else detailChanged().
    void writeSetting(const char *name, const QString &value);
    void buildTriggers();
    TScriptHelperDlg *newTransferDialog(const char *completeSlot);
    // Reads the finished dialog's error flag and lets it go.
    bool finishTransferDialog();
    void sendCommand(const QString &command, const QString &status, const char *completeSlot);
    // A result of the page's own command came: its receivers go.
    void releaseCommand();

    QPointer<TDeviceView> m_deviceView;
    QPointer<TCmdClient> m_cmdClient;
    TNonDefaultsScriptStation *m_station = nullptr;
    QPointer<TScriptHelperDlg> m_transferDlg;
    QString m_scriptStatus;
    bool m_fileDetailSelected = true;
    int m_currentIndex = 0;
    QStringList m_triggers;
    std::unique_ptr<TShareUtils> m_shareUtils;
    bool m_testAll = false;
    bool m_tabConnected = false;
    bool m_runAfterSend = false;
    bool m_commandPending = false; // a command of this page waits for its result
    QList<QMetaObject::Connection> m_tabConnections;
    QMetaObject::Connection m_sendConnection;
};
