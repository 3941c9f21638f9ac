// SPDX-License-Identifier: GPL-3.0-or-later
#include "wire_trace_writer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

WireTraceWriter::WireTraceWriter(QObject *parent) : QObject(parent) {
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(FlushDelay);
    connect(&m_flushTimer, &QTimer::timeout, this, &WireTraceWriter::flush);
}

WireTraceWriter::~WireTraceWriter() {
    flush();
}

bool WireTraceWriter::start(const QString &path, const WireTrace::Header &header, QString &error) {
    stop();
    // Opened without waiting: a named pipe that nothing reads from is refused
    // at once instead of holding the program. Writes wait as for any file.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = errno == ENXIO ? tr("no program reads from it")
                               : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_path = path;
    // Unbuffered: a block the system refuses is known at once, not at close.
    if (!m_file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
        error = m_file.errorString();
        ::close(fd);
        return false;
    }
    const QByteArray head = WireTrace::headerText(header);
    if (m_file.write(head) != head.size()) {
        error = m_file.errorString();
        m_file.close();
        return false;
    }
    // Times count from the first event, so a trace started on an open port
    // begins at its open like one started before it, however busy the machine.
    m_clock.invalidate();
    return true;
}

void WireTraceWriter::addBytes(QByteArrayView kind, QByteArrayView bytes) {
    if (isRecording() && !bytes.isEmpty())
        keep(WireTrace::byteLines(micros(), kind, bytes));
}

void WireTraceWriter::addEvent(QByteArrayView kind, const QString &text) {
    if (isRecording())
        keep(WireTrace::eventLine(micros(), kind, text));
}

qint64 WireTraceWriter::micros() {
    if (!m_clock.isValid())
        m_clock.start();
    return m_clock.nsecsElapsed() / 1000;
}

void WireTraceWriter::keep(const QByteArray &lines) {
    m_kept += lines;
    if (m_kept.size() >= BlockBytes)
        flush();
    else if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void WireTraceWriter::flush() {
    m_flushTimer.stop();
    if (m_kept.isEmpty() || !isRecording())
        return;
    const bool written = m_file.write(m_kept) == m_kept.size();
    m_kept.clear();
    if (written)
        return;
    const QString reason = m_file.errorString();
    m_file.close();
    if (m_failureHandler)
        m_failureHandler(reason);
}

void WireTraceWriter::stop() {
    if (!isRecording())
        return;
    addEvent("note", QStringLiteral("trace stopped"));
    flush();
    m_file.close();
    m_kept.clear();
}
