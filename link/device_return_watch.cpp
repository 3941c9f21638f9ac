// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_return_watch.h"

#include <QFileInfo>

// Polls a path by timer and emits its signal once the path has been seen missing and then present.
DeviceReturnWatch::DeviceReturnWatch(QObject *parent) : QObject(parent) {
    m_timer.setInterval(LookEveryMs);
    connect(&m_timer, &QTimer::timeout, this, &DeviceReturnWatch::look);
}

void DeviceReturnWatch::watch(const QString &path) {
    m_path = path;
    m_wasMissing = !QFileInfo::exists(path);
    m_timer.start();
}

void DeviceReturnWatch::stop() {
    m_timer.stop();
}

void DeviceReturnWatch::look() {
    if (!QFileInfo::exists(m_path)) {
        m_wasMissing = true;
        return;
    }
    if (!m_wasMissing)
        return;
    // Stopped before the signal, so that a slot calling watch() keeps its new timer running.
    m_timer.stop();
    emit returned(m_path);
}
