// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class UserPrompts;

// Settings or an RF table from outside the meter that fail their checks
// (`settings/outside_block_check`): asks whether to load them all the same,
// naming `what` and each problem. True when there are none or the user
// chose to load; "Don't Load", Escape and the close box leave all as it was.
bool loadAnyway(UserPrompts &prompts, const QString &what, const QStringList &problems);
