/*
 * Tests a binary configuration file format through TMrvConfigFile, from the bytes that build lays
 * out to the values a reader gets back. Files come from two sides: the codec writes them with
 * beginModule, the write calls and build, while Crafted puts the bytes together without it, so
 * that an error shared by writer and reader can still show. craftedFor turns a Damage value into
 * such a file, and validateChecks compares the verdict and error text of validate with a table.
 * The reading tests hand bytes to read and then fetch values by entry index. The tests share
 * process-wide state: the application version, which ends up in the creator text, and the logging
 * rules.
 */
#include "checksums.h"
#include "tlogcapture.h"
#include "tmrvconfigfile.h"
#include "ttestenv.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

namespace {
// Joins 32-bit fields into little-endian bytes, the form that headers, entries, module records and
// value tags all have here. Five fields make a 20-byte entry and six a 24-byte module record.
QByteArray le(std::initializer_list<quint32> fields)
{
    QByteArray out;
    for (quint32 f : fields) {
        char b[4];
        qToLittleEndian(f, b);
        // The length is given explicitly because most fields contain zero bytes, at which an
        // append of a C string would stop.
        out.append(b, 4);
    }
    return out;
}

// Reads one field back from any offset, aligned or not. Nothing is checked here, so the caller
// must make sure that offset + 4 lies within the bytes.
quint32 u32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Silences the codec's debug lines while it lives: the damage loops would log thousands.
class TQuietCodec
{
public:
    // Filter rules belong to the whole process, so the quiet lasts exactly as long as the object.
    // Two overlapping objects would not nest: the first one destroyed clears the rules for both.
    // Only the debug level is switched off.
    TQuietCodec() { QLoggingCategory::setFilterRules(QStringLiteral("quillmar.mrv.debug=false")); }
    ~TQuietCodec() { QLoggingCategory::setFilterRules(QString()); }
};

// A file put together field by field, independent of the codec's builder: header, the given entries (already
// with absolute offsets), the terminator, then body (records and values) and 0xFF fill to a multiple of 128.
struct Crafted
{
    // The defaults describe a header that validate accepts without a log line about source or
    // times, so a test changes only the field it is about.
    quint32 source = 0xFFFFFFFF;
    quint32 configTime = 1700000000;
    quint32 paramTime = 1700000000;
    quint32 deviceType = 0x001D0000;
    QByteArray deviceName = "QMB27R";
    QByteArray creator = " Quillmar v3.7.18";
    QList<QByteArray> entries;
    QByteArray body;
    qint64 totalSize = -1; // -1: the real size

    // Builds the tail first, because the header stores the total size and that is known only once
    // entries, terminator, body and fill have been measured. The CRC comes last, since it covers
    // all of these.
    QByteArray bytes() const
    {
        QByteArray tail;
        for (const QByteArray &e : entries)
            tail += e;
        // The terminator is a whole entry of 20 bytes of 0xFF. Offsets in the entries have to
        // allow for it: with one entry the body starts at 256 + 20 + 20 = 296.
        tail += QByteArray(20, '\xFF');
        tail += body;
        int size = 256 + tail.size();
        // The outer modulo turns a full block into no fill. A size of 328 leaves 72, so 56 bytes
        // are added and the file has 384; a size of 384 leaves 0, and without the outer modulo 128
        // bytes would be added.
        const int fill = (128 - size % 128) % 128;
        size += fill;
        // A totalSize set by the test goes into the header only; the real length of the bytes
        // stays as computed, which is how the two are made to disagree.
        QByteArray file = le({source, configTime, paramTime, quint32(totalSize < 0 ? size : totalSize), deviceType});
        // The third argument cuts a longer text as well as padding a shorter one, so name and
        // creator always take 8 and 20 bytes and the CRC stays at offset 48.
        file += deviceName.leftJustified(8, '\0', true);
        file += creator.leftJustified(20, '\0', true);
        // Holds the place of the CRC at offset 48. The checksum is computed while these four bytes
        // are still 0xFF, and whoever recomputes it must put 0xFF back first.
        file += le({0xFFFFFFFF});
        // At this point 52 bytes are written: five fields, 8 + 20 bytes of text and the CRC field.
        // That leaves 204 bytes of filler up to offset 256, where the entries begin.
        file += QByteArray(256 - file.size(), '\xFF');
        file += tail;
        file += QByteArray(fill, '\xFF');
        // The CRC covers the bytes the header claims, cut to those that exist. A claimed 320 of
        // 384 covers 320 bytes and a claimed 512 covers all 384, so a false size leaves the
        // checksum right for the claimed range and the size rule itself is tested.
        const quint32 c = crc32(file.left(totalSize < 0 ? size : int(qMin<qint64>(totalSize, file.size()))));
        qToLittleEndian(c, file.data() + 48);
        return file;
    }
};

// One system module (257, instance 1) with one record and a u32 variant of 1: entry at 256, terminator at 276,
// record at 296, value at 320; 328 bytes, filled to 384.
Crafted oneParameterFile()
{
    Crafted c;
    // The fields of an entry are function code, instance, offset of the module record, parameter
    // number and offset of the value. Both offsets count from the start of the file and must be
    // changed by hand when entries are added.
    c.entries = {le({257, 1, 296, 1, 320})};
    c.body = le({1, 257, 1, 0, 0, 0}) + le({5, 1});
    return c;
}

// The value area of a file holding one parameter and no module record starts at 256 + 20 + 20.
constexpr int kSingleValueOffset = 296;

// Lets the codec write one text and nothing else. No module record is added, which is why the
// value lands at kSingleValueOffset, right after the only entry and the terminator.
QByteArray singleStringValue(const QString &text, int maxLength, bool scrambled)
{
    TMrvConfigFile codec;
    TMrvParamEntry e = codec.beginModule(257);
    codec.writeString(text, maxLength, e, scrambled);
    return codec.build();
}

// Tag, count and payload of the single value.
QByteArray payloadOf(const QByteArray &file)
{
    // The count follows the 4-byte tag and gives the payload bytes without the pad to a multiple
    // of 4, so the returned bytes show exactly what the codec counted.
    const quint32 count = u32(file, kSingleValueOffset + 4);
    return file.mid(kSingleValueOffset + 8, int(count));
}

// Names the variants that craftedFor can build. Not all are rejected: several sit exactly on a
// limit, such as Instance256 and Param65535, and are paired with a neighbour one step beyond it. A
// new value needs a case in craftedFor and a row in validateChecks_data.
enum class Damage {
    None,
    TotalNotMultiple,
    ReceivedShorterThanTotal,
    Received275,
    TotalTooSmall,
    DeviceType,
    DeviceNameInside,
    DeviceNameLowerCase,
    FillByteChanged,
    HeaderFillerChanged,
    EntryByteChanged,
    ModuleOffsetLimit,
    ModuleOffsetTooLarge,
    DataOffsetAtEnd,
    DataOffsetTooLarge,
    DataOffsetInTrailingBytes,
    Instance256,
    Instance257,
    Param65535,
    Param65536,
    NoEntries,
    OddSource,
    OldTimes,
    PartialEntryAtEnd,
};
} // namespace
// Needed so that a Damage value can travel through a test data column and QFETCH. The macro
// specialises a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Damage)

