// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "result_word.h"

#include <QByteArray>

// Whether an exchange gave no answer of the meter's. "Busy" counts: the
// dialogs' exchanges never wait for a line another exchange holds, because the
// one holding it resumes only after the dialog's handler has returned.
inline bool isLinkFailure(const QByteArray &reply) {
    return reply == ResultWord::Busy || reply == ResultWord::CtsTimeout ||
           reply == ResultWord::WaitExceeded;
}
