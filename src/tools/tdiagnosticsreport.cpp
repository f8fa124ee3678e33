#include "tdiagnosticsreport.h"

#include "tsecretmask.h"

#include <QFile>
#include <QUrlQuery>

QString TDiagnosticsReport::banner(const QString &title)
{
    const QString rule(80, QLatin1Char('='));
    return rule + QLatin1Char('\n') + title + QLatin1Char('\n') + rule + QLatin1Char('\n');
}

bool TDiagnosticsReport::readText(const QString &path, QString &text)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    text = QString::fromUtf8(bytes);
    return true;
}

QString TDiagnosticsReport::masked(const QString &report)
{
    return TSecretMask::maskCommandText(report);
}

QUrl TDiagnosticsReport::mailUrl(const QString &recipient, const QString &stationName, const QString &report,
                                 const QString &savedPath)
{
    QString body = report;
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
