#pragma once

#include <QByteArray>
#include <QString>

// Picture files in the isolated assets folder, for tests of code that copies, exports or deletes them.
class TTestAssets
{
public:
    // Writes the bytes to a new asset with the suffix and returns its bare file name.
    static QString create(const QByteArray &bytes, const QString &suffix = QStringLiteral("png"));
    // The bytes of an asset; empty when it is missing.
    static QByteArray read(const QString &name);
};
