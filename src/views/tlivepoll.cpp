/*
 * Runs a loop that sends a measure command through the command client, stores the reply as history
 * and lets a single-shot timer send the next one. sendMeasureCommand() makes this object the
 * client's receiver, and the outcome returns through one of four slots, each calling
 * releaseClient(). A completed reply keeps the loop going, while an error, timeout or cancel ends
 * it through stop(). m_active, m_inFlight and m_chain decide whether a late reply or timer still
 * counts. Beside the loop, m_lines is the source of both the history text and the attached view.
 */
#include "tlivepoll.h"

#include "apphelpers.h"
#include "tcmdclient.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tpagelookup.h"

#include <QDateTime>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>

namespace {

TLivePoll::MrvHooks &mrvHooks()
{
    // Both functions start out empty, so callers test each one before calling it.
    static TLivePoll::MrvHooks hooks;
    return hooks;
}

QString idleStatus()
{
    return TLivePoll::tr("Press Start to begin polling");
}

} // namespace

void TLivePoll::setMrvHooks(const MrvHooks &hooks)
{
    mrvHooks() = hooks;
}

TLivePoll::TLivePoll(QQuickItem *parent)
    : QQuickItem(parent)
    , m_pollStatus(idleStatus())
{
    m_delay.setSingleShot(true);
}

TLivePoll::~TLivePoll()
{
    // However the dialog goes, the command client's progress box comes back, and a poll still running gets no
    // cancel flag left behind: its receivers (this object) vanish with it.
    if (m_cmdClient) {
        if (m_inFlight)
            m_cmdClient->disconnectReceivers();
        m_cmdClient->setInhibitDisplay(false);
    }
}

void TLivePoll::setCmdClient(TCmdClient *client)
{
    m_cmdClient = client;
}

void TLivePoll::componentComplete()
{
    QQuickItem::componentComplete();
    // A client given through setCmdClient() before completion is kept.
    if (!m_cmdClient)
        m_cmdClient = TPageLookup::cmdClient();
    setInhibitCommandClientDlg(true);
}

// --- Properties --------------------------------------------------------------------------------------------------

void TLivePoll::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void TLivePoll::setPollStatus(const QString &status)
{
    if (m_pollStatus == status)
        return;
    m_pollStatus = status;
    emit pollStatusChanged();
}

void TLivePoll::setDelaySeconds(int seconds)
{
    // 5000 becomes 3600 and -1 becomes 0.
    const int s = qBound(0, seconds, kMaxDelaySeconds);
    if (m_delaySeconds == s)
        return;
    m_delaySeconds = s;
    emit delaySecondsChanged();
}

void TLivePoll::setDelayText(const QString &text)
{
    bool ok = false;
    const int s = text.trimmed().toInt(&ok);
    // Out-of-range text is refused here, not clamped: "4000" keeps the old delay. Retyping the
    // current value, say " 5" for 5, also takes the else branch, so the field drops the stray
    // space.
    if (ok && s >= 0 && s <= kMaxDelaySeconds && s != m_delaySeconds)
        setDelaySeconds(s);
    else
        emit delaySecondsChanged(); // the field shows the value in force again
}

void TLivePoll::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
}

QString TLivePoll::history() const
{
    if (m_historyDirty) {
        // Joined without a separator, so each entry has to bring its own line end.
        m_history = m_lines.join(QString());
        m_historyDirty = false;
    }
    return m_history;
}

void TLivePoll::setHistory(const QString &history)
{
    m_lines.clear();
    // The whole text becomes one entry however many lines it holds, and is later dropped from the
    // front as one.
    if (!history.isEmpty())
        m_lines.append(history);
    m_history = history;
    m_historyDirty = false;
    refreshView();
    emit historyReset();
    emit historyChanged();
}

void TLivePoll::attachTextDocument(QQuickTextDocument *document)
{
    m_view = document;
    refreshView();
}

QString TLivePoll::viewLine(const QString &text)
{
    // Line ends inside the view are soft line breaks: they show the same but keep an answer within its block.
    QString out = text;
    // The pair goes first; replaced singly, its two characters would give two line breaks.
    out.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    out.replace(QLatin1Char('\r'), QChar::LineSeparator);
    out.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return out;
}

