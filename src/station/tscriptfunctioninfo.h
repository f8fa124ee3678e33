#pragma once

#include <QString>

// One function of a station script that the setup can name, or one that the setup names but the script lacks.
// Copyable value.
class TScriptFunctionInfo
{
public:
    QString declaration; // the definition line without "def " and colons: name and parameter list
    QString name;        // the declaration up to its first "("
    QString type;        // "Measurement", "Task" or "TxFormat"
    QString code;        // decorator line, definition line and the lines after it; empty for a missing function
};
