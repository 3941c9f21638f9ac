// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in a process of its own, for watching it end: it records a
// settings file saved, says "exiting" on its standard output, quits the way
// it is told, or waits to be ended from outside (a signal, the display going
// away), and ends through the program's own exitAtOnce.
// Usage: exit_probe DATA_FOLDER RECORDS_URL|"" button|ctrl-q|ctrl-x|menu|close-box|outside
#include "counting_pacer.h"
#include "exit_at_once.h"
#include "man_form.h"
#include "memory_settings_store.h"
#include "recording_printer.h"
#include "scripted_prompts.h"
#include "test_meter.h"
#include "unasked_exits.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const QString folder = args[1], url = args[2], how = args[3];

    TestMeter meter;
    CountingPacer pacer{&meter};
    MemorySettingsStore store;
    if (!url.isEmpty())
        store.write("QXLink", "Records", "Database", url);
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    ManFormServices services{meter, pacer, store, prompts, printer, exitAtOnce};
    services.recordsFolder = folder;
    Man_Form window(services);
    const UnaskedExits unaskedExits(window);
    window.show();
    // Exposed, not active: a display of the test's own has no window manager.
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;

    prompts.fileNames << folder + QStringLiteral("/probe.740");
    window.findChild<QAction *>("mnuFileItem4")->trigger();
    // Long enough for the records thread to be held up by the database.
    QTest::qWait(300);

    std::fputs("exiting\n", stdout);
    std::fflush(stdout);
    if (how == u"button")
        window.findChild<QPushButton *>("btn_Exit")->click();
    else if (how == u"ctrl-q")
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    else if (how == u"ctrl-x")
        QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier);
    else if (how == u"menu")
        window.findChild<QAction *>("mnuFileItem6")->trigger();
    else if (how == u"close-box")
        window.close();
    else if (how == u"outside")
        app.exec();
    // Exit returned: the process did not end.
    return 3;
}
