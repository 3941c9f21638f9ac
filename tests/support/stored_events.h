// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records_store.h"

// Every event the store holds for one meter, oldest first, with its payload,
// once all that was recorded before the call is written.
inline QList<RecordEvent> storedEvents(RecordsStore &store, const QByteArray &instrumentId) {
    store.sync().waitForFinished();
    const auto timeline = store.timeline(instrumentId).result();
    QList<RecordEvent> events;
    if (!timeline.ok())
        return events;
    for (const RecordEvent &brief : timeline.value)
        events.prepend(store.event(brief.id).result().value);
    return events;
}
