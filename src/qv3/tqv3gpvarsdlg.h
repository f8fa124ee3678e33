#pragma once

#include <QPointer>
#include <QQuickItem>

class TStation;

// The content item of the general-purpose variables dialog (QV3GpVarsDlg.qml). The editing itself runs through
// TQV3GpVarsListModel; this item only holds the current station and the device page from when it was built
// (neither owned), as the dialog's other parts expect. Main thread.
class TQV3GpVarsDlg : public QQuickItem
{
    Q_OBJECT

public:
    explicit TQV3GpVarsDlg(QQuickItem *parent = nullptr);

signals:
    void detailChanged();

private:
    TStation *m_station = nullptr;
    QPointer<QObject> m_deviceView;
};
