// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Failure words with the reason the command was never written, when there is one.
inline QString withReason(const QString &words, const QString &reason) {
    return reason.isEmpty() ? words : words + QLatin1Char(' ') + reason;
}

// How one of the meter's procedures ended, the same for the windows, which
// show it, and the command line, which prints it.
struct ProcedureResult {
    bool done = false;
    // The outcome in the program's words: what the window shows on success,
    // its failure words otherwise (empty where a window says nothing).
    QString words;
    // The meter's answer, or the exchange's result word, that decided it.
    QByteArray answer;
    // Why the command was never written (the line did not go quiet); empty
    // when it was.
    QString reason;

    QString wordsWithReason() const { return withReason(words, reason); }
};

// A standing text a procedure shows while it runs (" Transmitting RF table
// data...."); the window puts it on its status line, the command line prints
// it as progress.
using ProcedureProgress = std::function<void(const QString &text)>;
