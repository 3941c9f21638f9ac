// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "serial_port_service.h"

#include <QString>

// A failed port open as the status line reports it: " ERROR = ", the number
// (a blank in the sign position when it is not negative), a blank and the
// port's description.
QString openErrorText(const SerialPortService::OpenError &error);
