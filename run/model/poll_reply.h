// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What the run window's status label says about a reply to the reading poll.

// The message for a reply that stops the poll: the meter off its run screen, or
// a result word of the exchange. Nothing for a reading.
std::optional<QString> pollFailureText(const QByteArray &reply);

// Characters of a reply shown at most: a reading has 4.
constexpr qsizetype MaxReplyShown = 32;

// A reading as received, blanks and all, with its unit; European style shows
// the first decimal point as a comma. Only the reply's first line is shown, cut
// to MaxReplyShown characters with an ellipsis: a flood on the line must never
// become a label's text.
QString readingStatusText(const QByteArray &reply, bool european);
