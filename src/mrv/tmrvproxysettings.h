#pragma once

#include "tmrveditorpartners.h"

#include <QQuickItem>
#include <QString>

// The content of the "Proxy Settings" dialog ("MrvProxySettingsDlg.qml", id "proxySettings"): the proxy of the
// working setup's IP connection, edited on a copy. The copy is taken when the item is made; onAccept() writes it
// back ("OK"); a dialog closed any other way writes nothing. The setters take what the dialog's fields allow (the
// same rules as the modem settings' proxy fields; the port clamped to 1..65535). Main thread only.
class TMrvProxySettings : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString exceptions READ exceptions WRITE setExceptions NOTIFY exceptionsChanged)

public:
    explicit TMrvProxySettings(QQuickItem *parent = nullptr);

    QString username() const { return m_username; }
    void setUsername(const QString &username);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString address() const { return m_address; }
    void setAddress(const QString &address);
    int port() const { return m_port; }
    void setPort(int port);
    // The port as the dialog's field hands it over: a whole number from 1 to 65535. Any other text (nothing,
    // 0, 99999) is refused with a message, the kept port is shown again, and false tells "OK" not to close.
    Q_INVOKABLE bool enterPort(const QString &text);
    QString exceptions() const { return m_exceptions; }
    void setExceptions(const QString &exceptions);

public slots:
    // Writes the copy into the setup (even unchanged), then the station compares and the page re-reads.
    void onAccept();

signals:
    void usernameChanged();
    void passwordChanged();
    void addressChanged();
    void portChanged();
    void exceptionsChanged();

private:
    // The text as the rule takes it into *field; emits changed when it differs. A refused text is told and
    // changed is emitted so that the field shows the kept value again.
    void take(QString *field, const QString &text, int chars, int maxLength, const QString &label,
              void (TMrvProxySettings::*changed)());

    TMrvEditorPartners m_partners;
    QString m_username;
    QString m_password;
    QString m_address;
    int m_port = 0;
    QString m_exceptions;
};
