/*
 * Merges two ordered maps into one view: the shared base, and over it m_over, whose slots either
 * give a key's value or mark a base key as removed. A lookup asks m_over first and falls back to
 * baseFind; an iterator walks both maps side by side, and settle puts it on the next visible key.
 * Writing or removing a key changes m_over alone and adjusts m_size, since neither map's own size
 * counts the visible keys. Once flatten has folded the writes into a new base, copies made from it
 * can be compared by their writes.
 */
#include "tsetupmap.h"

TSetupMap::const_iterator::const_iterator(Base::const_iterator b, Base::const_iterator bEnd, Over::const_iterator o,
                                          Over::const_iterator oEnd)
    : m_b(b)
    , m_bEnd(bEnd)
    , m_o(o)
    , m_oEnd(oEnd)
{
    settle();
}

void TSetupMap::const_iterator::settle()
{
    for (;;) {
        // With both maps at their end this branch is taken too, so the end iterator stops here
        // with m_inBase true.
        if (m_o == m_oEnd || (m_b != m_bEnd && m_b.key() < m_o.key())) {
            m_inBase = true;
            return;
        }
        // The written key comes first, or shadows the base's same key.
        if (!m_o.value().removed) {
            m_inBase = false;
            return;
        }
        // The hidden base key is passed together with its mark, or it would reappear as unwritten:
        // base a, b, c with b removed goes from a to c.
        if (m_b != m_bEnd && m_b.key() == m_o.key())
            ++m_b;
        ++m_o;
    }
}

TSetupMap::const_iterator &TSetupMap::const_iterator::operator++()
{
    // An iterator at the end must not be advanced: m_inBase is true there, and m_b would step
    // beyond its end.
    if (m_inBase) {
        ++m_b;
    } else {
        if (m_b != m_bEnd && m_b.key() == m_o.key())
            ++m_b;
        ++m_o;
    }
    settle();
    return *this;
}

TSetupMap::TSetupMap(std::initializer_list<std::pair<QString, QString>> list)
{
    // The base is still empty, so every pair lands in m_over until flatten is called; of a
    // repeated key the last value stays.
    for (const auto &pair : list)
        insert(pair.first, pair.second);
}

bool TSetupMap::contains(const QString &key) const
{
    const auto o = m_over.constFind(key);
    if (o != m_over.constEnd())
        return !o.value().removed;
    return baseFind(key) != m_base.constEnd();
}

QString TSetupMap::value(const QString &key, const QString &fallback) const
{
    const auto o = m_over.constFind(key);
    if (o != m_over.constEnd())
        return o.value().removed ? fallback : o.value().value;
    const auto b = baseFind(key);
    return b == m_base.constEnd() ? fallback : b.value();
}

QStringList TSetupMap::keys() const
{
    QStringList out;
    out.reserve(m_size);
    for (auto it = constBegin(); it != constEnd(); ++it)
        out.append(it.key());
    return out;
}

TSetupMap::const_iterator TSetupMap::constBegin() const
{
    return const_iterator(m_base.constBegin(), m_base.constEnd(), m_over.constBegin(), m_over.constEnd());
}

TSetupMap::const_iterator TSetupMap::constEnd() const
{
    return const_iterator(m_base.constEnd(), m_base.constEnd(), m_over.constEnd(), m_over.constEnd());
}

TSetupMap::const_iterator TSetupMap::lowerBound(const QString &key) const
{
    return const_iterator(m_base.lowerBound(key), m_base.constEnd(), m_over.lowerBound(key), m_over.constEnd());
}

TSetupMap::const_iterator TSetupMap::pastPrefix(const QString &prefix) const
{
    // The least text above every one that begins with the prefix: the prefix with its last code unit one
    // higher, trailing units that are already the highest (0xFFFF) left off.
    QString bound = prefix;
    while (!bound.isEmpty() && bound.at(bound.size() - 1).unicode() == 0xFFFF)
        bound.chop(1);
    if (bound.isEmpty())
        return constEnd();
    // Cannot overflow, since trailing 0xFFFF units are gone: "ab" gives "ac", and "a" followed by
    // U+FFFF gives "b".
    bound[bound.size() - 1] = QChar(ushort(bound.at(bound.size() - 1).unicode() + 1));
    return lowerBound(bound);
}

TSetupMap::const_iterator TSetupMap::constFind(const QString &key) const
{
    const auto o = m_over.constFind(key);
    // Answered before an iterator is built: settle would move it on to the next visible key, which
    // a caller would take for a match.
    if (o != m_over.constEnd() && o.value().removed)
        return constEnd();
    const auto b = baseFind(key);
    if (o == m_over.constEnd() && b == m_base.constEnd())
        return constEnd();
    // Both at the key's place: where a map does not hold the key, at the first key after it.
    return const_iterator(b != m_base.constEnd() ? b : m_base.lowerBound(key), m_base.constEnd(),
                          o != m_over.constEnd() ? o : m_over.lowerBound(key), m_over.constEnd());
}

TSetupMap::Base::const_iterator TSetupMap::baseFind(const QString &key) const
{
    if (!m_index)
        return m_base.constFind(key);
    // The iterator found belongs to the index's own base, which shares its data with m_base; only
    // therefore may callers compare it with m_base.constEnd() and merge from it.
    const auto it = m_index->at.constFind(key);
    return it == m_index->at.constEnd() ? m_base.constEnd() : it.value();
}

