// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_settings_store.h"
#include "man_form_fixture.h"
#include "side_note_menu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// On a first run the one USB adapter plugged in is offered for the checked
// port, once, by a question.
class TestAdapterOffer : public QObject {
    Q_OBJECT

    // Device nodes the system reports, in a folder of the test's own, with
    // the FTDI adapter's by-id link.
    struct Devices {
        // Removed with everything in it when Devices goes, so a Devices must outlive the windows
        // that look at its nodes.
        QTemporaryDir dir;
        QList<FoundPort> present;

        // The nodes are empty ordinary files. Names starting with ttyUSB get the FTDI texts; the
        // others, such as ttyS0 and ttyACM0, are reported with blank ones.
        explicit Devices(const QStringList &nodes) {
            QDir(dir.path()).mkpath("by-id");
            for (const QString &name : nodes) {
                QFile node(dir.filePath(name));
                node.open(QIODevice::WriteOnly);
                present.append({dir.filePath(name),
                                name.startsWith("ttyUSB") ? "FT232R USB UART" : "",
                                name.startsWith("ttyUSB") ? "FTDI" : "", ""});
            }
            // The folder has to exist by now, as a link cannot be made in a missing one. The link
            // is made whatever the nodes are, so without a ttyUSB0 it points at nothing.
            QFile::link(dir.filePath("ttyUSB0"), byId());
        }
        QString byId() const { return dir.filePath("by-id/usb-FTDI_FT232R_USB_UART-if00-port0"); }
        // The list is copied into the function, so later changes to `present` do not reach a
        // source already handed out.
        PortSource source() const {
            return {[list = present] { return list; }, dir.filePath("by-id")};
        }
    };

    // The start-up question, once the window is up.
    static void start(ManFormFixture &) { QCoreApplication::processEvents(); }

private slots:
    void askedOnlyForOneAdapterOnAFirstRun_data();
    void askedOnlyForOneAdapterOnAFirstRun();
    void yesPointsTheCheckedPortAtTheAdapter();
    void noKeepsThePortAsItIs();
};

// The question needs all of these together: exactly one adapter, a new store and no device from
// the command line. Each row expecting no question breaks one of them.
void TestAdapterOffer::askedOnlyForOneAdapterOnAFirstRun_data() {
    QTest::addColumn<QStringList>("nodes");
    QTest::addColumn<bool>("storeExists");
    QTest::addColumn<bool>("portGiven"); // qxlink --port
    QTest::addColumn<bool>("asked");
    QTest::newRow("one adapter") << QStringList{"ttyUSB0"} << false << false << true;
    // A built-in port is no adapter, so there is still just one to offer.
    QTest::newRow("one adapter and a port built in")
        << QStringList{"ttyS0", "ttyUSB0"} << false << false << true;
    // This node has no description or maker, so it must be known as an adapter by its device path.
    QTest::newRow("a modem-class adapter") << QStringList{"ttyACM0"} << false << false << true;
    QTest::newRow("no adapter") << QStringList{"ttyS0"} << false << false << false;
    QTest::newRow("no devices") << QStringList{} << false << false << false;
    QTest::newRow("two adapters") << QStringList{"ttyUSB0", "ttyACM0"} << false << false << false;
    QTest::newRow("a store from an earlier run")
        << QStringList{"ttyUSB0"} << true << false << false;
    QTest::newRow("a device named on the command line")
        << QStringList{"ttyUSB0"} << false << true << false;
}

