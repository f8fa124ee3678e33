/*
 * Puts together a rig, an MRV station with its page, and two transmission editors, then lets a
 * test start a transmission through the IP editor. The constructor works from the outside in:
 * station replies, transmissions in the setup, the fake platform, and the editors last.
 */
#include "tmrvtransmitbench.h"

#include "tfakeshareutils.h"

#include <QBluetoothAddress>

// rig is declared before mrv and view, so the application context exists when the page is made.
TMrvTransmitBench::TMrvTransmitBench(const QString &connectType, const QList<QByteArray> &txLines)
    : rig(QStringLiteral("Plovex lumeDax 1000"), connectType)
    , mrv(new TMrv)
    , view(std::make_unique<TDeviceView>(nullptr, mrv)) // the context owns the station
{
    rig.record.connectSettings.bleDevice = Device;
    // Keys count from one: txLines.at(0) answers as "TX1".
    for (int i = 0; i < txLines.size(); ++i)
        dialect.setSystemInfo("TX" + QByteArray::number(i + 1), txLines.at(i));
    dialect.install(rig.station);
    rig.io->addTerminator(dialect.terminator);
    mrv->workingSetup().createTransmission();
    mrv->workingSetup().createTransmission();
    mrv->workingSetup().createSmsTransmission();
    // Before the editors: each wait takes its platform service when it is made.
    TFakeShareUtils::install();
    ip = std::make_unique<TMrvIpTransmission>();
    sms = std::make_unique<TMrvSmsTransmission>();
    for (TMrvTransmissionEditor *e : {static_cast<TMrvTransmissionEditor *>(ip.get()),
                                      static_cast<TMrvTransmissionEditor *>(sms.get())}) {
        e->setCmdClient(rig.cmdClient);
        TMrvTransmitWait::Timings t;
        t.tickMs = TickMs;
        e->transmitWait().setTimings(t);
        e->transmitWait().setProgressFactory([](QQuickItem *page) { return new TProgressDlg(page); });
    }
    // Comes last, when the setup has its transmissions and both editors have their client and
    // timings.
    ip->onSetupLoaded();
    sms->onSetupLoaded();
}

TMrvTransmitBench::~TMrvTransmitBench()
{
    // The editors go before the fake platform service that their waits hold.
    ip.reset();
    sms.reset();
    TFakeShareUtils::uninstall();
    view.reset();
}

QBluetoothDeviceInfo TMrvTransmitBench::logger(const QString &name, const QString &address)
{
    return QBluetoothDeviceInfo(QBluetoothAddress(address), name, 0);
}

QList<bool> TMrvTransmitBench::sleepRequests(TMrvTransmissionEditor &editor)
{
    const auto *platform = qobject_cast<TFakeShareUtils *>(editor.transmitWait().shareUtils().platform());
    // The cast gives null when the platform is not the fake one.
    return platform ? platform->sleepRequests : QList<bool>{false, false, false}; // never what a test expects
}

void TMrvTransmitBench::transmit(int index, bool withData)
{
    ip->onSelectIpTransmission(index);
    // The answer must be scripted before checkTransmitNow() asks for confirmation.
    dlg.script({TScriptedMessageDlg::Accept});
    ip->checkTransmitNow(withData);
}
