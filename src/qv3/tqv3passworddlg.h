#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <functional>

class TCmdClient;

// The three-tier password dialog of the QV3 family (and of Kyrex stations whose firmware knows three tiers):
// the protection level ("Disabled", "Setup", "Maintenance", "Full"), the setup, maintenance and read passwords
// the level needs, and whether password settings may be changed over a remote link.
//
// It first reads the station's level ("!PASSWORD PROTECTION") and, where the firmware has it, the remote-change
// flag ("!REMOTE PASSWORD CHANGE"); OK checks the passwords the chosen level needs and sends the changes one
// command at a time: passwords first, then the level, then the flag. A reply holding "Failed to set" stops the
// chain with a message. Passwords are write-only: they are never read back, kept, logged or stored; each goes
// out with the command client's store-command flag off, so the log shows "<hidden>" and the I/O history a marker.
//
// The dialog document declares its own command-status overlay; the overlay's "cmdClient", a descendant of this
// item, is the client used (found when the component completes). The dialog closes itself through the open
// device page's closePasswordSettingsDlg(). Main thread only.
class TQV3PasswordDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool initComplete READ initComplete WRITE setInitComplete NOTIFY initCompleteChanged)
    Q_PROPERTY(QStringList passwordProtections READ passwordProtections CONSTANT)
    Q_PROPERTY(QString passwordProtection READ passwordProtection WRITE setPasswordProtection
                   NOTIFY passwordProtectionChanged)
    Q_PROPERTY(QString setupPassword READ setupPassword WRITE setSetupPassword NOTIFY setupPasswordChanged)
    Q_PROPERTY(QString setupPasswordRetype READ setupPasswordRetype WRITE setSetupPasswordRetype
                   NOTIFY setupPasswordRetypeChanged)
    Q_PROPERTY(QString maintenancePassword READ maintenancePassword WRITE setMaintenancePassword
                   NOTIFY maintenancePasswordChanged)
    Q_PROPERTY(QString maintenancePasswordRetype READ maintenancePasswordRetype WRITE setMaintenancePasswordRetype
                   NOTIFY maintenancePasswordRetypeChanged)
    Q_PROPERTY(QString readPassword READ readPassword WRITE setReadPassword NOTIFY readPasswordChanged)
    Q_PROPERTY(QString readPasswordRetype READ readPasswordRetype WRITE setReadPasswordRetype
                   NOTIFY readPasswordRetypeChanged)
    Q_PROPERTY(bool remotePasswordChange READ remotePasswordChange WRITE setRemotePasswordChange
                   NOTIFY remotePasswordChangeChanged)
    Q_PROPERTY(bool supportsRemotePasswordControl READ supportsRemotePasswordControl CONSTANT)
    Q_PROPERTY(bool inhibitRemoteChange READ inhibitRemoteChange NOTIFY remotePasswordChangeChanged)

public:
    enum EPasswordChange {
        ChangeLevel = 0,
        ChangeSetupPassword = 1,
        ChangeMaintenancePassword = 2,
        ChangeReadPassword = 3,
        ChangeRemoteFlag = 4
    };
    Q_ENUM(EPasswordChange)

    // Delay between the component's completion and the first query, in ms.
    static constexpr int kStartDelayMs = 250;

    explicit TQV3PasswordDlg(QQuickItem *parent = nullptr);
    ~TQV3PasswordDlg() override;

    // The main firmware of an older Kyrex-family station (major x 1000 + minor, -1 unknown). The Kyrex family
    // installs the source; without one the version counts as unknown.
    using KyrexVersionSource = std::function<int()>;
    static void setKyrexVersionSource(KyrexVersionSource source);

    // Whether the station type and firmware know the remote-change flag. QV3 types: firmware from 8.11 r2710 or
    // unknown; older Kyrex family: main firmware above 1.071 (unknown counts as above); Kyrex 500 and 100: always.
    static bool supportsRemotePasswordControlFor(const QString &stationType, int qv3Version, int qv3Revision,
                                                 int kyrexMainVersion);

    // The message for a station that turned a password command down ("Failed to set", or a refusal such as
    // "ERROR" or an unknown command, whose words it carries); empty when the station took it. The single-password
    // dialog of the older Kyrex family reads its reply the same way.
    static QString passwordChangeRefusal(const QString &reply);

    bool initComplete() const { return m_initComplete; }
    void setInitComplete(bool value);
    QStringList passwordProtections() const;
    QString passwordProtection() const;
    void setPasswordProtection(const QString &text);
    QString setupPassword() const { return m_setupPassword; }
    void setSetupPassword(const QString &value);
    QString setupPasswordRetype() const { return m_setupPasswordRetype; }
    void setSetupPasswordRetype(const QString &value);
    QString maintenancePassword() const { return m_maintenancePassword; }
    void setMaintenancePassword(const QString &value);
    QString maintenancePasswordRetype() const { return m_maintenancePasswordRetype; }
    void setMaintenancePasswordRetype(const QString &value);
    QString readPassword() const { return m_readPassword; }
    void setReadPassword(const QString &value);
    QString readPasswordRetype() const { return m_readPasswordRetype; }
    void setReadPasswordRetype(const QString &value);
    bool remotePasswordChange() const { return m_remotePasswordChange; }
    void setRemotePasswordChange(bool value);
    bool supportsRemotePasswordControl() const;
    bool inhibitRemoteChange() const;

    // The untranslated level name, for tests and the commands.
    QString passwordProtectionName() const { return m_passwordProtection; }
    // Test seam: the client to use instead of the one found at completion.
    void setCmdClient(TCmdClient *client);

    // White space, ',' and '=' removed: the station's command syntax cannot carry them in a password.
    Q_INVOKABLE static QString filterPassword(const QString &s);
    // The longest password the current station type takes: 19 for the QV3 types, Kyrex 500 and 100, else 11.
    Q_INVOKABLE static int maxPasswordLength();

signals:
    void initCompleteChanged();
    void passwordProtectionChanged();
    void setupPasswordChanged();
    void setupPasswordRetypeChanged();
    void maintenancePasswordChanged();
    void maintenancePasswordRetypeChanged();
    void readPasswordChanged();
    void readPasswordRetypeChanged();
    void remotePasswordChangeChanged();

public slots:
    void initiateGetPasswordProtection();
    void onGetPasswordProtectionComplete(QString s);
    void initiateGetRemotePasswordChange();
    void onGetRemotePasswordChangeComplete(QString s);
    void onAccept();
    void sendNextPasswordChange();
    void onPasswordChangeComplete(QString result);
    void onCommandError(QString result);
    void onCommandTimeout(QString result);
    void onCommandCancel();

protected:
    void componentComplete() override;

private:
    void send(const QString &command, const QString &statusText, bool storeCommand, const char *completeSlot);
    void releaseReceivers();
    void closeDialog();
    bool isRemoteLink() const;
    // Checks one password and its retype; appends change when they pass. False (after the message) otherwise.
    bool checkPassword(const QString &password, const QString &retype, EPasswordChange change);

    QPointer<TCmdClient> m_cmdClient;
    bool m_initComplete = false;
    QStringList m_levels;
    QString m_passwordProtection;
    QString m_stationPasswordProtection;
    QString m_setupPassword;
    QString m_setupPasswordRetype;
    QString m_maintenancePassword;
    QString m_maintenancePasswordRetype;
    QString m_readPassword;
    QString m_readPasswordRetype;
    bool m_stationRemotePasswordChange = false;
    bool m_remotePasswordChange = true;
    QList<EPasswordChange> m_pendingChanges;
};
