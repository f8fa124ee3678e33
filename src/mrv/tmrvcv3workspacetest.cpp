#include "tmrvcv3workspacetest.h"

#include <QNetworkAccessManager>

TMrvCv3WorkspaceTest::TMrvCv3WorkspaceTest(QObject* parent) : QObject(parent) {}

TMrvCv3WorkspaceTest::~TMrvCv3WorkspaceTest()
{
    if (m_manager)
        m_manager->deleteLater();
}

void TMrvCv3WorkspaceTest::setAddress(const QString& address) { m_address = address; }
void TMrvCv3WorkspaceTest::setPort(int port) { m_port = port; }
void TMrvCv3WorkspaceTest::setHttps(bool https) { m_https = https; }
void TMrvCv3WorkspaceTest::setUserName(const QString& userName) { m_userName = userName; }
void TMrvCv3WorkspaceTest::setPassword(const QString& password) { m_password = password; }

void TMrvCv3WorkspaceTest::setWorkspaceNumber(int number)
{
    m_workspaceNumber = number;
    m_workspaceId.clear();
}

void TMrvCv3WorkspaceTest::setWorkspaceId(const QString& id)
{
    m_workspaceId = id;
    m_workspaceNumber = -1;
}

void TMrvCv3WorkspaceTest::start() {}
void TMrvCv3WorkspaceTest::readyRead(QNetworkReply*) {}
void TMrvCv3WorkspaceTest::error(QNetworkReply::NetworkError) {}
void TMrvCv3WorkspaceTest::sslError(QNetworkReply*, const QList<QSslError>&) {}
void TMrvCv3WorkspaceTest::sslGetPermission(QNetworkReply*, const QList<QSslError>&) {}
void TMrvCv3WorkspaceTest::sslErrorContinue() {}
void TMrvCv3WorkspaceTest::sslErrorCancel() {}
void TMrvCv3WorkspaceTest::probeCertificate() {}
void TMrvCv3WorkspaceTest::sendRequest() {}
