// SPDX-License-Identifier: GPL-3.0-or-later
#include "load_anyway.h"

#include "outside_block_check.h"
#include "user_prompts.h"

#include <QCoreApplication>

// Puts a list of problems to the user as a two-button warning, and passes without asking when the
// list is empty.
bool loadAnyway(UserPrompts &prompts, const QString &what, const QStringList &problems) {
    if (problems.isEmpty())
        return true;
    // These values are positions in the button list below, so the two orders must stay the same.
    enum { Load, DontLoad };
    UserPrompts::Question question;
    question.text = loadAnywayQuestion(what, problems);
    question.icon = UserPrompts::Icon::Warning;
    question.buttons = {{QCoreApplication::translate("LoadAnyway", "&Load Anyway")},
                        {QCoreApplication::translate("LoadAnyway", "&Don't Load")}};
    question.cancelIndex = DontLoad;
    return prompts.ask(question) == Load;
}
