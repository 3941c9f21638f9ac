// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_settings_store.h"
#include "port_menu.h"
#include "shown_text.h"
#include "side_note_menu.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>

// Drives a PortMenu over a temporary folder of plain files and links, a device list that a test
// can change between openings, and a store that logs what is written. A test prepares list and
// store, sends aboutToShow so that the menu reads them, then triggers or hovers items and compares
// captions, notes, tips, signals and stored values. The fixture starts with Com2 checked, so a
// device chosen from the menu goes to Com2. FoundPort is registered as a metatype here because the
// table of devices passes lists of it through test columns.
Q_DECLARE_METATYPE(FoundPort)

// The Port submenu: its four Com items, and the devices present listed under them.
class TestPortMenu : public QObject {
    Q_OBJECT

    // Remembers every value written, in order; refuses them when told to.
    struct RecordingStore : MemorySettingsStore {
        QStringList writes;
        // Both switch and message: while empty, writes succeed; any text makes them fail with that
        // text as the error.
        QString refusal;
        bool write(const QString &application, const QString &section, const QString &name,
                   const QString &text) override {
            // Logged before the refusal is looked at, so a refused attempt appears in the list
            // too.
            writes << section + u'/' + name + u'=' + text;
            // A refusal stops before the base class, so the old value stays in the store and later
            // reads still return it.
            return refusal.isEmpty() &&
                   MemorySettingsStore::write(application, section, name, text);
        }
        QString errorString() const override { return refusal; }
    };

    // The Port submenu, telling what the style is given to draw for an item.
    struct DrawnMenu : SideNoteMenu {
        // initStyleOption is protected in QMenu, so only a subclass can hand out its result.
        QStyleOptionMenuItem drawn(QAction *item) const {
            QStyleOptionMenuItem option;
            initStyleOption(&option, item);
            return option;
        }
    };

    // The order of the members matters: they are destroyed last to first, so the PortMenu goes
    // before the menu, the items, the store and the list it was given. The device source captures
    // this, so a Fixture must stay where it was built.
    struct Fixture {
        QTemporaryDir dir;
        RecordingStore store;
        QList<FoundPort> present;
        DrawnMenu menu;
        QList<QAction *> comItems;
        std::unique_ptr<PortMenu> ports;

        Fixture() {
            QDir(dir.path()).mkpath("by-id");
            for (const char *name : {"ttyUSB0", "ttyACM0"}) {
                // Opening for writing is what creates the file; an empty ordinary file is enough
                // for a device node here.
                QFile node(dir.filePath(name));
                node.open(QIODevice::WriteOnly);
            }
            // Only ttyUSB0 gets a stable name. ttyACM0 has none, so the fixture holds one device
            // of each sort.
            QFile::link(dir.filePath("ttyUSB0"), dir.filePath("by-id/usb-FTDI_FT232R-if00-port0"));
            for (const char *caption : {"Com&1", "Com&2", "Com&3", "Com&4"})
                comItems << menu.addAction(QLatin1String(caption));
            // The second device has no description, so its caption is the bare "ttyACM0" while the
            // first reads "FTDI USB Serial (ttyUSB0)".
            present = {{dir.filePath("ttyUSB0"), "FTDI USB Serial"}, {dir.filePath("ttyACM0"), ""}};
            // The source is a function that returns the list as it is when called, which lets a
            // test plug and unplug devices by editing present.
            ports = std::make_unique<PortMenu>(&menu, comItems, store,
                                               PortSource{[this] { return present; },
                                                          dir.filePath("by-id"),
                                                          dir.filePath("by-path")},
                                               nullptr);
            // Checks Com2 without triggering it. The tests that choose a device count on this
            // slot.
            comItems[1]->setChecked(true);
        }
        // "caption | note" of each device listed.
        QStringList devicesShown() const {
            // A device without a note still gets the separator, so it reads "ttyS0 | " with a
            // trailing space.
            QStringList shown;
            for (QAction *item : ports->deviceItems())
                shown << item->text() + " | " + menu.note(item);
            return shown;
        }
        // Shows separators as "-", so a missing or doubled separator changes the list.
        QStringList captions() const {
            QStringList texts;
            for (QAction *item : menu.actions())
                texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
            return texts;
        }
        // Raises the menu's signal by name, which runs what is connected to it without popping up
        // a window.
        void open() { QMetaObject::invokeMethod(&menu, "aboutToShow"); }
    };

