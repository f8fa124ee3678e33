/*
 * Keeps the badge list and the tooltip map in step, adding to or removing from both for a title.
 */
#include "tstandintabmgr.h"

void TStandInTabMgr::enableBadge(const QString &title, bool enable, const QString &tooltip)
{
    if (enable) {
        // Enabling a title twice keeps its single entry and position but takes the newer tooltip.
        if (!badged.contains(title))
            badged << title;
        tooltips.insert(title, tooltip);
    } else {
        badged.removeAll(title);
        tooltips.remove(title);
    }
}
