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
    // A file's content as UTF-8 up to its first NUL; false when the file cannot be opened.
    static bool readText(const QString &path, QString &text);
    // The report with every secret setup value masked (passwords, passphrases, PINs, the current schema's
    // secret keys), wherever it stands: station replies and the copied event log alike.
    static QString masked(const QString &report);
    // "mailto:" recipient with the subject "Diagnostics from station <name>" and the report as body, each
    // percent-encoded so that every character (also "&", "#", "%", "+") reads back as it was.
    static QUrl mailUrl(const QString &recipient, const QString &stationName, const QString &report,
                        const QString &savedPath);
    // The support address the report is offered to when the setting "DiagnosticsSupportEmail" is not set.
    static QString defaultSupportEmail() { return QStringLiteral("diagnostics@support.example.org"); }
};
