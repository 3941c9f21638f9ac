// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_journal.h"

#include "file_read.h"
#include "records_schema.h"
#include "whole_file_save.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Far more than a long outage's events, log texts included.
constexpr qint64 LargestJournal = qint64(512) << 20;

// Reads errno, so it has to be called before another system call can change it.
QString systemError() {
    return qt_error_string(errno);
}

QString lockPath(const QString &journalPath) {
    return journalPath + QStringLiteral(".lock");
}

// Holds the queue's lock file, next to it, for as long as it lives.
class JournalLock {
public:
    explicit JournalLock(const QString &journalPath) {
        // A symbolic link in the lock's place makes the open fail instead of being followed. The
        // file is made readable and writable by its owner only.
        m_fd = ::open(QFile::encodeName(lockPath(journalPath)).constData(),
                      O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // Waits until the present holder is done. The lock belongs to this one opening of the
        // file, so it also holds between two objects in one process: making a second one for the
        // same queue while the first lives on the same thread would wait for ever.
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_fd < 0)
            m_error = systemError();
    }
    // Closing the descriptor releases the lock. The file stays: if it were deleted, one process
    // could hold the old file and another a new one of the same name, both believing they have the
    // lock.
    ~JournalLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    JournalLock(const JournalLock &) = delete;
    JournalLock &operator=(const JournalLock &) = delete;

    // The object exists even when the lock was not obtained, so each user asks this before
    // touching the queue.
    std::optional<QString> error() const {
        return m_fd >= 0 ? std::nullopt : std::optional<QString>(m_error);
    }

private:
    int m_fd = -1;
    QString m_error;
};

