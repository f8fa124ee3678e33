/*
 * Keeps the menu as a flat list of rows and announces each insertion and removal to attached
 * views. Insertions all go through insertAt(), which also counts them in m_topInsertCount;
 * addItem() picks the row from the sections already present and falls back on that count. The
 * constructor fills in the defaults through resetMenu(), which zeroes the count afterwards.
 * Removal looks a row up by label and section together, the same pair that onSelectMenuItem()
 * passes on.
 */
#include "tappmenu.h"

#include "tplatforminfo.h"

#include <QCoreApplication>

#include <algorithm>

TAppMenu::TAppMenu(QObject *parent)
    : QAbstractListModel(parent)
{
    resetMenu();
}

TAppMenu::~TAppMenu() = default;

int TAppMenu::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

int TAppMenu::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant TAppMenu::data(const QModelIndex &index, int role) const
{
    // Checked first because QVector::at() must not be called with a row outside the list.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const TItem &item = *m_items.at(index.row());
    switch (role) {
    case LabelRole:
        return item.label;
    case SectionRole:
        return item.section;
    case ImageSourceRole:
        return item.imageSource;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TAppMenu::roleNames() const
{
    return {{LabelRole, "label"}, {SectionRole, "section"}, {ImageSourceRole, "imageSource"}};
}

void TAppMenu::insertAt(int row, const QString &label, const QString &section, const QString &imageSource)
{
    row = std::clamp(row, 0, int(m_items.size()));
    // The begin and end calls must enclose the change to m_items; otherwise views would hold row
    // numbers that no longer match the list.
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, std::make_shared<TItem>(TItem{label, section, imageSource}));
    endInsertRows();
    ++m_topInsertCount;
}

// With the five defaults in place, a new "Stations" item passes rows 0 and 1 and goes in at row 2,
// in front of the first "Help" row. A section that is not in the menu matches nothing and goes to
// row m_topInsertCount, which is 0 right after a reset.
void TAppMenu::addItem(const QString &label, const QString &section, const QString &imageSource)
{
    bool passedSection = false;
    for (int row = 0; row < m_items.size(); ++row) {
        const bool same = m_items.at(row)->section == section;
        if (same) {
            passedSection = true;
        } else if (passedSection) {
            insertAt(row, label, section, imageSource);
            return;
        }
    }
    insertAt(m_topInsertCount, label, section, imageSource);
}

int TAppMenu::findItem(const QString &label, const QString &section) const
{
    // Both texts must match on the same row, so a label that also stands in a later section is never taken.
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row)->section == section && m_items.at(row)->label == label)
            return row;
    }
    return -1;
}

void TAppMenu::insertItemAtIndex(const QString &label, const QString &section, const QString &imageSource, int idx)
{
    insertAt(idx, label, section, imageSource);
}

bool TAppMenu::removeItem(const QString &label, const QString &section)
{
    const int row = findItem(label, section);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.remove(row);
    endRemoveRows();
    if (m_topInsertCount > 0)
        --m_topInsertCount;
    return true;
}

void TAppMenu::onSelectMenuItem(const QString &label, const QString &section)
{
    emit selectMenuItem(label, section);
}

void TAppMenu::resetMenu()
{
    // An empty list, as in the constructor, would give the invalid range 0 to -1.
    if (!m_items.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_items.size() - 1);
        m_items.clear();
        endRemoveRows();
    }
    // While the defaults are added, the count equals the number of rows, so the fallback in
    // addItem() appends: "About..." opens "Help" at row 2 after the two "Stations" items.
    m_topInsertCount = 0;
    // Labels and sections carry the disambiguation "Menu item": pages compare a chosen item with the same
    // translated pair.
    addItem(tr("Import Database...", "Menu item"), tr("Stations", "Menu item"),
            QStringLiteral("qrc:/Images/MeasurementsIcon.png"));
    addItem(tr("Export Database...", "Menu item"), tr("Stations", "Menu item"),
            QStringLiteral("qrc:/Images/FloppyDisk.png"));
    addItem(tr("About...", "Menu item"), tr("Help", "Menu item"), QStringLiteral("qrc:/Images/AboutIcon.png"));
    addItem(tr("Options...", "Menu item"), tr("Help", "Menu item"), QStringLiteral("qrc:/Images/GearIcon.png"));
    addItem(tr("Event Log...", "Menu item"), tr("Help", "Menu item"),
            QStringLiteral("qrc:/Images/MeasurementsIcon.png"));
    m_topInsertCount = 0;
}

QString TAppMenu::aboutText() const
{
    // Each address starts a line of its own: a line broken inside an address (after one of its slashes) can
    // no longer be read or copied as one.
    const QChar newLine = QLatin1Char('\n');
    // The translated pieces are trimmed and the blanks added here, so spacing does not depend on a
    // translation keeping the outer spaces.
    return tr("Quillmar v%1 is used to view status and configure Tavrin and Plovex data loggers.")
               .arg(QCoreApplication::applicationVersion())
        + QLatin1Char(' ')
        + tr(" For questions or concerns regarding Quillmar, please contact customer service at ").trimmed() + newLine
        + TPlatformInfo::makerWebAddress() + tr(" or ").trimmed().prepend(QLatin1Char(' ')) + newLine
        + TPlatformInfo::makerSupportAddress();
}
