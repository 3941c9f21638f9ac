// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

// Settings files (".740"): the 114-byte settings record; a file of just the
// 113-byte block is read as well.

// The file's first 114 bytes, or why it cannot be read or is too short.
std::variant<QByteArray, QString> readSetupFile(const QString &path);

// A file of just the block carries no DilutionControl; the record keeps its own.
void applySetupFile(SetupRecord &setup, const QByteArray &bytes);

// Nothing once the file is safely in place, or why it is not.
std::optional<QString> writeSetupFile(const QString &path, const SetupRecord &setup);
