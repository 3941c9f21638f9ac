// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

// The settings shared by the main window and the windows it opens. One object,
// owned by the main window and passed by reference.
struct Setupdef {
    SetupRecord Setup;
    RFTableArray RFTable{};
    RFTableArray RFTableEdit{};
    qint16 MsgAnswer = 0; // answer of the latest message box; 1 = OK
};
