/*
 * Keeps a menu as two parallel lists, one of "section/label" strings and one of icons, which pages
 * reach through the page lookup. Additions all pass through insertItemAtIndex, so ignored labels
 * and index limits apply to both ways of adding. Duplicates are allowed: count reports them, while
 * findItem and removeItem act on the first match.
 */
#include "tfakeappmenu.h"

#include "tpagelookup.h"

TFakeAppMenu::TFakeAppMenu(QObject *parent)
    : QObject(parent)
{
    TPageLookup::setStandIn(QStringLiteral("appMenu"), this);
}

TFakeAppMenu::~TFakeAppMenu()
{
    // A later menu may have taken over the name, and its registration must survive this one's
    // destruction.
    if (TPageLookup::standIn(QStringLiteral("appMenu")) == this)
        TPageLookup::setStandIn(QStringLiteral("appMenu"), nullptr);
}

bool TFakeAppMenu::has(const QString &section, const QString &label) const
{
    return count(section, label) > 0;
}

int TFakeAppMenu::count(const QString &section, const QString &label) const
{
    return entries.count(section + QLatin1Char('/') + label);
}

void TFakeAppMenu::addItem(const QString &label, const QString &section, const QString &imageSource)
{
    insertItemAtIndex(label, section, imageSource, entries.size());
}

int TFakeAppMenu::findItem(const QString &label, const QString &section) const
{
    return entries.indexOf(section + QLatin1Char('/') + label);
}

void TFakeAppMenu::insertItemAtIndex(const QString &label, const QString &section, const QString &imageSource,
                                     int idx)
{
    if (ignoredLabels.contains(label))
        return;
    // Out-of-range positions are clamped: with two entries, 9 becomes 2 (append) and -1 becomes 0.
    idx = qBound(0, idx, entries.size());
    entries.insert(idx, section + QLatin1Char('/') + label);
    icons.insert(idx, imageSource);
}

bool TFakeAppMenu::removeItem(const QString &label, const QString &section)
{
    const int idx = entries.indexOf(section + QLatin1Char('/') + label);
    if (idx < 0)
        return false;
    entries.removeAt(idx);
    icons.removeAt(idx);
    return true;
}

void TFakeAppMenu::resetMenu()
{
    entries.clear();
    icons.clear();
    ++resetCount;
}
