#pragma once

#include <QAbstractListModel>
#include <QPointer>

// The 32 general-purpose variables of a QV3 station's setup ("GP<n> LABEL", "GP<n> VALUE") as a list model for
// the variables dialog: always 32 rows, roles "gplabel" and "gpvalue". Edits go to the current station's program
// setup and become pending changes for the next setup send; the device page's syncChanged() follows each change,
// and an edit that changes nothing (or is refused) is answered with dataChanged so the field shows the stored
// text again.
//
// Values are numbers from -1000000 to 1000000, typed with the locale's decimal separator or '.', stored with '.';
// other text is refused. Labels keep at most 19 characters. The device page is taken when the model is built
// (not owned); the station is read at every access. Main thread.
class TQV3GpVarsListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int kRowCount = 32;
    static constexpr int kLabelRole = Qt::UserRole + 1; // 257
    static constexpr int kValueRole = Qt::UserRole + 2; // 258
    static constexpr int kMaxLabelLength = 19;
    static constexpr double kValueLimit = 1000000.0;

    explicit TQV3GpVarsListModel(QObject *parent = nullptr);

    static QString labelKey(int row); // "GP<row + 1> LABEL"
    static QString valueKey(int row); // "GP<row + 1> VALUE"
    // A typed value as stored ('.' decimal point); false when it is no number within the limits.
    static bool normalizeValue(const QString &typed, QString &stored);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // True for a stored or unchanged label or value; false for another role, a row outside 0 .. 31 and a
    // refused value.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QPointer<QObject> m_deviceView;
};