    // Device nodes and links for a row of the table: "ttyUSB0" is a node,
    // "by-id/name=ttyUSB0" a link to one.
    static void makeNodes(const QTemporaryDir &dir, const QStringList &nodes,
                          const QStringList &links) {
        // mkpath also succeeds if the folder is already there. The fixture itself makes only
        // by-id.
        QDir(dir.path()).mkpath("by-path");
        for (const QString &name : nodes) {
            QFile node(dir.filePath(name));
            QVERIFY(node.open(QIODevice::WriteOnly));
        }
        // Splits at "=": "by-id/name=ttyUSB0" makes a link by-id/name that points to ttyUSB0.
        // QFile::link takes the target first. Neither part may hold an "=" of its own.
        for (const QString &link : links)
            QVERIFY(QFile::link(dir.filePath(link.section(u'=', 1)),
                                dir.filePath(link.section(u'=', 0, 0))));
    }

private slots:
    void devicesAreListedAfreshEachTimeTheMenuOpens();
    void devicesAreToldApart_data();
    void devicesAreToldApart();
    void comItemsAreOneOfFourChoices();
    void notesFitBesideTheirCaptions();
    void choosingADevicePointsTheCheckedPortAtItsStableName();
    void aChoiceTheStoreCannotKeepSaysWhy();
    void hoveringAComItemNamesItsDevice();
    void deviceNamesShowLiterally_data();
    void deviceNamesShowLiterally();
};

void TestPortMenu::devicesAreListedAfreshEachTimeTheMenuOpens() {
    Fixture f;
    f.open();
    QCOMPARE(f.captions(), (QStringList{"Com&1", "Com&2", "Com&3", "Com&4", "-",
                                        "FTDI USB Serial (ttyUSB0)", "ttyACM0"}));
    f.present.removeFirst(); // the adapter is unplugged
    f.open();
    // One separator after two openings: the earlier device list has been replaced, not added to.
    QCOMPARE(f.captions(), (QStringList{"Com&1", "Com&2", "Com&3", "Com&4", "-", "ttyACM0"}));
    // Opening the menu only reads; a port is stored when a device is chosen.
    QVERIFY(f.store.writes.isEmpty());
}

void TestPortMenu::choosingADevicePointsTheCheckedPortAtItsStableName() {
    Fixture f;
    QSignalSpy assigned(f.ports.get(), &PortMenu::assigned);
    f.open();
    f.ports->deviceItems().first()->trigger();
    const QString stable = f.dir.filePath("by-id/usb-FTDI_FT232R-if00-port0");
    // The link is stored rather than ttyUSB0, since the number of a USB node can change when
    // adapters are plugged in again.
    QCOMPARE(f.store.writes, QStringList{"Communications/Com2=" + stable});
    QCOMPARE(assigned.size(), 1);
    QCOMPARE(assigned[0][0].toString(),
             QStringLiteral("Com2 now opens FTDI USB Serial (ttyUSB0), %1.").arg(stable));
    // The check mark stays where it was: the port is the same, its device changed.
    QVERIFY(f.comItems[1]->isChecked());
    // The tip follows the choice at once, without the menu being opened again.
    QCOMPARE(f.comItems[1]->statusTip(),
             QStringLiteral("Com2: FTDI USB Serial (ttyUSB0), %1").arg(stable));
}

void TestPortMenu::aChoiceTheStoreCannotKeepSaysWhy() {
    Fixture f;
    f.store.refusal = QStringLiteral("Cannot save QXLink.conf: No space left on device.");
    QSignalSpy assigned(f.ports.get(), &PortMenu::assigned);
    f.open();
    f.ports->deviceItems().last()->trigger();
    QCOMPARE(assigned.size(), 1);
    // The same signal reports success and failure; here it carries the store's own error text.
    QCOMPARE(assigned[0][0].toString(), f.store.refusal);
    // Nothing was ever stored for Com2, so it still stands for /dev/ttyS1. A refused choice must
    // not show as if it had been made.
    QCOMPARE(f.comItems[1]->statusTip(), QStringLiteral("Com2: /dev/ttyS1, not found now"));
}

