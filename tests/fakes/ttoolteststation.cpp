/*
 * Takes the version command from the test.
 */
#include "ttoolteststation.h"

TToolTestStation::TToolTestStation(const QString &versionCommand)
    : m_versionCommand(versionCommand)
{
}
