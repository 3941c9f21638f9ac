// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_text_file.h"

#include "file_read.h"
#include "whole_file_save.h"

#include <QCoreApplication>

std::optional<QByteArray> readDataTextFile(const QString &path, QString &problem) {
    QString reason;
    // `problem` is written only on failure, with the reader's reason wrapped in a sentence that
    // names the file.
    std::optional<QByteArray> bytes = readChosenFile(path, DataTextFileLimit, reason);
    if (!bytes)
        problem =
            QCoreApplication::translate("DataTextFile", "The file %1 could not be opened: %2.")
                .arg(path, reason);
    return bytes;
}

bool writeDataTextFile(const QString &path, const QByteArray &bytes, QString &problem) {
    // The result is the reason for a failure, so an empty one means the save succeeded.
    const std::optional<QString> reason = saveWholeFile(path, bytes);
    if (!reason)
        return true;
    // One arg() call fills both places, so a "%2" within the path is not replaced.
    problem =
        QCoreApplication::translate(
            "DataTextFile", "The text could not be saved as %1: %2. An earlier file of that name "
                            "is unchanged.")
            .arg(path, *reason);
    return false;
}
