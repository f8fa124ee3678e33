#include "treplyassembler.h"

#include <algorithm>

namespace {
const QByteArray kEtx(1, '\x03');

bool isOfferAt(const QByteArray &bytes, int at)
{
    return bytes.size() - at >= 3 && bytes.at(at) == '\xFF' && bytes.at(at + 1) == '\xFB'
        && (bytes.at(at + 2) == '\x01' || bytes.at(at + 2) == '\x03');
}
}

TReplyAssembler::TReplyAssembler()
{
    m_terminators.append(kEtx);
    m_buffer.reserve(ReserveSize);
}

bool TReplyAssembler::startsWithTelnetOffer(const QByteArray &bytes)
{
    return isOfferAt(bytes, 0);
}

TReplyAssembler::Completion TReplyAssembler::check(bool skipPatterns)
{
    // A telnet server greets with option offers; only the start of the buffer is looked at.
    int offers = 0;
    while (isOfferAt(m_buffer, offers * 3))
        ++offers;
    if (offers > 0) {
        m_buffer.remove(0, offers * 3);
        forgetPatternSearch();
    }

    bool matched = m_terminators.isEmpty();
    for (int i = m_terminators.size() - 1; i >= 0 && !matched; --i) {
        const QByteArray &t = m_terminators.at(i);
        if (t.size() <= m_buffer.size() && m_buffer.endsWith(t)) {
            m_buffer.chop(t.size());
            matched = true;
        }
    }
    m_scanFrom = std::min(m_scanFrom, int(m_buffer.size()));
    if (m_foundEnd > m_buffer.size()) {
        // The terminator took the found pattern's bytes with it; another pattern may still stand anywhere in
        // what is left (the search stopped at the first one found), so the next look searches it all again.
        m_foundEnd = -1;
        m_scanFrom = 0;
    }
    if (matched)
        return Completion::Terminator;
    if (skipPatterns || m_patterns.isEmpty())
        return Completion::None;
    if (m_foundEnd >= 0)
        return Completion::Pattern; // a pattern found earlier is still in the buffer

    int longest = 0;
    for (const QByteArray &p : qAsConst(m_patterns)) {
        if (p.isEmpty()) {
            m_foundEnd = 0;
            return Completion::Pattern;
        }
        longest = std::max(longest, int(p.size()));
    }
    // Only the bytes not searched before, plus room for a pattern that straddles the old end.
    const int from = std::max(0, m_scanFrom - (longest - 1));
    m_scanFrom = m_buffer.size();
    for (const QByteArray &p : qAsConst(m_patterns)) {
        const int at = m_buffer.indexOf(p, from);
        if (at >= 0) {
            m_foundEnd = at + p.size();
            return Completion::Pattern;
        }
    }
    return Completion::None;
}

QByteArray TReplyAssembler::take()
{
    QByteArray taken = m_buffer;
    clear();
    return taken;
}

void TReplyAssembler::clear()
{
    m_buffer = QByteArray();
    m_buffer.reserve(ReserveSize);
    forgetPatternSearch();
}

void TReplyAssembler::forgetPatternSearch()
{
    m_scanFrom = 0;
    m_foundEnd = -1;
}

void TReplyAssembler::addTerminator(const QByteArray &t)
{
    m_terminators.append(t);
}

void TReplyAssembler::removeTerminator(const QByteArray &t)
{
    for (int i = m_terminators.size() - 1; i >= 0; --i) {
        if (m_terminators.at(i) == t) {
            m_terminators.removeAt(i);
            return;
        }
    }
}

void TReplyAssembler::resetTerminators()
{
    while (m_terminators.size() > 1)
        m_terminators.removeLast();
}

void TReplyAssembler::addResponsePattern(const QByteArray &p)
{
    m_patterns.append(p);
    m_scanFrom = 0; // the new pattern has not been looked for in what is buffered
}

void TReplyAssembler::clearResponsePatterns()
{
    m_patterns.clear();
    forgetPatternSearch();
}
