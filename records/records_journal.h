// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"
#include "records_reads.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

// The local queue: events not yet in the database, one line of JSON each in a
// plain file. It needs no database driver; an append counts only once the
// system has it on disk; a line cut short by a crash costs that line alone.
// Every access holds an exclusive lock on "<file>.lock" beside it, so the
// store's thread, the quitting program and a second QXLink share one queue.
class RecordsJournal {
public:
    explicit RecordsJournal(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    // Nothing once the events are on disk; otherwise why they are not.
    std::optional<QString> append(const QList<RecordEvent> &events) const;
    // Every event queued, in the order written; a line that does not parse is skipped.
    RecordsRead<QList<RecordEvent>> read() const;
    // Takes the events with these ids out, keeping every other line as it is;
    // the file goes once nothing is left in it.
    std::optional<QString> remove(const QList<QUuid> &ids) const;

private:
    QString m_path;
};