void TestAdapterOffer::askedOnlyForOneAdapterOnAFirstRun() {
    QFETCH(QStringList, nodes);
    QFETCH(bool, storeExists);
    QFETCH(bool, portGiven);
    QFETCH(bool, asked);
    Devices devices(nodes);
    QTemporaryDir folder;
    IniSettingsStore store(folder.path());
    // The setting has nothing to do with ports: that the store holds anything at all is what marks
    // an earlier run.
    if (storeExists)
        QVERIFY(store.write(AppName, "Defaults", "MaxHold", "1"));
    ManFormFixture f(store, devices.source(), portGiven ? devices.dir.filePath("ttyUSB0") : "");
    start(f);
    QCOMPARE(f.prompts.questions.size(), asked ? 1 : 0);
    if (asked) {
        const UserPrompts::Question &question = f.prompts.questions[0];
        QCOMPARE(question.buttons.size(), 2);
        QCOMPARE(question.buttons[0].caption, QStringLiteral("&Yes"));
        QCOMPARE(question.buttons[1].caption, QStringLiteral("&No"));
        // Index 1 is "&No", so dismissing the question declines the offer.
        QCOMPARE(question.cancelIndex, 1);
    }
    // A second turn of the event loop must not bring the question back.
    start(f);
    QCOMPARE(f.prompts.questions.size(), asked ? 1 : 0);
    QVERIFY(f.prompts.messages.isEmpty());
    // Without a question nothing is written: the next run is still a first run.
    QCOMPARE(store.isNew(), !asked && !storeExists);
}

void TestAdapterOffer::yesPointsTheCheckedPortAtTheAdapter() {
    Devices devices({"ttyS0", "ttyUSB0"});
    QTemporaryDir folder;
    IniSettingsStore store(folder.path());
    {
        // The scope ends the first window before another opens on the same store, as two runs of
        // the program would.
        ManFormFixture f(store, devices.source());
        // The index of "&Yes". It can be set after the window is built because the question waits
        // for the event loop, which start() runs.
        f.prompts.questionAnswers = {0};
        start(f);
        QCOMPARE(f.prompts.questions.size(), 1);
        const UserPrompts::Question &question = f.prompts.questions[0];
        // Nothing is stored for Com2 yet, so it stands at its built-in device, /dev/ttyS1. The
        // path offered is the by-id link, which keeps naming this adapter when its ttyUSB number
        // changes.
        QCOMPARE(question.text, QStringLiteral("One USB serial adapter is plugged in:\n\n"
                                               "    FTDI FT232R USB UART (ttyUSB0)\n    %1\n\n"
                                               "Shall Com2 open it? Com2 opens /dev/ttyS1 now.")
                                    .arg(devices.byId()));
        QCOMPARE(question.icon, UserPrompts::Icon::Question);
        QCOMPARE(store.read(AppName, "Communications", "Com2", {}), devices.byId());
        QCOMPARE(f.status(), QStringLiteral("Com2 now opens FTDI FT232R USB UART (ttyUSB0), %1.")
                                 .arg(devices.byId()));
        auto *ports = f.form->findChild<SideNoteMenu *>();
        QVERIFY(ports);
        // The action names count from 0: mnuCommSetupPort1 is Com2.
        QCOMPARE(ports->note(f.action("mnuCommSetupPort1")),
                 QStringLiteral("FT232R USB UART — ttyUSB0"));
    }
    // The adapter is still plugged in, so only what the first run stored keeps the question away.
    ManFormFixture later(store, devices.source());
    start(later);
    QVERIFY(later.prompts.questions.isEmpty());
}

void TestAdapterOffer::noKeepsThePortAsItIs() {
    Devices devices({"ttyUSB0"});
    QTemporaryDir folder;
    IniSettingsStore store(folder.path());
    {
        ManFormFixture f(store, devices.source());
        // The index of "&No".
        f.prompts.questionAnswers = {1};
        start(f);
        QCOMPARE(f.prompts.questions.size(), 1);
        QVERIFY(f.action("mnuCommSetupPort1")->isChecked());
    }
    // The fallback "none" shows that no device was written for Com2 at all.
    QCOMPARE(store.read(AppName, "Communications", "Com2", "none"), QStringLiteral("none"));
    // The answer is kept: the next run is no first run.
    QCOMPARE(store.read(AppName, "Communications", "Port", "none"), QStringLiteral("1"));
    ManFormFixture later(store, devices.source());
    start(later);
    QVERIFY(later.prompts.questions.isEmpty());
}

QTEST_MAIN(TestAdapterOffer)
#include "tst_adapter_offer.moc"
