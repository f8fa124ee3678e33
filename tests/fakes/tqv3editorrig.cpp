/*
 * Builds the editor's surroundings in order of dependence and drops them in reverse. store() needs
 * an open rig, since it goes through the page.
 */
#include "tqv3editorrig.h"

#include "tqv3.h"

void TQV3EditorRig::open(const QString &type, int version, int revision)
{
    close();
    m_record = std::make_unique<TTestStationRecord>(1, type);
    m_context = std::make_unique<TAppContext>();
    m_page = std::make_unique<TTestQV3Page>();
    // The firmware is set before the editor is made and completed.
    m_page->qv3()->firmware = TFirmwareVersion(version, revision);
    m_editor = std::make_unique<TTestQV3Editor>();
    m_editor->complete();
}

void TQV3EditorRig::close()
{
    m_editor.reset();
    m_page.reset();
    m_context.reset();
    m_record.reset();
}

TNonDefaultsSetup *TQV3EditorRig::store() const
{
    return m_page->qv3()->setup;
}
