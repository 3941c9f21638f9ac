/*
 * Reads an RF table from a file and decodes it, or returns nothing and puts a message for the user
 * in `problem`. On success `problem` is left untouched.
 */
#include "rf_table_file.h"

#include "rf_table_codec.h"

#include <QFile>

std::optional<RFTableArray> readRFTableFile(const QString &path, QString &problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("The file %1 could not be opened: %2. The table was not changed.")
                      .arg(path, file.errorString());
        return std::nullopt;
    }
    // Reads no more than one table, so bytes after it in a longer file are ignored.
    const QByteArray block = file.read(RFTableBytes);
    if (block.size() < RFTableBytes) {
        // A short read has two causes: the device failed, or the file simply ended early.
        problem = file.error() != QFileDevice::NoError
                      ? QStringLiteral("The file %1 could not be read: %2. The table was not "
                                       "changed.")
                            .arg(path, file.errorString())
                      : QStringLiteral("The file %1 holds %2 bytes, too few for an RF table "
                                       "(%3 bytes). The table was not changed.")
                            .arg(path)
                            .arg(block.size())
                            .arg(RFTableBytes);
        return std::nullopt;
    }
    return decodeRFTable(block);
}
