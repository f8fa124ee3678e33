/*
 * Runs the workspace test of the IP server editor against a real local web server process and
 * checks what the user would see and what went over the wire. Each case starts a server with the
 * reply and certificate it needs, sets up a run, starts it and spins the event loop until a
 * report, a question or a cancellation turns up. The server prints the requests it receives, and
 * the cases read them back to prove when credentials were sent and when they were held back.
 * Certificates are made once before the first case. The default TLS configuration is shared by the
 * whole process, so it is put back after each case.
 */
#include "ttestenv.h"

#include "tlogcapture.h"
#include "tmrvcv3workspacetest.h"
#include "tscriptedmessagedlg.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslError>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The final report is this title, a tab and the result, so "NO" to a number question gives the
// title followed by "\tSuccess". A request that fails is first reported with kUnable and the
// reason instead.
const QString kTitle = QStringLiteral("Corvane 3 Workspace Test\n");
const QString kUnable = QStringLiteral("Unable to perform test. \n\n");
const QString kPrompt = QStringLiteral("\n Server may be insecure. Send credentials?");
// Base64 of the UTF-8 bytes of "tech:pä:ss", worked out by hand.
const QString kUser = QStringLiteral("tech");
// The letter outside ASCII and the colon are deliberate inputs. "ä" takes two bytes in UTF-8 and
// one in Latin-1, so a wrong encoding changes the header, and the second colon must survive
// because Basic authentication splits at the first one.
const QString kPassword = QStringLiteral("pä:ss");
const QByteArray kBasic = "Basic dGVjaDpww6Q6c3M=";

// One request as the stand-in server saw it.
struct SeenRequest
{
    // The request line without its "REQUEST " prefix, as in "GET /path HTTP/1.1".
    QString line;
    // A header that is sent twice keeps its last value, and lookups must use the lower-case name.
    QMap<QString, QString> headers; // lower-case name -> value
};

// The Python stand-in of a Corvane 3 net web server (tests/fakes/cv3webserver.py) on 127.0.0.1.
class TWebServer
{
public:
    ~TWebServer() { stop(); }

    // Returns true once the server has announced its port, so a run started afterwards finds it
    // listening. port() is meaningful only after that.
    bool start(const QStringList &args)
    {
        m_process.setProgram(QStandardPaths::findExecutable(QStringLiteral("python3")));
        m_process.setArguments(QStringList{QStringLiteral(QUILLMAR_SOURCE_DIR "/tests/fakes/cv3webserver.py")}
                               + args);
        // The server's error output goes straight to the test's own, which leaves standard output
        // for the lines that start() and requests() parse.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // Output can arrive in pieces, so a single wait might end with half a line. The loop goes
        // on until a full line is there and gives up when nothing new comes for 10 seconds.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return false;
        }
        // Reading the port line here takes it out of the buffer, so requests() sees just what
        // follows. "PORT 40123" yields 40123; text that is no number yields 0, which counts as a
        // failed start.
        const QByteArray first = m_process.readLine().trimmed();
        if (!first.startsWith("PORT "))
            return false;
        m_port = first.mid(5).toInt();
        return m_port > 0;
    }

    // Waits for the process to end after killing it, so that its port can be taken by another
    // server. Does nothing if the process is not running.
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    int port() const { return m_port; }

    // Every request seen so far (reads what the server printed).
    QList<SeenRequest> requests()
    {
        // Gives output that is on its way a short chance to arrive. The result is ignored because
        // silence is a valid outcome: several cases expect no request at all.
        m_process.waitForReadyRead(50);
        // Reading empties the process's buffer, so the text is collected in m_output and parsed
        // from the start on each call. That is why a later call still returns the earlier
        // requests.
        m_output += m_process.readAllStandardOutput();
        QList<SeenRequest> seen;
        SeenRequest current;
        // A request is printed as a REQUEST line, its HEADER lines and END. It is added at END, so
        // a block that has arrived in part stays out of the list until a later call finds it
        // complete.
        for (const QByteArray &raw : m_output.split('\n')) {
            const QString line = QString::fromUtf8(raw);
            if (line.startsWith(QLatin1String("REQUEST "))) {
                current = SeenRequest();
                current.line = line.mid(8);
            } else if (line.startsWith(QLatin1String("HEADER "))) {
                // For "HEADER Accept: a" the separator is at 13, so the name is the 6 characters
                // from 7 and the value starts at 15. The first ": " is the one that counts, so a
                // value may contain another.
                const int colon = line.indexOf(QLatin1String(": "));
                current.headers.insert(line.mid(7, colon - 7).toLower(), line.mid(colon + 2));
            } else if (line == QLatin1String("END")) {
                seen << current;
            }
        }
        return seen;
    }

