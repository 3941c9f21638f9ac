// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "open_error.h"
#include "port_list.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <optional>

// Looks for the meter: tries each device at each of the Comm menu's speeds,
// fastest first, with the link handshake ("X", answered by "OK"). It runs on
// the event loop, one step per timer or arrival of data, so the user interface
// never waits on it; the meter hears nothing but "X".
class MeterFinder : public QObject {
    Q_OBJECT
public:
    // How long after the answer could have arrived at a speed it is given up.
    static constexpr int AnswerMarginMs = 300;

    struct Failure {
        QString path;
        QString reason; // "no answer at any speed", "no permission (group dialout)"
        std::optional<OpenTrouble> openTrouble; // why it would not open, when it would not
    };
    struct Outcome {
        bool found = false;
        bool cancelled = false;
        QString path;       // the device that answered
        int baudIndex = -1; // its speed as a Comm menu index
        QList<Failure> failures;
    };

    explicit MeterFinder(QObject *parent = nullptr);

    void start(const QList<PortListEntry> &devices);
    void cancel();
    bool isRunning() const { return m_running; }
    int steps() const;

signals:
    // Step `step` of `steps` (1-based) tries `device` at `baudRate`.
    void progress(const PortListEntry &device, int baudRate, int step, int steps);
    void finished(const MeterFinder::Outcome &outcome);

private:
    void tryDevice();
    void trySpeed();
    void collectAnswer();
    void speedFailed();
    void deviceFailed(const QString &reason, const std::optional<OpenTrouble> &openTrouble = {});
    void onPortError(QSerialPort::SerialPortError error);
    void finish();

    QList<PortListEntry> m_devices;
    QSerialPort m_port;
    QTimer m_answerTimer;
    QTimer m_nextDevice; // the next device on a fresh turn of the event loop
    QByteArray m_answer;
    Outcome m_outcome;
    int m_deviceIndex = 0;
    int m_baudIndex = 0;
    int m_step = 0;
    bool m_running = false;
};

// What to tell the user when the search ended without the meter: the devices
// tried and why each failed, then what to do. When no device would open for
// want of permission, that is the group advice a failed Connect gives.
QString meterNotFoundText(const MeterFinder::Outcome &outcome);
