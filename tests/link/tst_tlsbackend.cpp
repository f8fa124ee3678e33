#include "ttestenv.h"

#include <QSslSocket>
#include <QtTest>

// HTTPS (the Corvane 3 workspace test, among others) needs Qt's TLS backend, which Qt loads from the system's
// OpenSSL at run time: an installation without it builds and starts, and fails only when a user tries.
class TestTlsBackend : public QObject
{
    Q_OBJECT

private slots:
    void tlsIsAvailable()
    {
        QVERIFY2(QSslSocket::supportsSsl(),
                 qPrintable(QStringLiteral("Qt finds no TLS backend (built against %1): install libssl3, as "
                                           "scripts/install-deps.sh does")
                                .arg(QSslSocket::sslLibraryBuildVersionString())));
        QVERIFY(!QSslSocket::sslLibraryVersionString().isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestTlsBackend)
#include "tst_tlsbackend.moc"
