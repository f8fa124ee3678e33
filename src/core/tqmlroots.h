#pragma once

#include <QList>

#include <functional>

class QObject;

// The top-level objects of the user interface (the QML engine's root objects), for code that finds a named
// dialog ("msgDlg", "cmdClient") without knowing the engine. The application object installs the provider
// once its engine exists; before that, and without a provider, the list is empty. Main thread only.
class TQmlRoots
{
public:
    using Provider = std::function<QList<QObject *>()>;
    static void setProvider(Provider provider);
    static QList<QObject *> roots();
};
