/*
 * Lets the settings page read and edit station-wide values directly in the working setup of the
 * current station. Getters fetch the System or time-sync module anew through station(), so they
 * follow a change of station. Setters check or normalize what was typed, write the field and call
 * changed(); where the stored text differs from the typed one, detailChanged() makes the page read
 * it back. A new station ID can first pass through a question, whose answer arrives later in a
 * slot. Changes made elsewhere come in through the signals of the device page, which the
 * constructor connects.
 */
#include "tmrvothersetup.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tdeviceview.h"
#include "tlatlondlg.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrveditorpartners.h"
#include "tmrvsystemmodule.h"
#include "tmrvtimesyncmodule.h"
#include "tnumberinput.h"
#include "tpagelookup.h"
#include "tstationsettingsmodel.h"

#include <QCoreApplication>
#include <QGeoCoordinate>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcMrvOtherSetup, "quillmar.mrv")

namespace {

// A page shown again refreshes its fields a moment later, once its tab has settled.
constexpr int kShowRefreshDelayMs = 100;

// Has to be as long as TMrvOtherSetup::MaxIdLength, since it is compared with a number already
// padded to that length.
const QLatin1String kAllZeroNumber("0000000000");

// The menu belongs to the device page, which translates its labels in its own context.
QString menuText(const char *text)
{
    // Context and disambiguation must be the ones the menu's own labels were translated with:
    // swapCorvane3MenuItem() finds its entry by the translated text.
    return QCoreApplication::translate("TDeviceView", text, "Menu item");
}

// The decimal-degree text to store for a typed one: read as every number field reads one (TNumberInput: "."
// or the comma of the program's language or the user's locale), "." as decimal point and as many decimals as
// typed. A value beyond -bound .. bound becomes the bound, and the user is told (field names the field). At the
// lower bound itself the text stays as typed only when keepLowerBound is true. A text that is no number is
// refused with its message (false).
bool boundedDegrees(const QString &typed, double bound, bool keepLowerBound, const QString &field, QString *stored)
{
    const TNumberInput number = TNumberInput::real(typed);
    // Comes before value() is read, so that a text that is no number ends here and *stored stays
    // untouched.
    if (refusedNumber(number))
        return false;
    const double value =
        *TMrvEditorPartners::withinRange(number.value(), -bound, bound, field, TMrvEditorPartners::Beyond::Clamp);
    // A bound is stored with one decimal: with a bound of 90, a typed 95 is clamped to 90 and
    // stored as "90.0". With keepLowerBound and a bound of 180, "-180" stays as typed, but -200 is
    // clamped to -180 and stored as "-180.0"; only the unclamped number tells these two apart.
    if (value >= bound) {
        *stored = QString::number(bound, 'f', 1);
    } else if (value == -bound && (!keepLowerBound || number.value() < -bound)) {
        *stored = QString::number(-bound, 'f', 1);
    } else {
        *stored = number.text();
    }
    return true;
}

// The pattern has to be anchored with ^ and $: match() looks for a hit anywhere in the text, so
// without the anchors one permitted character would let the whole text pass.
bool hasOnly(const QString &text, const QRegularExpression &pattern)
{
    return pattern.match(text).hasMatch();
}

} // namespace

bool TMrvOtherSetup::isStationNumberText(const QString &text)
{
    // An empty text and lower-case letters pass here; setStationNumber() pads with zeros and turns
    // the letters into capitals.
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Za-z()_-]{0,10}$"));
    return hasOnly(text, pattern);
}

bool TMrvOtherSetup::isStationNameText(const QString &text)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|&'");
    // The length counts blanks at either end, and trimming serves this test only: " A " is
    // accepted and keeps its blanks.
    if (text.size() > MaxNameLength || text.trimmed().isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || forbidden.contains(c))
            return false;
    }
    return true;
}

bool TMrvOtherSetup::isServerText(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9\\-._~:/?#\\[\\]@!$&'()*+,;=%]*$"));
    return hasOnly(text, pattern);
}

