#include "tmrvtransmissioneditor.h"

#include "apphelpers.h"
#include "tdeviceview.h"
#include "tmrv.h"
#include "tmrvchannelmodule.h"
#include "tmrvchannelslistmodel.h"
#include "tmrvintervaltable.h"
#include "tmrvschedulechoices.h"
#include "tmrvsetup.h"

#include <algorithm>

TMrvTransmissionEditor::TMrvTransmissionEditor(QQuickItem *parent)
    : QQuickItem(parent)
    , m_partners(parent)
{
    if (TDeviceView *view = m_partners.deviceView()) {
        connect(this, &TMrvTransmissionEditor::setupChanged, view,
                qOverload<bool>(&TDeviceView::onSetupChanged));
        connect(view, &TDeviceView::syncChanged, this, &TMrvTransmissionEditor::detailChanged);
    }
}

TMrvTransmissionEditor::~TMrvTransmissionEditor()
{
    // Made without a parent (QML may hold it); released once the editor is gone.
    if (m_channelModel)
        m_channelModel->deleteLater();
}

TMrvSetup *TMrvTransmissionEditor::setup() const
{
    return m_partners.station() ? &m_partners.station()->workingSetup() : nullptr;
}

QString TMrvTransmissionEditor::interval() const
{
    const Fields f = fields();
    return mrvScheduleChoices().text(f.interval ? *f.interval : DefaultInterval);
}

void TMrvTransmissionEditor::setInterval(const QString &text)
{
    const Fields f = fields();
    if (!f.interval)
        return;
    // A text the table lacks switches the transmission off (0, "Disabled"), as the table's lookup says.
    *f.interval = mrvScheduleChoices().seconds(text);
    commit();
    emit setupChanged(false);
}

QStringList TMrvTransmissionEditor::intervals() const
{
    return mrvScheduleChoices().texts();
}

bool TMrvTransmissionEditor::txEnabled() const
{
    return interval() != mrvScheduleChoices().text(TMrvScheduleChoices::kDisabled);
}

QString TMrvTransmissionEditor::offset() const
{
    const Fields f = fields();
    return msToTimeText(f.offset ? int(*f.offset) * 1000 : 0);
}

void TMrvTransmissionEditor::setOffset(const QString &text)
{
    const Fields f = fields();
    if (!f.offset)
        return;
    *f.offset = quint32(std::max(0, timeTextToMs(text)) / 1000);
    commit();
    emit detailChanged();
}

QStringList TMrvTransmissionEditor::limitIntervals() const
{
    return mrvLimitIntervals().texts();
}

QString TMrvTransmissionEditor::limitInterval(int slot) const
{
    const Fields f = fields();
    if (!f.limitIntervals)
        return mrvLimitIntervals().text(DefaultLimitInterval);
    return slot < f.limitIntervals->size() ? mrvLimitIntervals().text(f.limitIntervals->at(slot)) : QString();
}

void TMrvTransmissionEditor::setLimitInterval(int slot, const QString &text)
{
    const Fields f = fields();
    if (!f.limitIntervals)
        return;
    if (f.limitIntervals->size() <= slot)
        f.limitIntervals->resize(slot + 1);
    (*f.limitIntervals)[slot] = mrvLimitIntervals().seconds(text);
    commit();
}

QStringList TMrvTransmissionEditor::sensorDisplayNames() const
{
    QStringList names;
    if (const TMrvSetup *s = setup()) {
        for (const TMrvChannel *channel : s->channels) {
            const bool hasModule = std::any_of(channel->cbegin(), channel->cend(), [](const TMrvModule *m) {
                return dynamic_cast<const TMrvChannelModule *>(m) != nullptr;
            });
            names.append(hasModule ? TMrvSetup::channelName(*channel) + QLatin1Char('(')
                                         + TMrvSetup::channelNumber(*channel) + QLatin1Char(')')
                                   : QStringLiteral("Missing(?\?\?\?)"));
        }
    }
    return names;
}

TMrvChannelsListModel *TMrvTransmissionEditor::channelModel()
{
    if (!m_channelModel)
        m_channelModel = new TMrvChannelsListModel;
    return m_channelModel;
}

void TMrvTransmissionEditor::refreshChannelModel(bool bMeta)
{
    if (m_channelModel)
        m_channelModel->onSetupChanged(bMeta);
}

bool TMrvTransmissionEditor::connectedAndConfiguredForTransmit() const
{
    const TDeviceView *view = m_partners.deviceView();
    return m_currentIndex >= 0 && m_currentIndex < referenceCount() && view && view->ioConnected();
}

bool TMrvTransmissionEditor::getChannelEnabled(const QString &ID)
{
    return m_channels.isTicked(ID);
}

void TMrvTransmissionEditor::setChannelEnabled(const QString &ID, bool enabled)
{
    if (!m_channels.setTicked(ID, enabled))
        return;
    if (QString *sensors = fields().sensors)
        *sensors = m_channels.sensorsText();
    commit();
}

void TMrvTransmissionEditor::loadChannels()
{
    const Fields f = fields();
    const TMrvSetup *s = setup();
    if (!f.sensors || !s)
        return;
    QStringList numbers;
    for (const TMrvChannel *channel : s->channels)
        numbers.append(TMrvSetup::channelNumber(*channel));
    m_channels.load(*f.sensors, numbers);
}

bool TMrvTransmissionEditor::store(QString *field, const QString &text, TMrvTextRules::Chars chars, int maxLength,
                                   const QString &label)
{
    return TMrvEditorPartners::store(field, text, chars, maxLength, label, [this] { emit detailChanged(); });
}
