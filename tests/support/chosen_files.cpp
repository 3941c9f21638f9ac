// SPDX-License-Identifier: GPL-3.0-or-later
#include "chosen_files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes the awkward files that a load has to cope with and judges how it coped. The rows name the
// kinds, makeChosenFile turns a kind into something on disk and returns the path to load, and
// loadFault runs the load under a PipeReaderWatch and a clock.
void addChosenFileRows(const QByteArray &readable) {
    QTest::newRow("missing") << ChosenFile::Missing << QByteArray();
    QTest::newRow("a folder") << ChosenFile::Folder << QByteArray();
    QTest::newRow("a named pipe") << ChosenFile::NamedPipe << QByteArray();
    QTest::newRow("2 GB sparse") << ChosenFile::Sparse2GB << QByteArray();
    QTest::newRow("mode 000") << ChosenFile::ModeZero << readable;
    QTest::newRow("read fails") << ChosenFile::ReadFails << QByteArray();
}

// An empty result with `skip` untouched means that making the file failed.
QString makeChosenFile(const QString &path, ChosenFile kind, const QByteArray &bytes,
                       QString &skip) {
    const QByteArray name = QFile::encodeName(path);
    QFile file(path);
    switch (kind) {
    case ChosenFile::Bytes:
        // A short write counts as failure. The QFile closes on return, which flushes the bytes
        // before the caller loads them.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path
                                                                                    : QString();
    case ChosenFile::Missing:
        return path;
    case ChosenFile::Folder:
        return ::mkdir(name.constData(), 0700) == 0 ? path : QString();
    case ChosenFile::NamedPipe:
        return ::mkfifo(name.constData(), 0600) == 0 ? path : QString();
    case ChosenFile::Sparse2GB:
        // The qint64 matters: 2 << 30 is 2147483648, one more than a 32-bit int holds.
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30) ? path : QString();
    case ChosenFile::ModeZero:
        if (::geteuid() == 0) {
            skip = QStringLiteral("root reads a file of mode 000; the read failure is shown by "
                                  "the ReadFails row");
            return QString();
        }
        return file.open(QIODevice::WriteOnly) && file.setPermissions({}) ? path : QString();
    case ChosenFile::ReadFails:
        // Nothing is made at `path`, so the caller must load the returned path instead.
        return QStringLiteral("/proc/self/mem"); // unmapped address 0: EIO for everyone
    }
    return QString();
}

PipeReaderWatch::PipeReaderWatch(const QString &path)
    : m_thread([this, name = QFile::encodeName(path)](std::stop_token stop) {
          struct stat status {};
          // The pipe must exist before the watch is built: for anything else the thread ends here
          // and readerSeen() stays false.
          if (::stat(name.constData(), &status) != 0 || !S_ISFIFO(status.st_mode))
              return;
          while (!stop.stop_requested()) {
              // Opening the writing end without blocking succeeds only while a reader has it.
              const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) {
                  m_readerSeen = true;
                  ::close(fd);
              }
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
      }) {}

// Destroying the jthread requests the stop and joins, so this may wait out a 20 ms sleep.
PipeReaderWatch::~PipeReaderWatch() = default;

QString loadFault(const QString &path, const std::function<void()> &load) {
    // Generous for a loaded machine and a sanitizer build; reading 2 GB takes far longer.
    constexpr qint64 RefusalMs = 3000;
    const PipeReaderWatch watch(path);
    QElapsedTimer timer;
    timer.start();
    load();
    // Asked before the time, since a load released by the watch can finish well within the limit.
    if (watch.readerSeen())
        return QStringLiteral("the load opened the named pipe and waited for a writer");
    if (timer.elapsed() > RefusalMs)
        return QStringLiteral("the load took %1 ms").arg(timer.elapsed());
    return QString();
}