// The hours carry the sign, so the minutes are subtracted when the hours are negative: "-09:30"
// gives -9 * 60 - 30 = -570, and "+05:45" gives 5 * 60 + 45 = 345. *minutes is written only on
// success.
bool TMrvOtherSetup::parseTimezone(const QString &text, qint32 *minutes)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    bool hoursOk = false;
    bool minutesOk = false;
    const int h = parts.at(0).toInt(&hoursOk);
    const int m = parts.at(1).toInt(&minutesOk);
    if (!hoursOk || !minutesOk)
        return false;
    *minutes = h >= 0 ? h * 60 + m : h * 60 - m;
    return true;
}

TMrvOtherSetup::TMrvOtherSetup(QQuickItem *parent)
    : QQuickItem(parent)
    , m_deviceView(qobject_cast<TDeviceView *>(TPageLookup::deviceView(this)))
{
    // The entries must be spelled as mrvTimezoneText() writes them, because timezone() looks its
    // text up in this list by plain comparison. The page can replace the list through
    // setTimezones().
    m_timezones = QStringList{
        "-12:00", "-11:00", "-10:00", "-09:30", "-09:00", "-08:00", "-07:00", "-06:00", "-05:00", "-04:30",
        "-04:00", "-03:30", "-03:00", "-02:00", "-01:00", "+00:00", "+01:00", "+02:00", "+03:00", "+03:30",
        "+04:00", "+04:30", "+05:00", "+05:30", "+05:45", "+06:00", "+06:30", "+07:00", "+08:00", "+08:30",
        "+09:00", "+09:30", "+10:00", "+10:30", "+11:00", "+11:30", "+12:00", "+12:45", "+13:00", "+14:00"};

    connect(&m_locationService, &TLocationService::deviceLocationChanged, this,
            &TMrvOtherSetup::onDeviceLocationChanged);
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::ioConnectedChanged, this, &TMrvOtherSetup::ioConnectedChanged);
        // A setup received, loaded, imported or edited on another tab shows at once.
        connect(m_deviceView, &TDeviceView::setupChanged, this, &TMrvOtherSetup::onSetupChanged);
        connect(m_deviceView, &TDeviceView::setupLoaded, this, &TMrvOtherSetup::detailChanged);
    } else {
        qCDebug(lcMrvOtherSetup) << "Other setup: no device page \"deviceView\" found";
    }
}

TMrvOtherSetup::~TMrvOtherSetup() = default;

// Null when there is no application context, no current station or a station of another type.
// system() and timeSync() pass that null on, which is why their callers test the pointer first.
TMrv *TMrvOtherSetup::station()
{
    TAppContext *context = TAppContext::instance();
    return context ? dynamic_cast<TMrv *>(context->station()) : nullptr;
}

TMrvSystemModule *TMrvOtherSetup::system()
{
    TMrv *mrv = station();
    return mrv ? &mrv->workingSetup().system : nullptr;
}

TMrvTimeSyncModule *TMrvOtherSetup::timeSync()
{
    TMrv *mrv = station();
    return mrv ? &mrv->workingSetup().timeSync : nullptr;
}

// The comparison of the setups runs before syncChanged, so that whoever reacts to the signal finds
// its result.
void TMrvOtherSetup::changed()
{
    if (TMrv *mrv = station())
        mrv->checkSetupChanged();
    if (m_deviceView)
        emit m_deviceView->syncChanged();
}

void TMrvOtherSetup::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // The timer takes this item as its context, so nothing is emitted if the item is destroyed
    // within the delay.
    if (change == ItemVisibleHasChanged && value.boolValue)
        QTimer::singleShot(kShowRefreshDelayMs, this, &TMrvOtherSetup::detailChanged);
}

// ============================================================================================ station ID

QString TMrvOtherSetup::stationNumber() const
{
    const TMrvSystemModule *s = system();
    return s ? s->number : QString();
}

