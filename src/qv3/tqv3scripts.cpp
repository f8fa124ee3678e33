/*
 * Serves the Scripts page: it edits the setup keys of one script task at a time, opens and saves
 * the script file, and has the station test or run it. Getters read from the station object, and
 * setters write to it and then signal the page to read again. Status and setup commands go through
 * the command client found for the page, while loads, tests and runs each get a transfer dialog. A
 * test passes through a load when the checksums differ, then the test itself, its results, a setup
 * read and a status refresh.
 */
#include "tqv3scripts.h"

#include "tappcontext.h"
#include "tappsettings.h"
#include "tassetfiles.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tfirmwareversion.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnondefaultsscriptdeviceview.h"
#include "tnondefaultsscriptstation.h"
#include "tpagelookup.h"
#include "tqv3scriptfunctionslistmodel.h"
#include "tqv3stationinfo.h"
#include "tscripthelperdlg.h"
#include "tscripttransfer.h"
#include "tshareutils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>
#include <QTextCodec>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcScripts, "quillmar.qv3.scripts")

QString okText()
{
    return QCoreApplication::translate("QObject", "OK");
}

// A schedule time as typed: "hh:mm:ss" up to 24:00:00, nothing else. Another text is refused with a message
// naming the form and the range, and the stored time stays; nothing when refused.
std::optional<QString> typedScheduleTime(const QString &time)
{
    if (TQV3Scripts::isScheduleTime(time))
        return time;
    messageBox(QCoreApplication::translate("TQV3Scripts",
                                           "\"%1\" is no time from 00:00:00 to 24:00:00 of the form hh:mm:ss. "
                                           "The value was not changed.")
                   .arg(time),
               TMessageDlg::WarningIcon, okText());
    return std::nullopt;
}

// One trigger the page can offer, with the firmware it needs. The text stays English because that
// is what goes into the setup; it is translated only for display.
struct TriggerGate
{
    const char *text;
    int number; // offered when the firmware is after number / revision; 0: always
    int revision;
};

// The English trigger texts, in the order the page lists them.
const TriggerGate kTriggers[] = {
    {QT_TRANSLATE_NOOP("TQV3Scripts", "Scheduled"), 0, 0},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "Bootup"), 0, 0},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "Digital 1"), 0, 0},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "Digital 2"), 0, 0},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "Alarm In Only"), 0, 0},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "Alarm In And Out"), 0, 0},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "Alarm Out Only"), 0, 0},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "Recording On"), 0, 0},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "Recording Off"), 0, 0},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "On User Connect"), 0, 0},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "On Button Press"), 812, 2731},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "USB Drive Connect"), 833, 3264},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "RS232 Connect DSR"), 833, 3264},
    {QT_TRANSLATE_NOOP("TQV3Scripts", "System Running"), 833, 3264},
};
} // namespace

TQV3Scripts::TQV3Scripts(QQuickItem *parent)
    : QQuickItem(parent)
    , m_shareUtils(new TShareUtils)
{
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(this));
    m_cmdClient = TPageLookup::cmdClient(this);
    // A station of another type gives null here, and the getters then fall back to empty or zero
    // values.
    if (TAppContext *context = TAppContext::instance())
        m_station = dynamic_cast<TNonDefaultsScriptStation *>(context->station());
    if (m_deviceView) {
        // These connections last as long as the page object, unlike those that onTabSelected()
        // makes and drops with the tab.
        connect(m_deviceView, &TDeviceView::tabSelected, this, &TQV3Scripts::onTabSelected);
        // The version may arrive after the page was made: the trigger list follows it.
        connect(m_deviceView, &TDeviceView::versionChanged, this, &TQV3Scripts::onVersionChanged);
        connect(m_deviceView, &TDeviceView::ioConnectedChanged, this, &TQV3Scripts::ioConnectedChanged);
    }
    buildTriggers();
}

void TQV3Scripts::componentComplete()
{
    QQuickItem::componentComplete();
    // The tab's document is made when the tab is first shown, perhaps after the page announced the selection:
    // being made counts as being selected.
    QTimer::singleShot(0, this, [this] {
        // If the tab's signal came first, the connections are already made, and a second pass
        // could send the status command again.
        if (!m_tabConnected && m_deviceView)
            onTabSelected(TQV3ScriptFunctionsListModel::scriptsTabIndex(m_deviceView));
    });
}

