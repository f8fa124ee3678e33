/*
 * Backs the editor page for the setup's IP transmissions: it exposes the selected transmission's
 * fields as properties, writes edits back, and runs the status and transmit commands. Getters
 * fetch the module anew through tx() and fall back to a default without a selection; setters go
 * through storeNumber() or storeText(), or compare for themselves, and end in commit(). Commands
 * are sent with a completion slot, which releases the command client before it uses the reply.
 * m_currentIndex ties it together: it picks the module, the status text and the backup role.
 */
#include "tmrviptransmission.h"

#include "apphelpers.h"
#include "mrvtexts.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvchannelslistmodel.h"
#include "tmrvformattemplates.h"
#include "tmrvsetup.h"
#include "tmrvtxmodule.h"
#include "ttxstatus.h"

#include <QLocale>
#include <QLoggingCategory>

// Shares its category name with other module code, so one logging rule switches them together.
Q_LOGGING_CATEGORY(lcMrvIpTx, "quillmar.mrv")

namespace {

using Chars = TMrvTextRules::Chars;

// The logger's placeholders for the optional CSV column. Each has a short form, which this editor
// writes, and a long form with a range, which it only recognises.
const QString kStationTemplate = QStringLiteral("<station>");
const QString kStationTemplateLong = QStringLiteral("<station(1,8)>");
const QString kUuidTemplate = QStringLiteral("<uuid>");
const QString kUuidTemplateLong = QStringLiteral("<uuid(1,64)>");
const QString kStationId = QStringLiteral("Station ID");
const QString kUuid = QStringLiteral("UUID");

} // namespace

TMrvIpTransmission::TMrvIpTransmission(QQuickItem *parent)
    : TMrvTransmissionEditor(parent)
{
    // Without a device view no signal is connected, and the object then changes only through
    // direct calls.
    if (TDeviceView *view = m_partners.deviceView()) {
        connect(view, &TDeviceView::setupLoaded, this, &TMrvIpTransmission::onSetupLoaded);
        // The slot name is overloaded, so qOverload picks the version that takes the bool.
        connect(view, &TDeviceView::setupChanged, this, qOverload<bool>(&TMrvIpTransmission::onSetupChanged));
        connect(view, &TDeviceView::clearAllStatus, this, &TMrvIpTransmission::onClearAllStatus);
        connect(view, &TDeviceView::sendSetupComplete, this, &TMrvIpTransmission::onSendSetupComplete);
        // A connect (or a reconnect) that ends in step with the logger shows the selected transmission's status
        // as a selection would; queued, so that what else the end of the sequence starts goes first.
        connect(view, &TDeviceView::connectSequenceChanged, this, &TMrvIpTransmission::onConnectSequenceChanged,
                Qt::QueuedConnection);
        // The format list and the CSV options follow the logger's firmware.
        connect(view, &TDeviceView::versionChanged, this, &TMrvIpTransmission::detailChanged);
    }
}

int TMrvIpTransmission::count() const
{
    const TMrvSetup *s = setup();
    return s ? s->transmissions.size() : 0;
}

// Counts the transmissions in the setup known from the logger, which can be fewer than count()
// while an added one has not been sent.
int TMrvIpTransmission::referenceCount() const
{
    return m_partners.station() ? m_partners.station()->referenceSetup().transmissions.size() : 0;
}

// The pointer belongs to the setup's list. Fetch it again after anything that can replace the
// setup, rather than keeping it.
TMrvTxModule *TMrvIpTransmission::tx() const
{
    return hasSelection() ? setup()->transmissions.at(m_currentIndex) : nullptr;
}

// Hands the base editor the addresses of the selected transmission's own fields, so its edits land
// directly in the setup. Without a selection the set is empty.
TMrvTransmissionEditor::Fields TMrvIpTransmission::fields() const
{
    TMrvTxModule *t = tx();
    if (!t)
        return {};
    return {&t->interval, &t->offset, &t->limitIntervals, &t->sensors};
}

// A null field means nothing is selected. An equal value returns before commit(), so a control
// that writes back what it was just given does not count as an edit.
void TMrvIpTransmission::storeNumber(quint32 *field, quint32 value)
{
    if (!field || *field == value)
        return;
    *field = value;
    commit();
}

