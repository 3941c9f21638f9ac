// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace_replayer.h"

#include <cstdio>

namespace qx740sim {
namespace {

// Answers a program from a script of recorded exchanges, one byte at a time. m_next and m_matched
// hold the place in the script: receive compares each byte with the command there, and a command's
// last byte makes sendReply queue the recorded answer and moves the place on. The first byte that
// does not fit sets m_diverged, which is not reset, so later bytes are ignored. Exchange 0 holds
// what the meter said unasked and is sent by start, not by receive.
std::string shownByte(char byte) {
    char text[16];
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x20 && value < 0x7f)
        std::snprintf(text, sizeof text, "%02x (\"%c\")", value, byte);
    else
        std::snprintf(text, sizeof text, "%02x", value);
    return text;
}

} // namespace

// Makes sure that exchange 0 has an empty command, adding an empty exchange if the script begins
// with a command or has nothing in it. m_next can therefore start at 1, start can use front(), and
// summary can subtract 1 without wrapping below zero.
TraceReplayer::TraceReplayer(std::vector<ReplayExchange> script, Pace pace, std::ostream &report)
    : m_script(std::move(script)), m_pace(pace), m_report(report) {
    // What the meter said before the program's first byte is no command's reply.
    if (m_script.empty() || !m_script.front().command.empty())
        m_script.insert(m_script.begin(), ReplayExchange{});
}

void TraceReplayer::start(PacedOutput::Clock::time_point now, PacedOutput &output) {
    sendReply(m_script.front(), now, output);
}

void TraceReplayer::receive(std::string_view bytes, PacedOutput::Clock::time_point now,
                            PacedOutput &output) {
    for (const char byte : bytes) {
        if (m_diverged)
            return;
        if (!matches(byte)) {
            reportUnseen(byte);
            // Bytes of an earlier reply may still be waiting for their time; dropping them makes
            // the silence begin at once.
            output.discard();
            return;
        }
        const ReplayExchange &exchange = m_script[m_next];
        if (m_matched == 0) {
            // The program speaks again: the rest of the last reply came too late for it.
            if (const std::size_t unsent = output.discard())
                m_report << "qx740-sim: replay: " << unsent << " bytes the meter sent before line "
                         << exchange.lineNumber
                         << " left out: the program wrote that command sooner\n";
        }
        if (++m_matched == exchange.command.size()) {
            sendReply(exchange, now, output);
            ++m_next;
            m_matched = 0;
        }
    }
}

bool TraceReplayer::matches(char byte) const {
    if (m_next >= m_script.size())
        return false;
    const ReplayExchange &exchange = m_script[m_next];
    // A time sent now differs from the traced one, so the first clockDigits bytes need only be
    // digits: a '7' passes where the trace has a '2'. The bytes after them must be equal.
    if (m_matched < exchange.clockDigits)
        return byte >= '0' && byte <= '9';
    return byte == exchange.command[m_matched];
}

void TraceReplayer::reportUnseen(char byte) {
    m_diverged = true;
    m_report << "qx740-sim: replay: the program sent " << shownByte(byte);
    if (m_next >= m_script.size()) {
        m_report << " after the trace's last command";
    } else {
        const ReplayExchange &exchange = m_script[m_next];
        m_report << " where the trace has " << shownByte(exchange.command[m_matched]) << " (byte "
                 << m_matched + 1 << " of the command at line " << exchange.lineNumber << ")";
    }
    m_report << ": a command the trace never saw there; the meter stays silent from now on\n";
}

void TraceReplayer::sendReply(const ReplayExchange &exchange,
                              PacedOutput::Clock::time_point commandEnd, PacedOutput &output) {
    // Each chunk's delay counts from the end of the command, not from the chunk before: delays of
    // 5 and 20 ms mean 5 and 20 ms after it.
    for (const ReplyChunk &chunk : exchange.reply)
        output.enqueueAt(chunk.bytes,
                         m_pace == Pace::AsTraced ? commandEnd + chunk.after : commandEnd);
    m_lostAtLine = exchange.lostAtLine;
}

TraceReplayer::Outcome TraceReplayer::outcome() const {
    // Asked first, because a byte sent after the last command leaves m_next at the script's end,
    // which would otherwise count as Whole.
    if (m_diverged)
        return Outcome::Unseen;
    return m_next < m_script.size() ? Outcome::Unfinished : Outcome::Whole;
}

std::string TraceReplayer::summary() const {
    const std::size_t commands = m_script.size() - 1;
    // m_next starts at 1 with nothing answered. With three commands the script has four exchanges,
    // and m_next at 3 reads as "2 of 3".
    const std::size_t answered = m_next - 1;
    std::string text = "qx740-sim: replay: " + std::to_string(answered) + " of " +
                       std::to_string(commands) + " commands answered";
    if (outcome() == Outcome::Unfinished)
        text += "; the program never sent the command at line " +
                std::to_string(m_script[m_next].lineNumber);
    return text;
}

} // namespace qx740sim
