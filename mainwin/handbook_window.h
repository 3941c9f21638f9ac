// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLocale>
#include <QUrl>
#include <functional>

class QTextBrowser;
class UserPrompts;

// The handbook as the program shows it, from the copies built into it: the
// one in the first of the locale's languages that has one, as the program's
// texts are chosen, else the English one.
QString handbookMarkdown(const QLocale &locale = QLocale());

// A window that reads a Markdown handbook. Its own links ("#a-heading") move
// within it; a web or mail link opens outside only once the user agrees, and
// any other link opens nothing. Escape closes it.
class HandbookWindow : public QDialog {
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const QUrl &)>;

    HandbookWindow(const QString &markdown, UserPrompts &prompts, UrlOpener openOutside,
                   QWidget *parent = nullptr);

    QTextBrowser &browser() const { return *m_browser; }

private:
    void follow(const QUrl &link);

    UserPrompts &m_prompts;
    UrlOpener m_openOutside;
    QTextBrowser *m_browser;
};
