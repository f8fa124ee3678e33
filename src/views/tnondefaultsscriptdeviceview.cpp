/*
 * Puts script steps around the base page's setup work: checking, getting, sending, adopting,
 * importing and exporting a setup also take care of the station's script when the station supports
 * one. The work runs as chains of steps. A method advances its step counter, stores the slot to
 * continue with, and starts a command or a transfer, whose end calls that slot through the event
 * loop. There is one stored continuation, so script operations must follow one another and not
 * overlap. The choice of what to transfer rests on the script state kept in the station object:
 * its CRC, its size and whether it is saved.
 */
#include "tnondefaultsscriptdeviceview.h"

#include "tcmdclient.h"
#include "tfileexport.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnondefaultsscriptstation.h"
#include "tplatforminfo.h"
#include "tscripthelperdlg.h"
#include "tscriptrelayserver.h"
#include "tscripttransfer.h"
#include "tstationrecordlink.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

namespace {
// The same category name as in the base page, so one logging rule switches the messages of both.
Q_LOGGING_CATEGORY(lcScriptView, "quillmar.views.device")

QString okText()
{
    // Translated in the "QObject" context, as the base page does it, so both share one translation
    // of the button.
    return QCoreApplication::translate("QObject", "OK");
}
} // namespace

TNonDefaultsScriptDeviceView::TNonDefaultsScriptDeviceView(QQuickItem *parent, TNonDefaultsScriptStation *station)
    : TNonDefaultsDeviceView(parent, station)
    , m_scriptStation(station)
{
    // The local script relay exists on desktop platforms only; it never listens.
    if (!TPlatformInfo::isAndroid() && !TPlatformInfo::isiOS())
        new TScriptRelayServer(this);
}

TNonDefaultsScriptDeviceView::~TNonDefaultsScriptDeviceView() = default;

bool TNonDefaultsScriptDeviceView::supportsScripts()
{
    return m_scriptStation->supportsScripts();
}

bool TNonDefaultsScriptDeviceView::scriptCrcsDiffer() const
{
    // Both transfer directions set stationScriptCrc from the program's copy when they end, so a
    // difference here means that a script still has to travel one way or the other.
    return m_scriptStation->stationScriptCrc != m_scriptStation->scriptCrc();
}

bool TNonDefaultsScriptDeviceView::isSetupChangedByUser()
{
    if (!supportsScripts())
        return m_scriptStation->isSetupChanged();
    // A CRC difference alone does not count as the user's change: the station may simply hold
    // another script. Only a pending setting or the edit flag does, and onGetScriptComplete clears
    // that flag when the station's script is taken over.
    return !m_scriptStation->setup->changeList.isEmpty() || m_scriptStation->scriptChangedByUser;
}

// ============================================================================================ completions

void TNonDefaultsScriptDeviceView::storeCompletion(QObject *receiver, const char *completeHandler)
{
    // One pair of fields holds the continuation, so a second call before the first has finished
    // replaces it, and the first caller is not called back.
    m_completionReceiver = receiver;
    // A SLOT() signature: its code digit, the name, then the argument list.
    QByteArray slot(completeHandler ? completeHandler + 1 : "");
    // "1doSendSetup()" becomes "doSendSetup", the bare name that invokeMethod wants. A null
    // handler gives an empty name, which callCompletion ignores. The slot is invoked without
    // arguments, so a continuation must be a slot that takes none.
    m_completionSlot = slot.left(slot.indexOf('('));
}

void TNonDefaultsScriptDeviceView::callCompletion()
{
    // Copied before the timer is set, because the next step may store its own continuation in the
    // fields. The QPointer turns null if the receiver is destroyed in the meantime.
    const QPointer<QObject> receiver = m_completionReceiver;
    const QByteArray name = m_completionSlot;
    // The zero timer lets the reply or transfer handler return before the next step starts, so no
    // new command goes out from inside the handling of the last one.
    QTimer::singleShot(0, this, [receiver, name] {
        if (receiver && !name.isEmpty())
            QMetaObject::invokeMethod(receiver, name.constData());
    });
}

