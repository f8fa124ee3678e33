/*
 * Counts send requests and reports a result through a zero timer, so the signal arrives after the
 * caller has returned.
 */
#include "ttestmrvpage.h"

#include "tmrv.h"

#include <QTimer>

TTestMrvPage::TTestMrvPage(TMrv *station)
    : TDeviceView(nullptr, station)
{
    setObjectName(QStringLiteral("deviceView"));
}

void TTestMrvPage::checkInitiateSendSetup()
{
    ++sendRequests;
    // sendSucceeds is read when the timer fires, not when the send is requested.
    QTimer::singleShot(0, this, [this] { emit sendSetupComplete(sendSucceeds); });
}
