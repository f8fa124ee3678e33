#pragma once

#include <QByteArray>
#include <QString>

class TNonDefaultsSetup;

// Whether a setup file the user imports may become the program's setup: every byte forms setup lines (no NUL,
// no control character), and every value passes the rule its editor writes it through
// (TNonDefaultsSetup::valueRule). A value the editor would refuse refuses the whole file, with a message that
// names each such key and value; a value the editor would limit is limited in the file's bytes and listed.
// Lines of keys without a rule, and the keys the file does not name, are left as the file has them.
//
// Plain functions; main thread (the messages are translated).
class TSetupImportCheck
{
public:
    // False, with refusal set, when the file cannot be imported (nothing else changes). True when it can; bytes
    // then hold the limited values and limits lists them (empty when none was limited).
    static bool check(const TNonDefaultsSetup &store, QByteArray &bytes, QString &refusal, QString &limits);
    // False, with refusal set, when the bytes hold a NUL or another control character than tab, CR and LF.
    static bool checkBytes(const QByteArray &bytes, QString &refusal);
};