void TMrvIpTransmission::storeText(QString *field, const QString &text, int maxLength, const QString &label)
{
    // store() applies the character rule and the length limit, and only its true result leads to a
    // commit.
    if (field && store(field, text, Chars::SingleLine, maxLength, label))
        commit();
}

// ---- Selection ------------------------------------------------------------------------------------------------

void TMrvIpTransmission::onSetupChanged(bool bMeta)
{
    // The index is brought into range before anything uses it. With index 1 and a list cut to one
    // entry it becomes 0; with an empty list it becomes -1; a valid index stays, so an edit does
    // not move the selection.
    const int n = count();
    if (n == 0)
        m_currentIndex = -1;
    else if (m_currentIndex < 0 || m_currentIndex >= n)
        m_currentIndex = 0;
    refreshChannelModel(bMeta);
    // The same transmission again: its status is read on a selection by the user and after a send, not on every
    // edit (an edit announces itself before the station has compared its setups).
    selectTransmission(m_currentIndex);
    // Both texts go, not only the selected one, since either may describe a transmission of the
    // previous setup. The signal is sent again because the selection above announced itself while
    // the old texts were still there.
    m_statusTexts[0].clear();
    m_statusTexts[1].clear();
    emit detailChanged();
}

// The user's way of selecting: unlike selectTransmission() alone, it also asks the logger for the
// status.
void TMrvIpTransmission::onSelectIpTransmission(int index)
{
    selectTransmission(index);
    readStatusWhenReadable();
}

void TMrvIpTransmission::selectTransmission(int index)
{
    m_currentIndex = index;
    // The index may be -1 here, in which case there are no channels to load, but the page must
    // still be told.
    if (hasSelection())
        loadChannels();
    emit detailChanged();
}

bool TMrvIpTransmission::statusReadable()
{
    // The logger knows the transmission at this position, the page is in step with it, and no other exchange is
    // under way (a new command would cut it off).
    const TDeviceView *view = m_partners.deviceView();
    const TCmdClient *client = cmdClient();
    // With two transmissions in the setup but one in the logger's, index 1 is not readable until
    // the setup has been sent. A missing command client counts as idle.
    return m_currentIndex >= 0 && m_currentIndex < referenceCount() && view && view->inSync()
        && !view->inConnectSequence() && (!client || client->isLinkIdle());
}

void TMrvIpTransmission::readStatusWhenReadable()
{
    // A text that is already there is kept, so going back and forth between transmissions does not
    // repeat the command.
    if (!hasSelection() || !status().isEmpty())
        return;
    if (statusReadable()) {
        initiateGetTransmissionStatus();
        return;
    }
    TCmdClient *client = cmdClient();
    // If the link is idle, something else made the status unreadable, such as a page out of step,
    // and waiting for idle would not help. The flag keeps several quick selections from queueing
    // several reads.
    if (!client || client->isLinkIdle() || m_statusReadQueued)
        return;
    // Skipped only because the link is busy: the read comes back once it is idle (still wanted then).
    m_statusReadQueued = true;
    // No index is captured: when the link falls idle, the checks run again for whatever is
    // selected then. The flag is lowered first so that the new attempt can queue again if the link
    // is already busy, and the second callback lowers it too, or no later read could be queued.
    client->whenIdle(this, [this] {
        m_statusReadQueued = false;
        readStatusWhenReadable();
    }, [this] { m_statusReadQueued = false; });
}

void TMrvIpTransmission::onConnectSequenceChanged()
{
    // The signal comes at the start of a sequence as well as at its end; only the end is of use
    // here.
    const TDeviceView *view = m_partners.deviceView();
    if (view && !view->inConnectSequence())
        readStatusWhenReadable();
}

void TMrvIpTransmission::onSendSetupComplete(bool success)
{
    // The status read that ends every send has just brought the logger's transmission lines.
    if (!success || !hasSelection() || m_currentIndex > 1)
        return;
    const TDeviceView *view = m_partners.deviceView();
    const TMrv *mrv = m_partners.station();
    const QList<TTxStatus> lines = mrv ? mrv->ipTxStatus() : QList<TTxStatus>();
    // The reference count and the number of status lines are checked separately, because the reply
    // may hold fewer lines than the setup has transmissions.
    if (!view || !view->inSync() || !mrv || m_currentIndex >= referenceCount() || m_currentIndex >= lines.size())
        return;
    m_statusTexts[m_currentIndex] = txStatusText(lines.at(m_currentIndex));
    emit detailChanged();
}

