#include "tfakemrvdialect.h"

#include <QRegularExpression>

#include <memory>

void TFakeMrvDialect::install(TFakeStation &station)
{
    // The wake-up after a connect.
    station.addReply("cd", TFakeStation::Reply(terminator));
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
