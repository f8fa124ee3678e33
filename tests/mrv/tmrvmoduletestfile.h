#pragma once

#include "tmrvconfigfile.h"
#include "tmrvmodule.h"
#include "tmrvsetup.h"

#include <QDateTime>
#include <QList>
#include <QTranslator>
#include <QtEndian>

// Helpers of the module class tests: a file built from modules as the setup writes one, modules loaded from a
// read file as the setup's loader does, and a translator that marks what passes through translation.
namespace TMrvModuleTestFile {

// The modules serialised in order into one file.
inline QByteArray build(const QList<TMrvModule *> &modules)
{
    TMrvConfigFile writer;
    for (TMrvModule *m : modules)
        m->serialize(writer);
    writer.setChangeTimes(QDateTime(QDate(2026, 5, 1), QTime(12, 0)), QDateTime(QDate(2026, 5, 2), QTime(12, 0)));
    return writer.build();
}

// Entries first to first + count - 1 of a codec that has read a file, into the module.
inline void load(TMrvModule &module, const TMrvConfigFile &codec, int first, int count)
{
    for (int i = first; i < first + count; ++i)
        module.readParameter(codec.entry(i).paramNumber, i, codec);
}

// Every entry of one instance of the module's function code, into the module, in file order.
inline void loadInstance(TMrvModule &module, const TMrvConfigFile &codec, quint32 instance = 1)
{
    for (int i = 0; i < codec.entryCount(); ++i) {
        const TMrvParamEntry e = codec.entry(i);
        if (e.functionCode == module.functionCode && e.instance == instance)
            module.readParameter(e.paramNumber, i, codec);
    }
}

// The little-endian unsigned 32-bit number at offset of the file.
inline quint32 u32(const QByteArray &file, quint32 offset)
{
    return qFromLittleEndian<quint32>(file.constData() + offset);
}

// The file of a setup with a thirteenth channel, one more than a logger keeps: loading stops there
// ("Channel instance out of range: 13").
inline QByteArray thirteenChannelsFile()
{
    TMrvSetup big;
    big.setDefaults();
    for (quint32 n = 6; n <= 13; ++n)
        big.channels.append(big.createLoggerHumidityChannel(n));
    return big.serialize();
}

// Prefixes "xx:" to every text of one translation context ("QObject" unless told; null: every context).
class TMarkingTranslator : public QTranslator
{
public:
    explicit TMarkingTranslator(const char *context = "QObject")
        : m_context(context)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (m_context && qstrcmp(context, m_context) != 0)
            return QString();
        return QStringLiteral("xx:") + QString::fromUtf8(sourceText);
    }

private:
    const char *m_context;
};

} // namespace TMrvModuleTestFile
