// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_search.h"
#include "port_devices.h"
#include "process_load.h"
#include "pseudo_terminal.h"
#include "real_line.h"
#include "setup_codec.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The main window with the serial devices of the system: finding the meter,
// losing the link and opening a device that is not there, over real
// pseudo-terminals served by qx740-sim.
class TestE2ePorts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared. Each one builds its own Window, directory
    // and simulators, so a new slot can go anywhere.
    void findMeterLinksUpOnTheDeviceThatAnswers();
    void findMeterSaysWhyItFailedOrThatItWasCancelled();
    void findMeterWithPortTriesThatDeviceAloneAndKeepsTheStore();
    void linkLostMidPollGoesDownAndOffersToLinkAgain();
    void linkLostMidTransferEndsTheTransfer();
    void missingDeviceIsExplained();
};

namespace {
const QString Communications = QStringLiteral("Communications");

// The main window over the real serial path, with helpers for its ports.
struct Window : RealLine {
    // Holds the device links and the simulators' records. The tests declare the Window before
    // their simulators, so each simulator is gone before its directory is removed.
    QTemporaryDir dir;

    void setPort(int number, const QString &device) { setPortDevice(store, number, device); }
    // A name that is not in the store reads as an empty string, which is how a test sees that a
    // port was left unset.
    QString stored(const QString &name) const {
        return store.read(AppName, Communications, name, QString());
    }
    QAction *action(const QString &name) const { return form->findChild<QAction *>(name); }
    QPushButton *button(const QString &name) const { return form->findChild<QPushButton *>(name); }
    QString status() const { return form->statusLine().text(); }
    // The whole setup as one byte string, so a single comparison before and after shows that no
    // encoded field changed.
    QByteArray setupBytes() const { return encodeSetupRecord(form->setupdef().Setup); }

