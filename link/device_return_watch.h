// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// Watches for a device that went away to come back under the same path (an
// adapter plugged in again). Looks once a second: cheap, and it needs nothing
// from the system but the path.
class DeviceReturnWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int LookEveryMs = 1000;

    explicit DeviceReturnWatch(QObject *parent = nullptr);

    // Starts watching `path`; it counts as back once it was missing and is present again.
    void watch(const QString &path);
    void stop();
    QString path() const { return m_path; }

signals:
    void returned(const QString &path);

private:
    void look();

    QTimer m_timer;
    QString m_path;
    bool m_wasMissing = false;
};