void TMrvIpTransmission::onClearAllStatus()
{
    m_statusTexts[0].clear();
    m_statusTexts[1].clear();
    emit detailChanged();
}

// ---- Schedule and content -------------------------------------------------------------------------------------

QString TMrvIpTransmission::name() const
{
    const TMrvTxModule *t = tx();
    return t ? t->name : QString();
}

void TMrvIpTransmission::setName(const QString &name)
{
    TMrvTxModule *t = tx();
    // The name is stored first, so that whoever reads it on the signal below already gets the new
    // one.
    if (!t || !store(&t->name, name, Chars::Printable, MaxNameLen, tr("Name")))
        return;
    // The list row shows the name.
    emit setupChanged(false);
    commit();
}

uint TMrvIpTransmission::index() const
{
    const TMrvTxModule *t = tx();
    return t ? t->index : 1;
}

void TMrvIpTransmission::setIndex(uint index)
{
    TMrvTxModule *t = tx();
    if (!t)
        return;
    // Only 1 and 2 are accepted. For any other number nothing is stored, and the signal makes the
    // page read the kept value again.
    if (index == 1 || index == 2) {
        t->index = index;
        commit();
    } else {
        emit detailChanged();
    }
}

uint TMrvIpTransmission::serverRetries() const
{
    const TMrvTxModule *t = tx();
    return t ? t->serverRetries : 1;
}

void TMrvIpTransmission::setServerRetries(uint retries)
{
    TMrvTxModule *t = tx();
    // The null pointer stands for "no selection" and storeNumber() ignores it; the other numeric
    // setters do the same.
    storeNumber(t ? &t->serverRetries : nullptr, retries);
}

uint TMrvIpTransmission::connectionRetries() const
{
    const TMrvTxModule *t = tx();
    return t ? t->connectionRetries : 1;
}

void TMrvIpTransmission::setConnectionRetries(uint retries)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->connectionRetries : nullptr, retries);
}

QString TMrvIpTransmission::sensors() const
{
    const TMrvTxModule *t = tx();
    return t ? t->sensors : QString();
}

void TMrvIpTransmission::setSensors(const QString &sensors)
{
    if (TMrvTxModule *t = tx())
        storeText(&t->sensors, sensors, TMrvTxModule::SensorsMaxLength, tr("Channels"));
}

// The order here is the order of the combo, and format() and setFormat() work with positions in
// it. CSV Column shifts what follows: FormatZrxpV3 is at position 4 with it and at 3 without, so a
// position holds only for the present firmware.
QVector<quint32> TMrvIpTransmission::formatCodes() const
{
    QVector<quint32> codes{TMrvTxModule::FormatMis, TMrvTxModule::FormatMl, TMrvTxModule::FormatCsv};
    if (firmwareAfter(LastVersionWithoutCsvOptions))
        codes << TMrvTxModule::FormatCsvColumn;
    codes << TMrvTxModule::FormatZrxpV3 << TMrvTxModule::FormatZrxp;
    return codes;
}

QStringList TMrvIpTransmission::formats() const
{
    QStringList names;
    for (quint32 code : formatCodes())
        names << TMrvTxModule::dataFormatName(code);
    return names;
}

QStringList TMrvIpTransmission::formatKeys() const
{
    QStringList keys;
    for (quint32 code : formatCodes())
        keys << TMrvTxModule::dataFormatKey(code);
    return keys;
}

int TMrvIpTransmission::format() const
{
    const TMrvTxModule *t = tx();
    if (!t)
        return 0;
    // By untranslated name, so that a code the program does not know shows as the format it is read as
    // (Plovex-ML); a format the list lacks (CSV Column on an older logger) gives no entry.
    return formatKeys().indexOf(TMrvTxModule::dataFormatKey(t->dataFormat));
}

QString TMrvIpTransmission::formatKey() const
{
    // The position can be -1 when the firmware's list lacks the stored format, so it is checked
    // before use. tx() is checked as well, because format() gives 0 without a selection, which
    // would pass for the first format.
    const int position = format();
    const QStringList keys = formatKeys();
    return tx() && position >= 0 && position < keys.size() ? keys.at(position) : QString();
}

