// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <functional>

// Gathers received bytes and hands them on to be shown in one append at most
// every ShowEveryMs: an append and a repaint per byte would keep a core busy
// at 9600 baud.
class BoxAppender {
public:
    static constexpr int ShowEveryMs = 100;
    using Show = std::function<void(const QByteArray &)>;

    explicit BoxAppender(Show show);
    void append(const QByteArray &bytes);
    void finish(); // shows what is gathered

private:
    void show();

    Show m_show;
    QByteArray m_pending;
    QElapsedTimer m_sinceShown;
};
