/*
 * Defines the out-of-line constructor and destructor of the abstract transfer interface.
 */
#include "tscripttransfer.h"

TScriptTransfer::TScriptTransfer(QObject *parent)
    : QObject(parent)
{
}

TScriptTransfer::~TScriptTransfer() = default;
