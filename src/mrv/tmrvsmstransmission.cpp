/*
 * Edits the selected SMS transmission of the working setup and runs the SMS test. The selection is
 * m_currentIndex; tx() turns it into the module that the phone number, message count and protocol
 * accessors read and write in place, and an edit ends in commit(). Signals of the device view move
 * or keep the selection when the setup is loaded or changed. The test runs from startTest() over
 * checkTransmitNow() to initiateTransmitNow(), and ends in onGetTransmitNowResult() once the
 * logger has answered again.
 */
#include "tmrvsmstransmission.h"

#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvsetup.h"
#include "tmrvsmstxmodule.h"

#include <algorithm>

TMrvSmsTransmission::TMrvSmsTransmission(QQuickItem *parent)
    : TMrvTransmissionEditor(parent)
{
    // Without a device view nothing is connected, so the selection then moves only through direct
    // calls of the slots. qOverload is needed because onSetupChanged also exists without a
    // parameter.
    if (TDeviceView *view = m_partners.deviceView()) {
        connect(view, &TDeviceView::setupLoaded, this, &TMrvSmsTransmission::onSetupLoaded);
        connect(view, &TDeviceView::setupChanged, this, qOverload<bool>(&TMrvSmsTransmission::onSetupChanged));
        // The protocol choice follows the logger's firmware.
        connect(view, &TDeviceView::versionChanged, this, &TMrvSmsTransmission::detailChanged);
    }
}

int TMrvSmsTransmission::count() const
{
    const TMrvSetup *s = setup();
    return s ? s->smsTransmissions.size() : 0;
}

int TMrvSmsTransmission::referenceCount() const
{
    return m_partners.station() ? m_partners.station()->referenceSetup().smsTransmissions.size() : 0;
}

// Null without a selection, so callers test the result first. The pointer belongs to the setup and
// is fetched anew for each access, because the list can change between two calls.
TMrvSmsTxModule *TMrvSmsTransmission::tx() const
{
    return hasSelection() ? setup()->smsTransmissions.at(m_currentIndex) : nullptr;
}

TMrvTransmissionEditor::Fields TMrvSmsTransmission::fields() const
{
    TMrvSmsTxModule *t = tx();
    if (!t)
        return {};
    // Hands out addresses inside the module, so what is written through them lands directly in the
    // setup. They are valid only as long as the module is.
    return {&t->interval, &t->offset, &t->limitIntervals, &t->sensors};
}

void TMrvSmsTransmission::onSetupLoaded()
{
    // A newly loaded setup starts at its first transmission, whatever was selected before; -1
    // stands for an empty list.
    if (count() == 0)
        m_currentIndex = -1;
    else
        onSelectSmsTransmission(0);
    emit detailChanged();
}

// Keeps the selection while it still fits the list. With two rows left, index 1 stays, while index
// 2 falls back to 0, the first row and not the nearest one.
void TMrvSmsTransmission::onSetupChanged(bool bMeta)
{
    const int n = count();
    if (n == 0)
        m_currentIndex = -1;
    else if (m_currentIndex < 0 || m_currentIndex >= n)
        m_currentIndex = 0;
    channelModel();
    refreshChannelModel(bMeta);
    // Selecting the same index again reloads the channels and tells the page; with -1 only the
    // page is told.
    onSelectSmsTransmission(m_currentIndex);
}

void TMrvSmsTransmission::onSelectSmsTransmission(int index)
{
    m_currentIndex = index;
    if (hasSelection())
        loadChannels();
    emit detailChanged();
}

QString TMrvSmsTransmission::phoneNumber1() const
{
    const TMrvSmsTxModule *t = tx();
    return t ? t->phoneNumber1 : QString();
}

void TMrvSmsTransmission::setPhoneNumber1(const QString &number)
{
    setPhoneNumber(&TMrvSmsTxModule::phoneNumber1, number, tr("Phone number 1"));
}

QString TMrvSmsTransmission::phoneNumber2() const
{
    const TMrvSmsTxModule *t = tx();
    return t ? t->phoneNumber2 : QString();
}

void TMrvSmsTransmission::setPhoneNumber2(const QString &number)
{
    setPhoneNumber(&TMrvSmsTxModule::phoneNumber2, number, tr("Phone number 2"));
}

// Serves both numbers through the member pointer. When store() returns false the setup counts as
// unedited: no commit and no signal.
void TMrvSmsTransmission::setPhoneNumber(QString TMrvSmsTxModule::*field, const QString &number,
                                         const QString &label)
{
    TMrvSmsTxModule *t = tx();
    if (!t || !store(&(t->*field), number, TMrvTextRules::Chars::PhoneNumber, MaxPhoneNumberLen, label))
        return;
    commit();
    // The list row shows the numbers.
    emit setupChanged(false);
}

