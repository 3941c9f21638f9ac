// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "byte_recorder.h"
#include "line_peer.h"
#include "paced_output.h"
#include "serial_endpoint.h"

#include <csignal>
#include <cstdint>
#include <optional>

// Serves the line: feeds what arrives to the meter (or a replayed trace) and lets its replies
// out at the pace of the chosen baud rate, until told to stop.
namespace qx740sim {

class LineSession {
public:
    enum class End {
        Stopped,  // a stop signal arrived
        HungUp,   // the hang-up fault: the line was closed under the program
        LineLost, // the serial device failed
    };

    LineSession(SerialEndpoint &line, LinePeer &peer, PacedOutput &output, ByteRecorder &recorder)
        : m_line(line), m_peer(peer), m_output(output), m_recorder(recorder) {}

    // Closes the line once this many bytes have been sent.
    void hangUpAfter(std::uint64_t bytes) { m_hangupAfter = bytes; }
    // Once the first byte has arrived, keeps the line busy with filler for good.
    void floodFromFirstCommand() { m_flood = Flood::Armed; }

    // Hears only what arrives while the line is set to `baud`; other bytes
    // are recorded but never reach the meter.
    void answerOnlyAt(int baud) { m_onlyBaud = baud; }

    // Runs until `stop` is set. Signals are let in only while waiting, with
    // `waitMask` in force, so a stop is never missed between check and wait.
    End run(const volatile std::sig_atomic_t &stop, const sigset_t &waitMask);

private:
    bool sendDueBytes();
    bool receiveWaitingBytes();
    void topUpFlood();
    bool hangupDue() const;

    SerialEndpoint &m_line;
    LinePeer &m_peer;
    PacedOutput &m_output;
    ByteRecorder &m_recorder;
    std::optional<std::uint64_t> m_hangupAfter;
    std::optional<int> m_onlyBaud;
    std::uint64_t m_sentTotal = 0;
    bool m_writeBlocked = false;
    enum class Flood { Off, Armed, Flowing } m_flood = Flood::Off;
};

} // namespace qx740sim
