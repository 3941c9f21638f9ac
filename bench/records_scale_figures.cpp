// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_scale_figures.h"

#include "history_window.h"
#include "load_probe.h"
#include "records_database.h"
#include "records_store.h"
#include "scripted_prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

// Measures the History window and the command line's export over records files of 100 000 and 1
// 000 000 events. fillStore() writes the events directly through RecordsDatabase, openHistory()
// then opens a window over the same folder, and exportRssMb() starts the export as a child
// process. They share one layout: the records lie in `data`/QXLink, and the child is led there by
// XDG_DATA_HOME. Filling has to come first; when it fails, the figures that depend on it stay at
// -1. The window needs the caller to have made a QApplication.
extern char **environ;

namespace {
// Events held in memory for one insert(): a million go in as 100 calls instead of one huge list.
constexpr int InsertBatch = 10000;

// The n-th of a meter's events: clock settings, memory resets and settings
// files saved in turn, a minute apart.
RecordEvent meterEvent(int n) {
    SetupRecord setup;
    setup.InstID.assign("QX740A01");
    setup.UserID.assign("TECH00042");
    static const EventKind kinds[] = {EventKind::ClockSet, EventKind::MemoryReset,
                                      EventKind::SettingsFileSaved};
    RecordEvent e = newRecordEvent(kinds[n % 3], setup, QStringLiteral("Com1"), 9600);
    // At a minute apart, a million events reach from January 2020 into late November 2021.
    e.at = QDateTime(QDate(2020, 1, 1), QTime(8, 0), Qt::UTC).addSecs(qint64(n) * 60);
    if (e.kind == EventKind::ClockSet) {
        e.clockSent = "000814010126";
        e.clockRead = "0101260814";
    } else if (e.kind == EventKind::SettingsFileSaved) {
        // Event 2 names site-2 and event 98 names site-1, so the paths repeat among 97 names.
        e.path = QStringLiteral("/home/tech/QXLink/site-%1.740").arg(n % 97);
    }
    return e;
}

// A records file in `dataFolder`/QXLink holding `count` events of one meter.
bool fillStore(const QString &dataFolder, int count) {
    const RecordsLocation location = localRecordsLocation(dataFolder + QStringLiteral("/QXLink"));
    auto opened = RecordsDatabase::openSQLite(location.sqlitePath, QStringLiteral("fill"));
    if (!opened.database)
        return false;
    // The inner bound cuts the last batch short when `count` is no multiple of InsertBatch.
    for (int first = 0; first < count; first += InsertBatch) {
        QList<RecordEvent> events;
        for (int n = first; n < std::min(count, first + InsertBatch); ++n)
            events << meterEvent(n);
        if (!opened.database->insert(events))
            return false;
    }
    return true;
}

// A value of -1 stands for not measured. openHistory() leaves `ms` so when no row showed in time,
// yet still fills in the other two.
struct Opening {
    double ms = -1;
    double rssMb = -1;
    double stallMs = -1;
};

// From the History window's construction until its first events show.
Opening openHistory(const QString &dataFolder) {
    RecordsStore store(localRecordsLocation(dataFolder + QStringLiteral("/QXLink")));
    // The store's opening is waited out here, ahead of the clock and the probe, so the figures are
    // the window's.
    store.sync().waitForFinished();
    ScriptedPrompts prompts;
    // Without this the peak would still include what filling the file took in this same process.
    resetPeakResident();
    LoadProbe probe(10);
    QElapsedTimer clock;
    clock.start();
    HistoryWindow window(store, prompts, {});
    window.show();
    // Found by object name, so the window's table has to go on being called tblTimeline; the loop
    // below relies on the pointer.
    auto *timeline = window.findChild<QTableWidget *>(QStringLiteral("tblTimeline"));
    // Rows arrive through the event loop, which therefore has to run while waiting. After 60 s it
    // gives up.
    while (timeline->rowCount() == 0 && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    // Paints at once, so that the time includes drawing the first rows and not just filling the
    // table.
    window.repaint();
    QCoreApplication::processEvents();
    Opening opening;
    if (timeline->rowCount() > 0)
        opening.ms = clock.nsecsElapsed() / 1e6;
    probe.stop();
    opening.rssMb = peakResidentMb();
    opening.stallMs = double(probe.longestStallMs());
    return opening;
}

// The peak resident memory of `qxlink-cli records export -o` over the
// records in `dataFolder`, in MB; -1 when it failed.
double exportRssMb(const QTemporaryDir &home) {
    const QByteArray cli = QXLINK_CLI_PATH;
    const QByteArray csv = QDir(home.path()).filePath(QStringLiteral("export.csv")).toLocal8Bit();
    const QByteArray data = "XDG_DATA_HOME=" + home.filePath(QStringLiteral("data")).toLocal8Bit();
    const QByteArray config =
        "XDG_CONFIG_HOME=" + home.filePath(QStringLiteral("config")).toLocal8Bit();
    // The child gets this process's environment except its XDG_ entries. Those are left out so
    // that an inherited folder cannot compete with the two set here and lead the export to the
    // user's own records.
    QList<QByteArray> environment{data, config};
    for (char **entry = environ; *entry; ++entry)
        if (!QByteArray(*entry).startsWith("XDG_"))
            environment << QByteArray(*entry);
    // These pointers reach into the byte arrays of `environment`, which must stay unchanged until
    // the child has been spawned. The null pointer marks the end of the list.
    std::vector<char *> envp;
    for (QByteArray &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    // posix_spawn() wants pointers to non-const characters although it does not write through
    // them, hence the casts.
    char *argv[] = {const_cast<char *>(cli.constData()),
                    const_cast<char *>("--quiet"),
                    const_cast<char *>("records"),
                    const_cast<char *>("export"),
                    const_cast<char *>("-o"),
                    const_cast<char *>(csv.constData()),
                    nullptr};
    pid_t pid = 0;
    // posix_spawn() returns the error number itself, so anything but 0 means that no child was
    // started.
    if (posix_spawn(&pid, cli.constData(), nullptr, nullptr, argv, envp.data()) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    // wait4: the peak of this child alone, not of every child so far.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    // Linux gives ru_maxrss in kilobytes: 51 200 becomes 50 MB.
    return usage.ru_maxrss / 1024.0;
}
} // namespace

QJsonObject recordsScaleFigures() {
    // Each key is present from the start, so the object has the same members whichever step fails.
    QJsonObject figures{{QStringLiteral("history_100k_open_ms"), -1},
                        {QStringLiteral("history_100k_rss_mb"), -1},
                        {QStringLiteral("history_1m_open_ms"), -1},
                        {QStringLiteral("history_1m_rss_mb"), -1},
                        {QStringLiteral("history_1m_stall_ms"), -1},
                        {QStringLiteral("records_export_1m_rss_mb"), -1}};
    QTemporaryDir small;
    if (fillStore(small.filePath(QStringLiteral("data")), 100'000)) {
        const Opening opening = openHistory(small.filePath(QStringLiteral("data")));
        figures[QStringLiteral("history_100k_open_ms")] = opening.ms;
        figures[QStringLiteral("history_100k_rss_mb")] = opening.rssMb;
    }
    QTemporaryDir large;
    if (fillStore(large.filePath(QStringLiteral("data")), 1'000'000)) {
        const Opening opening = openHistory(large.filePath(QStringLiteral("data")));
        figures[QStringLiteral("history_1m_open_ms")] = opening.ms;
        figures[QStringLiteral("history_1m_rss_mb")] = opening.rssMb;
        figures[QStringLiteral("history_1m_stall_ms")] = opening.stallMs;
        // Runs after openHistory() has returned and its store is closed. Being another process,
        // its peak holds nothing of the window's memory.
        figures[QStringLiteral("records_export_1m_rss_mb")] = exportRssMb(large);
    }
    return figures;
}
