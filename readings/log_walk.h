// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_headers.h"
#include "log_line.h"

#include <QByteArrayView>
#include <QString>

// Goes through a log's text line by line, keeping what its header lines say
// for the readings below them. A "#" ends a log: the text after it is read as
// the start of another (but not in double quotes: a field may hold one). A
// byte order mark before the text is no part of it.

// A line that holds a reading, as far as the line alone can tell.
struct CandidateLine {
    int lineNumber = 0;
    QByteArrayView text;
    LogLineReading reading;
    // The identifiers of the header lines above it.
    QString instrumentId;
    QString userId;
    // The column names above it, when they name ID columns.
    const LogColumns *idColumns = nullptr;
    // The column names above it, for the unit they give.
    const LogColumns *columns = nullptr;
    // Its value's joining comma is a decimal mark where the layout shows it:
    // nothing else in the line is comma-separated, or the line has one field
    // more than its column names.
    bool commaShownByLayout = false;
};

class LogWalkSink {
public:
    virtual ~LogWalkSink() = default;
    virtual void candidate(const CandidateLine &line) = 0;
    virtual void notUnderstood(int lineNumber, QByteArrayView text) = 0;
    virtual void instrumentNamed(const QString &id) = 0;
};

// Returns the number of lines.
int walkLog(QByteArrayView text, LogWalkSink &sink);
