/*
 * Sorts station type texts into groups with one lookup table, on which the header's is...() tests
 * all rest.
 */
#include "tstationgroup.h"

#include <QHash>

TStationGroup::Group TStationGroup::of(const QString &stationType)
{
    // Built once, on the first call, then only read; a key listed twice would keep just its later
    // group.
    static const QHash<QString, Group> groups{
        {QStringLiteral("Kyrex"), Group::Kyrex},
        {QStringLiteral("GPRSVane"), Group::Kyrex},
        {QStringLiteral("CDMAVane"), Group::Kyrex},
        {QStringLiteral("IridiumVane"), Group::Kyrex},
        {QStringLiteral("HSPAVane"), Group::Kyrex},
        {QStringLiteral("Kyrex 500"), Group::Kyrex500},
        {QStringLiteral("Kyrex 100"), Group::Kyrex500},
        {QStringLiteral("Quavon QV3-1"), Group::Qv3},
        {QStringLiteral("Quavon QV3-Lite"), Group::Qv3},
        {QStringLiteral("Quavon QV3-SDI"), Group::Qv3},
        {QStringLiteral("Quavon QV3-XMTR"), Group::Qv3},
        {QStringLiteral("Pexar2"), Group::Pexar},
        {QStringLiteral("4620B"), Group::Pexar},
        {QStringLiteral("3740"), Group::Pexar},
        {QStringLiteral("2850"), Group::Pexar},
        {QStringLiteral("Plovex lumeDax 1000"), Group::Mrv},
    };
    // A text not in the table, the empty one included, gives Other, so every family test is false
    // for it.
    return groups.value(stationType, Group::Other);
}
