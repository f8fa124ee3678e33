/*
 * Holds the tabs as parallel lists and works out how many buttons fit the current width.
 * setWidth(), insert() and remove() lead to updateLayout(), whose count decides which index is the
 * More button and where the More page's rows begin. The per-index queries derive their answers
 * from that count and the lists at each call, so QML has to be told to ask again after a change.
 * Badges sit apart from the lists, under the tab's key.
 */
#include "ttabmgr.h"

#include "tpagelookup.h"

#include <QLoggingCategory>

namespace {
const QLoggingCategory &lcTabs()
{
    static const QLoggingCategory category("quillmar.views.tabs");
    return category;
}

// The screen-metrics object's figures when there is none (a screen of 120 dpi and 300 pixels).
constexpr int kFallbackBaseWidth = 300;
constexpr int kFallbackDpi = 120;
const QString kMoreIcon = QStringLiteral("qrc:/Images/MoreIcon.png");

// Calls a method of the "ui" object by name and expects an int back. The fallback covers both a
// missing object and a call that fails, so layout works without a QML context.
int metric(const QObject *item, const char *method, int fallback)
{
    QObject *ui = TPageLookup::contextObject(QStringLiteral("ui"), item);
    int value = fallback;
    if (!ui || !QMetaObject::invokeMethod(ui, method, Q_RETURN_ARG(int, value)))
        return fallback;
    return value;
}
} // namespace

