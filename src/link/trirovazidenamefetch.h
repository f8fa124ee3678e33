#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

class TIOClient;

// Fetches the names of the stations a Rirovazide account may reach, over the one I/O client: a plain TCP
// link to the relay endpoint, the greeting ending in "Login user: ", the account and "!List", and the
// comma-separated names on the answer's last line. The connection screen owns one and applies the names
// to its current record. Lives in the main thread.
class TRirovazideNameFetch : public QObject
{
    Q_OBJECT

public:
    static const QByteArray LoginPrompt;

    explicit TRirovazideNameFetch(TIOClient *io, QObject *parent = nullptr);
    ~TRirovazideNameFetch() override;

    bool isActive() const { return m_active; }

    // Starts a fetch with the account; while one runs, ends it instead (a second press cancels).
    // An account holding control characters is refused at once with failed(), before anything is sent.
    void toggle(const QString &user, const QString &password);
    // Ends a fetch: unwires the I/O client, drops the prompt terminator, closes a link that is up.
    void reset();

    // Station names of a list answer: the last "\r"-separated part, split at ",", each name trimmed of
    // line breaks and blanks; empty names, and names with a control character inside, dropped.
    static QStringList parseStationNames(const QByteArray &reply);
    // The station name a record keeps after a fetch: its own when it has one, else the first name.
    static QString chooseStationName(const QString &current, const QStringList &names);
    // Remembers the account that worked: user name in the settings, password in the credential store.
    static void rememberAccount(const QString &user, const QString &password);

signals:
    void activeChanged(bool active);
    // A list arrived (the account was remembered already); the fetch has ended.
    void namesReceived(const QStringList &names);
    // The fetch failed; ioError is the I/O client's own text, for the log. The fetch has ended.
    void failed(const QString &ioError);

private slots:
    void onRirovazideResponse();
    void onRirovazideError(const QString &result);

private:
    void setActive(bool active);

    TIOClient *m_io;
    bool m_active = false;
    QString m_user;
    QString m_password;
    QMetaObject::Connection m_readyConnection;
    QMetaObject::Connection m_errorConnection;
};
