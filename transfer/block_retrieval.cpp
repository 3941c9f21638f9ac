// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_retrieval.h"

#include "block_agreement.h"
#include "result_word.h"

#include <QCoreApplication>

namespace {
// Turns the outcome of a checked block read into the ProcedureResult its caller hands on.
// settleBlockRetrieval splits on the outcome: a good read carries the block itself as the answer,
// any other takes its words from failureWords. The wording comes from the caller's
// BlockRetrievalTexts, so different transfers share this one path.
QString failureWords(const CheckedBlock &read, const BlockRetrievalTexts &texts) {
    if (read.outcome == CheckedBlock::Outcome::Differed)
        return QCoreApplication::translate(texts.context, texts.differed);
    // Only a retrieval nested inside another exchange meets the busy line,
    // and that exchange resumes only once this one has returned.
    if (read.resultWord == ResultWord::Busy)
        return CommandExchange::busyMessage();
    if (read.resultWord == ResultWord::CtsTimeout)
        return QCoreApplication::translate(texts.context, texts.ctsTimeout);
    // Catches whatever result word was not matched above, so a new word would be reported as an
    // exceeded wait until it gets its own test.
    return QCoreApplication::translate(texts.context, texts.waitExceeded);
}
} // namespace

void settleBlockRetrieval(ProcedureResult &result, const CheckedBlock &read,
                          const CommandExchange &exchange, const BlockRetrievalTexts &texts) {
    result.done = read.outcome == CheckedBlock::Outcome::Read;
    if (!result.done) {
        // The answer holds a result word here, not block bytes: a caller must check `done` before
        // decoding it.
        result.answer = read.resultWord;
        result.words = failureWords(read, texts);
        result.reason = exchange.heldBackReason();
        return;
    }
    result.answer = read.block;
    result.words = QCoreApplication::translate(texts.context, texts.retrieved);
    if (!read.disagreements.isEmpty())
        result.words += QLatin1Char(' ') + disagreementNote(read.disagreements);
}
