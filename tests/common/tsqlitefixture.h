#pragma once

#include <QByteArray>
#include <QString>

// Database fixtures built the way an earlier version of the program, or another tool, left them: the sqlite3
// command-line tool runs the statements into a fresh file, so no code of the program writes its own fixture.
class TSqliteFixture
{
public:
    // Replaces the file at path with one built from sql (its folder made when missing). False, with a warning when
    // the tool is missing, when the tool failed or wrote anything to its error output.
    static bool build(const QString &path, const QByteArray &sql);
    // What the sqlite3 tool prints for sql on the file (rows as lines, columns separated by "|"); empty, with a
    // warning, when the tool is missing or failed.
    static QString query(const QString &path, const QByteArray &sql);
};
