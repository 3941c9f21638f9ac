// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_settings_store.h"
#include "port_menu.h"
#include "shown_text.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The Port submenu: its four Com items, and the devices present listed under them.
class TestPortMenu : public QObject {
    Q_OBJECT

    // Remembers every value written, in order; refuses them when told to.
    struct RecordingStore : MemorySettingsStore {
        QStringList writes;
        QString refusal;
        bool write(const QString &application, const QString &section, const QString &name,
                   const QString &text) override {
            writes << section + u'/' + name + u'=' + text;
            return refusal.isEmpty() &&
                   MemorySettingsStore::write(application, section, name, text);
        }
        QString errorString() const override { return refusal; }
    };

    struct Fixture {
        QTemporaryDir dir;
        RecordingStore store;
        QList<FoundPort> present;
        QMenu menu;
        QList<QAction *> comItems;
        std::unique_ptr<PortMenu> ports;

        Fixture() {
            QDir(dir.path()).mkpath("by-id");
            for (const char *name : {"ttyUSB0", "ttyACM0"}) {
                QFile node(dir.filePath(name));
                node.open(QIODevice::WriteOnly);
            }
            QFile::link(dir.filePath("ttyUSB0"), dir.filePath("by-id/usb-FTDI_FT232R-if00-port0"));
            for (const char *caption : {"Com&1", "Com&2", "Com&3", "Com&4"}) {
                comItems << menu.addAction(QLatin1String(caption));
                comItems.last()->setCheckable(true);
            }
            comItems[1]->setChecked(true);
            present = {{dir.filePath("ttyUSB0"), "FTDI USB Serial"}, {dir.filePath("ttyACM0"), ""}};
            ports = std::make_unique<PortMenu>(
                &menu, comItems, store,
                PortSource{[this] { return present; }, dir.filePath("by-id")}, nullptr);
        }
        QStringList captions() const {
            QStringList texts;
            for (QAction *item : menu.actions())
                texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
            return texts;
        }
        void open() { QMetaObject::invokeMethod(&menu, "aboutToShow"); }
    };

private slots:
    void devicesAreListedAfreshEachTimeTheMenuOpens();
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
    QCOMPARE(f.captions(), (QStringList{"Com&1", "Com&2", "Com&3", "Com&4", "-", "ttyACM0"}));
    QVERIFY(f.store.writes.isEmpty());
}

void TestPortMenu::choosingADevicePointsTheCheckedPortAtItsStableName() {
    Fixture f;
    QSignalSpy assigned(f.ports.get(), &PortMenu::assigned);
    f.open();
    f.ports->deviceItems().first()->trigger();
    const QString stable = f.dir.filePath("by-id/usb-FTDI_FT232R-if00-port0");
    QCOMPARE(f.store.writes, QStringList{"Communications/Com2=" + stable});
    QCOMPARE(assigned.size(), 1);
    QCOMPARE(assigned[0][0].toString(),
             QStringLiteral("Com2 now opens FTDI USB Serial (ttyUSB0), %1.").arg(stable));
    // The check mark stays where it was: the port is the same, its device changed.
    QVERIFY(f.comItems[1]->isChecked());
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
    QCOMPARE(assigned[0][0].toString(), f.store.refusal);
    QCOMPARE(f.comItems[1]->statusTip(), QStringLiteral("Com2: /dev/ttyS1, not found now"));
}

void TestPortMenu::hoveringAComItemNamesItsDevice() {
    Fixture f;
    f.store.write(AppName, "Communications", "Com1", f.dir.filePath("ttyACM0"));
    QSignalSpy hints(f.ports.get(), &PortMenu::hint);
    f.open();
    f.comItems[0]->hover();
    f.comItems[3]->hover();
    QCOMPARE(hints.size(), 2);
    QCOMPARE(hints[0][0].toString(),
             QStringLiteral("Com1: ttyACM0, %1").arg(f.dir.filePath("ttyACM0")));
    QCOMPARE(hints[1][0].toString(), QStringLiteral("Com4: /dev/ttyS3, not found now"));
    QCOMPARE(textAsShown(f.comItems[0]->toolTip()), hints[0][0].toString());
}

// Descriptions come from the USB device itself, links from the user: the
// hints and tooltips show them as they are.
void TestPortMenu::deviceNamesShowLiterally_data() {
    QTest::addColumn<QString>("name");
    for (const QString &name : htmlLookingNames())
        QTest::addRow("%s", qPrintable(name)) << name;
}

void TestPortMenu::deviceNamesShowLiterally() {
    QFETCH(QString, name);
    Fixture f;
    f.present = {{f.dir.filePath("ttyACM0"), name}};
    f.store.write(AppName, "Communications", "Com2", f.dir.filePath("ttyACM0"));
    f.open();
    const QString caption = name + QStringLiteral(" (ttyACM0)");
    QAction *device = f.ports->deviceItems().first();
    QCOMPARE(device->statusTip(), "Let the checked port open " + f.dir.filePath("ttyACM0"));
    QCOMPARE(f.comItems[1]->statusTip(),
             QStringLiteral("Com2: %1, %2").arg(caption, f.dir.filePath("ttyACM0")));
    for (QAction *item : {device, f.comItems[1]})
        QCOMPARE(textAsShown(item->toolTip()), item->statusTip());
}

QTEST_MAIN(TestPortMenu)
#include "tst_port_menu.moc"
