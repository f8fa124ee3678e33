#pragma once

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>

class QNetworkAccessManager;

// Asks a Corvane 3 net server whether it knows the workspace a logger will name: one GET of "/plovexml.htm"
// with either the workspace number or the workspace ID, turned into a short report that testComplete() carries.
// For HTTPS with credentials the server is probed first without them, and certificate errors are put to the
// user before the credentials go out. Created per press of "Test" by the IP server editor, which owns it.
// Main thread only.
class TMrvCv3WorkspaceTest : public QObject
{
    Q_OBJECT

public:
    explicit TMrvCv3WorkspaceTest(QObject* parent = nullptr);
    ~TMrvCv3WorkspaceTest() override;

    void setAddress(const QString& address);
    void setPort(int port);
    void setHttps(bool https);
    void setUserName(const QString& userName);
    void setPassword(const QString& password);
    // Exactly one question is asked: setting the number empties the ID, setting the ID makes the number -1.
    void setWorkspaceNumber(int number);
    void setWorkspaceId(const QString& id);

    void start();

signals:
    void testComplete(QString message);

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

private:
    QPointer<QNetworkAccessManager> m_manager;
    QString m_address;
    int m_port = 80;
    bool m_https = false;
    QString m_userName;
    QString m_password;
    QString m_message;
    QString m_workspaceId;
    int m_workspaceNumber = -1;
};
