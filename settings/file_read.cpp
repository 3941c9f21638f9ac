#include "file_read.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemReason() {
    return qt_error_string(errno);
}

// Why a file of this type is not read, or nothing for a regular file.
std::optional<QString> typeProblem(mode_t mode) {
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file");
    return QStringLiteral("it is not a regular file");
}

// Why a file of `size` bytes is not read, or nothing when it may be.
std::optional<QString> sizeProblem(qint64 size, qint64 largest) {
    if (size <= largest)
        return std::nullopt;
    return QStringLiteral("it holds %1 bytes, far more than such a file can (at most %2)")
        .arg(size)
        .arg(largest);
}

// The file's type and size, asked before opening and again of what was opened,
// in case the name was pointed elsewhere in between.
std::optional<QString> statusProblem(const struct stat &status, qint64 largest) {
    if (auto problem = typeProblem(status.st_mode))
        return problem;
    return sizeProblem(status.st_size, largest);
}
} // namespace

std::optional<QByteArray> readChosenFile(const QString &path, qint64 largest, QString &reason) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        reason = systemReason();
        return std::nullopt;
    }
    if (auto problem = statusProblem(status, largest)) {
        reason = *problem;
        return std::nullopt;
    }
    // Without O_NONBLOCK a pipe put in the file's place since the check would
    // block the open.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = systemReason();
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        reason = file.errorString();
        return std::nullopt;
    }
    if (::fstat(fd, &status) != 0) {
        reason = systemReason();
        return std::nullopt;
    }
    if (auto problem = statusProblem(status, largest)) {
        reason = *problem;
        return std::nullopt;
    }
    // One byte more than the size: a file that grew since is caught by the limit.
    QByteArray bytes = file.read(status.st_size + 1);
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return std::nullopt;
    }
    if (auto problem = sizeProblem(bytes.size(), largest)) {
        reason = *problem;
        return std::nullopt;
    }
    return bytes;
}
