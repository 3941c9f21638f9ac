// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dat_form.h"
#include "log_text_view.h"
#include "memory_line.h"
#include "recording_printer.h"
#include "scripted_prompts.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// A data window on the in-memory meter, linked and with CTS held.
struct DataWindowFixture : MemoryLine {
    // `prompts`, `printer` and `setup` stand before `form` because its constructor is given them;
    // they also outlive it.
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    SetupRecord setup;
    Dat_form form{link(), setup, prompts, printer};

    // findChild returns null for a name that does not exist, and the helpers below use the result
    // unchecked.
    LogTextView *box() const { return form.findChild<LogTextView *>("txtoutput"); }
    QPushButton *button(const char *name) const { return form.findChild<QPushButton *>(name); }
    QAction *fileItem(int index) const {
        return form.findChild<QAction *>(QStringLiteral("mnuFileItem%1").arg(index));
    }
    QString status() const { return form.findChild<QLabel *>("sspStatus")->text(); }
    QString text() const { return box()->logText().text(); }
    QByteArray fileBytes() const { return box()->logText().fileBytes(); }

    void retrieve() { button("btnRetrieve")->click(); }
    // Downloads `log`, sent whole as soon as "D" arrives.
    void download(const QByteArray &log) {
        // The reply is set before the click, which is what sends the "D".
        meter.replyTo("D", log);
        retrieve();
    }
    // False as soon as one of the two is disabled, so a false result does not show that both are.
    bool saveAndPrintEnabled() const {
        return fileItem(2)->isEnabled() && fileItem(4)->isEnabled();
    }
};
