// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The 4 bytes of a number as the meter takes it: IEEE 754 single precision,
// most significant byte first. Converted in memory.
QByteArray Single_To_Wire(float value);
