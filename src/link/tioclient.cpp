/*
 * Runs the link to a station over a TCP socket or BLE in a thread of its own and reports back
 * through signals. Write and connect requests are signals wired to slots of the same object, so
 * the work is queued to the I/O thread, while buffer, settings, secrets and marker each have a
 * mutex for access from other threads. A connect picks its transport from the stored settings, so
 * those must be set first. Received chunks pass the history masking, are announced unchanged and
 * are then tested for a complete reply, which ends in readReady(). Transport errors are emitted
 * before the link is closed.
 */
#include "tioclient.h"

#include "tbleserial.h"
#include "tlinkendpoints.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcIOClient, "quillmar.link")
// Byte dumps are off unless asked for (QT_LOGGING_RULES="quillmar.link.bytes.debug=true").
Q_LOGGING_CATEGORY(lcIOBytes, "quillmar.link.bytes", QtInfoMsg)

namespace {
// The relay's answer has to end with this text, line break included, for the login to count as
// accepted.
const QByteArray kRelayConnected("Connected\r\n");
const QByteArray kModemNoCarrier("\r\nNO CARRIER\r\n");
}

TIOClient::TIOClient(QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_ownerThread(QThread::currentThread())
{
    Q_ASSERT_X(!parent, "TIOClient", "the client moves to its own thread and cannot have a parent");
    // Queued signals copy their arguments, which works only for types the meta-object system knows
    // by name.
    qRegisterMetaType<TConnectSettings>("TConnectSettings");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    m_thread->setObjectName(QStringLiteral("IOThread"));
    m_clock.start();
    // From here on the object belongs to the I/O thread. The connections below decide at each
    // emit: from another thread the slot is queued, from the I/O thread it runs at once.
    moveToThread(m_thread.get());
    // This class has signals named connect and disconnect that hide the inherited functions, so
    // QObject:: has to be written out.
    QObject::connect(this, &TIOClient::setConnectSettings, this, &TIOClient::doSetConnectSettings);
    QObject::connect(this, &TIOClient::connect, this, &TIOClient::doConnect);
    QObject::connect(this, &TIOClient::disconnect, this, &TIOClient::doDisconnect);
    QObject::connect(this, qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData), this,
                     &TIOClient::doWrite);
    QObject::connect(this, &TIOClient::writeSecretData, this, &TIOClient::doWriteSecret);
    m_thread->start(QThread::InheritPriority);
}

TIOClient::~TIOClient()
{
    // The destructor has to run outside the I/O thread, because a thread cannot wait for its own
    // end.
    if (m_thread->isRunning()) {
        // Close the link in the I/O thread, hand the client back to this thread and end the I/O thread.
        QMetaObject::invokeMethod(this, [this] { shutdownInThread(); }, Qt::QueuedConnection);
        if (!m_thread->wait(ThreadStopTimeoutMs)) {
            qCWarning(lcIOClient) << "I/O thread did not stop within" << ThreadStopTimeoutMs << "ms; terminating it";
            m_thread->terminate();
            m_thread->wait();
        }
    }
    // After a normal shutdown both pointers are already null and these deletes do nothing. They
    // matter when the thread was terminated or had already stopped.
    delete m_socket;
    m_socket = nullptr;
    delete m_ble;
    m_ble = nullptr;
}

void TIOClient::shutdownInThread()
{
    if (m_loginTimer)
        m_loginTimer->stop();
    if (m_socket) {
        // The signals are cut first, so that abort() cannot call doDisconnect() while the socket
        // is being torn down.
        m_socket->QObject::disconnect(this);
        m_socket->abort();
        delete m_socket;
        m_socket = nullptr;
    }
    if (m_ble) {
        m_ble->QObject::disconnect(this);
        m_ble->close();
        delete m_ble;
        m_ble = nullptr;
    }
    // A timer must be stopped in the thread it lives in, so it is deleted here, before the client
    // changes threads.
    delete m_loginTimer;
    m_loginTimer = nullptr;
    m_bConnected = false;
    m_bConnectPending = false;
    // Qt lets an object be moved only by the thread it currently lives in, which is why this step
    // cannot be done in the destructor. quit() then ends the event loop and releases the waiting
    // destructor.
    moveToThread(m_ownerThread);
    QThread::currentThread()->quit();
}

// ---- direct operations ----------------------------------------------------------------------------------

void TIOClient::writeBytes(const QString &text, bool bStoreCommand, bool bStoreResponse, bool bProcessResponse)
{
    // This four-argument overload is a signal; emitting it hands the encoded bytes to doWrite() in
    // the I/O thread.
    emit writeData(text.toUtf8(), bStoreCommand, bStoreResponse, bProcessResponse);
}

