#pragma once

#include <QMap>
#include <QQuickItem>
#include <QString>
#include <QStringList>

// The tab list of a device page and the rule for how many tab buttons fit along the bottom edge. When they do not
// all fit, the last visible button becomes "More...", whose page lists the remaining tabs. Tabs may carry a warning
// badge with a tooltip, kept by the tab's key so that it survives removing and re-inserting the tab.
//
// A tab is found by its (translated) title: every lookup by title takes the first tab of that title. Badges go by
// the key a page registered the tab with (its title when it gave none): whoever switches a badge names the tab
// the same way in every language. The lists of titles, short titles, page sources, icons and keys always have
// the same length.
//
// The family page fills the list with add() before QML builds its tab view (add() announces nothing); later changes
// go through insert() and remove(), which the tab view follows through tabInserted() and tabRemoved().
// numTabsViewableChanged() and badgeEnabledChanged() make every QML binding that calls tabTitle(),
// tabImageSource() or tabBadgeEnabled() evaluate again. Draws nothing itself ("MoreTabView.qml" draws the tabs).
//
// Screen metrics: the base width and dots per inch of the screen-metrics object ("ui"), looked up at each layout;
// setScreenMetrics() fixes them (tests, pages built without a window). Main thread only.
class TTabMgr : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int numTabsViewable READ numTabsViewable WRITE setNumTabsViewable NOTIFY numTabsViewableChanged)
    Q_PROPERTY(QStringList moreTabTitles READ moreTabTitles NOTIFY numTabsViewableChanged)
    Q_PROPERTY(bool badgeEnabled READ badgeEnabled NOTIFY badgeEnabledChanged)

public:
    explicit TTabMgr(QQuickItem *parent = nullptr);
    ~TTabMgr() override;

    int numTabsViewable() const { return m_numTabsViewable; }
    void setNumTabsViewable(int n);
    bool badgeEnabled() const { return true; }

    // Fixed metrics in pixels and dots per inch instead of the "ui" object's; a value of 0 or less returns to it.
    void setScreenMetrics(int baseWidth, int dpi);
    // The narrowest tab button: (int)(baseWidth * 0.9) / 5, in pixels.
    int minTabWidth() const;

    Q_INVOKABLE void reset();
    Q_INVOKABLE void add(const QString &title, const QString &shortTitle, const QString &source,
                         const QString &imageSource, const QString &key = QString());
    // idx from 0 to count(); other positions insert nothing.
    Q_INVOKABLE void insert(int idx, const QString &title, const QString &shortTitle, const QString &source,
                            const QString &imageSource, const QString &key = QString());
    Q_INVOKABLE void remove(const QString &title);
    Q_INVOKABLE void remove(int idx);
    Q_INVOKABLE int count() const { return m_titles.size(); }
    // "More..." for an index at or past the end (and for a negative one).
    Q_INVOKABLE QString title(int index) const;
    // Empty for an index outside the list.
    Q_INVOKABLE QString source(int index) const;
    Q_INVOKABLE int indexOf(const QString &title) const;
    Q_INVOKABLE void setWidth(double width);

    Q_INVOKABLE QString tabTitle(int index, double tabWidth) const;
    Q_INVOKABLE QString tabImageSource(int index) const;
    Q_INVOKABLE bool tabBadgeEnabled(int index) const;
    Q_INVOKABLE QString tabBadgeTooltip(int index) const;
    // key: the key the tab was registered with (DashboardKey, DiagnosticsKey, or the title of a tab added without).
    Q_INVOKABLE void enableBadge(const QString &key, bool enable, const QString &tooltip = QString());
    Q_INVOKABLE int tabIndexToViewIndex(int index) const;

    Q_INVOKABLE QStringList moreTabTitles() const;
    Q_INVOKABLE QString moreTabImageSource(int index) const;
    Q_INVOKABLE bool moreTabBadgeEnabled(int index) const;
    Q_INVOKABLE QString moreTabBadgeTooltip(int index) const;

    // The translated "More..." title.
    static QString moreTitle();

    // Keys of the tabs that the page base and the tools badge; the family pages register those tabs with them.
    static inline const QString DashboardKey = QStringLiteral("Dashboard");
    static inline const QString DiagnosticsKey = QStringLiteral("Diagnostics");

signals:
    void numTabsViewableChanged();
    void tabRemoved(int index);
    void tabInserted(int index);
    void badgeEnabledChanged();

private:
    bool hasOverflow() const { return m_numTabsViewable < m_titles.size(); }
    bool isMoreButton(int index) const { return hasOverflow() && index >= m_numTabsViewable - 1; }
    // Recomputes numTabsViewable from the width; emits its signal only when it changed.
    void updateLayout();
    int baseWidth() const;
    int dpi() const;
    // The tab behind row r of the More page, or -1 (logged with what) when there is none.
    int moreTabIndex(int row, const char *what) const;

    QStringList m_titles;
    QStringList m_shortTitles;
    QStringList m_sources;
    QStringList m_imageSources;
    QStringList m_keys;
    QStringList m_badgeKeys;
    QMap<QString, QString> m_badgeTooltips;
    int m_numTabsViewable = 1;
    double m_width = 0;
    int m_fixedBaseWidth = 0;
    int m_fixedDpi = 0;
};
