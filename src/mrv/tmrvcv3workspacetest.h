#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkRequest;

// Asks a Corvane 3 net server whether it knows the workspace a logger will name: one GET of "/plovexml.htm"
// with either the workspace number or the workspace ID, turned into a short report that testComplete() carries.
// Created per press of "Test" by the IP server editor, which owns it and disposes of it on its first report.
//
// The credentials (Basic authentication, only when a user name is set) are guarded:
// - over HTTPS the server is first probed without them; certificate errors are listed and put to the user, and
//   the request then ignores exactly those errors for exactly that certificate. Any other certificate error
//   stops the request before the credentials go out, with a report.
// - over plain http:// the user is told first that they would travel unencrypted.
// Answering "No" to either question ends the test without a report (testCancelled()).
// Neither the password nor the Authorization header is ever logged or put into a report. Every network step is
// bounded: the whole test ends with a report within the time limit (30 s; the user's time at a question does
// not count). Failures never show message boxes: they become the report. Main thread only.
class TMrvCv3WorkspaceTest : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit TMrvCv3WorkspaceTest(QObject* parent = nullptr);
    ~TMrvCv3WorkspaceTest() override;

    // The server address as stored, scheme included; a port or user info in it is not used.
    void setAddress(const QString& address);
    void setPort(int port);
    void setHttps(bool https);
    void setUserName(const QString& userName);
    void setPassword(const QString& password);
    // Exactly one question is asked: setting the number empties the ID, setting the ID makes the number -1.
    void setWorkspaceNumber(int number);
    void setWorkspaceId(const QString& id);
    // Time limit of the network part of the test, in milliseconds (tests shorten it).
    void setTimeoutMs(int timeoutMs);

    // Starts the test; a second call while it runs does nothing.
    void start();

    // The URL the test asks (user info removed), for the log and for tests.
    QUrl requestUrl() const;
    // The verdict line of a server's answer (its body up to a NUL, as UTF-8) to the question asked: the answer
    // the server gives in words, or "Error:" and its own text with the credentials masked.
    QString answerText(const QByteArray& body) const;

signals:
    // The report: the only way a test ends, apart from testCancelled().
    void testComplete(QString message);
    // The user answered "No" at a question (or it could not be shown): nothing was sent, no report follows.
    void testCancelled();

public slots:
    void readyRead(QNetworkReply* reply);
    void error(QNetworkReply::NetworkError error);
    void sslError(QNetworkReply* reply, const QList<QSslError>& errors);
    void sslGetPermission(QNetworkReply* reply, const QList<QSslError>& errors);
    void sslErrorContinue();
    void sslErrorCancel();

protected:
    void probeCertificate();
    void sendRequest();

private slots:
    void plainCredentialsAccepted();

private:
    QUrl pageUrl() const;
    QNetworkRequest request(const QUrl& url) const;
    QByteArray credentials() const;
    bool askUser(const QString& text, const char* acceptSlot);
    void probeFinished(QNetworkReply* probe);
    void dispose(QNetworkReply* reply);
    void endWithoutReport();
    void endWithReport(const QString& report);
    QString failureReport(QNetworkReply::NetworkError error) const;
    QString masked(const QString& serverText) const;
    // "\n\nHTTPS SSL Errors: \n" and one " * <error>\n" line per error.
    static QString sslErrorBlock(const QList<QSslError>& errors);
    static bool isClean(const QList<QSslError>& errors);

    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_probe;
    QPointer<QNetworkReply> m_reply;
    QList<QSslError> m_acceptedErrors;
    QDeadlineTimer m_deadline;
    int m_timeoutMs = kDefaultTimeoutMs;
    QString m_address;
    int m_port = 80;
    bool m_https = false;
    QString m_userName;
    QString m_password;
    QString m_message;
    QString m_workspaceId;
    int m_workspaceNumber = -1;
};
