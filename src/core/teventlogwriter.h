#pragma once

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>

// The program's event log "EventLog.txt" in the offline storage and the message handler that fills it. At
// open the previous file is cut to the text of the previous run (from 21 characters before its last
// "Quillmar init", within its last 500000 bytes); then every message of any thread is passed to the handler that
// was installed before, and appended as one line, "yyyy/MM/dd hh:mm:ss: <message>", under a mutex.
//
// One writer is installed at a time (the application object owns it). A message logged from inside the
// handler (a failing write, a handler chain that leads back here) is dropped instead of deadlocking.
// Destroying the writer restores the previous handler and closes the file.
class TEventLogWriter : public QObject
{
    Q_OBJECT

public:
    explicit TEventLogWriter(QObject *parent = nullptr);
    ~TEventLogWriter() override;

    // Carries over the previous run's text, opens a fresh file in the folder and installs the handler.
    // A file that cannot be opened drops its lines; the program runs on without one.
    void open(const QString &folder);
    // Stops writing, restores the previous handler and closes the file.
    void close();

    // Path of the open event log file (readers open it themselves and take no lock).
    QString filePath() const { return m_file.fileName(); }
    const QFile &file() const { return m_file; }

    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    // The writer whose file the handler fills now; null when none is open. Readers of the log (the event
    // log view) take the file name and the lineWritten signal from it.
    static TEventLogWriter *installed();

signals:
    // A line was written; emitted in the thread that logged it.
    void lineWritten();

private:
    QMutex m_mutex;
    QFile m_file;
    bool m_handlerInstalled = false;
};
