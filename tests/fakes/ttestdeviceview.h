#pragma once

#include "tdeviceview.h"

#include <QStringList>

class TTestStation;

// A device page for the test station family (TTestStation), standing in for a real family's page: it builds its
// station, lets a test complete it as QML would, and supplies the family parts the base leaves open:
// - the setup comparison after a setup check: when Quillmar's setup differs from the station's, it asks
//   "Quillmar's setup differs from the station's. Send Quillmar's setup to the station?" ("Yes" sends, "No" takes
//   the station's, "Cancel" leaves both);
// - the save question after a plain get: "Save received setup in Quillmar?" when the received setup differs;
// - the send: with the station's setup known, only the pending change lines, one command each; otherwise
//   "!SETUP DEFAULT" and every line of the full setup. A reply holding "ERROR" ends the send as failed;
// - a reboot after a send that changed "SERVER PORT".
class TTestDeviceView : public TDeviceView
{
    Q_OBJECT

public:
    explicit TTestDeviceView(QQuickItem *parent = nullptr, int measurementCount = 4);
    ~TTestDeviceView() override;

    TTestStation *testStation() const;
    // classBegin() and componentComplete(), as the QML engine calls them for a page document.
    void complete();
    bool isRebootRequired() override;

    // The setup lines the last send wrote, in order.
    QStringList sentLines;

public slots:
    void checkSyncReceivedSetup() override;
    void checkSaveReceivedSetup() override;
    void initiateSendSetup() override;
    void onSendLineComplete(QString reply);

private:
    void sendNextLine();
    QStringList m_toSend;
};
