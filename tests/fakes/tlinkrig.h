#pragma once

#include "tcmdclient.h"
#include "tfakestation.h"
#include "tstationsettings.h"
#include "ttestdatabases.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class TAppContext;
class TIOClient;
class TStation;

// What a page or dialog finds around it in the running program, for tests without a window: the fake station
// on loopback, the program's one link (installed as TIOClient::shared()), an application context, a stand-in
// main window (the first user-interface root) that holds the shared command client "cmdClient", and the current
// station record, whose type and connection the test chooses, and the program's databases. Command timings are shortened to test speed. One
// rig at a time; it uninstalls everything it installed when it goes. TToolRig adds the link's I/O history.
//
//   TLinkRig rig(QStringLiteral("Kyrex"));
//   rig.station.addReply("!TIME", TFakeStation::etx("2024/03/05 14:07:09\r\nOK\r\n"));
//   QVERIFY(rig.connectLink());
class TLinkRig : public QObject
{
    Q_OBJECT

public:
    explicit TLinkRig(const QString &stationType, const QString &connectType = QStringLiteral("TCP/IP"));
    ~TLinkRig() override;

    static TCmdClient::Timings fastTimings();

    void setStationType(const QString &stationType) { record.stationType = stationType; }
    // Opens the link through the command client (an empty command) and waits until it is up; false when it
    // did not come up. The command client's receivers are left empty.
    bool connectLink();
    // Closes the link and waits until it is down.
    bool disconnectLink();
    // The commands the fake station received, as texts, without the wake-ups ("!") and empty lines.
    QStringList commands() const;
    // The current station object (owned by the context from now on).
    void setStationObject(TStation *station);

    // The program's databases, as the running program has them; first made, last gone.
    TTestDatabases databases;
    TFakeStation station;
    TStationSettings record;
    std::unique_ptr<TIOClient> io;
    std::unique_ptr<TAppContext> context;
    std::unique_ptr<QObject> mainWindow;
    TCmdClient *cmdClient = nullptr; // child of mainWindow
};
