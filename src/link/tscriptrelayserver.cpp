/*
 * Hands the parent to QLocalServer and adds no behaviour here.
 */
#include "tscriptrelayserver.h"

TScriptRelayServer::TScriptRelayServer(QObject *parent)
    : QLocalServer(parent)
{
}

TScriptRelayServer::~TScriptRelayServer() = default;
