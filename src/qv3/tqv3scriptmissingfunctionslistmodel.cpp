/*
 * Reuses the base model for the station's list of missing functions by replacing the steps that
 * size, read and refresh it.
 */
#include "tqv3scriptmissingfunctionslistmodel.h"

#include "tnondefaultsscriptstation.h"

TQV3ScriptMissingFunctionsListModel::TQV3ScriptMissingFunctionsListModel(QObject *parent)
    : TQV3ScriptFunctionsListModel(parent)
{
    // The base counted the found functions; this model shows the missing ones, as the setup stands now.
    if (m_station)
        m_station->findMissingScriptFunctions();
    // A virtual call in this constructor's body does reach this class's listSize(), which it could
    // not do from the base constructor.
    m_rowCount = listSize();
}

TQV3ScriptMissingFunctionsListModel::~TQV3ScriptMissingFunctionsListModel() = default;

int TQV3ScriptMissingFunctionsListModel::listSize() const
{
    return m_station ? m_station->missingScriptFunctions.size() : 0;
}

bool TQV3ScriptMissingFunctionsListModel::record(int index, TScriptFunctionInfo &out) const
{
    return m_station && m_station->getMissingScriptFunction(index, out);
}

void TQV3ScriptMissingFunctionsListModel::onVersionChanged()
{
    if (m_station)
        m_station->findMissingScriptFunctions();
    resync(listSize());
}
