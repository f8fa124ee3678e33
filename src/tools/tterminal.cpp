#include "tterminal.h"

#include "tlinkconversation.h"

#include "stationtoolslog.h"
#include "tdeviceview.h"
#include "tiohistorylistmodel.h"
#include "tioclient.h"
#include "tstationgroup.h"
#include "ttoolpartners.h"

#include <QMutexLocker>

TTerminal::TTerminal(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_io = TIOClient::shared();
    m_history = TToolPartners::history(m_io);
    if (m_history) {
        connect(m_history, &TIOHistoryListModel::rx, this, &TTerminal::historyAvailable);
        // Commands are shown as they go out, so each reply stands under the command it answers.
        connect(m_history, &TIOHistoryListModel::tx, this, &TTerminal::historyAvailable);
    }
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &TTerminal::onTimeout);
    m_pending.reserve(PendingReserveBytes);
    m_commandHistory = presets(TToolPartners::stationType());
}

TTerminal::~TTerminal() = default;

QStringList TTerminal::presets(const QString &stationType)
{
    switch (TStationGroup::of(stationType)) {
    case TStationGroup::Group::Kyrex:
    case TStationGroup::Group::Kyrex500:
    case TStationGroup::Group::Qv3:
        return {QStringLiteral("HELP"), QStringLiteral("HI"),       QStringLiteral("LAST"),
                QStringLiteral("MEAS"), QStringLiteral("SDI FIND"), QStringLiteral("TIME"),
                QStringLiteral("VER")};
    case TStationGroup::Group::Pexar:
        return {QStringLiteral("about /c"), QStringLiteral("dir /c"), QStringLiteral("info /c"),
                QStringLiteral("help /c"), QStringLiteral("ver")};
    case TStationGroup::Group::Mrv:
        return {QStringLiteral("cd"),
                QStringLiteral("configuration info"),
                QStringLiteral("data csv get"),
                QStringLiteral("data plovexml meas"),
                QStringLiteral("data plovexml inst"),
                QStringLiteral("data plovexml last"),
                QStringLiteral("db range"),
                QStringLiteral("factory dump"),
                QStringLiteral("factory serial get"),
                QStringLiteral("firmware info"),
                QStringLiteral("help"),
                QStringLiteral("quit"),
                QStringLiteral("system info"),
                QStringLiteral("sdi start"),
                QStringLiteral("time get")};
    case TStationGroup::Group::Other:
        break;
    }
    return {};
}

QString TTerminal::showText(const QString &stationType)
{
    return TStationGroup::isMrvType(stationType) ? QStringLiteral("cd\r") : QStringLiteral("\r");
}

QString TTerminal::hideText(const QString &stationType)
{
    return TStationGroup::isMrvType(stationType) ? QStringLiteral("cd\r") : QString();
}

QString TTerminal::keyText(int key, const QString &text, bool interpreterMode)
{
    switch (key) {
    case Qt::Key_Up:
        return QStringLiteral("\x1B[A");
    case Qt::Key_Down:
        return QStringLiteral("\x1B[B");
    case Qt::Key_Right:
    case Qt::Key_Forward:
        return QStringLiteral("\x1B[C");
    case Qt::Key_Left:
    case Qt::Key_Back:
        return QStringLiteral("\x1B[D");
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Tab:
        return interpreterMode ? QStringLiteral("\t") : QString();
    default:
        return text;
    }
}

bool TTerminal::isInterpreterMode(const QString &areaText)
{
    return areaText.lastIndexOf(QLatin1String("\n>>> ")) == areaText.lastIndexOf(QLatin1String("\n>"));
}

void TTerminal::setCommandHistory(const QStringList &list)
{
    if (list == m_commandHistory)
        return;
    m_commandHistory = list;
    emit commandHistoryChanged();
}

void TTerminal::setCommand(const QString &command)
{
    if (command.compare(m_command, Qt::CaseInsensitive) != 0) {
        m_command = command;
        emit commandChanged();
    }
    if (command.isEmpty())
        return;
    for (const QString &entry : qAsConst(m_commandHistory)) {
        if (entry.compare(command, Qt::CaseInsensitive) == 0)
            return;
    }
    m_commandHistory.prepend(command);
    emit commandHistoryChanged();
}

void TTerminal::setUpdateActive(bool active)
{
    if (active == m_updateActive)
        return;
    m_updateActive = active;
    emit updateActiveChanged();
}

bool TTerminal::linkUp() const
{
    return TToolPartners::isConnected(m_io);
}

void TTerminal::closeTerminal()
{
    if (!linkUp())
        return;
    const QString text = hideText(TToolPartners::stationType());
    if (!text.isEmpty())
        send(text);
}

void TTerminal::initializeTerminal()
{
    emit clearTerminal();
    {
        QMutexLocker lock(&m_pendingLock);
        m_pending.clear();
    }
    if (m_history) {
        const int rows = m_history->rowCount();
        for (int row = 0; row < rows; ++row) {
            const int slot = m_history->slotOfRow(row);
            if (slot >= 0)
                updateTerminal(slot);
        }
    }
    if (linkUp())
        send(showText(TToolPartners::stationType()));
}

