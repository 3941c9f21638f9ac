// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>

// What happened between the PC and a meter, as the records store keeps it.
enum class EventKind {
    SettingsRetrieved,   // payload: the 113-byte settings block
    SettingsTransmitted, // payload: the 113-byte settings block
    RFTableRetrieved,    // payload: the 460-byte RF table block
    RFTableTransmitted,  // payload: the 460-byte RF table block
    LogDownloaded,       // payload: the log text; recordCount when known
    ClockSet,            // clockSent, clockRead
    MemoryReset,
    SettingsFileLoaded, // path
    SettingsFileSaved,  // path
    RFTableFileLoaded,  // path
    RFTableFileSaved,   // path
};

// The name a kind is stored and exported under ("settings_retrieved"), and back.
QString eventKindName(EventKind kind);
std::optional<EventKind> eventKindFromName(const QString &name);

// One recorded event. Only these fields are ever stored.
struct RecordEvent {
    QUuid id;                // unique, so that delivering an event twice stores it once
    QDateTime at;            // the PC's clock, UTC
    QString osUser;          // who was logged in on the PC
    QByteArray instrumentId; // InstID of the settings at the time, as its 8 bytes
    QByteArray userId;       // UserID, 9 bytes
    QString port;
    int baud = 0;
    EventKind kind = EventKind::SettingsRetrieved;
    QByteArray payload;
    std::optional<int> recordCount;
    QString path;
    QByteArray clockSent; // the clock block sent to the meter
    QByteArray clockRead; // the meter's clock read back afterwards

    bool operator==(const RecordEvent &) const = default;
};

// A new event of `kind` stamped now, by the current OS user, for the meter
// whose identifiers `setup` holds.
RecordEvent newRecordEvent(EventKind kind, const SetupRecord &setup, const QString &port, int baud);

// The login name of the user running the program.
QString currentOsUser();
