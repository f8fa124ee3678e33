#pragma once

#include <QString>

// The station groups the station tools decide by. A station type text belongs to at most one group; the
// comparison is exact and case-sensitive, as the stations table stores the type.
//   Kyrex:    "Kyrex", "GPRSVane", "CDMAVane", "IridiumVane", "HSPAVane"
//   Kyrex500: "Kyrex 500", "Kyrex 100"
//   Qv3:      "Quavon QV3-1", "Quavon QV3-Lite", "Quavon QV3-SDI", "Quavon QV3-XMTR"
//   Pexar:    "Pexar2", "4620B", "3740", "2850"
//   Mrv:      "Plovex lumeDax 1000"
class TStationGroup
{
public:
    enum class Group { Other, Kyrex, Kyrex500, Qv3, Pexar, Mrv };

    static Group of(const QString &stationType);

    static bool isKyrexFamily(const QString &t) { return of(t) == Group::Kyrex; }
    static bool isKyrex500Group(const QString &t) { return of(t) == Group::Kyrex500; }
    static bool isQv3Group(const QString &t) { return of(t) == Group::Qv3; }
    static bool isPexarFamily(const QString &t) { return of(t) == Group::Pexar; }
    static bool isMrvType(const QString &t) { return of(t) == Group::Mrv; }
};
