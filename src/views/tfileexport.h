#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

// The steps every file export of a device page shares (setup files, station scripts): where the file goes, writing
// it without leaving a half-written file under its final name, and handing it to the platform's share sheet on
// phones. Main thread only.
//
// Desktop: the file goes to the folder the user picks in the "Save File As" dialog, which proposes a unique name in
// the last documents folder; the folder picked becomes the setting "LastDocumentsDirectory". Phones: the file is
// written to the temporary folder and offered through the share sheet, which takes its own copy (the platform
// service copies the file before shareFile returns); the temporary copy is then removed, so no exported setup is
// left behind in the program's folders.
class TFileExport
{
    Q_DECLARE_TR_FUNCTIONS(TFileExport)

public:
    // Seam for tests: stands in for the desktop's save dialog. Gets the proposed path and the filter, answers the
    // chosen path (empty: cancelled). An empty function restores the real dialog.
    using SaveDialog = std::function<QString(const QString &proposedPath, const QString &filter)>;
    static void setSaveDialog(const SaveDialog &dialog);

    // The path to write baseName + extension (".txt") to: a unique name in the folder of the platform (forbidden
    // characters replaced, "_01" and on appended while the name is taken), on the desktop as the user then picks
    // it. Empty when the user cancelled or every candidate name is taken.
    static QString choosePath(const QString &baseName, const QString &extension, const QString &filter);

    // Writes bytes to path through a temporary name, renamed on success. False, with nothing left under path,
    // when the file could not be opened or fully written.
    static bool writeFile(const QString &path, const QByteArray &bytes);

    // On phones: offers the written file through the share sheet, then removes the temporary copy. Nothing on the
    // desktop, where the file already is where the user wanted it.
    static void shareOnMobile(const QString &path);
};
