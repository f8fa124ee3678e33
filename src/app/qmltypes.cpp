/*
 * Makes the program's C++ classes known to the QML type system and sets the look in which
 * documents are drawn. registerQmlTypes does its work once in a process: it applies the style,
 * enters the classes one after another, and on the way gives two dialogs their link to a station
 * family. applyProgramStyle can also be called alone, as start-up does before it looks for script
 * mode. QML looks up imports and control style while it loads a document, which is why both
 * functions come before that.
 */
#include "qmltypes.h"

#include "tappcontext.h"
#include "tcmdclient.h"
#include "tconnectview.h"
#include "tdataview.h"
#include "tdiagnostics.h"
#include "tdownloadformatoptionsdlg.h"
#include "teventlog.h"
#include "tiohistorylistmodel.h"
#include "tkyrex.h"
#include "tkyrexdeviceview.h"
#include "tkyrexmeasurements.h"
#include "tkyrextelemetry.h"
#include "tkyrexupgrade.h"
#include "tlinegraph.h"
#include "tpexardeviceview.h"
#include "tkyrexdashboard.h"
#include "tkyrexdashboardlistmodel.h"
#include "tlivepoll.h"
#include "tlogfilesmodel.h"
#include "tmessagedlg.h"
#include "tmodemsettings.h"
#include "tlatlondlg.h"
#include "tmrvactionlistmodel.h"
#include "tmrvactionmgmtdlg.h"
#include "tmrvchannelslistmodel.h"
#include "tmrvdashboard.h"
#include "tmrvdashboardlistmodel.h"
#include "tmrvdashboardtxlistmodel.h"
#include "tmrvdeviceview.h"
#include "tmrvmeasurements.h"
#include "tmrvmeasurementslistmodel.h"
#include "tmrvmodemsettings.h"
#include "tmrvothersetup.h"
#include "tmrvpassworddlg.h"
#include "tmrvproxysettings.h"
#include "tmrvsetupstatusdlg.h"
#include "tmrvsetupstatuslistmodel.h"
#include "tmrvsmscommands.h"
#include "tmrvipserver.h"
#include "tmrviptransmission.h"
#include "tmrviptransmissionlistmodel.h"
#include "tmrvsmstransmission.h"
#include "tmrvsmstransmissionlistmodel.h"
#include "tprogressdlg.h"
#include "tsdi12.h"
#include "tsetclock.h"
#include "toptionsdlg.h"
#include "tqv3deviceview.h"
#include "tkyrexmeasurementslistmodel.h"
#include "tqv3measurements.h"
#include "tqv3measurementtxlistmodel.h"
#include "tkyrexsignalstrength.h"
#include "tqv3antennaaim.h"
#include "tqv3celldiags.h"
#include "tqv3dashboard.h"
#include "tqv3dashboardlistmodel.h"
#include "tqv3dashboardscripttasklistmodel.h"
#include "tqv3dashboardtxlistmodel.h"
#include "tqv3gps.h"
#include "tqv3iridiumdiags.h"
#include "tqv3quickstatus.h"
#include "tqv3scriptfunctionslistmodel.h"
#include "tqv3scriptmissingfunctionslistmodel.h"
#include "tqv3scripts.h"
#include "tqv3scriptslistmodel.h"
#include "tqv3telemetry.h"
#include "tqv3telemetrylistmodel.h"
#include "tkyqv3othersetup.h"
#include "tqv3gpvarsdlg.h"
#include "tqv3gpvarslistmodel.h"
#include "tqv3ipwhitelistdlg.h"
#include "tqv3ipwhitelistlistmodel.h"
#include "tqv3passworddlg.h"
#include "tkyrexpassworddlg.h"
#include "tqv3upgrade.h"
#include "tsensorselectmodel.h"
#include "tsetupsyncdlg.h"
#include "tsignalstrength.h"
#include "tshareutils.h"
#include "tstationsettingsmodel.h"
#include "ttabmgr.h"
#include "tterminal.h"
#include "ttransferdlg.h"
#include "txymodemsend.h"
#include "txymodemsenddlg.h"

#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml>

