// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_driver.h"

#include "dat_form.h"
#include "modal_window.h"
#include "rep_form.h"
#include "rf_table_codec.h"
#include "run_form.h"
#include "set_form.h"
#include "setup_codec.h"
#include "stored_events.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Waits on the program this long at most: longer means it hangs.
constexpr int HangMs = 20000;

// Turns step names into clicks on the program's real windows and collects what they then show.
// start() brings up the simulator and the main form, run() carries out one step at a time, and
// finish() takes both down. Each step adds its own entries to `shown`; run() then adds the main
// window's state, the new messages and the stored records. Whole settings, tables and logs are
// given as SHA-256 sums, so one short line stands for all their bytes.
void click(QWidget &window, const char *name) {
    window.findChild<QAbstractButton *>(QLatin1String(name))->click();
}

QString label(QWidget &window, const char *name) {
    return window.findChild<QLabel *>(QLatin1String(name))->text();
}

QString sha256(const QByteArray &bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

bool ProgramDriver::start(const QStringList &simOptions, const QString &traceFile) {
    // The simulator must be up first: its device path goes into the store before the form is built
    // on that store.
    if (!m_line.sim.start(simOptions))
        return false;
    setPortDevice(m_line.store, 2, m_line.sim.devicePath());
    ManFormServices services{
        m_line.port,    m_line.pacer, m_line.store,      m_line.prompts,
        m_line.printer, [] {},        m_line.portSource, m_line.recordsFolder.path()};
    services.traceFile = traceFile;
    m_line.form = std::make_unique<Man_Form>(services);
    return true;
}

int ProgramDriver::finish() {
    // The form goes while the simulator is still there at the other end. The exit code is read
    // last, as QProcess has a valid one only after the process has finished.
    m_line.form.reset();
    m_line.sim.stop();
    return m_line.sim.process().exitCode();
}

// Used for telling the user what exists; run() does not consult it. A new step has to be added
// both here and to the chain of comparisons there.
QStringList ProgramDriver::knownSteps() {
    return {"connect",
            "disconnect",
            "retrieve settings",
            "transmit settings",
            "retrieve rf table",
            "transmit rf table",
            "read clock",
            "set clock",
            "read memory",
            "clear memory",
            "choose standard layout",
            "choose data base layout",
            "choose european style",
            "download log",
            "poll N"};
}

// An unknown step returns before the messages are read, so it leaves the count of seen messages as
// it was.
bool ProgramDriver::run(const QString &step, Shown &shown) {
    Man_Form &form = *m_line.form;
    if (step == u"connect") {
        form.Connect_Communication();
    } else if (step == u"disconnect") {
        form.Disconnect_Communication();
    } else if (step == u"retrieve settings" || step == u"transmit settings") {
        click(form, step == u"retrieve settings" ? "btn_Retrieve" : "btn_Apply");
        // Taken from the form's settings after the click, so it covers what the program holds
        // then, for a transmit as well as a retrieve.
        shown["settings sha256"] = sha256(encodeSettingsBlock(form.setupdef().Setup));
    } else if (step == u"retrieve rf table" || step == u"transmit rf table") {
        click(form, step == u"retrieve rf table" ? "btn_Get" : "btn_Send");
        shown["rf table sha256"] = sha256(encodeRFTable(form.setupdef().RFTable));
    } else if (step == u"read clock" || step == u"set clock") {
        readClock(step == u"set clock", shown);
    } else if (step == u"read memory" || step == u"clear memory") {
        readMemory(step == u"clear memory", shown);
    } else if (step == u"choose standard layout" || step == u"choose data base layout") {
        chooseLayout(step == u"choose standard layout" ? "IDSTD" : "IDDB", shown);
    } else if (step == u"choose european style") {
        chooseEuropeanStyle(shown);
    } else if (step == u"download log") {
        downloadLog(shown);
    } else if (step.startsWith(u"poll ") && step.mid(5).toInt() > 0) {
        // The number starts after the five characters of "poll ": "poll 3" gives 3. toInt() gives
        // 0 for text that is no number, so "poll x" and "poll 0" both count as unknown.
        poll(step.mid(5).toInt(), shown);
    } else {
        return false;
    }
    // Read after the step has run, so the status is the one the step left behind.
    shown.insert(mainWindow());
    // Moves the mark of seen messages forward, so a second call within the same step would give
    // "none".
    shown["message"] = newMessages();
    // Lists the kinds of all events stored for this meter so far, not just those of this step.
    QStringList kinds;
    for (const RecordEvent &event : recordedEvents())
        kinds << eventKindName(event.kind);
    shown["records"] = kinds.isEmpty() ? QStringLiteral("none") : kinds.join(QStringLiteral(", "));
    return true;
}

QList<RecordEvent> ProgramDriver::recordedEvents() {
    // The instrument ID comes from the settings the program holds now, so a step that changes the
    // ID also changes which meter's events are listed.
    return storedEvents(m_line.form->records(), m_line.form->setupdef().Setup.InstID.text());
}

ProgramDriver::Shown ProgramDriver::mainWindow() const {
    return {{"status", m_line.form->statusLine().text()},
            {"connected", m_line.form->Connected() ? "yes" : "no"}};
}

// The texts of the message boxes shown since the last step, or "none".
QString ProgramDriver::newMessages() {
    // The counter is a member and keeps its place between steps. Two new boxes with texts A and B
    // give "A / B".
    QStringList texts;
    for (; m_messagesSeen < m_line.prompts.messages.size(); ++m_messagesSeen)
        texts << m_line.prompts.messages[m_messagesSeen].text;
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral(" / "));
}

