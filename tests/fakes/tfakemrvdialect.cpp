#include "tfakemrvdialect.h"

#include <QDateTime>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

// Takes the next size raw bytes off the link, hands them to done and goes back to commands.
void receiveRaw(TFakeStation &station, int size, const std::function<void(const QByteArray &)> &done)
{
    auto received = std::make_shared<QByteArray>();
    station.setRawHandler([&station, size, received, done](const QByteArray &bytes) {
        received->append(bytes);
        if (received->size() < size)
            return;
        // Resetting the handler destroys this lambda: keep what it still needs first.
        const QByteArray upload = received->left(size);
        const std::function<void(const QByteArray &)> then = done;
        station.setRawHandler({});
        then(upload);
    });
}

} // namespace

QByteArray TFakeMrvDialect::diagnosisReport()
{
    return "*****SYSTEM INFO *****\r\n"
           "Uptime: 3d 04:12:55\r\n"
           "Supply voltage: 3.61 V\r\n"
           "*****MODEM INFO *****\r\n"
           "Modem: LTE Cat M1/NB2\r\n"
           "IMEI: 866349041234567\r\n"
           "Operator: Bergwerk Mobil (26201)\r\n"
           "Signal: -71 dBm\r\n"
           "Registration: home network\r\n"
           "*****GPS INFO *****\r\n"
           "Fix: none\r\n";
}

void TFakeMrvDialect::install(TFakeStation &station)
{
    // The wake-up after a connect.
    station.addReply("cd", TFakeStation::Reply(terminator));
    station.addReply("!diagnosis read system", TFakeStation::Reply(diagnosisReport() + terminator));
    const TFakeStation::CommandHandler previous = station.commandHandler();
    // A logger restarting after a flash takes no connection.
    QObject::connect(&station, &TFakeStation::clientConnected, &station, [this, &station] {
        if (QDateTime::currentMSecsSinceEpoch() < m_downUntilMs)
            station.closeClient();
    });
    station.setCommandHandler([this, &station, previous](const QByteArray &command) {
        if (handleFirmware(station, command))
            return true;
        if (command == "!configuration readstream") {
            if (!answerReadstream)
                return true;
            TFakeStation::Reply reply = readstreamShape;
            const QByteArray line = sizeLine.isEmpty() ? "size: " + QByteArray::number(setup.size()) : sizeLine;
            reply.bytes = line + terminator + setup;
            station.send(reply);
            return true;
        }
        static const QRegularExpression upstream(QStringLiteral("^configuration upstream (param|full) (\\d+)$"));
        const QRegularExpressionMatch match = upstream.match(QString::fromLatin1(command));
        if (!match.hasMatch())
            return previous && previous(command);
        upstreamCommands << command;
        station.send(TFakeStation::Reply(upstreamReply));
        if (upstreamReply != "OK\r\n")
            return true;
        receiveRaw(station, match.captured(2).toInt(), [this, &station](const QByteArray &bytes) {
            uploaded = bytes;
            setup = uploaded;
            if (!report.isEmpty()) {
                TFakeStation::Reply answer(report);
                answer.delayMs = reportDelayMs;
                station.send(answer);
            }
        });
        return true;
    });
}

bool TFakeMrvDialect::handleFirmware(TFakeStation &station, const QByteArray &command)
{
    if (command == "!system info") {
        ++systemInfoRequests;
        if (systemInfo.isEmpty())
            return false;
        if (!systemInfoSilent)
            station.send(TFakeStation::Reply(systemInfo + terminator));
        return true;
    }
    static const QRegularExpression firmware(QStringLiteral("^!firmware (upstream|updatedef) (\\d+)$"));
    const QRegularExpressionMatch match = firmware.match(QString::fromLatin1(command));
    if (!match.hasMatch())
        return false;
    firmwareCommands << command;
    if (firmwareReply.isEmpty())
        return true;
    station.send(TFakeStation::Reply(firmwareReply + terminator));
    if (firmwareReply.contains("ERROR"))
        return true;
    receiveRaw(station, match.captured(2).toInt(), [this, &station](const QByteArray &bytes) {
        firmwareUploaded = bytes;
        QByteArray said;
        for (const TFakeStation::Reply &reply : qAsConst(flashReplies)) {
            station.send(reply);
            said += reply.bytes;
        }
        if (said.contains("OK") && !said.contains("ERROR")) {
            m_downUntilMs = QDateTime::currentMSecsSinceEpoch() + flashDownMs;
            if (!flashedSystemInfo.isEmpty())
                systemInfo = flashedSystemInfo;
        }
    });
    return true;
}