void TLivePoll::refreshView()
{
    m_viewExcess = 0;
    m_viewBlockLines = 0;
    QTextDocument *doc = m_view ? m_view->textDocument() : nullptr;
    if (!doc)
        return;
    QString text;
    for (const QString &line : qAsConst(m_lines)) {
        // 25 entries give blocks of 10, 10 and 5, leaving the count at 5 so that the next append
        // continues the last block.
        if (m_viewBlockLines == kViewBlockLines) {
            text.append(QLatin1Char('\n'));
            m_viewBlockLines = 0;
        }
        text.append(viewLine(line));
        ++m_viewBlockLines;
    }
    doc->setPlainText(text);
}

void TLivePoll::setNarrow(bool narrow)
{
    if (m_narrow == narrow)
        return;
    m_narrow = narrow;
    emit narrowChanged();
}

void TLivePoll::appendHistory(const QString &text)
{
    int removed = 0;
    while (m_lines.size() >= kMaxHistoryLines) {
        removed += int(m_lines.constFirst().size());
        m_lines.removeFirst();
        ++m_viewExcess;
    }
    // Must precede the view update, because refreshView() builds its text from m_lines and would
    // otherwise miss the new entry.
    m_lines.append(text);
    m_historyDirty = true;
    if (QTextDocument *doc = m_view ? m_view->textDocument() : nullptr) {
        // With a full history the view grows from 2000 to 2199 answers; the 200th append rebuilds
        // it with the newest 2000.
        if (m_viewExcess >= kViewTrimBatch) {
            refreshView();
        } else {
            // The view keeps kViewBlockLines answers a block, so an answer lays out one short block and the
            // view's per-block bookkeeping stays small however long the history grows.
            QTextCursor cursor(doc);
            cursor.movePosition(QTextCursor::End);
            if (m_viewBlockLines == kViewBlockLines) {
                cursor.insertBlock();
                m_viewBlockLines = 0;
            }
            cursor.insertText(viewLine(text));
            ++m_viewBlockLines;
        }
    }
    emit historyAppended(text, removed);
    emit historyChanged();
}

// --- Polling -------------------------------------------------------------------------------------------------------

bool TLivePoll::isMrv() const
{
    return TCmdClient::defaultRecord().stationType == QLatin1String("Plovex lumeDax 1000");
}

