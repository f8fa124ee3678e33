// Built into every benchmark: the program's debug lines stay out of the figures. A developer who wants them
// gives rules of their own (QT_LOGGING_RULES='quillmar.link.debug=true'), which outweigh these.
#include <QCoreApplication>
#include <QLoggingCategory>

namespace {
void quietDebugLines()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(quietDebugLines)
