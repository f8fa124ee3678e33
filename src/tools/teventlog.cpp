#include "teventlog.h"

#include "teventlogwriter.h"
#include "tplatforminfo.h"
#include "tshareutils.h"
#include "tutf8stream.h"

#include <QFile>

#include <memory>

TEventLog::TEventLog(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TEventLog::~TEventLog()
{
    listen(false);
}

void TEventLog::setEventLogContent(const QString &content)
{
    if (m_content == content)
        return;
    m_content = content;
    emit eventLogContentChanged();
}

TEventLogWriter *TEventLog::writer() const
{
    return m_writerOverride ? m_writerOverride.data() : TEventLogWriter::installed();
}

void TEventLog::listen(bool on)
{
    if (m_connection)
        QObject::disconnect(m_connection);
    m_connection = QMetaObject::Connection();
    if (!on)
        return;
    if (TEventLogWriter *w = writer())
        m_connection = connect(w, &TEventLogWriter::lineWritten, this, &TEventLog::refreshEventLog);
}

bool TEventLog::readTail(const QString &path, QString *text)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size > TailBytes)
        file.seek(size - TailBytes);
    QByteArray bytes = file.read(TailBytes);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // The log is written in UTF-8 (station names, replies and translated texts hold more than ASCII). A tail
    // that starts inside a character leaves out its cut-off bytes; a character still being written at the end
    // waits for the next read.
    if (size > TailBytes) {
        int cut = 0;
        while (cut < 3 && cut < bytes.size() && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
            ++cut;
        bytes.remove(0, cut);
    }
    bytes.chop(TUtf8Stream::incompleteTail(bytes));
    *text = QString::fromUtf8(bytes);
    if (TPlatformInfo::isWindows())
        text->replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return true;
}

void TEventLog::refreshEventLog()
{
    // Hidden: nothing to show, and a connection made before stays, so showing again reads at once.
    if (!isVisible())
        return;
    // Not listening while reading: a line logged meanwhile (on any thread) starts no read of its own.
    listen(false);
    m_content.clear();
    TEventLogWriter *w = writer();
    QString text;
    if (w && readTail(w->filePath(), &text)) {
        m_content = text;
        emit eventLogContentChanged();
    }
    listen(true);
}

void TEventLog::doShareFile()
{
    // The live file itself, whole: not the shown tail and not a copy.
    TEventLogWriter *w = writer();
    auto share = std::make_unique<TShareUtils>();
    share->shareFile(w ? w->filePath() : QString());
}