void TTerminal::historyAvailable(int idx)
{
    if (isVisible())
        updateTerminal(idx);
}

void TTerminal::updateTerminal(int idx)
{
    if (!m_history)
        return;
    const TIOHistoryEntry e = m_history->entry(idx);
    const QByteArray text = e.rx ? e.data : shownCommand(e.data);
    if (text.isEmpty())
        return;
    {
        QMutexLocker lock(&m_pendingLock);
        m_pending.append(text);
    }
    if (!m_timer.isActive() && !m_updateActive)
        m_timer.start(BatchMs);
}

QByteArray TTerminal::shownCommand(const QByteArray &sent)
{
    // One command line: the program's station commands and what the user sent from the command field or pasted.
    // Single keys typed into the text area (the station echoes those itself), a lone carriage return, transfers
    // and the placeholders of hidden commands hold no such line and stay out.
    if (sent.size() < 2 || !sent.endsWith('\r'))
        return QByteArray();
    for (int i = 0; i < sent.size() - 1; ++i) {
        const auto c = static_cast<unsigned char>(sent.at(i));
        if (c < 0x20 || c == 0x7F)
            return QByteArray();
    }
    return QByteArray("\r[CMD:] ") + sent;
}

void TTerminal::onTimeout()
{
    m_timer.stop();
    emit terminalChanged();
}

QString TTerminal::getTerminalUpdate()
{
    m_timer.stop();
    QMutexLocker lock(&m_pendingLock);
    return m_pending.next();
}

void TTerminal::send(const QString &s)
{
    if (!linkUp())
        return;
    // Typed text may be a password: only its size goes to the log.
    qCDebug(lcStationTools, "Sending %d characters", int(s.size()));
    // Typed bytes wait their turn while a command, a login prompt or a transfer has the link.
    TLinkConversation::writeFor(this, m_io, s.toUtf8());
    followWritten(s);
}

void TTerminal::followWritten(const QString &s)
{
    // A line longer than any command is no command; what is kept of it stays bounded.
    constexpr int kMaxLine = 4096;
    bool changed = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\r')) {
            changed = changed || changesSetup(TToolPartners::stationType(), m_lineWritten);
            m_lineWritten.clear();
        } else if (c == QLatin1Char('\b') || c == QChar(0x7F)) {
            m_lineWritten.chop(1);
        } else if (c == QChar(0x1B)) {
            i += 2; // a cursor key: the station moves within its own line, which is not followed here
        } else if (c != QLatin1Char('\n') && m_lineWritten.size() < kMaxLine) {
            m_lineWritten += c;
        }
    }
    if (!changed)
        return;
    if (TDeviceView *page = TToolPartners::deviceView(this))
        page->stationSetupChangedElsewhere();
}

bool TTerminal::changesSetup(const QString &stationType, const QString &line)
{
    QString command = line.trimmed();
    if (command.startsWith(QLatin1Char('!')))
        command = command.mid(1).trimmed();
    if (command.isEmpty())
        return false;
    switch (TStationGroup::of(stationType)) {
    case TStationGroup::Group::Kyrex:
    case TStationGroup::Group::Kyrex500:
    case TStationGroup::Group::Qv3: {
        // A setting goes as a setup line does; the log-in answers a prompt and changes nothing.
        const int eq = command.indexOf(QLatin1Char('='));
        if (eq > 0) {
            const QString key = command.left(eq).trimmed();
            return !key.isEmpty() && key.compare(QLatin1String("LOGIN"), Qt::CaseInsensitive) != 0;
        }
        // Back to the defaults: the setup's own reset, and the factory reset that the Diagnostics page sends.
        const QString words = command.simplified();
        return words.compare(QLatin1String("SETUP DEFAULT"), Qt::CaseInsensitive) == 0
               || words.compare(QLatin1String("FACTORY DEFAULTS"), Qt::CaseInsensitive) == 0;
    }
    case TStationGroup::Group::Mrv: {
        const QStringList words = command.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.first() == QLatin1String("configuration"))
            return words.size() > 1 && words.at(1) != QLatin1String("read") && words.at(1) != QLatin1String("readstream")
                && words.at(1) != QLatin1String("info");
        return words.contains(QLatin1String("set")) && words.first() != QLatin1String("time");
    }
    case TStationGroup::Group::Pexar:
    case TStationGroup::Group::Other:
        break;
    }
    return false;
}

void TTerminal::mypaste(const QString &s)
{
    qCDebug(lcStationTools, "Pasting %d characters", int(s.size()));
    if (!linkUp())
        return;
    // A text copied from a file may end its lines with a carriage return and a line feed: each line still
    // goes with one carriage return, as typed (a second one would be an empty line to the station, which
    // ends a block in its script interpreter).
    const QStringList lines = s.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        send(line + QLatin1Char('\r'));
    }
}
