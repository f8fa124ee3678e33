#pragma once

#include <QObject>
#include <QStringList>

// The application menu as a device page sees it (addItem, findItem, insertItemAtIndex, removeItem, resetMenu and
// the signal selectMenuItem), for tests of pages below the application layer. While it lives it is the page lookup's stand-in "appMenu".
// Entries are kept as "section/label" in the order they were added; the defaults are left out.
class TFakeAppMenu : public QObject
{
    Q_OBJECT

public:
    explicit TFakeAppMenu(QObject *parent = nullptr);
    ~TFakeAppMenu() override;

    QStringList entries;
    QStringList icons; // the icon of each entry, parallel to entries
    int resetCount = 0;
    // Labels that addItem leaves out, as a menu without those entries.
    QStringList ignoredLabels;

    bool has(const QString &section, const QString &label) const;
    int count(const QString &section, const QString &label) const;
    // Chooses an entry, as a press in the menu does.
    void choose(const QString &label, const QString &section) { emit selectMenuItem(label, section); }

public slots:
    void addItem(const QString &label, const QString &section, const QString &imageSource);
    int findItem(const QString &label, const QString &section) const;
    void insertItemAtIndex(const QString &label, const QString &section, const QString &imageSource, int idx);
    bool removeItem(const QString &label, const QString &section);
    void resetMenu();

signals:
    void selectMenuItem(const QString &label, const QString &section);
};
