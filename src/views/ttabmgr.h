#pragma once

#include <QMap>
#include <QQuickItem>
#include <QString>
#include <QStringList>

// The tab list of a device page and the rule for how many tab buttons fit along the bottom edge. When they do not
// all fit, the last visible button becomes "More...", whose page lists the remaining tabs. Tabs may carry a warning
// badge with a tooltip, kept by title so that it survives removing and re-inserting the tab.
//
// A tab is identified by its (translated) title: every lookup by title takes the first tab of that title. The four
// lists titles, short titles, page sources and icons always have the same length.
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
                         const QString &imageSource);
    // idx from 0 to count(); other positions insert nothing.
    Q_INVOKABLE void insert(int idx, const QString &title, const QString &shortTitle, const QString &source,
                            const QString &imageSource);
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
    Q_INVOKABLE void enableBadge(const QString &title, bool enable, const QString &tooltip = QString());
    Q_INVOKABLE int tabIndexToViewIndex(int index) const;

    Q_INVOKABLE QStringList moreTabTitles() const;
    Q_INVOKABLE QString moreTabImageSource(int index) const;
    Q_INVOKABLE bool moreTabBadgeEnabled(int index) const;
    Q_INVOKABLE QString moreTabBadgeTooltip(int index) const;

    // The translated "More..." title.
    static QString moreTitle();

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
    QStringList m_badgeTitles;
    QMap<QString, QString> m_badgeTooltips;
    int m_numTabsViewable = 1;
    double m_width = 0;
    int m_fixedBaseWidth = 0;
    int m_fixedDpi = 0;
};
