#pragma once

#include <QString>
#include <QStringList>

// Small text helpers of the MRV setup, shared by the module difference texts and the pages.

// The text when maxLength is below 4 or the text has at most maxLength characters; otherwise its first
// maxLength - 3 characters and "...", exactly maxLength long. The difference texts use 20.
QString mrvElideText(const QString &text, unsigned maxLength);

// The configuration-backup formats "XML", "BIN", "Both"; the position is the System module's format code. The
// logger's own names, the same in every language.
const QStringList &mrvBackupFormats();

// The entry of mrvBackupFormats() at the code, or the code in decimal when it is outside the list.
QString mrvBackupFormatText(int format);
