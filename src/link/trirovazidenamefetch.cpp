#include "trirovazidenamefetch.h"

#include "tappsettings.h"
#include "tconnectsettings.h"
#include "tcredentialstore.h"
#include "tioclient.h"
#include "tlinkendpoints.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QTimer>

#include <memory>

Q_LOGGING_CATEGORY(lcRelayFetch, "quillmar.link")

const QByteArray TRirovazideNameFetch::LoginPrompt("Login user: ");

TRirovazideNameFetch::TRirovazideNameFetch(TIOClient *io, QObject *parent)
    : QObject(parent)
    , m_io(io)
    , m_stepTimer(new QTimer(this))
{
    qRegisterMetaType<TRirovazideNameFetch::Failure>();
    qRegisterMetaType<TRirovazideNameFetch::Step>();
    m_stepTimer->setSingleShot(true);
    QObject::connect(m_stepTimer, &QTimer::timeout, this, &TRirovazideNameFetch::onStepTimeout);
}

TRirovazideNameFetch::~TRirovazideNameFetch()
{
    if (m_active)
        reset();
}

void TRirovazideNameFetch::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged(active);
}

void TRirovazideNameFetch::toggle(const QString &user, const QString &password)
{
    if (m_active) {
        reset();
        return;
    }
    if (!TIOClient::isSafeRelayField(user) || !TIOClient::isSafeRelayField(password)) {
        // A line break in either field would smuggle a relay command of its own into the login.
        qCWarning(lcRelayFetch) << "Rirovazide account holds control characters; fetch refused";
        emit failed(Failure::BadAccount, Step::Link, QString());
        return;
    }
    m_user = user;
    m_password = password;
    setActive(true);
    TConnectSettings cs;
    const TLinkEndpoints::Endpoint relay = TLinkEndpoints::relay();
    cs.connectType = TConnectSettings::TCPIP;
    cs.tcpipHost = relay.host;
    cs.tcpipPort = relay.port;
    emit m_io->setConnectSettings(cs);
    m_io->addTerminator(LoginPrompt);
    m_readyConnection = QObject::connect(m_io, &TIOClient::readReady, this,
                                         &TRirovazideNameFetch::onRirovazideResponse, Qt::QueuedConnection);
    m_errorConnection = QObject::connect(m_io, &TIOClient::error, this, &TRirovazideNameFetch::onRirovazideError,
                                         Qt::QueuedConnection);
    m_connectedConnection = QObject::connect(m_io, &TIOClient::connected, this, &TRirovazideNameFetch::onLinkUp,
                                             Qt::QueuedConnection);
    enterStep(Step::Link);
    emit m_io->connect();
}

void TRirovazideNameFetch::enterStep(Step step)
{
    m_step = step;
    m_stepTimer->start(m_stepTimeoutMs);
}

void TRirovazideNameFetch::onLinkUp()
{
    if (m_active && m_step == Step::Link)
        enterStep(Step::Greeting);
}

void TRirovazideNameFetch::onStepTimeout()
{
    if (!m_active)
        return;
    static const Failure kByStep[] = {Failure::LinkTimedOut, Failure::NoGreeting, Failure::NoAnswer};
    qCDebug(lcRelayFetch) << "Rirovazide update timed out at step" << m_step;
    fail(kByStep[int(m_step)]);
}

void TRirovazideNameFetch::fail(Failure failure, const QString &ioError)
{
    const Step step = m_step;
    reset();
    emit failed(failure, step, ioError);
}

void TRirovazideNameFetch::onRirovazideResponse()
{
    if (!m_active)
        return;
    const QByteArray reply = m_io->takeBuffer();
    if (reply.contains("Welcome to Rirovazide")) {
        // The greeting may come before the I/O client's word that the link is up.
        m_io->removeTerminator(LoginPrompt);
        enterStep(Step::Login);
        m_io->writeSecret((m_user + QLatin1Char('\r') + m_password + QStringLiteral("\r!List\r")).toUtf8(), true, true);
        return;
    }
    if (m_step != Step::Login)
        return; // a prompt without the greeting: wait on for it
    // The relay's refusal of the account ends its answer in place of the list.
    if (reply.contains("Login failed")) {
        qCDebug(lcRelayFetch) << "Rirovazide refused the account";
        fail(Failure::LoginRefused);
        return;
    }
    const QStringList names = parseStationNames(reply);
    rememberAccount(m_user, m_password);
    reset();
    emit namesReceived(names);
}

void TRirovazideNameFetch::onRirovazideError(const QString &result)
{
    if (!m_active)
        return;
    qCDebug(lcRelayFetch).noquote() << "Error on Rirovazide update: " + result;
    fail(m_step == Step::Link ? Failure::LinkFailed : Failure::LinkLost, result);
}

void TRirovazideNameFetch::reset()
{
    m_stepTimer->stop();
    QObject::disconnect(m_readyConnection);
    QObject::disconnect(m_errorConnection);
    QObject::disconnect(m_connectedConnection);
    m_io->removeTerminator(LoginPrompt);
    // A running fetch owns the link, also while it is still opening: a connect left pending would stand in
    // the way of the next one.
    if (m_active || m_io->isConnected())
        emit m_io->disconnect();
    m_password.clear();
    setActive(false);
}

QStringList TRirovazideNameFetch::parseStationNames(const QByteArray &reply)
{
    const int nul = reply.indexOf('\0');
    const QString text = QString::fromUtf8(nul < 0 ? reply : reply.left(nul));
    const QString last = text.section(QLatin1Char('\r'), -1);
    QStringList names;
    for (const QString &part : last.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        // A name with a line break or other control character inside could never be connected to (the relay
        // takes it in a command line): it is not offered.
        if (name.isEmpty())
            continue;
        if (TIOClient::isSafeRelayField(name))
            names << name;
        else
            qCDebug(lcRelayFetch) << "Station name with a control character left out of the list";
    }
    return names;
}

QString TRirovazideNameFetch::chooseStationName(const QString &current, const QStringList &names)
{
    if (current.isEmpty() && !names.isEmpty())
        return names.first();
    return current;
}

void TRirovazideNameFetch::rememberAccount(const QString &user, const QString &password)
{
    std::unique_ptr<QSettings> settings(TAppSettings::settings());
    settings->setValue(TConnectSettings::KeyRirovazideUserName, user);
    // The names are shown at once; the keyring stores the password when it gets to it.
    TCredentialStore::instance()->writeInBackground(TConnectSettings::KeyRirovazideUserPassword, password);
}
