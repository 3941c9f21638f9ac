// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_download_event.h"

#include "log_readings.h"

#include <QCoreApplication>

namespace {
// The one user every reading of the log names, else empty.
QString loggedUser(const LogReadings &readings) {
    QString user;
    for (const LogReading &reading : readings.records) {
        if (reading.userId().isEmpty() || (!user.isEmpty() && reading.userId() != user))
            return {};
        user = reading.userId();
    }
    return user;
}

template <typename Field> QByteArray paddedLike(const QByteArray &text) {
    Field field;
    field.assign(text);
    return text.size() <= field.Width ? field.text() : text;
}
} // namespace

RecordEvent logDownloadedEvent(RecordEvent stamped, const QByteArray &text, QDate today) {
    RecordEvent event = std::move(stamped);
    event.kind = EventKind::LogDownloaded;
    const LogReadings readings = parseLogReadings(text, today);
    event.payload = text;
    event.recordCount = int(readings.records.size());
    if (const QByteArray logged = loggedInstrument(readings).toLatin1(); !logged.isEmpty()) {
        // Padded like the settings' ID, so the meter's records stay together;
        // a longer one is no 740QX's and is kept whole rather than cut into another's.
        event.instrumentId = paddedLike<decltype(SetupRecord::InstID)>(logged);
        // The log's user is who carried the meter; the settings' may be another's.
        if (const QByteArray user = loggedUser(readings).toLatin1(); !user.isEmpty())
            event.userId = paddedLike<decltype(SetupRecord::UserID)>(user);
    }
    return event;
}

QString incompleteLogNote() {
    return QCoreApplication::translate(
        "LogDownloadEvent", "The log did not reach its end mark (\"#\"): it may be incomplete.");
}