// ============================================================================================ script details

void TNonDefaultsScriptDeviceView::initiateGetScriptDetailsAndSaveStatus(QObject *receiver,
                                                                         const char *completeHandler)
{
    storeCompletion(receiver, completeHandler);
    m_scriptDetailsStep = 0;
    doGetScriptDetailsAndSaveStatus(QString());
}

void TNonDefaultsScriptDeviceView::doGetScriptDetailsAndSaveStatus(QString result)
{
    const char *next = SLOT(doGetScriptDetailsAndSaveStatus(QString));
    // The step is advanced before each command goes out, so the reply enters at the right case: 0
    // sends the directory command, its reply enters at 1 and falls through to send the second
    // command, and that reply enters at 3 and falls through to the continuation.
    switch (m_scriptDetailsStep) {
    case 0:
        m_scriptDetailsStep = 1;
        sendStep(QStringLiteral("!SCRIPT DIR"), tr("Checking script CRC..."), next);
        return;
    case 1:
        disconnectReceivers();
        m_scriptStation->parseScriptDir(result);
        Q_FALLTHROUGH();
    case 2:
        m_scriptDetailsStep = 3;
        sendStep(QStringLiteral("!SCRIPT ISSAVED"), tr("Checking script save..."), next);
        return;
    case 3:
        disconnectReceivers();
        // A reply without "yes", an empty one included, counts as not saved. The cost is one more
        // save at the next send or adoption.
        m_scriptStation->scriptSaved = result.contains(QLatin1String("yes"), Qt::CaseInsensitive);
        m_scriptDetailsStep = 4;
        Q_FALLTHROUGH();
    case 4:
        callCompletion();
        return;
    default:
        return;
    }
}

// ============================================================================================ check and get

void TNonDefaultsScriptDeviceView::initiateCheckSetup()
{
    if (!supportsScripts()) {
        TNonDefaultsDeviceView::initiateCheckSetup();
        return;
    }
    // The script details are read before the setup, so that checkSyncReceivedSetup can compare
    // CRCs and the saved flag with fresh values once the setup has arrived.
    m_checkSetupStep = 1;
    initiateGetScriptDetailsAndSaveStatus(this, SLOT(doCheckSetup()));
}

void TNonDefaultsScriptDeviceView::doCheckSetup()
{
    if (m_checkSetupStep == 1) {
        // Moved on before the base check starts, so a further call of this slot does not start a
        // second check.
        m_checkSetupStep = 2;
        TNonDefaultsDeviceView::initiateCheckSetup();
    } else if (m_checkSetupStep == 0) {
        m_checkSetupStep = 1;
        initiateGetScriptDetailsAndSaveStatus(this, SLOT(doCheckSetup()));
    }
}

void TNonDefaultsScriptDeviceView::initiateGetSetup()
{
    if (!supportsScripts()) {
        TNonDefaultsDeviceView::initiateGetSetup();
        return;
    }
    // As for the check, the script details come first: the adoption that may follow needs the
    // station's CRC and script size.
    m_getSetupStep = 1;
    initiateGetScriptDetailsAndSaveStatus(this, SLOT(doGetSetup()));
}

void TNonDefaultsScriptDeviceView::doGetSetup()
{
    if (m_getSetupStep != 1)
        return;
    m_getSetupStep = 2;
    TNonDefaultsDeviceView::initiateGetSetup();
}

void TNonDefaultsScriptDeviceView::checkSyncReceivedSetup()
{
    // Only the station's copy of the same script is unsaved: nothing to ask, the adoption saves it.
    if (supportsScripts() && !m_scriptStation->scriptSaved && m_scriptStation->setup->changeList.isEmpty()
        && !scriptCrcsDiffer()) {
        // This class's own override runs here. With equal CRCs it skips fetching the script, saves
        // it in the station and then lets the base adopt the setup.
        saveReceivedSetup();
        return;
    }
    TNonDefaultsDeviceView::checkSyncReceivedSetup();
}

