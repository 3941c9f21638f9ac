// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_event.h"

#include <QHash>
#include <array>
#include <pwd.h>
#include <unistd.h>

namespace {
// In the order of EventKind.
const std::array<const char *, 11> KindNames{
    "settings_retrieved",   "settings_transmitted", "rf_table_retrieved",
    "rf_table_transmitted", "log_downloaded",       "clock_set",
    "memory_reset",         "settings_file_loaded", "settings_file_saved",
    "rf_table_file_loaded", "rf_table_file_saved",
};
} // namespace

// The kind's number is the index, with no bounds check: a kind added to the enum needs its name at
// the same position in KindNames, or later names shift.
QString eventKindName(EventKind kind) {
    return QString::fromLatin1(KindNames[static_cast<std::size_t>(kind)]);
}

// An exact, case-sensitive match. A name not in the table gives nothing, and the readers of stored
// events then leave that event out.
std::optional<EventKind> eventKindFromName(const QString &name) {
    for (std::size_t i = 0; i < KindNames.size(); ++i)
        if (name == QLatin1String(KindNames[i]))
            return static_cast<EventKind>(i);
    return std::nullopt;
}

QString currentOsUser() {
    // The effective user, not the real one. With no password entry, USER is taken, which may be
    // unset and give an empty name.
    if (const passwd *entry = getpwuid(geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

RecordEvent newRecordEvent(EventKind kind, const SetupRecord &setup, const QString &port,
                           int baud) {
    // Looked up on the first call and kept for the life of the process.
    static const QString osUser = currentOsUser();
    RecordEvent event;
    event.id = QUuid::createUuid();
    event.at = QDateTime::currentDateTimeUtc();
    event.osUser = osUser;
    event.instrumentId = setup.InstID.text();
    event.userId = setup.UserID.text();
    event.port = port;
    event.baud = baud;
    event.kind = kind;
    return event;
}
