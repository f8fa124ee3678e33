/*
 * Hands SQL to the sqlite3 tool on its standard input, and takes the exit code and output as the
 * result.
 */
#include "tsqlitefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

bool TSqliteFixture::build(const QString &path, const QByteArray &sql)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (tool.isEmpty()) {
        qWarning("the sqlite3 tool is needed for the fixtures");
        return false;
    }
    // The tool would open an existing file and add to it, so the old one goes first.
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess p;
    p.start(tool, {QStringLiteral("-bail"), path});
    p.write(sql);
    p.closeWriteChannel();
    // Error output counts as failure even when the exit code is 0.
    return p.waitForFinished(10000) && p.exitCode() == 0 && p.readAllStandardError().isEmpty();
}

QString TSqliteFixture::query(const QString &path, const QByteArray &sql)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (tool.isEmpty()) {
        qWarning("the sqlite3 tool is needed to read the database");
        return QString();
    }
    QProcess p;
    p.start(tool, {QStringLiteral("-bail"), path});
    p.write(sql);
    p.closeWriteChannel();
    if (!p.waitForFinished(10000) || p.exitCode() != 0) {
        qWarning("sqlite3 failed: %s", p.readAllStandardError().constData());
        return QString();
    }
    // Trimming drops the last newline, but also blanks at either end of the result. A statement
    // that yields no rows gives an empty string as well, without a warning.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
