// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file_save.h"

std::optional<QString> WholeFileWriter::open() {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return m_file.errorString();
    return std::nullopt;
}

// Unbuffered, each write reaches the system at once. A short write hides the
// system's reason, so write the rest until all is written or a write that
// writes nothing says why.
std::optional<QString> WholeFileWriter::write(QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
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
