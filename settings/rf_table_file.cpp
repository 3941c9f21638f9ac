// SPDX-License-Identifier: GPL-3.0-or-later
#include "rf_table_file.h"

#include "file_read.h"
#include "rf_table_codec.h"

#include <QCoreApplication>
#include <QFile>

namespace {
// Far more than the 460 bytes of a table file: a larger file is something else.
constexpr qint64 RFTableFileLimit = 64 * 1024;
} // namespace

// `problem` is written only on failure. The contents are not judged here: texts and wire values
// come back as they stand, and rfTableProblems() is what compares them.
std::optional<RFTableArray> readRFTableFile(const QString &path, QString &problem) {
    QString reason;
    const std::optional<QByteArray> bytes = readChosenFile(path, RFTableFileLimit, reason);
    if (!bytes) {
        problem =
            QCoreApplication::translate(
                "RFTableFile", "The file %1 could not be opened: %2. The table was not changed.")
                .arg(path, reason);
        return std::nullopt;
    }
    // 459 bytes are refused and 460 pass. The test must come before first() and decodeRFTable(),
    // which both need a complete block.
    if (bytes->size() < RFTableBytes) {
        problem = QCoreApplication::translate("RFTableFile",
                                              "The file %1 holds %2 bytes, too few for an RF table "
                                              "(%3 bytes). The table was not changed.")
                      .arg(path)
                      .arg(bytes->size())
                      .arg(RFTableBytes);
        return std::nullopt;
    }
    // Cutting to the block's size meets decodeRFTable()'s demand for exactly that many bytes.
    return decodeRFTable(QByteArrayView(*bytes).first(RFTableBytes));
}
