// A Corvane 3 net server's answer to the workspace test: the first byte picks the question (workspace number or
// ID), the rest holds user name, password and the answer body, separated by 0x1F bytes (the body taken as sent).
// Invariants: the server's own words give their verdicts exactly; anything else is reported as an error with the
// server's text, in which neither the password nor the Basic credentials ever show.
#include "fuzzsupport.h"
#include "tmrvcv3workspacetest.h"

#include <cstdint>

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::startApplication("fuzz_workspacetest");
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, int(size) - 1);
    const int first = bytes.indexOf('\x1F');
    const int second = first < 0 ? -1 : bytes.indexOf('\x1F', first + 1);
    if (second < 0)
        return 0;
    const QString user = QString::fromUtf8(bytes.left(first));
    const QString password = QString::fromUtf8(bytes.mid(first + 1, second - first - 1));
    const QByteArray body = bytes.mid(second + 1);
    const bool byNumber = data[0] & 1;

    TMrvCv3WorkspaceTest test;
    test.setUserName(user);
    test.setPassword(password);
    if (byNumber)
        test.setWorkspaceNumber(data[0] >> 1);
    else
        test.setWorkspaceId(QStringLiteral("W1"));
    const QString answer = test.answerText(body);

    const int zero = body.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? body : body.left(zero));
    const QStringList words = byNumber ? QStringList{QStringLiteral("NO"), QStringLiteral("YES"), QStringLiteral("UNUSED")}
                                       : QStringList{QStringLiteral("OK")};
    const QString errorHead = QStringLiteral("Error: ");
    if (words.contains(text)) {
        check(!answer.startsWith(errorHead));
        return 0;
    }
    check(answer.startsWith(errorHead));
    const QString shown = answer.mid(errorHead.size());
    // A password made of the mask's own stars could be spelt by the mask; any other never shows.
    if (!user.isEmpty() && !password.isEmpty() && !password.contains(QLatin1Char('*'))) {
        check(!shown.contains(password));
        check(!shown.contains(QString::fromLatin1((user + QLatin1Char(':') + password).toUtf8().toBase64())));
    }
    return 0;
}
