// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QObject>
#include <QTimer>

// A window's status line: each message stands for 5000 ms from its latest
// show(); a standing text stays until the next message. It shows plain text:
// file names are shown here, never read as markup.
class TimedStatusLine : public QObject {
    Q_OBJECT
public:
    static constexpr int MessageMilliseconds = 5000;

    TimedStatusLine(const QFont &font, QWidget *parent);

    QLabel *sspStatus() const { return m_label; }
    QTimer *tmrStatus() const { return m_timer; }

    void show(const QString &text);
    void setStanding(const QString &text);
    QString text() const { return m_label->text(); }

private:
    QLabel *m_label;
    QTimer *m_timer;
};
