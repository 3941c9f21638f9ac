// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_menu.h"

#include "handbook_window.h"

#include <QDesktopServices>
#include <QMainWindow>
#include <QMenuBar>

// Adds the Help menu to the window and opens the handbook from it. This object is a child of the
// window, which deletes it. showHandbook() builds the handbook on demand and otherwise reuses the
// open one, shown without blocking the main window.
HelpMenu::HelpMenu(QMainWindow &window, UserPrompts &prompts,
                   const std::function<void()> &showAbout)
    : QObject(&window), m_window(window), m_prompts(prompts) {
    QMenu *menu = window.menuBar()->addMenu(tr("&Help"));
    menu->setObjectName(QStringLiteral("mnuHelp"));
    QAction *handbook = menu->addAction(tr("QXLink &Handbook"));
    handbook->setObjectName(QStringLiteral("mnuHelpHandbook"));
    handbook->setShortcut(QKeySequence(Qt::Key_F1));
    connect(handbook, &QAction::triggered, this, &HelpMenu::showHandbook);
    QAction *about = menu->addAction(tr("&About QXLink"));
    about->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(about, &QAction::triggered, this, showAbout);
}

// One handbook at a time; asked again, the open one comes to the front.
void HelpMenu::showHandbook() {
    if (!m_handbook) {
        m_handbook =
            new HandbookWindow(handbookMarkdown(), m_prompts, QDesktopServices::openUrl, &m_window);
        // Closing deletes the handbook, and the QPointer then turns null by itself, so the next
        // request builds a new one.
        m_handbook->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_handbook->show();
    m_handbook->raise();
    m_handbook->activateWindow();
}
