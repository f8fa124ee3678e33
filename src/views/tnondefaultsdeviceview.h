#pragma once

#include "tdeviceview.h"

class TNonDefaultsStation;
class TSetupSyncDlg;

// The device page base of the station families whose setup is a key and value setup kept as non-defaults (the
// Kyrex family, and the QV3 family through TNonDefaultsScriptDeviceView). It brings program and station in line
// through the setup store and its pending-change list:
// - after a setup check that found differences it offers the setup sync dialog (send, get, view the differences,
//   do nothing); the sync indicator offers it too. For a station whose setup the program never read the dialog
//   says so, offers the get first and asks again before a send replaces the station's own setup;
// - it asks before adopting a setup fetched on request and before sending, each with the difference lines at hand;
// - it sends the pending changes alone when the station's setup is known in this connection and something is
//   pending, otherwise "!SETUP DEFAULT" and then every non-default setting; one command a setting, each started by
//   the previous one's reply, then "!SETUP NONDEFAULT", whose reply becomes the station's setup. What still
//   differs stays pending, is shown ("One or more setup changes failed!") and makes the next send a full one;
// - a pending "SIM SELECTION" or "CARRIER FIRMWARE" makes the send end with the station's reboot;
// - it clears the station's status counters ("!STATUS 0"), keeps "RECORDING" in step with the recording command
//   that completed, adds "Log In..." and "Change Password..." to the menu while connected, selects the current
//   measurement, and shows the differences before a station is saved over a same-named one of its type.
//
// The station is the family's TNonDefaultsStation (the base's station, not owned). The sync dialog is made on
// first use and reused; each showing drops the page's connections to it and makes them anew. Main thread only.
class TNonDefaultsDeviceView : public TDeviceView
{
    Q_OBJECT

public:
    TNonDefaultsDeviceView(QQuickItem *parent, TNonDefaultsStation *station);
    ~TNonDefaultsDeviceView() override;

    TNonDefaultsStation *nonDefaultsStation() const { return m_nonDefaultsStation; }
    // The sync dialog; null before its first showing.
    TSetupSyncDlg *syncDlg() const { return m_syncDlg; }

    bool isRebootRequired() override;

signals:
    void showPasswordSettingsDlg();
    void closePasswordSettingsDlg();

public slots:
    void checkSyncReceivedSetup() override;
    void checkSaveReceivedSetup() override;
    void cleanupSensorMetaData();
    void getInSync() override;
    void checkSyncNoReceivedSetup();
    void checkSendSetup(bool getOption) override;
    void checkSendSetup() { checkSendSetup(false); }
    void initiateSendSetup() override;
    void onSendSetupCommand(QString result);
    void onSendSetupNonDefaultsReceived(QString s);
    void checkGetSetup() override;
    void checkClearStatus();
    void initiateClearStatus();
    void onClearStatusComplete(QString result);
    void onChangeRecordingComplete(QString result) override;
    void onConnect() override;
    void onDisconnect() override;
    void onSelectMenuItem(QString label, QString section) override;
    void onYesSaveStation() override;
    void onLogIn();
    void onSelectMeasurement(int index);

protected:
    // Makes the sync dialog from its document (createSetupSyncDlg). Null, with a log line, when it cannot; the
    // page then goes on as after "Do Nothing". A test family may hand in a dialog without a document.
    virtual TSetupSyncDlg *createSyncDlg();
    // The sync dialog made if needed, with every connection of it to this page dropped and rebootRequired set;
    // null when none can be made.
    TSetupSyncDlg *prepareSyncDlg();

    TNonDefaultsStation *m_nonDefaultsStation = nullptr;

    QString sendSetupProgressText() const override;

private:
    // How far the running setup send has got: "!SETUP DEFAULT" (a full send), the setting lines, then the
    // read-back that confirms them. A line is written once it was handed to a connected link, and confirmed once
    // the station answered it: a line written but not answered may or may not have been taken.
    enum class SendStage { None, Lines, Checking };
    void handOverSendLine();
    // Writes the next pending line, or asks for the read-back once none is left.
    void sendNextSetupLine();

    TSetupSyncDlg *m_syncDlg = nullptr;
    SendStage m_sendStage = SendStage::None;
    int m_sendLinesWritten = 0;
    int m_sendLinesConfirmed = 0;
    int m_sendLinesTotal = 0;
};
