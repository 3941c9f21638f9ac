// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The other programs that have `device` open, as "minicom (process 1234)",
// found through /proc/*/fd. Processes of other users stay hidden unless we
// are root, so an empty list means "none that we can see".
QStringList deviceHolders(const QString &device,
                          const QString &procFolder = QStringLiteral("/proc"));
