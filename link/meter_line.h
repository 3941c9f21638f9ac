// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSerialPort>

// What every port the program opens toward a meter shares.

// The meter's framing: 8 data bits, no parity, one stop bit, no flow control
// (the program watches CTS itself).
void setMeterFraming(QSerialPort &port);

// An error after which Qt reports the same error in a tight loop (an unplugged
// adapter, a far end gone): the port must be closed at once.
bool isLostDeviceError(QSerialPort::SerialPortError error);
