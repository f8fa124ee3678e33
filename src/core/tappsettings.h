#pragma once

#include <QChar>
#include <QString>

#include <memory>

class QSettings;

// The program's settings store and the accessors of the settings many parts read. The store is the user's
// native one under the maker's organisation name, or an INI file under the root override (see TFolders), so a
// test run never reads or writes the user's settings. Every use makes a new settings object; the caller owns it.
// Any thread (QSettings objects are not shared between threads).
class TAppSettings
{
public:
    static QSettings *settings();
    static void deleteSettings(QSettings *settings);
    static std::unique_ptr<QSettings> scopedSettings();

    // "DataDownloadsDirectory", else "<Documents>[/Quillmar]/Log Files" (created); empty when no Documents
    // folder can be found.
    static QString dataDownloadsDirectory(QSettings *settings);
    static QString downloadDateFormat(QSettings *settings);
    static QChar downloadFieldSeparator(QSettings *settings);
    static QChar downloadDecimalSeparator(QSettings *settings);
    // The saved folder when it still exists, else Documents.
    static QString lastDocumentsDirectory(QSettings *settings);
    static QString lastUpgradeDirectory(QSettings *settings);
    static QString userSelectedLanguageCode(QSettings *settings);
    static void setUserSelectedLanguageCode(QSettings *settings, const QString &code);

    // The language the program runs in ("en", "de", ...), as chosen at start-up; "en" until then.
    static QString currentLanguageCode();
    static void setCurrentLanguageCode(const QString &code);
};
