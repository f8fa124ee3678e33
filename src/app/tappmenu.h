#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVector>

#include <memory>

// The list model behind the slide-in application menu (context property "appMenu", drawn by "AppMenu.qml").
// Items are grouped by section: a section always occupies consecutive rows, because the list draws a section
// header whenever the section text changes from one row to the next. Pages add their items above the five
// default items and remove them again; resetMenu() restores the defaults. A chosen item reaches the pages
// through selectMenuItem(label, section). Main thread only.
class TAppMenu : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { LabelRole = Qt::UserRole + 1, SectionRole, ImageSourceRole };

    explicit TAppMenu(QObject *parent = nullptr);
    ~TAppMenu() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Where an item of a section that is not yet in the menu goes: the number of items pages added above the
    // defaults.
    int topInsertCount() const { return m_topInsertCount; }

    // The text of the about box: the application's version and the maker's web addresses.
    Q_INVOKABLE QString aboutText() const;

signals:
    void selectMenuItem(const QString &label, const QString &section);

public slots:
    // Appends the item to the end of its section's run; a new section starts at row topInsertCount().
    void addItem(const QString &label, const QString &section, const QString &imageSource);
    // Row of the first item with this label in this section, -1 when there is none.
    int findItem(const QString &label, const QString &section) const;
    // idx is clamped to 0..rowCount().
    void insertItemAtIndex(const QString &label, const QString &section, const QString &imageSource, int idx);
    bool removeItem(const QString &label, const QString &section);
    void onSelectMenuItem(const QString &label, const QString &section);
    void resetMenu();

private:
    struct TItem
    {
        QString label;
        QString section;
        QString imageSource;
    };

    void insertAt(int row, const QString &label, const QString &section, const QString &imageSource);

    QVector<std::shared_ptr<TItem>> m_items;
    int m_topInsertCount = 0;
};
