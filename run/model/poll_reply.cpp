// SPDX-License-Identifier: GPL-3.0-or-later
#include "poll_reply.h"

#include "meter_commands.h"
#include "result_word.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

namespace {
// Returns a view into reply, not a copy, so reply has to outlive it. Without a line end the whole
// reply is the line.
QByteArrayView firstLine(QByteArrayView reply) {
    const auto end =
        std::find_if(reply.begin(), reply.end(), [](char c) { return c == '\r' || c == '\n'; });
    return reply.first(end - reply.begin());
}
} // namespace

std::optional<QString> pollFailureText(const QByteArray &reply) {
    // The table keeps untranslated texts and is built once; translation happens at each call, so
    // it follows the translator installed at that time.
    static const std::array<std::pair<QByteArray, const char *>, 4> failures{{
        {MeterCommands::ReadReading.reply,
         QT_TRANSLATE_NOOP("PollReply", "QX is not in the run screen!")},
        {ResultWord::WaitExceeded, QT_TRANSLATE_NOOP("PollReply", "Wait exceeded!")},
        {ResultWord::CtsTimeout, QT_TRANSLATE_NOOP("PollReply", "740QX is not ready.")},
        {ResultWord::Busy, QT_TRANSLATE_NOOP("PollReply", "740QX is busy.")},
    }};
    for (const auto &[word, text] : failures) {
        // The whole reply must match; a word followed by further bytes is treated as a reading.
        if (reply == word)
            return QCoreApplication::translate("PollReply", text);
    }
    return std::nullopt;
}

QString readingStatusText(const QByteArray &reply, bool european) {
    const QByteArrayView line = firstLine(reply);
    const bool cut = line.size() > MaxReplyShown;
    // first() must not be asked for more than the view holds, hence the minimum: 40 characters are
    // cut to 32, 4 stay 4.
    QString text = QString::fromLatin1(line.first(std::min(line.size(), MaxReplyShown)));
    const qsizetype point = text.indexOf(u'.');
    if (european && point >= 0)
        text[point] = u',';
    if (cut)
        text += QChar(0x2026); // an ellipsis
    return text + QStringLiteral(" ppm");
}
