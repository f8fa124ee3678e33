#pragma once

#include <QPointer>
#include <QQuickItem>

// The content of the IP whitelist dialog (QV3IpWhitelistDlg.qml): the whitelist's on/off switch and the remote
// whitelist-change switch of the current station's setup. Everything is a setup key that travels with the next
// setup send; nothing is sent here. When the dialog closes, checkAccept() switches an enabled whitelist without
// any address off again, since the station would then take no connection at all. The device page is taken when
// the item is built (not owned). Main thread.
class TQV3IpWhitelistDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool whitelistEnable READ whitelistEnable WRITE setWhitelistEnable NOTIFY detailChanged)
    Q_PROPERTY(bool remoteWhitelistChange READ remoteWhitelistChange WRITE setRemoteWhitelistChange
                   NOTIFY detailChanged)

public:
    explicit TQV3IpWhitelistDlg(QQuickItem *parent = nullptr);

    bool whitelistEnable() const;
    void setWhitelistEnable(bool on);
    bool remoteWhitelistChange() const;
    void setRemoteWhitelistChange(bool on);

    // Whether some address field holds an address (blanks alone count as empty).
    static bool hasAnyAddress();

signals:
    void detailChanged();

public slots:
    void checkAccept();

private:
    void writeOnOff(const QString &key, bool on);
    QPointer<QObject> m_deviceView;
};
