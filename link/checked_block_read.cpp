// SPDX-License-Identifier: GPL-3.0-or-later
#include "checked_block_read.h"

#include "result_word.h"

namespace {
CheckedBlock failed(const QByteArray &resultWord) {
    return {CheckedBlock::Outcome::Failed, {}, resultWord, {}};
}

// `reply`, to a request of `bytes`, once the line is quiet after it; a result
// word when it is one already or when the meter did not stop: more than the
// exchange's slack in all is "Wait exceeded", as in the exchange. Bytes of a
// line end still coming are read here, so they cannot shift the next reply.
// Result words are shorter than any block.
QByteArray whenEnded(CommandExchange &exchange, const QByteArray &reply, qint16 bytes) {
    if (reply.size() < bytes)
        return reply;
    bool stopped = false;
    const qsizetype allowed = CommandExchange::ReplySlack - (reply.size() - bytes);
    if (!exchange.whileHoldingLine([&] { stopped = exchange.line().stopsWithin(allowed); }))
        return ResultWord::Busy;
    return stopped ? reply : ResultWord::WaitExceeded;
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
    if (const QByteArray ended = whenEnded(exchange, first, bytes); ended.size() < bytes)
        return failed(ended);
    const QByteArray second = whenEnded(exchange, exchange.exchangeWhenFree(command, bytes), bytes);
    if (second.size() < bytes)
        return failed(second);
    if (second.first(bytes) != block)
        return {CheckedBlock::Outcome::Differed, {}, {}, {}};
    return {CheckedBlock::Outcome::Read, block, {}, doubts};
}
