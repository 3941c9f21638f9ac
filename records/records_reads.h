// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One meter as the History window lists it.
struct InstrumentSummary {
    QByteArray instrumentId;
    QDateTime lastSeen; // UTC
    qint64 eventCount = 0;

    bool operator==(const InstrumentSummary &) const = default;
};

// The answer to a read: the value, or why there is none.
template <typename T> struct RecordsRead {
    T value{};
    QString error;
    bool ok() const { return error.isEmpty(); }
};
