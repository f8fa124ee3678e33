#pragma once

#include "tnondefaultsscriptstation.h"
#include "tqv3testschema.h"
#include "tteststation.h"

// The test station family on the script station, with the QV3-shaped test schema (32 measurements, script
// functions of measurements, tasks and transmitters): the commands and parsers of TTestStationFamily, eight
// script tasks, script support switched by scripts, and a usage text naming the first measurement whose
// "SCRIPT FUNCTION" is the function, or the first active task ("S<n>") that names a task function.
class TTestScriptStation : public TTestStationFamily<TNonDefaultsScriptStation>
{
public:
    TTestScriptStation();

    bool supportsScripts() override { return scripts; }
    int getScriptTaskCount() override { return 8; }
    QString getScriptFunctionUsage(const QString &name, const QString &type) override;

    TQV3TestSchema schema;
    bool scripts = true;
};
