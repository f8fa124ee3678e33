/*
 * Builds the diagnostics report piece by piece and prepares it for saving or mailing. appendFile()
 * heads each copied file with banner(), and both masking functions hand the text to TSecretMask.
 * Masking is a step of its own: appendFile() adds file content as read and mailUrl() encodes the
 * text it is given, so masking belongs after the last section is added and before the report is
 * handed over.
 */
#include "tdiagnosticsreport.h"

#include "tsecretmask.h"

#include <QFile>
#include <QTextCodec>
#include <QTextDecoder>
#include <QUrlQuery>

QString TDiagnosticsReport::banner(const QString &title)
{
    const QString rule(80, QLatin1Char('='));
    return rule + QLatin1Char('\n') + title + QLatin1Char('\n') + rule + QLatin1Char('\n');
}

bool TDiagnosticsReport::appendFile(const QString &path, const QString &title, QString &report)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    report += banner(title);
    // UTF-8 never decodes to more UTF-16 units than it has bytes, so this one reservation covers
    // the content and the closing newline.
    report.reserve(report.size() + bytes.size() + 1);
    // A stateful decoder: a character cut at a piece boundary is completed by the next piece.
    QTextDecoder decoder(QTextCodec::codecForName("UTF-8"));
    constexpr int kPiece = 1 << 16;
    // A file of 150000 bytes passes as pieces of 65536, 65536 and 18928 bytes; an empty file adds
    // only its banner and a newline.
    for (int at = 0; at < bytes.size(); at += kPiece)
        report += decoder.toUnicode(bytes.constData() + at, qMin(kPiece, bytes.size() - at));
    report += QLatin1Char('\n');
    return true;
}

QString TDiagnosticsReport::masked(const QString &report)
{
    return TSecretMask::maskCommandText(report);
}

QByteArray TDiagnosticsReport::maskedUtf8(const QString &report)
{
    QByteArray out;
    out.reserve(report.size() + report.size() / 8);
    int start = 0;
    while (start < report.size()) {
        int end = start;
        while (end < report.size() && report.at(end) != QLatin1Char('\r') && report.at(end) != QLatin1Char('\n'))
            ++end;
        // Only a line that sets a key can carry a secret; the rest goes as it is.
        const QStringRef line = report.midRef(start, end - start);
        if (line.contains(QLatin1Char('=')))
            out += TSecretMask::maskCommandText(line.toString()).toUtf8();
        else
            out += line.toUtf8();
        int next = end;
        // Takes a whole run of line ends at once, so "\r\n" and blank lines are kept unchanged.
        while (next < report.size() && (report.at(next) == QLatin1Char('\r') || report.at(next) == QLatin1Char('\n')))
            ++next;
        out += report.midRef(end, next - end).toUtf8();
        start = next;
    }
    return out;
}

QUrl TDiagnosticsReport::mailUrl(const QString &recipient, const QString &stationName, const QString &report,
                                 const QString &savedPath)
{
    QString body = report;
    // Counted in UTF-16 units before encoding: 16000 still go whole, while from 16001 on the
    // notice leads, followed by the first 16000.
    if (body.size() > MailBodyChars) {
        body = tr("This report is cut short here; the whole report is in the file %1.").arg(savedPath)
               + QStringLiteral("\n\n") + report.left(MailBodyChars);
    }
    const QString subject = QStringLiteral("Diagnostics from station ") + stationName;
    // Encoded here, so that the query takes each value as data: a "%41" or "+" in the report stays itself.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(recipient);
    url.setQuery(query);
    return url;
}