void TestPortMenu::hoveringAComItemNamesItsDevice() {
    Fixture f;
    // Written before the menu opens, because opening is when the items take up what is stored.
    f.store.write(AppName, "Communications", "Com1", f.dir.filePath("ttyACM0"));
    QSignalSpy hints(f.ports.get(), &PortMenu::hint);
    f.open();
    f.comItems[0]->hover();
    f.comItems[3]->hover();
    QCOMPARE(hints.size(), 2);
    QCOMPARE(hints[0][0].toString(),
             QStringLiteral("Com1: ttyACM0, %1").arg(f.dir.filePath("ttyACM0")));
    // Com4 has nothing stored and falls back to /dev/ttyS3: the built-in ports count from 0, the
    // Com items from 1.
    QCOMPARE(hints[1][0].toString(), QStringLiteral("Com4: /dev/ttyS3, not found now"));
    // A tooltip may be rendered as rich text, so what is compared is the text a reader would see,
    // not the raw string.
    QCOMPARE(textAsShown(f.comItems[0]->toolTip()), hints[0][0].toString());
}

// Descriptions come from the USB device itself, links from the user: the
// hints and tooltips show them as they are.
void TestPortMenu::deviceNamesShowLiterally_data() {
    QTest::addColumn<QString>("name");
    // The name is passed as an argument to "%s", so a percent sign in it cannot act as a format.
    for (const QString &name : htmlLookingNames())
        QTest::addRow("%s", qPrintable(name)) << name;
}

void TestPortMenu::deviceNamesShowLiterally() {
    QFETCH(QString, name);
    Fixture f;
    // The awkward name is the description of ttyACM0, which has no link, so the path shown is that
    // of the node itself.
    f.present = {{f.dir.filePath("ttyACM0"), name}};
    f.store.write(AppName, "Communications", "Com2", f.dir.filePath("ttyACM0"));
    f.open();
    const QString caption = name + QStringLiteral(" (ttyACM0)");
    QAction *device = f.ports->deviceItems().first();
    QCOMPARE(device->statusTip(), "Let the checked port open " + f.dir.filePath("ttyACM0"));
    QCOMPARE(f.comItems[1]->statusTip(),
             QStringLiteral("Com2: %1, %2").arg(caption, f.dir.filePath("ttyACM0")));
    // Both the device item and the Com item must show the name in the tooltip just as it stands in
    // the status tip.
    for (QAction *item : {device, f.comItems[1]})
        QCOMPARE(textAsShown(item->toolTip()), item->statusTip());
}

