// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_bench.h"

#include "pg_cluster.h"
#include "records_database.h"
#include "records_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {
// Times the records store on made-up events and returns the figures as one JSON object.
// workEvent() makes the events; the measuring functions write them through a RecordsStore or a
// RecordsDatabase, and those that time something wait on sync() or result() so that unfinished
// work is not left out. recordsFigures() runs them one after another in temporary folders of their
// own. The per-event and history figures are -1 when their database could not be used. KindCount
// covers the kinds up to RFTableFileSaved, so a kind declared after it would not be generated.
constexpr int KindCount = int(EventKind::RFTableFileSaved) + 1;

// The n-th event of a day's work on meter `meter`: every kind in turn, each
// with the payload it carries (a log of about 4 kB).
RecordEvent workEvent(int n, int meter = 0) {
    SetupRecord setup;
    setup.InstID.assign(QByteArray::number(meter).rightJustified(8, '0'));
    setup.UserID.assign("TECH00042");
    const auto kind = EventKind(n % KindCount);
    RecordEvent e = newRecordEvent(kind, setup, QStringLiteral("Com1"), 9600);
    // Times count from a fixed start, a minute per event, so each run stores the same data: n = 90
    // falls at 09:30 UTC on 1 January.
    e.at = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(qint64(n) * 60);
    switch (kind) {
    case EventKind::SettingsRetrieved:
    case EventKind::SettingsTransmitted:
        e.payload = QByteArray(SettingsBlockBytes, '\x31');
        break;
    case EventKind::RFTableRetrieved:
    case EventKind::RFTableTransmitted:
        e.payload = QByteArray(RFTableBytes, '\x32');
        break;
    case EventKind::LogDownloaded:
        // Ten lines of 39 bytes and ninety of 40 make a log of 3 990 bytes.
        for (int line = 0; line < 100; ++line)
            e.payload += QByteArray::number(line) + ", 01/01/26 08:00:00,  0012.3 ppm, ok\r\n";
        // Has to agree with the number of lines built above.
        e.recordCount = 100;
        break;
    case EventKind::ClockSet:
        e.clockSent = "000814010126";
        e.clockRead = "0101260814";
        break;
    default:
        e.path = QStringLiteral("/home/tech/QXLink/site-b.740");
    }
    return e;
}

// Takes its own copy to sort. With an even count it returns the upper of the two middle values: of
// 200 samples, the one at index 100. No samples give -1.
double median(std::vector<double> values) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median time from record() to the event being committed.
double recordEventMs(const RecordsLocation &location) {
    RecordsStore store(location);
    bool down = false;
    QObject::connect(&store, &RecordsStore::unavailable, [&] { down = true; });
    // Waits once before any sample is taken, so that getting the store ready is not charged to the
    // first event.
    store.sync().waitForFinished();
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer clock;
        clock.start();
        // Building the event falls within the timed span too, since the clock is already running.
        store.record(workEvent(i));
        store.sync().waitForFinished();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    // Runs the events still posted to this thread, so that a late report of an unavailable store
    // can set the flag before it is read.
    QCoreApplication::processEvents();
    return down ? -1 : median(times);
}

// Takes a local location for the queue folder and changes only the fields that lead to the server.
// The store lives inside recordEventMs(), so it is gone before the queue folder and the cluster
// are.
double recordEventMsPostgres() {
    PgCluster cluster;
    if (!cluster.start()) {
        qWarning("%s", qPrintable(cluster.error()));
        return -1;
    }
    QTemporaryDir queue;
    RecordsLocation location = localRecordsLocation(queue.path());
    location.kind = RecordsLocation::Kind::PostgreSQL;
    location.host = cluster.socketFolder();
    location.port = cluster.port();
    location.user = cluster.user();
    location.database = cluster.createDatabase();
    return recordEventMs(location);
}

// The duration is handed back so that an idle run can be made to last as long as the busy one.
struct UiLag {
    double longestMs = -1;
    qint64 durationMs = 0;
};