void registerQmlTypes()
{
    // QML registrations belong to the process and not to one engine, so a single pass serves every
    // engine made later. The plain flag has no locking; calls belong on one thread.
    static bool done = false;
    if (done)
        return;
    // Set before the work starts, so a call that comes back here during registration returns at
    // once instead of entering the classes a second time.
    done = true;
    // Wherever the program's documents are loaded (the program, a test that draws a screenshot), they are
    // drawn in the program's style.
    applyProgramStyle();
    // One line a class, in the order of the application's type list:
    qmlRegisterType<TCmdClient>("Quillmar.Types", 1, 0, "TCmdClient");
    // The class in angle brackets and the name in quotes are not compared by the compiler. A
    // document finds the class by the quoted name alone, so a mistyped string shows up only when a
    // document that uses it is loaded.
    qmlRegisterType<TModemSettings>("Quillmar.Types", 1, 0, "TModemSettings");
    qmlRegisterType<TMessageDlg>("Quillmar.Types", 1, 0, "TMessageDlg");
    qmlRegisterType<TOptionsDlg>("Quillmar.Types", 1, 0, "TOptionsDlg");
    qmlRegisterType<TShareUtils>("Quillmar.Types", 1, 0, "TShareUtils");
    // Start-up also makes one object of this class, declares it the global one and offers it to
    // documents as the context property "stationSettings". An element of this type written in a
    // document is a separate object with its own state, so documents that mean the shared table
    // must use the property.
    qmlRegisterType<TStationSettingsModel>("Quillmar.Types", 1, 0, "TStationSettingsModel");
    qmlRegisterType<TConnectView>("Quillmar.Types", 1, 0, "TConnectView");
    // This is not the class that writes the log: TApp holds a TEventLogWriter for that and passes
    // on its lineWritten signal.
    qmlRegisterType<TEventLog>("Quillmar.Types", 1, 0, "TEventLog");
    // As with the station table, start-up has its own object, the context property "sensorsModel",
    // and gives that one a source for the current station type. An element created in a document
    // does not get this source from start-up.
    qmlRegisterType<TSensorSelectModel>("Quillmar.Types", 1, 0, "TSensorSelectModel");
    qmlRegisterType<TIOHistoryListModel>("Quillmar.Types", 1, 0, "TIOHistoryListModel");
    qmlRegisterType<TTerminal>("Quillmar.Types", 1, 0, "TTerminal");
    qmlRegisterType<TDiagnostics>("Quillmar.Types", 1, 0, "TDiagnostics");
    qmlRegisterType<TSetClock>("Quillmar.Types", 1, 0, "TSetClock");
    qmlRegisterType<TSDI12>("Quillmar.Types", 1, 0, "TSDI12");
    qmlRegisterType<TXYModemSend>("Quillmar.Types", 1, 0, "TXYModemSend");
    qmlRegisterType<TXYModemSendDlg>("Quillmar.Types", 1, 0, "TXYModemSendDlg");
    qmlRegisterType<TTransferDlg>("Quillmar.Types", 1, 0, "TTransferDlg");
    qmlRegisterType<TProgressDlg>("Quillmar.Types", 1, 0, "TProgressDlg");
    qmlRegisterType<TTabMgr>("Quillmar.Types", 1, 0, "TTabMgr");
    // Registering a class constructs nothing; a constructor runs when a document creates the
    // element. The order of these plain registrations therefore has no effect on how they work.
    qmlRegisterType<TQV3Upgrade>("Quillmar.Types", 1, 0, "TQV3Upgrade");
    qmlRegisterType<TQV3DeviceView>("Quillmar.Types", 1, 0, "TQV3DeviceView");
    qmlRegisterType<TKyrexMeasurementsListModel>("Quillmar.Types", 1, 0, "TKyrexMeasurementsListModel");
    qmlRegisterType<TQV3Measurements>("Quillmar.Types", 1, 0, "TQV3Measurements");
    qmlRegisterType<TQV3MeasurementTxListModel>("Quillmar.Types", 1, 0, "TQV3MeasurementTxListModel");
    qmlRegisterType<TQV3Scripts>("Quillmar.Types", 1, 0, "TQV3Scripts");
    qmlRegisterType<TQV3ScriptsListModel>("Quillmar.Types", 1, 0, "TQV3ScriptsListModel");
    qmlRegisterType<TQV3ScriptFunctionsListModel>("Quillmar.Types", 1, 0, "TQV3ScriptFunctionsListModel");
    // The name differs from the registration above by one word, "Missing". Exchanging the two
    // would still compile, and documents would then get the wrong model.
    qmlRegisterType<TQV3ScriptMissingFunctionsListModel>("Quillmar.Types", 1, 0,
                                                         "TQV3ScriptMissingFunctionsListModel");
    qmlRegisterType<TQV3Telemetry>("Quillmar.Types", 1, 0, "TQV3Telemetry");
    qmlRegisterType<TQV3TelemetryListModel>("Quillmar.Types", 1, 0, "TQV3TelemetryListModel");
    qmlRegisterType<TSetupSyncDlg>("Quillmar.Types", 1, 0, "TSetupSyncDlg");
    qmlRegisterType<TDownloadFormatOptionsDlg>("Quillmar.Types", 1, 0, "TDownloadFormatOptionsDlg");
    qmlRegisterType<TLogFilesModel>("Quillmar.Types", 1, 0, "TLogFilesModel");
    qmlRegisterType<TKyrexDeviceView>("Quillmar.Types", 1, 0, "TKyrexDeviceView");
    qmlRegisterType<TKyrexUpgrade>("Quillmar.Types", 1, 0, "TKyrexUpgrade");
    qmlRegisterType<TKyrexTelemetry>("Quillmar.Types", 1, 0, "TKyrexTelemetry");
    qmlRegisterType<TLineGraph>("Quillmar.Types", 1, 0, "TLineGraph");
    qmlRegisterType<TDataView>("Quillmar.Types", 1, 0, "TDataView");
    // Uncreatable types can be named in a document, for example as the type of a property or to
    // reach their enums, but writing one as an element is an error that shows the given text. The
    // class needs no default constructor for this, unlike those passed to qmlRegisterType.
    qmlRegisterUncreatableType<TDataViewListModel>("Quillmar.Types", 1, 0, "TDataViewListModel",
                                                   QStringLiteral("The data tab owns its table models"));
    qmlRegisterUncreatableType<TEventsViewListModel>("Quillmar.Types", 1, 0, "TEventsViewListModel",
                                                     QStringLiteral("The data tab owns its table models"));
    qmlRegisterUncreatableType<TGroupedViewListModel>("Quillmar.Types", 1, 0, "TGroupedViewListModel",
                                                      QStringLiteral("The data tab owns its table models"));
    qmlRegisterType<TQV3Dashboard>("Quillmar.Types", 1, 0, "TQV3Dashboard");
    qmlRegisterType<TQV3DashboardListModel>("Quillmar.Types", 1, 0, "TQV3DashboardListModel");
    qmlRegisterType<TQV3DashboardTxListModel>("Quillmar.Types", 1, 0, "TQV3DashboardTxListModel");
    qmlRegisterType<TQV3DashboardScriptTaskListModel>("Quillmar.Types", 1, 0, "TQV3DashboardScriptTaskListModel");
    // Spelled with a small "v", unlike most of its neighbours. QML type names are case-sensitive,
    // so a document must write TQv3Gps exactly; TQV3Gps would not be found.
    qmlRegisterType<TQv3Gps>("Quillmar.Types", 1, 0, "TQv3Gps");
    qmlRegisterType<TQV3QuickStatus>("Quillmar.Types", 1, 0, "TQV3QuickStatus");
    qmlRegisterType<TSignalStrength>("Quillmar.Types", 1, 0, "TSignalStrength");
    qmlRegisterType<TQV3AntennaAim>("Quillmar.Types", 1, 0, "TQV3AntennaAim");
    // Another name with the small "v"; changing its case here means changing each document that
    // uses it.
    qmlRegisterType<TQv3IridiumDiags>("Quillmar.Types", 1, 0, "TQv3IridiumDiags");
    qmlRegisterType<TQV3CellDiags>("Quillmar.Types", 1, 0, "TQV3CellDiags");
    qmlRegisterType<TKyrexSignalStrength>("Quillmar.Types", 1, 0, "TKyrexSignalStrength");
    qmlRegisterType<TPexarDeviceView>("Quillmar.Types", 1, 0, "TPexarDeviceView");
    qmlRegisterType<TKyrexDashboard>("Quillmar.Types", 1, 0, "TKyrexDashboard");
    qmlRegisterType<TKyrexDashboardListModel>("Quillmar.Types", 1, 0, "TKyrexDashboardListModel");
    qmlRegisterType<TKyrexMeasurements>("Quillmar.Types", 1, 0, "TKyrexMeasurements");
    qmlRegisterType<TKYQV3OtherSetup>("Quillmar.Types", 1, 0, "TKYQV3OtherSetup");
    qmlRegisterType<TQV3IpWhitelistListModel>("Quillmar.Types", 1, 0, "TQV3IpWhitelistListModel");
    qmlRegisterType<TQV3IpWhitelistDlg>("Quillmar.Types", 1, 0, "TQV3IpWhitelistDlg");
    qmlRegisterType<TQV3GpVarsListModel>("Quillmar.Types", 1, 0, "TQV3GpVarsListModel");
    qmlRegisterType<TQV3GpVarsDlg>("Quillmar.Types", 1, 0, "TQV3GpVarsDlg");
    qmlRegisterType<TQV3PasswordDlg>("Quillmar.Types", 1, 0, "TQV3PasswordDlg");
    // The three-tier dialog serves newer older-Kyrex firmware too; it learns that firmware from the Kyrex station.
    TQV3PasswordDlg::setKyrexVersionSource([] {
        // Looked up anew at each call, because the station can change while the program runs and a
        // pointer kept from registration time would go stale. The lambda captures nothing, so it
        // stays valid for the whole process.
        TAppContext *context = TAppContext::instance();
        // The cast gives null both when no station is open and when the station belongs to another
        // family, so the two cases share one answer: the unknown version. A context that does not
        // exist yet ends the same way.
        auto *kyrex = context ? dynamic_cast<TKyrex *>(context->station()) : nullptr;
        return kyrex ? kyrex->mainVersion : TKyrex::kUnknownVersion;
    });
    // The Kyrex family has this password dialog besides the three-tier one above; which of them
    // opens is not decided by the registration.
    qmlRegisterType<TKyrexPasswordDlg>("Quillmar.Types", 1, 0, "TKyrexPasswordDlg");
    qmlRegisterType<TLivePoll>("Quillmar.Types", 1, 0, "TLivePoll");
    // The dialog serves the MRV channels too; the family tells it how to ask for one and read the answer.
    TMrvMeasurements::installLivePoll();
    qmlRegisterType<TMrvDeviceView>("Quillmar.Types", 1, 0, "TMrvDeviceView");
    qmlRegisterType<TMrvSetupStatusDlg>("Quillmar.Types", 1, 0, "TMrvSetupStatusDlg");
    qmlRegisterType<TMrvSetupStatusListModel>("Quillmar.Types", 1, 0, "TMrvSetupStatusListModel");
    qmlRegisterType<TMrvChannelsListModel>("Quillmar.Types", 1, 0, "TMrvChannelsListModel");
    qmlRegisterType<TMrvActionMgmtDlg>("Quillmar.Types", 1, 0, "TMrvActionMgmtDlg");
    // The one class registered under "Quillmar.Models", and the one whose QML name drops the
    // leading T. A document needs the import Quillmar.Models 1.0 and writes MrvActionListModel;
    // importing Quillmar.Types alone does not make it available.
    qmlRegisterType<TMrvActionListModel>("Quillmar.Models", 1, 0, "MrvActionListModel");
    qmlRegisterType<TMrvModemSettings>("Quillmar.Types", 1, 0, "TMrvModemSettings");
    // The static installLivePoll of this class has already been called above. It needs no object,
    // and this line concerns only creation from QML.
    qmlRegisterType<TMrvMeasurements>("Quillmar.Types", 1, 0, "TMrvMeasurements");
    qmlRegisterType<TMrvMeasurementsListModel>("Quillmar.Types", 1, 0, "TMrvMeasurementsListModel");
    qmlRegisterType<TMrvProxySettings>("Quillmar.Types", 1, 0, "TMrvProxySettings");
    qmlRegisterType<TMrvSmsCommands>("Quillmar.Types", 1, 0, "TMrvSmsCommands");
    qmlRegisterType<TMrvDashboard>("Quillmar.Types", 1, 0, "TMrvDashboard");
    qmlRegisterType<TMrvDashboardListModel>("Quillmar.Types", 1, 0, "TMrvDashboardListModel");
    qmlRegisterType<TMrvDashboardTxListModel>("Quillmar.Types", 1, 0, "TMrvDashboardTxListModel");
    qmlRegisterType<TMrvPasswordDlg>("Quillmar.Types", 1, 0, "TMrvPasswordDlg");
    qmlRegisterType<TMrvOtherSetup>("Quillmar.Types", 1, 0, "TMrvOtherSetup");
    qmlRegisterType<TLatLonDlg>("Quillmar.Types", 1, 0, "TLatLonDlg");
    qmlRegisterType<TMrvIpTransmission>("Quillmar.Types", 1, 0, "TMrvIpTransmission");
    qmlRegisterType<TMrvSmsTransmission>("Quillmar.Types", 1, 0, "TMrvSmsTransmission");
    qmlRegisterType<TMrvIpTransmissionListModel>("Quillmar.Types", 1, 0, "TMrvIpTransmissionListModel");
    qmlRegisterType<TMrvIpServer>("Quillmar.Types", 1, 0, "TMrvIpServer");
    qmlRegisterType<TMrvSmsTransmissionListModel>("Quillmar.Types", 1, 0, "TMrvSmsTransmissionListModel");
}

void applyProgramStyle()
{
    // Qt Quick Controls picks its style when the controls are first imported, and a later call has
    // no effect. Start-up reaches this line twice, once directly and once through
    // registerQmlTypes; the second call sets the same values again.
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    // This is the default for text items created afterwards. An item that sets its own renderType
    // keeps it.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}