// Each row: the devices present (names in the fixture's folder) with their
// links, and what Com2 opens; what the menu shows of them.
void TestPortMenu::devicesAreToldApart_data() {
    QTest::addColumn<QStringList>("links");      // "by-id/name=ttyUSB1"
    QTest::addColumn<QList<FoundPort>>("found"); // what the system reports
    QTest::addColumn<QString>("com2");
    QTest::addColumn<QStringList>("shown"); // "caption | note" of each device
    QTest::addColumn<QStringList>("paths"); // what choosing each gives Com2
    QTest::addColumn<QString>("com2Note");

    // The fields are device, description, maker and serial number. Device holds a bare file name
    // here; the test puts the folder before it.
    const FoundPort ftdi{"ttyUSB1", "FT232R USB UART", "FTDI", "A50285BI"};
    const FoundPort ch340{"ttyUSB1", "USB2.0-Serial", "1a86", ""};
    const QString ftdiId = "by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    const QString ch340Id = "by-id/usb-1a86_USB2.0-Serial-if00-port0";
    const QString socket1 = "by-path/pci-0000:00:14.0-usb-0:1:1.0-port0";
    const QString socket2 = "by-path/pci-0000:00:14.0-usb-0:2:1.0-port0";

    // Both a by-id and a by-path link lead to the device, and by-id wins. The device's caption
    // gives maker and serial number, while the note beside Com2 has only description and node.
    QTest::newRow("adapter with a serial number")
        << QStringList{ftdiId + "=ttyUSB1", socket1 + "=ttyUSB1"} << QList{ftdi} << ftdiId
        << QStringList{"FTDI FT232R USB UART, serial A50285BI (ttyUSB1) | "
                       "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"}
        << QStringList{ftdiId} << QString("FT232R USB UART — ttyUSB1");
    // Com2 holds the plain node here and is still matched to its adapter. Choosing that adapter
    // replaces the node with the by-id link.
    QTest::newRow("adapter without a serial number")
        << QStringList{ch340Id + "=ttyUSB1", socket1 + "=ttyUSB1"} << QList{ch340} << "ttyUSB1"
        << QStringList{"1a86 USB2.0-Serial (ttyUSB1) | usb-1a86_USB2.0-Serial-if00-port0"}
        << QStringList{ch340Id} << QString("USB2.0-Serial — ttyUSB1");
    FoundPort ftdi2 = ftdi;
    ftdi2.device = "ttyUSB2";
    ftdi2.serialNumber = "B2";
    const QString ftdi2Id = "by-id/usb-FTDI_FT232R_USB_UART_B2-if00-port0";
    QTest::newRow("two identical adapters, told apart by their serial numbers")
        << QStringList{ftdiId + "=ttyUSB1", ftdi2Id + "=ttyUSB2"} << QList{ftdi, ftdi2} << "ttyUSB2"
        << QStringList{"FTDI FT232R USB UART, serial A50285BI (ttyUSB1) | "
                       "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
                       "FTDI FT232R USB UART, serial B2 (ttyUSB2) | "
                       "usb-FTDI_FT232R_USB_UART_B2-if00-port0"}
        << QStringList{ftdiId, ftdi2Id} << QString("FT232R USB UART — ttyUSB2");
    // Both would be called by-id/usb-1a86_USB2.0-Serial-if00-port0: the last one plugged in
    // has it, and may be the other one tomorrow.
    FoundPort ch340b = ch340;
    ch340b.device = "ttyUSB2";
    // The by-id link leads to ttyUSB2, yet neither adapter may use it: both are offered by socket,
    // ttyUSB1 as socket 1 and ttyUSB2 as socket 2. A Com2 that already holds the by-id link is
    // still followed to ttyUSB2.
    QTest::newRow("two identical adapters without serial numbers, told apart by their sockets")
        << QStringList{ch340Id + "=ttyUSB2", socket1 + "=ttyUSB1", socket2 + "=ttyUSB2"}
        << QList{ch340, ch340b} << ch340Id
        << QStringList{"1a86 USB2.0-Serial (ttyUSB1) | pci-0000:00:14.0-usb-0:1:1.0-port0",
                       "1a86 USB2.0-Serial (ttyUSB2) | pci-0000:00:14.0-usb-0:2:1.0-port0"}
        << QStringList{socket1, socket2} << QString("USB2.0-Serial — ttyUSB2");
    // With no links at all the note is empty, and choosing the port stores the node itself.
    QTest::newRow("a port built into the machine")
        << QStringList{} << QList{FoundPort{"ttyS0", ""}} << "ttyS0" << QStringList{"ttyS0 | "}
        << QStringList{"ttyS0"} << QString("ttyS0");
    // The description already begins with "Arduino", so the caption must not read "Arduino Arduino
    // Uno".
    QTest::newRow("the maker named in the product")
        << QStringList{"by-id/usb-Arduino_Uno_7563-if00=ttyACM1"}
        << QList{FoundPort{"ttyACM1", "Arduino Uno", "Arduino", "7563"}} << "ttyACM1"
        << QStringList{"Arduino Uno, serial 7563 (ttyACM1) | usb-Arduino_Uno_7563-if00"}
        << QStringList{"by-id/usb-Arduino_Uno_7563-if00"} << QString("Arduino Uno — ttyACM1");
    QTest::newRow("no devices") << QStringList{} << QList<FoundPort>{} << "ttyUSB9" << QStringList{}
                                << QStringList{} << QString("ttyUSB9, not found");
    // The link exists but its target does not, as no node called "gone" is made. The note then
    // shows the link's name, not the target's.
    QTest::newRow("Com2's adapter unplugged")
        << QStringList{"by-id/usb-FTDI_gone-if00-port0=gone"} << QList<FoundPort>{}
        << "by-id/usb-FTDI_gone-if00-port0" << QStringList{} << QStringList{}
        << QString("usb-FTDI_gone-if00-port0, not found");
}

