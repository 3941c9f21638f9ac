// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer_host.h"
#include "user_prompts.h"

#include <QStringList>

class CliOutput;

// The status line, pointer and message boxes the transfers report through,
// as a command line has them: a standing text is progress on standard error,
// a timed message and a message box are kept for the command to print as its
// outcome or its error. A file dialog answers with the file the command line
// named; a question is never confirmed unless the command line said so.
class CliHost : public TransferHost, public UserPrompts {
public:
    explicit CliHost(CliOutput &out) : m_out(out) {}

    void Show_Status(const QString &text) override { m_lastStatus = text; }
    void setStatusText(const QString &text) override;
    void setHourglass(bool) override {}
    void setWindowEnabled(bool) override {}

    qint16 message(const QString &text, Icon icon, Buttons buttons,
                   const QString &title = QStringLiteral("QXLink")) override;
    // The answer Escape would give: nothing is chosen for the user.
    int ask(const Question &question) override;
    QString openFileName(const FileRequest &) override { return m_chosenFile; }
    QString saveFileName(const FileRequest &) override { return m_chosenFile; }
    std::optional<QList<bool>> tickChoices(const QString &, const QString &,
                                           const QList<Choice> &) override {
        return std::nullopt;
    }

    // The file the next file dialog "chooses".
    void chooseFile(const QString &path) { m_chosenFile = path; }
    // The last timed message: a transfer's outcome in its own words.
    QString lastStatus() const { return m_lastStatus; }
    // The message boxes shown since the last call, oldest first.
    QStringList takeMessages();

private:
    CliOutput &m_out;
    QString m_lastStatus;
    QString m_chosenFile;
    QStringList m_messages;
};
