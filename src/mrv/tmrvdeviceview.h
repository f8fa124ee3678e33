#pragma once

#include "tdeviceview.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class TMrv;
class TMrvGetSetup;
class TMrvManualEntry;
class TMrvSendSetup;
class TMrvSetup;
class TMrvSetupStatusDlg;
class TSetupSyncDlg;

// The device page of the MRV logger ("Plovex lumeDax 1000"), the root item of "MRVDeviceView.qml". Everything but
// the following is the base page's:
// - it builds the MRV station (TMrv) as the current station, adds the logger's four reply terminators (dropped
//   again by the base when the page is left) and fills the tab manager with the six MRV tabs;
// - the logger's setup is one binary configuration file: the check of the connect sequence and the get fetch it
//   by block transfer (TMrvGetSetup), the send writes the working setup in parameter mode (TMrvSendSetup);
//   a fetch that fails during the check closes a link over which no setup came in this connection;
// - differences between the working setup and the logger's are settled in the setup sync dialog, a received
//   setup that differs is adopted only after a question (or at once after a manual entry's auto-save fetch);
// - before a send or an export the working setup is validated: errors block, warnings only ask (the setup
//   status dialog); a send of a Processed Value channel to a firmware that cannot run one is an error;
// - the setup is exported as the binary file (the base's export) or as the XML station description for the
//   Corvane 3 desktop software ("Export Corvane 3 (XML)...", placed after "Export Setup..." in the menu).
//
// The station is owned by the application context; the page keeps a typed pointer. The transfer objects and the
// dialogs live at most as long as the page. Main thread only.
class TMrvDeviceView : public TDeviceView
{
    Q_OBJECT

public:
    // The logger's reply terminators, in the order they are added.
    static QList<QByteArray> replyTerminators();
    // The firmware version (TMrv's number, -1 unknown) from which on a Processed Value channel may be sent.
    static constexpr int ProcessedValueMinVersion = 100207;
    // The function code of the Processed Value sensor module.
    static constexpr quint32 ProcessedValueFunctionCode = 327;

    explicit TMrvDeviceView(QQuickItem *parent = nullptr);
    // With a station built by the caller (a test's logger); the page takes it as the station it would build.
    TMrvDeviceView(QQuickItem *parent, TMrv *station);
    ~TMrvDeviceView() override;

    TMrv *mrv() const { return m_mrv; }
    bool autoSaveReceivedSetup() const { return m_autoSaveReceivedSetup; }

    // What blocks a send of setup to a logger of that firmware version number: the setup's own errors, and a
    // Processed Value channel on a known firmware older than ProcessedValueMinVersion.
    static QStringList sendErrors(const TMrvSetup &setup, int firmwareVersion);

    // Seams for tests: the waits of the send (TMrvSendSetup's start delay and logger wait) and of the fetch
    // (TMrvGetSetup's receive timeout); 0 keeps the transfer object's own.
    void setTransferTimings(int sendStartDelayMs, int loggerWaitMs, int receiveTimeoutMs);

    // The range the value dialog of a manual entry takes ("low", "high") and the text it shows for a number
    // outside it ("hint"), for the channel of the entry that runs (TMrvManualEntry::valueRange).
    Q_INVOKABLE QVariantMap manualEntryRange() const;

signals:
    void promptForEnterManualValue(QString value);
    void showChangePasswordDlg();
    void closeChangePasswordDlg();

public slots:
    // --- Setup check, get and adoption ---------------------------------------------------------------------
    void initiateCheckSetup() override;
    void initiateGetSetup() override;
    void initiateGetSetupWithAutoSave();
    void getInSync() override;
    void checkSyncReceivedSetup() override;
    void checkSaveReceivedSetup() override;
    void checkSyncNoReceivedSetup();

    // --- Send -------------------------------------------------------------------------------------------------
    void checkInitiateSendSetup() override;
    void onConfigurationStatusAccepted();
    void onConfigurationStatusRejected();
    void initiateSendSetup() override;

    // --- Export -----------------------------------------------------------------------------------------------
    void checkInitiateExportSetup() override;
    void onExportConfigurationStatusAccepted();
    void onExportConfigurationStatusRejected();
    void checkInitiateExportXmlSetup();
    void onExportXMLConfigurationStatusAccepted();
    void onExportSetupInXml();

    // --- Firmware upgrade --------------------------------------------------------------------------------------
    // Upgrades with the packaged image at once (no question); its end reaches upgradeFirmwareComplete.
    void initiateUpgrade() override;

    // --- Page ---------------------------------------------------------------------------------------------------
    void addTabs() override;
    void onSelectMenuItem(QString label, QString section) override;
    void onSelectMeasurement(int index);

    // --- Manual value entry of the selected channel (TMrvManualEntry runs it) -------------------------------------
    void checkEnterManualValue();
    // The same for the channel with this number (a dashboard reading's).
    void checkEnterChannelValue(QString channel);
    void sendSetupAndCalibrate();
    void onSendSetupForCalibrateComplete(bool success);
    void startObserverAndEnterManualValue();
    void onStartObserverComplete(QString result);
    void initiateEnterManualValue(QString value);
    void onEnterManualValueComplete(QString result);
    void initiateInstantaneousMeasurement();
    void onInstantaneousMeasurementComplete(QString result);

protected:
    void componentComplete() override;
    bool setupCarriesSecrets() override;
    // The file the last send put on the logger, not the working setup as it is now.
    QByteArray sentSetupText() override;
    // Also while a setup fetch or send, or an upgrade, runs: each tells of a lost link itself, also between
    // its steps.
    // The dialogs from their documents; a test page hands in ones without a document.
    virtual TSetupSyncDlg *createSyncDlg();
    virtual TMrvSetupStatusDlg *createSetupStatusDlg();

private:
    // One fetch of the logger's file; check marks the connect sequence's setup check.
    void fetchSetup(bool check, bool autoSave);
    void onFetchResult(bool check, int code);
    // The sync dialog, made on first use, with every connection of it to this page dropped; null when none.
    TSetupSyncDlg *prepareSyncDlg();
    // The validation dialog for errors and warnings, connected and shown; for an export with its texts.
    void showSetupStatus(const QStringList &errors, const QStringList &warnings, bool exporting,
                         void (TMrvDeviceView::*onAccept)(), void (TMrvDeviceView::*onReject)());
    // Takes the open validation dialog away (deleted later); false when none was open.
    bool releaseSetupStatusDlg();
    // Validation before an export: exportNow at once without findings, else the validation dialog whose accept
    // runs onAccept.
    void checkInitiateExport(void (TMrvDeviceView::*exportNow)(), void (TMrvDeviceView::*onAccept)());
    void exportAccepted(void (TMrvDeviceView::*exportNow)());
    // The base's binary export (a virtual slot, reached through the page).
    void exportBinary();
    // The name the export files carry: the working setup's (TDeviceView::setupFileStationName).
    QString exportStationName() const;

    TMrv *m_mrv = nullptr;
    TMrvManualEntry *m_manualEntry = nullptr; // a child of the page
    TSetupSyncDlg *m_setupSyncDlg = nullptr;
    QPointer<TMrvGetSetup> m_getSetup;
    QPointer<TMrvSendSetup> m_sendSetup;
    QByteArray m_sentSetup; // the file of the last send, as it went out
    bool m_autoSaveReceivedSetup = false;
    QPointer<TMrvSetupStatusDlg> m_setupStatusDlg;
    int m_sendStartDelayMs = 0;
    int m_loggerWaitMs = 0;
    int m_receiveTimeoutMs = 0;
};
