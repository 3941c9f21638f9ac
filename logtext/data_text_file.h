// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The data window's text files: the box's bytes as they are, no markup.

// A data text file larger than this is no log of the meter's; reading it would
// only freeze the window.
constexpr qint64 DataTextFileLimit = 32 * 1024 * 1024;

// The file's bytes, or nothing with the reason in `problem`.
std::optional<QByteArray> readDataTextFile(const QString &path, QString &problem);

// Replaces the file with `bytes` only once all of them are written; a failed
// save leaves an earlier file of that name as it was.
bool writeDataTextFile(const QString &path, const QByteArray &bytes, QString &problem);