TTabMgr::TTabMgr(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TTabMgr::~TTabMgr() = default;

QString TTabMgr::moreTitle()
{
    return tr("More...", "Title of tab that prompts with menu of possible sub-tab selections");
}

void TTabMgr::setNumTabsViewable(int n)
{
    if (n == m_numTabsViewable)
        return;
    m_numTabsViewable = n;
    emit numTabsViewableChanged();
}

void TTabMgr::setScreenMetrics(int baseWidth, int dpi)
{
    // Stores the figures without a new layout; the number of visible tabs follows at the next
    // updateLayout().
    m_fixedBaseWidth = baseWidth;
    m_fixedDpi = dpi;
}

int TTabMgr::baseWidth() const
{
    return m_fixedBaseWidth > 0 ? m_fixedBaseWidth : metric(this, "baseWidth", kFallbackBaseWidth);
}

int TTabMgr::dpi() const
{
    return m_fixedDpi > 0 ? m_fixedDpi : metric(this, "dpi", kFallbackDpi);
}

int TTabMgr::minTabWidth() const
{
    // With the fallback width of 300 this is 270 / 5 = 54 pixels.
    return static_cast<int>(baseWidth() * 0.9) / 5;
}

// Empties the list without emitting anything. The width is forgotten too, so setWidth() must be
// called after the tabs are added again, or the count stays at 1. Fixed screen metrics are kept.
void TTabMgr::reset()
{
    m_titles.clear();
    m_shortTitles.clear();
    m_sources.clear();
    m_imageSources.clear();
    m_keys.clear();
    m_badgeKeys.clear();
    m_badgeTooltips.clear();
    m_numTabsViewable = 1;
    m_width = 0;
}

void TTabMgr::add(const QString &title, const QString &shortTitle, const QString &source, const QString &imageSource,
                  const QString &key)
{
    m_titles.append(title);
    m_shortTitles.append(shortTitle);
    m_sources.append(source);
    m_imageSources.append(imageSource);
    m_keys.append(key.isEmpty() ? title : key);
}

void TTabMgr::insert(int idx, const QString &title, const QString &shortTitle, const QString &source,
                     const QString &imageSource, const QString &key)
{
    if (idx < 0 || idx > m_titles.size()) {
        qCDebug(lcTabs) << "Tab insert position out of range:" << idx;
        return;
    }
    m_titles.insert(idx, title);
    m_shortTitles.insert(idx, shortTitle);
    m_sources.insert(idx, source);
    m_imageSources.insert(idx, imageSource);
    m_keys.insert(idx, key.isEmpty() ? title : key);
    // Emitted once all the lists hold the new tab, so a slot can already read its title, source
    // and key at idx.
    emit tabInserted(idx);
    updateLayout();
    // Emitted even if the count is the same, because titles have shifted and the bindings on
    // tabTitle() and moreTabTitles must run again.
    emit numTabsViewableChanged();
    emit badgeEnabledChanged();
}

void TTabMgr::remove(const QString &title)
{
    const int idx = m_titles.indexOf(title);
    if (idx >= 0)
        remove(idx);
}

void TTabMgr::remove(int idx)
{
    if (idx < 0 || idx >= m_titles.size())
        return;
    m_titles.removeAt(idx);
    m_shortTitles.removeAt(idx);
    m_sources.removeAt(idx);
    m_imageSources.removeAt(idx);
    // The badge entries stay, since they belong to the key and not to the position.
    m_keys.removeAt(idx);
    emit tabRemoved(idx);
    updateLayout();
    emit numTabsViewableChanged();
    emit badgeEnabledChanged();
}

QString TTabMgr::title(int index) const
{
    if (index < 0 || index >= m_titles.size())
        return moreTitle();
    return m_titles.at(index);
}

QString TTabMgr::source(int index) const
{
    return m_sources.value(index);
}

int TTabMgr::indexOf(const QString &title) const
{
    const int idx = m_titles.indexOf(title);
    // An unknown title gives the list's size, an index for which title() answers "More...".
    return idx >= 0 ? idx : m_titles.size();
}

void TTabMgr::setWidth(double width)
{
    m_width = width;
    updateLayout();
}

void TTabMgr::updateLayout()
{
    const int minWidth = minTabWidth();
    int viewable = 1;
    // Tries all tabs first and then fewer, taking the largest number whose buttons are wide
    // enough. With a minimum of 54 and a width of 200, five tabs get 40 and four get 50, but three
    // get 66.7, so the count is 3. It stays 1 when not even one fits or the list is empty.
    for (int i = m_titles.size(); i >= 1; --i) {
        if (m_width / i >= minWidth) {
            viewable = i;
            break;
        }
    }
    setNumTabsViewable(viewable);
}

QString TTabMgr::tabTitle(int index, double tabWidth) const
{
    // Tested before the list lookup, because the More button's index is also that of a real tab,
    // the first one moved to the More page.
    if (isMoreButton(index))
        return moreTitle();
    if (index < 0 || index >= m_titles.size())
        return QString();
    // A button narrower than one inch, which is dpi() pixels, gets the short title.
    return tabWidth < dpi() ? m_shortTitles.at(index) : m_titles.at(index);
}

QString TTabMgr::tabImageSource(int index) const
{
    if (isMoreButton(index))
        return kMoreIcon;
    return m_imageSources.value(index);
}

bool TTabMgr::tabBadgeEnabled(int index) const
{
    return index >= 0 && index < m_titles.size() && m_badgeKeys.contains(m_keys.at(index));
}

QString TTabMgr::tabBadgeTooltip(int index) const
{
    if (index < 0 || index >= m_titles.size())
        return QString();
    return m_badgeTooltips.value(m_keys.at(index));
}

void TTabMgr::enableBadge(const QString &key, bool enable, const QString &tooltip)
{
    if (enable) {
        // Keeps each key in the list once, so that a single removeOne() turns the badge off
        // however often it was enabled.
        if (!m_badgeKeys.contains(key))
            m_badgeKeys.append(key);
        m_badgeTooltips.insert(key, tooltip);
    } else {
        m_badgeKeys.removeOne(key);
        m_badgeTooltips.remove(key);
    }
    emit badgeEnabledChanged();
}

// With 7 tabs and 4 buttons, 0 to 2 map to themselves and 3 or higher maps to 7, the More page.
int TTabMgr::tabIndexToViewIndex(int index) const
{
    if (!hasOverflow() || index < m_numTabsViewable - 1)
        return index;
    // The More page stands after every tab page in the tab view.
    return m_titles.size();
}

QStringList TTabMgr::moreTabTitles() const
{
    if (m_titles.size() < m_numTabsViewable)
        return QStringList();
    return m_titles.mid(m_numTabsViewable - 1);
}

int TTabMgr::moreTabIndex(int row, const char *what) const
{
    if (row < 0 || row + m_numTabsViewable > m_titles.size()) {
        qCDebug(lcTabs) << what;
        return -1;
    }
    // The first row is the tab whose place the More button took. With 7 tabs and 4 buttons, rows 0
    // to 3 are tabs 3 to 6, and row 4 is refused because 4 + 4 exceeds 7.
    return m_numTabsViewable - 1 + row;
}

QString TTabMgr::moreTabImageSource(int index) const
{
    const int k = moreTabIndex(index, "Bad more tab image source index");
    return k < 0 ? QString() : m_imageSources.at(k);
}

bool TTabMgr::moreTabBadgeEnabled(int index) const
{
    const int k = moreTabIndex(index, "Bad more tab badge enabled index");
    return k >= 0 && m_badgeKeys.contains(m_keys.at(k));
}

QString TTabMgr::moreTabBadgeTooltip(int index) const
{
    const int k = moreTabIndex(index, "Bad more tab badge tooltip index");
    return k < 0 ? QString() : m_badgeTooltips.value(m_keys.at(k));
}
