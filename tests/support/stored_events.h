// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records_store.h"

// Every event the store holds for one meter, oldest first, with its payload,
// once all that was recorded before the call is written.
inline QList<RecordEvent> storedEvents(RecordsStore &store, const QByteArray &instrumentId) {
    store.sync().waitForFinished();
    QList<RecordEvent> events;
    std::optional<EventKey> after;
    for (;;) {
        const auto page = store.history(instrumentId, after).result();
        if (!page.ok())
            return events;
        events += page.value;
        if (page.value.size() < RecordsStore::DefaultPage)
            return events;
        after = EventKey{page.value.last().at, page.value.last().id};
    }
}
