// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include <optional>

// Replaces the file at `path` with `bytes` in one step: they go to a temporary
// file that takes the name only once all of them are written. Returns nothing
// once the file is in place; otherwise the system's reason, and an earlier
// file of that name is as it was. A path that names a device or a named pipe
// (/dev/stdout, /dev/null) is written directly, never replaced; a pipe that
// nothing reads from is refused at once.
std::optional<QString> saveWholeFile(const QString &path, QByteArrayView bytes);

// The same for a file written in parts as they are made (a large export):
// nothing replaces the file at `path` until commit(), and a file never
// committed leaves the earlier one as it was. A device or named pipe takes
// each part as it is written.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString &path) : m_file(path) {}
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    // Nothing once open; otherwise the system's reason.
    std::optional<QString> open();
    std::optional<QString> write(QByteArrayView bytes);
    // Puts the file in place once every part has been written.
    std::optional<QString> commit();

private:
    std::optional<QString> openInPlace();

    QSaveFile m_file;
    int m_inPlace = -1; // the device or pipe's descriptor, when the path names one
};
