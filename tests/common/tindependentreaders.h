#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Readers of the program's data files that share no code with the program: Python's csv module for delimited
// files and xmllint for XML. Tests compare what these read with what was written.
class TIndependentReaders
{
public:
    // Whether the tools are installed (python3; xmllint from libxml2-utils).
    static bool hasPython();
    static bool hasXmllint();

    // The rows of a delimited file as Python's csv module reads it (RFC 4180 quoting), decoded with the encoding
    // ("latin-1", "utf-8"). ok is false, with the reason in error, when the reader failed.
    static QList<QStringList> readCsv(const QString &path, const QString &delimiter, const QString &encoding,
                                      bool *ok, QString *error = nullptr);

    // The body of a text-message address ("sms:<number>&body=<percent-encoded text>") as Python's urllib.parse
    // decodes it; ok false when the reader failed.
    static QString smsBody(const QString &address, bool *ok);

    // xmllint --noout: true when the file is well-formed XML; the tool's messages in error otherwise.
    static bool xmlWellFormed(const QString &path, QString *error = nullptr);
};