void TIOClient::writeSecret(const QByteArray &bytes, bool bStoreResponse, bool bProcessResponse)
{
    // There is no flag for storing the command: doWriteSecret() always passes false, so the
    // history gets at most a placeholder.
    emit writeSecretData(bytes, bStoreResponse, bProcessResponse);
}

void TIOClient::writeText(const QString &text)
{
    // The text ends at the first NUL character: "AB", NUL, "CD" sends "AB". Without a NUL,
    // indexOf() gives -1 and the whole text goes out.
    const int nul = text.indexOf(QChar(0));
    writeBytes(nul < 0 ? text : text.left(nul), true, true, true);
}

QByteArray TIOClient::takeBuffer()
{
    QMutexLocker lock(&m_bufferLock);
    // The lock keeps the I/O thread from appending a chunk while the buffer is being handed over.
    return m_assembler.take();
}

void TIOClient::addTerminator(const QByteArray &t)
{
    QMutexLocker lock(&m_bufferLock);
    m_assembler.addTerminator(t);
}

void TIOClient::removeTerminator(const QByteArray &t)
{
    QMutexLocker lock(&m_bufferLock);
    m_assembler.removeTerminator(t);
}

void TIOClient::resetTerminators()
{
    QMutexLocker lock(&m_bufferLock);
    m_assembler.resetTerminators();
}

QList<QByteArray> TIOClient::terminators() const
{
    QMutexLocker lock(&m_bufferLock);
    return m_assembler.terminators();
}

void TIOClient::addResponsePattern(const QByteArray &p)
{
    QMutexLocker lock(&m_bufferLock);
    m_assembler.addResponsePattern(p);
}

void TIOClient::clearResponsePatterns()
{
    QMutexLocker lock(&m_bufferLock);
    m_assembler.clearResponsePatterns();
}

qint64 TIOClient::msSinceTraffic() const
{
    // Both values count from the start of m_clock in the constructor. With 5200 ms elapsed and the
    // last traffic noted at 5000, the result is 200.
    return m_clock.elapsed() - m_lastTrafficMs;
}

void TIOClient::noteTraffic()
{
    m_lastTrafficMs = m_clock.elapsed();
}

void TIOClient::setStreamMarker(const QByteArray &marker)
{
    QMutexLocker lock(&m_markerLock);
    // Setting the same marker again keeps what was already seen; a different one starts a fresh
    // search.
    if (m_marker == marker)
        return;
    m_marker = marker;
    m_markerTail.clear();
    m_markerSeen = false;
}

void TIOClient::watchForMarker(const QByteArray &chunk)
{
    QMutexLocker lock(&m_markerLock);
    // An empty marker is contained in every byte array, so without this check m_markerSeen would
    // be set by the first chunk.
    if (m_marker.isEmpty())
        return;
    // The end of the last chunk is put in front of this one to catch a marker split between them.
    // With marker "ABCD", the chunk "xxAB" leaves the tail "xAB", and "CDyy" then gives "xABCDyy",
    // which matches. The tail is one byte shorter than the marker, so it can never hold a whole
    // one by itself.
    const QByteArray window = m_markerTail + chunk;
    if (window.contains(m_marker))
        m_markerSeen = true;
    m_markerTail = window.right(m_marker.size() - 1);
}

void TIOClient::setResponseFlags(bool bStoreResponse, bool bProcessResponse)
{
    // Applies to bytes arriving from now on, without sending anything; the next write sets both
    // flags again.
    m_bStoreResponse = bStoreResponse;
    m_bProcessResponse = bProcessResponse;
}

int TIOClient::bytesReceived() const
{
    QMutexLocker lock(&m_bufferLock);
    return m_bytesReceived;
}

void TIOClient::resetBytesReceived()
{
    QMutexLocker lock(&m_bufferLock);
    // Only this counter restarts; m_bytesReceivedTotal keeps running.
    m_bytesReceived = 0;
}

quint32 TIOClient::bytesWrittenTotal() const
{
    QMutexLocker lock(&m_bufferLock);
    // An unsigned 32-bit count that starts again at 0 after 4294967295. The unsigned difference of
    // two readings stays right across one such wrap.
    return m_bytesWrittenTotal;
}

quint32 TIOClient::bytesReceivedTotal() const
{
    QMutexLocker lock(&m_bufferLock);
    return m_bytesReceivedTotal;
}

TConnectSettings TIOClient::currentSettings() const
{
    // A copy, not a default record: building one would read the settings and the keyring again.
    QMutexLocker lock(&m_settingsLock);
    return m_connectSettings;
}

