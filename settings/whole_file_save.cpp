// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file_save.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Something that is no file (a terminal, /dev/null, a named pipe): renaming
// a file over it would replace the device or pipe with a file.
bool namesNoFile(const QString &path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
           !S_ISDIR(status.st_mode);
}
} // namespace

WholeFileWriter::~WholeFileWriter() {
    if (m_inPlace >= 0)
        ::close(m_inPlace);
}

std::optional<QString> WholeFileWriter::open() {
    if (namesNoFile(m_file.fileName()))
        return openInPlace();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return m_file.errorString();
    return std::nullopt;
}

// Opened without waiting, so a pipe that nothing reads from is refused rather
// than holding the program forever; written as any file once open.
std::optional<QString> WholeFileWriter::openInPlace() {
    m_inPlace = ::open(QFile::encodeName(m_file.fileName()).constData(),
                       O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_inPlace < 0)
        return errno == ENXIO
                   ? QCoreApplication::translate("WholeFileSave", "no program reads from it")
                   : systemReason(errno);
    ::fcntl(m_inPlace, F_SETFL, ::fcntl(m_inPlace, F_GETFL) & ~O_NONBLOCK);
    return std::nullopt;
}

// Unbuffered, each write reaches the system at once. A short write hides the
// system's reason, so write the rest until all is written or a write that
// writes nothing says why.
std::optional<QString> WholeFileWriter::write(QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        if (m_inPlace >= 0) {
            const ssize_t written =
                ::write(m_inPlace, bytes.data() + done, size_t(bytes.size() - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return systemReason(written < 0 ? errno : EIO);
            done += written;
            continue;
        }
        const qint64 written = m_file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = m_file.errorString();
            m_file.cancelWriting();
            return reason;
        }
        done += written;
    }
    return std::nullopt;
}

std::optional<QString> WholeFileWriter::commit() {
    if (m_inPlace >= 0) {
        const int closed = ::close(std::exchange(m_inPlace, -1));
        if (closed != 0 && errno != EINTR)
            return systemReason(errno);
        return std::nullopt;
    }
    // commit() alone reports success after a short write: check every step first.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError) {
        const QString reason = m_file.errorString();
        m_file.cancelWriting();
        return reason;
    }
    if (!m_file.commit())
        return m_file.errorString();
    return std::nullopt;
}

std::optional<QString> saveWholeFile(const QString &path, QByteArrayView bytes) {
    WholeFileWriter file(path);
    if (auto problem = file.open())
        return problem;
    if (auto problem = file.write(bytes))
        return problem;
    return file.commit();
}