// ============================================================================================ send

void TNonDefaultsScriptDeviceView::initiateSendSetup()
{
    if (!supportsScripts()) {
        TNonDefaultsDeviceView::initiateSendSetup();
        return;
    }
    m_sendSetupStep = 0;
    doSendSetup();
}

void TNonDefaultsScriptDeviceView::doSendSetup()
{
    // Runs twice in a send that has script work: the first pass picks the script work, the second,
    // called when that work is done, sends the settings. The script goes first, so a failed
    // transfer ends the send before any setup command is written.
    if (m_sendSetupStep == 0) {
        m_sendSetupStep = 1;
        const char *next = SLOT(doSendSetup());
        if (!m_receivedSetupValid) {
            m_fullSetupSend = true;
            // Tells endScriptExchange that a failure has to end a send, and not just a connect
            // sequence.
            m_transferForSend = true;
            initiateLoadAndSaveScript(this, next);
            return;
        }
        // Nothing changed against a known station setup means the user wants everything sent
        // again, script included. The answer is kept in a field because the transfer alters the
        // script state before the second pass needs it.
        m_fullSetupSend = !m_scriptStation->isSetupChanged();
        if (m_fullSetupSend || scriptCrcsDiffer()) {
            m_transferForSend = true;
            initiateLoadAndSaveScript(this, next);
            return;
        }
        // The station already has this script but has not saved it, so a save is enough and the
        // load is skipped.
        if (!m_scriptStation->scriptSaved) {
            m_transferForSend = true;
            initiateSaveScript(this, next);
            return;
        }
        // The script is in place and saved, so this is a plain settings send and no second pass is
        // needed.
        TNonDefaultsDeviceView::initiateSendSetup();
        return;
    }
    if (m_sendSetupStep != 1)
        return;
    m_sendSetupStep = 2;
    m_transferForSend = false;
    // If, for example, the CRCs differed and no setting is pending, the script has been loaded by
    // now and nothing else is left to send. Calling the base would then start its own send with a
    // defaults command or a read-back.
    if (m_fullSetupSend || !m_scriptStation->setup->changeList.isEmpty()) {
        TNonDefaultsDeviceView::initiateSendSetup();
        return;
    }
    // Only the script had to go: no setup command, no verification. The send ends as any send does (the
    // station's setup is the program's, then the status is read), so whoever waits for its end hears of it.
    m_rebootPending = false;
    onSendSetupComplete(true);
}

// ============================================================================================ script transfers

TScriptTransfer *TNonDefaultsScriptDeviceView::createScriptTransfer()
{
    // The page uses the dialog through TScriptTransfer alone, so startTransfer and finishTransfer
    // work with other kinds of transfer as well.
    return new TScriptHelperDlg(this);
}

// A null result means that the user has been told and the exchange has been ended, so callers just
// do nothing more. Otherwise the transfer is connected but not yet started; the caller starts it,
// so its end cannot be missed.
TScriptTransfer *TNonDefaultsScriptDeviceView::startTransfer(const char *slot)
{
    TScriptTransfer *transfer = createScriptTransfer();
    if (!transfer) {
        qCWarning(lcScriptView) << "No script transfer for this station family";
        messageBox(tr("The station script cannot be transferred from this page."), TMessageDlg::ErrorIcon, okText());
        endScriptExchange();
        return nullptr;
    }
    if (!transfer->parent())
        transfer->setParent(this);
    m_transfer = transfer;
    connect(transfer, SIGNAL(complete(QString)), this, slot);
    return transfer;
}

