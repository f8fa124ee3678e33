#pragma once

#include <QString>

// One entry of a station's script-task status, built by the family's parseScriptTaskStatus. Copyable value.
class TScriptTaskStatus
{
public:
    QString iconSource; // image URL shown for the task
    QString moniker;    // "S" followed by the task number
    QString name;
    QString status;
};