    // The link-down column of the link's control table.
    bool showsLinkDown() const {
        // Four controls must be enabled and the twelve in the two loops disabled. The answer is
        // one bool, so a failure does not say which control was wrong.
        bool down = button("btn_Connect")->isEnabled() && action("mnuCommItem0")->isEnabled() &&
                    action("mnuCommItem3")->isEnabled() && action("mnuFindMeter")->isEnabled();
        for (const char *name :
             {"btn_Disconnect", "btn_Retrieve", "btn_Apply", "btn_Get", "btn_Send"})
            down = down && !button(QLatin1String(name))->isEnabled();
        for (const char *name : {"mnuCommItem1", "mnuSettingsItem5", "mnuSettingsItem6",
                                 "mnuRFItem2", "mnuRFItem3", "mnuWindowsItem0", "mnuWindowsItem1"})
            down = down && !action(QLatin1String(name))->isEnabled();
        return down;
    }
};

// A file that cannot be opened reads as empty, so a record that was not written fails the
// comparison with the expected bytes instead of stopping the test here.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The silent device comes first and the meter second, so the search must give up on one device and
// go on to the next. Com2, the checked port, starts without a device and has to be filled in by
// the search.
void TestE2ePorts::findMeterLinksUpOnTheDeviceThatAnswers() {
    Window w;
    const QString record = w.dir.filePath("heard");
    const QString meterLink = w.dir.filePath("qx740");
    SimProcess silent, meter;
    QVERIFY(silent.start({"--fault", "silent"}));
    // At 1200 baud the meter is found on the fourth speed tried, after 9600, 4800 and 2400. That
    // gives speed number 3 in the store and the first four X bytes in the record.
    QVERIFY(
        meter.start({"--baud", "1200", "--only-baud", "--record", record, "--link", meterLink}));
    w.setPort(1, silent.devicePath());
    w.setPort(3, meterLink);
    w.openWindow();

    // Both simulators are offered in the Port menu, each as it was named.
    QMenu *portMenu = w.action("mnuCommSetupItem1")->menu();
    // The menu is not popped up here, so the signal that comes before showing is sent by hand, and
    // the entries are read after it.
    emit portMenu->aboutToShow();
    QStringList offered;
    for (QAction *item : portMenu->actions())
        offered << item->text();
    // The first four entries are skipped; the empty text is the separator after them. mid(5) cuts
    // "/dev/", so "/dev/pts/4" is expected as "pts/4".
    QCOMPARE(offered.mid(4), (QStringList{QString(), silent.devicePath().mid(5),
                                          "qx740 (" + meter.devicePath().mid(5) + ")"}));

    w.action("mnuFindMeter")->trigger();
    QProgressDialog *progress = w.form->meterSearch().progressDialog();
    QVERIFY(progress && progress->isVisible());
    // The search goes on from the event loop, which does not run between the trigger and this
    // check, so the label still shows the first step. Fourteen steps for two devices are seven
    // speeds each: 9600 halved down to 150, numbered 0 to 6.
    QVERIFY2(progress->labelText().endsWith(
                 QStringLiteral("%1 at 9600 baud\nStep 1 of 14").arg(silent.devicePath())),
             qPrintable(progress->labelText()));
    QTRY_VERIFY_WITH_TIMEOUT(w.form->Connected(), 30000);

    QCOMPARE(w.status(), QStringLiteral("Link established."));
    // The checked port (Com2) now names the meter; its speed is checked and stored.
    QCOMPARE(w.stored("Com2"), meterLink);
    QCOMPARE(w.stored("Baud Rate"), QStringLiteral("3"));
    QVERIFY(w.action("mnuCommSetupBR3")->isChecked());
    // The slots that named the two devices keep them, although Com2 now names the same link as
    // Com3.
    QCOMPARE(w.stored("Com1"), silent.devicePath());
    QCOMPARE(w.stored("Com3"), meterLink);
    QVERIFY(!w.action("mnuFindMeter")->isEnabled());
    // 9600, 4800, 2400 and 1200 in the search, then the link's own handshake.
    QCOMPARE(contents(record), QByteArray("XXXXX"));
    QVERIFY(w.prompts.messages.isEmpty());
    // Both were offered, ticked as the Com slots' own.
    QCOMPARE(w.prompts.tickRequests.size(), 1);
    QCOMPARE(w.prompts.tickRequests[0].choices.size(), 2);
}

// qxlink --port names the one device of this run: Find asks nothing, tries it
// alone, links it at the speed found and leaves the store as it was.
void TestE2ePorts::findMeterWithPortTriesThatDeviceAloneAndKeepsTheStore() {
    Window w;
    const QString record = w.dir.filePath("heard");
    const QString meterLink = w.dir.filePath("qx740");
    SimProcess meter;
    QVERIFY(
        meter.start({"--baud", "1200", "--only-baud", "--record", record, "--link", meterLink}));
    PseudoTerminal stored; // the device the store's checked port names
    QVERIFY(stored.isValid());
    // The test holds the other end of this device itself, so a single byte sent to the stored port
    // would show up in takeReceived() at the end.
    w.setPort(2, stored.device());
    w.runDevice = meterLink;
    w.openWindow();
    // Taken once the window is open, so that whatever opening it may write is not counted as a
    // change made by the search.
    const auto storedValues = [&w] {
        QStringList values;
        for (const char *name : {"Com1", "Com2", "Com3", "Com4", "Port", "Baud Rate"})
            values << w.stored(QLatin1String(name));
        return values;
    };
    const QStringList before = storedValues();

    w.action("mnuFindMeter")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(w.form->Connected(), 30000);

    QCOMPARE(w.status(), QStringLiteral("Link established."));
    QVERIFY(w.prompts.tickRequests.isEmpty());
    // The menu shows the speed found while the stored speed stays as it was: for this run the
    // window and the store may differ.
    QVERIFY(w.action("mnuCommSetupBR3")->isChecked());
    QCOMPARE(storedValues(), before);
    QCOMPARE(contents(record), QByteArray("XXXXX"));
    QCOMPARE(stored.takeReceived(), QByteArray());
    QVERIFY(w.prompts.messages.isEmpty());
}

// One silent device fails at every speed, which must end in a single message and leave the port
// and settings alone. The second search is cancelled while it runs and must report on the status
// line instead.
void TestE2ePorts::findMeterSaysWhyItFailedOrThatItWasCancelled() {
    Window w;
    SimProcess silent;
    QVERIFY(silent.start({"--fault", "silent"}));
    w.setPort(4, silent.devicePath());
    w.openWindow();
    const QByteArray settingsBefore = w.setupBytes();

    w.action("mnuFindMeter")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(w.prompts.messages.size(), 1, 10000);
    QCOMPARE(w.prompts.messages[0].text,
             QStringLiteral("The 740QX was not found. Devices tried:\n\n    %1: no answer at any "
                            "speed\n\nCheck that the meter is switched on and its cable plugged "
                            "in, then try again.")
                 .arg(silent.devicePath()));
    QVERIFY(!w.form->Connected());
    QVERIFY(w.button("btn_Connect")->isEnabled() && w.action("mnuFindMeter")->isEnabled());
    QCOMPARE(w.stored("Com2"), QString());
    QCOMPARE(w.setupBytes(), settingsBefore);

    // The dialog's Cancel button.
    w.action("mnuFindMeter")->trigger();
    QVERIFY(w.form->meterSearch().isRunning());
    QProgressDialog *progress = w.form->meterSearch().progressDialog();
    // Looked up by type alone, without a name; the text check below makes sure that it is the
    // right button.
    QPushButton *cancel = progress->findChild<QPushButton *>();
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    // Checked without waiting: the click itself must end the search. The message count further
    // down is still 1, the one from the failed search, so cancelling opens no message.
    QVERIFY(!w.form->meterSearch().isRunning());
    QCOMPARE(w.status(), QStringLiteral("The search for the 740QX was cancelled."));
    QCOMPARE(w.prompts.messages.size(), 1);
}

void TestE2ePorts::linkLostMidPollGoesDownAndOffersToLinkAgain() {
    Window w;
    const QString link = w.dir.filePath("qx740");
    // Held by pointer so that reset() can end the simulator in the middle of the test.
    auto sim = std::make_unique<SimProcess>();
    QVERIFY(sim->start({"--link", link}));
    w.setPort(2, link);
    w.openWindow();
    w.form->Connect_Communication();
    QVERIFY(w.form->Connected());
    const QByteArray settingsBefore = w.setupBytes();

    w.action("mnuWindowsItem1")->trigger(); // the run window, polling beside the main window
    QDialog *run = w.form->findChild<QDialog *>("Run_form");
    QVERIFY(run);
    QLabel *reading = run->findChild<QLabel *>("StatOutput");
    // A reading in ppm proves that polling works before the device is taken away; otherwise the
    // loss could pass unnoticed as a poll that had not begun.
    QTRY_VERIFY_WITH_TIMEOUT(reading->text().endsWith(" ppm"), 10000);
    QTest::qWait(300); // between two polls or in one: either way it must go down

    // How soon the window goes down is the bench's link_lost_s.
    sim.reset(); // the simulator goes, like a pulled cable
    QTRY_VERIFY_WITH_TIMEOUT(!w.form->Connected(), 10000);
    QVERIFY(w.showsLinkDown());
    QVERIFY2(w.status().startsWith(" Link to 740QX lost: "), qPrintable(w.status()));
    QTRY_COMPARE_WITH_TIMEOUT(reading->text(), QStringLiteral("740QX is not ready."), 10000);

    // A loop spinning on the dead device would use close to a full second of processor time in
    // this second of waiting; 0.15 s allows for ordinary idle work.
    const double cpuBefore = cpuSeconds();
    QTest::qWait(1000);
    QVERIFY2(cpuSeconds() - cpuBefore < 0.15, "CPU busy after the device went away");
    QCOMPARE(w.setupBytes(), settingsBefore);

    // The same device back: offered, never taken by itself.
    SimProcess again;
    // The new simulator takes the same link name, so the path stored for Com2 is valid again
    // whichever pseudo-terminal is behind it.
    QVERIFY(again.start({"--link", link}));
    QTRY_COMPARE_WITH_TIMEOUT(w.status(), link + " is back: click Connect to link again.", 10000);
    QVERIFY(!w.form->Connected());
    w.button("btn_Connect")->click();
    QVERIFY(w.form->Connected());
    run->close();
}

void TestE2ePorts::linkLostMidTransferEndsTheTransfer() {
    Window w;
    const QString link = w.dir.filePath("qx740");
    auto sim = std::make_unique<SimProcess>();
    QVERIFY(sim->start({"--link", link, "--baud", "150"}));
    w.setPort(2, link);
    w.openWindow();
    w.action("mnuCommSetupBR6")->trigger(); // 150 baud: "S" takes 7.6 s
    w.form->Connect_Communication();
    QVERIFY(w.form->Connected());
    const QByteArray settingsBefore = w.setupBytes();

    QElapsedTimer clock;
    // The click below returns when the transfer is over, but events run meanwhile, so this fires
    // inside it. The block's 113 bytes at ten bits each need about 7.5 s at 150 baud, so one
    // second falls well within it. The clock starts at the loss, not at the click, and stays
    // invalid if the transfer ended before the timer fired.
    QTimer::singleShot(1000, [&] {
        clock.start();
        sim.reset();
    });
    w.button("btn_Retrieve")->click();
    // Ended by the device going, not by the 2.5 s a silent line takes.
    QVERIFY2(clock.isValid() && clock.elapsed() < 2000 * timingSlack(),
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!w.form->Connected());
    QVERIFY(w.showsLinkDown());
    QVERIFY(w.form->isEnabled());
    QCOMPARE(w.prompts.messages.size(), 1);
    QCOMPARE(w.prompts.messages[0].text, QStringLiteral("There was a problem during retrieval."));
    // The transfer's failure first, then why.
    QTRY_VERIFY_WITH_TIMEOUT(w.status().startsWith(" Link to 740QX lost: "), 5000);
    QCOMPARE(w.setupBytes(), settingsBefore);
    // Speed number 6 is the 150 baud chosen above: losing the link must not undo the user's choice
    // of speed or port.
    QCOMPARE(w.stored("Baud Rate"), QStringLiteral("6"));
    QCOMPARE(w.stored("Com2"), link);
}

void TestE2ePorts::missingDeviceIsExplained() {
    Window w;
    // The path lies in the test's own fresh directory, so no real adapter can turn up under it.
    // The simulator on Com3 is there to be listed as a device found.
    const QString missing = w.dir.filePath("ttyUSB7");
    const QString link = w.dir.filePath("qx740");
    SimProcess sim;
    QVERIFY(sim.start({"--link", link}));
    w.setPort(2, missing);
    w.setPort(3, link);
    w.openWindow();
    w.form->Connect_Communication();
    QVERIFY(!w.form->Connected());
    QVERIFY2(w.status().startsWith(" ERROR =  1 "), qPrintable(w.status()));
    QCOMPARE(w.prompts.messages.size(), 1);
    QCOMPARE(w.prompts.messages[0].icon, UserPrompts::Icon::Critical);
    // arg() applies to the literal alone, not to the path joined in front of it, so a percent sign
    // in the path would do no harm.
    QCOMPARE(w.prompts.messages[0].text,
             missing + QStringLiteral(" does not exist: the adapter is not plugged in, or the "
                                      "system has given it another name.\n\nSerial devices found "
                                      "now:\n    qx740 (%1): %2\n\nPlug the adapter in, or choose "
                                      "one of these under Comm, Setup, Port.")
                           .arg(sim.devicePath().mid(5), link));
    QVERIFY(w.button("btn_Connect")->isEnabled());
}

QTEST_MAIN(TestE2ePorts)
#include "tst_e2e_ports.moc"
