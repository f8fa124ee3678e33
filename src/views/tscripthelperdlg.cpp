/*
 * Runs a script sequence as a chain of engine steps, each started by one method and ended by one
 * completion handler. An initiate method calls reset(), sets the follow-up flags and starts the
 * first step, which connects this object to the engine's signals. The handler cuts those
 * connections, fetches the result and then starts the next step, shows the error or closes. Normal
 * ends and failures both pass through closeDialog(), which emits complete().
 */
#include "tscripthelperdlg.h"

#include "tcmdclient.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tpagelookup.h"
#include "tprogressdlg.h"
#include "tscripthelper.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcScriptDlg, "quillmar.views.script")

QString okText()
{
    return QCoreApplication::translate("QObject", "OK");
}
} // namespace

TScriptHelperDlg::TScriptHelperDlg(QQuickItem *parentItem)
    : TScriptTransfer(nullptr)
    , m_parentItem(parentItem)
    , m_io(TIOClient::shared())
    , m_cmdClient(TPageLookup::cmdClient(parentItem))
    , m_engine(new TScriptHelper(this, TIOClient::shared()))
{
    if (m_cmdClient)
        m_engine->setCmdClient(m_cmdClient);
}

TScriptHelperDlg::~TScriptHelperDlg()
{
    // The question box is not owned here, so it would stay on screen after this object is gone.
    closeCancelPrompt();
    dropProgressDlg();
}

QString TScriptHelperDlg::cancelPromptText()
{
    return tr("Cancel script load?");
}

bool TScriptHelperDlg::hasError() const
{
    return m_engine->hasError();
}

// Maps the engine's cancel and save-failure texts to those of TScriptTransfer, since the same
// English text may be translated differently in each context. Any other result passes through
// unchanged.
QString TScriptHelperDlg::engineResult() const
{
    const QString r = m_engine->result();
    if (r == TScriptHelper::canceledText())
        return canceledText();
    if (r == QCoreApplication::translate("TScriptHelper", "Script save failed"))
        return saveFailedText();
    return r;
}

// Must run before an entry sets its follow-up flag, because it clears both. The clients are looked
// up again for each sequence; when a lookup finds none, the engine is not given a null one.
void TScriptHelperDlg::reset()
{
    m_io = TIOClient::shared();
    if (m_io)
        m_engine->setIOClient(m_io);
    if (TCmdClient *client = TPageLookup::cmdClient(m_parentItem)) {
        m_cmdClient = client;
        m_engine->setCmdClient(client);
    }
    m_saveAfterLoad = false;
    m_testAfterLoad = false;
    m_closed = false;
    m_result.clear();
}

// ============================================================================================ entries

void TScriptHelperDlg::initiateLoad(QByteArray ba)
{
    reset();
    loadScript(ba);
}

void TScriptHelperDlg::initiateLoadAndTest(QByteArray ba)
{
    reset();
    m_testAfterLoad = true;
    loadScript(ba);
}

void TScriptHelperDlg::initiateLoadAndSave(const QByteArray &ba)
{
    reset();
    m_saveAfterLoad = true;
    loadScript(ba);
}

void TScriptHelperDlg::initiateSave()
{
    reset();
    m_saveAfterLoad = true;
    saveScript();
}

void TScriptHelperDlg::initiateTest(QString function)
{
    reset();
    m_testAfterLoad = true;
    testScript(function);
}

void TScriptHelperDlg::initiateRun(QString script)
{
    reset();
    m_testAfterLoad = true;
    runScript(script);
}

// The mark is set before the emit, so a slot that calls back in here cannot cause a second
// complete(). Only reset() clears it.
void TScriptHelperDlg::closeDialog()
{
    if (m_closed)
        return;
    m_closed = true;
    emit complete(m_result);
}

// ============================================================================================ load

