/*
 * Reads a data text file whole, up to a size limit, and writes one back through saveWholeFile.
 * Both functions report a failure as a ready sentence in `problem`, which they leave alone on
 * success.
 */
#include "data_text_file.h"

#include "whole_file_save.h"

#include <QFile>

std::optional<QByteArray> readDataTextFile(const QString &path, QString &problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem =
            QStringLiteral("The file %1 could not be opened: %2.").arg(path, file.errorString());
        return std::nullopt;
    }
    // Read one byte past the limit: the size of a device file tells nothing.
    QByteArray bytes = file.read(DataTextFileLimit + 1);
    // A failed read can look like a short or empty file, so error() has to decide. A file that is
    // really empty gives empty bytes, not nullopt.
    if (file.error() != QFileDevice::NoError) {
        problem =
            QStringLiteral("The file %1 could not be read: %2.").arg(path, file.errorString());
        return std::nullopt;
    }
    // Exactly DataTextFileLimit bytes still pass; the extra byte asked for above shows that there
    // is more.
    if (bytes.size() > DataTextFileLimit) {
        problem = QStringLiteral("The file %1 is too large for a data text file (more than %2 MB).")
                      .arg(path)
                      .arg(DataTextFileLimit / (1024 * 1024));
        return std::nullopt;
    }
    return bytes;
}

bool writeDataTextFile(const QString &path, const QByteArray &bytes, QString &problem) {
    const std::optional<QString> reason = saveWholeFile(path, bytes);
    if (!reason)
        return true;
    problem = QStringLiteral("The text could not be saved as %1: %2. An earlier file of that name "
                             "is unchanged.")
                  .arg(path, *reason);
    return false;
}
