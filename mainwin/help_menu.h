// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class HandbookWindow;
class QMainWindow;
class UserPrompts;

// The Help menu, after the window's other menus: the handbook (F1), which
// stays open beside the main window, and the About box.
class HelpMenu : public QObject {
    Q_OBJECT
public:
    HelpMenu(QMainWindow &window, UserPrompts &prompts, const std::function<void()> &showAbout);

    void showHandbook();

private:
    QMainWindow &m_window;
    UserPrompts &m_prompts;
    QPointer<HandbookWindow> m_handbook; // while one is open
};
