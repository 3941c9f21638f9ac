// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `open`, which shows a modal window of type `Window` owned by `owner`
// (exec() blocks until it closes); once that window is visible, runs `act` on
// it and closes it if `act` left it open. Returns whether the window was shown.
template <class Window>
bool withModal(QWidget &owner, const std::function<void()> &open,
               const std::function<void(Window &)> &act) {
    bool shown = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &owner, [&] {
        Window *window = owner.findChild<Window *>();
        if (!window || !window->isVisible())
            return;
        poll.stop();
        shown = true;
        act(*window);
        if (window->isVisible())
            window->reject();
    });
    poll.start();
    open();
    return shown;
}
