// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

// One meter as the History window lists it.
struct InstrumentSummary {
    QByteArray instrumentId;
    QDateTime lastSeen; // UTC
    qint64 eventCount = 0;

    bool operator==(const InstrumentSummary &) const = default;
};

// An event's place in a timeline: events are ordered by their time, those of
// one time by their id. A page of events ends at the key of its last one; the
// next page starts just past it, so a page costs the same however deep it lies.
struct EventKey {
    QDateTime at; // UTC
    QUuid id;
};

// The answer to a read: the value, or why there is none.
template <typename T> struct RecordsRead {
    T value{};
    QString error;
    bool ok() const { return error.isEmpty(); }
};
