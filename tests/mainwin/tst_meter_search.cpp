// SPDX-License-Identifier: GPL-3.0-or-later
// "Find 740QX" asks which serial devices to try before it sends anything, and
// only those it was given hear the handshake.
#include "man_form_fixture.h"
#include "meter_search.h"
#include "port_devices.h"
#include "pseudo_terminal.h"

#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QTest>

namespace {
// Pulls out the captions in the order offered, so one comparison checks wording, order and count
// together.
QStringList captions(const QList<UserPrompts::Choice> &choices) {
    QStringList texts;
    for (const UserPrompts::Choice &choice : choices)
        texts << choice.caption;
    return texts;
}

// The tick states as first offered, before any answer. Entry i belongs to entry i of captions().
QList<bool> ticks(const QList<UserPrompts::Choice> &choices) {
    QList<bool> ticked;
    for (const UserPrompts::Choice &choice : choices)
        ticked << choice.ticked;
    return ticked;
}

// Takes the path, the first string of an entry, not the device node in the second. The two differ
// for links: /srv/lab/qx740 leads to /dev/pts/7.
QStringList paths(const QList<PortListEntry> &devices) {
    QStringList texts;
    for (const PortListEntry &device : devices)
        texts << device.path;
    return texts;
}
} // namespace

// Works at two levels. The first two tests hand chooseDevices made-up devices and scripted
// answers; the rest trigger the menu item of a whole main window and read from pseudo terminals
// which bytes really went out.
class TestMeterSearch : public QObject {
    Q_OBJECT
private slots:
    // Adapters a meter's cable could be and the devices the Com slots name
    // are ticked; ports built into the machine, where anything may listen, are not.
    void offersEveryDeviceTickingAdaptersAndComSlots() {
        const QList<PortListEntry> present{
            {"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", "/dev/ttyUSB0",
             "FTDI USB Serial (ttyUSB0)"},
            {"/dev/ttyACM0", "/dev/ttyACM0", "ttyACM0"},
            {"/dev/ttyS0", "/dev/ttyS0", "ttyS0"},
            {"/dev/ttyS1", "/dev/ttyS1", "ttyS1"},
            {"/dev/ttyAMA0", "/dev/ttyAMA0", "ttyAMA0"},
            {"/srv/lab/qx740", "/dev/pts/7", "qx740 (pts/7)"},
        };
        // One slot names a built-in port, the other a link. ttyS1 is thus ticked while its
        // neighbour ttyS0 is not, and the link is matched by its own path rather than by
        // /dev/pts/7.
        const QStringList comSlots{"/dev/ttyS1", "/srv/lab/qx740"};
        ScriptedPrompts prompts;
        // Differs from the offered ticks at the first, third and fourth entries, so the result can
        // only match if the answer is used and not the offer. Entries 2, 3 and 6 remain: ttyACM0,
        // ttyS0 and the link.
        prompts.tickAnswers = {QList<bool>{false, true, true, false, false, true}};

        const auto chosen = MeterSearch::chooseDevices(prompts, present, comSlots);

        QCOMPARE(prompts.tickRequests.size(), 1);
        const ScriptedPrompts::TickRequest &asked = prompts.tickRequests[0];
        QCOMPARE(asked.title, QStringLiteral("Find 740QX"));
        QCOMPARE(captions(asked.choices),
                 (QStringList{"FTDI USB Serial (ttyUSB0), "
                              "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0",
                              "ttyACM0, /dev/ttyACM0", "ttyS0, /dev/ttyS0", "ttyS1, /dev/ttyS1",
                              "ttyAMA0, /dev/ttyAMA0", "qx740 (pts/7), /srv/lab/qx740"}));
        QCOMPARE(ticks(asked.choices), (QList<bool>{true, true, false, true, false, true}));
        QVERIFY(chosen.has_value());
        QCOMPARE(paths(*chosen), (QStringList{"/dev/ttyACM0", "/dev/ttyS0", "/srv/lab/qx740"}));
    }

    void cancelOrNothingTickedChoosesNothing() {
        const QList<PortListEntry> present{{"/dev/ttyUSB0", "/dev/ttyUSB0", "ttyUSB0"}};
        ScriptedPrompts prompts;
        // One answer for each of the next two calls: the question cancelled, then confirmed with
        // its only device unticked. Both must come back as no value.
        prompts.tickAnswers = {std::nullopt, QList<bool>{false}};
        QVERIFY(!MeterSearch::chooseDevices(prompts, present, {}).has_value());
        QVERIFY(!MeterSearch::chooseDevices(prompts, present, {}).has_value());

        // No device at all: nothing to ask; the search itself says so.
        const auto none = MeterSearch::chooseDevices(prompts, {}, {});
        // An empty list is a value here, so a caller can tell "no devices present" from "the user
        // chose none".
        QVERIFY(none.has_value() && none->isEmpty());
        // Still two: the third call put no question.
        QCOMPARE(prompts.tickRequests.size(), 2);
    }

