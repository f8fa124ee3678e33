#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;
class TIOClient;

// Fetches the names of the stations a Rirovazide account may reach, over the one I/O client: a plain TCP
// link to the relay endpoint, the greeting ending in "Login user: ", the account and "!List", and the
// comma-separated names on the answer's last line. The connection screen owns one and applies the names
// to its current record. Lives in the main thread.
//
// Each step (the link, the greeting, the login with its list) has its own time-out, and a failure says
// which step failed: a relay that never greets is not a wrong password.
class TRirovazideNameFetch : public QObject
{
    Q_OBJECT

public:
    static const QByteArray LoginPrompt;
    static constexpr int DefaultStepTimeoutMs = 15000;

    enum class Step { Link, Greeting, Login };
    Q_ENUM(Step)
    enum class Failure {
        BadAccount,    // the account holds characters that cannot be sent; nothing was sent
        LinkFailed,    // the link could not be opened (the I/O client's text says why)
        LinkTimedOut,  // the link did not open in time
        LinkLost,      // the link ended before the list (the I/O client's text says why)
        NoGreeting,    // the link is up, the relay did not greet in time
        NoAnswer,      // the login was sent, no list came in time
        LoginRefused,  // the relay refused the account
    };
    Q_ENUM(Failure)

    explicit TRirovazideNameFetch(TIOClient *io, QObject *parent = nullptr);
    ~TRirovazideNameFetch() override;

    bool isActive() const { return m_active; }
    Step step() const { return m_step; }
    int stepTimeoutMs() const { return m_stepTimeoutMs; }
    void setStepTimeoutMs(int ms) { m_stepTimeoutMs = ms; }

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
    // The fetch failed at step; ioError is the I/O client's own text where it had one. The fetch has ended.
    void failed(TRirovazideNameFetch::Failure failure, TRirovazideNameFetch::Step step, const QString &ioError);

private slots:
    void onRirovazideResponse();
    void onRirovazideError(const QString &result);
    void onLinkUp();
    void onStepTimeout();

private:
    void setActive(bool active);
    void enterStep(Step step);
    void fail(Failure failure, const QString &ioError = QString());

    TIOClient *m_io;
    bool m_active = false;
    Step m_step = Step::Link;
    int m_stepTimeoutMs = DefaultStepTimeoutMs;
    QTimer *m_stepTimer;
    QMetaObject::Connection m_connectedConnection;
    QString m_user;
    QString m_password;
    QMetaObject::Connection m_readyConnection;
    QMetaObject::Connection m_errorConnection;
};
