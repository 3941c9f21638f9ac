// SPDX-License-Identifier: GPL-3.0-or-later
#include "wire_trace_writer.h"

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
    m_file.setFileName(path);
    // Unbuffered: a block the system refuses is known at once, not at close.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        error = m_file.errorString();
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
