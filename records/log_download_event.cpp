// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_download_event.h"

#include "log_readings.h"

RecordEvent logDownloadedEvent(RecordEvent stamped, const QByteArray &text, QDate today) {
    RecordEvent event = std::move(stamped);
    event.kind = EventKind::LogDownloaded;
    const LogReadings readings = parseLogReadings(text, today);
    event.payload = text;
    event.recordCount = int(readings.records.size());
    if (const QByteArray logged = loggedInstrument(readings).toLatin1(); !logged.isEmpty()) {
        // Padded like the settings' ID, so the meter's records stay together;
        // a longer one is no 740QX's and is kept whole rather than cut into another's.
        decltype(SetupRecord::InstID) id;
        id.assign(logged);
        event.instrumentId = logged.size() <= id.Width ? id.text() : logged;
    }
    return event;
}
