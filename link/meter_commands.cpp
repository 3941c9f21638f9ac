// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_commands.h"

#include "result_word.h"

namespace {
// Judges an answer by its command's success rule, keeping the exchange's own result words apart
// from what the meter sent.
bool isResultWord(QByteArrayView answer) {
    return answer == ResultWord::Busy || answer == ResultWord::CtsTimeout ||
           answer == ResultWord::WaitExceeded || answer == ResultWord::SendTimeout;
}
} // namespace

bool MeterCommand::succeeded(QByteArrayView answer) const {
    switch (success) {
    case Success::Exactly:
        return answer == reply;
    case Success::AnyReply:
        return !isResultWord(answer);
    case Success::AnyReplyBut:
        return !isResultWord(answer) && answer != reply;
    case Success::EndMark:
        // The mark may stand anywhere, so "12#" passes as well as "#" alone.
        return answer.contains(reply);
    }
    return false;
}
