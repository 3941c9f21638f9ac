// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_read.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace {
QString systemReason() {
    return qt_error_string(errno);
}

// Why a file of this type is not read, or nothing for a regular file.
std::optional<QString> typeProblem(mode_t mode) {
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return QCoreApplication::translate("FileRead", "it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileRead", "it is a named pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("FileRead", "it is a device, not a file");
    return QCoreApplication::translate("FileRead", "it is not a regular file");
}

// Why a file of `size` bytes is not read, or nothing when it may be.
std::optional<QString> sizeProblem(qint64 size, qint64 largest) {
    if (size <= largest)
        return std::nullopt;
    return QCoreApplication::translate(
               "FileRead", "it holds %1 bytes, far more than such a file can (at most %2)")
        .arg(size)
        .arg(largest);
}

// Why a file of this type and size is not read, or nothing when it may be.
std::optional<QString> statusProblem(const struct stat &status, qint64 largest) {
    if (auto problem = typeProblem(status.st_mode))
        return problem;
    return sizeProblem(status.st_size, largest);
}
// The bytes of the open `fd`, or why not. It is asked again what it is: the
// name may have been pointed elsewhere since it was checked.
std::variant<QByteArray, QString> readOpened(int fd, qint64 largest) {
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return systemReason();
    if (auto problem = statusProblem(status, largest))
        return *problem;
    // One byte more than the size: a file that grew since is caught by the limit.
    QByteArray bytes = file.read(status.st_size + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (auto problem = sizeProblem(bytes.size(), largest))
        return *problem;
    return bytes;
}

std::variant<QByteArray, QString> readRegularFile(const QString &path, qint64 largest) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return systemReason();
    if (auto problem = statusProblem(status, largest))
        return *problem;
    // Without O_NONBLOCK a pipe put in the file's place since the check would
    // block the open.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return systemReason();
    return readOpened(fd, largest);
}
} // namespace

std::optional<QByteArray> readChosenFile(const QString &path, qint64 largest, QString &reason) {
    std::variant<QByteArray, QString> read = readRegularFile(path, largest);
    if (auto *bytes = std::get_if<QByteArray>(&read))
        return std::move(*bytes);
    reason = std::get<QString>(read);
    return std::nullopt;
}
