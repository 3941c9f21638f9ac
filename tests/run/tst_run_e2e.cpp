// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_form.h"
#include "scripted_prompts.h"
#include "sim_line.h"
#include "text_to_number.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The run window on the real serial path (QSerialPort, paced waits) to
// qx740-sim, polled by its own one-second timer.
struct SimRun : SimLine {
    // Members are destroyed in reverse order, so the form goes before the defs and prompts it was
    // built with, and before the SimLine base that supplies its link.
    Setupdef defs;
    ScriptedPrompts prompts;
    std::unique_ptr<Run_form> form;

    // On false the form is still null and status() and stopCaption() must not be called, so a test
    // has to check the result first.
    bool start(const QStringList &options = {}) {
        if (!open(options))
            return false;
        defs.Setup.RecorderRange.assign("1000");
        form = std::make_unique<Run_form>(defs, link(), prompts);
        form->show();
        return true;
    }
    QString status() const {
        return form->findChild<QLabel *>(QStringLiteral("StatOutput"))->text();
    }
    QString stopCaption() const {
        return form->findChild<QPushButton *>(QStringLiteral("btnStop"))->text();
    }
};
} // namespace

// Nothing here drives the poll by hand: the tests wait, with a time limit, for what the form's own
// timer brings about.
class TestRunEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void pollCollectsTheMetersReadingsOnceASecond() {
        SimRun run;
        QVERIFY(run.start());
        QCOMPARE(run.status(), QStringLiteral("Attempting to communicate."));
        // Three readings at one a second need about three seconds; 6000 ms leaves room for a slow
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(run.form->series().ReadingCount() >= 3, 6000);

        // The label shows the latest reply as sent: four characters and the unit.
        const QString shown = run.status();
        QVERIFY2(QRegularExpression(QStringLiteral("^[ 0-9.]{4} ppm$")).match(shown).hasMatch(),
                 qPrintable(shown));
        // No events are processed between reading the label and these checks, so the timer cannot
        // add a reading that the label text does not show.
        const int newest = run.form->series().ReadingCount() - 1;
        QCOMPARE(run.form->series().at(newest), float(Text_To_Number(shown.left(4).toLatin1())));
        QCOMPARE(run.form->series().ViewIndex(), newest);
        QCOMPARE(run.stopCaption(), QStringLiteral("&Stop"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run.txt"));
        // Polling is stopped first, so the count compared with the saved file at the end cannot
        // grow in the meantime.
        QTest::mouseClick(run.form->findChild<QPushButton *>(QStringLiteral("btnStop")),
                          Qt::LeftButton);
        run.prompts.fileNames << path;
        QTest::mouseClick(run.form->findChild<QPushButton *>(QStringLiteral("btnSave")),
                          Qt::LeftButton);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Three heading lines plus one line a reading: three readings give six line ends.
        QCOMPARE(file.readAll().count("\r\n"), 3 + run.form->series().ReadingCount());
    }

    void meterOffItsRunScreenStopsThePoll() {
        SimRun run;
        QVERIFY(run.start({QStringLiteral("--fault"), QStringLiteral("lamp")}));
        // The message stands until the next tick replaces it with "Stopped!", so it has to be
        // waited for first.
        QTRY_COMPARE_WITH_TIMEOUT(run.status(), QStringLiteral("QX is not in the run screen!"),
                                  3000);
        QCOMPARE(run.stopCaption(), QStringLiteral("&Go"));
        QTRY_COMPARE_WITH_TIMEOUT(run.status(), QStringLiteral("Stopped!"), 3000);
        QCOMPARE(run.form->series().ReadingCount(), 0);
    }

    void meterHangingUpStopsThePollWithItsReadingsKept() {
        SimRun run;
        QVERIFY(run.start({QStringLiteral("--fault"), QStringLiteral("hangup=8")}));
        // Waits on the caption, which stays at Go, and reads the status at once, before the next
        // tick turns it into "Stopped!".
        QTRY_COMPARE_WITH_TIMEOUT(run.stopCaption(), QStringLiteral("&Go"), 8000);
        QCOMPARE(run.status(), QStringLiteral("740QX is not ready."));
        QCOMPARE(run.form->series().ReadingCount(), 2);
    }
};

QTEST_MAIN(TestRunEndToEnd)
#include "tst_run_e2e.moc"
