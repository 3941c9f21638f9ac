// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// A block read from the meter, checked before it is believed.
struct CheckedBlock {
    enum class Outcome {
        Read,     // `block` holds it
        Failed,   // `resultWord` says why
        Differed, // two reads gave two different blocks
    };
    Outcome outcome = Outcome::Failed;
    QByteArray block;          // exactly the block's size
    QByteArray resultWord;     // of the exchange that failed
    QStringList disagreements; // numbers whose two copies disagree in a block read the same twice
};

// Reads a block of `bytes` with `command` (the first `bytes` of a longer
// reply). A block whose own copies disagree, by `disagreements`, is read again
// at once and believed only when the second read gives the same bytes and the
// meter stopped after both replies; it then carries the disagreeing fields,
// since a meter may hold them so.
CheckedBlock readCheckedBlock(CommandExchange &exchange, const QByteArray &command, qint16 bytes,
                              QStringList (*disagreements)(QByteArrayView block));
// The same, for a block the table's `command` asks for (its reply length).
inline CheckedBlock readCheckedBlock(CommandExchange &exchange, const MeterCommand &command,
                                     QStringList (*disagreements)(QByteArrayView block)) {
    return readCheckedBlock(exchange, command.letter, command.replyLength, disagreements);
}