void TMrvIpTransmission::setFormat(int position)
{
    TMrvTxModule *t = tx();
    const QVector<quint32> codes = formatCodes();
    // A combo without a selection writes -1: the stored format stays.
    if (!t || position < 0 || position >= codes.size())
        return;
    // Codes are compared, not names, so choosing the entry under which an unknown code is shown
    // replaces that code with the known one.
    if (t->dataFormat != codes.at(position)) {
        t->dataFormat = codes.at(position);
        commit();
    }
    // Sent even when nothing changed, so that the combo returns to the stored format.
    emit detailChanged();
}

bool TMrvIpTransmission::includeStationInfo() const
{
    const TMrvTxModule *t = tx();
    return t ? t->includeStationInfo != 0 : true;
}

void TMrvIpTransmission::setIncludeStationInfo(bool include)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->includeStationInfo : nullptr, include ? 1 : 0);
}

uint TMrvIpTransmission::includeStationEvents() const
{
    const TMrvTxModule *t = tx();
    // Any non-zero code reads as 1, while the setter writes only 0 or 1. The channel events and
    // statistics follow the same rule.
    return t && t->includeStationEvents ? 1 : 0;
}

void TMrvIpTransmission::setIncludeStationEvents(uint include)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->includeStationEvents : nullptr, include ? 1 : 0);
}

uint TMrvIpTransmission::includeChannelEvents() const
{
    const TMrvTxModule *t = tx();
    return t && t->includeChannelEvents ? 1 : 0;
}

void TMrvIpTransmission::setIncludeChannelEvents(uint include)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->includeChannelEvents : nullptr, include ? 1 : 0);
}

uint TMrvIpTransmission::includeStatistics() const
{
    const TMrvTxModule *t = tx();
    return t && t->includeStatistics ? 1 : 0;
}

void TMrvIpTransmission::setIncludeStatistics(uint include)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->includeStatistics : nullptr, include ? 1 : 0);
}

uint TMrvIpTransmission::compression() const
{
    const TMrvTxModule *t = tx();
    // Codes other than gzip show as position 0, "None"; the positions match the list in
    // compressions().
    return t && t->compression == TMrvTxModule::CompressionGzip ? 1 : 0;
}

void TMrvIpTransmission::setCompression(uint compression)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->compression : nullptr,
                compression == 1 ? TMrvTxModule::CompressionGzip : TMrvTxModule::CompressionNone);
}

QStringList TMrvIpTransmission::compressions() const
{
    return {QStringLiteral("None"), QStringLiteral("gzip")};
}

uint TMrvIpTransmission::streamData() const
{
    const TMrvTxModule *t = tx();
    return t ? t->streamData : 0;
}

void TMrvIpTransmission::setStreamData(uint stream)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->streamData : nullptr, stream);
}

uint TMrvIpTransmission::uuidIndex() const
{
    const TMrvTxModule *t = tx();
    return t ? t->uuidIndex : 0;
}

void TMrvIpTransmission::setUuidIndex(uint index)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->uuidIndex : nullptr, index);
}

// ---- CSV options ----------------------------------------------------------------------------------------------

bool TMrvIpTransmission::supportsCsvOptions() const
{
    return firmwareAfter(LastVersionWithoutCsvOptions);
}

bool TMrvIpTransmission::separateDateTime() const
{
    const TMrvTxModule *t = tx();
    return t ? t->separateDateTime != 0 : true;
}

void TMrvIpTransmission::setSeparateDateTime(bool separate)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->separateDateTime : nullptr, separate ? 1 : 0);
}

QStringList TMrvIpTransmission::dateFormats() const
{
    return TMrvFormatTemplates::date().names();
}

QString TMrvIpTransmission::dateFormat() const
{
    // The setup stores the template while the page shows its name, so the table translates in both
    // directions: nameOf() here and templateOf() in the setter. The time format works the same
    // way.
    const TMrvTxModule *t = tx();
    const TMrvFormatTemplates &table = TMrvFormatTemplates::date();
    return t ? table.nameOf(t->dateFormat) : table.defaultName();
}

