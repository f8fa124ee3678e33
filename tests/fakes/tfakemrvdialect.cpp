#include "tfakemrvdialect.h"

#include <QRegularExpression>

#include <memory>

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
    station.setCommandHandler([this, &station, previous](const QByteArray &command) {
        if (command == "!configuration readstream") {
            if (!answerReadstream)
                return true;
            TFakeStation::Reply reply = readstreamShape;
            const QByteArray line = sizeLine.isEmpty() ? "size: " + QByteArray::number(setup.size()) : sizeLine;
            reply.bytes = line + terminator + setup;
            station.send(reply);
            return true;
        }
        static const QRegularExpression observer(QStringLiteral("^!observer (start|adjust|entry) (\\S+)( \\S+)?$"));
        const QRegularExpressionMatch observed = observer.match(QString::fromLatin1(command));
        if (observed.hasMatch()) {
            observerCommands << command;
            QByteArray body = observerReply;
            if (observed.captured(1) == QLatin1String("start")) {
                body = observerStartReply;
                if (body.isEmpty())
                    body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<PlovexML><StationData stationId=\"4711\">"
                           "<ChannelData name=\"Channel\" channelId=\"" + observed.captured(2).toLatin1() +
                           "\" unit=\"m\"><VInst t=\"2024-05-01T10:00:00\">" + observedValue +
                           "</VInst></ChannelData></StationData></PlovexML>";
            }
            station.send(TFakeStation::Reply(body + terminator));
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
        const int expected = match.captured(2).toInt();
        auto received = std::make_shared<QByteArray>();
        station.setRawHandler([this, &station, expected, received](const QByteArray &bytes) {
            received->append(bytes);
            if (received->size() < expected)
                return;
            uploaded = received->left(expected);
            setup = uploaded;
            station.setRawHandler({});
            if (!report.isEmpty()) {
                TFakeStation::Reply answer(report);
                answer.delayMs = reportDelayMs;
                station.send(answer);
            }
        });
        return true;
    });
}
