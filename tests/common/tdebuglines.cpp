#include "tdebuglines.h"


namespace {
// The prefixes turned on, one a line; the filter that was in force before the first TDebugLines.
QByteArray g_prefixes;
QLoggingCategory::CategoryFilter g_rules = nullptr;
}

TDebugLines::TDebugLines(const char *categoryPrefix)
    : m_previousPrefixes(g_prefixes)
{
    g_prefixes += QByteArray(categoryPrefix) + '\n';
    // Installing calls the filter for every category there is; the first one keeps the filter of the rules.
    m_previous = QLoggingCategory::installFilter(&TDebugLines::filter);
    if (m_previous != &TDebugLines::filter)
        g_rules = m_previous;
}

TDebugLines::~TDebugLines()
{
    g_prefixes = m_previousPrefixes;
    // The outermost one puts the rules' filter back, which sets every category by the rules again.
    QLoggingCategory::installFilter(g_prefixes.isEmpty() ? g_rules : &TDebugLines::filter);
}

void TDebugLines::filter(QLoggingCategory *category)
{
    if (g_rules)
        g_rules(category);
    const QByteArray name(category->categoryName());
    for (const QByteArray &prefix : g_prefixes.split('\n')) {
        if (!prefix.isEmpty() && name.startsWith(prefix))
            category->setEnabled(QtDebugMsg, true);
    }
}