// The MRV configuration file: layout as built, reading back, secret texts, and the checks of a received file.
class TestTMrvConfigFile : public QObject
{
    Q_OBJECT

    // A file with one module of every written type and a channel of two modules.
    static QByteArray richFile(TMrvConfigFile &codec)
    {
        // Module records must be added in the same sequence as the modules are begun, here 257,
        // 304, 320, because beginModule numbers the modules and that number selects the record.
        // Within one module the two calls may come in either order, as 257 and 304 show.
        const quint32 inst = codec.nextInstance(257);
        codec.addModuleRecord({1, 257, inst, 0, 0, 0});
        TMrvParamEntry e = codec.beginModule(257);
        codec.writeUInt32(1, e);
        codec.writeInt32(-42, e);
        codec.writeFloat(9.81f, e);
        codec.writeString(QStringLiteral("Pegel Nord"), 20, e);
        codec.writeString(QStringLiteral("geheim"), 16, e, true);
        codec.writeStringList({QStringLiteral("a"), QStringLiteral("b")}, e);
        codec.writeByteArray(QByteArray("\x00\x01\x02", 3), e);
        codec.writeUInt32Array({7, 8, 9}, 3, e);

        const quint32 channel = codec.nextInstance(304);
        TMrvParamEntry c = codec.beginModule(304);
        codec.writeUInt32(1, c);
        // The record of module 304 names module 320 and its instance, so the instance is drawn
        // here, before that module is begun.
        codec.addModuleRecord({1, 304, channel, 2, 320, codec.nextInstance(320)});
        // Asks for the instance again without advancing it. A second nextInstance would give 2,
        // and the record of 320 would no longer match the one named in the record of 304.
        const quint32 sensor = codec.currentInstance(320);
        TMrvParamEntry s = codec.beginModule(320);
        codec.writeUInt32(1, s);
        codec.writeFloat(-0.5f, s);
        codec.addModuleRecord({2, 320, sensor, 0, 0, 0});
        return codec.build();
    }

    // Starts from the valid 384-byte file and changes what the case needs. Changes made to the
    // fields of c before bytes() get a matching CRC; changes made to the finished bytes do not,
    // which is what the three CRC cases rely on.
    static QByteArray craftedFor(Damage damage)
    {
        Crafted c = oneParameterFile();
        switch (damage) {
        case Damage::None:
            break;
        case Damage::TotalNotMultiple:
            // 320 is two and a half blocks of 128 and less than the 384 bytes present, so only the
            // rule about multiples is broken.
            c.totalSize = 320;
            break;
        case Damage::ReceivedShorterThanTotal:
            // 512 is a proper multiple of 128, but only 384 bytes are there.
            c.totalSize = 512;
            break;
        case Damage::Received275:
            // The header size 256 is a multiple of 128 and is covered by the bytes, yet 275 is one
            // byte short of a header plus a single 20-byte entry, 276.
            c.totalSize = 256;
            return c.bytes().left(275);
        case Damage::TotalTooSmall:
            // A multiple of 128 that is present in full but cannot even hold the 256-byte header.
            c.totalSize = 128;
            break;
        case Damage::DeviceType:
            c.deviceType = 0x001E0000;
            break;
        case Damage::DeviceNameInside:
            // Eight characters fill the field with no NUL left, and the known name stands in the
            // middle. The table expects this to pass, so the name is looked for inside the field
            // and not compared as a whole.
            c.deviceName = "xQMB27Ry";
            break;
        case Damage::DeviceNameLowerCase:
            c.deviceName = "qmb27r";
            break;
        case Damage::FillByteChanged: {
            QByteArray b = c.bytes();
            // The last byte of the file, part of the fill after the value that ends at 328. The
            // CRC covers the fill too, so the change must be noticed.
            b[383] = '\x00';
            return b;
        }
        case Damage::HeaderFillerChanged: {
            QByteArray b = c.bytes();
            // Lies in the filler between the CRC field and the first entry, 52 to 255, which the
            // CRC also covers.
            b[200] = '\x00';
            return b;
        }
        case Damage::EntryByteChanged: {
            QByteArray b = c.bytes();
            b[256 + 4] = '\x02'; // instance 2: still passes every other check
            return b;
        }
        case Damage::ModuleOffsetLimit:
            // The limit for module offsets is the received size plus one 24-byte record: 384 + 24
            // = 408 is still accepted, and the next case, 409, is not.
            c.entries = {le({257, 1, 384 + 24, 1, 320})};
            break;
        case Damage::ModuleOffsetTooLarge:
            c.entries = {le({257, 1, 384 + 25, 1, 320})};
            break;
        case Damage::DataOffsetAtEnd:
            // For value offsets the limit is the received size itself, so 384 passes and 385 in
            // the next case fails.
            c.entries = {le({257, 1, 296, 1, 384})};
            break;
        case Damage::DataOffsetTooLarge:
            c.entries = {le({257, 1, 296, 1, 385})};
            break;
        case Damage::DataOffsetInTrailingBytes: {
            // Past the total size, but the received bytes go on: the limits count received bytes.
            c.entries = {le({257, 1, 296, 1, 400})};
            return c.bytes() + QByteArray(128, '\0');
        }
        case Damage::Instance256:
            c.entries = {le({257, 256, 296, 1, 320})};
            break;
        case Damage::Instance257:
            c.entries = {le({257, 257, 296, 1, 320})};
            break;
        case Damage::Param65535:
            c.entries = {le({257, 1, 296, 65535, 320})};
            break;
        case Damage::Param65536:
            c.entries = {le({257, 1, 296, 65536, 320})};
            break;
        case Damage::NoEntries:
            c.entries.clear();
            // The body goes as well, since no entry refers to it. What is left is header,
            // terminator and fill, 276 bytes brought up to 384.
            c.body.clear();
            break;
        case Damage::OddSource:
            c.source = 7;
            break;
        case Damage::OldTimes:
            c.configTime = 0;
            c.paramTime = 0;
            break;
        case Damage::PartialEntryAtEnd: {
            // No terminator: the list runs into the end of the bytes, whose last 4 cannot make an entry.
            QByteArray file = le({0xFFFFFFFF, 1700000000, 1700000000, 384, 0x001D0000});
            file += QByteArray("QMB27R").leftJustified(8, '\0') + QByteArray(20, '\0') + le({0xFFFFFFFF});
            file += QByteArray(256 - file.size(), '\xFF');
            // Six entries of 20 bytes reach from 256 to 376. The 8 zero bytes added after them
            // complete the 384 bytes named in the header, but are too few for a seventh entry.
            for (int k = 0; k < 6; ++k)
                file += le({257, 1, 296, quint32(k + 1), 256});
            file += QByteArray(8, '\0');
            // The CRC field still holds 0xFF here, as in Crafted::bytes, so the same rule applies:
            // compute first, then store at 48.
            const quint32 crc = crc32(file);
            qToLittleEndian(crc, file.data() + 48);
            return file;
        }
        }
        return c.bytes();
    }

private slots:
    void initTestCase()
    {
        // The creator text in the header is made from the application version. Without a fixed
        // version the byte comparisons and the check of the default creator text would depend on
        // the environment.
        QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18"));
    }

