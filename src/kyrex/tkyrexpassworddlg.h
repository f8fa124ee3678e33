#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

class TCmdClient;

// The single-password dialog of older Kyrex-family stations whose firmware knows one password: the new password
// typed twice and sent in one command, "!PASSWORD = " and the password (a blank password switches protection
// off, after a question). The password goes out with the command client's store-command flag off, so neither the
// log nor the I/O history shows it, and is kept nowhere. A reply holding "Failed to set" (the station's refusal)
// keeps the dialog open with the station's words; any other reply closes it through the device page's
// closePasswordSettingsDlg(). The command client "cmdClient" is found when the component completes. Main thread.
class TKyrexPasswordDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString passwordRetype READ passwordRetype WRITE setPasswordRetype NOTIFY passwordRetypeChanged)

public:
    // The longest password the station takes.
    static constexpr int kMaxPasswordLength = 11;

    explicit TKyrexPasswordDlg(QQuickItem *parent = nullptr);

    QString password() const { return m_password; }
    void setPassword(const QString &value);
    QString passwordRetype() const { return m_passwordRetype; }
    void setPasswordRetype(const QString &value);

    // Test seam: the client to use instead of the one found at completion.
    void setCmdClient(TCmdClient *client);

    // White space, ',' and '=' removed.
    Q_INVOKABLE static QString filterPassword(const QString &s);

signals:
    void passwordChanged();
    void passwordRetypeChanged();

public slots:
    void onAccept();
    void initiateChangePassword();
    void onChangePasswordComplete(QString result);
    void closeDialog();
    void onCommandError(QString result);
    void onCommandTimeout(QString result);
    void onCommandCancel();

protected:
    void componentComplete() override;

private:
    void releaseReceivers();
    QPointer<TCmdClient> m_cmdClient;
    QString m_password;
    QString m_passwordRetype;
};
