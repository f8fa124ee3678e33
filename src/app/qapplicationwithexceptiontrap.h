#pragma once

#include <QApplication>

#include <functional>

// The Qt application instance of the program. Its event delivery turns an exception that escapes an event
// handler or slot into one fatal event-log line (which ends the process), and its destruction deletes the
// application-wide objects that start-up made, in a fixed order, the application object last.
class QApplicationWithExceptionTrap : public QApplication
{
    Q_OBJECT

public:
    // The application-wide objects, in the order in which the destructor deletes them.
    enum OwnedObject {
        Corvane3,             // companion desktop software link
        StationsDatabase,     // the stations-database object
        SensorsModel,         // sensor catalogue model
        StationSettingsModel, // station table model
        ScreenMetrics,        // TUI
        AppMenu,              // TAppMenu
        ScheduleChoices,      // the MRV schedule choice table
        Application,          // TApp
        OwnedObjectCount
    };

    QApplicationWithExceptionTrap(int &argc, char **argv);
    ~QApplicationWithExceptionTrap() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Hands an application-wide object to the process: deleted by deleteOwned() or, at the latest, by the
    // destruction of the application instance. Owning a slot again deletes nothing; the slot is replaced.
    template <typename T>
    static void own(OwnedObject slot, T *object)
    {
        setOwned(slot, object ? std::function<void()>([object] { delete object; }) : std::function<void()>());
    }
    // Deletes the object of the slot now, at most once.
    static void deleteOwned(OwnedObject slot);

    // The fatal line for an exception that escaped event delivery (also used by the tests of its format).
    static QByteArray exceptionMessage(const char *what, QEvent *event, QObject *receiver);

private:
    static void setOwned(OwnedObject slot, std::function<void()> deleter);
};