QString TIOClient::connectType() const
{
    QMutexLocker lock(&m_settingsLock);
    return m_connectSettings.connectType;
}

bool TIOClient::usesSocket() const
{
    const QString type = connectType();
    return type == TConnectSettings::TCPIP || type == TConnectSettings::Rirovazide
        || type == TConnectSettings::StationWiFi;
}

bool TIOClient::isWritable()
{
    // A blocking queued call from the I/O thread to itself would never return, so the answer is
    // worked out directly there.
    if (QThread::currentThread() == thread())
        return isWritableInThread();
    // With no running thread nobody would process the queued call, and the caller would wait
    // forever.
    if (!m_thread->isRunning())
        return false;
    // The lambda may refer to this local variable because the blocking call returns only after the
    // lambda has finished.
    bool result = false;
    QMetaObject::invokeMethod(this, [this, &result] { result = isWritableInThread(); },
                              Qt::BlockingQueuedConnection);
    return result;
}

bool TIOClient::isWritableInThread() const
{
    if (usesSocket() && m_socket)
        return m_socket->isWritable();
    // With neither a socket nor a BLE object the answer is true, so true alone does not prove that
    // a link is up.
    return m_ble ? m_ble->isConnected() : true;
}

bool TIOClient::flush()
{
    if (QThread::currentThread() == thread())
        return flushInThread();
    if (!m_thread->isRunning())
        return false;
    bool result = false;
    QMetaObject::invokeMethod(this, [this, &result] { result = flushInThread(); }, Qt::BlockingQueuedConnection);
    return result;
}

void TIOClient::writeData(const char *data, int length, bool bStoreCommand, bool bStoreResponse,
                          bool bProcessResponse)
{
    // QByteArray copies the bytes, so the caller may reuse its buffer at once although the write
    // itself runs later.
    emit writeData(QByteArray(data, length), bStoreCommand, bStoreResponse, bProcessResponse);
}

void TIOClient::requestFlush()
{
    // Unlike flush(), this does not wait for the I/O thread and drops the result, so the caller is
    // never held up.
    QMetaObject::invokeMethod(this, [this] { flushInThread(); }, Qt::QueuedConnection);
}

bool TIOClient::flushInThread()
{
    if (usesSocket() && m_socket)
        return m_socket->flush();
    // Nothing is flushed for BLE; the result only says whether the device is connected.
    return m_ble ? m_ble->isConnected() : true;
}

QString TIOClient::timeoutMessage() const
{
    const QString type = connectType();
    // TCP/IP and Rirovazide links get this sentence alone; the other types add a hint of their
    // own.
    QString text = tr("Timed-out waiting for response.");
    if (type == TConnectSettings::Serial)
        text += tr(" Is the serial cable still connected?");
    else if (type == TConnectSettings::Modem)
        text += tr(" Is the modem still connected?");
    else if (type == TConnectSettings::USB)
        text += tr(" Is the USB cable still connected?");
    else if (type == TConnectSettings::StationWiFi)
        text += tr(" This may indicate a poor connection, or someone else may be connected to Station Wi-Fi. "
                   "You may need to reconnect to, and/or restart, Station Wi-Fi");
    else if (type == TConnectSettings::BLE)
        text += tr(" Is the device still in range?");
    return text;
}

QString TIOClient::unexpectedDisconnectMessage() const
{
    const QString type = connectType();
    if (type == TConnectSettings::Serial || type == TConnectSettings::Modem)
        return tr("The serial port closed unexpectedly. Is the serial cable connected?");
    if (type == TConnectSettings::USB)
        return tr("The USB port closed unexpectedly. Is the USB cable connected?");
    if (type == TConnectSettings::StationWiFi)
        return tr("Station Wi-Fi disconnected unexpectedly. This may indicate a poor connection. "
                  "You may need to reconnect to, and/or restart, Station Wi-Fi");
    if (type == TConnectSettings::BLE)
        return tr("The BLE connection closed unexpectedly. Is the device still in range?");
    // Reached by TCP/IP and Rirovazide links, which have no cable or device to check.
    return tr("The station disconnected unexpectedly.");
}

QString TIOClient::bleWarning() const
{
    // The transport keeps no warning text.
    return QString();
}

QString TIOClient::writeFailedMessage() const
{
    const QString type = connectType();
    if (type == TConnectSettings::StationWiFi)
        return tr("Failed sending data to station. Are you connected to Station Wi-Fi? "
                  "Is someone else connected to Station Wi-Fi?");
    if (type == TConnectSettings::Serial)
        return tr("Failed sending data to station. Is the serial cable connected?");
    if (type == TConnectSettings::Modem)
        return tr("Failed sending data to station. Is the modem connected?");
    if (type == TConnectSettings::USB)
        return tr("Failed sending data to station. Is the USB cable connected?");
    // BLE also ends up here; the more precise BLE text comes from bleError() when the transport
    // reports WriteFailedError.
    return tr("Failed write to IO device.");
}

