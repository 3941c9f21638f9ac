// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "busy_hold.h"

#include <QString>

// What a transfer with the meter asks of the main window: its status line,
// its pointer and whether it takes input (the last two through a BusyHold).
class TransferHost : public BusyWindow {
public:
    virtual void Show_Status(const QString &text) = 0;   // timed message, 5000 ms
    virtual void setStatusText(const QString &text) = 0; // standing text, no timer
};