void TScriptHelperDlg::loadScript(QByteArray ba)
{
    // Without a page item there is no box; the load runs the same, and the progress slots return
    // early.
    m_progressDlg = m_parentItem ? createProgressDlg(m_parentItem) : nullptr;
    if (m_progressDlg) {
        m_progressDlg->setMinValue(0);
        m_progressDlg->units = QStringLiteral("b");
        m_progressDlg->setStatus(tr("Loading script..."));
        m_progressDlg->setActive(true);
        // The press goes to the engine, not to this object; the question is put only when the
        // engine signals paused.
        connect(m_progressDlg, &TProgressDlg::cancelPressed, m_engine, &TScriptHelper::requestCancel);
    }
    // Connected before initiateLoad(), so a signal emitted during that call is not lost.
    connect(m_engine, &TScriptHelper::complete, this, &TScriptHelperDlg::onLoadComplete);
    connect(m_engine, &TScriptHelper::totalChanged, this, &TScriptHelperDlg::onTransferTotalChanged);
    connect(m_engine, &TScriptHelper::countChanged, this, &TScriptHelperDlg::onTransferCountChanged);
    connect(m_engine, &TScriptHelper::paused, this, &TScriptHelperDlg::onTransferRequestCancel);
    m_engine->script = ba;
    m_engine->initiateLoad();
}

void TScriptHelperDlg::onTransferTotalChanged(int total)
{
    if (!m_progressDlg)
        return;
    m_progressDlg->setMaxValue(total);
    m_progressDlg->updateCountText();
    // Once the engine waits for the save, the load can no longer be cancelled from the box.
    if (m_engine->isWaitingForSave())
        m_progressDlg->setButtonEnabled(false);
}

void TScriptHelperDlg::onTransferCountChanged(int count)
{
    if (!m_progressDlg)
        return;
    m_progressDlg->setValue(count);
    m_progressDlg->updateCountText();
}

void TScriptHelperDlg::onTransferRequestCancel()
{
    // The answer may come after this object was deleted; the guarded pointer turns it into a
    // no-op.
    QPointer<TScriptHelperDlg> self(this);
    m_promptOpen = messageBox(
        cancelPromptText(), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
        [self] {
            if (!self)
                return;
            self->m_promptOpen = false;
            self->m_engine->cancelTransfer();
        },
        [self] {
            if (!self)
                return;
            self->m_promptOpen = false;
            self->m_engine->resumeTransfer();
        });
    // No question could be put: the user did press Cancel, so the load is ended.
    if (!m_promptOpen)
        m_engine->cancelTransfer();
}

// The flag alone is not enough: the message box may be showing another text by now. It is hidden
// only while visible with this very question, so an unrelated message stays up.
void TScriptHelperDlg::closeCancelPrompt()
{
    if (!m_promptOpen)
        return;
    m_promptOpen = false;
    TMessageDlg *dlg = findMessageDlg();
    if (dlg && dlg->isVisible() && dlg->text() == cancelPromptText()) {
        dlg->reset(); // its answers no longer reach the ended load
        emit dlg->hide();
        dlg->setVisible(false);
    }
}

void TScriptHelperDlg::dropProgressDlg()
{
    if (!m_progressDlg)
        return;
    // Cut first, so that nothing the box emits while closing reaches the engine as a cancel
    // request.
    disconnect(m_progressDlg, nullptr, m_engine, nullptr);
    m_progressDlg->setActive(false);
    // Deletion waits for the event loop, as the box's own signal may still be on the call stack.
    // Clearing the pointer at once makes later progress signals skip the box.
    m_progressDlg->deleteLater();
    m_progressDlg = nullptr;
}

// The sequence ends when the user answers the box, or immediately when the box cannot be shown, so
// a waiting caller gets its complete() either way.
void TScriptHelperDlg::showError(const QString &text)
{
    QPointer<TScriptHelperDlg> self(this);
    const bool shown = messageBox(text, TMessageDlg::ErrorIcon, okText(), [self] {
        if (self)
            self->closeDialog();
    });
    if (!shown) {
        // Another message holds the screen: the sequence still ends, and the log keeps the reason.
        qCWarning(lcScriptDlg) << "Script transfer failed:" << text;
        closeDialog();
    }
}