    // Offsets, records, values and fill of a small file, byte for byte.
    void buildLayout()
    {
        TMrvConfigFile codec;
        // Local times are used on purpose, as the header counts from the local 1970-01-01 00:00.
        // One day gives 86400 and one minute gives 60, whatever the time zone of the machine.
        codec.setChangeTimes(QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::LocalTime),
                             QDateTime(QDate(1970, 1, 1), QTime(0, 1), Qt::LocalTime));
        const quint32 inst = codec.nextInstance(257);
        codec.addModuleRecord({1, 257, inst, 0, 0, 0});
        TMrvParamEntry e = codec.beginModule(257);
        codec.writeUInt32(1, e);
        codec.writeString(QStringLiteral("AB"), 4, e);
        const QByteArray file = codec.build();

        // Two entries, one record: module table at 316, value area at 340, 364 bytes filled to 384.
        QCOMPARE(file.size(), 384);
        QCOMPARE(file.left(28), le({0xFFFFFFFF, 86400, 60, 384, 0x001D0000}) + QByteArray("QMB27R\0\0", 8));
        QCOMPARE(file.mid(28, 20), QByteArray(" Quillmar v3.7.18\0\0\0", 20));
        QCOMPARE(file.mid(52, 204), QByteArray(204, '\xFF'));
        // Both entries share the module record at 316 and differ in number and value offset. The
        // u32 takes 8 bytes, tag and integer, so the text after it starts at 340 + 8 = 348.
        QCOMPARE(file.mid(256, 40), le({257, 1, 316, 1, 340}) + le({257, 1, 316, 2, 348}));
        QCOMPARE(file.mid(296, 20), QByteArray(20, '\xFF'));
        QCOMPARE(file.mid(316, 24), le({1, 257, 1, 0, 0, 0}));
        QCOMPARE(file.mid(340, 8), le({5, 1}));
        // A limit of 4 gives a counted payload of 5 bytes, the text padded with NUL plus its
        // ending NUL. Three more zero bytes, not counted, bring the end from 361 to 364, a
        // multiple of 4.
        QCOMPARE(file.mid(348, 16), le({10, 5}) + QByteArray("AB\0\0\0\0\0\0", 8));
        QCOMPARE(file.mid(364), QByteArray(20, '\xFF'));

