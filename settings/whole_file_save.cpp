// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file_save.h"

#include <QSaveFile>

namespace {
// Unbuffered, each write reaches the system at once. A short write hides the
// system's reason, so write the rest until all is written or a write that
// writes nothing says why.
bool writeAll(QSaveFile &file, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}
} // namespace

std::optional<QString> saveWholeFile(const QString &path, QByteArrayView bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // commit() alone reports success after a short write: check every step first.
    if (!writeAll(file, bytes) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
