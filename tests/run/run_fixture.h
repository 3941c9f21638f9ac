// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory_line.h"
#include "run_form.h"
#include "scripted_prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

// A run window polling the in-memory meter, with scripted message boxes and
// file dialogs and a fixed PC clock.
struct RunBench : MemoryLine {
    Setupdef defs;
    ScriptedPrompts prompts;
    std::unique_ptr<Run_form> form;

    explicit RunBench(const QByteArray &recorderRange = "1000") {
        defs.Setup.RecorderRange.assign(recorderRange);
        defs.Setup.PeakAlarm.assign("0100");
        defs.Setup.StelAlarm.assign("0050");
    }
    void open() {
        form = std::make_unique<Run_form>(defs, link(), prompts);
        form->setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)); });
    }

    template <typename T = QPushButton> T *control(const char *name) const {
        return form->findChild<T *>(QLatin1String(name));
    }
    QTimer *timer() const { return control<QTimer>("tmrPPM"); }
    // One tick of the poll timer, as the timer itself delivers it.
    void tick() const { QVERIFY(QMetaObject::invokeMethod(timer(), "timeout")); }
    // A tick whose exchange the meter answers with `reply`.
    void tickWith(const QByteArray &reply) {
        meter.replyTo("P", reply);
        tick();
    }
    void click(const char *name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    QString status() const { return control<QLabel>("StatOutput")->text(); }
    QString stopCaption() const { return control("btnStop")->text(); }
};