        // The stored CRC cannot cover itself, so the field is set back to 0xFF before the sum is
        // repeated over the whole file, fill included.
        QByteArray withoutCrc = file;
        withoutCrc.replace(48, 4, QByteArray(4, '\xFF'));
        QCOMPARE(u32(file, 48), crc32(withoutCrc));
        QCOMPARE(codec.totalSize(), 384u);
        QCOMPARE(codec.crc(), crc32(withoutCrc));
    }

    // A file whose size before fill is already a multiple of 128 gets no fill.
    void buildWithoutFill()
    {
        TMrvConfigFile codec;
        TMrvParamEntry e = codec.beginModule(257);
        // The value area starts at 296; a value of 8 + 336 bytes ends it at 640, five blocks of 128.
        codec.writeByteArray(QByteArray(336, 'x'), e);
        const QByteArray file = codec.build();
        QCOMPARE(file.size(), 640);
        QCOMPARE(file.right(1), QByteArray("x"));
    }

    // Writes every value type, checks that validate accepts the result, and reads it with a second
    // codec object, so that nothing the writer remembers can help the reader.
    void roundTrip()
    {
        TMrvConfigFile writer;
        const QDateTime configChange(QDate(2024, 3, 4), QTime(5, 6, 7), Qt::LocalTime);
        const QDateTime paramChange(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::LocalTime);
        writer.setChangeTimes(configChange, paramChange);
        const QByteArray file = richFile(writer);

        QString error;
        QVERIFY2(TMrvConfigFile::validate(file, error), qPrintable(error));

        TMrvConfigFile reader;
        reader.read(file);
        QDateTime c, p;
        reader.changeTimes(c, p);
        QCOMPARE(c, configChange);
        QCOMPARE(p, paramChange);
        QCOMPARE(reader.deviceName(), QStringLiteral("QMB27R"));
        QCOMPARE(reader.creatorText(), QStringLiteral(" Quillmar v3.7.18"));
        QCOMPARE(reader.totalSize(), quint32(file.size()));
        QCOMPARE(reader.entryCount(), 11);

        // Entries keep code, instance and number; the module offsets point at the module's own record.
        const int recordBase = 256 + 20 * 11 + 20;
        // Eleven entries end at 476 and the terminator at 496, where the module records begin.
        // Parameter numbers start again at 1 in each module.
        const quint32 expected[11][3] = {{257, 1, 1}, {257, 1, 2}, {257, 1, 3}, {257, 1, 4}, {257, 1, 5}, {257, 1, 6},
                                         {257, 1, 7}, {257, 1, 8}, {304, 1, 1}, {320, 1, 1}, {320, 1, 2}};
        const int module[11] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2};
        for (int i = 0; i < 11; ++i) {
            const TMrvParamEntry e = reader.entry(i);
            QCOMPARE(e.functionCode, expected[i][0]);
            QCOMPARE(e.instance, expected[i][1]);
            QCOMPARE(e.paramNumber, expected[i][2]);
            // While writing, moduleRecord is the running number of the module; in a file read back
            // it is an offset. Modules 0, 1 and 2 thus give 496, 520 and 544.
            QCOMPARE(e.moduleRecord, quint32(recordBase + 24 * module[i]));
            // The function code is the second field of a record, hence the + 4. This shows that an
            // entry points at the record of its own module and not just at some record.
            QCOMPARE(file.mid(int(e.moduleRecord) + 4, 4), le({e.functionCode}));
        }
        QCOMPARE(file.mid(recordBase + 24, 48), le({1, 304, 1, 2, 320, 1}) + le({2, 320, 1, 0, 0, 0}));

        quint32 u = 0;
        QVERIFY(reader.readUInt32(0, u));
        QCOMPARE(u, 1u);
        qint32 s = 0;
        QVERIFY(reader.readInt32(1, s));
        QCOMPARE(s, -42);
        float f = 0;
        QVERIFY(reader.readFloat(2, f));
        QCOMPARE(f, 9.81f);
        QString text;
        QVERIFY(reader.readString(3, text));
        QCOMPARE(text, QStringLiteral("Pegel Nord"));
        QVERIFY(reader.readString(4, text, true));
        QCOMPARE(text, QStringLiteral("geheim"));
        // The secret must not appear in the file as readable text; the lines before show that it
        // can still be recovered with the scrambled flag.
        QVERIFY(!file.contains("geheim"));
        QStringList items;
        QVERIFY(reader.readStringList(5, items, 2));
        QCOMPARE(items, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        QByteArray bytes;
        QVERIFY(reader.readByteArray(6, bytes));
        QCOMPARE(bytes, QByteArray("\x00\x01\x02", 3));
        QVector<quint32> array;
        QVERIFY(reader.readUInt32Array(7, array, 3));
        QCOMPARE(array, QVector<quint32>({7, 8, 9}));
        QVERIFY(reader.readFloat(10, f));
        QCOMPARE(f, -0.5f);
    }

    // Change times are seconds from 1970-01-01 00:00 local time; times outside the 32-bit range are clamped.
    void changeTimesInHeader()
    {
        TMrvConfigFile codec;
        const QDateTime origin(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime);
        // A time before the origin becomes 0. Cutting -5 to 32 bits instead would store
        // 0xFFFFFFFB, a date far in the future.
        codec.setChangeTimes(origin.addSecs(-5), origin.addSecs(0x1FFFFFFFFLL));
        TMrvParamEntry e = codec.beginModule(257);
        codec.writeUInt32(1, e);
        const QByteArray file = codec.build();
        QCOMPARE(u32(file, 4), 0u);
        QCOMPARE(u32(file, 8), 0xFFFFFFFFu);
    }

    // A new codec stamps both times with the present.
    void newCodecStampsNow()
    {
        // The second of slack on both sides allows for a stamp that is kept in whole seconds and
        // may therefore lie slightly before the clock reading.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        TMrvConfigFile codec;
        QDateTime c, p;
        codec.changeTimes(c, p);
        QVERIFY(c >= before && c <= QDateTime::currentDateTime().addSecs(1));
        QCOMPARE(p, c);
    }

    // A version text too long for the 20-byte creator field is cut, so the header keeps its layout.
    void longCreatorTextIsCut()
    {
        // The codec takes the version when it is constructed: the short version is set again
        // before build, yet the long text is in the file. Putting it back at once also keeps the
        // later tests on the version they expect.
        QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18-beta-build-123"));
        TMrvConfigFile codec;
        QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18"));
        TMrvParamEntry e = codec.beginModule(257);
        codec.writeUInt32(1, e);
        const QByteArray file = codec.build();
        // Space, name and version fill all 20 bytes, with no NUL at the end. A reader of this
        // field cannot count on a terminator.
        QCOMPARE(file.mid(28, 20), QByteArray(" Quillmar v3.7.18-be"));
        QCOMPARE(u32(file, 48), codec.crc());
        QCOMPARE(file.mid(52, 4), QByteArray(4, '\xFF'));
        QString error;
        QVERIFY2(TMrvConfigFile::validate(file, error), qPrintable(error));
    }

    // Shows how the three calls differ. instanceCount only looks, so 420 still starts at 1
    // afterwards; currentInstance registers an unknown code as instance 1, so the next one for 305
    // is 2.
    void instanceBookkeeping()
    {
        TMrvConfigFile codec;
        QCOMPARE(codec.instanceCount(278), 0u);
        QCOMPARE(codec.nextInstance(278), 1u);
        QCOMPARE(codec.nextInstance(278), 2u);
        QCOMPARE(codec.currentInstance(278), 2u);
        QCOMPARE(codec.instanceCount(278), 2u);
        QCOMPARE(codec.currentInstance(305), 1u); // a code not seen yet starts at 1 here
        QCOMPARE(codec.nextInstance(305), 2u);
        QCOMPARE(codec.instanceCount(420), 0u);
        QCOMPARE(codec.nextInstance(420), 1u);

        // beginModule takes the current instance and numbers the modules in order.
        const TMrvParamEntry a = codec.beginModule(278);
        const TMrvParamEntry b = codec.beginModule(304);
        QCOMPARE(a.instance, 2u);
        QCOMPARE(a.moduleRecord, 0u);
        QCOMPARE(b.instance, 1u);
        QCOMPARE(b.moduleRecord, 1u);
        QCOMPARE(b.paramNumber, 1u);
    }

    // With a limit the payload is always limit + 1 bytes, cut or padded with NUL; a limit of -1
    // gives the text and one NUL. Characters beyond Latin-1 become one question mark, also where
    // QString holds two units, as for U+1F600.
    void textPayload_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("exactly the limit") << QStringLiteral("abcd") << 4 << QByteArray("abcd\0", 5);
        QTest::newRow("longer than the limit") << QStringLiteral("abcdef") << 4 << QByteArray("abcd\0", 5);
        QTest::newRow("shorter than the limit") << QStringLiteral("ab") << 4 << QByteArray("ab\0\0\0", 5);
        QTest::newRow("empty, limit 0") << QString() << 0 << QByteArray(1, '\0');
        QTest::newRow("no limit") << QStringLiteral("abcdef") << -1 << QByteArray("abcdef\0", 7);
        QTest::newRow("euro sign") << QStringLiteral("5 \u20AC") << -1 << QByteArray("5 ?\0", 4);
        QTest::newRow("Latin-1") << QStringLiteral("M\u00FChle") << -1 << QByteArray("M\xFChle\0", 6);
        QTest::newRow("outside the BMP") << QStringLiteral("a\U0001F600b") << -1 << QByteArray("a?b\0", 4);
    }
    void textPayload()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(QByteArray, payload);
        const QByteArray file = singleStringValue(text, maxLength, false);
        QCOMPARE(u32(file, kSingleValueOffset), 10u);
        QCOMPARE(payloadOf(file), payload);
        // The pad after the value is zero, up to a multiple of 4.
        const int end = kSingleValueOffset + 8 + payload.size();
        // The outer modulo again means no pad for an end that already fits. A payload of 5 ends at
        // 309, so 3 zero bytes follow; a payload of 4 ends at 308 and needs none.
        QCOMPARE(file.mid(end, (4 - end % 4) % 4), QByteArray((4 - end % 4) % 4, '\0'));
    }

    // An empty secret with a limit of 4: 00 (the empty form) and four NUL pads; count 5, then 3 zero bytes.
    void emptySecretPayload()
    {
        const QByteArray file = singleStringValue(QString(), 4, true);
        QCOMPARE(file.mid(kSingleValueOffset, 16), le({10, 5}) + QByteArray(8, '\0'));
        // The value ends at 296 + 16 = 312. From there the fill is 0xFF, while the pad inside the
        // value area is zero.
        QCOMPARE(file.mid(kSingleValueOffset + 16), QByteArray(384 - 312, '\xFF'));
    }

    // A scrambled text of n characters takes n + 3 bytes: the mark 01, the seed index, the
    // characters and their NUL. It is padded up to limit + 1 but never cut down to it, because
    // lost bytes could not be unscrambled: "abcd" with limit 4 keeps 7 bytes.
    void secretPayloadSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("payloadSize");
        QTest::newRow("short, padded to limit + 1") << QStringLiteral("ab") << 16 << 17;
        QTest::newRow("n + 3 above limit + 1, not cut") << QStringLiteral("abcd") << 4 << 7;
        QTest::newRow("n + 3 equals limit + 1") << QStringLiteral("ab") << 4 << 5;
        QTest::newRow("no limit") << QStringLiteral("secret") << -1 << 9;
    }
    void secretPayloadSize()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(int, payloadSize);
        const QByteArray file = singleStringValue(text, maxLength, true);
        const QByteArray payload = payloadOf(file);
        QCOMPARE(payload.size(), payloadSize);
        QCOMPARE(payload.at(0), '\x01');
        // The codec picks the seed index itself here, so the test can check only its range, 0 to
        // 9, and not the scrambled bytes.
        QVERIFY(quint8(payload.at(1)) < 10);

        TMrvConfigFile reader;
        reader.read(file);
        QString back;
        QVERIFY(reader.readString(0, back, true));
        QCOMPARE(back, text.left(maxLength > 0 ? maxLength : text.size()));
    }

    // Only blanks at the end are dropped: a leading blank and a trailing tab survive. The text
    // ends at the first NUL or, if there is none, at the count, so "xyz" does not run on into the
    // 0xFF fill behind it.
    void readStringTrimsTrailingBlanksOnly_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing blanks") << QByteArray("abc   \0", 7) << QStringLiteral("abc");
        QTest::newRow("leading blank, trailing tab") << QByteArray(" a\t\0", 4) << QStringLiteral(" a\t");
        QTest::newRow("up to the first NUL") << QByteArray("ab\0cd\0", 6) << QStringLiteral("ab");
        QTest::newRow("no NUL at all") << QByteArray("xyz") << QStringLiteral("xyz");
        QTest::newRow("Latin-1") << QByteArray("\xE9t\xE9\0", 4) << QStringLiteral("\u00E9t\u00E9");
    }
    void readStringTrimsTrailingBlanksOnly()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, text);
        Crafted c;
        // There is no module record, so the value follows the terminator directly at 296. The
        // module offset points there too, which does not matter for reading the text.
        c.entries = {le({257, 1, 296, 4, 296})};
        c.body = le({10, quint32(payload.size())}) + payload;
        TMrvConfigFile reader;
        reader.read(c.bytes());
        QString out;
        QVERIFY(reader.readString(0, out));
        QCOMPARE(out, text);
    }

    // Each item is written with a carriage return after it, so splitting "a", "b" leaves an empty
    // piece at the end. An expected count cuts or fills the list to that size; -1 keeps the pieces
    // as split, giving three.
    void stringList_data()
    {
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("2") << 2 << QStringList({"a", "b"});
        QTest::newRow("3") << 3 << QStringList({"a", "b", ""});
        QTest::newRow("1") << 1 << QStringList({"a"});
        QTest::newRow("-1") << -1 << QStringList({"a", "b", ""});
    }
    void stringList()
    {
        QFETCH(int, expectedCount);
        QFETCH(QStringList, items);
        TMrvConfigFile writer;
        TMrvParamEntry e = writer.beginModule(257);
        writer.writeStringList({QStringLiteral("a"), QStringLiteral("b")}, e);
        const QByteArray file = writer.build();
        QCOMPARE(payloadOf(file), QByteArray("a\rb\r\0", 5));

        TMrvConfigFile reader;
        reader.read(file);
        // The old item must be gone afterwards: the reader replaces the list and does not append
        // to it.
        QStringList out{QStringLiteral("old")};
        QVERIFY(reader.readStringList(0, out, expectedCount));
        QCOMPARE(out, items);
    }

    // A list that cannot be read still replaces the list: empty texts, as many as expected.
    void stringListFailureReplacesList()
    {
        Crafted c = oneParameterFile(); // value 0 is a u32, not a text
        TMrvConfigFile reader;
        reader.read(c.bytes());
        QStringList out{QStringLiteral("old")};
        QVERIFY(!reader.readStringList(0, out, 3));
        QCOMPARE(out, QStringList({"", "", ""}));
        out = QStringList{QStringLiteral("old")};
        // Without an expected count a failure leaves one empty text, not an empty list. Code that
        // takes the first item can rely on it being there.
        QVERIFY(!reader.readStringList(0, out, -1));
        QCOMPARE(out, QStringList({""}));
        // Index 5 lies past the single entry of this file and is handled like a value of the wrong
        // type.
        QVERIFY(!reader.readStringList(5, out, 2));
        QCOMPARE(out, QStringList({"", ""}));
    }

    // Tries all ten seed indexes by hand, since a call without one uses an index the caller does
    // not see. The output is two bytes longer than the input: the mark 01 and the index, which
    // descramble needs to undo the rest.
    void scrambleRoundTripEverySeed()
    {
        const QByteArray plain("Pa55word\0", 9);
        for (int seed = 0; seed < 10; ++seed) {
            const QByteArray s = TMrvConfigFile::scramble(plain, seed);
            QCOMPARE(s.size(), plain.size() + 2);
            QCOMPARE(s.at(0), '\x01');
            QCOMPARE(int(s.at(1)), seed);
            QVERIFY(s.mid(2) != plain);
            bool ok = false;
            QCOMPARE(TMrvConfigFile::descramble(s, &ok), plain);
            QVERIFY(ok);
        }
        // An empty input has a form of its own, a single 00 with no mark and no index.
        QCOMPARE(TMrvConfigFile::scramble(QByteArray()), QByteArray(1, '\0'));
        QCOMPARE(TMrvConfigFile::descramble(TMrvConfigFile::scramble(plain)), plain);
    }

    // Decides by the first bytes. 00 means empty, whatever follows; 01 with an index and at least
    // one more byte is scrambled; anything else, including 01 05 with nothing after it, is
    // returned as it is. Only an index of 10 or more counts as an error.
    void descrambleForms_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty") << QByteArray() << QByteArray() << true;
        QTest::newRow("leading 00") << QByteArray("\x00\x05xyz", 5) << QByteArray() << true;
        QTest::newRow("01 05 alone") << QByteArray("\x01\x05") << QByteArray("\x01\x05") << true;
        QTest::newRow("01 alone") << QByteArray("\x01") << QByteArray("\x01") << true;
        QTest::newRow("plain text") << QByteArray("1234") << QByteArray("1234") << true;
        QTest::newRow("seed index 10") << QByteArray("\x01\x0A\x33\x44") << QByteArray() << false;
        QTest::newRow("seed index 255") << QByteArray("\x01\xFF\x33") << QByteArray() << false;
    }
    void descrambleForms()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        QFETCH(bool, ok);
        // Starts with the opposite of the expected result, so the comparison passes only if
        // descramble really writes the flag.
        bool actualOk = !ok;
        QCOMPARE(TMrvConfigFile::descramble(input, &actualOk), output);
        QCOMPARE(actualOk, ok);
    }

    // All rows agree with doubling modulo 255: 0x81 is 129, doubled 258, less 255 gives 3, and 254
    // gives 508 - 255 = 253. The values 255 and 0 both lead to 0, from which the state never
    // leaves.
    void scrambleStateSteps_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("next");
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("0x7F") << 0x7F << 0xFE;
        QTest::newRow("0x80 wraps to 1") << 0x80 << 0x01;
        QTest::newRow("0x81") << 0x81 << 0x03;
        QTest::newRow("254") << 254 << 253;
        QTest::newRow("255 becomes 0") << 255 << 0;
        QTest::newRow("0 stays 0") << 0 << 0;
    }
    void scrambleStateSteps()
    {
        QFETCH(int, state);
        QFETCH(int, next);
        QCOMPARE(int(TMrvConfigFile::nextScrambleState(quint8(state))), next);
    }

    // A secret stored with a seed index outside the table cannot be read: the field keeps its value.
    void damagedSecretIsRejected()
    {
        Crafted c;
        c.entries = {le({257, 1, 296, 4, 296})};
        // The bytes have the scrambled form, mark 01 and further bytes, but index 12 is beyond the
        // ten known seeds.
        c.body = le({10, 4}) + QByteArray("\x01\x0C\x41\x00", 4);
        TMrvConfigFile reader;
        reader.read(c.bytes());
        QString out = QStringLiteral("kept");
        TLogCapture log;
        QVERIFY(!reader.readString(0, out, true));
        QCOMPARE(out, QStringLiteral("kept"));
        QVERIFY(log.contains(QStringLiteral("Error decoding string parameter at index 0")));
        // The same bytes read as a plain field are taken as they are.
        QVERIFY(reader.readString(0, out, false));
        QCOMPARE(out, QStringLiteral("\u0001\u000CA"));
    }

    void validateChecks_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("error"); // empty: valid
        const QString size = QStringLiteral("Header specifies incorrect file size");
        QTest::newRow("valid") << Damage::None << QString();
        QTest::newRow("total not a multiple of 128") << Damage::TotalNotMultiple << size;
        QTest::newRow("received shorter than total") << Damage::ReceivedShorterThanTotal << size;
        QTest::newRow("275 bytes") << Damage::Received275 << size;
        QTest::newRow("total smaller than header") << Damage::TotalTooSmall << size;
        QTest::newRow("device type") << Damage::DeviceType << QStringLiteral("Header specifies unrecognized device type");
        QTest::newRow("device name inside others") << Damage::DeviceNameInside << QString();
        QTest::newRow("device name lower case")
            << Damage::DeviceNameLowerCase << QStringLiteral("Header specifies unrecognized device name");
        QTest::newRow("fill byte changed") << Damage::FillByteChanged << QStringLiteral("CRC failure");
        QTest::newRow("header filler changed") << Damage::HeaderFillerChanged << QStringLiteral("CRC failure");
        QTest::newRow("entry byte changed") << Damage::EntryByteChanged << QStringLiteral("CRC failure");
        QTest::newRow("module offset received + 24") << Damage::ModuleOffsetLimit << QString();
        QTest::newRow("module offset received + 25")
            << Damage::ModuleOffsetTooLarge << QStringLiteral("Parameter address offset too large");
        QTest::newRow("data offset at end") << Damage::DataOffsetAtEnd << QString();
        QTest::newRow("data offset past end")
            << Damage::DataOffsetTooLarge << QStringLiteral("Parameter data offset too large");
        QTest::newRow("data offset in bytes after total") << Damage::DataOffsetInTrailingBytes << QString();
        QTest::newRow("instance 256") << Damage::Instance256 << QString();
        QTest::newRow("instance 257") << Damage::Instance257 << QStringLiteral("Parameter instance id too large");
        QTest::newRow("parameter 65535") << Damage::Param65535 << QString();
        QTest::newRow("parameter 65536") << Damage::Param65536 << QStringLiteral("Parameter number too large");
        QTest::newRow("no entries") << Damage::NoEntries << QString();
        QTest::newRow("odd source only logged") << Damage::OddSource << QString();
        QTest::newRow("old times only logged") << Damage::OldTimes << QString();
        QTest::newRow("partial entry at the end") << Damage::PartialEntryAtEnd << QString();
    }
    void validateChecks()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, error);
        const QByteArray file = craftedFor(damage);
        // The error text is filled in beforehand to show that validate writes it only on failure
        // and leaves it alone for a valid file.
        QString text = QStringLiteral("untouched");
        const bool valid = TMrvConfigFile::validate(file, text);
        QCOMPARE(valid, error.isEmpty());
        QCOMPARE(text, error.isEmpty() ? QStringLiteral("untouched") : error);
    }

    // The log-only steps say what they saw.
    void validateLogs()
    {
        TLogCapture log;
        QString error;
        QVERIFY(TMrvConfigFile::validate(craftedFor(Damage::OddSource), error));
        QVERIFY(log.contains(QStringLiteral("Configuration file contains an unexpected value for source: 7")));
        QVERIFY(log.contains(QStringLiteral("Validating file created by:  Quillmar v3.7.18")));
        // Crafted's default times of 1700000000 cause no line about times, whereas the times of 0
        // in the second half do.
        QVERIFY(!log.contains(QStringLiteral("larger than expected")));
        // Without this the line about the source from the first run would still be there and the
        // last check of this method would fail.
        log.clear();
        QVERIFY(TMrvConfigFile::validate(craftedFor(Damage::OldTimes), error));
        QVERIFY(log.contains(QStringLiteral("Time of last configuration change larger than expected:")));
        QVERIFY(log.contains(QStringLiteral("Time of last parameter change larger than expected:")));
        QVERIFY(!log.contains(QStringLiteral("unexpected value for source")));
    }

    // A file with no entries reads as no parameters.
    void emptyFileReadsNothing()
    {
        const QByteArray file = craftedFor(Damage::NoEntries);
        TMrvConfigFile reader;
        reader.read(file);
        QCOMPARE(reader.entryCount(), 0);
        quint32 u = 5;
        QVERIFY(!reader.readUInt32(0, u));
        QCOMPARE(u, 5u);
    }

    void entryOutOfRangeIsZero()
    {
        TMrvConfigFile reader;
        reader.read(oneParameterFile().bytes());
        QCOMPARE(reader.entryCount(), 1);
        // Covers one before the first entry, one past the last and a far index. The caller gets an
        // entry of zeros and must not take it for a real parameter.
        for (int i : {-1, 1, 1000}) {
            const TMrvParamEntry e = reader.entry(i);
            QCOMPARE(e.functionCode, 0u);
            QCOMPARE(e.instance, 0u);
            QCOMPARE(e.moduleRecord, 0u);
            QCOMPARE(e.paramNumber, 0u);
            QCOMPARE(e.dataOffset, 0u);
        }
    }

    // Each typed reader takes only its own form; anything else leaves the output as it was.
    void typedReadersRejectOtherForms()
    {
        Crafted c;
        // Four entries and no records: values from 356. u32 at 356, i32 at 364, u32 array of 2 at 372, bytes at 388.
        c.entries = {le({257, 1, 0, 1, 356}), le({257, 1, 0, 2, 364}), le({257, 1, 0, 3, 372}),
                     le({257, 1, 0, 4, 388})};
        // The first field of each value is its tag: 5 for u32, 4 for i32, 15 for a u32 array, 11
        // for bytes and 10, elsewhere, for text. Arrays and bytes carry a count after it, and the
        // two bytes "xy" are padded to 4.
        c.body = le({5, 1}) + le({4, quint32(-3)}) + le({15, 2, 10, 20}) + le({11, 2}) + QByteArray("xy\0\0", 4);
        TMrvConfigFile reader;
        reader.read(c.bytes());
        QCOMPARE(reader.entryCount(), 4);

        TLogCapture log;
        qint32 s = 99;
        QVERIFY(!reader.readInt32(0, s));
        QCOMPARE(s, 99);
        QVERIFY(log.contains(QStringLiteral("Error decoding qint32 parameter at index 0")));
        quint32 u = 99;
        QVERIFY(!reader.readUInt32(1, u));
        QCOMPARE(u, 99u);
        QVERIFY(log.contains(QStringLiteral("Error decoding quint32 parameter at index 1")));
        float f = 1.5f;
        QVERIFY(!reader.readFloat(0, f));
        QCOMPARE(f, 1.5f);
        QVERIFY(log.contains(QStringLiteral("Error decoding float parameter at index 0")));
        QVector<quint32> array{1};
        QVERIFY(!reader.readUInt32Array(2, array, 3));
        // For arrays the expected count must match exactly, and -1 is no wildcard as it is for
        // string lists.
        QVERIFY(!reader.readUInt32Array(2, array, -1));
        QCOMPARE(array, QVector<quint32>{1});
        QVERIFY(log.contains(QStringLiteral("Error decoding quint32 array parameter at index 2")));
        QVERIFY(reader.readUInt32Array(2, array, 2));
        QCOMPARE(array, QVector<quint32>({10, 20}));
        QString text = QStringLiteral("kept");
        QVERIFY(!reader.readString(3, text)); // a byte array is not a text
        QCOMPARE(text, QStringLiteral("kept"));
        QVERIFY(log.contains(QStringLiteral("Error decoding string parameter at index 3")));
        QByteArray bytes("kept");
        QVERIFY(!reader.readByteArray(0, bytes));
        QCOMPARE(bytes, QByteArray("kept"));
        QVERIFY(log.contains(QStringLiteral("Error decoding binary array parameter at index 0")));
        QVERIFY(reader.readByteArray(3, bytes));
        QCOMPARE(bytes, QByteArray("xy"));
        QVERIFY(reader.readInt32(1, s));
        QCOMPARE(s, -3);
    }

    // A text value is also a byte array: its counted bytes, NUL and pads included.
    void byteArrayReaderTakesText()
    {
        // The reverse of the rejection in the previous test: a byte array is refused as text, but
        // text is accepted as bytes. Limit 3 makes 4 counted bytes, and nothing is trimmed.
        const QByteArray file = singleStringValue(QStringLiteral("ab"), 3, false);
        TMrvConfigFile reader;
        reader.read(file);
        QByteArray bytes;
        QVERIFY(reader.readByteArray(0, bytes));
        QCOMPARE(bytes, QByteArray("ab\0\0", 4));
    }

    // Damaged values are cut out as empty, logged, and rejected by every reader; later values still read.
    void readDamagedValues()
    {
        Crafted c;
        // Five entries up to 356, the terminator up to 376, values from 376, fill from 396 to 512.
        c.entries = {le({257, 1, 0, 1, 5000}), // data offset past the end
                     le({257, 1, 0, 2, 376}),  // unknown tag 7: a 4-byte value
                     le({257, 1, 0, 3, 380}),  // text whose count runs past the end
                     le({257, 1, 0, 4, 388}),  // u32 after it, still inside
                     le({257, 1, 0, 5, 508})}; // a u32 whose integer lies past the end
        // The values lie at 376, 380 and 388. Adding the count 0x7FFFFFFF to the payload position
        // 388 would overflow a signed 32-bit integer, so the range check has to hold without such
        // a sum wrapping round.
        c.body = le({7}) + le({10, 0x7FFFFFFF}) + le({5, 77});
        QByteArray file = c.bytes();
        QCOMPARE(file.size(), 512);
        // Puts a u32 tag into the last four bytes, so its integer would start at 512, the end of
        // the file. The stored CRC no longer fits after this, but read does its work all the same;
        // checking it is left to validate.
        file.replace(508, 4, le({5}));

        TLogCapture log;
        TMrvConfigFile reader;
        reader.read(file);
        QCOMPARE(reader.entryCount(), 5);
        QVERIFY(log.contains(QStringLiteral("Configuration file corrupt. Data offset too large, index val: 0 5000")));
        QVERIFY(log.contains(QStringLiteral("Configuration file corrupt. Unrecognized type, index val: 1 7")));
        QVERIFY(log.contains(QStringLiteral("Configuration file corrupt. Data offset too large, index val: 2 380")));
        QVERIFY(log.contains(QStringLiteral("Configuration file corrupt. Data offset too large, index val: 4 508")));
        quint32 u = 1;
        QVERIFY(!reader.readUInt32(0, u));
        QVERIFY(!reader.readUInt32(1, u));
        QString text;
        QVERIFY(!reader.readString(2, text));
        QVERIFY(!reader.readUInt32(4, u));
        QCOMPARE(u, 1u);
        // Its neighbours are damaged, yet entry 3 reads well, because each entry finds its value
        // through its own offset and not by walking over the values before it.
        QVERIFY(reader.readUInt32(3, u));
        QCOMPARE(u, 77u);
    }

    // Short input: header texts that cannot be read keep their defaults and say so; a partial entry ends
    // the list.
    void readShortInput()
    {
        TLogCapture log;
        TMrvConfigFile reader;
        // 30 bytes hold the device name, 20 to 27, but only the first two bytes of the creator
        // text, so one is read as empty and the other keeps its default.
        reader.read(QByteArray(30, '\0'));
        QCOMPARE(reader.entryCount(), 0);
        QCOMPARE(reader.deviceName(), QString()); // 8 bytes of NUL
        QCOMPARE(reader.creatorText(), QStringLiteral(" Quillmar v3.7.18"));
        QVERIFY(log.contains(QStringLiteral("Unexpected error reading operating program name from config file")));
        QVERIFY(!log.contains(QStringLiteral("Unexpected error reading device name from config file")));

        log.clear();
        reader.read(QByteArray(10, '\0'));
        // The read before had left this name empty. That the default is back shows that read
        // resets the header texts first, so one object can be used for several files.
        QCOMPARE(reader.deviceName(), QStringLiteral("QMB27R"));
        QVERIFY(log.contains(QStringLiteral("Unexpected error reading device name from config file")));

        log.clear();
        reader.read(craftedFor(Damage::PartialEntryAtEnd));
        // The six whole entries are kept although the list has no terminator; the 8 bytes after
        // them only cause the log line.
        QCOMPARE(reader.entryCount(), 6);
        QVERIFY(log.contains(QStringLiteral("Unexpected error reading param list entry")));
    }

    // Every prefix of a good file: no crash, no read outside the bytes, rejected while shorter than its size.
    void truncatedFiles()
    {
        TMrvConfigFile writer;
        const QByteArray file = richFile(writer);
        TQuietCodec quiet;
        // Starts at 0 bytes, so the header itself is cut at every point as well. The same error
        // text for all lengths shows that size is judged before type, name, CRC and entries.
        for (int n = 0; n < file.size(); ++n) {
            const QByteArray part = file.left(n);
            QString error;
            QVERIFY(!TMrvConfigFile::validate(part, error));
            QCOMPARE(error, QStringLiteral("Header specifies incorrect file size"));
            TMrvConfigFile reader;
            reader.read(part);
            readEverything(reader);
        }
    }

    // Random damage with the CRC made right again, so that every later check and the reader see it.
    void corruptedFiles()
    {
        TMrvConfigFile writer;
        const QByteArray file = richFile(writer);
        // The fixed seed makes every run produce the same damage, so a failing round can be
        // repeated.
        QRandomGenerator rng(20261217);
        TQuietCodec quiet;
        int valid = 0;
        for (int round = 0; round < 3000; ++round) {
            QByteArray damaged = file;
            const int flips = 1 + int(rng.bounded(6));
            for (int k = 0; k < flips; ++k) {
                // Damage starts at 256 so that the header stays intact; a broken header would be
                // turned away early and the checks of the entries would hardly be reached.
                const int at = 256 + int(rng.bounded(damaged.size() - 256));
                damaged[at] = char(rng.bounded(256));
            }
            // About one round in four also loses its end, but at least the 256 header bytes
            // remain, so the accesses at 12 and 48 below stay inside the bytes.
            if (rng.bounded(4) == 0)
                damaged.truncate(256 + int(rng.bounded(damaged.size() - 256)));
            // After a truncation the header still claims the old size, so the CRC range is limited
            // to what is left, in the same way as in Crafted::bytes.
            const quint32 total = qMin<quint32>(u32(damaged, 12), quint32(damaged.size()));
            QByteArray covered = damaged.left(int(total));
            covered.replace(48, 4, QByteArray(4, '\xFF'));
            qToLittleEndian(crc32(covered), damaged.data() + 48);
            QString error;
            if (TMrvConfigFile::validate(damaged, error))
                ++valid;
            TMrvConfigFile reader;
            reader.read(damaged);
            readEverything(reader);
        }
        QVERIFY(valid > 0); // some damage lies in values only and passes the checks
    }

private:
    // Runs all readers over all indexes, plus one on either side, whatever form each value has.
    // The results are ignored and the locals may stay unset; what counts is that each call
    // returns. It is not a slot, so Qt Test does not run it as a test.
    static void readEverything(const TMrvConfigFile &reader)
    {
        for (int i = -1; i <= reader.entryCount(); ++i) {
            qint32 s;
            quint32 u;
            float f;
            QVector<quint32> a;
            QString t;
            QStringList l;
            QByteArray b;
            reader.readInt32(i, s);
            reader.readUInt32(i, u);
            reader.readFloat(i, f);
            reader.readUInt32Array(i, a, 3);
            reader.readString(i, t, false);
            // Reading the same value as scrambled too sends the damaged bytes through descramble,
            // which the plain read does not do.
            reader.readString(i, t, true);
            reader.readStringList(i, l, 2);
            reader.readByteArray(i, b);
            reader.entry(i);
        }
    }
};

// The test class is declared in this .cpp file, so the moc output for its Q_OBJECT has to be
// included below, after the class.
QUILLMAR_TEST_MAIN(TestTMrvConfigFile)
#include "tst_tmrvconfigfile.moc"
