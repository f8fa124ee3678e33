#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "teventlogwriter.h"

// The event log view: the item inside "EventLogDlg.qml" that shows the end of the program's event log and
// follows it live while it is visible, and hands the log file to the share service. It reads the file
// through its own file object and takes no lock: a line being written at that moment may show in part
// until the next line brings another read. It never writes the log. Main thread.
class TEventLog : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString eventLogContent READ eventLogContent WRITE setEventLogContent NOTIFY eventLogContentChanged)

public:
    static constexpr qint64 TailBytes = 250000;

    explicit TEventLog(QQuickItem *parent = nullptr);
    ~TEventLog() override;

    QString eventLogContent() const { return m_content; }
    void setEventLogContent(const QString &content);

    // Where the log comes from: by default the event log writer that is installed when a refresh runs.
    // Tests hand in their own.
    void setWriter(TEventLogWriter *writer) { m_writerOverride = writer; }

    // The last TailBytes bytes of the file at path read as UTF-8, ending at a zero byte if one occurs, without
    // the bytes of a character cut off at either end; "\r\n" becomes "\n" on Windows. False when the file
    // cannot be opened.
    static bool readTail(const QString &path, QString *text);

signals:
    void eventLogContentChanged();

public slots:
    void refreshEventLog();
    void doShareFile();

private:
    TEventLogWriter *writer() const;
    void listen(bool on);

    QString m_content;
    QPointer<TEventLogWriter> m_writerOverride;
    QMetaObject::Connection m_connection;
};
