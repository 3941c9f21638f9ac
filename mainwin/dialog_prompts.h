// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "user_prompts.h"

class QWidget;

// Message boxes, file dialogs and tick lists on screen.
class DialogPrompts : public UserPrompts {
public:
    explicit DialogPrompts(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    qint16 message(const QString &text, Icon icon, Buttons buttons, const QString &title) override;
    int ask(const Question &question) override;
    QString openFileName(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;
    std::optional<QList<bool>> tickChoices(const QString &title, const QString &text,
                                           const QList<Choice> &choices) override;

private:
    QWidget *m_parent;
};

// "740QX Settings|*.740|" as a Qt name filter: "740QX Settings (*.740)".
QStringList qtNameFilters(const QString &filter);