TQV3Scripts::~TQV3Scripts()
{
    // The shared client's receivers belong to whoever sent last: only a command of this page's is let go.
    if (m_cmdClient && m_commandPending)
        m_cmdClient->disconnectReceivers();
    delete m_transferDlg;
}

// ============================================================================================ helpers

QStringList TQV3Scripts::triggersFor(int firmwareNumber, int firmwareRevision)
{
    const TFirmwareVersion firmware(firmwareNumber, firmwareRevision);
    QStringList out;
    for (const TriggerGate &gate : kTriggers) {
        // Firmware 820 passes the 812 gate but not the 833 ones, so it is offered "On Button
        // Press" and none of the three entries after it.
        if (gate.number == 0 || firmware.isAfter(gate.number, gate.revision))
            out << QString::fromLatin1(gate.text);
    }
    return out;
}

QString TQV3Scripts::translatedTrigger(const QString &english)
{
    // Text without a translation comes back as it was, so a stored trigger unknown to the table
    // can still be shown.
    return QCoreApplication::translate("TQV3Scripts", english.toLatin1().constData());
}

bool TQV3Scripts::isEditableText(const QByteArray &bytes)
{
    // A zero byte is valid UTF-8 and would pass the decoder, so it needs a test of its own:
    // scriptFileContent() cuts the shown text at the first one.
    if (bytes.contains('\0'))
        return false;
    QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // A multi-byte character cut off at the end, such as a lone 0xC3 as the last byte, counts as
    // remaining rather than invalid, so both counters have to be zero.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

QByteArray TQV3Scripts::scriptBytesFromText(const QString &text)
{
    return text.toUtf8();
}

void TQV3Scripts::buildTriggers()
{
    // A station that offers no TQV3StationInfo leaves both values unknown; the triggers without a
    // gate are listed all the same.
    int number = TFirmwareVersion::kUnknown;
    int revision = TFirmwareVersion::kUnknown;
    if (auto *info = dynamic_cast<TQV3StationInfo *>(m_station)) {
        number = info->schemaFirmwareVersion();
        revision = info->schemaFirmwareRevision();
    }
    m_triggers = triggersFor(number, revision);
}

void TQV3Scripts::onVersionChanged()
{
    const QStringList before = m_triggers;
    buildTriggers();
    // Repeated version signals that leave the list as it was do not make the page read everything
    // again.
    if (before != m_triggers)
        emit detailChanged();
}

QString TQV3Scripts::key(const char *name) const
{
    // The index counts from 0 and the setup keys from 1: index 0 with "LABEL" gives "S1 LABEL".
    return QStringLiteral("S%1 ").arg(m_currentIndex + 1) + QLatin1String(name);
}

QString TQV3Scripts::value(const char *name) const
{
    return m_station ? m_station->setup->value(key(name)) : QString();
}

void TQV3Scripts::writeSetting(const char *name, const QString &value)
{
    if (!m_station)
        return;
    // When the write reports false, detailChanged still makes the page read again, so a field
    // showing something other than the stored value returns to it.
    if (m_station->setSetupValue(key(name), value))
        emit setupChanged(false);
    else
        emit detailChanged();
}

bool TQV3Scripts::ioConnected() const
{
    return m_deviceView && m_deviceView->ioConnected();
}

// ============================================================================================ properties

void TQV3Scripts::setFileDetailSelected(bool selected)
{
    if (selected == m_fileDetailSelected)
        return;
    m_fileDetailSelected = selected;
    emit detailChanged();
    // Opening the detail fetches the status anew. The early return above keeps a repeated
    // assignment of the same value from sending the command again.
    if (selected && ioConnected())
        refreshScriptStatus();
}

int TQV3Scripts::numFunctionsAvailable() const
{
    return m_station ? m_station->scriptFunctions.size() : 0;
}

int TQV3Scripts::numFunctionsUsed() const
{
    return m_station ? m_station->countUsedScriptFunctions() : 0;
}

int TQV3Scripts::numActiveTasks() const
{
    return m_station ? m_station->getActiveScriptTaskCount() : 0;
}

QString TQV3Scripts::scriptFileSize() const
{
    // Counts bytes, not characters, so a script with text outside ASCII is larger than it looks.
    return QString::number(m_station ? m_station->script.size() : 0);
}

QString TQV3Scripts::scriptFileCrc() const
{
    // Lower-case hex without padding: a checksum of 171 shows as "0xab".
    return QStringLiteral("0x") + QString::number(m_station ? m_station->scriptCrc() : 0u, 16);
}

QString TQV3Scripts::scriptFileContent() const
{
    if (!m_station)
        return QString();
    QByteArray bytes = m_station->script;
    // Shows only what stands before the first zero byte. The cut is made on a local copy, so the
    // station's script keeps its full length.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

bool TQV3Scripts::scriptReadOnly() const
{
    return m_station && !isEditableText(m_station->script);
}

QString TQV3Scripts::scriptWarning() const
{
    if (!scriptReadOnly())
        return QString();
    return tr("The script holds bytes that cannot be shown as text (a zero byte or bytes that are not UTF-8). "
              "It is shown read-only, and its bytes are kept as they are.");
}

void TQV3Scripts::setScriptStatus(const QString &status)
{
    if (status == m_scriptStatus)
        return;
    m_scriptStatus = status;
    emit detailChanged();
}

bool TQV3Scripts::active() const
{
    // Upper or lower case makes no difference; any other text, or a missing key, counts as off.
    return value("ACTIVE").toUpper() == QLatin1String("ON");
}

void TQV3Scripts::setActive(bool on)
{
    if (!m_station)
        return;
    if (m_station->setup->setOnOff(key("ACTIVE"), on))
        emit setupChanged(false);
    else
        emit detailChanged();
}

QString TQV3Scripts::label() const
{
    return value("LABEL");
}

void TQV3Scripts::setLabel(const QString &label)
{
    // The station takes at most 11 printable ASCII characters: a longer text is cut, other characters left out,
    // and the user told either.
    const std::optional<QString> taken = typedByRule(TSetupValueRule::text(kLabelMaxLength, true), label);
    if (taken)
        writeSetting("LABEL", *taken);
}

QStringList TQV3Scripts::scriptFunctions() const
{
    return m_station ? m_station->taskFunctionNames : QStringList(QString());
}

QString TQV3Scripts::scriptFunction() const
{
    return value("SCRIPT FUNCTION");
}

void TQV3Scripts::setScriptFunction(const QString &function)
{
    const std::optional<QString> taken = typedByRule(TSetupValueRule::text(kFunctionMaxLength, false), function);
    if (taken)
        writeSetting("SCRIPT FUNCTION", *taken);
}

QStringList TQV3Scripts::triggers() const
{
    QStringList out;
    for (const QString &t : m_triggers)
        out << translatedTrigger(t);
    return out;
}

bool TQV3Scripts::isScheduled() const
{
    // trigger() returns translated text, so the comparison needs the translated word too; the
    // English one would fail in other languages.
    return trigger().compare(translatedTrigger(QStringLiteral("Scheduled")), Qt::CaseInsensitive) == 0;
}

QString TQV3Scripts::trigger() const
{
    const QString stored = value("TRIGGER");
    // The stored English text in whatever case the station wrote it: shown as the list's translation.
    for (const QString &t : m_triggers) {
        if (t.compare(stored, Qt::CaseInsensitive) == 0)
            return translatedTrigger(t);
    }
    // Reached when the list does not offer the stored trigger, for instance "On Button Press" with
    // firmware 812 / 2731 or older. It is still shown rather than left blank.
    return translatedTrigger(stored);
}

void TQV3Scripts::setTrigger(const QString &trigger)
{
    const QString wanted = trigger.toUpper();
    for (const QString &t : m_triggers) {
        // Takes either the translation the page shows or the English text that
        // onScriptTaskDefaults() passes, and stores the table's English spelling in both cases.
        // Text that matches neither changes nothing and emits nothing.
        if (t.toUpper() == wanted || translatedTrigger(t).toUpper() == wanted) {
            writeSetting("TRIGGER", t);
            return;
        }
    }
}

QString TQV3Scripts::scheduledTime() const
{
    return value("SCHEDULED TIME");
}

bool TQV3Scripts::isScheduleTime(const QString &text)
{
    // Hours 00 to 23 with minutes and seconds, or exactly 24:00:00.
    static const QRegularExpression time(QStringLiteral("^(([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]|24:00:00)$"));
    // Each part needs two digits: "09:00:00" matches, "9:00:00" and "24:00:01" do not.
    return time.match(text).hasMatch();
}

void TQV3Scripts::setScheduledTime(const QString &time)
{
    const std::optional<QString> taken = typedScheduleTime(time);
    if (!taken) {
        emit detailChanged(); // the field shows the stored value again
        return;
    }
    writeSetting("SCHEDULED TIME", *taken);
}

QString TQV3Scripts::scheduledInterval() const
{
    return value("SCHEDULED INTERVAL");
}

void TQV3Scripts::setScheduledInterval(const QString &interval)
{
    const std::optional<QString> taken = typedScheduleTime(interval);
    if (!taken) {
        emit detailChanged();
        return;
    }
    writeSetting("SCHEDULED INTERVAL", *taken);
}

QString TQV3Scripts::moniker() const
{
    // Index 0 gives "S1", the same prefix that key() puts before a setting's name. A run names its
    // task this way, while a test names the function.
    return QStringLiteral("S%1").arg(m_currentIndex + 1);
}

QString TQV3Scripts::scriptDetailContent() const
{
    if (!m_station)
        return QString();
    const QString function = scriptFunction();
    if (function.isEmpty())
        return QString();
    // The name has to match exactly, and the first match wins whatever its kind. An empty result
    // also blocks testing and running the task, since both slots return on it.
    for (const TScriptFunctionInfo &f : m_station->scriptFunctions) {
        if (f.name == function)
            return f.code;
    }
    return QString();
}

// ============================================================================================ tab and selection

void TQV3Scripts::onTabSelected(int idx)
{
    if (TQV3ScriptFunctionsListModel::isScriptsTab(m_deviceView, idx)) {
        // Sent on each selection, because the connections that pass on changes were absent while
        // another tab was open.
        emit detailChanged();
        // Guards against connecting twice, which would make each edit reach the device page two
        // times.
        if (!m_tabConnected && m_deviceView) {
            m_tabConnections << connect(m_deviceView, &TDeviceView::setupLoaded, this, &TQV3Scripts::detailChanged);
            m_tabConnections << connect(m_deviceView, &TDeviceView::setupChanged, this, &TQV3Scripts::detailChanged);
            m_tabConnections << connect(m_deviceView, &TDeviceView::versionChanged, this,
                                        &TQV3Scripts::detailChanged);
            // This one runs the other way: it tells the device page about edits made here, and
            // only while this tab is selected.
            m_tabConnections << connect(this, &TQV3Scripts::setupChanged, m_deviceView,
                                        qOverload<bool>(&TDeviceView::onSetupChanged));
            m_tabConnected = true;
        }
        if (m_fileDetailSelected && ioConnected())
            refreshScriptStatus();
        return;
    }
    if (m_tabConnected) {
        // Only the stored connections are cut. Disconnecting everything from the device page would
        // also end tabSelected, and the page would not notice its tab being selected again.
        for (const QMetaObject::Connection &c : qAsConst(m_tabConnections))
            disconnect(c);
        m_tabConnections.clear();
        m_tabConnected = false;
    }
}

void TQV3Scripts::onSelectScript(int idx)
{
    if (idx == m_currentIndex)
        return;
    // The task getters build their keys from this index, so a single detailChanged moves the
    // fields to the other task.
    m_currentIndex = idx;
    emit detailChanged();
}

// ============================================================================================ script file

void TQV3Scripts::onOpenScriptFile()
{
    // Connected for this one pick and cut again in onOpenScriptFileReady(), so that a picked file
    // is handled once.
    connect(m_shareUtils.get(), &TShareUtils::imageReady, this, &TQV3Scripts::onOpenScriptFileReady);
    m_shareUtils->selectFile(TAssetFiles::newPath(QString()), QStringLiteral("py"), tr("Py Files (*.py)"));
}

void TQV3Scripts::onOpenScriptFileReady(QString path)
{
    disconnect(m_shareUtils.get(), &TShareUtils::imageReady, this, &TQV3Scripts::onOpenScriptFileReady);
    const QFileInfo info(path);
    // An empty path, a missing file or a file of zero bytes leaves the present script as it is.
    if (path.isEmpty() || !info.exists() || info.size() == 0)
        return;
    {
        // The block ends the life of the settings object before the message box below can come up.
        auto settings = TAppSettings::scopedSettings();
        settings->setValue(QStringLiteral("LastScriptsDirectory"), info.absolutePath());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messageBox(tr("Unknown error opening file. Is the file locked by another process?"), TMessageDlg::ErrorIcon,
                   okText());
        return;
    }
    qCDebug(lcScripts) << "Opened script file" << path;
    // The bytes are taken unchanged even when they are not editable text; scriptReadOnly() then
    // keeps the pane from altering them.
    const QByteArray bytes = file.readAll();
    file.close();
    if (m_station)
        m_station->setScript(bytes);
    emit setupChanged(false);
}

void TQV3Scripts::checkRemoveScriptFile()
{
    if (!m_station || m_station->script.isEmpty())
        return;
    // Only one slot is passed, for the first button, so answering "No" leaves the script in place.
    messageBox(tr("Remove script file from Quillmar?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(),
               this, SLOT(onRemoveScriptFile()));
}

void TQV3Scripts::onRemoveScriptFile()
{
    qCDebug(lcScripts) << "Removing script file";
    if (m_station)
        m_station->setScript(QByteArray());
    emit setupChanged(false);
}

void TQV3Scripts::onSaveScriptFileAs()
{
    if (!m_station || m_station->script.isEmpty())
        return;
    // The device page writes (and on phones shares) the script file exactly as a setup export does.
    if (auto *page = qobject_cast<TNonDefaultsScriptDeviceView *>(m_deviceView.data()))
        page->exportScript();
}

void TQV3Scripts::commitScriptChanges(QByteArray ba)
{
    if (!m_station)
        return;
    if (scriptReadOnly()) {
        // What the pane shows is not the script: taking it would alter bytes the user never saw.
        qCDebug(lcScripts) << "Script edit ignored: the script is shown read-only";
        return;
    }
    // Line ends become CR LF only if the text has no CR at all: "a\nb" turns into "a\r\nb".
    // Without that test, text already holding "\r\n" would end up with "\r\r\n".
    if (!ba.contains('\r') && ba.contains('\n'))
        ba.replace("\n", "\r\n");
    // Compared only after the line ends are settled. Compared earlier, an untouched CR LF script
    // that the pane returns with plain LF would count as edited.
    if (ba == m_station->script)
        return;
    m_station->setScript(ba);
    emit setupChanged(false);
}

// ============================================================================================ station commands

void TQV3Scripts::sendCommand(const QString &command, const QString &status, const char *completeSlot)
{
    // Takes the same way as a failed command, so the user gets a message and the completion slot
    // is not called.
    if (!m_cmdClient) {
        onCommandError(tr("No command client"));
        return;
    }
    // Marks the client's receivers as belonging to this page, which is what the destructor goes
    // by; releaseCommand() takes the mark back.
    m_commandPending = true;
    m_cmdClient->connectReceiver(this, completeSlot, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                                 SLOT(onCommandCancel()));
    m_cmdClient->sendCommand(command, status, true, true, true);
}

// Each slot handed to sendCommand() has to call this before it sends anything further. A release
// that came later would cut off the receivers of the new command.
void TQV3Scripts::releaseCommand()
{
    m_commandPending = false;
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TQV3Scripts::refreshScriptStatus()
{
    qCDebug(lcScripts) << "Reading script status";
    sendCommand(QStringLiteral("!STATUS SCRIPT"), tr("Retrieving status..."),
                SLOT(onRefreshScriptStatusComplete(QString)));
}

void TQV3Scripts::onRefreshScriptStatusComplete(QString result)
{
    releaseCommand();
    setScriptStatus(result);
}

void TQV3Scripts::onCommandTimeout(QString result)
{
    releaseCommand();
    messageBox(result, TMessageDlg::ErrorIcon, okText());
}

void TQV3Scripts::onCommandError(QString result)
{
    releaseCommand();
    messageBox(result, TMessageDlg::ErrorIcon, okText());
}

void TQV3Scripts::onCommandCancel()
{
    releaseCommand();
}

// ============================================================================================ test

TScriptHelperDlg *TQV3Scripts::newTransferDialog(const char *completeSlot)
{
    // Keeps the page to one transfer dialog. Deleting the earlier one also ends its connections,
    // so its late complete() does not reach the new step.
    delete m_transferDlg;
    m_transferDlg = new TScriptHelperDlg(this);
    // The slot arrives as a SLOT() string, so the signal has to be given in the string form as
    // well.
    connect(m_transferDlg, SIGNAL(complete(QString)), this, completeSlot);
    return m_transferDlg;
}

bool TQV3Scripts::finishTransferDialog()
{
    // sender() names the dialog only while a slot runs from its signal; otherwise the stored
    // pointer stands in.
    auto *dlg = qobject_cast<TScriptHelperDlg *>(sender());
    if (!dlg)
        dlg = m_transferDlg;
    const bool error = dlg && dlg->hasError();
    if (dlg) {
        // Deletion waits for the event loop, so the connections are cut now; another complete()
        // before then would run the next step twice.
        disconnect(dlg, nullptr, this, nullptr);
        dlg->deleteLater(); // it is still inside its complete()
    }
    // Cleared so that newTransferDialog(), often called next in the same slot, does not delete the
    // dialog while its signal is still running.
    m_transferDlg = nullptr;
    return error;
}

void TQV3Scripts::onTestScriptFile()
{
    // The buttons' rules hold here too: a link, and something to test.
    if (!ioConnected() || !m_station || m_station->script.isEmpty())
        return;
    // Kept in a member because a load may come between this choice and its use in
    // initiateTestScript().
    m_testAll = true;
    checkInitiateTestScript();
}

void TQV3Scripts::onTestScriptTask()
{
    if (!ioConnected() || scriptDetailContent().isEmpty())
        return;
    m_testAll = false;
    checkInitiateTestScript();
}

void TQV3Scripts::checkInitiateTestScript()
{
    // The station tests the script it holds, so a differing checksum means loading this one first,
    // and onLoadScriptForTestComplete() then carries on. With equal checksums the test starts at
    // once.
    if (m_station && m_station->supportsScripts() && m_station->stationScriptCrc != m_station->scriptCrc()) {
        newTransferDialog(SLOT(onLoadScriptForTestComplete(QString)))->initiateLoad(m_station->script);
        return;
    }
    initiateTestScript();
}

void TQV3Scripts::onLoadScriptForTestComplete(QString result)
{
    // finishTransferDialog() stands first so that it runs whatever the result; the other way
    // round, a cancel would skip it and leave the dialog in place.
    if (finishTransferDialog() || result == TScriptTransfer::canceledText())
        return;
    // The station now runs this script but has not saved it.
    if (m_station) {
        m_station->scriptSaved = false;
        // With the checksum recorded, the next test skips the load until the script changes again.
        m_station->stationScriptCrc = m_station->scriptCrc();
        m_station->scriptSize = quint32(m_station->script.size());
    }
    emit setupChanged(false);
    initiateTestScript();
}

void TQV3Scripts::initiateTestScript()
{
    TScriptHelperDlg *dlg = newTransferDialog(SLOT(onTestScriptComplete(QString)));
    if (m_testAll)
        dlg->initiateTest(QString());
    else
        dlg->initiateTest(scriptFunction());
}

void TQV3Scripts::onTestScriptComplete(QString result)
{
    // An error or a cancel ends the chain here, with no results shown and no setup read.
    if (finishTransferDialog() || result == TScriptTransfer::canceledText())
        return;
    emit showScriptTestResults(result);
    updateSetupAfterScriptTest();
}

void TQV3Scripts::updateSetupAfterScriptTest()
{
    if (!m_station)
        return;
    sendCommand(m_station->getSetupCommand(), tr("Retrieving setup..."),
                SLOT(onSetupReceivedAfterScriptTest(QString)));
}

void TQV3Scripts::onSetupReceivedAfterScriptTest(QString result)
{
    qCDebug(lcScripts) << "Setup received after script test";
    releaseCommand();
    // The client turns its reply back into bytes; plain UTF-8 stands in only when the client is
    // gone.
    const QByteArray setup = m_cmdClient ? m_cmdClient->replyBytes(result) : result.toUtf8();
    // Only a setup is taken as the station's: a refusal or a cut reply would make every setting look changed.
    QString error;
    if (m_station && !m_station->isValidSetupText(setup, error)) {
        qCDebug(lcScripts) << "Setup after script test not taken:" << error;
        messageBox(TDeviceView::setupNotReadText(error), TMessageDlg::WarningIcon, okText());
    } else if (m_deviceView) {
        m_deviceView->setReceivedSetup(setup);
    }
    // The last step of the chain, taken whether or not the setup was accepted. It sends a new
    // command, so the release above has to come before it.
    refreshScriptStatus();
}

// ============================================================================================ run

void TQV3Scripts::onRunScriptTask()
{
    if (!ioConnected() || scriptDetailContent().isEmpty())
        return;
    m_testAll = false;
    checkInitiateRunScript();
}

void TQV3Scripts::checkInitiateRunScript()
{
    // The run request carries only the task's moniker, not its settings, so unsent changes are
    // asked about first. "Yes" sends the setup and then runs, "No" runs right away, and "Cancel"
    // has no slot and so does nothing.
    if (m_station && m_station->isSetupChanged()) {
        messageBox(tr("The setup has changed! Do you want to send the setup before running the script?"),
                   TMessageDlg::WarningIcon, tr("Yes"), tr("No"), tr("Cancel"), this,
                   SLOT(sendSetupAndRunScript()), this, SLOT(initiateRunScript()), nullptr, nullptr, true);
        return;
    }
    initiateRunScript();
}

void TQV3Scripts::sendSetupAndRunScript()
{
    if (!m_deviceView)
        return;
    // Drops what an earlier attempt left connected, so that one outcome does not call the slot
    // twice.
    disconnect(m_sendConnection);
    m_runAfterSend = true;
    // Connected before the send begins, as the outcome may already be signalled from inside that
    // call.
    m_sendConnection = connect(m_deviceView, &TDeviceView::sendSetupComplete, this, &TQV3Scripts::onSendSetupComplete);
    m_deviceView->checkInitiateSendSetup();
}

void TQV3Scripts::onSendSetupComplete(bool success)
{
    // Only the first outcome after the send began counts: a declined or failed send ends the run, and no later
    // send starts it.
    disconnect(m_sendConnection);
    if (!m_runAfterSend)
        return;
    m_runAfterSend = false;
    if (success)
        initiateRunScript();
}

void TQV3Scripts::initiateRunScript()
{
    // Ends in the same slot as a test, so a run also shows its result, reads the setup again and
    // refreshes the status.
    newTransferDialog(SLOT(onTestScriptComplete(QString)))->initiateRun(moniker());
}

// ============================================================================================ defaults

void TQV3Scripts::onScriptTaskDefaults()
{
    if (!m_station)
        return;
    const TNonDefaultsSetup::Map &defaults = m_station->setup->defaultSetup;
    // The defaults go through the setters, so they meet the same rules and send the same signals
    // as typed values. key() limits them to the selected task.
    setActive(defaults.value(key("ACTIVE")).toUpper() == QLatin1String("ON"));
    setLabel(defaults.value(key("LABEL")));
    setScriptFunction(defaults.value(key("SCRIPT FUNCTION")));
    setTrigger(defaults.value(key("TRIGGER")));
    // The defaults have to hold times of the form hh:mm:ss: the two time setters refuse other text
    // with a message and keep the stored value.
    setScheduledInterval(defaults.value(key("SCHEDULED INTERVAL")));
    setScheduledTime(defaults.value(key("SCHEDULED TIME")));
    // Sent once more at the end because a setter can return without any signal, as setTrigger()
    // does for a text it does not know.
    emit detailChanged();
}
