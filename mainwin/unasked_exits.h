// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stop_signals.h"

#include <QObject>

class Man_Form;

// Ends the window's session through Exit's keeping of the records however
// else it ends: SIGTERM, SIGHUP (the terminal or the login session closed),
// SIGINT, or the display going away (told by the warning Qt's display plugins
// give just before they end the process). Exit's questions are left out:
// nobody is there to answer them. One at a time.
class UnaskedExits : public QObject {
    Q_OBJECT
public:
    explicit UnaskedExits(Man_Form &window);
    ~UnaskedExits() override;

private:
    StopSignals m_signals;
};
