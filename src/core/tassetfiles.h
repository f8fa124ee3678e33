#pragma once

#include <QString>

// The custom pictures of stations and measurements: plain files directly in the assets folder of the offline
// storage, referred to by their bare file name (names come from database rows and imported documents). Every
// function refuses, with one log line, a name that is empty, "." or "..", or holds "/", a backslash or a control
// character (C0, DEL or C1), so that no name can reach outside the assets folder.
//
// A picture source that is empty, a resource URL ("qrc:/...") or an image-provider URL ("image:/...") is not
// a file and is never copied or deleted. Any thread (new names are handed out under a lock).
class TAssetFiles
{
public:
    static QString directory();                     // created when missing
    static bool isCustom(const QString &source);    // names a file of the assets folder
    static bool isBareName(const QString &name);
    // Whether a source is acceptable in stored data: not custom, or a bare name.
    static bool isAcceptableSource(const QString &source);
    static QString path(const QString &name);       // empty for a name that is not bare

    // A new free path in the assets folder: the time in ms, "." and the suffix when one is given.
    static QString newPath(const QString &suffix);
    // Copies a custom file to a new name and returns that name; "image://" sources come back unchanged;
    // empty (and logged) when the file is missing, the name is not bare or the copy fails.
    static QString copy(const QString &source);
    // Deletes a custom file; false for non-custom or refused names; true when the file is gone.
    static bool deleteIfCustom(const QString &source);
    // Whether a picture source names a document (a PDF) rather than a picture: its file suffix names no picture
    // format. A source without a suffix counts as a picture.
    static bool isDocument(const QString &source);
};
