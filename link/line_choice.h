// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>

// The Comm menu's port and speed lists, by item index.
namespace LineChoice {
inline constexpr int PortItems = 4; // "Com&1" to "Com&4"
inline constexpr int BaudItems = 7; // "&9600" down to "1&50"
inline constexpr int DefaultPortIndex = 1;
inline constexpr int DefaultBaudIndex = 0;

int portNumber(int portIndex);           // index + 1
int baudRate(int baudIndex);             // 9600 halved index times
QString lineSettings(int baudRate);      // "9600,n,8,1"
int rateOf(const QString &lineSettings); // 9600 for "9600,n,8,1"; 0 for any other shape
// The time `characters` take on the line (10 bit times each) at `rate`; at
// the slowest speed when `rate` is 0, so that a wait is never too short.
std::chrono::microseconds lineTime(int rate, qint64 characters);
} // namespace LineChoice
