// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "counting_pacer.h"
#include "man_form.h"
#include "memory_settings_store.h"
#include "recording_printer.h"
#include "scripted_prompts.h"
#include "test_meter.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

// A main window wired to the in-memory meter, store and prompts.
struct ManFormFixture {
    TestMeter meter;
    CountingPacer pacer{&meter};
    MemorySettingsStore ownStore;
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    int exits = 0;
    QTemporaryDir recordsFolder; // the records file, never the user's own
    // The machine's own serial ports stay out of the Port menu and Find 740QX:
    // no test talks to real hardware.
    PortSource portSource{[] { return QList<FoundPort>{}; }, {}};
    QString traceFile; // qxlink --trace
    QString runDevice; // qxlink --port, for the tests that give it
    std::unique_ptr<Man_Form> form;

    explicit ManFormFixture(SettingsStore *store = nullptr) { open(store ? *store : ownStore); }
    // The window on these serial devices, as the system reports them.
    ManFormFixture(SettingsStore &store, PortSource ports, QString device = {})
        : portSource(std::move(ports)), runDevice(std::move(device)) {
        open(store);
    }

    void open(SettingsStore &store) {
        ManFormServices services{meter, pacer, store, prompts, printer, [this] { ++exits; }};
        services.portSource = portSource;
        services.recordsFolder = recordsFolder.path();
        services.traceFile = traceFile;
        services.runDevice = runDevice;
        form = std::make_unique<Man_Form>(services);
    }
    QPushButton *button(const char *name) const {
        return form->findChild<QPushButton *>(QLatin1String(name));
    }
    QAction *action(const QString &name) const { return form->findChild<QAction *>(name); }
    QString status() const { return form->statusLine().text(); }
};