void TMrvIpTransmission::setDateFormat(const QString &text)
{
    if (TMrvTxModule *t = tx())
        storeText(&t->dateFormat, TMrvFormatTemplates::date().templateOf(text), TMrvTxModule::TemplateMaxLength,
                  tr("Date format"));
}

QStringList TMrvIpTransmission::timeFormats() const
{
    return TMrvFormatTemplates::time().names();
}

QString TMrvIpTransmission::timeFormat() const
{
    const TMrvTxModule *t = tx();
    const TMrvFormatTemplates &table = TMrvFormatTemplates::time();
    return t ? table.nameOf(t->timeFormat) : table.defaultName();
}

void TMrvIpTransmission::setTimeFormat(const QString &text)
{
    if (TMrvTxModule *t = tx())
        storeText(&t->timeFormat, TMrvFormatTemplates::time().templateOf(text), TMrvTxModule::TemplateMaxLength,
                  tr("Time format"));
}

// Gives the separator only if it has no name in the list; an empty result means a named one, an
// empty field or no selection.
QString TMrvIpTransmission::otherColumnSeparator() const
{
    const TMrvTxModule *t = tx();
    if (!t || t->columnSeparator.isEmpty())
        return QString();
    static const QString named = QStringLiteral(",; \t");
    // The length test is needed because contains() looks for a substring: "; " occurs in the named
    // set but is not a single separator, so it is returned as it stands. A plain "," gives an
    // empty string, and "|" gives "|".
    return t->columnSeparator.size() == 1 && named.contains(t->columnSeparator) ? QString() : t->columnSeparator;
}

QStringList TMrvIpTransmission::columnSeparators() const
{
    QStringList names{tr("Comma"), tr("Semi-colon"), tr("Space"), tr("Tab")};
    // A separator set elsewhere ("|") is offered as it is, so that the box shows what the logger writes.
    const QString other = otherColumnSeparator();
    if (!other.isEmpty())
        names << other;
    return names;
}

QString TMrvIpTransmission::columnSeparator() const
{
    // Must come first: the code below looks only at the first character and would show "; " as a
    // plain semi-colon.
    const QString other = otherColumnSeparator();
    if (!other.isEmpty())
        return other;
    const TMrvTxModule *t = tx();
    const QChar first = t && !t->columnSeparator.isEmpty() ? t->columnSeparator.at(0) : QChar(';');
    if (first == QLatin1Char('\t'))
        return tr("Tab");
    if (first == QLatin1Char(' '))
        return tr("Space");
    if (first == QLatin1Char(','))
        return tr("Comma");
    // ";", and an empty field, which the logger reads as its default.
    return tr("Semi-colon");
}

void TMrvIpTransmission::setColumnSeparator(const QString &text)
{
    TMrvTxModule *t = tx();
    if (!t)
        return;
    // The starting value is also the result for "Semi-colon" and for any text matched by none of
    // the branches. The names are compared in translation, so they must use the same source texts
    // as columnSeparators().
    QString separator = QStringLiteral(";");
    if (text == tr("Space"))
        separator = QStringLiteral(" ");
    else if (text == tr("Tab"))
        separator = QStringLiteral("\t");
    else if (text == tr("Comma"))
        separator = QStringLiteral(",");
    else if (!text.isEmpty() && text == otherColumnSeparator())
        separator = text; // the logger's own separator, chosen again, stays
    // otherColumnSeparator() has been read from the stored field by now; the overwrite must not
    // come earlier.
    if (t->columnSeparator != separator) {
        t->columnSeparator = separator;
        commit();
    }
}

QStringList TMrvIpTransmission::decimalSeparators() const
{
    return {QStringLiteral("."), QStringLiteral(",")};
}

QString TMrvIpTransmission::decimalSeparator() const
{
    const TMrvTxModule *t = tx();
    return t ? t->decimalSeparator : QStringLiteral(".");
}

void TMrvIpTransmission::setDecimalSeparator(const QString &text)
{
    if (TMrvTxModule *t = tx())
        storeText(&t->decimalSeparator, text, TMrvTxModule::SeparatorMaxLength, tr("Decimal separator"));
}

