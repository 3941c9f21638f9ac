// SPDX-License-Identifier: GPL-3.0-or-later
#include "checked_block_read.h"

#include "result_word.h"

namespace {
CheckedBlock failed(const QByteArray &resultWord) {
    return {CheckedBlock::Outcome::Failed, {}, resultWord, {}};
}

// Reads on until the line is quiet after a reply of `replySize` bytes to a
// `bytes` request; empty when it ended. More than the exchange's slack in all
// means the meter did not stop: "Wait exceeded", as in the exchange. Bytes of a line end still
// coming are read here, so they cannot shift the next reply.
QByteArray endOfReply(CommandExchange &exchange, qsizetype replySize, qint16 bytes) {
    bool stopped = false;
    const qsizetype allowed = CommandExchange::ReplySlack - (replySize - bytes);
    if (!exchange.whileHoldingLine([&] { stopped = exchange.line().stopsWithin(allowed); }))
        return ResultWord::Busy;
    return stopped ? QByteArray() : ResultWord::WaitExceeded;
}
} // namespace

// A block in doubt is believed only from a meter that stopped after each of
// its two replies: one that keeps sending (a stuck transmitter repeating
// itself) could give the same bytes twice.
CheckedBlock readCheckedBlock(CommandExchange &exchange, const QByteArray &command, qint16 bytes,
                              QStringList (*disagreements)(QByteArrayView block)) {
    const QByteArray first = exchange.exchangeWhenFree(command, bytes);
    if (first.size() < bytes)
        return failed(first);
    const QByteArray block = first.first(bytes);
    const QStringList doubts = disagreements(block);
    if (doubts.isEmpty())
        return {CheckedBlock::Outcome::Read, block, {}, {}};
    if (const QByteArray problem = endOfReply(exchange, first.size(), bytes); !problem.isEmpty())
        return failed(problem);
    const QByteArray second = exchange.exchangeWhenFree(command, bytes);
    if (second.size() < bytes)
        return failed(second);
    if (const QByteArray problem = endOfReply(exchange, second.size(), bytes); !problem.isEmpty())
        return failed(problem);
    if (second.first(bytes) != block)
        return {CheckedBlock::Outcome::Differed, {}, {}, {}};
    return {CheckedBlock::Outcome::Read, block, {}, doubts};
}