int TMrvSmsTransmission::maxSMS() const
{
    const TMrvSmsTxModule *t = tx();
    // The module keeps the count minus 1, so a stored 9 is shown as 10. Without a selection the
    // result is 0, which lies outside the 1 to 10 of a real count.
    return t ? int(t->maxMessageCount) + 1 : 0;
}

void TMrvSmsTransmission::setMaxSMS(int count)
{
    TMrvSmsTxModule *t = tx();
    if (!t)
        return;
    // Clamping before the subtraction keeps the unsigned field from wrapping: a count of 0 becomes
    // 1 and is stored as 0, a count of 25 becomes 10 and is stored as 9.
    const int clamped = std::clamp(count, 1, MaxMessages);
    t->maxMessageCount = quint32(clamped - 1);
    // The field shows the clamped value, not what was typed.
    if (clamped != count)
        emit detailChanged();
    commit();
}

void TMrvSmsTransmission::enterMaxSMS(const QString &text)
{
    if (!tx())
        return;
    // The logger keeps 1 to 10 messages: a count beyond becomes the bound, and the user is told.
    const std::optional<qint64> count = TMrvEditorPartners::takeWhole(text, 1, MaxMessages, tr("Max. message count"),
                                                                      TMrvEditorPartners::Beyond::Clamp);
    emit detailChanged(); // the field shows the kept, or the clamped, count
    if (count)
        setMaxSMS(int(*count));
}

QStringList TMrvSmsTransmission::protocols() const
{
    // The order must match the positions in TMrvSmsTxModule's protocol table, since protocol() and
    // setProtocol() exchange positions of this list and not protocol codes.
    return {tr("Plovex Binary"), tr("Plovex Text")};
}

int TMrvSmsTransmission::protocol() const
{
    const TMrvSmsTxModule *t = tx();
    return t ? TMrvSmsTxModule::uiIndexFromProtocol(t->protocol) : 0;
}

void TMrvSmsTransmission::setProtocol(int position)
{
    TMrvSmsTxModule *t = tx();
    if (!t)
        return;
    t->protocol = TMrvSmsTxModule::protocolFromUiIndex(position);
    commit();
}

bool TMrvSmsTransmission::supportsPlovexText() const
{
    return m_partners.firmwareAfter(LastVersionWithoutText);
}

void TMrvSmsTransmission::setTestPhoneNumber(const QString &number)
{
    store(&m_testPhoneNumber, number, TMrvTextRules::Chars::PhoneNumber, MaxPhoneNumberLen, tr("Phone number"));
}

void TMrvSmsTransmission::startTest(const QString &number)
{
    // Only a refused number stops the test. Any other outcome goes on, so a test can be repeated
    // with the number already held.
    if (TMrvEditorPartners::take(&m_testPhoneNumber, number, TMrvTextRules::Chars::PhoneNumber, MaxPhoneNumberLen,
                                 tr("Phone number"))
        == TMrvEditorPartners::Taken::Refused)
        return;
    checkTransmitNow();
}

// ---- SMS test -------------------------------------------------------------------------------------------------

void TMrvSmsTransmission::checkTransmitNow()
{
    // An empty question means there is nothing to confirm. Otherwise the test starts from the Yes
    // callback, and the number sent is the one held at that moment.
    const QString question = transmitNowQuestion();
    if (question.isEmpty()) {
        initiateTransmitNow();
        return;
    }
    messageBox(question, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), [this] { initiateTransmitNow(); }, [] {});
}

void TMrvSmsTransmission::initiateTransmitNow()
{
    // With the test number "+123" the logger gets "!communication sms start +123". The slot is
    // named by text, so a wrong name or signature shows up only at run time.
    send(QStringLiteral("!communication sms start ") + m_testPhoneNumber, SLOT(onTransmitNowComplete(QString)));
}

void TMrvSmsTransmission::initiateGetTransmitNowResult()
{
    // The logger answers an empty command once it is free again; there is no result command for a message.
    sendResultRequest(QString(), SLOT(onGetTransmitNowResult(QString)));
}

void TMrvSmsTransmission::onGetTransmitNowResult(QString result)
{
    // The command client and the wait are released before the answer is judged, so a refusal ends
    // the wait just as an acceptance does.
    releaseCmdClient();
    if (TMrvTransmitWait::isBleLink())
        m_wait.restoreSetupReceived();
    endWaitForTransmitToComplete();
    if (showRefusal(result))
        return;
    // The answer tells that the logger is free again, not that a message went out.
    messageBox(tr("The station accepted the SMS test."), TMessageDlg::InformationIcon, tr("OK"));
}
