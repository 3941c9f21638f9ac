// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "user_prompts.h"

#include <QList>
#include <QStringList>

// Answers message boxes, questions, file dialogs and tick lists from a script and records
// what was asked.
class ScriptedPrompts : public UserPrompts {
public:
    struct Message {
        QString text;
        Icon icon;
        Buttons buttons;
        QString title;
    };
    struct TickRequest {
        QString title;
        QString text;
        QList<Choice> choices;
    };

    QList<qint16> answers;   // next message answers; OK when empty
    QStringList fileNames;   // next file dialog answers; "" = cancelled
    QList<Message> messages; // every message shown
    QList<FileRequest> openRequests;
    QList<FileRequest> saveRequests;
    // Next tick list answers, nothing for Cancel; OK on the ticks offered when empty.
    QList<std::optional<QList<bool>>> tickAnswers;
    QList<TickRequest> tickRequests;
    // Next answers to questions, by button index; the cancelling button when
    // empty. A disabled button cannot be clicked: choosing one cancels.
    QList<int> questionAnswers;
    QList<Question> questions;

    qint16 message(const QString &text, Icon icon, Buttons buttons, const QString &title) override {
        messages.append({text, icon, buttons, title});
        return answers.isEmpty() ? AnswerOk : answers.takeFirst();
    }
    int ask(const Question &question) override {
        questions.append(question);
        const int answer =
            questionAnswers.isEmpty() ? question.cancelIndex : questionAnswers.takeFirst();
        const bool clickable =
            answer >= 0 && answer < question.buttons.size() && question.buttons[answer].enabled;
        return clickable ? answer : question.cancelIndex;
    }
    QString openFileName(const FileRequest &request) override {
        openRequests.append(request);
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    QString saveFileName(const FileRequest &request) override {
        saveRequests.append(request);
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    std::optional<QList<bool>> tickChoices(const QString &title, const QString &text,
                                           const QList<Choice> &choices) override {
        tickRequests.append({title, text, choices});
        if (!tickAnswers.isEmpty())
            return tickAnswers.takeFirst();
        QList<bool> offered;
        for (const Choice &choice : choices)
            offered.append(choice.ticked);
        return offered;
    }
};