// The longest extra delay a 1 ms user-interface timer sees while `burst`
// events are recorded, 20 per tick, until the last is committed and at least
// `minimumMs` have passed. With no events it shows what the machine's load
// alone costs.
UiLag recordUiLag(const RecordsLocation &location, int burst, qint64 minimumMs) {
    RecordsStore store(location);
    store.sync().waitForFinished();
    int recorded = 0;
    qint64 longest = 0;
    QElapsedTimer sinceTick, total;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QFuture<void> done;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The gap is read first thing in the tick, so the time the previous tick spent in record()
        // counts as delay.
        longest = std::max(longest, sinceTick.nsecsElapsed());
        sinceTick.restart();
        // A burst of 2 000 events is spread over 100 ticks.
        for (int i = 0; i < 20 && recorded < burst; ++i)
            store.record(workEvent(recorded++));
        // An unset future is not valid, so sync() is asked for just once, after the last event.
        // With a burst of 0 that happens in the first tick.
        if (recorded == burst && !done.isValid())
            done = store.sync();
    });
    timer.start(1);
    sinceTick.start();
    total.start();
    // The running timer keeps waking this wait, so the conditions are looked at again even if the
    // future finishes without posting an event here.
    while (!done.isValid() || !done.isFinished() || total.elapsed() < minimumMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The timer's own interval is taken off: a longest gap of 4.2 ms is a lag of 3.2 ms.
    return {longest / 1e6 - 1.0, total.elapsed()};
}

// Instrument list plus one timeline, 100 meters x 1 000 events.
double historyOpenMs(const QString &folder) {
    const RecordsLocation location = localRecordsLocation(folder);
    {
        // The inner block closes the filling connection before the store opens the same file.
        auto opened = RecordsDatabase::openSQLite(location.sqlitePath, QStringLiteral("fill"));
        if (!opened.database)
            return -1;
        for (int meter = 0; meter < 100; ++meter) {
            QList<RecordEvent> events;
            for (int n = 0; n < 1000; ++n)
                events << workEvent(n, meter);
            if (!opened.database->insert(events))
                return -1;
        }
    }
    RecordsStore store(location);
    store.sync().waitForFinished();
    QElapsedTimer clock;
    clock.start();
    // result() blocks until the query has finished, so both queries run in turn and the figure is
    // their sum.
    const auto instruments = store.instruments().result();
    // A wrong count gives -1 rather than a time for less work than the figure stands for.
    if (!instruments.ok() || instruments.value.size() != 100)
        return -1;
    const auto timeline =
        store.timeline(instruments.value.first().instrumentId, std::nullopt, 1000).result();
    if (!timeline.ok() || timeline.value.size() != 1000)
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

// Size of the records file holding 10 000 events of a day's work, once closed.
qint64 sqliteBytes10000(const QString &folder) {
    const RecordsLocation location = localRecordsLocation(folder);
    {
        // The size is read after this block has destroyed the store, so it is that of a closed
        // file. Meters 0 to 9 take turns.
        RecordsStore store(location);
        for (int n = 0; n < 10000; ++n)
            store.record(workEvent(n, n % 10));
    }
    return QFileInfo(location.sqlitePath).size();
}
} // namespace

QJsonObject recordsFigures() {
    QJsonObject figures;
    // One folder for each figure, so that no measurement finds another's events in its file.
    QTemporaryDir sqlite, burst, history, size;
    figures["record_event_ms_sqlite"] = recordEventMs(localRecordsLocation(sqlite.path()));
    figures["record_event_ms_postgres"] = recordEventMsPostgres();
    const UiLag lag = recordUiLag(localRecordsLocation(burst.path()), 2000, 0);
    figures["record_ui_lag_ms"] = lag.longestMs;
    // The idle run may reuse the burst's folder because it records nothing. It lasts at least as
    // long as the burst did, which makes the two lags comparable.
    figures["record_ui_lag_idle_ms"] =
        recordUiLag(localRecordsLocation(burst.path()), 0, lag.durationMs).longestMs;
    figures["history_open_ms"] = historyOpenMs(history.path());
    figures["records_sqlite_bytes_10000"] = double(sqliteBytes10000(size.path()));
    return figures;
}