// JSON strings hold text, and these fields may hold any bytes; base64 brings them back unchanged.
// The bytes "AB" are written as "QUI=".
QString base64(const QByteArray &bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray fromBase64(const QJsonValue &value) {
    return QByteArray::fromBase64(value.toString().toLatin1());
}

QByteArray lineOf(const RecordEvent &e) {
    QJsonObject line{
        {QStringLiteral("id"), e.id.toString(QUuid::WithoutBraces)},
        {QStringLiteral("at"), e.at.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("os_user"), e.osUser},
        {QStringLiteral("instrument_id"), base64(e.instrumentId)},
        {QStringLiteral("user_id"), base64(e.userId)},
        {QStringLiteral("port"), e.port},
        {QStringLiteral("baud"), e.baud},
        {QStringLiteral("kind"), eventKindName(e.kind)},
        {QStringLiteral("payload"), base64(e.payload)},
        {QStringLiteral("path"), e.path},
        {QStringLiteral("clock_sent"), base64(e.clockSent)},
        {QStringLiteral("clock_read"), base64(e.clockRead)},
    };
    if (e.recordCount)
        line.insert(QStringLiteral("record_count"), *e.recordCount);
    // The compact form has no line breaks, and JSON escapes those inside strings, so the newline
    // added here is the only one and linesOf can split on it.
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

// A line cut short does not parse and gives an empty object, which has no kind; it ends as
// nothing, like a line with an unknown kind or no valid id.
std::optional<RecordEvent> eventOf(const QByteArray &line) {
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    const std::optional<EventKind> kind = eventKindFromName(o.value(u"kind").toString());
    const QUuid id = QUuid::fromString(o.value(u"id").toString());
    if (!kind || id.isNull())
        return std::nullopt;
    RecordEvent e;
    e.id = id;
    e.at = QDateTime::fromString(o.value(u"at").toString(), Qt::ISODateWithMs);
    e.osUser = o.value(u"os_user").toString();
    e.instrumentId = fromBase64(o.value(u"instrument_id"));
    e.userId = fromBase64(o.value(u"user_id"));
    e.port = o.value(u"port").toString();
    e.baud = o.value(u"baud").toInt();
    e.kind = *kind;
    e.payload = fromBase64(o.value(u"payload"));
    // lineOf leaves the key out for an unknown count, so its absence must not be read as 0.
    if (o.contains(u"record_count"))
        e.recordCount = o.value(u"record_count").toInt();
    e.path = o.value(u"path").toString();
    e.clockSent = fromBase64(o.value(u"clock_sent"));
    e.clockRead = fromBase64(o.value(u"clock_read"));
    return e;
}

struct OpenFile {
    int fd = -1;
    ~OpenFile() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Why the open queue cannot take a line, or nothing; `last` gets its last byte.
std::optional<QString> checkOpened(int fd, char &last) {
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return systemError();
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("RecordsJournal", "it is not a regular file");
    // An empty file leaves `last` as the caller set it. Reading this byte is why append opens the
    // queue for reading as well as writing.
    if (status.st_size > 0 && ::pread(fd, &last, 1, status.st_size - 1) != 1)
        return systemError();
    return std::nullopt;
}

bool writeAll(int fd, const QByteArray &bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        // write() may take only a part: of 100 bytes with 60 written, the next round starts at 60
        // and offers 40. An interrupted call is simply repeated.
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The file's lines, none when it is absent. Read with the same checks as any
// file the program opens.
std::optional<QList<QByteArray>> linesOf(const QString &path, QString &error) {
    if (!QFileInfo::exists(path))
        return QList<QByteArray>{};
    const std::optional<QByteArray> bytes = readChosenFile(path, LargestJournal, error);
    if (!bytes)
        return std::nullopt;
    // The text "a\nb\n" splits into a, b and an empty piece after the last newline; the empty
    // pieces are dropped.
    QList<QByteArray> lines = bytes->split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

QString cannotRead(const QString &path, const QString &reason) {
    return QCoreApplication::translate("RecordsJournal", "Cannot read the records queue %1: %2")
        .arg(path, reason);
}
} // namespace

std::optional<QString> RecordsJournal::append(const QList<RecordEvent> &events) const {
    // The lock file first, with the folder: the queue itself is made under the lock.
    if (const QString error = createPrivateFile(lockPath(m_path)); !error.isEmpty())
        return error;
    const JournalLock lock(m_path);
    if (lock.error())
        return lock.error();
    // Not blocking: a pipe in the queue's place is refused instead of waited on.
    const OpenFile file{::open(QFile::encodeName(m_path).constData(),
                               O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC,
                               S_IRUSR | S_IWUSR)};
    if (file.fd < 0)
        return systemError();
    // Stands for an empty queue, which needs no extra line break before its first line.
    char last = '\n';
    if (const std::optional<QString> problem = checkOpened(file.fd, last))
        return problem;
    QByteArray bytes;
    // After a line cut short, the next starts on a line of its own.
    if (last != '\n')
        bytes += '\n';
    for (const RecordEvent &event : events)
        bytes += lineOf(event);
    // Success is reported only after fsync, since a caller may then let go of its own copy of the
    // events.
    if (!writeAll(file.fd, bytes) || ::fsync(file.fd) != 0)
        return systemError();
    return std::nullopt;
}

RecordsRead<QList<RecordEvent>> RecordsJournal::read() const {
    // Asked before locking, because JournalLock would create a lock file for a queue that does not
    // exist.
    if (!QFileInfo::exists(m_path))
        return {};
    const JournalLock lock(m_path);
    if (lock.error())
        return {{}, cannotRead(m_path, *lock.error())};
    QString error;
    const std::optional<QList<QByteArray>> lines = linesOf(m_path, error);
    if (!lines)
        return {{}, cannotRead(m_path, error)};
    QList<RecordEvent> events;
    // Lines that give no event are passed over here but stay in the file.
    for (const QByteArray &line : *lines)
        if (std::optional<RecordEvent> event = eventOf(line))
            events << std::move(*event);
    return {events, {}};
}

std::optional<QString> RecordsJournal::remove(const QList<QUuid> &ids) const {
    if (!QFileInfo::exists(m_path))
        return std::nullopt;
    const JournalLock lock(m_path);
    if (lock.error())
        return lock.error();
    QString error;
    // The file is read again under this lock, so events appended since the caller's read() are
    // kept.
    const std::optional<QList<QByteArray>> lines = linesOf(m_path, error);
    if (!lines)
        return cannotRead(m_path, error);
    const QSet<QUuid> taken(ids.begin(), ids.end());
    QByteArray rest;
    for (const QByteArray &line : *lines) {
        const std::optional<RecordEvent> event = eventOf(line);
        // A line that cannot be understood has no id to match, so it is kept as it stands and not
        // lost.
        if (!event || !taken.contains(event->id))
            rest += line + '\n';
    }
    // The lock is on a file of its own, so it holds while the queue is rewritten or deleted.
    if (!rest.isEmpty())
        return saveWholeFile(m_path, rest);
    // With no line left the queue is deleted; finding it gone already counts as success.
    if (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT)
        return systemError();
    return std::nullopt;
}
