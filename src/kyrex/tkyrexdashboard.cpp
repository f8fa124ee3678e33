/*
 * Words the dashboard's measurements line over the family's fixed 16 slots; a negative count shows
 * as a question mark.
 */
#include "tkyrexdashboard.h"

TKyrexDashboard::TKyrexDashboard(QQuickItem *parent)
    : TQV3Dashboard(parent)
{
}

QString TKyrexDashboard::measurementsEnabled() const
{
    const int n = enabledCount();
    if (n >= 0)
        return tr("Measurements enabled: %1/%2").arg(n).arg(kMeasurementSlots);
    return tr("Measurements enabled: ?/%1").arg(kMeasurementSlots);
}
