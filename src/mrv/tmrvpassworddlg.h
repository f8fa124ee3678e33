#pragma once

#include <QByteArray>
#include <QPointer>
#include <QQuickItem>
#include <QString>

class TDeviceView;

// The item of "MRVPasswordDlg.qml": sets or clears the station password in the current MRV station's working
// setup. The password itself is never kept: the System module holds 0x01 and the MD5 digest of its Latin-1
// bytes, or the single byte 0x00 for none; the logger gets the field with the next setup it is sent.
//
// A password takes 8 to 64 characters, each an ASCII letter, a digit or one of ! " # $ % & ' ( ) * + , - . /,
// the same rule the document's fields keep, so that every character has its own Latin-1 byte in the digest.
// After each change of the stored field the device page closes the dialog (its signal
// closeChangePasswordDlg), the station compares its setups and the page refreshes its sync state and its
// editors (syncChanged, setupChanged(false)).
//
// The device page ("deviceView") is found when the item is made, the station is the application context's
// current one; neither is owned. Main thread only.
class TMrvPasswordDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString passwordRetype READ passwordRetype WRITE setPasswordRetype NOTIFY passwordRetypeChanged)

public:
    static constexpr int MinLength = 8;
    static constexpr int MaxLength = 64;

    // Whether every character of text may stand in a password (length aside).
    static bool isPasswordText(const QString &text);
    // The System password field for a password: 0x01 and the 16-byte MD5 digest of its Latin-1 bytes.
    static QByteArray protectedField(const QString &password);

    explicit TMrvPasswordDlg(QQuickItem *parent = nullptr);

    QString password() const { return m_password; }
    void setPassword(const QString &text);
    QString passwordRetype() const { return m_passwordRetype; }
    void setPasswordRetype(const QString &text);

signals:
    void passwordChanged();
    void passwordRetypeChanged();

public slots:
    // OK: sets the typed password, or, with both fields empty, clears the protection (asking first when the
    // logger's own setup has a password). Two different texts do nothing; a wrong length or character is
    // refused with a message and the dialog stays open.
    void onAccept();
    void clearPasswordAndCloseDialog();

private:
    void storePassword(const QByteArray &field);

    QString m_password;
    QString m_passwordRetype;
    QPointer<TDeviceView> m_deviceView;
};
