// A fake station to try the program by hand: listens on 127.0.0.1 and speaks a family's dialect, keeps the setup
// lines it is sent and serves a generated log; as a QV3 station it also takes, saves, tests and runs a station
// script and answers the full diagnostics command. Not a test; nothing runs it automatically.
//
//   build/tests/fakestation [--port 3001] [--lines 500] [--password PW]
//
// Then connect a "Quavon QV3-1" station over TCP/IP to host 127.0.0.1 and the port. With --family kyrex it speaks
// the older Kyrex family's dialect instead (connect a "GPRSVane" station); with --upgrade-dir DIR, "!UPG" hands
// the link to the standard YModem receiver (rb, through socat), which writes the files into DIR. With --family pexar
// it is a Pexar station named "North Weir" (connect a "Pexar2" or "4620B"); with --family 3740 it reports the 3740
// model (connect a "3740" or "2850") and lists its setup. With --qv3-image FILE a QV3 station takes a firmware
// image of that file's size after "!UPG" (answered with --upg-reply, empty by default) and, once flashed,
// reports --version-after to "!VER". With --family mrv it is an MRV logger named "Dam 3" that answers its system
// information and the current data of its configuration's channels, serves its configuration file and takes a
// new one, and serves the log of its channels for the span asked (--lines readings a channel up to now, every 10
// minutes). An MRV logger is reached over Bluetooth LE only: start the program with
// QUILLMAR_BLE_LOOPBACK=127.0.0.1:<port>, and its scan finds the logger as "MV2X- Loopback". It reports firmware
// --mrv-version and takes a firmware image; what it does then, --mrv-after-image says (by default it answers "OK",
// its link is down for 8 seconds and it reports --mrv-version-after). --mrv-apply-ms makes it take a while to
// apply a setup; --mrv-secret PW (three characters) turns SMS listening on with that password scrambled by the
// logger's own table.
#include "checksums.h"
#include "tfakekyrexdialect.h"
#include "tfakemrvconfig.h"
#include "tfakemrvdialect.h"
#include "tfakekyrexupgrade.h"
#include "tfakelogserver.h"
#include "tfakepexardialect.h"
#include "tfakerelay.h"
#include "tfakeqv3dialect.h"
#include "tfakeqv3upgrade.h"
#include "tfakescriptstation.h"
#include "tfakestation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Fake station on 127.0.0.1 for trying the program by hand. Connect a QV3, Kyrex or Pexar station over "
        "TCP/IP to 127.0.0.1 and the port. An MRV logger (--family mrv) is reached over Bluetooth LE only: start the "
        "program with QUILLMAR_BLE_LOOPBACK=127.0.0.1:<port>, and its scan finds \"MV2X- Loopback\"."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TCP port (default 3001)."),
                                        QStringLiteral("port"), QStringLiteral("3001"));
    const QCommandLineOption linesOption(QStringLiteral("lines"), QStringLiteral("Log lines; an MRV logger: readings a channel (default 500)."),
                                         QStringLiteral("count"), QStringLiteral("500"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Login password."),
                                            QStringLiteral("password"));
    const QCommandLineOption familyOption(QStringLiteral("family"), QStringLiteral("qv3 (default), kyrex, pexar, 3740 or mrv."),
                                          QStringLiteral("family"), QStringLiteral("qv3"));
    const QCommandLineOption upgradeOption(QStringLiteral("upgrade-dir"),
                                           QStringLiteral("Kyrex: receive upgrade files into this folder."),
                                           QStringLiteral("folder"));
    const QCommandLineOption qv3ImageOption(QStringLiteral("qv3-image"),
                                            QStringLiteral("QV3: take a firmware image the size of this file."),
                                            QStringLiteral("file"));
    const QCommandLineOption upgReplyOption(QStringLiteral("upg-reply"),
                                            QStringLiteral("QV3: the reply to \"!UPG\" (default empty)."),
                                            QStringLiteral("text"));
    const QCommandLineOption versionAfterOption(
        QStringLiteral("version-after"), QStringLiteral("QV3: the version reply after the image is flashed."),
        QStringLiteral("text"), QString::fromLatin1(TFakeQV3Upgrade::newVersionText()));
    const QCommandLineOption errorValueOption(QStringLiteral("error-every"),
                                              QStringLiteral("Every k-th log line holds the log error value."),
                                              QStringLiteral("k"), QStringLiteral("0"));
    const QCommandLineOption slowOption(QStringLiteral("slow"),
                                        QStringLiteral("Send the log in pieces of this many bytes, 50 ms apart."),
                                        QStringLiteral("bytes"), QStringLiteral("0"));
    const QCommandLineOption mrvVersionOption(QStringLiteral("mrv-version"),
                                              QStringLiteral("MRV: the firmware version (default 1.2.300)."),
                                              QStringLiteral("a.b.c"), QStringLiteral("1.2.300"));
    const QCommandLineOption mrvVersionAfterOption(
        QStringLiteral("mrv-version-after"),
        QStringLiteral("MRV: the firmware version after an image is flashed (default 1.3.100)."),
        QStringLiteral("a.b.c"), QStringLiteral("1.3.100"));
    const QCommandLineOption cutLogOption(QStringLiteral("cut-log-after"),
                                          QStringLiteral("Serve the first log whole; from the second log request on, "
                                                         "drop the link after this many bytes of the reply."),
                                          QStringLiteral("bytes"));
    const QCommandLineOption ignoreAbortOption(QStringLiteral("ignore-abort"),
                                               QStringLiteral("Keep sending a log after the program aborts it."));
    const QCommandLineOption nameOption(QStringLiteral("name"),
                                        QStringLiteral("QV3: the station name, kept and sent in Latin-1 "
                                                       "(default Weir 7)."),
                                        QStringLiteral("text"), QStringLiteral("Weir 7"));
    const QCommandLineOption mrvAfterImageOption(
        QStringLiteral("mrv-after-image"),
        QStringLiteral("MRV: after a firmware image: answer (\"OK\" after 200 ms, then restart; default), quick "
                       "(\"OK\" at once, then restart), restart (restart without a word), silent (no answer, no "
                       "flash) or gone (the logger stops for good)."),
        QStringLiteral("how"), QStringLiteral("answer"));
    const QCommandLineOption statusDelayOption(
        QStringLiteral("status-delay-ms"),
        QStringLiteral("Kyrex: answer \"!STATUS\" this many ms late (a slow status read to ask for things meanwhile)."),
        QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOption(statusDelayOption);
    parser.addOptions({portOption, linesOption, passwordOption, familyOption, upgradeOption, qv3ImageOption,
                       upgReplyOption, versionAfterOption, errorValueOption, slowOption, mrvVersionOption,
                       mrvVersionAfterOption, mrvAfterImageOption, ignoreAbortOption, nameOption,
                       cutLogOption});
    // MRV: how the logger takes a setup, to try a link lost on the way by hand.
    const QCommandLineOption mrvApplyOption(QStringLiteral("mrv-apply-ms"),
                                            QStringLiteral("MRV: ms the logger takes to apply a setup (default 0)."),
                                            QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption mrvSecretOption(
        QStringLiteral("mrv-secret"),
        QStringLiteral("MRV: SMS listening on, its password scrambled by the logger's own table; each upload "
                       "prints the password as the logger reads it."),
        QStringLiteral("password"));
    const QCommandLineOption mrvDumpOption(
        QStringLiteral("mrv-dump"),
        QStringLiteral("MRV: after each upload, write every parameter of the file the logger now holds to this "
                       "text file, one a line (and the file itself beside it, with \".bin\" appended)."),
        QStringLiteral("file"));
    const QCommandLineOption mrvRefuseOption(
        QStringLiteral("mrv-refuse"),
        QStringLiteral("MRV: refuse every uploaded setup with this report (e.g. \"ERROR: configuration refused\"), "
                       "followed by \"DONE\"; the logger keeps its setup."),
        QStringLiteral("report"));
    const QCommandLineOption mrvCorruptOption(QStringLiteral("mrv-corrupt-setup"),
                                              QStringLiteral("MRV: serve a setup file with one byte damaged (its CRC "
                                                             "fails)."));
    parser.addOption(mrvRefuseOption);
    parser.addOption(mrvCorruptOption);
    const QCommandLineOption modelOption(
        QStringLiteral("model"),
        QStringLiteral("QV3: the model its version reply names (default \"Quavon 3\"; \"Kyrex 500\" or \"Kyrex 100\" "
                       "to connect such a station)."),
        QStringLiteral("text"), QStringLiteral("Quavon 3"));
    const QCommandLineOption relayPortOption(
        QStringLiteral("relay-port"),
        QStringLiteral("Also a Rirovazide relay on 127.0.0.1 and this port, that echoes the login and lists the "
                       "station's name (start the program with QUILLMAR_RELAY=127.0.0.1:<port>)."),
        QStringLiteral("port"));
    const QCommandLineOption relayAccountOption(QStringLiteral("relay-account"),
                                                QStringLiteral("The relay's account (default field:field2025)."),
                                                QStringLiteral("user:password"), QStringLiteral("field:field2025"));
    const QCommandLineOption replyOption(
        QStringLiteral("reply"),
        QStringLiteral("QV3 or Kyrex: answer this command with this text, before anything else answers it; \\r, "
                       "\\n and \\t stand for CR, LF and tab (e.g. \"!QV2TEST=ERROR: Unknown command\\r\\n\"). "
                       "May be given more than once."),
        QStringLiteral("command=text"));
    parser.addOption(replyOption);
    parser.addOption(modelOption);
    parser.addOption(relayPortOption);
    parser.addOption(relayAccountOption);
    parser.addOption(mrvApplyOption);
    parser.addOption(mrvSecretOption);
    parser.addOption(mrvDumpOption);
    parser.process(app);

    TFakeStation station;
    if (!station.listen(quint16(parser.value(portOption).toUInt()))) {
        QTextStream(stderr) << "Cannot listen on 127.0.0.1:" << parser.value(portOption) << "\n";
        return 1;
    }
    if (parser.isSet(passwordOption))
        station.setLoginPassword(parser.value(passwordOption).toUtf8());
    station.setDefaultReply(TFakeStation::etx("\r\n"));
    // The replies given on the command line answer first, whatever the family's handlers would say.
    QMap<QByteArray, QByteArray> fixedReplies;
    for (const QString &given : parser.values(replyOption)) {
        const int eq = given.indexOf(QLatin1Char('='));
        if (eq < 1)
            continue;
        QString text = given.mid(eq + 1);
        text.replace(QLatin1String("\\r"), QLatin1String("\r")).replace(QLatin1String("\\n"), QLatin1String("\n"));
        text.replace(QLatin1String("\\t"), QLatin1String("\t"));
        fixedReplies.insert(given.left(eq).toLatin1(), text.toLatin1());
    }
    const auto answerFixedFirst = [&station, fixedReplies] {
        const TFakeStation::CommandHandler next = station.commandHandler();
        station.setCommandHandler([&station, fixedReplies, next](const QByteArray &command) {
            const auto it = fixedReplies.constFind(command);
            if (it != fixedReplies.constEnd()) {
                station.send(TFakeStation::etx(it.value()));
                return true;
            }
            return next && next(command);
        });
    };
    TFakeQV3Dialect::install(station);
    if (parser.isSet(modelOption))
        station.addReply("!VER", TFakeStation::etx(TFakeQV3Dialect::versionText().replace(
                                     "Quavon 3", parser.value(modelOption).toLatin1())));

    // The relay lists this station's name; the station behind it speaks the QV3 dialect.
    static std::unique_ptr<TFakeRelay> relay;
    if (parser.isSet(relayPortOption)) {
        relay = std::make_unique<TFakeRelay>();
        if (!relay->listen(quint16(parser.value(relayPortOption).toUInt()))) {
            QTextStream(stderr) << "Cannot listen on 127.0.0.1:" << parser.value(relayPortOption) << "\n";
            return 1;
        }
        const QString account = parser.value(relayAccountOption);
        relay->setAccount(account.section(QLatin1Char(':'), 0, 0).toUtf8(),
                          account.section(QLatin1Char(':'), 1).toUtf8());
        relay->setStationNames({parser.value(nameOption)});
        relay->setEcho(true);
        TFakeQV3Dialect::install(*relay->station());
        QTextStream(stdout) << "Fake Rirovazide relay on 127.0.0.1:" << relay->port() << "\n" << Qt::flush;
    }

    TFakeLogServer logs(&station);
    logs.log.lines = parser.value(linesOption).toInt();
    logs.log.start = QDateTime::currentDateTimeUtc().addSecs(-qint64(logs.log.lines) * logs.log.stepSecs);
    logs.log.errorValueEvery = parser.value(errorValueOption).toInt();
    logs.delivery.chunkBytes = parser.value(slowOption).toInt();
    logs.delivery.pieceDelayMs = 50;
    logs.delivery.ignoreAbort = parser.isSet(ignoreAbortOption);
    if (parser.isSet(cutLogOption)) {
        logs.delivery.cutAfter = parser.value(cutLogOption).toInt();
        logs.delivery.cutFrom = 2;
    }

    const QString family = parser.value(familyOption);
    if (family == QLatin1String("pexar") || family == QLatin1String("3740")) {
        static TFakePexarDialect pexar;
        if (family == QLatin1String("3740"))
            pexar.version = TFakePexarDialect::model3740VersionText();
        pexar.install(station);
        const TFakeStation::CommandHandler pexarHandler = station.commandHandler();
        station.setCommandHandler([pexarHandler](const QByteArray &command) {
            QTextStream(stdout) << "> " << command << "\n" << Qt::flush;
            return pexarHandler(command);
        });
        QTextStream(stdout) << "Fake Pexar station on 127.0.0.1:" << station.port() << "\n" << Qt::flush;
        return app.exec();
    }

    if (family == QLatin1String("mrv")) {
        static TFakeMrvDialect mrv;
        // "Dam 3" with one IP and one SMS transmission, so that transmit-now and the SMS test can be tried at once;
        // with SMS listening on when it keeps a secret. Fixed bytes written from the file format
        // (tests/files/mrv/makefakelogger.py), never by the program's encoder.
        mrv.setup = TFakeMrvDialect::setupFile(parser.isSet(mrvSecretOption) ? QStringLiteral("handrunlogger-sms.bin")
                                                                              : QStringLiteral("handrunlogger.bin"));
        if (parser.isSet(mrvSecretOption)) {
            // The file holds six bytes there, the length of a scrambled three-character password and its NUL.
            const QByteArray secret = mrv.scrambled(parser.value(mrvSecretOption).toLatin1().left(3) + '\0', 6);
            mrv.setup = TFakeMrvDialect::withTextPayload(mrv.setup, 280, 5, secret);
        }
        mrv.reportDelayMs = parser.value(mrvApplyOption).toInt();
        if (parser.isSet(mrvRefuseOption))
            mrv.report = parser.value(mrvRefuseOption).toLatin1() + "\r\n\r\nDONE\r\n";
        static const QString dumpPath = parser.value(mrvDumpOption);
        mrv.uploadTaken = [] {
            if (!dumpPath.isEmpty()) {
                QFile bin(dumpPath + QStringLiteral(".bin"));
                if (bin.open(QIODevice::WriteOnly))
                    bin.write(mrv.uploaded);
                QFile dump(dumpPath);
                if (dump.open(QIODevice::WriteOnly | QIODevice::Text))
                    dump.write(TFakeMrvConfig::parameterLines(mrv.uploaded).join(QLatin1Char('\n')).toUtf8()
                               + '\n');
            }
            const QByteArray secret = TFakeMrvDialect::textPayload(mrv.uploaded, 280, 5);
            const QByteArray read = mrv.descrambled(secret);
            QTextStream(stdout) << "  (file taken, " << mrv.uploaded.size() << " bytes";
            if (!secret.isEmpty())
                QTextStream(stdout) << "; SMS listening password as this logger reads it: \""
                                    << read.left(read.indexOf('\0')) << "\" from " << secret.toHex(' ');
            QTextStream(stdout) << ")\n" << Qt::flush;
        };
        mrv.setSystemInfo("version", parser.value(mrvVersionOption).toLatin1());
        mrv.flashedVersion = parser.value(mrvVersionAfterOption).toLatin1();
        mrv.flashDownMs = 8000;
        const QString afterImage = parser.value(mrvAfterImageOption);
        if (afterImage == QLatin1String("quick"))
            mrv.flashReplies = {TFakeMrvDialect::flashAnswer("OK\r\n", 0)};
        else if (afterImage == QLatin1String("restart"))
            mrv.afterImage = TFakeMrvDialect::AfterImage::SilentRestart;
        else if (afterImage == QLatin1String("silent"))
            mrv.flashReplies.clear();
        else if (afterImage == QLatin1String("gone"))
            mrv.afterImage = TFakeMrvDialect::AfterImage::Gone;
        // Its status and diagnosis report what its configuration holds now (transmissions, APN, roaming).
        mrv.reportsFromSetup = true;
        // Transmit now: a transmission that takes a few polls to end.
        mrv.ipcommResults = {"transmission in progress", "transmission in progress", "transmission trigger end: OK"};
        // The log is the logger's own: its station number and channels, up to now.
        const TFakeMrvConfig config = TFakeMrvConfig::read(mrv.setup);
        if (parser.isSet(mrvCorruptOption))
            mrv.setup[100] = char(mrv.setup.at(100) ^ 0x01); // in the header's filler: the file's CRC fails
        logs.mrv.stationId = QString::fromUtf8(config.stationNumber);
        logs.mrv.stationName = QString::fromUtf8(config.stationName);
        logs.mrv.channels.clear();
        for (const TFakeMrvConfig::Channel &c : config.channels) {
            logs.mrv.channels << QString::fromUtf8(c.number);
            logs.mrv.channelNames << QString::fromUtf8(c.name);
            logs.mrv.units << QString::fromUtf8(c.unit);
        }
        // --lines readings a channel, up to now.
        const int perChannel = qMax(1, logs.log.lines);
        logs.mrv.readings = perChannel * qMax(1, logs.mrv.channels.size());
        logs.mrv.start = QDateTime::currentDateTimeUtc().addSecs(-qint64(perChannel) * logs.mrv.stepSecs);
        const QString event = QStringLiteral("  <Event t=\"%1\" type=\"%2\">%3</Event>\n");
        const auto at = [&](qint64 secs) {
            return logs.mrv.start.addSecs(secs).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
        };
        logs.mrv.eventsDocument = ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EventList>\n"
                                   + event.arg(at(-300), QStringLiteral("PowerOn"), QStringLiteral("Power on"))
                                   + event.arg(at(perChannel * logs.mrv.stepSecs / 2), QStringLiteral("Door"),
                                               QStringLiteral("Opened"))
                                   + QStringLiteral("</EventList>\n")).toUtf8();
        mrv.install(station);
        const TFakeStation::CommandHandler mrvHandler = station.commandHandler();
        station.setCommandHandler([mrvHandler](const QByteArray &command) {
            QTextStream(stdout) << "> " << command << "\n" << Qt::flush;
            const bool taken = mrvHandler(command);
            if (command.startsWith("configuration upstream") || command.startsWith("!firmware"))
                QTextStream(stdout) << "  (taking the file)\n" << Qt::flush;
            return taken;
        });
        QTextStream(stdout) << "Fake MRV logger on 127.0.0.1:" << station.port()
                            << " (over Bluetooth LE: start the program with QUILLMAR_BLE_LOOPBACK=127.0.0.1:"
                            << station.port() << ", and its scan finds \"MV2X- Loopback\")\n"
                            << Qt::flush;
        return app.exec();
    }

    if (family == QLatin1String("kyrex")) {
        static TFakeKyrexDialect kyrex;
        kyrex.install(station);
        kyrex.shapeLog(logs.log);
        static std::unique_ptr<TFakeKyrexUpgrade> upgrade;
        if (parser.isSet(upgradeOption))
            upgrade = std::make_unique<TFakeKyrexUpgrade>(station, kyrex, parser.value(upgradeOption));
        const TFakeStation::CommandHandler kyrexHandler = station.commandHandler();
        const int statusDelayMs = parser.value(statusDelayOption).toInt();
        station.setCommandHandler([kyrexHandler, statusDelayMs](const QByteArray &command) {
            QTextStream(stdout) << "> " << command << "\n" << Qt::flush;
            if (command == "!STATUS" && statusDelayMs > 0) {
                QTimer::singleShot(statusDelayMs, [kyrexHandler, command] { kyrexHandler(command); });
                return true;
            }
            return kyrexHandler(command);
        });
        answerFixedFirst();
        QTextStream(stdout) << "Fake Kyrex station on 127.0.0.1:" << station.port() << "\n" << Qt::flush;
        return app.exec();
    }

    if (parser.isSet(qv3ImageOption)) {
        // The upgrade answers its own commands and hands every other one to the handlers before it.
        const TFakeStation::CommandHandler before = station.commandHandler();
        static std::unique_ptr<TFakeQV3Upgrade> qv3Upgrade;
        qv3Upgrade = std::make_unique<TFakeQV3Upgrade>(station);
        qv3Upgrade->imageSize = int(QFileInfo(parser.value(qv3ImageOption)).size());
        qv3Upgrade->upgReply = TFakeStation::etx(parser.value(upgReplyOption).toUtf8()
                                                 + (parser.isSet(upgReplyOption) ? "\r\n" : ""));
        qv3Upgrade->versionReplies = {TFakeStation::etx(parser.value(versionAfterOption).toUtf8() + "\r\n")};
        const TFakeStation::CommandHandler upgrade = station.commandHandler();
        station.setCommandHandler([upgrade, before](const QByteArray &command) {
            return upgrade(command) || (before && before(command));
        });
    }

    // The station's non-default setup: what it was sent, in the order first sent.
    QList<QByteArray> keys{"STATION NAME", "RECORDING", "M1 ACTIVE", "M1 LABEL", "M2 ACTIVE", "M2 LABEL",
                           "M3 ACTIVE", "M3 LABEL"};
    // The station keeps its name in Latin-1, as the loggers do.
    const QByteArray stationName = parser.value(nameOption).toLatin1();
    QMap<QByteArray, QByteArray> setup{{"STATION NAME", stationName}, {"RECORDING", "On"}, {"M1 ACTIVE", "On"},
                                       {"M1 LABEL", "Stage"}, {"M2 ACTIVE", "On"}, {"M2 LABEL", "Air Temp"},
                                       {"M3 ACTIVE", "On"}, {"M3 LABEL", "Battery"}};
    // The log carries the labels of the measurements the setup has on, as a station's log does.
    logs.log.labels = QStringList{QStringLiteral("Stage"), QStringLiteral("Air Temp"), QStringLiteral("Battery")};
    const auto setupText = [&] {
        QByteArray text;
        for (const QByteArray &key : keys)
            text += '!' + key + '=' + setup.value(key) + "\r\n";
        return text;
    };
    const TFakeStation::CommandHandler logHandler = station.commandHandler();
    station.setCommandHandler([&](const QByteArray &command) {
        QTextStream(stdout) << "> " << command << "\n" << Qt::flush;
        // Like a logger, it reports what its setup says: the status counts the measurements it has on, and the
        // current data and next times list them by their labels.
        if (command == "!STATUS") {
            const int active = TFakeQV3Dialect::activeMeasurements(setupText()).size();
            station.send(TFakeStation::etx(
                TFakeQV3Dialect::statusText(active).replace("Weir 7", setup.value("STATION NAME"))));
            return true;
        }
        if (command == "!LAST") {
            station.send(TFakeStation::etx(TFakeQV3Dialect::lastText(setupText())));
            return true;
        }
        if (command == "!NEXT") {
            station.send(TFakeStation::etx(TFakeQV3Dialect::nextText(setupText())));
            return true;
        }
        if (command == "!SETUP NONDEFAULT") {
            station.send(TFakeStation::etx(setupText()));
            return true;
        }
        if (command == "!SETUP DEFAULT") {
            keys.clear();
            setup.clear();
            station.send(TFakeStation::etx("\r\n"));
            return true;
        }
        const int eq = command.indexOf('=');
        if (command.startsWith('!') && eq > 1 && !command.startsWith("!LOGIN")) {
            const QByteArray key = command.mid(1, eq - 1);
            if (!setup.contains(key))
                keys << key;
            setup.insert(key, command.mid(eq + 1));
            station.send(TFakeStation::etx("\r\n"));
            return true;
        }
        return logHandler && logHandler(command);
    });
    // Station scripts: a loaded script is kept (and reported by "!SCRIPT DIR") and can be saved, tested and run.
    static TFakeScriptStation scripts(&station);
    static bool scriptSaved = true;
    const TFakeStation::CommandHandler setupHandler = station.commandHandler();
    station.setCommandHandler([&station, setupHandler](const QByteArray &command) {
        if (command == "!SCRIPT DIR") {
            station.send(TFakeStation::etx("Script.py," + QByteArray::number(scripts.script.size()) + ",0x"
                                           + QByteArray::number(crc32SignExtended(scripts.script), 16) + "\r\n"));
            return true;
        }
        if (command == "!SCRIPT ISSAVED") {
            station.send(TFakeStation::etx(scriptSaved ? "Yes\r\n" : "No\r\n"));
            return true;
        }
        if (command == "!SCRIPT TYPE") {
            station.send(TFakeStation::etx(scripts.script));
            return true;
        }
        if (command == "!SCRIPT LOAD")
            scriptSaved = false;
        if (command == "!SCRIPT SAVE")
            scriptSaved = true;
        return setupHandler && setupHandler(command);
    });
    station.addReply("!STATUS SCRIPT", TFakeStation::etx("Script running, no errors\r\n"));
    station.addReply("!SCRIPT TESTALL", TFakeStation::etx("All script tasks passed\r\n"));
    station.addPatternReply(QRegularExpression(QStringLiteral("^!SCRIPT TASK ")),
                            TFakeStation::etx("Script task passed\r\n"));
    station.addPatternReply(QRegularExpression(QStringLiteral("^!S\\d SCRIPTRUN$")),
                            TFakeStation::etx("Script task ran\r\n"));
    station.addReply("!GET DIAG", TFakeStation::etx("Resets: 3\r\nBattery: 12.9 V\r\n"));
    answerFixedFirst();
    QTextStream(stdout) << "Fake QV3 station on 127.0.0.1:" << station.port() << "\n" << Qt::flush;
    return app.exec();
}
