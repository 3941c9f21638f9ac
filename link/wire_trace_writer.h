// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wire_trace_format.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

// Keeps a wire trace's events in memory, stamped with the time since the
// trace's first event, and writes them to its file in large blocks, so that
// recording costs the exchange no waiting on the disk.
class WireTraceWriter : public QObject {
    Q_OBJECT
public:
    // Written when this much is kept, or FlushDelay after the first event kept.
    static constexpr qsizetype BlockBytes = 64 * 1024;
    static constexpr std::chrono::milliseconds FlushDelay{1000};

    // Told the system's reason once, when the file cannot be written any
    // more; the trace has ended then.
    using FailureHandler = std::function<void(const QString &reason)>;

    explicit WireTraceWriter(QObject *parent = nullptr);
    ~WireTraceWriter() override; // writes what is kept

    // Creates (or replaces) `path` and writes the header: false with the
    // reason in `error` when the file cannot be written.
    bool start(const QString &path, const WireTrace::Header &header, QString &error);
    bool isRecording() const { return m_file.isOpen(); }
    QString path() const { return m_path; }
    void setFailureHandler(FailureHandler handler) { m_failureHandler = std::move(handler); }

    void addBytes(QByteArrayView kind, QByteArrayView bytes);
    void addEvent(QByteArrayView kind, const QString &text = {});
    // Everything kept goes to the file now.
    void flush();
    // Ends the trace with the note "trace stopped" and closes its file.
    void stop();

private:
    void keep(const QByteArray &lines);
    qint64 micros();

    QFile m_file;
    QString m_path; // opened from a descriptor, the file knows no name
    QElapsedTimer m_clock;
    QByteArray m_kept;
    QTimer m_flushTimer;
    FailureHandler m_failureHandler;
};
