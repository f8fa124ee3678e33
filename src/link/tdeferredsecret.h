#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// A secret text that is fetched only when something first needs it: a password kept in the desktop's keyring
// is then asked for when a link needs it, not while records are built at start-up (a keyring that never
// answers would otherwise hold up start-up for its whole time-out).
//
// Copies share the fetch: however many copies of a record exist, the source is asked once, by whichever copy
// is read first, from any thread. Assigning a text replaces the secret in this copy only. A default-made
// secret is the empty text.
class TDeferredSecret
{
public:
    TDeferredSecret() = default;
    // A secret already known.
    TDeferredSecret(const QString &text); // NOLINT: implicit, so a typed or stored text assigns as before
    // A secret that fetch gives when first read; fetch runs at most once for this secret and all its copies.
    static TDeferredSecret fetchedBy(std::function<QString()> fetch);

    QString text() const;
    operator QString() const { return text(); } // NOLINT: reads like the text it stands for
    bool isEmpty() const { return text().isEmpty(); }
    QByteArray toUtf8() const { return text().toUtf8(); }
    void clear() { m_state.reset(); }
    // Whether the text is known without asking the source (for tests and the log).
    bool isFetched() const;

    // Two copies of one secret are equal without fetching it.
    friend bool operator==(const TDeferredSecret &a, const TDeferredSecret &b);
    friend bool operator==(const TDeferredSecret &a, const QString &b) { return a.text() == b; }
    friend bool operator==(const QString &a, const TDeferredSecret &b) { return a == b.text(); }
    friend bool operator!=(const TDeferredSecret &a, const TDeferredSecret &b) { return !(a == b); }
    friend bool operator!=(const TDeferredSecret &a, const QString &b) { return !(a == b); }
    friend bool operator!=(const QString &a, const TDeferredSecret &b) { return !(a == b); }

private:
    struct State;
    std::shared_ptr<State> m_state; // null: the empty text
};
