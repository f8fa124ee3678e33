#pragma once

#include <QString>

// Text helpers of the data files the program writes. Stateless; any thread.

// "\n" on iOS and macOS, "\r\n" elsewhere.
QString dataFileLineEnd();

// One field of a delimited file, quoted as RFC 4180 says when it holds the separator, a double quote or a line
// break (a quote inside becomes two); otherwise the text unchanged.
QString csvField(const QString &text, const QString &separator);
// The same, appended to line (no temporary text: data files write millions of fields).
void appendCsvField(QString &line, const QString &text, const QString &separator);

// A value as the data files write it: "." becomes the decimal separator (when that is set and not "."), and a
// reading that is not good is written as the error value when one is set.
QString formatDataValue(const QString &value, bool good, const QString &decimalSeparator, const QString &errorValue);
