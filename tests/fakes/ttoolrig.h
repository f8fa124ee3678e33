#pragma once

#include "tlinkrig.h"

#include <QString>

#include <memory>

class TIOHistoryListModel;

// What a station tool finds around it in the running program, for tests without a window: the link rig
// (TLinkRig: the fake station, the program's one link, an application context, a stand-in main window with the
// shared command client "cmdClient", the current station record) and the link's I/O history.
//
//   TToolRig rig(QStringLiteral("Kyrex"));
//   rig.station.addReply("!TIME", TFakeStation::etx("2024/03/05 14:07:09\r\nOK\r\n"));
//   QVERIFY(rig.connectLink());
class TToolRig : public TLinkRig
{
    Q_OBJECT

public:
    explicit TToolRig(const QString &stationType, const QString &connectType = QStringLiteral("TCP/IP"));
    ~TToolRig() override;

    std::unique_ptr<TIOHistoryListModel> history;
};