    // Three adapters named by the Com slots; the user unticks the middle one.
    void onlyTheChosenDevicesHearTheHandshake() {
        PseudoTerminal terminals[3];
        ManFormFixture f;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(terminals[i].isValid());
            // Com slots count from 1, so terminal 0 goes into slot 1.
            setPortDevice(f.ownStore, i + 1, terminals[i].device());
        }
        // Answers go by position. The unticked device lies between two ticked ones, so an index
        // that slips by one shows up as bytes on the wrong terminal.
        f.prompts.tickAnswers = {QList<bool>{true, false, true}};

        f.action("mnuFindMeter")->trigger();
        // The search goes on in the event loop after trigger() returns. Its closing message comes
        // only once both silent devices have been tried at every speed, hence the long limit.
        QTRY_COMPARE_WITH_TIMEOUT(f.prompts.messages.size(), 1, 30000);

        QCOMPARE(f.prompts.tickRequests.size(), 1);
        QCOMPARE(ticks(f.prompts.tickRequests[0].choices), (QList<bool>{true, true, true}));
        // The handshake once at each of the seven speeds, and nothing else.
        QCOMPARE(terminals[0].takeReceived(), QByteArray("XXXXXXX"));
        // A Com slot names this device too, but the user's answer outranks the slot.
        QCOMPARE(terminals[1].takeReceived(), QByteArray());
        QCOMPARE(terminals[2].takeReceived(), QByteArray("XXXXXXX"));
        QCOMPARE(f.prompts.messages[0].text,
                 QStringLiteral("The 740QX was not found. Devices tried:\n\n    %1: no answer at "
                                "any speed\n    %2: no answer at any speed\n\nCheck that the meter "
                                "is switched on and its cable plugged in, then try again.")
                     .arg(terminals[0].device(), terminals[2].device()));
        QVERIFY(!f.form->Connected());
    }

    void cancellingTheQuestionSendsNothing() {
        PseudoTerminal terminal;
        QVERIFY(terminal.isValid());
        ManFormFixture f;
        setPortDevice(f.ownStore, 2, terminal.device());
        f.prompts.tickAnswers = {std::nullopt};

        f.action("mnuFindMeter")->trigger();

        QVERIFY(!f.form->meterSearch().isRunning());
        QVERIFY(!f.form->meterSearch().progressDialog());
        QCOMPARE(f.status(), QStringLiteral("The search for the 740QX was cancelled."));
        // Gives a send that was merely queued the time to arrive; checked at once, the terminal
        // could be empty just because nothing had run yet.
        QTest::qWait(200);
        QCOMPARE(terminal.takeReceived(), QByteArray());
        QVERIFY(f.prompts.messages.isEmpty());
    }

    // A device reached through a link of the user's own, named like HTML.
    void progressShowsDeviceNamesLiterally() {
        PseudoTerminal terminal;
        QVERIFY(terminal.isValid());
        QTemporaryDir dir;
        // As rich text this name would be taken for an image tag and vanish from the label.
        const QString link = dir.filePath(QStringLiteral("<img src=x>"));
        QVERIFY(QFile::link(terminal.device(), link));
        ManFormFixture f;
        setPortDevice(f.ownStore, 2, link);

        f.action("mnuFindMeter")->trigger();
        QProgressDialog *progress = f.form->meterSearch().progressDialog();
        QVERIFY(progress);
        auto *label = progress->findChild<QLabel *>();
        // A QLabel left at its default format guesses whether its text is HTML, so the format has
        // to be set outright.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // mid(5) drops "/dev/": for /dev/pts/7 the label must hold "<img src=x> (pts/7)", then the
        // link's full path on the next line.
        QVERIFY2(label->text().contains(QStringLiteral("<img src=x> (") + terminal.device().mid(5) +
                                        QStringLiteral(")\n") + link),
                 qPrintable(label->text()));
        progress->findChild<QPushButton *>()->click(); // its Cancel
        // Cancel has to end the search within the click itself, as no events are processed in
        // between.
        QVERIFY(!f.form->meterSearch().isRunning());
    }
};

QTEST_MAIN(TestMeterSearch)
#include "tst_meter_search.moc"