// Stores the ID in capitals, padded with zeros on the left: "ab12" becomes "000000AB12". An empty
// text or "0" would pad to all zeros and therefore leaves the current number in place.
void TMrvOtherSetup::setStationNumber(const QString &text)
{
    TMrvSystemModule *s = system();
    if (!s)
        return;
    if (!isStationNumberText(text)) {
        // Too long, or a character a station ID cannot have: told, the ID stays.
        qCDebug(lcMrvOtherSetup) << "Station ID refused:" << text;
        // Length is tested first, so a text that is both too long and holds a forbidden character
        // gets the length message.
        if (text.size() > MaxIdLength)
            TMrvEditorPartners::refuseLength(tr("Station ID"), MaxIdLength);
        else
            TMrvEditorPartners::refuse(tr("Station ID"));
        emit detailChanged();
        return;
    }
    QString number = text.toUpper().rightJustified(MaxIdLength, QLatin1Char('0'));
    // The logger takes no all-zero number: the current one stays.
    if (number == kAllZeroNumber)
        number = s->number;
    if (number != s->number) {
        s->number = number;
        changed();
        if (m_deviceView)
            emit m_deviceView->stationNameChanged();
    }
    // Also needed when nothing was written: a typed "0" has to give way to the stored number in
    // the field.
    if (number != text)
        emit detailChanged();
}

