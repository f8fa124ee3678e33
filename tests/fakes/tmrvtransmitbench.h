#pragma once

#include "tdeviceview.h"
#include "tfakemrvdialect.h"
#include "tioclient.h"
#include "tlinkrig.h"
#include "tmrv.h"
#include "tmrviptransmission.h"
#include "tmrvschedulechoices.h"
#include "tmrvsetup.h"
#include "tmrvsmstransmission.h"
#include "tprogressdlg.h"
#include "tscriptedmessagedlg.h"

#include <QBluetoothDeviceInfo>

#include <memory>

// An MRV logger on the fake station, reached over TCP/IP or over "BLE" (bridged to the same fake station), with
// two IP transmissions and one SMS transmission, its device page, a scripted message dialog and both editors.
// The waits run with short ticks and make their dialog without a QML engine; over "BLE" the station record names
// the logger's device and the searches find what the test scripts; what each wait asks of the keep-awake is
// recorded.
struct TMrvTransmitBench
{
    static constexpr int TickMs = 40;
    static inline const QString Device = QStringLiteral("00:11:22:33:44:55;MV2X-0042");

    explicit TMrvTransmitBench(const QString &connectType = QStringLiteral("TCP/IP"),
                               const QList<QByteArray> &txLines = {});
    ~TMrvTransmitBench();

    // A logger as a search finds it.
    static QBluetoothDeviceInfo logger(const QString &name = QStringLiteral("MV2X-0042"),
                                       const QString &address = QStringLiteral("00:11:22:33:44:55"));

    // What the editor's wait asked of the platform's keep-awake, in order.
    static QList<bool> sleepRequests(TMrvTransmissionEditor &editor);

    // Accepts the confirmation and lets the IP editor send its command.
    void transmit(int index, bool withData);

    TMrvScheduleChoices schedule;
    TLinkRig rig;
    TFakeMrvDialect dialect;
    TMrv *mrv;
    std::unique_ptr<TDeviceView> view;
    TScriptedMessageDlg dlg;
    std::unique_ptr<TMrvIpTransmission> ip;
    std::unique_ptr<TMrvSmsTransmission> sms;
};
