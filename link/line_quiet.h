// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pass_pacer.h"
#include "serial_port_service.h"

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

// Whether the meter may still be talking. An exchange or a download that ended
// before the meter finished (stopped, timed out, cut short) leaves the line
// dirty: the rest of that reply or log may still be on its way, and what comes
// after the next command would be taken for its reply. Dropping what is
// waiting cannot help while more keeps coming, so on a dirty line the next
// command first waits until nothing has arrived for a while.
class LineQuiet {
    Q_DECLARE_TR_FUNCTIONS(LineQuiet)

public:
    // Far longer than any pause inside a stream the meter is still sending
    // (one byte lasts 67 ms at 150 baud), short enough to go unnoticed on a
    // line that is quiet already. One character time is added on top.
    static constexpr std::chrono::milliseconds QuietTime{300};
    // A meter still sending a long log would otherwise hold the command up
    // for minutes; past this the command fails and the line stays dirty.
    static constexpr std::chrono::seconds DrainLimit{10};
    // The same in passes: what the program waits; end-to-end tests may give up
    // sooner. QuietTime stays: it tells a pause inside a stream from its end,
    // and a simulator short of CPU pauses as long as a slow meter.
    static constexpr int DrainPasses = int(DrainLimit / PassPacer::Slice);

    enum class Drain { Started, Ended, GaveUp };
    using Notice = std::function<void(Drain)>;

    LineQuiet(SerialPortService &port, PassPacer &pacer, int drainPasses = DrainPasses)
        : m_port(port), m_pacer(pacer), m_drainPasses(drainPasses) {}

    void markDirty() { m_dirty = true; }
    bool isDirty() const { return m_dirty; }
    // Told when a drain starts and how it ends, so that a status line can say so.
    void setNotice(Notice notice) { m_notice = std::move(notice); }

    // On a dirty line, drops every byte until none has come for QuietTime and
    // one character time, serving events on every pass. False, the line still
    // dirty, when it was not quiet within the drain passes given (DrainLimit).
    // A closed port has nothing to drain: it stays dirty for the next time it opens.
    bool drain();

    // Drops whatever still comes until the line is quiet, as a drain does,
    // however the line was left: how many bytes came, or nothing (the line
    // dirty) when it did not go quiet within the drain passes.
    std::optional<qsizetype> waitOut();

    // After a reply: reads what still comes until the line is quiet. False,
    // the line dirty, once more than `allowed` bytes came or when the line
    // did not go quiet within the drain passes: the meter did not stop.
    bool stopsWithin(qsizetype allowed);

    static QString drainingText() { return tr("Waiting for the 740QX to stop sending..."); }
    static QString notQuietReason() {
        return tr("The 740QX kept sending: the line did not go quiet within %1 seconds.")
            .arg(DrainLimit.count());
    }

private:
    // Passes until nothing has arrived for QuietTime and one character time;
    // `take` consumes what arrived and says whether to wait on.
    bool waitForQuiet(const std::function<bool()> &take);
    int quietPasses() const;
    void tell(Drain drain) const;

    SerialPortService &m_port;
    PassPacer &m_pacer;
    const int m_drainPasses;
    bool m_dirty = false;
    Notice m_notice;
};
