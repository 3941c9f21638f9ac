// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_host.h"

#include "cli_output.h"

// Passes standing status texts on to the output at once, while message boxes and questions are
// answered without waiting and their texts kept until takeMessages() is called.
void CliHost::setStatusText(const QString &text) {
    m_out.status(text);
}

qint16 CliHost::message(const QString &text, Icon, Buttons buttons, const QString &) {
    m_messages.append(text);
    return buttons == Buttons::Ok ? AnswerOk : AnswerCancel;
}

int CliHost::ask(const Question &question) {
    m_messages.append(question.text);
    return question.cancelIndex;
}

QStringList CliHost::takeMessages() {
    // Handing the list over also empties it, so no message is reported twice.
    return std::exchange(m_messages, {});
}
