/*
 * Runs python3 or xmllint as a child process and turns its output into Qt values, so results come
 * from parsers outside the program. Each reader blocks for up to 60 seconds and counts a timeout,
 * a crash or a non-zero exit code as failure. The has checks only search the PATH, so call them
 * before a reader to tell a missing tool from bad data.
 */
#include "tindependentreaders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace {
// newline='' leaves line breaks inside quoted cells to the csv module, and strict=True turns
// malformed quoting into an exception, hence a non-zero exit. json.dumps escapes non-ASCII
// characters, so the output doesn't depend on the locale.
const char *const kCsvScript =
    "import csv, json, sys\n"
    "path, delim, enc = sys.argv[1], sys.argv[2], sys.argv[3]\n"
    "with open(path, newline='', encoding=enc) as f:\n"
    "    rows = list(csv.reader(f, delimiter=delim, strict=True))\n"
    "sys.stdout.write(json.dumps(rows))\n";
}

bool TIndependentReaders::hasPython()
{
    return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty();
}

bool TIndependentReaders::hasXmllint()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty();
}

// ok must not be null, while error may be. An empty file gives no rows with ok true, so only ok
// tells it from a failure.
QList<QStringList> TIndependentReaders::readCsv(const QString &path, const QString &delimiter,
                                                const QString &encoding, bool *ok, QString *error)
{
    *ok = false;
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(kCsvScript), path, delimiter, encoding});
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(python.readAllStandardError());
        return {};
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(python.readAllStandardOutput(), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isArray()) {
        if (error)
            *error = parse.errorString();
        return {};
    }
    QList<QStringList> rows;
    const QJsonArray array = doc.array();
    for (const QJsonValue &row : array) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    *ok = true;
    return rows;
}

// For "sms:123&body=a%20b" the path is "123&body=a%20b", and the result is "a b". Without "&body="
// the index [1] raises, so ok stays false.
QString TIndependentReaders::smsBody(const QString &address, bool *ok)
{
    *ok = false;
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, urllib.parse\n"
                                 "address = urllib.parse.urlsplit(sys.argv[1])\n"
                                 "sys.stdout.buffer.write(urllib.parse.unquote(address.path.split('&body=', 1)[1])"
                                 ".encode('utf-8'))\n"),
                  address});
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QString();
    *ok = true;
    return QString::fromUtf8(python.readAllStandardOutput());
}

bool TIndependentReaders::xmlWellFormed(const QString &path, QString *error)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    if (!xmllint.waitForFinished(60000)) {
        if (error)
            *error = QStringLiteral("xmllint did not finish");
        return false;
    }
    // Filled on success too, usually with an empty text, so judge by the return value.
    if (error)
        *error = QString::fromLocal8Bit(xmllint.readAllStandardError());
    return xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0;
}
