// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_finder.h"

#include "line_choice.h"
#include "meter_commands.h"
#include "meter_line.h"
#include "open_error.h"

#include <algorithm>

namespace {
// Searches devices and speeds as a chain of event loop callbacks. Opening a device leads to its
// first speed, where the handshake is written and a timer started; then either the answer or the
// timer decides. A failed speed leads to the next one, a failed device is recorded and leads to
// the next device, and finish() ends the chain with the outcome. The two indexes and m_step keep
// the position between callbacks. The text function at the end turns the recorded failures into a
// message.
const MeterCommand &Handshake = MeterCommands::Handshake;

// The handshake out and its answer back, 10 bits a byte, and the margin.
int answerTimeMs(int baudRate) {
    // Three bytes at 9600 take 30000 / 9600 = 3 ms, so the wait is 303 ms; at 150 they take 200
    // ms, so it is 500 ms.
    return (Handshake.letter.size() + Handshake.replyLength) * 10 * 1000 / baudRate +
           MeterFinder::AnswerMarginMs;
}
} // namespace

MeterFinder::MeterFinder(QObject *parent) : QObject(parent) {
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &MeterFinder::speedFailed);
    m_nextDevice.setSingleShot(true);
    m_nextDevice.setInterval(0);
    connect(&m_nextDevice, &QTimer::timeout, this, &MeterFinder::tryDevice);
    connect(&m_port, &QSerialPort::readyRead, this, &MeterFinder::collectAnswer);
    connect(&m_port, &QSerialPort::errorOccurred, this, &MeterFinder::onPortError);
}

int MeterFinder::steps() const {
    return int(m_devices.size()) * LineChoice::BaudItems;
}

void MeterFinder::start(const QList<PortListEntry> &devices) {
    m_devices = devices;
    m_outcome = {};
    m_deviceIndex = 0;
    m_step = 0;
    m_running = true;
    tryDevice();
}

void MeterFinder::cancel() {
    if (!m_running)
        return;
    m_outcome.cancelled = true;
    finish();
}

void MeterFinder::tryDevice() {
    // An empty device list ends here at once, with finished() emitted from inside start().
    if (m_deviceIndex >= m_devices.size()) {
        finish();
        return;
    }
    m_baudIndex = 0;
    m_port.setPortName(m_devices[m_deviceIndex].device);
    setMeterFraming(m_port);
    if (!m_port.open(QIODevice::ReadWrite)) {
        const OpenTrouble trouble = diagnoseOpenFailure(m_devices[m_deviceIndex].device,
                                                        m_port.error(), m_port.errorString());
        // Cleared only after the diagnosis above has read the error and its text.
        m_port.clearError();
        deviceFailed(openTroubleSummary(trouble), trouble);
        return;
    }
    // As the link's own open does: RTS and DTR up.
    m_port.setRequestToSend(true);
    m_port.setDataTerminalReady(true);
    trySpeed();
}

void MeterFinder::trySpeed() {
    const int rate = LineChoice::baudRate(m_baudIndex);
    ++m_step;
    emit progress(m_devices[m_deviceIndex], rate, m_step, steps());
    if (!m_running || !m_port.isOpen())
        return; // cancelled from the progress display
    m_port.setBaudRate(rate);
    // A late answer to the last speed must not count for this one.
    m_port.clear(QSerialPort::Input);
    m_port.readAll();
    m_answer.clear();
    m_port.write(Handshake.letter);
    m_answerTimer.start(answerTimeMs(rate));
}

void MeterFinder::collectAnswer() {
    // The running timer also marks that an answer is awaited; bytes that come after the verdict
    // are left for trySpeed() to drop.
    if (!m_answerTimer.isActive())
        return;
    m_answer += m_port.readAll();
    // The answer may come in pieces: after "O" alone the timer keeps running for the rest.
    if (m_answer.size() < Handshake.replyLength)
        return;
    m_answerTimer.stop();
    // The match is exact, so two wrong bytes, or "OK" read together with a third byte, fail this
    // speed without waiting for the timer.
    if (!Handshake.succeeded(m_answer)) {
        speedFailed();
        return;
    }
    m_outcome.found = true;
    m_outcome.path = m_devices[m_deviceIndex].path;
    m_outcome.baudIndex = m_baudIndex;
    finish();
}

void MeterFinder::speedFailed() {
    if (++m_baudIndex < LineChoice::BaudItems) {
        trySpeed();
        return;
    }
    m_port.close();
    deviceFailed(tr("no answer at any speed"));
}

void MeterFinder::deviceFailed(const QString &reason,
                               const std::optional<OpenTrouble> &openTrouble) {
    m_outcome.failures.append({m_devices[m_deviceIndex].path, reason, openTrouble});
    // Counts the speeds that were not tried as done: when the first device does not open, the step
    // becomes 7 and the second device starts at step 8.
    m_step = (m_deviceIndex + 1) * LineChoice::BaudItems;
    ++m_deviceIndex;
    m_nextDevice.start(); // one step at a time
}

void MeterFinder::onPortError(QSerialPort::SerialPortError error) {
    // A device that vanishes mid-search makes Qt repeat its error: close at once.
    if (!isLostDeviceError(error) || !m_running || !m_port.isOpen())
        return;
    // The error text is taken before clearError() resets it.
    const QString reason = tr("failed while trying (%1)").arg(m_port.errorString());
    m_answerTimer.stop();
    m_port.close();
    m_port.clearError();
    deviceFailed(reason);
}

void MeterFinder::finish() {
    m_answerTimer.stop();
    m_nextDevice.stop();
    if (m_port.isOpen())
        m_port.close();
    // Cleared before the signal, so that a slot may call start() again without its new search
    // being marked as ended.
    m_running = false;
    emit finished(m_outcome);
}

namespace {
bool refusedForPermission(const MeterFinder::Failure &failure) {
    return failure.openTrouble && failure.openTrouble->kind == OpenTrouble::Kind::NoPermission;
}

// The advice once for each group that refused, not once per device.
QString groupAdvice(const QList<MeterFinder::Failure> &failures) {
    QStringList advice;
    QStringList groups;
    for (const MeterFinder::Failure &failure : failures) {
        // The trouble is read without a check, so this may be called only when every failure
        // carries one, as the all_of test below ensures.
        if (groups.contains(failure.openTrouble->group))
            continue;
        groups.append(failure.openTrouble->group);
        advice.append(openTroubleAdvice(*failure.openTrouble, {}));
    }
    return advice.join(QStringLiteral("\n\n"));
}
} // namespace

QString meterNotFoundText(const MeterFinder::Outcome &outcome) {
    if (outcome.failures.isEmpty())
        return MeterFinder::tr("The 740QX was not found: no serial devices are present. Plug the "
                               "adapter in and try again.");
    QString text = MeterFinder::tr("The 740QX was not found. Devices tried:\n\n");
    for (const MeterFinder::Failure &failure : outcome.failures)
        text += QStringLiteral("    %1: %2\n").arg(failure.path, failure.reason);
    // One device that failed for another reason is enough to give the general hint instead. An
    // empty list, for which all_of is true, has already returned above.
    if (std::ranges::all_of(outcome.failures, refusedForPermission))
        return text + u'\n' + groupAdvice(outcome.failures);
    return text + MeterFinder::tr("\nCheck that the meter is switched on and its cable plugged "
                                  "in, then try again.");
}