bool TNonDefaultsScriptDeviceView::finishTransfer()
{
    // Normally called from the transfer's own signal, which makes it the sender; m_transfer serves
    // when there is no such sender.
    auto *transfer = qobject_cast<TScriptTransfer *>(sender());
    if (!transfer)
        transfer = m_transfer;
    // Read before the transfer is let go. Disconnecting it then keeps a second complete() from
    // running the handler again.
    const bool error = transfer && transfer->hasError();
    if (transfer) {
        disconnect(transfer, nullptr, this, nullptr);
        transfer->deleteLater(); // it is still inside its complete()
    }
    m_transfer = nullptr;
    return error;
}

void TNonDefaultsScriptDeviceView::endScriptExchange()
{
    // The common end of script work that failed or was cancelled. The stored continuation is not
    // called, so the remaining steps of the chain do not run.
    m_checkingSetup = false;
    if (m_transferForSend) {
        m_transferForSend = false;
        onSendSetupComplete(false); // ends a running connect sequence as well
        return;
    }
    endConnectSequence();
}

void TNonDefaultsScriptDeviceView::initiateLoadAndSaveScript(QObject *receiver, const char *completeHandler)
{
    storeCompletion(receiver, completeHandler);
    if (TScriptTransfer *transfer = startTransfer(SLOT(onLoadAndSaveScriptComplete(QString))))
        transfer->initiateLoadAndSave(m_scriptStation->script);
}

void TNonDefaultsScriptDeviceView::onLoadAndSaveScriptComplete(QString result)
{
    const bool error = finishTransfer();
    TNonDefaultsScriptStation *s = m_scriptStation;
    // On success the station's script state is set from the program's copy instead of being asked
    // for again.
    if (!error && result != TScriptTransfer::canceledText()) {
        s->scriptSaved = true;
        s->stationScriptCrc = s->scriptCrc();
        s->scriptSize = quint32(s->script.size());
        callCompletion();
        return;
    }
    if (result == TScriptTransfer::saveFailedText()) {
        // Loaded but not saved: the station runs this script until it reboots.
        s->stationScriptCrc = s->scriptCrc();
        s->scriptSize = quint32(s->script.size());
        emit syncChanged();
        // The chain goes on even though the save failed: a send continues with its settings,
        // because the station does have the script.
        callCompletion();
        return;
    }
    messageBox(tr("Caution: The script load was interrupted, which may have cleared the script in the station. "
                  "Either retry the script load, or to restore the original script, reboot the station, "
                  "reconnect, and get the setup."),
               TMessageDlg::WarningIcon, okText());
    endScriptExchange();
}

void TNonDefaultsScriptDeviceView::initiateSaveScript(QObject *receiver, const char *completeHandler)
{
    storeCompletion(receiver, completeHandler);
    if (TScriptTransfer *transfer = startTransfer(SLOT(onSaveScriptComplete(QString))))
        transfer->initiateSave();
}

void TNonDefaultsScriptDeviceView::onSaveScriptComplete(QString result)
{
    const bool error = finishTransfer();
    if (error || result == TScriptTransfer::canceledText()) {
        // The transfer has told the user why.
        endScriptExchange();
        return;
    }
    m_scriptStation->scriptSaved = true;
    emit syncChanged();
    callCompletion();
}

// ============================================================================================ adoption

void TNonDefaultsScriptDeviceView::saveReceivedSetup()
{
    if (!supportsScripts()) {
        TNonDefaultsDeviceView::saveReceivedSetup();
        return;
    }
    m_saveReceivedStep = 0;
    doSaveReceivedSetup();
}