QStringList TMrvIpTransmission::errorValues() const
{
    // The first choice is empty, which leaves the error value blank.
    return {QString(), QStringLiteral("---"), QStringLiteral("NAN")};
}

QString TMrvIpTransmission::errorValue() const
{
    const TMrvTxModule *t = tx();
    return t ? t->errorValue : QString();
}

void TMrvIpTransmission::setErrorValue(const QString &text)
{
    if (TMrvTxModule *t = tx())
        storeText(&t->errorValue, text, TMrvTxModule::ErrorValueMaxLength, tr("Error value"));
}

QStringList TMrvIpTransmission::optionalColumnValues() const
{
    return {kStationId, kUuid, QString()};
}

QString TMrvIpTransmission::optionalColumnValue() const
{
    const TMrvTxModule *t = tx();
    if (!t)
        return QString();
    // Case is ignored, so "<STATION>" also shows as Station ID. Both forms of a placeholder give
    // the same label, and any other text is shown unchanged as the user's own.
    const auto is = [t](const QString &name) { return t->headerColumn.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(kStationTemplate) || is(kStationTemplateLong))
        return kStationId;
    if (is(kUuidTemplate) || is(kUuidTemplateLong))
        return kUuid;
    return t->headerColumn;
}

void TMrvIpTransmission::setOptionalColumnValue(const QString &text)
{
    TMrvTxModule *t = tx();
    if (!t)
        return;
    // The reverse of optionalColumnValue(), but always with the short form: a stored long form
    // becomes the short one when its label is chosen again. Other text is stored as typed, within
    // the length limit.
    QString stored = text;
    if (text.compare(kStationId, Qt::CaseInsensitive) == 0)
        stored = kStationTemplate;
    else if (text.compare(kUuid, Qt::CaseInsensitive) == 0)
        stored = kUuidTemplate;
    storeText(&t->headerColumn, stored, MaxOptionalColumnLen, tr("Optional column"));
}

bool TMrvIpTransmission::supportsIncludeHeader() const
{
    return firmwareAfter(LastVersionWithoutHeaderOptions);
}

bool TMrvIpTransmission::includeHeader() const
{
    const TMrvTxModule *t = tx();
    return t && t->includeHeader != 0;
}

void TMrvIpTransmission::setIncludeHeader(bool include)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->includeHeader : nullptr, include ? 1 : 0);
}

bool TMrvIpTransmission::useChannelNameNotId() const
{
    const TMrvTxModule *t = tx();
    return t && t->useChannelNameNotId != 0;
}

void TMrvIpTransmission::setUseChannelNameNotId(bool use)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->useChannelNameNotId : nullptr, use ? 1 : 0);
}

bool TMrvIpTransmission::supportsUseQuotes() const
{
    return firmwareAfter(LastVersionWithoutHeaderOptions);
}

bool TMrvIpTransmission::useQuotes() const
{
    const TMrvTxModule *t = tx();
    return t && t->useQuotes != 0;
}

void TMrvIpTransmission::setUseQuotes(bool use)
{
    TMrvTxModule *t = tx();
    storeNumber(t ? &t->useQuotes : nullptr, use ? 1 : 0);
}

// ---- Configuration backup ---------------------------------------------------------------------------------------

bool TMrvIpTransmission::isMirrorSectionVisible() const
{
    // Only a transmission that sends over HTTP(S) can carry the backup; one that still holds it (a setup read
    // from the logger) shows it, so that it can be taken off.
    const TMrvSetup *s = setup();
    return s && hasSelection() && (s->transmissionUsesHttp(m_currentIndex) || enableMirror());
}

bool TMrvIpTransmission::enableMirror() const
{
    const TMrvSetup *s = setup();
    // backupTx counts from 1 and uses 0 for no backup, so the transmission at index 0 is stored as
    // 1.
    return s && s->system.backupTx == quint32(m_currentIndex + 1);
}

void TMrvIpTransmission::setEnableMirror(bool enable)
{
    TMrvSetup *s = setup();
    if (!s || m_currentIndex < 0)
        return;
    const quint32 own = quint32(m_currentIndex + 1);
    if (enable && !s->transmissionUsesHttp(m_currentIndex)) {
        // The setup would drop it again: the backup goes over HTTP(S) only.
        emit detailChanged();
        return;
    }
    // Switching off only clears this transmission's own backup role, never the other transmission's.
    const quint32 wanted = enable ? own : (s->system.backupTx == own ? 0 : s->system.backupTx);
    storeNumber(&s->system.backupTx, wanted);
}