void TScriptHelperDlg::onLoadComplete()
{
    // The same engine serves the next step. If these connections stayed, the end of a following
    // save would also arrive here and start yet another save.
    disconnect(m_engine, nullptr, this, nullptr);
    closeCancelPrompt();
    dropProgressDlg();
    m_result = engineResult();
    // Failure is tested before cancellation, and both before the follow-up flags, so neither a
    // failed nor a cancelled load goes on to a save or a test.
    if (m_engine->hasError()) {
        showError(m_result);
        return;
    }
    if (m_result == canceledText()) {
        closeDialog();
        return;
    }
    // Saving takes precedence over testing. After initiateLoadAndSave() the path is loadScript(),
    // this handler, saveScript(), onSaveComplete(); the progress box of the load is already
    // dropped, so the save makes its own.
    if (m_saveAfterLoad) {
        saveScript();
        return;
    }
    if (!m_testAfterLoad) {
        closeDialog();
        return;
    }
    connect(m_engine, &TScriptHelper::complete, this, &TScriptHelperDlg::onTestComplete);
    m_engine->initiateTest(QString());
}

// ============================================================================================ save

void TScriptHelperDlg::saveScript()
{
    m_progressDlg = m_parentItem ? createProgressDlg(m_parentItem) : nullptr;
    if (m_progressDlg) {
        m_progressDlg->setMinValue(0);
        m_progressDlg->units = QStringLiteral("sec");
        m_progressDlg->setStatus(tr("Saving script..."));
        // Cancel stays off while the station writes its flash (see onSaveCountChanged); while the link is still
        // being opened nothing has reached the station, so the user may give up then.
        m_progressDlg->setButtonEnabled(!(m_io && m_io->isConnected()));
        m_progressDlg->setActive(true);
        connect(m_progressDlg, &TProgressDlg::cancelPressed, m_engine, &TScriptHelper::requestCancel);
    }
    // Unlike in a load, paused is not connected, so cancelling a save puts no question.
    connect(m_engine, &TScriptHelper::complete, this, &TScriptHelperDlg::onSaveComplete);
    connect(m_engine, &TScriptHelper::totalChanged, this, &TScriptHelperDlg::onSaveTotalChanged);
    connect(m_engine, &TScriptHelper::countChanged, this, &TScriptHelperDlg::onSaveCountChanged);
    m_engine->initiateSave();
}

void TScriptHelperDlg::onSaveTotalChanged(int total)
{
    if (!m_progressDlg)
        return;
    m_progressDlg->setMaxValue(total);
    m_progressDlg->updateCountText();
    if (m_engine->isWaitingForSave())
        m_progressDlg->setButtonEnabled(false);
}

void TScriptHelperDlg::onSaveCountChanged(int count)
{
    if (!m_progressDlg)
        return;
    m_progressDlg->setValue(count);
    m_progressDlg->updateCountText();
    // Cancel comes back only when the count has passed the expected maximum: with a maximum of 20,
    // a count of 20 leaves the button as it is and 21 enables it.
    if (count > m_progressDlg->maxValue())
        m_progressDlg->setButtonEnabled(true);
}

// No question box needs closing here, since only a load opens one.
void TScriptHelperDlg::onSaveComplete()
{
    disconnect(m_engine, nullptr, this, nullptr);
    dropProgressDlg();
    m_result = engineResult();
    if (m_engine->hasError())
        showError(m_result);
    else
        closeDialog();
}

// ============================================================================================ test and run

void TScriptHelperDlg::testScript(QString s)
{
    connect(m_engine, &TScriptHelper::complete, this, &TScriptHelperDlg::onTestComplete);
    m_engine->initiateTest(s);
}

void TScriptHelperDlg::runScript(QString s)
{
    connect(m_engine, &TScriptHelper::complete, this, &TScriptHelperDlg::onTestComplete);
    m_engine->initiateRun(s);
}

// Shared end of a test, a run and the test after a load. These steps open no progress box, so
// there is none to drop.
void TScriptHelperDlg::onTestComplete()
{
    disconnect(m_engine, nullptr, this, nullptr);
    m_result = engineResult();
    if (m_engine->hasError())
        showError(m_result);
    else
        closeDialog();
}

// ============================================================================================ command results

void TScriptHelperDlg::onCommandTimeout(QString result)
{
    // The guarded pointer is null when the page had no command client or the client has since been
    // deleted.
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_result = result;
    showError(result);
}

void TScriptHelperDlg::onCommandError(QString result)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    showError(result);
}

void TScriptHelperDlg::onCommandCancel()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_result = QStringLiteral("CANCEL");
    closeDialog();
}