private:
    QProcess m_process;
    QByteArray m_output;
    int m_port = 0;
};

// One test as the IP server editor runs it, with its reports and cancellations recorded.
struct TRun
{
    TRun(const QString &address, int port, bool https = false)
    {
        test->setAddress(address);
        test->setPort(port);
        test->setHttps(https);
        // The number that the expected request lines show as "ws=5".
        test->setWorkspaceNumber(5);
    }
    void start() { test->start(); }
    void withCredentials()
    {
        test->setUserName(kUser);
        test->setPassword(kPassword);
    }

    // Must be declared before the two spies: members are initialised in this order and the spies
    // connect to this object. They are also destroyed before it.
    std::unique_ptr<TMrvCv3WorkspaceTest> test = std::make_unique<TMrvCv3WorkspaceTest>();
    QSignalSpy reports{test.get(), &TMrvCv3WorkspaceTest::testComplete};
    QSignalSpy cancelled{test.get(), &TMrvCv3WorkspaceTest::testCancelled};

    // The index must be below reports.size(), so the cases wait for the count before they read a
    // report.
    QString report(int i) const { return reports.at(i).at(0).toString(); }
};

// Rows for a question the user answers with "Yes" (send) or "No".
void answerRows()
{
    QTest::addColumn<bool>("send");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// Builds the list that the tested code adds to its question and its report. The wording of each
// error is taken from Qt, so the comparison does not depend on the text of a particular Qt
// version. One error gives the heading and one " * " line ending in a line feed.
QString errorBlock(const QList<QSslError::SslError> &errors)
{
    QString block = QStringLiteral("\n\nHTTPS SSL Errors: \n");
    for (QSslError::SslError e : errors)
        block += QStringLiteral(" * ") + QSslError(e).errorString() + QLatin1Char('\n');
    return block;
}

} // namespace

