#pragma once

#include <QHash>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <utility>

// The key and value map of a station setup, ordered by key as a QMap is and read and written like one.
//
// A family's schema has thousands of keys, yet a setup differs from its defaults in a few, and setups are copied
// and compared all the time: every text read starts from the defaults, and the change list, the difference list
// and the non-default text compare two setups. So a map keeps a base (the defaults it was filled from: shared,
// never written in place) and, beside it, the keys set or removed since. A copy shares both; a write copies only
// the keys written, not the schema; two maps over the same base differ only in the keys either one wrote, which
// differingKeys names without a walk over the schema.
class TSetupMap
{
    struct Slot
    {
        QString value;
        bool removed = false;
    };
    using Base = QMap<QString, QString>;
    using Over = QMap<QString, Slot>;

public:
    class const_iterator
    {
    public:
        const QString &key() const { return m_inBase ? m_b.key() : m_o.key(); }
        const QString &value() const { return m_inBase ? m_b.value() : m_o.value().value; }
        const_iterator &operator++();
        bool operator==(const const_iterator &other) const { return m_b == other.m_b && m_o == other.m_o; }
        bool operator!=(const const_iterator &other) const { return !(*this == other); }

    private:
        friend class TSetupMap;
        const_iterator(Base::const_iterator b, Base::const_iterator bEnd, Over::const_iterator o,
                       Over::const_iterator oEnd);
        // Moves past removed keys and finds which of the two maps holds the current key.
        void settle();

        Base::const_iterator m_b;
        Base::const_iterator m_bEnd;
        Over::const_iterator m_o;
        Over::const_iterator m_oEnd;
        bool m_inBase = true; // the current key is the base's, not written since
    };
    using ConstIterator = const_iterator;

    TSetupMap() = default;
    TSetupMap(std::initializer_list<std::pair<QString, QString>> list);

    int size() const { return m_size; }
    int count() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    bool contains(const QString &key) const;
    QString value(const QString &key, const QString &fallback = QString()) const;
    QStringList keys() const;

    const_iterator constBegin() const;
    const_iterator constEnd() const;
    const_iterator cbegin() const { return constBegin(); }
    const_iterator cend() const { return constEnd(); }
    const_iterator begin() const { return constBegin(); }
    const_iterator end() const { return constEnd(); }
    const_iterator constFind(const QString &key) const;
    const_iterator find(const QString &key) const { return constFind(key); }
    // The first key not less than the given one.
    const_iterator lowerBound(const QString &key) const;
    // The first key after every key that begins with the prefix: a walk skips a block of keys with it. Whatever
    // a key holds after the prefix (a station may send any character, U+FFFF too), it sorts before this one.
    const_iterator pastPrefix(const QString &prefix) const;

    // As QMap: a missing key is inserted with an empty value.
    QString &operator[](const QString &key);
    QString operator[](const QString &key) const { return value(key); }
    // As QMap; a key set to the value its base holds is not written.
    void insert(const QString &key, const QString &value);
    void insert(const QString &key, QStringView value);
    // The key is not written and its base holds that value: inserting it changes nothing.
    bool holdsInBase(const QString &key, QStringView value) const;
    int remove(const QString &key);
    void clear();

    // The whole content becomes the base, shared by every copy made from now on: a family fills its defaults
    // once and hands out copies.
    void flatten();
    // The value at the iterator (one of this map's) equals other.value() of its key. Where both maps
    // hold the key unwritten over the same base, no lookup is needed.
    bool sameValueIn(const const_iterator &it, const TSetupMap &other) const;
    // Over the same base: true, and keys holds (in key order) every key whose presence or value may differ
    // between the two maps. False when the bases differ: then any key may.
    bool differingKeys(const TSetupMap &other, QStringList &keys) const;

    bool sharesBaseWith(const TSetupMap &other) const { return m_base.isSharedWith(other.m_base); }
    // Some key was written (or removed) since the base was taken.
    bool hasWrites() const { return !m_over.isEmpty(); }
    // Some key beginning with the prefix was.
    bool writtenUnder(const QString &prefix) const;
    // The key was written or removed since the base was taken.
    bool isWritten(const QString &key) const { return m_over.contains(key); }
    // The keys beginning with the prefix that were written or removed since, in key order; with a limit, at most
    // that many of them.
    QStringList writtenKeysUnder(const QString &prefix, int limit = -1) const;

    bool operator==(const TSetupMap &other) const;
    bool operator!=(const TSetupMap &other) const { return !(*this == other); }

private:
    // A base made by flatten is looked up through a hash of its keys: a schema of thousands of keys takes a
    // dozen text comparisons a lookup in the ordered map, and every value a rule asks is a lookup.
    struct Index
    {
        Base base; // keeps the map the iterators point into
        QHash<QString, Base::const_iterator> at;
    };
    Base::const_iterator baseFind(const QString &key) const;

    Base m_base; // only ever read: the index's iterators point into it
    QSharedPointer<const Index> m_index; // over m_base, when flatten made it
    Over m_over; // keys written since the base was taken; a removed base key stays as a marked slot
    int m_size = 0;
};