// Even a mere read through this form writes the key into m_over, with the base's value copied.
QString &TSetupMap::operator[](const QString &key)
{
    auto o = m_over.find(key);
    if (o != m_over.end()) {
        // A removed key comes back empty, as a missing one would, not with the value its base
        // still holds.
        if (o.value().removed) {
            o.value() = Slot();
            ++m_size;
        }
        return o.value().value;
    }
    const auto b = baseFind(key);
    if (b == m_base.constEnd())
        ++m_size;
    return m_over.insert(key, Slot{b == m_base.constEnd() ? QString() : b.value(), false}).value().value;
}

bool TSetupMap::holdsInBase(const QString &key, QStringView value) const
{
    // A removal mark counts as written too, so inserting the base's value again after a removal
    // does bring the key back.
    if (m_over.contains(key))
        return false;
    const auto b = baseFind(key);
    return b != m_base.constEnd() && QStringView(b.value()) == value;
}

// A key given the value its base already holds stays unwritten, so the setup stays shared with its base.
void TSetupMap::insert(const QString &key, const QString &value)
{
    if (!holdsInBase(key, value))
        (*this)[key] = value;
}

void TSetupMap::insert(const QString &key, QStringView value)
{
    if (!holdsInBase(key, value))
        (*this)[key] = value.toString();
}

int TSetupMap::remove(const QString &key)
{
    auto o = m_over.find(key);
    if (o != m_over.end()) {
        if (o.value().removed)
            return 0;
        // A key the base holds needs the mark, or the base's value would show again; one known to
        // m_over alone can simply go.
        if (baseFind(key) != m_base.constEnd())
            o.value() = Slot{QString(), true};
        else
            m_over.erase(o);
        --m_size;
        return 1;
    }
    if (baseFind(key) == m_base.constEnd())
        return 0;
    m_over.insert(key, Slot{QString(), true});
    --m_size;
    return 1;
}

void TSetupMap::clear()
{
    m_base.clear();
    // baseFind prefers the index to m_base, so a kept index would still find the cleared keys.
    m_index.reset();
    m_over.clear();
    m_size = 0;
}

void TSetupMap::flatten()
{
    if (m_over.isEmpty())
        return;
    Base whole;
    // Keys arrive in ascending order, so the end is the right hint for each insertion.
    for (auto it = constBegin(); it != constEnd(); ++it)
        whole.insert(whole.constEnd(), it.key(), it.value());
    m_base = whole;
    auto index = QSharedPointer<Index>::create();
    index->base = m_base;
    index->at.reserve(m_base.size());
    // constBegin does not detach the map; the stored iterators must point into the data shared
    // with m_base.
    for (auto it = index->base.constBegin(); it != index->base.constEnd(); ++it)
        index->at.insert(it.key(), it);
    m_index = index;
    m_over.clear();
}

bool TSetupMap::sameValueIn(const const_iterator &it, const TSetupMap &other) const
{
    if (it.m_inBase && m_base.isSharedWith(other.m_base)
        && (other.m_over.isEmpty() || !other.m_over.contains(it.key())))
        return true;
    // A key missing from other reads as empty text and so equals an empty value here.
    return other.value(it.key()) == it.value();
}

bool TSetupMap::writtenUnder(const QString &prefix) const
{
    const auto o = m_over.lowerBound(prefix);
    return o != m_over.constEnd() && o.key().startsWith(prefix);
}

QStringList TSetupMap::writtenKeysUnder(const QString &prefix, int limit) const
{
    QStringList keys;
    // Keys with a common prefix stand together, starting at its lower bound. A negative limit
    // never equals the size, so it sets no bound.
    for (auto o = m_over.lowerBound(prefix);
         o != m_over.constEnd() && o.key().startsWith(prefix) && keys.size() != limit; ++o)
        keys.append(o.key());
    return keys;
}

bool TSetupMap::differingKeys(const TSetupMap &other, QStringList &keys) const
{
    keys.clear();
    // keys is empty in this case as well, so only the return value tells "unknown" from "no
    // difference".
    if (!m_base.isSharedWith(other.m_base))
        return false;
    auto a = m_over.constBegin();
    auto b = other.m_over.constBegin();
    while (a != m_over.constEnd() || b != other.m_over.constEnd()) {
        // Merges both sorted write lists, naming a shared key once: writes a, c against b, c give
        // a, b, c, even where both wrote the same value to c.
        if (b == other.m_over.constEnd() || (a != m_over.constEnd() && a.key() < b.key())) {
            keys.append(a.key());
            ++a;
        } else if (a == m_over.constEnd() || b.key() < a.key()) {
            keys.append(b.key());
            ++b;
        } else {
            keys.append(a.key());
            ++a;
            ++b;
        }
    }
    return true;
}

bool TSetupMap::operator==(const TSetupMap &other) const
{
    if (m_size != other.m_size)
        return false;
    if (m_base.isSharedWith(other.m_base) && m_over.isSharedWith(other.m_over))
        return true;
    // Equal sizes were established above, so b cannot run out before a.
    for (auto a = constBegin(), b = other.constBegin(); a != constEnd(); ++a, ++b) {
        if (a.key() != b.key() || a.value() != b.value())
            return false;
    }
    return true;
}
