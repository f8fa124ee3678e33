#include "tmrvcv3workspacetest.h"

#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tsecretmask.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

Q_LOGGING_CATEGORY(lcMrvCv3Test, "quillmar.mrv")

const QString kPage = QStringLiteral("/plovexml.htm");
const QString kUnableToTest = QStringLiteral("Unable to perform test. \n\n");

// Errors below 200 are the transport's own (connection, TLS, proxy); from 200 on the server answered.
bool serverAnswered(QNetworkReply::NetworkError code)
{
    return code == QNetworkReply::NoError || code >= QNetworkReply::ContentAccessDenied;
}

} // namespace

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
void TMrvCv3WorkspaceTest::setTimeoutMs(int timeoutMs) { m_timeoutMs = qMax(1, timeoutMs); }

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

QUrl TMrvCv3WorkspaceTest::pageUrl() const
{
    QUrl url(m_address + kPage, QUrl::TolerantMode);
    url.setPort(m_port);
    // Credentials typed into the address would be sent by the network layer behind the user's back and would
    // show in its error texts: they only ever go in the header.
    url.setUserInfo(QString());
    return url;
}

QUrl TMrvCv3WorkspaceTest::requestUrl() const
{
    QUrl url = pageUrl();
    QUrlQuery query;
    if (m_workspaceNumber != -1) {
        query.addQueryItem(QStringLiteral("action"), QStringLiteral("haswsuid"));
        query.addQueryItem(QStringLiteral("ws"), QString::number(m_workspaceNumber));
    } else {
        query.addQueryItem(QStringLiteral("action"), QStringLiteral("checkuid"));
        // An empty ID is still asked about, as "tocheck=".
        query.addQueryItem(QStringLiteral("tocheck"), m_workspaceId.isNull() ? QStringLiteral("") : m_workspaceId);
    }
    query.addQueryItem(QStringLiteral("checkmode"), QStringLiteral("logger"));
    url.setQuery(query);
    return url;
}

QByteArray TMrvCv3WorkspaceTest::credentials() const
{
    return (m_userName + QLatin1Char(':') + m_password).toUtf8().toBase64();
}

QNetworkRequest TMrvCv3WorkspaceTest::request(const QUrl& url) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(int(qBound<qint64>(1, m_deadline.remainingTime(), m_timeoutMs)));
    return request;
}

void TMrvCv3WorkspaceTest::start()
{
    if (m_manager) {
        qCWarning(lcMrvCv3Test) << "Corvane 3 workspace test: already running";
        return;
    }
    m_manager = new QNetworkAccessManager(this);
    m_deadline.setRemainingTime(m_timeoutMs);
    const bool encrypted = pageUrl().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (m_userName.isEmpty())
        sendRequest();
    else if (!encrypted)
        askUser(tr("The server address does not begin with https://, so the user name and password would be sent "
                   "unencrypted. Send credentials?"),
                SLOT(plainCredentialsAccepted()));
    else if (m_https)
        probeCertificate();
    else
        sendRequest();
}

// The question goes through the shared message dialog; its answer comes back to acceptSlot or sslErrorCancel().
// A question that cannot be shown counts as "No": nothing is sent without the user's yes.
bool TMrvCv3WorkspaceTest::askUser(const QString& text, const char* acceptSlot)
{
    if (messageBox(text, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, acceptSlot, this,
                   SLOT(sslErrorCancel())))
        return true;
    qCWarning(lcMrvCv3Test) << "Corvane 3 workspace test: the question could not be shown; nothing was sent";
    endWithoutReport();
    return false;
}

void TMrvCv3WorkspaceTest::probeCertificate()
{
    m_acceptedErrors.clear();
    QNetworkReply* probe = m_manager->get(request(pageUrl()));
    m_probe = probe;
    qCInfo(lcMrvCv3Test) << "Corvane 3 workspace test: probing" << pageUrl().toString();
    connect(probe, &QNetworkReply::sslErrors, this,
            [this, probe](const QList<QSslError>& errors) { sslGetPermission(probe, errors); });
    connect(probe, &QNetworkReply::finished, this, [this, probe] { probeFinished(probe); });
}

