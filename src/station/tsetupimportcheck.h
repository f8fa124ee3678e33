#pragma once

#include <QByteArray>
#include <QString>

class TNonDefaultsSetup;

// Whether a setup file the user imports may become the program's setup: every byte forms setup lines (no NUL,
// no control character), the file holds at least one setting (a file of none would import as a setup of
// defaults, and its send would switch every measurement off), and every value passes the rule its editor writes
// it through (TNonDefaultsSetup::valueRule). The file's lines are read as the store reads them
// (TNonDefaultsSetup::forEachSetting). A value the editor would refuse refuses the whole file, with a message
// that names each such key and value; a value the editor would limit is limited in the file's bytes and listed;
// a value the editor takes in another spelling ("1,5" in German) is written in the editor's spelling. Lines the
// rules take as they stand, and the keys the file does not name, are left as the file has them; a leading
// byte-order mark is dropped.
//
// Plain functions; main thread (the messages are translated).
class TSetupImportCheck
{
public:
    // False, with refusal set, when the file cannot be imported (nothing else changes). True when it can; bytes
    // then hold the limited values and limits lists them (empty when none was limited).
    static bool check(const TNonDefaultsSetup &store, QByteArray &bytes, QString &refusal, QString &limits);
    // True when the bytes hold a setting line as the store reads them.
    static bool hasSetting(const QByteArray &bytes);
    // False, with refusal set, when the bytes hold a NUL or another control character than tab, CR and LF.
    static bool checkBytes(const QByteArray &bytes, QString &refusal);
};
