// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

// Message boxes and file dialogs, as the program's windows ask for them.
class UserPrompts {
public:
    enum class Icon { None, Warning, Information, Critical, Question };
    // OkCancelDefaultCancel: for a question whose OK cannot be undone, so that
    // Enter alone does not confirm it.
    enum class Buttons { Ok, OkCancel, OkCancelDefaultCancel };
    static constexpr qint16 AnswerOk = 1;
    static constexpr qint16 AnswerCancel = 2;

    struct FileRequest {
        QString title;
        QString defaultSuffix;         // "740"
        QString filter;                // "740QX Settings|*.740|"
        QString fileName;              // proposed name; empty for none
        bool mustExist = false;        // open: the file and its path must exist
        bool confirmOverwrite = false; // save: ask before replacing a file
        bool confirmCreate = false;    // save: ask before creating a new file

        // An open dialog: the file and its path must exist.
        static FileRequest toOpen(QString title, QString suffix, QString filter,
                                  QString fileName = {}) {
            return {std::move(title),
                    std::move(suffix),
                    std::move(filter),
                    std::move(fileName),
                    true,
                    false,
                    false};
        }
        // A save dialog that asks before replacing a file and before creating one.
        static FileRequest toSave(QString title, QString suffix, QString filter) {
            return {std::move(title),
                    std::move(suffix),
                    std::move(filter),
                    QString(),
                    false,
                    true,
                    true};
        }
    };

    // One check box of a list the user ticks; its caption is shown literally.
    struct Choice {
        QString caption;
        bool ticked = false; // at first
    };

    // A question with more answers than OK and Cancel: one button each,
    // left to right, captions with their access keys.
    struct Question {
        struct Button {
            QString caption;
            bool enabled = true; // shown, but not to be chosen now
        };
        QString text;
        QList<Button> buttons;
        int cancelIndex = 0; // Escape and the close box answer this; Enter alone too
        Icon icon = Icon::Question;
        QString title = QStringLiteral("QXLink");
    };

    virtual ~UserPrompts() = default;
    // Returns AnswerOk or AnswerCancel. The title is "QXLink" unless given.
    virtual qint16 message(const QString &text, Icon icon, Buttons buttons,
                           const QString &title = QStringLiteral("QXLink")) = 0;
    // The index of the button chosen.
    virtual int ask(const Question &question) = 0;
    // The chosen full path, or an empty text when the user cancelled.
    virtual QString openFileName(const FileRequest &request) = 0;
    virtual QString saveFileName(const FileRequest &request) = 0;
    // A list of check boxes under `text`, with OK and Cancel: the ticks the
    // user left, one for each choice, or nothing when the user cancelled.
    virtual std::optional<QList<bool>> tickChoices(const QString &title, const QString &text,
                                                   const QList<Choice> &choices) = 0;
};