void TMrvCv3WorkspaceTest::sslGetPermission(QNetworkReply* reply, const QList<QSslError>& errors)
{
    if (!reply || reply != m_probe)
        return;
    m_probe.clear();
    // Not ignoring the errors ends the probe's handshake: nothing more comes from it.
    dispose(reply);
    if (isClean(errors)) {
        sendRequest();
        return;
    }
    m_acceptedErrors = errors;
    askUser(sslErrorBlock(errors) + QStringLiteral("\n Server may be insecure. Send credentials?"),
            SLOT(sslErrorContinue()));
}

// A probe that ends without SSL errors passed the certificate check: the server may be asked. A probe that
// could not reach the server ends the test with the error's report.
void TMrvCv3WorkspaceTest::probeFinished(QNetworkReply* probe)
{
    if (probe != m_probe)
        return;
    m_probe.clear();
    dispose(probe);
    const QNetworkReply::NetworkError code = probe->error();
    if (serverAnswered(code)) {
        sendRequest();
        return;
    }
    endWithReport(failureReport(code));
}

void TMrvCv3WorkspaceTest::sslErrorContinue()
{
    if (!m_manager || m_probe || m_reply)
        return;
    m_deadline.setRemainingTime(m_timeoutMs);
    sendRequest();
}

void TMrvCv3WorkspaceTest::plainCredentialsAccepted()
{
    sslErrorContinue();
}

void TMrvCv3WorkspaceTest::sslErrorCancel()
{
    if (m_manager)
        endWithoutReport();
}

void TMrvCv3WorkspaceTest::sendRequest()
{
    const QUrl url = requestUrl();
    QNetworkRequest req = request(url);
    if (!m_userName.isEmpty())
        req.setRawHeader("Authorization", "Basic " + credentials());
    m_message.clear();
    QNetworkReply* reply = m_manager->get(req);
    m_reply = reply;
    // Set before the handshake: these errors, for this certificate, are what the user accepted.
    if (!m_acceptedErrors.isEmpty())
        reply->ignoreSslErrors(m_acceptedErrors);
    qCInfo(lcMrvCv3Test) << "Corvane 3 workspace test: GET" << url.toString()
                         << (m_userName.isEmpty() ? "without credentials" : "with credentials");
    connect(reply, &QNetworkReply::errorOccurred, this, &TMrvCv3WorkspaceTest::error);
    connect(reply, &QNetworkReply::sslErrors, this,
            [this, reply](const QList<QSslError>& errors) { sslError(reply, errors); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { readyRead(reply); });
}

void TMrvCv3WorkspaceTest::sslError(QNetworkReply* reply, const QList<QSslError>& errors)
{
    if (!reply || reply != m_reply)
        return;
    if (isClean(errors)) {
        reply->ignoreSslErrors();
        return;
    }
    if (!m_userName.isEmpty()) {
        bool accepted = !m_acceptedErrors.isEmpty();
        for (const QSslError& e : errors)
            accepted = accepted && m_acceptedErrors.contains(e);
        if (!accepted) {
            // Not ignoring them fails the handshake, so the request with the credentials is never written.
            m_reply.clear();
            dispose(reply);
            endWithReport(kUnableToTest
                          + tr("The server's certificate raised SSL errors that were not accepted, so the user "
                               "name and password were not sent.")
                          + sslErrorBlock(errors));
            return;
        }
        reply->ignoreSslErrors(m_acceptedErrors);
    } else {
        reply->ignoreSslErrors();
    }
    m_message += sslErrorBlock(errors) + QStringLiteral("\n");
}

void TMrvCv3WorkspaceTest::readyRead(QNetworkReply* reply)
{
    if (!reply || reply != m_reply)
        return;
    m_reply.clear();
    // A reply cut off by the time limit is closed already.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    dispose(reply);
    QString result = QStringLiteral("\t");
    const QNetworkReply::NetworkError code = reply->error();
    if (code != QNetworkReply::NoError) {
        result += masked(reply->errorString());
        if (code == QNetworkReply::AuthenticationRequiredError)
            result += QStringLiteral("\n\n")
                + tr("Check that Basic Authentication is enabled and user name / password are correct.");
    } else {
        result += answerText(body);
    }
    endWithReport(tr("Corvane 3 Workspace Test") + QStringLiteral("\n") + result + m_message);
}

QString TMrvCv3WorkspaceTest::answerText(const QByteArray& body) const
{
    const int zero = body.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? body : body.left(zero));
    if (m_workspaceNumber != -1) {
        if (text == QLatin1String("NO"))
            return tr("Success");
        if (text == QLatin1String("YES"))
            return tr("This workspace requires an ID");
        if (text == QLatin1String("UNUSED"))
            return tr("This workspace does not exist on the server");
    } else if (text == QLatin1String("OK")) {
        return tr("Success");
    }
    return tr("Error:") + QLatin1Char(' ') + masked(text);
}

