// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_meter.h"

#include "line_choice.h"

#include <limits>

// Plays the meter's side of the line from scripted replies, with time counted in ticks. output()
// looks up the written bytes, one-time replies first, and arrive() gives each byte of the answer a
// due tick. tick() moves due bytes to the receive buffer, from which input() takes them, so even a
// reply without delay needs one more tick.
void TestMeter::replyTo(const QByteArray &command, const QByteArray &reply, int afterPasses,
                        int passesPerByte) {
    m_replies[command] = {reply, afterPasses, passesPerByte};
}

void TestMeter::replyOnceTo(const QByteArray &command, const QByteArray &reply) {
    m_onceReplies[command].append(reply);
}

void TestMeter::arrive(const QByteArray &bytes, int afterPasses, int passesPerByte) {
    // With ticks at 10, afterPasses 2 and passesPerByte 3, three bytes fall due at 12, 15 and 18.
    for (int i = 0; i < bytes.size(); ++i)
        m_arrivals.append({ticks + afterPasses + i * passesPerByte, bytes[i]});
}

void TestMeter::failNextOpen(int number, const QString &description) {
    m_failOpen = true;
    m_openError = {number, description};
}

void TestMeter::tick() {
    ++ticks;
    if (ticks >= m_unsentUntil)
        m_unsent = 0;
    // Only the head of the queue is checked, so bytes come out in the order they were scheduled.
    while (!m_arrivals.isEmpty() && m_arrivals.first().atTick <= ticks)
        m_received.append(m_arrivals.takeFirst().byte);
}

void TestMeter::unplug() {
    const bool wasOpen = m_open;
    m_open = false;
    if (wasOpen && m_lostHandler)
        m_lostHandler(QStringLiteral("Input/output error"));
}

bool TestMeter::open() {
    ++opens;
    if (m_failOpen || m_open) {
        m_failOpen = false;
        return false;
    }
    m_open = true;
    return true;
}

bool TestMeter::ctsHolding() {
    ++ctsReads;
    return m_cts;
}

void TestMeter::output(const QByteArray &bytes) {
    written.append(bytes);
    m_unsent += int(bytes.size());
    m_unsentUntil = m_outputPasses < 0 ? std::numeric_limits<int>::max() : ticks + m_outputPasses;
    if (QList<QByteArray> &once = m_onceReplies[bytes]; !once.isEmpty()) {
        arrive(once.takeFirst());
        return;
    }
    const auto reply = m_replies.constFind(bytes);
    if (reply != m_replies.cend())
        arrive(reply->bytes, reply->afterPasses, reply->passesPerByte);
}

QByteArray TestMeter::input() {
    QByteArray all;
    all.swap(m_received);
    return all;
}

int TestMeter::baudRate() const {
    return LineChoice::rateOf(lineSettings);
}
