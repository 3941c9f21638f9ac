// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The words Get_Comm_Data returns instead of a reply. Compared byte for byte.
namespace ResultWord {
inline const QByteArray Busy = "Busy";
inline const QByteArray CtsTimeout = "CTS Timeout";
inline const QByteArray WaitExceeded = "Wait exceeded";
// A block written after "OKAY" did not leave the PC within its line time.
inline const QByteArray SendTimeout = "Send Timeout";
inline const QByteArray Okay = "OKAY";
// The meter's refusal.
inline const QByteArray Nope = "NOPE";
} // namespace ResultWord
