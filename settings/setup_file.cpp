// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup_file.h"

#include "file_read.h"
#include "setup_codec.h"
#include "whole_file_save.h"

#include <QCoreApplication>

namespace {
// Far more than the 114 bytes of a settings file: a larger file is something else.
constexpr qint64 SetupFileLimit = 64 * 1024;
} // namespace

// Returns either the bytes or the reason as a QString, so a caller has to test which one the
// variant holds before using it.
std::variant<QByteArray, QString> readSetupFile(const QString &path) {
    QString reason;
    std::optional<QByteArray> bytes = readChosenFile(path, SetupFileLimit, reason);
    if (!bytes)
        return reason;
    if (bytes->size() < SettingsBlockBytes)
        return QCoreApplication::translate(
                   "SetupFile", "it holds %1 bytes, too few for the %2 of a settings block")
            .arg(bytes->size())
            .arg(SettingsBlockBytes);
    // A longer file is cut to the record's 114 bytes, and a file of just the block comes back as
    // 113; applySetupFile tells the two forms apart by that length alone.
    return bytes->left(SetupRecordBytes);
}

void applySetupFile(SetupRecord &setup, const QByteArray &bytes) {
    // Every length but 114 takes the block path, so the bytes are expected to come from
    // readSetupFile.
    if (bytes.size() == SetupRecordBytes)
        setup = decodeSetupRecord(bytes);
    else
        applySettingsBlock(setup, bytes);
}

std::optional<QString> writeSetupFile(const QString &path, const SetupRecord &setup) {
    return saveWholeFile(path, encodeSetupRecord(setup));
}