QStringList TMrvIpTransmission::mirrorFormats() const
{
    return mrvBackupFormats();
}

QString TMrvIpTransmission::mirrorFormat() const
{
    const TMrvSetup *s = setup();
    // The stored format is a position in the list of backup formats, and 1 is shown while there is
    // no setup.
    return mrvBackupFormatText(s ? int(s->system.backupFormat) : 1);
}

void TMrvIpTransmission::setMirrorFormat(const QString &text)
{
    TMrvSetup *s = setup();
    const int position = mrvBackupFormats().indexOf(text);
    // Text that is not in the list gives -1 and is dropped, which also keeps the cast to unsigned
    // from turning it into a huge number.
    if (s && position >= 0)
        storeNumber(&s->system.backupFormat, quint32(position));
}

// ---- Status ---------------------------------------------------------------------------------------------------

QString TMrvIpTransmission::status() const
{
    // The range is tested for both ends because the index can be -1, and the array has a text for
    // the first two transmissions only.
    return m_currentIndex == 0 || m_currentIndex == 1 ? m_statusTexts[m_currentIndex] : QString();
}

void TMrvIpTransmission::setStatus(const QString &text)
{
    if (m_currentIndex != 0 && m_currentIndex != 1)
        return;
    QString &status = m_statusTexts[m_currentIndex];
    // Adds to the text on a new line, so messages collect, whereas a status read from the logger
    // replaces the whole text.
    if (!status.isEmpty())
        status += QLatin1Char('\n');
    status += text;
    emit detailChanged();
}

void TMrvIpTransmission::clearStatus()
{
    if (!hasSelection() || m_currentIndex > 1)
        return;
    m_statusTexts[m_currentIndex].clear();
    emit detailChanged();
}

// ---- Station commands -----------------------------------------------------------------------------------------

void TMrvIpTransmission::initiateGetTransmissionStatus()
{
    // The slot is given by its signature as text, which is not checked when compiling: renaming
    // the slot or changing its argument must be repeated here.
    send(QStringLiteral("!system info"), SLOT(onGetTransmissionStatusComplete(QString)));
}

QString TMrvIpTransmission::txStatusText(const TTxStatus &entry)
{
    QString time = tr("None");
    QString result = tr("None");
    // The station reads a time of the logger's unset clock as none (a transmission that never took place).
    if (entry.lastTime.isValid()) {
        time = appDateTimeText(entry.lastTime);
        result = entry.lastResult;
    }
    const QString crlf = QStringLiteral("\r\n");
    const QString indent = QStringLiteral("    ");
    return tr("Transmission name") + QStringLiteral(": ") + entry.detail + crlf + crlf + tr("Last transmission")
        + QStringLiteral(":") + crlf + indent + tr("Time") + QStringLiteral(": ") + time + crlf + indent
        + tr("Result") + QStringLiteral(": ") + result + crlf + crlf + tr("Transmission counts")
        + QStringLiteral(": ") + crlf + indent + tr("Total successful") + QStringLiteral(": ") + entry.goodCount
        + crlf + indent + tr("Total failed") + QStringLiteral(": ") + entry.badCount + crlf;
}

void TMrvIpTransmission::onGetTransmissionStatusComplete(QString result)
{
    qCDebug(lcMrvIpTx) << "Get transmission status complete";
    // Done before the early returns, so that the client is released on each path.
    releaseCmdClient();
    TMrv *mrv = m_partners.station();
    if (!mrv)
        return;
    // The station takes in the reply first; the lines read below come from it, and the view's
    // other listeners are told in between.
    mrv->setStatus(result);
    if (TDeviceView *view = m_partners.deviceView())
        emit view->statusChanged();
    // The transmission's own line: the SMS transmissions' lines are passed over.
    const QList<TTxStatus> lines = mrv->ipTxStatus();
    // The selection may have moved while the command ran. As the reply covers the IP transmissions
    // together, the line is chosen by the index of this moment, after a check that it exists.
    if (m_currentIndex < 0 || m_currentIndex >= lines.size()) {
        qCDebug(lcMrvIpTx) << "Request for tx status out of bounds.";
        return;
    }
    if (m_currentIndex > 1)
        return;
    m_statusTexts[m_currentIndex] = txStatusText(lines.at(m_currentIndex));
    emit detailChanged();
}

