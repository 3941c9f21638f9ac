// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads a file the user chose to load. Only a regular file is opened: a named
// pipe would hold the window until someone writes to it, a device may answer
// forever. A file larger than `largest` bytes is no file of its kind and is
// refused by its size, without reading it. On refusal gives nothing and says
// why in `reason`, a phrase that fits after "could not be opened: ".
std::optional<QByteArray> readChosenFile(const QString &path, qint64 largest, QString &reason);