bool TIOClient::isRelayConnectAnswer(const QByteArray &reply)
{
    // Anything from the first NUL on is ignored. Only the end of the rest is compared, so a
    // greeting may come first: "Hello\r\nConnected\r\n" is accepted, while "Connected" without its
    // line break is not.
    const int nul = reply.indexOf('\0');
    const QByteArray text = nul < 0 ? reply : reply.left(nul);
    return QString::fromUtf8(text).endsWith(QString::fromLatin1(kRelayConnected));
}

bool TIOClient::isSafeRelayField(const QString &text)
{
    // The control category covers carriage return, line feed, tab and NUL. The two Unicode
    // separators have categories of their own and are named separately. An empty text passes.
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

// ---- I/O thread -----------------------------------------------------------------------------------------

void TIOClient::doSetConnectSettings(const TConnectSettings &cs)
{
    // usesSocket() and the message texts look up the type here on each call, so it has to stay the
    // type of the open link until that link is closed.
    QMutexLocker lock(&m_settingsLock);
    m_connectSettings = cs;
}

void TIOClient::connectSocketTo(const QString &host, quint16 port)
{
    // On a refusal failConnect() closes the socket and sets m_socket to null, so the caller must
    // not use the socket after this function returns.
    if (!TLinkEndpoints::isAllowed(host)) {
        qCWarning(lcIOClient) << "Refusing to connect to" << host << "in test mode";
        failConnect(tr("The host was not found. Please check the host name and port settings."));
        return;
    }
    m_socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void TIOClient::doConnect()
{
    m_bCancelPending = false;
    m_bConnectPending = true;
    {
        // Whatever the station said on an earlier link is no news about the next one.
        QMutexLocker lock(&m_markerLock);
        m_markerTail.clear();
        m_markerSeen = false;
    }
    {
        // Leftover bytes from an earlier link would otherwise be judged as part of the first reply
        // on this one.
        QMutexLocker lock(&m_bufferLock);
        m_assembler.clear();
    }
    // One copy serves the whole connect, and type refers into it, so cs has to live until the
    // function ends.
    const TConnectSettings cs = currentSettings();
    const QString &type = cs.connectType;
    if (type == TConnectSettings::TCPIP || type == TConnectSettings::Rirovazide
        || type == TConnectSettings::StationWiFi) {
        // The socket is created here so that it belongs to the I/O thread, and its signals are
        // wired once with it. A second connect on an existing socket must not wire them again, or
        // each slot would run twice.
        if (!m_socket) {
            m_socket = new QTcpSocket(this);
            QObject::connect(m_socket, &QTcpSocket::connected, this, &TIOClient::socketConnected);
            // A lost link can show up both here and as an error. Whichever comes first leads to
            // closeSocket(), which cuts these connections, so the other no longer arrives.
            QObject::connect(m_socket, &QTcpSocket::disconnected, this, &TIOClient::doDisconnect);
            QObject::connect(m_socket, &QTcpSocket::bytesWritten, this, &TIOClient::bytesWritten);
            QObject::connect(m_socket, &QTcpSocket::readyRead, this, &TIOClient::dataAvailable);
            QObject::connect(m_socket, &QTcpSocket::errorOccurred, this, &TIOClient::socketError);
        }
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (type == TConnectSettings::TCPIP) {
            qCDebug(lcIOClient) << "Connecting to" << cs.tcpipHost << "on port" << cs.tcpipPort;
            connectSocketTo(cs.tcpipHost, quint16(cs.tcpipPort));
        } else if (type == TConnectSettings::StationWiFi) {
            qCDebug(lcIOClient) << "Connecting to Station Wi-Fi";
            const TLinkEndpoints::Endpoint wifi = TLinkEndpoints::stationWiFi();
            connectSocketTo(wifi.host, wifi.port);
        } else {
            qCDebug(lcIOClient) << "Connecting to Rirovazide";
            const TLinkEndpoints::Endpoint relay = TLinkEndpoints::relay();
            connectSocketTo(relay.host, relay.port);
        }
        return;
    }
    if (type == TConnectSettings::BLE) {
        // As with the socket, the signals are wired only when the object is made.
        if (!m_ble) {
            m_ble = new TBleSerial(this);
            QObject::connect(m_ble, &TBleSerial::bytesWritten, this, &TIOClient::bytesWritten);
            QObject::connect(m_ble, &TBleSerial::readyRead, this, &TIOClient::dataAvailable);
            QObject::connect(m_ble, &TBleSerial::error, this, &TIOClient::bleError);
            QObject::connect(m_ble, &TBleSerial::connected, this, &TIOClient::bleConnected);
            QObject::connect(m_ble, &TBleSerial::connectFailed, this, &TIOClient::bleConnectFailed);
            QObject::connect(m_ble, &TBleSerial::restartTimer, this, &TIOClient::restartTimer);
        }
        qCDebug(lcIOClient) << "Connecting to BLE" << cs.bleDevice;
        m_ble->setDevice(cs.bleDevice);
        if (!m_ble->doOpenInSlot()) {
            m_ble->QObject::disconnect(this);
            m_ble->deleteLater();
            m_ble = nullptr;
            qCWarning(lcIOClient) << "BLE open failed!";
        }
        return;
    }
    // "Serial", "USB", "Modem": no transport on this platform; the caller's connect timeout reports it.
}

void TIOClient::failConnect(const QString &text)
{
    // If no link was up yet, doDisconnect() emits no disconnected(), and this error is what tells
    // the caller that the attempt is over.
    emit error(text);
    doDisconnect();
}

void TIOClient::socketConnected()
{
    // A cancelled connect ends here quietly: the socket is closed and neither connected() nor
    // error() is emitted.
    if (m_bCancelPending) {
        qCDebug(lcIOClient) << "Canceling socket connect";
        m_bCancelPending = false;
        closeSocket();
        return;
    }
    qCDebug(lcIOClient) << "Connected to" << (m_socket ? m_socket->peerName() : QString());
    emit historyReset();
    // An open socket to the relay is not yet a link to the station. m_bConnectPending stays true
    // and connected() is held back until dataAvailable() sees the relay's answer.
    if (connectType() == TConnectSettings::Rirovazide) {
        // The timer is made once and restarted for each relay connect; doDisconnect() stops it, so
        // no login follows a closed link.
        if (!m_loginTimer) {
            m_loginTimer = new QTimer(this);
            m_loginTimer->setSingleShot(true);
            QObject::connect(m_loginTimer, &QTimer::timeout, this, &TIOClient::loginToRirovazide);
        }
        m_loginTimer->start(RelayLoginDelayMs);
        return;
    }
    // Both flags change before the signal, so a slot that runs at once already finds the link up.
    m_bConnected = true;
    m_bConnectPending = false;
    emit connected();
}

void TIOClient::loginToRirovazide()
{
    if (!m_socket) {
        qCWarning(lcIOClient) << "nullptr socket on login to redirector!";
        return;
    }
    // If no copy of the password has been read yet, the checks below fetch it from the credential
    // store, and the I/O thread waits for that answer.
    const TConnectSettings cs = currentSettings();
    // A line break or other control character in an account field would end the relay's line early and
    // let the rest of the field run as a relay command; such a record never reaches the relay.
    if (!isSafeRelayField(cs.redirUserName) || !isSafeRelayField(cs.redirPassword)
        || !isSafeRelayField(cs.redirStationName)) {
        qCWarning(lcIOClient) << "Rirovazide account or station name holds control characters; login refused";
        failConnect(tr("The Rirovazide user name, password or station name contains characters that cannot be "
                       "sent. Please correct them in the station settings."));
        return;
    }
    qCDebug(lcIOClient) << "Logging into redirector";
    // Bytes still held back under the previous secrets go to the history before those secrets are
    // replaced.
    flushMaskedHistory();
    // An empty password gives an empty list, so the masker is never given an empty text to look
    // for.
    setSecrets(cs.redirPassword.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{cs.redirPassword.toUtf8()});
    // Straight to the socket: the login is never recorded, and the greeting collects ahead of the answer.
    const QByteArray login = (cs.redirUserName + QLatin1Char('\r') + cs.redirPassword.text() + QLatin1Char('\r')
                              + QStringLiteral("!Connect ") + cs.redirStationName + QLatin1Char('\r'))
                                 .toUtf8();
    qCDebug(lcIOBytes) << "TX" << "<hidden>";
    // User "u1", password "pw" and station "base" go out as "u1\rpw\r!Connect base\r". Because
    // write() is not used, the response flags stay as they were, and the answer is noticed only
    // while m_bProcessResponse is true.
    m_socket->write(login);
}

void TIOClient::handleRelayAnswer()
{
    if (m_bCancelPending) {
        qCDebug(lcIOClient) << "Canceling redirector connect";
        m_bCancelPending = false;
        doDisconnect();
        return;
    }
    // Cleared first, so that later replies take the ordinary readReady() path instead of coming
    // back here.
    m_bConnectPending = false;
    // Taking the buffer removes the greeting together with the answer, so the station's first
    // reply starts with an empty buffer.
    const QByteArray reply = takeBuffer();
    if (isRelayConnectAnswer(reply)) {
        m_bConnected = true;
        emit connected();
        return;
    }
    qCDebug(lcIOClient) << "Rirovazide refused the connect";
    failConnect(tr("Rirovazide connection to station failed"));
}

void TIOClient::socketError(QAbstractSocket::SocketError e)
{
    QString text;
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
        text = tr("The connection was refused by the peer. Make sure the host server is running, and check that "
                  "the host name and port settings are correct.");
        break;
    case QAbstractSocket::RemoteHostClosedError:
        text = tr("The host closed the socket");
        break;
    case QAbstractSocket::HostNotFoundError:
        text = tr("The host was not found. Please check the host name and port settings.");
        break;
    default:
        text = m_socket ? m_socket->errorString() : tr("Failed write to IO device.");
        break;
    }
    qCDebug(lcIOClient) << "Socket error:" << text;
    // What the station sent before the link went is taken in before the error is told: a log download keeps it.
    if (m_socket && m_socket->bytesAvailable() > 0)
        dataAvailable();
    emit error(text);
    // A refused relay login inside dataAvailable() may already have closed the socket;
    // doDisconnect() checks its pointers and can run a second time.
    doDisconnect();
}

void TIOClient::bleConnected()
{
    if (m_bCancelPending) {
        qCDebug(lcIOClient) << "Canceling BLE connect";
        m_bCancelPending = false;
        doDisconnect();
        return;
    }
    qCDebug(lcIOClient) << "Connected to" << (m_ble ? m_ble->deviceId() : QString());
    emit historyReset();
    // BLE has no login step, so the link counts as up as soon as the transport says so.
    m_bConnected = true;
    m_bConnectPending = false;
    emit connected();
}

void TIOClient::bleConnectFailed()
{
    // This text matches none of the fixed codes in bleError(), so before a link is up it ends in
    // the general advice about Bluetooth and range.
    bleError(QStringLiteral("Connect failed"));
}

void TIOClient::bleError(const QString &s)
{
    qCDebug(lcIOClient) << "BLE error:" << s;
    QString text;
    // The fixed codes are tested first. Any other text counts as a lost link if one was up, and
    // otherwise as a failed connect.
    if (s == QLatin1String("TIO DROP"))
        text = tr("Please verify the device is in-range.");
    else if (s == QLatin1String("BLE DISABLED"))
        text = tr("Please enable Bluetooth in system settings.");
    else if (s == QLatin1String("BLE NOT FOUND"))
        text = tr("This device does not appear to support Bluetooth!");
    else if (s == QLatin1String("LE NOT SUPPORTED"))
        text = tr("This device does not appear to support Bluetooth Low Energy (BLE)!");
    else if (s == QLatin1String("BLE HELPER START FAILED"))
        text = tr("Failure starting BLE helper. You may need to redownload and/or reinstall Quillmar.");
    else if (s == TBleSerial::WriteFailedError)
        text = tr("Failed sending data to station. Is the device still in range?");
    else if (m_bConnected || s.contains(QLatin1String("BLE device disconnected.")))
        text = unexpectedDisconnectMessage();
    else
        text = tr("Please verify Bluetooth is enabled and device is in-range.");
    emit error(text);
    doDisconnect();
}

void TIOClient::serialConnected()
{
    if (m_bCancelPending) {
        qCDebug(lcIOClient) << "Canceling serial connect";
        m_bCancelPending = false;
        closeSerial();
        return;
    }
    qCDebug(lcIOClient) << "Connected to" << currentSettings().serialPort;
    emit historyReset();
    m_bConnected = true;
    m_bConnectPending = false;
    emit connected();
    if (!m_lineTimer) {
        m_lineTimer = new QTimer(this);
        QObject::connect(m_lineTimer, &QTimer::timeout, this, &TIOClient::checkLineState);
    }
    m_lineTimer->start(500);
}

void TIOClient::serialError(int)
{
}

void TIOClient::usbConnected()
{
    if (m_bCancelPending) {
        qCDebug(lcIOClient) << "Canceling USB connect";
        m_bCancelPending = false;
        doDisconnect();
        return;
    }
    qCDebug(lcIOClient) << "Connected to" << currentSettings().usbDevice;
    emit historyReset();
    m_bConnected = true;
    m_bConnectPending = false;
    emit connected();
}

void TIOClient::usbError(const QString &s)
{
    qCDebug(lcIOClient) << "USB error:" << s;
    emit error(s);
    doDisconnect();
}

void TIOClient::checkLineState()
{
}

void TIOClient::closeSerial()
{
    qCDebug(lcIOClient) << "Closing serial";
    delete m_lineTimer;
    m_lineTimer = nullptr;
}

void TIOClient::dataAvailable()
{
    // Load.
    QByteArray chunk;
    if (usesSocket() && m_socket)
        chunk = m_socket->readAll();
    else if (m_ble)
        chunk = m_ble->readAll();
    else
        qCWarning(lcIOClient) << "nullptr i/o device during load buffer!";
    // An empty read changes no counter, does not count as traffic and emits nothing.
    if (chunk.isEmpty())
        return;
    noteTraffic();
    {
        QMutexLocker lock(&m_bufferLock);
        m_assembler.append(chunk);
        m_bytesReceived += chunk.size();
        m_bytesReceivedTotal += quint32(chunk.size());
    }
    // A station or relay that echoes what it is sent would otherwise put a secret command line (a
    // password) into the history and the log; the masking works on the stream, so an echo split over
    // two chunks is caught too. Consumers (transfers, the terminal) get the bytes unchanged.
    if (m_bStoreResponse || lcIOBytes().isDebugEnabled()) {
        // The signals below are emitted with no lock held, because a slot that runs directly may
        // call a method that takes the same lock.
        QByteArray shown;
        {
            QMutexLocker lock(&m_secretsLock);
            shown = m_masker.feed(chunk);
        }
        // This can be empty although bytes arrived: the masker holds back what may be the start of
        // a secret, and flushMaskedHistory() passes it on later.
        if (!shown.isEmpty()) {
            if (lcIOBytes().isDebugEnabled())
                qCDebug(lcIOBytes) << "RX" << (m_bStoreResponse ? shown.toHex(' ') : QByteArray("<not stored>"));
            if (m_bStoreResponse)
                emit historyRx(shown);
        }
    }
    emit dataReceived(chunk);
    // With processing off, bytes still reach the buffer and dataReceived(), but no marker is
    // searched for and no reply is completed.
    if (!m_bProcessResponse)
        return;
    watchForMarker(chunk);

    TReplyAssembler::Completion completion = TReplyAssembler::Completion::None;
    {
        QMutexLocker lock(&m_bufferLock);
        // connectType() takes the settings lock while the buffer lock is held. Code holding the
        // settings lock must therefore not ask for the buffer lock, or two threads could block
        // each other.
        const bool noCarrier = connectType() == TConnectSettings::Modem
            && m_assembler.buffer().endsWith(kModemNoCarrier);
        completion = m_assembler.check(noCarrier);
    }
    if (completion == TReplyAssembler::Completion::Terminator) {
        // While a relay connect is pending, a terminated reply is the answer to the login and must
        // not be announced as a station reply.
        if (m_bConnectPending && connectType() == TConnectSettings::Rirovazide) {
            handleRelayAnswer();
            return;
        }
        // The completed reply is swallowed once and the flag cleared; its bytes stay in the buffer
        // until they are taken or the next write clears them.
        if (m_bCancelPending) {
            qCDebug(lcIOClient) << "Canceling readReady()";
            m_bCancelPending = false;
            return;
        }
        emit readReady();
        return;
    }
    // A pattern match only announces the reply; it neither decides a relay login nor uses up a
    // pending cancel.
    if (completion == TReplyAssembler::Completion::Pattern)
        emit readReady();
}

void TIOClient::doWrite(const QByteArray &ba, bool bStoreCommand, bool bStoreResponse, bool bProcessResponse)
{
    write(ba, bStoreCommand, bStoreResponse, bProcessResponse, false);
}

void TIOClient::doWriteSecret(const QByteArray &ba, bool bStoreResponse, bool bProcessResponse)
{
    write(ba, false, bStoreResponse, bProcessResponse, true);
}

void TIOClient::write(const QByteArray &ba, bool bStoreCommand, bool bStoreResponse, bool bProcessResponse,
                      bool secret)
{
    // What the masking still holds of the previous reply goes to the history before this write.
    flushMaskedHistory();
    {
        // Flags and buffer are set before any byte is sent, so the reply is judged by this write's
        // rules and not mixed with the previous one.
        QMutexLocker lock(&m_bufferLock);
        m_bProcessResponse = bProcessResponse;
        m_assembler.clear();
        m_bStoreResponse = bStoreResponse;
    }
    m_bCancelPending = false;
    // An empty write still clears the buffer and sets the flags, but sends nothing and leaves the
    // last command's secrets in place.
    if (ba.isEmpty())
        return;
    QList<QByteArray> secrets;
    if (secret) {
        // Each line of a secret command is masked in its echo until the next write or disconnect.
        for (const QByteArray &line : ba.split('\r')) {
            // "user\r pw \r" gives the two secrets "user" and "pw"; the empty piece after the last
            // carriage return is dropped.
            const QByteArray text = line.trimmed();
            if (!text.isEmpty())
                secrets.append(text);
        }
    }
    // For an ordinary write the list is empty, which ends the masking of the previous secret
    // command.
    setSecrets(secrets);
    qint64 written = -1;
    if (usesSocket() && m_socket) {
        written = m_socket->write(ba);
    } else if (m_ble) {
        written = m_ble->write(ba);
    } else {
        qCWarning(lcIOClient) << "nullptr i/o device during port write!";
        return;
    }
    // If the device takes 5 of 8 bytes, 5 are counted here and the write is then reported as
    // failed. A failed write leaves the link open, and nothing about it goes to the history.
    if (written > 0) {
        QMutexLocker lock(&m_bufferLock);
        m_bytesWrittenTotal += quint32(written);
    }
    if (written != ba.size()) {
        qCWarning(lcIOClient) << "Write failed:" << written << "of" << ba.size() << "bytes";
        emit error(writeFailedMessage());
        return;
    }
    noteTraffic();
    if (lcIOBytes().isDebugEnabled())
        qCDebug(lcIOBytes) << "TX" << (bStoreCommand ? ba.toHex(' ') : QByteArray("<hidden>"));
    // A stored command without its response gets a placeholder for the response, and a stored
    // response without its command gets one for the command. When neither is stored, the history
    // gets nothing.
    if (bStoreCommand) {
        emit historyTx(ba);
        if (!bStoreResponse)
            emit historyRx(("<" + tr("received data not stored") + ">\r\n").toUtf8());
    } else if (bStoreResponse) {
        emit historyTx(("<" + tr("command not stored") + ">\r\n").toUtf8());
    }
}

void TIOClient::closeSocket()
{
    qCDebug(lcIOClient) << "Closing socket";
    // close() can emit disconnected(); with the connections cut first, that cannot lead back into
    // doDisconnect().
    m_socket->QObject::disconnect(this);
    m_socket->close();
    // This may be running inside a slot called by the socket itself, so its deletion is left to
    // the event loop.
    m_socket->deleteLater();
    m_socket = nullptr;
}

void TIOClient::closeBle()
{
    qCDebug(lcIOClient) << "Closing BLE";
    m_ble->QObject::disconnect(this);
    m_ble->close();
    m_ble->deleteLater();
    m_ble = nullptr;
}

void TIOClient::doDisconnect()
{
    // Without this, a relay login already scheduled could still fire after the link was closed.
    if (m_loginTimer)
        m_loginTimer->stop();
    if (m_socket)
        closeSocket();
    else if (m_ble)
        closeBle();
    // The bytes received and not yet taken stay until the next connect (or write): whoever was reading them
    // (a log download) takes them when it hears of the lost link.
    m_bConnectPending = false;
    // The held bytes must go out before the secrets are cleared, since they were held back on
    // account of those secrets.
    flushMaskedHistory();
    setSecrets({});
    // The flag drops before the signal, so a slot that asks for another disconnect does not cause
    // a second disconnected(). A link that never came up emits none.
    if (m_bConnected) {
        m_bConnected = false;
        emit disconnected();
    }
}

QByteArray TIOClient::maskForLog(const QByteArray &bytes) const
{
    QMutexLocker lock(&m_secretsLock);
    // Masks a complete piece of data in one go and leaves the held-back bytes of the running
    // stream untouched. Without secrets the bytes come back as they are.
    return m_masker.secrets().isEmpty() ? bytes : TStreamMasker::mask(bytes, m_masker.secrets());
}

void TIOClient::setSecrets(const QList<QByteArray> &secrets)
{
    QMutexLocker lock(&m_secretsLock);
    m_masker.setSecrets(secrets);
}

void TIOClient::flushMaskedHistory()
{
    QByteArray held;
    {
        QMutexLocker lock(&m_secretsLock);
        // flush() empties what the masker holds even if the response is not stored, in which case
        // those bytes are dropped. write() therefore calls this before it changes
        // m_bStoreResponse.
        held = m_masker.flush();
    }
    if (!held.isEmpty() && m_bStoreResponse)
        emit historyRx(held);
}

namespace {
// Not owned, and the destructor does not clear it: whoever set the client has to call
// setShared(nullptr) before deleting it.
TIOClient *g_sharedClient = nullptr;
}

TIOClient *TIOClient::shared()
{
    return g_sharedClient;
}

void TIOClient::setShared(TIOClient *client)
{
    g_sharedClient = client;
}
