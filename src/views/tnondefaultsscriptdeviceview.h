#pragma once

#include "tnondefaultsdeviceview.h"

#include <QByteArray>
#include <QPointer>

class TNonDefaultsScriptStation;
class TScriptTransfer;

// The device page base of the stations that run a Python script beside their key and value setup (the QV3
// family's page derives from it). Setup and script travel together:
// - before a setup check or a get it reads the script's name, size and CRC ("!SCRIPT DIR") and whether the
//   station has saved it ("!SCRIPT ISSAVED");
// - before a send it loads the program's script into the station and saves it there when the two differ, when
//   nothing is pending or when the station's setup is unknown, and only saves the station's script when that one
//   is merely unsaved; a send where only the script differed ends with the status read, no setup command;
// - adopting the station's setup fetches the station's script ("!SCRIPT TYPE") when the CRCs differ and saves an
//   unsaved station script first;
// - a setup import offers to import the script file (".py") its setup relies on; an export writes the script as a
//   second file.
// All of this only while the station's supportsScripts() is true; otherwise every override behaves as the
// non-defaults page does.
//
// Each exchange is a small step machine: a step member and a continuation ("do..."), reached from a command's
// completion or from the stored completion, called from the event loop. A failure of any script command, a
// refused or cancelled transfer, or a station that cannot send its script ends the exchange and a running
// connect sequence; the program's script is never replaced by what a failed fetch left. Script transfers go
// through the family's TScriptTransfer (createScriptTransfer), one per use, child of the page. Main thread only.
class TNonDefaultsScriptDeviceView : public TNonDefaultsDeviceView
{
    Q_OBJECT

public:
    TNonDefaultsScriptDeviceView(QQuickItem *parent, TNonDefaultsScriptStation *station);
    ~TNonDefaultsScriptDeviceView() override;

    TNonDefaultsScriptStation *scriptStation() const { return m_scriptStation; }
    // The station's words when its reply to "!SCRIPT TYPE" carries no script: "Script type failed" (any letter
    // case) or a refusal it opens with (TCmdClient::leadingRefusal). Empty for a script.
    static QString scriptTypeRefusal(const QString &reply);
    // With scripts: a pending setup change, or a script the user changed; else the station's isSetupChanged().
    bool isSetupChangedByUser() override;

    // Start an exchange whose end calls receiver's completeHandler (a SLOT() signature) from the event loop.
    void initiateGetScriptDetailsAndSaveStatus(QObject *receiver, const char *completeHandler);
    void initiateLoadAndSaveScript(QObject *receiver, const char *completeHandler);
    void initiateSaveScript(QObject *receiver, const char *completeHandler);
    void initiateGetScript(QObject *receiver, const char *completeHandler);

public slots:
    void initiateCheckSetup() override;
    void doCheckSetup();
    void doGetScriptDetailsAndSaveStatus(QString result);
    void doGetScriptDetailsAndSaveStatus() { doGetScriptDetailsAndSaveStatus(QString()); }
    void checkSyncReceivedSetup() override;
    void initiateSendSetup() override;
    void doSendSetup();
    void onLoadAndSaveScriptComplete(QString result);
    void onSaveScriptComplete(QString result);
    void saveReceivedSetup() override;
    void doSaveReceivedSetup();
    void onGetScriptComplete(QString result);
    void initiateGetSetup() override;
    void doGetSetup();
    void confirmImportSetup() override;
    void onImportScript();
    void importScript(QString path);
    void onExportSetup() override;
    void exportSetupAndScript();
    void exportScript();

protected:
    // The script transfer for one load or save: the transfer dialog over this page (TScriptHelperDlg). Null when
    // there is none (the exchange then ends with a message). The page takes it as a child and drops it after its
    // complete().
    virtual TScriptTransfer *createScriptTransfer();

    bool supportsScripts();
    // The station's script and the program's differ by CRC.
    bool scriptCrcsDiffer() const;

    int m_checkSetupStep = 0;
    int m_scriptDetailsStep = 0;
    int m_sendSetupStep = 0;
    bool m_fullSetupSend = false;
    int m_saveReceivedStep = 0;
    int m_getSetupStep = 0;
    TNonDefaultsScriptStation *m_scriptStation = nullptr;

private:
    void storeCompletion(QObject *receiver, const char *completeHandler);
    void callCompletion();
    // Starts a transfer with complete() going to slot; false (and the exchange ended) when there is none.
    TScriptTransfer *startTransfer(const char *slot);
    // Reads the finished transfer's error flag and lets it go.
    bool finishTransfer();
    // A script exchange failed: a running send is reported as failed and a running connect sequence ends.
    void endScriptExchange();

    QPointer<TScriptTransfer> m_transfer;
    QPointer<QObject> m_completionReceiver;
    QByteArray m_completionSlot; // the method's name
    bool m_transferForSend = false;
};