void TNonDefaultsScriptDeviceView::doSaveReceivedSetup()
{
    const char *next = SLOT(doSaveReceivedSetup());
    // The conditions follow one another without else, so steps that are not needed are passed in
    // the same call. With equal CRCs and a saved script, one call runs from 0 to 3. If the script
    // must be fetched, the call returns and the continuation enters again at step 1.
    if (m_saveReceivedStep == 0) {
        m_saveReceivedStep = 1;
        // The script is fetched before the setup is adopted. If the station refuses it, the
        // continuation is not called and the program keeps both its setup and its script.
        if (scriptCrcsDiffer()) {
            initiateGetScript(this, next);
            return;
        }
    }
    if (m_saveReceivedStep == 1) {
        m_saveReceivedStep = 2;
        if (!m_scriptStation->scriptSaved) {
            m_statusAfterSendPending = true;
            initiateSaveScript(this, next);
            return;
        }
    }
    if (m_saveReceivedStep == 2) {
        // Step 3 matches no condition, so a late call cannot adopt the setup twice.
        m_saveReceivedStep = 3;
        TNonDefaultsDeviceView::saveReceivedSetup();
    }
}

void TNonDefaultsScriptDeviceView::initiateGetScript(QObject *receiver, const char *completeHandler)
{
    storeCompletion(receiver, completeHandler);
    // The size has to be given before the command goes out. Without a client only this is skipped;
    // sendStep still runs and reports the missing client.
    if (m_cmdClient)
        m_cmdClient->setExpectedBytes(int(m_scriptStation->scriptSize));
    sendStep(QStringLiteral("!SCRIPT TYPE"), tr("Retrieving script..."), SLOT(onGetScriptComplete(QString)));
}

QString TNonDefaultsScriptDeviceView::scriptTypeRefusal(const QString &reply)
{
    // "Script type failed" says the station has no script to send; a reply that opens with a refusal turns the
    // command itself down. No script begins so (a script may well carry "ERROR" further down).
    const QString text = reply.trimmed();
    // An empty return value means that the reply is taken as the script itself.
    const int failed = text.indexOf(QLatin1String("Script type failed"), 0, Qt::CaseInsensitive);
    if (failed < 0)
        return TCmdClient::leadingRefusal(text);
    // In "OK\nScript type failed\nbye" the phrase is found at 3 and the line break before it at 2,
    // so the line starts at 3. On the first line lastIndexOf gives -1, which makes the start 0.
    const int lineStart = text.lastIndexOf(QLatin1Char('\n'), failed) + 1;
    const int lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
    // Without a closing line break the length -1 takes the rest of the text; in the example the
    // line ends at 21 and 18 characters are taken. Trimming also drops a carriage return at the
    // end.
    return text.mid(lineStart, lineEnd < 0 ? -1 : lineEnd - lineStart).trimmed();
}

void TNonDefaultsScriptDeviceView::onGetScriptComplete(QString result)
{
    disconnectReceivers();
    // Checked before any field of the station object is touched, so a refusal leaves the program's
    // script state as it was.
    const QString refusal = scriptTypeRefusal(result);
    if (!refusal.isEmpty()) {
        // The station sent no script. Taking its words for the script (or for an empty one) would throw the
        // program's script away, and a later send would load those words into the station; the adoption stops
        // instead and the program keeps what it has.
        qCDebug(lcScriptView) << "Script not sent by the station; the program's script is kept:" << refusal;
        onCommandError(tr("The station could not send its script (%1). The script in Quillmar is kept and the setup "
                          "was not taken from the station.")
                           .arg(refusal));
        return;
    }
    TNonDefaultsScriptStation *s = m_scriptStation;
    s->script = result.toUtf8();
    s->scriptChangedByUser = false;
    TStationRecordLink::storeCurrentScript(s->script);
    s->parseScriptDetails();
    // Must come after the new script is assigned, since it is computed from it. From here
    // scriptCrcsDiffer() is false, and doSaveReceivedSetup goes on to the save step.
    s->stationScriptCrc = s->scriptCrc();
    s->scriptSize = quint32(s->script.size());
    callCompletion();
}

// ============================================================================================ import

