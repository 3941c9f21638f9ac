// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

// Files a user may choose to load, beyond plain bytes: the kinds a reader must
// refuse without waiting for them or reading them whole.
enum class ChosenFile {
    Bytes,     // a regular file holding the row's bytes
    Missing,   // nothing of that name
    Folder,    // a directory
    NamedPipe, // a FIFO nobody writes to: opening it for reading blocks
    Sparse2GB, // a 2 GB file that takes no disk space
    ModeZero,  // a file nobody may read (but root may)
    ReadFails, // opens, but reading it fails (/proc/self/mem)
};
Q_DECLARE_METATYPE(ChosenFile)

// Adds the rows of every kind but Bytes to a table with the columns "kind"
// (ChosenFile) and "contents" (QByteArray; `readable` is what the mode 000 file
// holds, a file that would load if it could be read).
void addChosenFileRows(const QByteArray &readable);

// Makes `kind` at `path` and gives the path to choose; empty when the case
// cannot be made here, with the reason in `skip`.
QString makeChosenFile(const QString &path, ChosenFile kind, const QByteArray &bytes,
                       QString &skip);

// Runs `load` of the file at `path`; says what went wrong if it opened a named
// pipe there or took longer than a refusal can, else gives an empty text.
QString loadFault(const QString &path, const std::function<void()> &load);

// Watches a named pipe while it lives. A reader that opened the pipe is let go
// (a writer opens and closes it), so a faulty load fails the test, not hangs it.
class PipeReaderWatch {
public:
    explicit PipeReaderWatch(const QString &path);
    ~PipeReaderWatch();
    bool readerSeen() const { return m_readerSeen; }

private:
    std::atomic<bool> m_readerSeen = false;
    std::jthread m_thread;
};
