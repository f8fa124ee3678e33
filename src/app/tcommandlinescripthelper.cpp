/*
 * Passes itself to the script engine it creates, while run() discards its three arguments, so
 * calling it has no effect.
 */
#include "tcommandlinescripthelper.h"

#include "tscripthelper.h"

TCommandLineScriptHelper::TCommandLineScriptHelper(QObject *parent)
    : QObject(parent)
    , m_engine(new TScriptHelper(this))
{
}

TCommandLineScriptHelper::~TCommandLineScriptHelper() = default;

void TCommandLineScriptHelper::run(int mode, const QString &scriptFile, const QString &stationName)
{
    Q_UNUSED(mode)
    Q_UNUSED(scriptFile)
    Q_UNUSED(stationName)
}