QString TLivePoll::stamp()
{
    return appLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

QString TLivePoll::measureCommand(int index, bool mrv, const QString &channelNumber)
{
    if (mrv)
        return QStringLiteral("!data plovexml inst ") + channelNumber;
    // Slots count from 0 and the command from 1: index 0 gives "!M1 MEAS".
    return QStringLiteral("!M%1 MEAS").arg(index + 1);
}

QString TLivePoll::mrvLine(int index, const QList<TReading> &readings, bool narrow)
{
    if (readings.isEmpty())
        return tr("Response contained no data");
    const TReading &r = readings.first();
    // The texts go in with a single arg() call, so a "%3" inside a name is not taken for a
    // placeholder.
    if (narrow)
        return QStringLiteral("M%1 %2, %3, %4\n").arg(index + 1).arg(r.name, r.valueText(), r.timestampText());
    return QStringLiteral("M%1 %2, %3, %4, %5\n")
        .arg(index + 1)
        .arg(r.name, r.label, r.valueText(), r.timestampText());
}

void TLivePoll::setMeasurement(int idx, QString label)
{
    m_index = idx;
    m_label = label;
    setTitle(tr("Live Poll %1 (M%2)").arg(label).arg(idx + 1));
    // Cleared first, so a number from an earlier slot cannot survive when no hook supplies a new
    // one.
    m_channelNumber.clear();
    if (isMrv() && mrvHooks().channelNumber)
        m_channelNumber = mrvHooks().channelNumber(idx);
}

void TLivePoll::onStartStop()
{
    if (m_active) {
        stop();
        return;
    }
    setActive(true);
    ++m_chain;
    appendHistory(tr("Started @ %1").arg(stamp()) + QLatin1Char('\r'));
    sendMeasureCommand();
}

// The slots for a failed command call this after releaseClient(), so m_inFlight is already false
// and nothing is canceled.
void TLivePoll::stop()
{
    setActive(false);
    ++m_chain; // a poll scheduled in the delay belongs to the chain that ends here
    m_delay.stop();
    if (m_cmdClient) {
        // Dropped before the cancel below, so that it does not come back to onCommandCancel().
        m_cmdClient->disconnectReceivers();
        m_cmdClient->setCommandTimeout(-1);
        // Only a command of this poll still running is canceled; between polls the client holds nothing of ours,
        // and a flag set then would cancel the next command of another page.
        if (m_inFlight) {
            if (m_cmdClient->active())
                m_cmdClient->setUserCanceled(true);
            else
                m_cmdClient->endCommand(false, true);
        }
    }
    m_inFlight = false;
    setPollStatus(idleStatus());
    appendHistory(tr("Stopped @ %1").arg(stamp()) + QLatin1Char('\r'));
}

void TLivePoll::sendMeasureCommand()
{
    if (!m_active)
        return;
    if (!m_cmdClient) {
        qWarning("Live poll: no command client");
        stop();
        return;
    }
    setPollStatus(tr("Measuring sensor..."));
    m_cmdClient->connectReceiver(this, SLOT(onCommandComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    m_cmdClient->setCommandTimeout(kPollTimeoutMs);
    // Set before sending: a reply delivered from within sendCommand() clears it, and setting it
    // afterwards would mark a finished command as running.
    m_inFlight = true;
    m_cmdClient->sendCommand(measureCommand(m_index, isMrv(), m_channelNumber), QString(), true, true, true);
}

void TLivePoll::releaseClient()
{
    m_inFlight = false;
    if (m_cmdClient) {
        m_cmdClient->disconnectReceivers();
        m_cmdClient->setCommandTimeout(-1); // the next command of another page runs with its usual timeout
    }
}

void TLivePoll::onCommandComplete(QString result)
{
    releaseClient();
    // setActive(false) ends polling without stop(), so a reply can still arrive here; it is left
    // out of the history.
    if (!m_active) {
        setPollStatus(idleStatus());
        return;
    }
    QString line = result;
    if (isMrv()) {
        const QList<TReading> readings = mrvHooks().readings ? mrvHooks().readings(result) : QList<TReading>();
        line = mrvLine(m_index, readings, m_narrow);
    }
    appendHistory(line);
    setPollStatus(tr("Response received, delaying..."));
    const quint64 chain = m_chain;
    // Drops the previous poll's lambda. Otherwise connections would pile up within a chain, and
    // one timeout would send several commands.
    m_delay.disconnect();
    connect(&m_delay, &QTimer::timeout, this, [this, chain] {
        // Start, Stop, Start takes m_chain from 0 to 1, 2 and 3, so a lambda holding 1 sends
        // nothing.
        if (chain == m_chain)
            sendMeasureCommand();
    });
    // The delay is read here, so a change during the pause applies from the next one. The largest,
    // 3600 s, is 3600000 ms and fits an int.
    m_delay.start(m_delaySeconds * 1000);
}

void TLivePoll::onCommandError(QString result)
{
    qDebug().noquote() << result;
    releaseClient();
    // The loop is ended before the message box opens, so no further poll is scheduled behind it.
    if (m_active)
        stop();
    messageBox(result, TMessageDlg::ErrorIcon, tr("OK"));
}

void TLivePoll::onCommandTimeout(QString result)
{
    releaseClient();
    if (m_active)
        stop();
    TIOClient *io = m_cmdClient ? m_cmdClient->ioClient() : TIOClient::shared();
    // The text passed in is used only when there is no I/O client to ask.
    messageBox(io ? io->timeoutMessage() : result, TMessageDlg::ErrorIcon, tr("OK"));
}

void TLivePoll::onCommandCancel()
{
    releaseClient();
    if (m_active)
        stop();
}

void TLivePoll::onClear()
{
    // Polling goes on, and the next answer begins the emptied history.
    setHistory(QString());
}

void TLivePoll::setInhibitCommandClientDlg(bool b)
{
    if (m_cmdClient)
        m_cmdClient->setInhibitDisplay(b);
}
