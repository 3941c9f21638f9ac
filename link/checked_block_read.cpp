// SPDX-License-Identifier: GPL-3.0-or-later
#include "checked_block_read.h"

namespace {
// The exchange returns at least `bytes` bytes or one of its shorter result words.
CheckedBlock readOnce(CommandExchange &exchange, const QByteArray &command, qint16 bytes) {
    const QByteArray reply = exchange.exchangeWhenFree(command, bytes);
    if (reply.size() < bytes)
        return {CheckedBlock::Outcome::Failed, {}, reply, {}};
    return {CheckedBlock::Outcome::Read, reply.first(bytes), {}, {}};
}
} // namespace

CheckedBlock readCheckedBlock(CommandExchange &exchange, const QByteArray &command, qint16 bytes,
                              QStringList (*disagreements)(QByteArrayView block)) {
    CheckedBlock first = readOnce(exchange, command, bytes);
    if (first.outcome != CheckedBlock::Outcome::Read)
        return first;
    first.disagreements = disagreements(first.block);
    if (first.disagreements.isEmpty())
        return first;
    // Bytes of the first reply may still be coming (a meter that ends its
    // replies with a line end); they must not shift the second.
    exchange.line().markDirty();
    const CheckedBlock second = readOnce(exchange, command, bytes);
    if (second.outcome != CheckedBlock::Outcome::Read)
        return second;
    if (second.block != first.block)
        return {CheckedBlock::Outcome::Differed, {}, {}, {}};
    return first;
}
