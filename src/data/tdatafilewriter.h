#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class QIODevice;
class TShareUtils;
class TWriteProgress;

// The frame every data-file writer runs in: the file is written on a worker thread of the global thread pool
// while the progress dialog shows the rows written every 500 ms and offers cancel, and the device is kept awake.
// complete() follows every write that began, in the main thread, once the file is closed and the dialog gone.
//
// The file is written under a temporary name and takes the target's name only when the whole content was
// written: a cancelled or failed write leaves no file (and an earlier file of that name untouched) under the
// target name. succeeded() tells the outcome; outputFilePath() is empty unless the write succeeded, so a failed
// file is never shared. A failure (not a cancel) is also told to the user.
class TDataFileWriter : public QObject
{
    Q_OBJECT

public:
    explicit TDataFileWriter(QObject *parent = nullptr);
    ~TDataFileWriter() override;

    bool succeeded() const { return m_succeeded; }
    bool wasCancelled() const { return m_cancelRequested.load(); }
    QString errorText() const { return m_errorText; }
    // The written file's path after a successful write, else empty.
    QString outputFilePath() const { return m_succeeded ? m_path : QString(); }
    // Rows written so far (read under the lock).
    int rowsDone() const;
    // Asks a running write to stop and waits for its worker, which reads the derived writer and its table: an
    // owner that must release a writer before its completion calls this before deleting it.
    void stopAndWait();
    // The pause the worker makes after closing the file (ms), so that the dialog is seen even for a short file.
    void setFinishPauseMs(int ms) { m_finishPauseMs = ms; }

signals:
    void complete();

public slots:
    void onTimer();
    void onCancel();
    void onComplete();

protected:
    // Main thread: opens the dialog and starts the worker. False (with complete() queued) when there is no dialog.
    bool begin(const QString &path, int maximum);
    // Worker: writes the whole content to out; false with setError on a failure. Stops early when
    // isCancelRequested(); the frame then discards the file.
    virtual bool writeContent(QIODevice &out) = 0;

    bool isCancelRequested() const { return m_cancelRequested.load(std::memory_order_relaxed); }
    void setRowsDone(int rows);
    void setError(const QString &text) { m_errorText = text; }
    // Buffered output for the worker: text collects and goes to the device in large pieces.
    bool put(QIODevice &out, const QByteArray &bytes);
    bool flushPut(QIODevice &out);

    // Logs the reason and ends without a write: complete() follows from the event loop.
    void refuse(const QString &logText);

private:
    void run();

    QString m_path;
    QPointer<TWriteProgress> m_progress;
    QTimer m_timer;
    std::unique_ptr<TShareUtils> m_shareUtils;
    QFutureWatcher<void> m_watcher;
    std::atomic<bool> m_cancelRequested{false};
    mutable QMutex m_rowsLock;
    int m_rowsDone = 0;
    QByteArray m_pending;
    bool m_succeeded = false;
    QString m_errorText;
    int m_finishPauseMs = 0;
};
