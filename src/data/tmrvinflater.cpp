/*
 * Turns the queued bytes of one zlib stream into inflated text. Bytes wait in m_input, with
 * m_inputAt marking how far zlib has read; inflateStep moves them through a small window into
 * m_output, which the caller empties with takeOutput. m_status keeps the last zlib result, and an
 * error there stops both queueing and inflating until reset. Once the stream has ended, whatever
 * follows it collects in m_trailing.
 */
#include "tmrvinflater.h"

#include <QCoreApplication>
#include "datalog.h"

#include <zlib.h>



namespace {
constexpr int kOutputStep = 4096;
} // namespace

TMrvInflater::~TMrvInflater()
{
    endStream();
}

// Does nothing when no stream is open, so reset, the destructor and the end of a stream can each
// call it. inflateEnd must run before the delete, because it frees zlib's state through m_stream.
void TMrvInflater::endStream()
{
    if (!m_stream)
        return;
    inflateEnd(m_stream);
    delete m_stream;
    m_stream = nullptr;
}

void TMrvInflater::reset()
{
    endStream();
    m_input.clear();
    m_inputAt = 0;
    m_output.clear();
    m_trailing.clear();
    m_status = Z_OK;
    m_finished = false;
    m_bytesIn = 0;
    m_bytesOut = 0;
}

// The loop also ends when a step makes no progress, so an error cannot keep it spinning on bytes
// still queued.
void TMrvInflater::feed(const QByteArray &bytes)
{
    queue(bytes);
    while (hasQueued() && inflateStep(1 << 20)) {
    }
}

void TMrvInflater::queue(const QByteArray &bytes)
{
    if (bytes.isEmpty() || hasError())
        return;
    if (m_finished) {
        m_trailing.append(bytes);
        return;
    }
    // With 1000 bytes queued, 400 consumed ones stay in place, while 500 are removed.
    if (m_inputAt > 0 && m_inputAt >= m_input.size() / 2) {
        // The consumed front goes once it is half the queue: never a move of the whole queue per step.
        m_input.remove(0, m_inputAt);
        m_inputAt = 0;
    }
    m_input.append(bytes);
}

bool TMrvInflater::inflateStep(int maxOutput)
{
    if (!hasQueued() || hasError() || m_finished)
        return false;
    if (!m_stream) {
        m_stream = new z_stream;
        m_stream->zalloc = Z_NULL;
        m_stream->zfree = Z_NULL;
        m_stream->opaque = Z_NULL;
        m_stream->next_in = Z_NULL;
        m_stream->avail_in = 0;
        m_status = inflateInit(m_stream);
        // The failed status stays in m_status, so hasError() holds and later calls do nothing
        // until reset.
        if (m_status != Z_OK) {
            delete m_stream;
            m_stream = nullptr;
            return false;
        }
    }
    const int available = m_input.size() - m_inputAt;
    // Set anew on each call, since queue may have moved or reallocated m_input since the last one.
    m_stream->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(m_input.constData() + m_inputAt));
    m_stream->avail_in = uInt(available);
    char window[kOutputStep];
    int producedHere = 0;
    for (;;) {
        m_stream->next_out = reinterpret_cast<Bytef *>(window);
        m_stream->avail_out = kOutputStep;
        const int result = inflate(m_stream, Z_NO_FLUSH);
        const int produced = kOutputStep - int(m_stream->avail_out);
        m_output.append(window, produced);
        m_bytesOut += produced;
        producedHere += produced;
        if (result == Z_BUF_ERROR) {
            // No progress possible: every byte so far is consumed and more input is needed. Not a fault.
            m_status = Z_OK;
            break;
        }
        m_status = result;
        if (result == Z_STREAM_END) {
            m_finished = true;
            break;
        }
        if (result != Z_OK)
            break;
        if (m_stream->avail_out != 0)
            break; // the output step was not filled: all input is taken
        // The limit is tested after whole windows: a maxOutput of 10000 stops at 12288 bytes,
        // three windows of 4096.
        if (producedHere >= maxOutput)
            break;
    }
    const int left = int(m_stream->avail_in);
    // With 300 bytes available and 8 left at the end of the stream, 292 count as consumed and the
    // 8 go to m_trailing.
    const int consumed = available - left;
    m_bytesIn += consumed;
    m_inputAt += consumed;
    if (m_finished) {
        if (left > 0)
            m_trailing.append(m_input.constData() + m_inputAt, left);
        m_input.clear();
        m_inputAt = 0;
        endStream();
    } else if (!hasQueued()) {
        m_input.clear();
        m_inputAt = 0;
    }
    return consumed > 0 || producedHere > 0 || m_finished;
}

QByteArray TMrvInflater::takeOutput()
{
    QByteArray out;
    out.swap(m_output);
    return out;
}

QByteArray TMrvInflater::takeTrailing()
{
    QByteArray out;
    out.swap(m_trailing);
    return out;
}

// hasError() is defined by this text, so each failing status must give a non-empty one.
QString TMrvInflater::errorText() const
{
    switch (m_status) {
    case Z_OK:
    case Z_STREAM_END:
        return QString();
    case Z_VERSION_ERROR:
        return QStringLiteral("zlib version mismatch!");
    case Z_MEM_ERROR:
        return QStringLiteral("Out of memory");
    case Z_DATA_ERROR:
        return QStringLiteral("Invalid or incomplete deflate data");
    case Z_STREAM_ERROR:
        return QStringLiteral("Invalid compression level");
    case Z_ERRNO:
        return QStringLiteral("I/O error");
    case Z_NEED_DICT:
        return QStringLiteral("Invalid or incomplete deflate data");
    default:
        qCDebug(lcDownload) << "Unhandled zlib result:" << m_status;
        return QStringLiteral("zlib error %1").arg(m_status);
    }
}
