#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// The text pieces of the full diagnostics report and its hand-over, kept apart from the page so that a test
// reads them without a station: section banners, file copies, the masking of secret values and the mail
// address that carries the report. Plain functions; any thread.
class TDiagnosticsReport
{
    Q_DECLARE_TR_FUNCTIONS(TDiagnosticsReport)

public:
    // Longest report body a mail address carries; a longer report is cut there, and the body says so and names
    // the saved file, which holds it whole.
    static constexpr int MailBodyChars = 16000;

    // A rule of 80 "=", the title, the rule again, each ended by "\n".
    static QString banner(const QString &title);
    // Appends the banner of title, the file's content (UTF-8 up to its first NUL) and "\n" to report; false, report
    // untouched, when the file cannot be opened. Decodes in pieces straight into the report, so a large file
    // costs its bytes and its share of the report, not a second copy of its text.
    static bool appendFile(const QString &path, const QString &title, QString &report);
    // The report with every secret setup value masked (passwords, passphrases, PINs, the current schema's
    // secret keys), wherever it stands: station replies and the copied event log alike.
    static QString masked(const QString &report);
    // The same, as the UTF-8 bytes that are saved; built line by line without a second copy of the text.
    static QByteArray maskedUtf8(const QString &report);
    // "mailto:" recipient with the subject "Diagnostics from station <name>" and the report as body, each
    // percent-encoded so that every character (also "&", "#", "%", "+") reads back as it was.
    static QUrl mailUrl(const QString &recipient, const QString &stationName, const QString &report,
                        const QString &savedPath);
    // The support address the report is offered to when the setting "DiagnosticsSupportEmail" is not set.
    static QString defaultSupportEmail() { return QStringLiteral("diagnostics@support.example.org"); }
};
