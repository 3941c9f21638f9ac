// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "result_word.h"

// Every command the program sends the meter, as data: the only place its
// letters are written. Callers hand these to the exchange, never a letter.
struct MeterCommand {
    // Which replies count as the meter's answer rather than a failure.
    enum class Success {
        Exactly,     // only `reply`, byte for byte
        AnyReply,    // any reply that is no result word of the exchange
        AnyReplyBut, // as AnyReply, except `reply`, the meter's refusal
        EndMark,     // a stream, read without the exchange, that ends with `reply`
    };
    // What the program does once the meter has answered.
    enum class Then {
        Nothing,
        LinkUp,     // the link counts as established
        WriteBlock, // the program writes `blockBytes` straight to the port
    };

    QByteArray letter;
    qint16 replyLength; // the count the exchange waits for; 0 for a stream
    Success success;
    QByteArray reply; // the success reply, the refusal, or the end mark
    Then then = Then::Nothing;
    qint16 blockBytes = 0; // the block written after the answer
    // After the block the program asks with this command (0 for none).
    const MeterCommand *followedBy = nullptr;

    // Whether `answer`, as the exchange returned it, is the meter's success.
    bool succeeded(QByteArrayView answer) const;
};

// The table. Reply lengths are the counts the exchange waits for; a reply
// may run a little longer (CommandExchange::ReplySlack).
namespace MeterCommands {
using S = MeterCommand::Success;
using T = MeterCommand::Then;
inline const MeterCommand Handshake{"X", 2, S::Exactly, "OK", T::LinkUp};
inline const MeterCommand ReadSettings{"S", 113, S::AnyReply, {}};
inline const MeterCommand WriteSettings{"N", 4, S::Exactly, "OKAY", T::WriteBlock, 113};
inline const MeterCommand ReadRFTable{"F", 460, S::AnyReply, {}};
inline const MeterCommand WriteRFTable{"f", 4, S::Exactly, "OKAY", T::WriteBlock, 460};
// The meter's clock as 10 characters.
inline const MeterCommand ReadClock{"T", 10, S::AnyReply, {}};
// 12 characters of time and date, then the clock is read again.
inline const MeterCommand SetClock{"t", 4, S::Exactly, "OKAY", T::WriteBlock, 12, &ReadClock};
// The free logging memory as a number; "NOPE" when the meter will not say.
inline const MeterCommand ReadFreeMemory{"C", 4, S::AnyReplyBut, ResultWord::Nope};
// Then the free memory is read again.
inline const MeterCommand ClearMemory{"M", 4, S::Exactly, "OKAY", T::Nothing, 0, &ReadFreeMemory};
// The current reading; "LAMP" when the meter is not in its run screen.
inline const MeterCommand ReadReading{"P", 4, S::AnyReplyBut, "LAMP"};
// The log, streamed until its end mark; not through the exchange.
inline const MeterCommand DownloadLog{"D", 0, S::EndMark, "#"};
} // namespace MeterCommands