void ProgramDriver::readClock(bool set, Shown &shown) {
    // The first function opens the dialog and the second works in it. The labels are read inside
    // the second, while the dialog is there, and after any adjustment, so "set clock" shows the
    // clock as set.
    withModal<Set_form>(
        *m_line.form, [&] { click(*m_line.form, "btn_Setup"); },
        [&](Set_form &dialog) {
            if (set)
                click(dialog, "IDADJUST");
            shown["clock"] = label(dialog, "IDDATE") + u' ' + label(dialog, "IDTIME");
        });
}

void ProgramDriver::readMemory(bool clear, Shown &shown) {
    withModal<Rep_form>(
        *m_line.form, [&] { click(*m_line.form, "btn_Reports"); },
        [&](Rep_form &dialog) {
            if (clear)
                click(dialog, "IDRESET"); // the question before clearing answered OK
            shown["memory"] = label(dialog, "IDPERCENT");
        });
}

// The log layout is a setting of the report dialog, stored on "Ok".
void ProgramDriver::chooseLayout(const char *option, Shown &shown) {
    withModal<Rep_form>(
        *m_line.form, [&] { click(*m_line.form, "btn_Reports"); },
        [&](Rep_form &dialog) {
            click(dialog, option);
            click(dialog, "IDEXIT");
        });
    // Hashed only after the dialog is done with, since the choice reaches the settings through its
    // "Ok" button.
    shown["settings sha256"] = sha256(encodeSettingsBlock(m_line.form->setupdef().Setup));
}

// Day first and a decimal comma: a setting of the setup dialog, stored on "Ok".
void ProgramDriver::chooseEuropeanStyle(Shown &shown) {
    withModal<Set_form>(
        *m_line.form, [&] { click(*m_line.form, "btn_Setup"); },
        [&](Set_form &dialog) {
            click(dialog, "IDEUROPEAN");
            click(dialog, "IDEXIT");
        });
    shown["settings sha256"] = sha256(encodeSettingsBlock(m_line.form->setupdef().Setup));
}

// The log as the data window saves it.
void ProgramDriver::downloadLog(Shown &shown) {
    // The directory and the saved log are deleted when this goes out of scope, so the file has to
    // be hashed before the function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    withModal<Dat_form>(
        *m_line.form, [&] { click(*m_line.form, "btn_Data"); },
        [&](Dat_form &window) {
            click(window, "btnRetrieve");
            shown["data status"] = label(window, "sspStatus");
            // The path must be in place before the menu action is triggered, because trigger()
            // runs the save at once.
            m_line.prompts.fileNames << path;
            window.findChild<QAction *>(QStringLiteral("mnuFileItem2"))->trigger();
        });
    QFile file(path);
    // When the window saved nothing there is no file to open, and the step shows "none" instead of
    // a sum.
    shown["log sha256"] =
        file.open(QIODevice::ReadOnly) ? sha256(file.readAll()) : QStringLiteral("none");
}

// The run window polls once a second: it is stopped once `readings` came, or
// when it stopped itself.
void ProgramDriver::poll(int readings, Shown &shown) {
    withModal<Run_form>(
        *m_line.form, [&] { click(*m_line.form, "btn_Run"); },
        [&](Run_form &window) {
            auto *stop = window.findChild<QPushButton *>(QStringLiteral("btnStop"));
            // The button's caption tells the state: it reads "&Go" when no run is going on.
            const auto stopped = [&] { return stop->text() == u"&Go"; };
            // What it shows when neither came is the outcome too.
            static_cast<void>(QTest::qWaitFor(
                [&] { return stopped() || window.series().ReadingCount() >= readings; },
                HangMs + readings * 1000));
            // Read before the click below, so it is the status of the run itself and not one that
            // stopping it may bring.
            shown["run status"] = label(window, "StatOutput");
            // The same button serves for Go and Stop, so it is clicked only while a run is still
            // on.
            if (!stopped())
                stop->click();
            // Can be more than asked for, as the wait ends at `readings` or above, or fewer if the
            // run stopped itself or the time ran out. For "poll 5" that limit is 20000 + 5 * 1000
            // = 25000 ms.
            shown["readings"] = QString::number(window.series().ReadingCount());
        });
}
