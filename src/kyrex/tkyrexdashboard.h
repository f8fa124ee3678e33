#pragma once

#include "tqv3dashboard.h"

// The Kyrex dashboard (KyrexDashboard.qml, the first tab of the Kyrex device page). It is the QV3 dashboard's
// summary, rename and jump to the Data tab, over the current Kyrex station: the older Kyrex family reports no
// transmission slots, script tasks or battery under load, and its page document shows none; the total of its
// measurements line is always the family's 16 slots. Main thread.
class TKyrexDashboard : public TQV3Dashboard
{
    Q_OBJECT
    // Replaces the QV3 dashboard's line, whose total is the station's slot count.
    Q_PROPERTY(QString measurementsEnabled READ measurementsEnabled NOTIFY statusChanged)

public:
    static constexpr int kMeasurementSlots = 16;

    explicit TKyrexDashboard(QQuickItem *parent = nullptr);

    QString measurementsEnabled() const;
};
