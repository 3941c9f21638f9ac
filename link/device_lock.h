// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Holds an open serial device for this descriptor alone, by the device itself
// rather than the name it was opened under: Qt's lock file goes by the name,
// so /dev/ttyUSB0 and its /dev/serial/by-id link would both open, and root
// passes the system's exclusive mode. The system drops the hold when the
// descriptor closes or the process ends. False when another descriptor, in
// this process or another, holds the device.
bool holdDevice(int descriptor);
