// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Replaces the file at `path` with `bytes` in one step: they go to a temporary
// file that takes the name only once all of them are written. Returns nothing
// once the file is in place; otherwise the system's reason, and an earlier
// file of that name is as it was. A path that names a device or a named pipe
// (/dev/stdout, /dev/null) is written directly, never replaced; a pipe that
// nothing reads from is refused at once.
std::optional<QString> saveWholeFile(const QString &path, QByteArrayView bytes);