class TestTMrvCv3WorkspaceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_certs;
    // Turns true after the last certificate has been made, so true means that all the files are
    // there.
    bool m_haveOpenssl = false;
    QSslConfiguration m_defaultSsl;

    // Runs the tool inside the temporary directory, which lets the callers use bare file names. A
    // tool that does not start, runs over 30 seconds or returns an error code gives false, with
    // its error output in the log.
    bool openssl(const QStringList &args)
    {
        QProcess p;
        p.setWorkingDirectory(m_certs.path());
        p.start(QStringLiteral("openssl"), args);
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            qWarning("openssl %s failed: %s", qPrintable(args.join(' ')), p.readAllStandardError().constData());
            return false;
        }
        return true;
    }

    // A self-signed certificate for 127.0.0.1.
    bool selfSigned(const QString &name)
    {
        // The address is entered as an alternative name so that the host matches and being
        // self-signed is the one error left, as errorBlock() expects in the cases below. "-nodes"
        // leaves the key without a passphrase, which nobody could type in for the server.
        return openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                        "-keyout", name + ".key", "-out", name + ".crt", "-days", "2", "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=IP:127.0.0.1"});
    }

    QStringList tls(const QString &name) const
    {
        // Full paths, because the server process is not started in the certificate directory.
        return {"--cert", m_certs.filePath(name + ".crt"), "--key", m_certs.filePath(name + ".key")};
    }

    // Arguments of an HTTPS server with that certificate that answers "NO".
    QStringList answeringNo(const QString &cert) const { return tls(cert) + QStringList{"--body-hex", "4e4f"}; }

    QString https(int port) const { return QStringLiteral("https://127.0.0.1:%1").arg(port); }
    QString http(int port) const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    // Until cleanup(), the program trusts the test CA as if it were a system one.
    void trustTestCa()
    {
        // Extends a copy of the current default and installs it for the whole process. It has to
        // be called before the run starts, since a connection already set up keeps its
        // configuration.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_certs.filePath(QStringLiteral("ca.crt")));
        QSslConfiguration::setDefaultConfiguration(ssl);
    }

    void needOpenssl()
    {
        if (!m_haveOpenssl)
            QSKIP("the openssl tool is needed for the HTTPS cases");
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() keeps all the test functions from running.
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is needed for the stand-in web server");
        QVERIFY2(QSslSocket::supportsSsl(), "Qt has no TLS backend");
        // Saved before the early return below, because cleanup() installs it after each case
        // whether or not there are certificates.
        m_defaultSsl = QSslConfiguration::defaultConfiguration();
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            return;
        QVERIFY(m_certs.isValid());
        // Two self-signed certificates, and a test CA with a server certificate it signed.
        QVERIFY(selfSigned(QStringLiteral("self")));
        // Same subject as "self" but a new key, so it is a different certificate that raises the
        // same kind of error. acceptedErrorsHoldForThatCertificateOnly() depends on this.
        QVERIFY(selfSigned(QStringLiteral("other")));
        QVERIFY(openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                         "-keyout", "ca.key", "-out", "ca.crt", "-days", "2", "-subj", "/CN=Quillmar Test CA"}));
        // Makes a key and a signing request; the CA signs it further down. The extensions come
        // from a separate file because "openssl x509 -req" does not by default take them over from
        // the request.
        QVERIFY(openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                         "valid.key", "-out", "valid.csr", "-subj", "/CN=127.0.0.1"}));
        QFile ext(m_certs.filePath(QStringLiteral("valid.ext")));
        QVERIFY(ext.open(QIODevice::WriteOnly));
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
        // Closing writes the buffered text to disk, which must happen before openssl reads the
        // file.
        ext.close();
        QVERIFY(openssl({"x509", "-req", "-in", "valid.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                         "-CAcreateserial", "-out", "valid.crt", "-days", "2", "-extfile", "valid.ext"}));
        m_haveOpenssl = true;
    }

    // Runs after each data row too, also a failed one, so a trusted test CA cannot leak into the
    // self-signed cases.
    void cleanup() { QSslConfiguration::setDefaultConfiguration(m_defaultSsl); }

    // The request line and the reply table; no credentials, so no header and no question.
    void replies_data()
    {
        QTest::addColumn<QString>("id"); // "" asks about number 5
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("requestLine");
        QTest::addColumn<QString>("result");

        const QString number = QStringLiteral("GET /plovexml.htm?action=haswsuid&ws=5&checkmode=logger HTTP/1.1");
        // The two questions read the same answers differently. For a number, "NO" is the good
        // answer and "OK" is an error; for an ID, "OK" is good and "NO" is an error.
        QTest::newRow("NO") << QString() << QByteArray("NO") << number << "Success";
        QTest::newRow("YES") << QString() << QByteArray("YES") << number << "This workspace requires an ID";
        QTest::newRow("UNUSED") << QString() << QByteArray("UNUSED") << number
                                << "This workspace does not exist on the server";
        // The body is matched exactly, so a trailing line feed makes it an unknown answer, and the
        // report repeats it with the line feed.
        QTest::newRow("YES line end") << QString() << QByteArray("YES\n") << number << "Error: YES\n";
        QTest::newRow("OK on a number") << QString() << QByteArray("OK") << number << "Error: OK";
        // The length is given because the constructor would otherwise stop at the zero byte: 2
        // letters, the zero and 4 letters make 7. The answer is expected to be cut there, which
        // leaves "NO".
        QTest::newRow("NO up to a zero byte") << QString() << QByteArray("NO\0rest", 7) << number << "Success";
        const QString id = QStringLiteral("GET /plovexml.htm?action=checkuid&tocheck=ab1&checkmode=logger HTTP/1.1");
        QTest::newRow("ID OK") << "ab1" << QByteArray("OK") << id << "Success";
        QTest::newRow("ID NO") << "ab1" << QByteArray("NO") << id << "Error: NO";
    }

    void replies()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, body);
        QFETCH(QString, requestLine);
        QFETCH(QString, result);
        TScriptedMessageDlg dlg;
        TWebServer server;
        // Hex carries line feeds and zero bytes through the command line, where a raw zero would
        // end the argument: "YES\n" is passed as 5945530a.
        QVERIFY(server.start({"--body-hex", QString::fromLatin1(body.toHex())}));
        // A port written into the address gives way to the server's port.
        TRun run(QStringLiteral("http://127.0.0.1:1"), server.port());
        // An empty id column means the setter is not called at all. Calling it with an empty ID
        // would ask a different question, as emptyIdIsAskedAsEmpty() shows.
        if (!id.isEmpty())
            run.test->setWorkspaceId(id);
        run.start();
        QTRY_COMPARE(run.reports.size(), 1);
        QCOMPARE(run.report(0), kTitle + "\t" + result);
        const QList<SeenRequest> seen = server.requests();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().line, requestLine);
        QVERIFY(!seen.first().headers.contains(QStringLiteral("authorization")));
        QVERIFY(dlg.shown().isEmpty());
    }

    void emptyIdIsAskedAsEmpty()
    {
        TScriptedMessageDlg dlg;
        TWebServer server;
        QVERIFY(server.start({"--body-hex", "4f4b"}));
        TRun run(http(server.port()), server.port());
        // Setting an ID, even an empty one, switches from the number question to the ID question.
        run.test->setWorkspaceId(QString());
        run.start();
        QTRY_COMPARE(run.reports.size(), 1);
        // value(0) gives an empty request if none arrived, so the case fails on the comparison
        // instead of reading past the list.
        QCOMPARE(server.requests().value(0).line,
                 QStringLiteral("GET /plovexml.htm?action=checkuid&tocheck=&checkmode=logger HTTP/1.1"));
    }

    // Credentials over http:// are announced first; nothing reaches the server until the user says yes.
    void plainHttpCredentials_data()
    {
        QTest::addColumn<bool>("send");
        QTest::addColumn<bool>("httpsType"); // the server type says HTTPS, the address says http://
        QTest::newRow("Yes") << true << false;
        QTest::newRow("No") << false << false;
        // The scheme in the address outweighs the server type: the server speaks plain HTTP here,
        // so the user must still be warned.
        QTest::newRow("HTTPS type, Yes") << true << true;
    }

    void plainHttpCredentials()
    {
        QFETCH(bool, send);
        QFETCH(bool, httpsType);
        TScriptedMessageDlg dlg;
        TWebServer server;
        QVERIFY(server.start({"--body-hex", "4e4f"}));
        TRun run(http(server.port()), server.port(), httpsType);
        run.withCredentials();
        run.start();
        QTRY_COMPARE(dlg.shown().size(), 1);
        QVERIFY(dlg.shown().first().text.contains(QLatin1String("unencrypted")));
        QCOMPARE(dlg.shown().first().acceptText, QStringLiteral("Yes"));
        QCOMPARE(dlg.shown().first().rejectText, QStringLiteral("No"));
        // That nothing was sent can be checked only after some time has passed, so a request made
        // too early gets time to arrive.
        QTest::qWait(200);
        QVERIFY(server.requests().isEmpty());
        dlg.answer(send ? TScriptedMessageDlg::Accept : TScriptedMessageDlg::Reject);
        if (send) {
            QTRY_COMPARE(run.reports.size(), 1);
            QCOMPARE(run.report(0), kTitle + "\tSuccess");
            const QList<SeenRequest> seen = server.requests();
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen.first().headers.value(QStringLiteral("authorization")), QString::fromLatin1(kBasic));
            QCOMPARE(run.cancelled.size(), 0);
        } else {
            QTRY_COMPARE(run.cancelled.size(), 1);
            // A cancelled run must stay quiet: the wait leaves room for a late request or report
            // before both are ruled out.
            QTest::qWait(300);
            QVERIFY(server.requests().isEmpty());
            QCOMPARE(run.reports.size(), 0);
        }
    }

    // A failed request reports twice: the error line first, then the titled report with the hint.
    void wrongPassword()
    {
        TScriptedMessageDlg dlg;
        // Queued before the run, since nothing below answers the question about the unencrypted
        // connection.
        dlg.script({TScriptedMessageDlg::Accept});
        TWebServer server;
        QVERIFY(server.start({"--auth", "tech:right", "--body-hex", "4e4f"}));
        TRun run(http(server.port()), server.port());
        run.withCredentials();
        run.start();
        QTRY_COMPARE(run.reports.size(), 2);
        QCOMPARE(run.report(0), kUnable + "Network error 204");
        QVERIFY(run.report(1).startsWith(kTitle + "\t"));
        QVERIFY(run.report(1).endsWith(
            "\n\nCheck that Basic Authentication is enabled and user name / password are correct."));
    }

    void refusedPort()
    {
        // Listening without a given port makes the system pick a free one. After close() nothing
        // listens there, so the connection is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const int port = probe.serverPort();
        probe.close();
        TScriptedMessageDlg dlg;
        TRun run(http(port), port);
        run.start();
        QTRY_VERIFY(run.reports.size() >= 1);
        QCOMPARE(run.report(0), kUnable + "The server refused the connection.");
        QTRY_COMPARE(run.reports.size(), 2);
        QVERIFY(run.report(1).startsWith(kTitle + "\t"));
    }

    // Without credentials there is nothing to protect: no question, the errors are listed in the report.
    void selfSignedWithoutCredentials()
    {
        needOpenssl();
        TScriptedMessageDlg dlg;
        TWebServer server;
        QVERIFY(server.start(answeringNo(QStringLiteral("self"))));
        TRun run(https(server.port()), server.port(), true);
        run.start();
        QTRY_COMPARE(run.reports.size(), 1);
        // The error block brings its own line feed and the report adds one more. Without SSL
        // errors both are missing, as validCertificate() expects.
        QCOMPARE(run.report(0), kTitle + "\tSuccess" + errorBlock({QSslError::SelfSignedCertificate}) + "\n");
        QVERIFY(dlg.shown().isEmpty());
    }

    // With credentials the certificate's errors are put to the user before anything is sent with them.
    void selfSignedWithCredentials_data() { answerRows(); }

    void selfSignedWithCredentials()
    {
        QFETCH(bool, send);
        needOpenssl();
        TScriptedMessageDlg dlg;
        TWebServer server;
        QVERIFY(server.start(answeringNo(QStringLiteral("self"))));
        TRun run(https(server.port()), server.port(), true);
        run.withCredentials();
        run.start();
        QTRY_COMPARE(dlg.shown().size(), 1);
        QCOMPARE(dlg.shown().first().text, errorBlock({QSslError::SelfSignedCertificate}) + kPrompt);
        QCOMPARE(dlg.shown().first().icon, int(TMessageDlg::WarningIcon));
        // The probe has found the certificate's errors by now, yet no HTTP request has reached the
        // server.
        QVERIFY(server.requests().isEmpty());
        dlg.answer(send ? TScriptedMessageDlg::Accept : TScriptedMessageDlg::Reject);
        if (send) {
            QTRY_COMPARE(run.reports.size(), 1);
            QCOMPARE(run.report(0),
                     kTitle + "\tSuccess" + errorBlock({QSslError::SelfSignedCertificate}) + "\n");
            const QList<SeenRequest> seen = server.requests();
            // Just one request in all: the one with the credentials. With a valid certificate the
            // probe gets through as well, so validCertificate() allows for more.
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen.first().headers.value(QStringLiteral("authorization")), QString::fromLatin1(kBasic));
        } else {
            QTRY_COMPARE(run.cancelled.size(), 1);
            QTest::qWait(300);
            QCOMPARE(run.reports.size(), 0);
            QVERIFY(server.requests().isEmpty());
        }
    }

    // What the user accepted was the errors of one certificate: another certificate behind the same address
    // stops the request before the credentials go out.
    void acceptedErrorsHoldForThatCertificateOnly()
    {
        needOpenssl();
        TScriptedMessageDlg dlg;
        // Held by pointer so that this server can be stopped halfway through the case.
        auto first = std::make_unique<TWebServer>();
        QVERIFY(first->start(answeringNo(QStringLiteral("self"))));
        const int port = first->port();
        TRun run(https(port), port, true);
        run.withCredentials();
        run.start();
        QTRY_COMPARE(dlg.shown().size(), 1);
        // The swap happens while the question is still open. The first server must be gone before
        // the second starts, because both use the same port.
        first.reset();
        TWebServer second;
        QVERIFY(second.start(tls(QStringLiteral("other"))
                             + QStringList{"--port", QString::number(port), "--body-hex", "4e4f"}));
        dlg.answer(TScriptedMessageDlg::Accept);
        QTRY_COMPARE(run.reports.size(), 1);
        QVERIFY2(run.report(0).startsWith(kUnable + "The server's certificate raised SSL errors that were not "
                                                   "accepted, so the user name and password were not sent."),
                 qPrintable(run.report(0)));
        // Both certificates raise the same error, so comparing just the kind of error would have
        // let the credentials through.
        QVERIFY(run.report(0).contains(QSslError(QSslError::SelfSignedCertificate).errorString()));
        // Leaves time for a second report, which a failed request has in wrongPassword() but must
        // not have here.
        QTest::qWait(300);
        QCOMPARE(run.reports.size(), 1);
        QVERIFY(second.requests().isEmpty());
    }

    // A certificate that passes the check raises no SSL errors at all: the probe's end lets the request go.
    void validCertificate_data()
    {
        QTest::addColumn<bool>("credentials");
        QTest::newRow("with credentials") << true;
        QTest::newRow("without credentials") << false;
    }

    void validCertificate()
    {
        QFETCH(bool, credentials);
        needOpenssl();
        trustTestCa();
        TScriptedMessageDlg dlg;
        TWebServer server;
        QVERIFY(server.start(answeringNo(QStringLiteral("valid"))));
        TRun run(https(server.port()), server.port(), true);
        if (credentials) {
            run.withCredentials();
        }
        run.start();
        QTRY_COMPARE(run.reports.size(), 1);
        QCOMPARE(run.report(0), kTitle + "\tSuccess");
        QVERIFY(dlg.shown().isEmpty());
        const QList<SeenRequest> seen = server.requests();
        // The last request is the real one. A missing header reads as an empty string, which is
        // what the row without credentials expects. With two requests the loop below checks index
        // 0; with one it checks nothing.
        QCOMPARE(seen.last().headers.value(QStringLiteral("authorization")),
                 credentials ? QString::fromLatin1(kBasic) : QString());
        // The probe went out without credentials.
        for (int i = 0; i + 1 < seen.size(); ++i)
            QVERIFY(!seen.at(i).headers.contains(QStringLiteral("authorization")));
    }

    // A server that takes the request and never answers: the test still ends, with a report.
    void stalledServer_data()
    {
        QTest::addColumn<bool>("secure");
        QTest::newRow("http") << false;
        QTest::newRow("https probe") << true;
    }

    void stalledServer()
    {
        QFETCH(bool, secure);
        TScriptedMessageDlg dlg;
        TWebServer server;
        QStringList args{"--stall"};
        if (secure) {
            needOpenssl();
            trustTestCa();
            args += tls(QStringLiteral("valid"));
        }
        QVERIFY(server.start(args));
        TRun run(secure ? https(server.port()) : http(server.port()), server.port(), secure);
        // Credentials make the HTTPS run begin with a probe, which is what should stall here. Over
        // plain HTTP they would bring up the question instead, and no request would go out.
        if (secure) {
            run.withCredentials();
        }
        // Short enough to keep the case quick; the report gives these 700 ms as 1 s.
        run.test->setTimeoutMs(700);
        QElapsedTimer clock;
        clock.start();
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.reports.size() >= 1, 5000);
        // Well above the 700 ms limit to allow for a slow machine, yet low enough to show that the
        // set limit ended the run.
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(run.report(0), kUnable + "The server did not answer within the time limit of 1 s.");
        QTest::qWait(200);
        // The probe was the only request; it carried no credentials.
        const QList<SeenRequest> seen = server.requests();
        QCOMPARE(seen.size(), 1);
        QVERIFY(!seen.first().headers.contains(QStringLiteral("authorization")));
    }

    // Neither the password nor the header reaches a report or the log, even when typed into the address or
    // sent back by the server.
    void secretsStayOut_data()
    {
        QTest::addColumn<QStringList>("serverArgs");
        // The number of reports to wait for: refused credentials count as a failed request, which
        // reports twice.
        QTest::addColumn<int>("reports");
        QTest::newRow("echoed header") << QStringList{"--echo-auth"} << 1;
        QTest::newRow("refused credentials") << QStringList{"--auth", "tech:right"} << 2;
    }

    void secretsStayOut()
    {
        QFETCH(QStringList, serverArgs);
        QFETCH(int, reports);
        // Created before the run so that it captures the log from the start.
        TLogCapture log;
        TScriptedMessageDlg dlg;
        dlg.script({TScriptedMessageDlg::Accept});
        TWebServer server;
        QVERIFY(server.start(serverArgs));
        TRun run(QStringLiteral("http://tech:pä:ss@127.0.0.1"), server.port());
        run.withCredentials();
        run.start();
        QTRY_COMPARE(run.reports.size(), reports);
        QStringList texts = log.lines();
        for (int i = 0; i < reports; ++i)
            texts << run.report(i);
        // Drops "Basic " so that the encoded credentials are found even where the scheme name is
        // not next to them.
        const QString token = QString::fromLatin1(kBasic.mid(6));
        for (const QString &text : texts) {
            QVERIFY2(!text.contains(kPassword), qPrintable(text));
            // The start of the password as it looks percent-encoded in a URL, where "ä" becomes
            // %C3%A4. Stopping before the colon finds it whether or not the colon is encoded too.
            QVERIFY2(!text.contains(QStringLiteral("p%C3%A4")), qPrintable(text));
            QVERIFY2(!text.contains(token), qPrintable(text));
        }
        // Shows that the credentials were really sent, since otherwise their absence from the
        // texts would prove nothing.
        QCOMPARE(server.requests().value(0).headers.value(QStringLiteral("authorization")),
                 QString::fromLatin1(kBasic));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc file has to be included
// after it.
QUILLMAR_TEST_MAIN(TestTMrvCv3WorkspaceTest)
#include "tst_tmrvcv3workspacetest.moc"
