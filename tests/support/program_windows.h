// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every window of the program, opened on the in-memory meter, for the tests
// that look over all of them at once. Needs the main window's library and
// tests/mainwin on the include path.
#include "cal_form.h"
#include "dat_form.h"
#include "default_setup.h"
#include "handbook_window.h"
#include "history_window.h"
#include "man_form_fixture.h"
#include "memory_line.h"
#include "par_form.h"
#include "readings_view.h"
#include "rep_form.h"
#include "res_form.h"
#include "run_form.h"
#include "set_form.h"

#include <QFileInfo>
#include <QList>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

// A short log with numbers for its identifiers, so that every letter the
// Readings tab shows is one of the program's own.
inline QByteArray shortLog() {
    return "740QX DATA LOG\r\nINST ID 00000123  USER ID 000000456\r\n"
           "  DATE      TIME         PPM\r\n"
           "09/24/27  06:00:00       5.0\r\n"
           "09/24/27  06:01:00     123.4\r\n"
           "09/24/27  06:02:00       7.5\r\n#";
}

// The windows of a linked program on the in-memory meter.
struct Program : MemoryLine {
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    Setupdef defs;
    RFEditorState rfState;

    Program() {
        Fill_Default_Setup(MemorySettingsStore(), defs);
        meter.replyTo("T", "0102030405");
        meter.replyTo("C", "2048");
        meter.replyTo("D", shortLog());
    }
};

// A data window with the short log downloaded.
inline std::unique_ptr<Dat_form> downloadedDataWindow(Program &program) {
    auto window = std::make_unique<Dat_form>(program.link(), program.defs.Setup, program.prompts,
                                             program.printer);
    window->findChild<QPushButton *>(QStringLiteral("btnRetrieve"))->click();
    return window;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>(Program &, ManFormFixture &)>;

template <class Dialog> WindowMaker settingsDialog() {
    return [](Program &program, ManFormFixture &) {
        return std::make_unique<Dialog>(program.defs, program.link(), program.prompts);
    };
}

// Each window with its buttons and texts, by a name for the test's rows; the
// data window once on each of its tabs.
inline QList<std::pair<const char *, WindowMaker>> programWindows() {
    return {
        {"main window",
         [](Program &, ManFormFixture &main) {
             return std::unique_ptr<QWidget>(main.form.release());
         }},
        {"calibration", settingsDialog<Cal_form>()},
        {"parameters", settingsDialog<Par_form>()},
        {"setup", settingsDialog<Set_form>()},
        {"report", settingsDialog<Rep_form>()},
        {"RF table",
         [](Program &program, ManFormFixture &) {
             return std::make_unique<Res_form>(program.defs, program.rfState, program.prompts);
         }},
        {"data, text tab",
         [](Program &program, ManFormFixture &) { return downloadedDataWindow(program); }},
        {"data, readings tab",
         [](Program &program, ManFormFixture &) {
             std::unique_ptr<Dat_form> window = downloadedDataWindow(program);
             window->findChild<QTabWidget *>()->setCurrentIndex(1);
             window->findChild<ReadingsView *>()->finishPreparing(); // read on another thread
             return window;
         }},
        {"run",
         [](Program &program, ManFormFixture &) {
             return std::make_unique<Run_form>(program.defs, program.link(), program.prompts);
         }},
        {"history",
         [](Program &program, ManFormFixture &main) {
             return std::make_unique<HistoryWindow>(main.form->records(), program.prompts, nullptr);
         }},
        {"handbook",
         [](Program &program, ManFormFixture &) {
             return std::make_unique<HandbookWindow>(handbookMarkdown(), program.prompts,
                                                     [](const QUrl &) { return false; });
         }},
    };
}

// A window made and shown, with the program and main window it belongs to.
struct ShownWindow {
    Program program;
    ManFormFixture main;
    std::unique_ptr<QWidget> window;

    explicit ShownWindow(const WindowMaker &make) : window(make(program, main)) { window->show(); }
};

Q_DECLARE_METATYPE(WindowMaker)

// Test rows "window, language": each window in English and in every
// translation of `shipped` (".qm" files joined by "|").
inline void addWindowRowsInEveryLanguage(const QString &shipped) {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("translation"); // a .qm file, or none for English
    const QStringList translations =
        QStringList{QString()} + shipped.split(u'|', Qt::SkipEmptyParts);
    for (const QString &translation : translations) {
        const QString language =
            translation.isEmpty() ? QStringLiteral("English") : QFileInfo(translation).baseName();
        for (const auto &[name, make] : programWindows())
            QTest::addRow("%s, %s", name, qPrintable(language)) << make << translation;
    }
}
