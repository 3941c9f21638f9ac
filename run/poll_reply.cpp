/*
 * Turns a raw reply to the reading poll into label text: pollFailureText matches it against the
 * replies that stop the poll, and readingStatusText formats a reading with its unit.
 */
#include "poll_reply.h"

#include "result_word.h"

#include <array>
#include <utility>

std::optional<QString> pollFailureText(const QByteArray &reply) {
    static const std::array<std::pair<QByteArray, QString>, 4> failures{{
        {QByteArrayLiteral("LAMP"), QStringLiteral("QX is not in the run screen!")},
        {ResultWord::WaitExceeded, QStringLiteral("Wait exceeded!")},
        {ResultWord::CtsTimeout, QStringLiteral("740QX is not ready.")},
        {ResultWord::Busy, QStringLiteral("740QX is busy.")},
    }};
    for (const auto &[word, text] : failures) {
        if (reply == word)
            return text;
    }
    return std::nullopt;
}

QString readingStatusText(const QByteArray &reply, bool european) {
    QString text = QString::fromLatin1(reply);
    const qsizetype point = text.indexOf(u'.');
    // indexOf gives -1 when there is no point, and then nothing is replaced.
    if (european && point >= 0)
        text[point] = u',';
    return text + QStringLiteral(" ppm");
}
