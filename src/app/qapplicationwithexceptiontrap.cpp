/*
 * Wraps Qt's event delivery in a catch-all and keeps one deleter for each application-wide object.
 * own() in the header stores a deleter in the slot table, and deleteOwned() or the destructor
 * takes it out and runs it. The table is shared by the whole process, because those functions are
 * static.
 */
#include "qapplicationwithexceptiontrap.h"

#include <QEvent>
#include <QMessageLogger>

#include <array>
#include <exception>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#include <cstdlib>
#endif

namespace {

// Indexed by OwnedObject; an empty function means that the slot holds nothing.
std::array<std::function<void()>, QApplicationWithExceptionTrap::OwnedObjectCount> g_owned;

QByteArray typeName(const std::type_info &type)
{
#if defined(__GNUG__)
    int status = 0;
    // The demangler allocates the text with malloc, so it is copied into the QByteArray and then
    // released with free.
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && demangled) {
        QByteArray name(demangled);
        std::free(demangled);
        return name;
    }
#endif
    return QByteArray(type.name());
}

} // namespace

QApplicationWithExceptionTrap::QApplicationWithExceptionTrap(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

QApplicationWithExceptionTrap::~QApplicationWithExceptionTrap()
{
    // Enum order is deletion order. This body runs before the QApplication base is torn down, so
    // the objects can still use the application instance.
    for (int slot = 0; slot < OwnedObjectCount; ++slot)
        deleteOwned(OwnedObject(slot));
}

bool QApplicationWithExceptionTrap::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        QMessageLogger().fatal("%s", exceptionMessage(e.what(), event, receiver).constData());
    } catch (...) {
        QMessageLogger().fatal("%s", exceptionMessage(nullptr, event, receiver).constData());
    }
    return false;
}

QByteArray QApplicationWithExceptionTrap::exceptionMessage(const char *what, QEvent *event, QObject *receiver)
{
    // Both classes are polymorphic, so typeid on the reference gives the actual class, such as
    // QMouseEvent instead of QEvent.
    const QByteArray eventType = event ? typeName(typeid(*event)) : QByteArray("<none>");
    const QByteArray receiverName = receiver ? receiver->objectName().toLocal8Bit() : QByteArray();
    const QByteArray receiverType = receiver ? typeName(typeid(*receiver)) : QByteArray("<none>");
    if (what) {
        return QByteArray("Error ") + what + " sending event " + eventType + " to object " + receiverName + " ("
               + receiverType + ")";
    }
    return QByteArray("Error <unknown> sending event ") + eventType + " to object " + receiverName + " ("
           + receiverType + ")";
}

void QApplicationWithExceptionTrap::setOwned(OwnedObject slot, std::function<void()> deleter)
{
    g_owned[size_t(slot)] = std::move(deleter);
}

void QApplicationWithExceptionTrap::deleteOwned(OwnedObject slot)
{
    // Take the deleter out first, so an object whose destruction reaches back here is not deleted twice.
    std::function<void()> deleter;
    std::swap(deleter, g_owned[size_t(slot)]);
    if (deleter)
        deleter();
}