void TMrvIpTransmission::onCommandTimeout(QString result)
{
    // The text is added to the status before the base class does its own handling of the timeout.
    setStatus(result);
    TMrvTransmissionEditor::onCommandTimeout(result);
}

// ---- Transmit now ---------------------------------------------------------------------------------------------

void TMrvIpTransmission::checkTransmitNow(bool withData)
{
    // The question can be supplied by transmitNowQuestion(); an empty one is replaced with the
    // general wording.
    QString text = transmitNowQuestion();
    if (text.isEmpty())
        text = tr("Transmit now? Press Yes to proceed.");
    // Nothing is sent here. The answer arrives later in the callbacks, which is why withData is
    // captured by value, and "No" does nothing.
    messageBox(text, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), [this, withData] {
        if (withData)
            initiateTransmitWithDataNow();
        else
            initiateTransmitNow();
    }, [] {});
}

void TMrvIpTransmission::initiateTransmitNow()
{
    send(QStringLiteral("!communication ipcomm start ") + transmissionNumber(),
         SLOT(onTransmitNowComplete(QString)));
}

void TMrvIpTransmission::initiateTransmitWithDataNow()
{
    // Differs from the plain transmission only in the verb, "execute" instead of "start"; both
    // replies go to the same slot.
    send(QStringLiteral("!communication ipcomm execute ") + transmissionNumber(),
         SLOT(onTransmitNowComplete(QString)));
}

void TMrvIpTransmission::initiateGetTransmitNowResult()
{
    // Uses the same command as initiateGetLastTransmissionResult(), but its reply goes to the slot
    // that decides whether the wait goes on.
    sendResultRequest(QStringLiteral("!communication ipcomm result ") + transmissionNumber(),
                      SLOT(onGetTransmitNowResult(QString)));
}

bool TMrvIpTransmission::isTransmitEnd(const QString &reply)
{
    // A refusal ends it too: a logger that has no such transmission will not start one later.
    return reply.contains(QLatin1String("transmission trigger end")) || TMrv::isRefusal(reply);
}

QString TMrvIpTransmission::stillRunningText(const QString &reply)
{
    return tr("The transmission is still running — use \"Last TX Result\" later to see how it ended.")
        + QStringLiteral("\n\n") + tr("The logger's last reply: %1").arg(replyWords(reply));
}

void TMrvIpTransmission::onGetTransmitNowResult(QString result)
{
    releaseCmdClient();
    // Over BLE the first reply finishes the wait, whatever it says; on other links an unfinished
    // reply is dropped while the wait is running and the next poll asks again.
    const bool ble = TMrvTransmitWait::isBleLink();
    if (ble)
        m_wait.restoreSetupReceived();
    const bool ended = isTransmitEnd(result);
    // "not started yet" and "transmission in progress" are no end: the logger starts a transmission when its
    // modem is ready, so the wait polls on until the end, the last tick or a cancel.
    if (!ended && !ble && m_wait.isWaiting())
        return;
    // Reached with an end, over BLE, or once the wait is over. In the last two cases the
    // transmission may still be under way, and the text then says so instead of passing the reply
    // off as a result.
    endWaitForTransmitToComplete();
    setTestTxResults(ended ? result : stillRunningText(result));
}

void TMrvIpTransmission::initiateGetLastTransmissionResult()
{
    send(QStringLiteral("!communication ipcomm result ") + transmissionNumber(),
         SLOT(onGetLastTransmissionResult(QString)));
}

void TMrvIpTransmission::onGetLastTransmissionResult(QString result)
{
    // No wait is involved, so the reply is shown as it is, even if it reports a transmission in
    // progress.
    releaseCmdClient();
    setTestTxResults(result);
}

void TMrvIpTransmission::setTestTxResults(const QString &result)
{
    // The order matters: the text is stored, the page is told to read it, and only then is the
    // result shown, so that it does not open with the previous text.
    m_testTxResults = result;
    emit detailChanged();
    emit showTestTxResults();
}