void TestPortMenu::devicesAreToldApart() {
    QFETCH(QStringList, links);
    QFETCH(QList<FoundPort>, found);
    QFETCH(QString, com2);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, paths);
    QFETCH(QString, com2Note);
    Fixture f;
    makeNodes(f.dir, {"ttyUSB1", "ttyUSB2", "ttyACM1", "ttyS0"}, links);
    // The rows hold names relative to a folder whose path is known only once the fixture exists,
    // so they are completed here.
    for (FoundPort &port : found)
        port.device = f.dir.filePath(port.device);
    f.present = found;
    f.store.write(AppName, "Communications", "Com2", f.dir.filePath(com2));
    f.open();

    QCOMPARE(f.devicesShown(), shown);
    QCOMPARE(f.menu.note(f.comItems[1]), com2Note);
    // Beside the captions only: the items' own texts and names stay the ports'.
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(&f.menu);
    QVERIFY(menu);
    for (int i = 0; i < f.comItems.size(); ++i) {
        QCOMPARE(f.comItems[i]->text(), QStringLiteral("Com&%1").arg(i + 1));
        // The accessible name drops the mnemonic's ampersand and must not take in the note:
        // "Com2", never "Com2" with its device behind it.
        QCOMPARE(menu->child(i)->text(QAccessible::Name), QStringLiteral("Com%1").arg(i + 1));
        QCOMPARE(f.comItems[i]->isChecked(), i == 1);
    }
    // Every choice overwrites Com2, so the store is read back after each trigger and not once at
    // the end.
    for (int i = 0; i < f.ports->deviceItems().size(); ++i) {
        f.ports->deviceItems()[i]->trigger();
        QCOMPARE(f.store.read(AppName, "Communications", "Com2", {}), f.dir.filePath(paths[i]));
    }
}

void TestPortMenu::comItemsAreOneOfFourChoices() {
    Fixture f;
    for (QAction *item : f.comItems)
        QCOMPARE(f.menu.drawn(item).checkType, QStyleOptionMenuItem::Exclusive); // radio marks
    // Collects all checked items instead of the first, so none or two checked would fail the
    // comparisons as well.
    const auto checked = [&f] {
        QStringList names;
        for (QAction *item : f.comItems)
            if (item->isChecked())
                names << item->text();
        return names;
    };
    f.comItems[2]->trigger();
    QCOMPARE(checked(), QStringList{"Com&3"});
    f.comItems[2]->trigger(); // the chosen one again: still chosen
    QCOMPARE(checked(), QStringList{"Com&3"});
    // Set from code rather than by a click: the others must be unchecked on this path too.
    f.comItems[0]->setChecked(true);
    QCOMPARE(checked(), QStringList{"Com&1"});
}

// The notes are drawn exactly as Qt draws the same items with the notes as
// their shortcuts: in the shortcut column, nothing cut short.
void TestPortMenu::notesFitBesideTheirCaptions() {
    Fixture f;
    const QString longName =
        "usb-Future_Technology_Devices_International_FT232R_A50285BI-if00-port0";
    // Gives ttyACM0 a by-id name much longer than its caption, so a column measured too narrow
    // would cut it.
    QVERIFY(QFile::link(f.dir.filePath("ttyACM0"), f.dir.filePath("by-id/" + longName)));
    f.store.write(AppName, "Communications", "Com1", f.dir.filePath("ttyACM0"));
    f.open();
    QCOMPARE(f.menu.note(f.ports->deviceItems().last()), longName);

    // The yardstick: a plain QMenu puts whatever follows a tab in an item's text into its shortcut
    // column.
    QMenu shortcuts;
    // An action group is exclusive by default, which gives the twins the same radio marks as the
    // Com items.
    QActionGroup ports(&shortcuts);
    int noted = 0;
    for (QAction *item : f.menu.actions()) {
        if (item->isSeparator()) {
            shortcuts.addSeparator();
            continue;
        }
        const QString note = f.menu.note(item);
        // The note reaches the style behind a tab in the option's text, while the item's own text
        // stays without it.
        QCOMPARE(f.menu.drawn(item).text.section(u'\t', 1), note);
        QAction *twin =
            shortcuts.addAction(note.isEmpty() ? item->text() : item->text() + u'\t' + note);
        twin->setCheckable(item->isCheckable());
        twin->setChecked(item->isChecked());
        if (item->actionGroup())
            ports.addAction(twin);
        noted += note.isEmpty() ? 0 : 1;
    }
    QCOMPARE(noted, 6); // four ports and the two devices
    // Equal size hints mean that the notes were counted into the width just as shortcuts are.
    QCOMPARE(f.menu.sizeHint(), shortcuts.sizeHint());
    for (QMenu *menu : {static_cast<QMenu *>(&f.menu), &shortcuts})
        menu->resize(menu->sizeHint());
    // Compares the two menus pixel by pixel, after each has been resized to its own hint.
    QVERIFY(f.menu.grab().toImage() == shortcuts.grab().toImage());
}

QTEST_MAIN(TestPortMenu)
#include "tst_port_menu.moc"