void TNonDefaultsScriptDeviceView::confirmImportSetup()
{
    importSetup(m_importedSetup);
    if (!supportsScripts()) {
        onImportSetupComplete();
        return;
    }
    // The script held so far belongs to the setup just replaced. It is cleared before
    // missingScriptFunctions is read, so that the question below depends on the imported settings
    // and not on the old script.
    m_scriptStation->clearScript();
    emit setupChanged(false);
    emit syncChanged();
    if (m_scriptStation->missingScriptFunctions.isEmpty()) {
        onImportSetupComplete();
        return;
    }
    // Without the script file the import still completes: the setup is in, with no script.
    const bool shown = messageBox(tr("The imported setup appears to rely on a script. Press OK to import the "
                                     "script file."),
                                  TMessageDlg::WarningIcon, okText(), tr("Cancel"), QString(), this,
                                  SLOT(onImportScript()), this, SLOT(onImportSetupComplete()));
    // When the box could not be shown, neither of its buttons will call a slot, so the import has
    // to be completed here.
    if (!shown)
        onImportSetupComplete();
}

void TNonDefaultsScriptDeviceView::onImportScript()
{
    pickFile(QStringLiteral("py"), tr("Script Files (*.py)"), [this](const QString &path) { importScript(path); });
}

void TNonDefaultsScriptDeviceView::importScript(QString path)
{
    QFile file(path);
    if (QFileInfo::exists(path) && file.open(QIODevice::ReadOnly)) {
        qCDebug(lcScriptView) << "Opened script file" << path;
        const QByteArray bytes = file.readAll();
        file.close();
        file.remove(); // the pick's copy in the program's folder
        m_scriptStation->setScript(bytes);
    }
    // Also reached when the file could not be opened: the import then completes with the script
    // still cleared.
    onImportSetupComplete();
}

// ============================================================================================ export

void TNonDefaultsScriptDeviceView::onExportSetup()
{
    // With no script to write, the base's export of a single file is enough.
    if (!supportsScripts() || m_scriptStation->script.isEmpty()) {
        TNonDefaultsDeviceView::onExportSetup();
        return;
    }
    messageBox(tr("The setup consists of both a settings file and a script file. The settings file is saved first, "
                  "followed by the script file. Press OK to continue."),
               TMessageDlg::WarningIcon, okText(), QString(), QString(), this, SLOT(exportSetupAndScript()));
}

void TNonDefaultsScriptDeviceView::exportSetupAndScript()
{
    confirmExport([this] {
        // If the settings file was not written the export stops, so a script file is not left
        // without its settings.
        if (!writeSetupExport())
            return;
        // On mobile platforms the user may still be busy saving the first file, so the script
        // waits for OK. Cancel leaves just the settings exported.
        if (TPlatformInfo::isiOS() || TPlatformInfo::isAndroid()) {
            messageBox(tr("When finished saving the setup, press OK to save the script"), TMessageDlg::WarningIcon,
                       okText(), tr("Cancel"), QString(), this, SLOT(exportScript()));
            return;
        }
        exportScript();
    });
}

void TNonDefaultsScriptDeviceView::exportScript()
{
    // With the station name "North" on 5 March 2024 the untranslated base name is
    // "North_script_20240305".
    const QString base = QStringLiteral("%1_%2_%3").arg(setupFileStationName(), tr("script"),
                                                        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    // An empty path means that no destination was chosen, and the export ends without a message.
    const QString path = TFileExport::choosePath(base, QStringLiteral(".py"), tr("PY Files (*.py)"));
    if (path.isEmpty())
        return;
    qCDebug(lcScriptView) << "Exporting script to" << path;
    if (!TFileExport::writeFile(path, m_scriptStation->script)) {
        messageBox(tr("An error occurred saving the file. Is the destination write-protected?"),
                   TMessageDlg::ErrorIcon, okText());
        return;
    }
    qCDebug(lcScriptView) << "Setup export succeeded";
    // Reached only after a successful write, so the file is complete when it is handed on.
    TFileExport::shareOnMobile(path);
}