void TMrvOtherSetup::checkChangeStationId(const QString &text)
{
    if (text == stationNumber())
        return;
    QObject *corvane3 = TPageLookup::contextObject(QStringLiteral("corvane3"), this);
    // A missing object and a missing "pending" property both count as not pending, and the number
    // is then written without a question.
    if (!corvane3 || !corvane3->property("pending").toBool()) {
        setStationNumber(text);
        return;
    }
    // The desktop software handed this station over and waits for its setup under the old number.
    m_pendingStationNumber = text;
    // The answer comes back through a slot without arguments, so the typed text waits in
    // m_pendingStationNumber. "No" is wired to detailChanged(), which puts the stored number back
    // into the field.
    messageBox(tr("This change will break the link back to Corvane 3! Continue with change to Station ID?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(onConfirmStationIdChange()),
               this, SIGNAL(detailChanged()));
}

void TMrvOtherSetup::onConfirmStationIdChange()
{
    QObject *corvane3 = TPageLookup::contextObject(QStringLiteral("corvane3"), this);
    // Asked again because the state may have changed while the question was open.
    if (corvane3 && corvane3->property("pending").toBool())
        QMetaObject::invokeMethod(corvane3, "clearPending"); // logs "CV3 pending cleared"
    setStationNumber(m_pendingStationNumber);
    swapCorvane3MenuItem();
}

// Looks the entry up, removes it and inserts the new one at the index found before the removal,
// which keeps its position in the section. The menu's methods are called by name at run time, so a
// renamed method or changed argument types would not show up when compiling.
void TMrvOtherSetup::swapCorvane3MenuItem()
{
    QObject *menu = TPageLookup::contextObject(QStringLiteral("appMenu"), this);
    if (!menu)
        return;
    const QString section = menuText("Setup");
    int index = -1;
    QMetaObject::invokeMethod(menu, "findItem", Q_RETURN_ARG(int, index),
                              Q_ARG(QString, menuText("Update Setup in Corvane 3...")), Q_ARG(QString, section));
    // The index also stays -1 when findItem cannot be called; the menu is then left as it is.
    if (index < 0)
        return;
    bool removed = false;
    QMetaObject::invokeMethod(menu, "removeItem", Q_RETURN_ARG(bool, removed),
                              Q_ARG(QString, menuText("Update Setup in Corvane 3...")), Q_ARG(QString, section));
    QMetaObject::invokeMethod(menu, "insertItemAtIndex", Q_ARG(QString, menuText("Send Setup to Corvane 3...")),
                              Q_ARG(QString, section), Q_ARG(QString, QStringLiteral("qrc:/Images/CloudToIcon.png")),
                              Q_ARG(int, index));
}

// ============================================================================================ station name

QString TMrvOtherSetup::stationName() const
{
    const TMrvSystemModule *s = system();
    return s ? s->name : QString();
}

void TMrvOtherSetup::setStationName(const QString &name)
{
    TMrvSystemModule *s = system();
    // An unchanged name leaves before the check for taken names, so finishing the field without an
    // edit raises no message.
    if (!s || name == s->name)
        return;
    // Every stored station counts, the placeholder row included: the open station may keep its own name but
    // take no other station's, and no "New Station" in any language.
    TStationSettingsModel *model = TStationSettingsModel::global();
    if (model ? model->isNameTaken(name) : TStationSettings::isDefaultName(name)) {
        // The field goes back to the stored name before the message is shown.
        emit detailChanged();
        messageBox(tr("A station named \"%1\" already exists. Please name the station using a unique name.").arg(name),
                   TMessageDlg::WarningIcon, tr("OK"));
        return;
    }
    if (!isStationNameText(name)) {
        emit detailChanged();
        messageBox(tr("A station name must have 1 to %1 characters: letters A to Z, digits, blanks and signs "
                      "other than %2")
                       .arg(MaxNameLength)
                       .arg(QStringLiteral("\\ / : * ? \" < > | & '")),
                   TMessageDlg::WarningIcon, tr("OK"));
        return;
    }
    s->name = name;
    // A stored station follows at once (the model keeps its placeholder row's name its own); an unsaved one
    // takes the name when it is saved.
    if (model && model->currentStation().row >= 0)
        model->setName(name);
    changed();
    if (m_deviceView)
        emit m_deviceView->stationNameChanged();
}

bool TMrvOtherSetup::isStationPasswordProtected() const
{
    // A password of a single character counts as none, just like an empty one.
    const TMrvSystemModule *s = system();
    return s && s->password.size() > 1;
}

// ============================================================================================ location

void TMrvOtherSetup::setTimezones(const QStringList &list)
{
    if (list == m_timezones)
        return;
    m_timezones = list;
    emit detailChanged();
}

QString TMrvOtherSetup::timezone() const
{
    const TMrvSystemModule *s = system();
    if (!s)
        return QString();
    const QString text = mrvTimezoneText(s->timezone);
    // An unknown zone is only logged; its text is still returned, so the stored value is not
    // hidden.
    if (!m_timezones.contains(text))
        qCDebug(lcMrvOtherSetup) << "Timezone not found in list of known timezones" << text;
    return text;
}

void TMrvOtherSetup::setTimezone(const QString &text)
{
    TMrvSystemModule *s = system();
    qint32 minutes = 0;
    if (!s || !parseTimezone(text, &minutes) || minutes == s->timezone)
        return;
    s->timezone = minutes;
    changed();
}

bool TMrvOtherSetup::europeanDst() const
{
    const TMrvSystemModule *s = system();
    return s && s->europeanDst != 0;
}

void TMrvOtherSetup::setEuropeanDst(bool on)
{
    TMrvSystemModule *s = system();
    // Compares as on or off, not as numbers: a stored value other than 0 and 1 already counts as
    // on and is not rewritten to 1.
    if (!s || on == (s->europeanDst != 0))
        return;
    s->europeanDst = on ? 1 : 0;
    changed();
}

QString TMrvOtherSetup::latitude() const
{
    const TMrvSystemModule *s = system();
    return s ? s->latitudeText(true) : QString();
}

QString TMrvOtherSetup::longitude() const
{
    const TMrvSystemModule *s = system();
    return s ? s->longitudeText(true) : QString();
}

// Replaces one line of the position and carries the other over from the module. With a stored
// longitude of 11.25, typing the latitude "48.5" gives "11.25", a carriage return, then "48.5".
void TMrvOtherSetup::setPositionPart(const QString &text, bool latitude)
{
    TMrvSystemModule *s = system();
    if (!s)
        return;
    // The longitude may stand exactly at -180 as typed; every other value at or beyond a bound becomes it.
    QString stored;
    const double bound = latitude ? TLatLonDlg::MaxLatitude : TLatLonDlg::MaxLongitude;
    if (!boundedDegrees(text, bound, !latitude, latitude ? tr("Latitude") : tr("Longitude"), &stored)) {
        qCDebug(lcMrvOtherSetup) << (latitude ? "Latitude refused:" : "Longitude refused:") << text;
        emit detailChanged();
        return;
    }
    // The position text holds the longitude first; the other line stays as stored ("0.0" without two lines).
    const QString position = latitude ? s->longitudeText(false) + QLatin1Char('\r') + stored
                                      : stored + QLatin1Char('\r') + s->latitudeText(false);
    if (position != s->position) {
        s->position = position;
        changed();
    }
    // Shows the stored form when it differs from the typed one, for example after a value was
    // clamped or a decimal comma became a point.
    if (text != stored)
        emit detailChanged();
}

void TMrvOtherSetup::setLatitude(const QString &text)
{
    setPositionPart(text, true);
}

void TMrvOtherSetup::setLongitude(const QString &text)
{
    setPositionPart(text, false);
}

bool TMrvOtherSetup::locationServicesAvailable() const
{
    return m_locationService.coordinate().isValid();
}

void TMrvOtherSetup::onDeviceLocationChanged()
{
    emit deviceLocationChanged();
}

void TMrvOtherSetup::checkSetCurrentLocation()
{
    messageBox(tr("Set latitude and longitude using current location?"), TMessageDlg::WarningIcon, tr("Yes"),
               tr("No"), QString(), this, SLOT(setCurrentLocation()));
}

void TMrvOtherSetup::setCurrentLocation()
{
    const QGeoCoordinate here = m_locationService.coordinate();
    if (!here.isValid())
        return;
    // %L1 writes the number with up to eight significant digits in the default locale, so it may
    // hold a decimal comma; the setter reads it like typed text. Each call stores its own part and
    // keeps the other.
    setLatitude(QStringLiteral("%L1").arg(here.latitude(), 6, 'g', 8));
    setLongitude(QStringLiteral("%L1").arg(here.longitude(), 6, 'g', 8));
    emit detailChanged();
}

// ============================================================================================ UUIDs, time sync

QString TMrvOtherSetup::uuid(int index) const
{
    const TMrvSystemModule *s = system();
    // value() gives an empty text for an index outside the list, so a short list does no harm when
    // reading.
    return s ? s->uuids.value(index) : QString();
}

void TMrvOtherSetup::setUuid(int index, const QString &text)
{
    TMrvSystemModule *s = system();
    if (!s || index < 0 || index >= s->uuids.size())
        return;
    const QString uuid = normalizeUuid(text);
    // A null character in the result of normalizeUuid() is taken as the sign that the text was
    // refused.
    if (uuid.contains(QChar(0))) {
        qCDebug(lcMrvOtherSetup) << "UUID refused:" << text;
        emit detailChanged();
        return;
    }
    if (uuid != s->uuids.at(index)) {
        s->uuids[index] = uuid;
        changed();
    }
    // Lets the field show the normalized spelling even when the stored UUID did not change.
    if (uuid != text)
        emit detailChanged();
}

bool TMrvOtherSetup::tsActive() const
{
    const TMrvTimeSyncModule *t = timeSync();
    return t && t->enabled != 0;
}

void TMrvOtherSetup::setTsActive(bool on)
{
    TMrvTimeSyncModule *t = timeSync();
    if (!t)
        return;
    t->enabled = on ? 1 : 0;
    changed();
    emit detailChanged();
}

QString TMrvOtherSetup::serverAddress1() const
{
    const TMrvTimeSyncModule *t = timeSync();
    return t ? t->server1 : QString();
}

void TMrvOtherSetup::setServerAddress1(const QString &text)
{
    setServerAddress(&TMrvTimeSyncModule::server1, text);
}

QString TMrvOtherSetup::serverAddress2() const
{
    const TMrvTimeSyncModule *t = timeSync();
    return t ? t->server2 : QString();
}

void TMrvOtherSetup::setServerAddress2(const QString &text)
{
    setServerAddress(&TMrvTimeSyncModule::server2, text);
}

// Serves both server fields through a pointer to member, so they share one check and one message.
// An empty text passes isServerText() and clears the entry.
void TMrvOtherSetup::setServerAddress(QString TMrvTimeSyncModule::*field, const QString &text)
{
    TMrvTimeSyncModule *t = timeSync();
    if (!t)
        return;
    if (!isServerText(text)) {
        qCDebug(lcMrvOtherSetup) << "Time server refused:" << text;
        TMrvEditorPartners::refuse(tr("Time server"));
        emit detailChanged();
        return;
    }
    t->*field = text;
    changed();
}

// ============================================================================================ page

bool TMrvOtherSetup::isIOConnected() const
{
    return m_deviceView && m_deviceView->ioConnected();
}

void TMrvOtherSetup::showSetClockDlg()
{
    if (m_deviceView)
        emit m_deviceView->showSetClockDlg();
}

void TMrvOtherSetup::onSetupChanged(bool bMeta)
{
    Q_UNUSED(bMeta)
    emit detailChanged();
}
