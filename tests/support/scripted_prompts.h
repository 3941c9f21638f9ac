// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "user_prompts.h"

#include <QList>
#include <QStringList>

// Answers message boxes and file dialogs from a script and records what was asked.
class ScriptedPrompts : public UserPrompts {
public:
    struct Message {
        QString text;
        Icon icon;
        Buttons buttons;
        QString title;
    };

    QList<qint16> answers;   // next message answers; OK when empty
    QStringList fileNames;   // next file dialog answers; "" = cancelled
    QList<Message> messages; // every message shown
    QList<FileRequest> openRequests;
    QList<FileRequest> saveRequests;

    qint16 message(const QString &text, Icon icon, Buttons buttons, const QString &title) override {
        messages.append({text, icon, buttons, title});
        return answers.isEmpty() ? AnswerOk : answers.takeFirst();
    }
    QString openFileName(const FileRequest &request) override {
        openRequests.append(request);
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    QString saveFileName(const FileRequest &request) override {
        saveRequests.append(request);
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
};
