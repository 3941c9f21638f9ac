// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_peer.h"
#include "replay_script.h"

#include <ostream>
#include <string>
#include <vector>

// Plays a real meter's part from a trace: when the program's bytes match the
// trace's next command, the meter's reply follows, with the trace's timing or
// as fast as the line allows. A command the trace does not have next is
// reported, and from then on the meter stays silent, as one that did not
// understand.
namespace qx740sim {

class TraceReplayer : public LinePeer {
public:
    enum class Pace { AsTraced, Fast };
    enum class Outcome {
        Whole,      // every command came, in order
        Unseen,     // the program sent a command the trace does not have there
        Unfinished, // the program stopped before the trace's last command
    };

    // Reports go to `report`, one line each.
    TraceReplayer(std::vector<ReplayExchange> script, Pace pace, std::ostream &report);

    // Sends what the meter said before the program first wrote.
    void start(PacedOutput::Clock::time_point now, PacedOutput &output);
    void receive(std::string_view bytes, PacedOutput::Clock::time_point now,
                 PacedOutput &output) override;
    // Once the reply before the trace's "lost" has been queued.
    bool hangsUp() const override { return m_lostAtLine != 0; }
    int lostAtLine() const { return m_lostAtLine; }

    Outcome outcome() const;
    // A line saying how far the replay came.
    std::string summary() const;

private:
    bool matches(char byte) const;
    void reportUnseen(char byte);
    void sendReply(const ReplayExchange &exchange, PacedOutput::Clock::time_point commandEnd,
                   PacedOutput &output);

    std::vector<ReplayExchange> m_script;
    Pace m_pace;
    std::ostream &m_report;
    std::size_t m_next = 1;    // the exchange whose command comes next (0: before any)
    std::size_t m_matched = 0; // bytes of its command already received
    bool m_diverged = false;
    int m_lostAtLine = 0;
};

} // namespace qx740sim
