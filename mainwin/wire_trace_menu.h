// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QLabel>
#include <QObject>
#include <functional>

class QMenu;
class UserPrompts;
class WireTracePort;

// "QXLink 1.0.0": how a trace's header names the program that wrote it.
QString tracedProgram();

// Comm → Record Wire Trace…: starts and stops recording the link's bytes in a
// file the user chooses, and the lasting line under the status line that says
// a trace is being recorded (or why it is not).
class WireTraceMenu : public QObject {
    Q_OBJECT
public:
    // The device and line settings the port would open with now.
    struct Line {
        QString device;
        QString lineSettings;
    };
    using LineInUse = std::function<Line()>;

    WireTraceMenu(QMenu &comm, QWidget &window, WireTracePort &port, UserPrompts &prompts,
                  LineInUse lineInUse);

    QLabel *notice() const { return m_notice; }
    // Records into `path` from now on (qxlink --trace FILE).
    void record(const QString &path);

signals:
    // A timed status-line message.
    void status(const QString &text);

private:
    void itemTriggered(bool checked);
    void stop();
    void writeFailed(const QString &reason);
    void showNotice(const QString &text);

    WireTracePort &m_port;
    UserPrompts &m_prompts;
    LineInUse m_lineInUse;
    QAction *m_item = nullptr;
    QLabel *m_notice = nullptr;
};
