// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QtGlobal>
#include <dlfcn.h>
#include <sys/resource.h>

// How much slower than the normal build the code under test runs: a sanitizer
// build sets QXLINK_TIMING_SLACK (its checks make every pass several times
// slower), and hang bounds grow by that factor.
inline int timingSlack() {
    return qBound(1, qEnvironmentVariableIntValue("QXLINK_TIMING_SLACK"), 20);
}

// CPU seconds this process has used, user and system together.
inline double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// AddressSanitizer's shadow memory and its quarantine of freed blocks count as
// resident, so memory bounds are the normal build's to meet. The running
// process is asked: a test's own code is built without the sanitizer even when
// the code under test has it.
inline bool residentSizeIsOurs() {
    return dlsym(RTLD_DEFAULT, "__asan_init") == nullptr;
}

// Starts the peak resident set afresh (Linux).
inline void resetPeakResident() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// The peak resident set since the last resetPeakResident(), in MB; -1 where
// the system does not tell.
inline double peakResidentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}
