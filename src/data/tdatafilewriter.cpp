/*
 * Writes a data file on a pool thread while the main thread shows the progress. begin() resets the
 * state, connects the signals and starts run(), which calls the derived writeContent() and then
 * commits or discards the file. The watcher's finished signal brings control back to onComplete(),
 * which takes the dialog down and emits complete(). The row count is shared under a mutex and the
 * cancel flag is atomic; the outcome, the error text and the put() buffer have no lock and belong
 * to the worker until it has finished.
 */
#include "tdatafilewriter.h"

#include "tdownloadcontext.h"
#include "tshareutils.h"
#include "datalog.h"
#include "tusermessage.h"
#include "twriteprogress.h"

#include <QDir>
#include <QSaveFile>
#include <QThread>
#include <QtConcurrent>

namespace {
constexpr int kPutChunkBytes = 1 << 16;
} // namespace

TDataFileWriter::TDataFileWriter(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(500);
}

// The derived part is already destroyed when this runs, which is why an early delete needs
// stopAndWait() first.
TDataFileWriter::~TDataFileWriter()
{
    // The caller deletes the writer after complete(); should it go earlier, the worker is stopped and waited for,
    // since it reads this object.
    if (m_watcher.isRunning()) {
        m_cancelRequested = true;
        m_watcher.waitForFinished();
    }
    if (m_progress)
        m_progress->deleteLater();
    if (m_shareUtils)
        m_shareUtils->preventSleep(false);
}

// Waiting does not deliver the finished signal: that still comes through the event loop, so
// onComplete() runs later unless the writer is deleted before.
void TDataFileWriter::stopAndWait()
{
    if (!m_watcher.isRunning())
        return;
    m_cancelRequested = true;
    m_watcher.waitForFinished();
}

int TDataFileWriter::rowsDone() const
{
    QMutexLocker lock(&m_rowsLock);
    return m_rowsDone;
}

void TDataFileWriter::setRowsDone(int rows)
{
    QMutexLocker lock(&m_rowsLock);
    m_rowsDone = rows;
}

void TDataFileWriter::refuse(const QString &logText)
{
    qCDebug(lcDownload).noquote() << logText;
    m_succeeded = false;
    m_errorText = tr("The file could not be saved: the data to save is not available.");
    // Queued, so that the caller has its false from begin() before complete() arrives.
    QMetaObject::invokeMethod(this, &TDataFileWriter::complete, Qt::QueuedConnection);
}

bool TDataFileWriter::begin(const QString &path, int maximum)
{
    m_path = path;
    // Cleared before the worker starts, since a cancel or an error text left from an earlier write
    // would decide the outcome of this one.
    m_cancelRequested = false;
    m_succeeded = false;
    m_errorText.clear();
    m_pending.clear();
    m_progress = TDownloadContext::createProgress();
    if (!m_progress) {
        refuse(QStringLiteral("Save file failed due to invalid arg: no progress dialog"));
        return false;
    }
    setRowsDone(0);
    m_progress->setMinValue(0);
    m_progress->setMaxValue(maximum);
    m_progress->setCountUnitText(QString());
    m_progress->setStatus(tr("Saving file..."));
    m_progress->setStatus2(tr("Please wait..."));
    m_progress->setActive(true);
    connect(m_progress, &TWriteProgress::cancelPressed, this, &TDataFileWriter::onCancel);
    connect(&m_timer, &QTimer::timeout, this, &TDataFileWriter::onTimer);
    m_timer.start();
    if (!m_shareUtils)
        m_shareUtils.reset(new TShareUtils);
    m_shareUtils->preventSleep(true);
    // Connected before setFuture(), so that the end of a very short write is not missed.
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &TDataFileWriter::onComplete);
    m_watcher.setFuture(QtConcurrent::run([this] { run(); }));
    return true;
}

void TDataFileWriter::run()
{
    QSaveFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        qCDebug(lcDownload).noquote() << "Failed opening output file" << m_path << file.errorString();
        m_errorText = tr("The file %1 could not be opened for writing: %2")
                          .arg(QDir::toNativeSeparators(m_path), file.errorString());
    } else {
        // writeContent() may leave text in the put() buffer, so the last flush has to succeed too
        // before the file may be committed.
        const bool written = writeContent(file) && flushPut(file);
        // Cancel is tested first: a stopped writeContent() may return true with only part of the
        // rows written.
        if (isCancelRequested()) {
            file.cancelWriting();
        } else if (!written) {
            file.cancelWriting();
            // A text given through setError() takes precedence over the device's own.
            if (m_errorText.isEmpty())
                m_errorText = tr("The file %1 could not be written: %2")
                                  .arg(QDir::toNativeSeparators(m_path), file.errorString());
        } else if (!file.commit()) {
            m_errorText = tr("The file %1 could not be written: %2")
                              .arg(QDir::toNativeSeparators(m_path), file.errorString());
        } else {
            m_succeeded = true;
        }
        if (!m_succeeded)
            qCDebug(lcDownload).noquote() << "Output file not written" << m_path << m_errorText;
    }
    // Also reached after a failure. The pause holds back the finished signal, and with it the
    // closing of the dialog.
    if (m_finishPauseMs > 0)
        QThread::msleep(ulong(m_finishPauseMs));
}

// A true return may only mean that the bytes are buffered. With 65000 bytes waiting, 600 more make
// 65600, which is past the limit of 65536, and all of them go to the device in one write.
bool TDataFileWriter::put(QIODevice &out, const QByteArray &bytes)
{
    m_pending.append(bytes);
    if (m_pending.size() < kPutChunkBytes)
        return true;
    return flushPut(out);
}

bool TDataFileWriter::flushPut(QIODevice &out)
{
    if (m_pending.isEmpty())
        return true;
    const bool ok = out.write(m_pending) == m_pending.size();
    // Emptied even after a short write, so the content cannot be continued once this returned
    // false.
    m_pending.clear();
    return ok;
}

void TDataFileWriter::onTimer()
{
    if (m_progress)
        m_progress->setValue(rowsDone());
}

// Only asks for the stop: the dialog stays until the worker has noticed the flag and onComplete()
// runs.
void TDataFileWriter::onCancel()
{
    m_cancelRequested = true;
    if (m_progress) {
        m_progress->setButtonEnabled(false);
        m_progress->setStatus(tr("Canceling..."));
    }
}

void TDataFileWriter::onComplete()
{
    m_timer.stop();
    // begin() connects anew for each write; connections left here would run the slots twice the
    // next time.
    disconnect(&m_timer, nullptr, this, nullptr);
    disconnect(&m_watcher, nullptr, this, nullptr);
    if (m_shareUtils)
        m_shareUtils->preventSleep(false);
    if (m_progress) {
        disconnect(m_progress, nullptr, this, nullptr);
        m_progress->setActive(false);
        m_progress->deleteLater();
        // deleteLater() acts only in the event loop, so until then the QPointer would still point
        // to the closed dialog.
        m_progress = nullptr;
    }
    if (!m_succeeded && !wasCancelled() && !m_errorText.isEmpty())
        TUserMessage::show(m_errorText, TUserMessage::ErrorIcon, tr("OK"));
    // Comes last, because a receiver may begin the next write from its slot and needs the state
    // above taken down.
    emit complete();
}
