// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file_save.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The path names something that is not a file (a terminal, /dev/null, a named
// pipe): renaming a file over it would replace the device or pipe with a
// file. Written directly instead; opened without waiting, so a pipe that
// nothing reads from is refused rather than holding the program forever.
std::optional<QString> writeInPlace(const QByteArray &path, QByteArrayView bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENXIO
                   ? QCoreApplication::translate("WholeFileSave", "no program reads from it")
                   : systemReason(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            ::close(fd);
            return systemReason(error);
        }
        done += written;
    }
    if (::close(fd) != 0 && errno != EINTR)
        return systemReason(errno);
    return std::nullopt;
}
} // namespace

std::optional<QString> saveWholeFile(const QString &path, QByteArrayView bytes) {
    const QByteArray encoded = QFile::encodeName(path);
    struct stat status {};
    if (::stat(encoded.constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISDIR(status.st_mode))
        return writeInPlace(encoded, bytes);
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