// A failed request reports here first, then with its titled report from readyRead(). A cancelled operation can only be the time limit: the test never
// aborts a reply whose signals it still listens to.
void TMrvCv3WorkspaceTest::error(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::NoError)
        return;
    if (auto* reply = qobject_cast<QNetworkReply*>(sender()); reply && reply != m_reply)
        return;
    emit testComplete(failureReport(error));
}

QString TMrvCv3WorkspaceTest::failureReport(QNetworkReply::NetworkError error) const
{
    QString line;
    if (error == QNetworkReply::ConnectionRefusedError)
        line = tr("The server refused the connection.");
    else if (error == QNetworkReply::UnknownNetworkError)
        line = tr("Unknown error. SSL may not be supported on your platform.");
    else if (error == QNetworkReply::OperationCanceledError)
        line = tr("The server did not answer within the time limit of %1 s.").arg((m_timeoutMs + 999) / 1000);
    else
        line = QStringLiteral("Network error ") + QString::number(int(error));
    qCInfo(lcMrvCv3Test) << "Corvane 3 workspace test failed: network error" << int(error);
    return kUnableToTest + line;
}

void TMrvCv3WorkspaceTest::dispose(QNetworkReply* reply)
{
    reply->disconnect(this);
    reply->deleteLater();
}

void TMrvCv3WorkspaceTest::endWithoutReport()
{
    m_manager->deleteLater();
    m_manager.clear();
    m_probe.clear();
    m_reply.clear();
    emit testCancelled();
}

void TMrvCv3WorkspaceTest::endWithReport(const QString& report)
{
    if (m_manager)
        m_manager->deleteLater();
    m_manager.clear();
    m_message = report;
    emit testComplete(report);
}

// What the server sent is shown as it came, except the credentials, should a server echo them back.
QString TMrvCv3WorkspaceTest::masked(const QString& serverText) const
{
    if (m_userName.isEmpty())
        return serverText;
    QString text = serverText;
    text.replace(QString::fromLatin1(credentials()), TSecretMask::maskedText());
    if (!m_password.isEmpty())
        text.replace(m_password, TSecretMask::maskedText());
    return text;
}

QString TMrvCv3WorkspaceTest::sslErrorBlock(const QList<QSslError>& errors)
{
    QString block = QStringLiteral("\n\n") + tr("HTTPS SSL Errors:") + QStringLiteral(" \n");
    for (const QSslError& e : errors)
        block += QStringLiteral(" * ") + e.errorString() + QStringLiteral("\n");
    return block;
}

bool TMrvCv3WorkspaceTest::isClean(const QList<QSslError>& errors)
{
    return errors.size() == 1 && errors.first().error() == QSslError::NoError;
}
