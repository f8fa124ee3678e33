/*
 * Collects what is known about the current station into m_info when sendSetup() is called. The
 * values come from a set of functions held in one static object shared by all instances, so
 * setSource() affects each later call. A pending request ends sendSetup() early, after the setup
 * text and the flag are refreshed.
 */
#include "tcorvane3.h"

#include "tapp.h"
#include "tstation.h"
#include "tstationsettingsmodel.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace {
const QLoggingCategory &lcCv3()
{
    static const QLoggingCategory category("quillmar.app.cv3");
    return category;
}

const TStationSettings *currentRecord()
{
    const TStationSettingsModel *model = TStationSettingsModel::global();
    return model ? &model->currentStation() : nullptr;
}

TCorvane3Source &source()
{
    // Built from defaultSource() on first use; setSource() later assigns over this same object.
    static TCorvane3Source s = TCorvane3::defaultSource();
    return s;
}

// An empty function yields a default-constructed R, here an empty text or byte array.
template <typename R, typename... A>
R callOr(const std::function<R(A...)> &f, A... args)
{
    return f ? f(args...) : R();
}
}

TCorvane3::TCorvane3(QObject *parent)
    : QObject(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
    m_pending = false;
    qCDebug(lcCv3) << "CV3 not detected";
}

TCorvane3::~TCorvane3()
{
    // The application keeps a bare pointer to the filter, so it must be removed before the object
    // goes.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool TCorvane3::nativeEventFilter(const QByteArray &eventType, void *message, long *result)
{
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    Q_UNUSED(result)
    return false;
}

void TCorvane3::setConnectViewActive(bool active)
{
    Q_UNUSED(active)
}

void TCorvane3::clearPending()
{
    m_pending = false;
    qCDebug(lcCv3) << "CV3 pending cleared";
    emit pendingChanged();
}

void TCorvane3::sendSetup(bool flag)
{
    const TCorvane3Source &src = source();
    m_info.setup = callOr(src.currentSetup);
    m_info.updateFlag = flag ? QStringLiteral("true") : QStringLiteral("false");
    // On this early return the station type and id keep their values from an earlier call.
    if (m_pending) {
        clearPending();
        return;
    }
    const QString type = callOr(src.currentStationType);
    m_info.stationType = type == QLatin1String("Kyrex 100") ? QStringLiteral("Kyrex 500") : type;
    // The unmapped type decides here. The template arguments are spelled out because deduction
    // would find const QByteArray & in the function but QByteArray in the argument, and fail.
    if (type == QLatin1String("Plovex lumeDax 1000"))
        m_info.stationId = callOr<QString, const QByteArray &>(src.mrvStationNumber, m_info.setup);
    else
        m_info.stationId = callOr(src.currentStationName);
    m_info.extraText1.clear();
    m_info.extraText2.clear();
    m_info.extraText3.clear();
}

void TCorvane3::setSource(const TCorvane3Source &s)
{
    source() = s;
}

TCorvane3Source TCorvane3::defaultSource()
{
    TCorvane3Source s;
    s.currentSetup = [] {
        TApp *app = TApp::instance();
        TStation *station = app ? app->station() : nullptr;
        return station ? station->getSetupText() : QByteArray();
    };
    s.currentStationType = [] {
        const TStationSettings *record = currentRecord();
        return record ? record->stationType : QString();
    };
    s.currentStationName = [] {
        const TStationSettings *record = currentRecord();
        return record ? record->name : QString();
    };
    // The MRV station number is read by the MRV family, which installs its reader with setSource.
    return s;
}
