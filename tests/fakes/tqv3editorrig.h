#pragma once

#include "tappcontext.h"
#include "ttestqv3editor.h"
#include "ttestqv3page.h"
#include "tteststationrecord.h"

#include <QString>
#include <QStringList>

#include <memory>

class TNonDefaultsSetup;

// What a test of the QV3 measurement editor stands on: a current station record of a type over a fresh stations
// database, an application context, a QV3 page over a real QV3 station with the given firmware, and the editor
// completed beside it. A test class derives from it; open() replaces everything, close() drops it in order.
class TQV3EditorRig
{
public:
    void open(const QString &type, int version = -1, int revision = -1);
    void close();

    TNonDefaultsSetup *store() const;
    // The change lines of the station, in row order.
    static QStringList changes() { return TTestStationRecord::changeRows(1); }

protected:
    std::unique_ptr<TTestStationRecord> m_record;
    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TTestQV3Page> m_page;
    std::unique_ptr<TTestQV3Editor> m_editor;
};
