// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_settings_store.h"
#include "man_form_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The port and speed choice kept in the INI settings store across runs.
class TestLineChoiceStore : public QObject {
    Q_OBJECT

    static QString checkedItem(const ManFormFixture &f, const QString &array, int items) {
        // Joins the texts of all checked items, numbered from 0, so two checked at once give
        // "Com&2 Com&3" and none gives an empty string. Either fails the comparison with a single
        // name.
        QString checked;
        for (int i = 0; i < items; ++i)
            if (f.action(array + QString::number(i))->isChecked())
                checked += f.action(array + QString::number(i))->text() + u' ';
        return checked.trimmed();
    }

    static void writeFile(const QString &path, const QByteArray &content) {
        // The file closes, and so is flushed, when this function ends, before the caller builds a
        // store on it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    void storedIndexChecksOneItem_data();
    void storedIndexChecksOneItem();
    void choiceSurvivesARestart();
    void choosingWritesTheExistingSpelling();
    void storeReadsNeverCreateAFile();
    void failedSaveShowsWhy();
};

void TestLineChoiceStore::storedIndexChecksOneItem_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("baud");

    // An empty QByteArray means that no file is written. The fallbacks are the second port, index
    // 1, and the first speed, index 0.
    QTest::newRow("no file") << QByteArray() << "Com&2"
                             << "&9600";
    QTest::newRow("as written") << QByteArray("[Communications]\nPort=2\nBaud%20Rate=6\n")
                                << "Com&3"
                                << "1&50";
    QTest::newRow("names in any case")
        << QByteArray("[COMMUNICATIONS]\nport=3\nbaud%20rate=3\n") << "Com&4"
        << "&1200";
    // 0 picks Com&1 while the fallback is Com&2, so this row tells a bad number from a missing
    // one.
    QTest::newRow("not a number counts as 0")
        << QByteArray("[Communications]\nPort=abc\n") << "Com&1"
        << "&9600";
    // 2.5 becomes 2, which is Com&3, and 0.5 becomes 0, which is &9600. Rounding halves up would
    // give 3 and 1 instead.
    QTest::newRow("halves round to even")
        << QByteArray("[Communications]\nPort=2.5\nBaud%20Rate=0.5\n") << "Com&3"
        << "&9600";
    // The port items run from 0 to 3, so 4 is one past the end and -1 is one before the start.
    QTest::newRow("outside the menu falls back")
        << QByteArray("[Communications]\nPort=4\nBaud%20Rate=-1\n") << "Com&2"
        << "&9600";
}

void TestLineChoiceStore::storedIndexChecksOneItem() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, port);
    QFETCH(QString, baud);
    QTemporaryDir folder;
    if (!ini.isEmpty())
        writeFile(folder.filePath("QXLink.conf"), ini);
    IniSettingsStore store(folder.path());
    // The file has to be in place by now: the window's checked items are compared straight after
    // it is built.
    ManFormFixture f(&store);
    QCOMPARE(checkedItem(f, "mnuCommSetupPort", 4), port);
    QCOMPARE(checkedItem(f, "mnuCommSetupBR", 7), baud);
}

void TestLineChoiceStore::choiceSurvivesARestart() {
    QTemporaryDir folder;
    IniSettingsStore store(folder.path());
    {
        // The block destroys the first window before the second one is built on the same store.
        ManFormFixture f(&store);
        f.action("mnuCommSetupPort2")->trigger();
        f.action("mnuCommSetupBR3")->trigger();
        f.action("mnuCommSetupBR3")->trigger(); // the checked item again: unchanged
        QCOMPARE(checkedItem(f, "mnuCommSetupBR", 7), QStringLiteral("&1200"));
    }
    // Read with other capitals than the next line uses, to show that names match in any case. The
    // "?" would come back if nothing had been stored.
    QCOMPARE(store.read("qxlink", "communications", "PORT", "?"), QStringLiteral("2"));
    QCOMPARE(store.read("QXLink", "Communications", "Baud Rate", "?"), QStringLiteral("3"));

    ManFormFixture restarted(&store);
    QCOMPARE(checkedItem(restarted, "mnuCommSetupPort", 4), QStringLiteral("Com&3"));
    QCOMPARE(checkedItem(restarted, "mnuCommSetupBR", 7), QStringLiteral("&1200"));
}

void TestLineChoiceStore::choosingWritesTheExistingSpelling() {
    QTemporaryDir folder;
    writeFile(folder.filePath("qxlink.conf"), "[communications]\nport=0\n");
    IniSettingsStore store(folder.path());
    ManFormFixture f(&store);
    f.action("mnuCommSetupPort3")->trigger();

    QFile file(folder.filePath("qxlink.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The old line must have changed in place, keeping its lower-case names. The two checks after
    // it rule out a second key spelled "Port" and a second file spelled "QXLink.conf".
    QVERIFY2(content.contains("[communications]\nport=3"), content.constData());
    QVERIFY(!content.contains("Port"));
    QVERIFY(!QFile::exists(folder.filePath("QXLink.conf")));
}

void TestLineChoiceStore::storeReadsNeverCreateAFile() {
    QTemporaryDir folder;
    IniSettingsStore store(folder.filePath("absent"));
    // The default comes back although even the folder is missing, and reading must not create it.
    QCOMPARE(store.read("QXLink", "Defaults", "MaxHold", "1"), QStringLiteral("1"));
    QVERIFY(!QFile::exists(folder.filePath("absent")));
}

void TestLineChoiceStore::failedSaveShowsWhy() {
    QTemporaryDir folder;
    // An ordinary file takes the folder's name, so no settings file can be made beneath it and the
    // system answers "Not a directory".
    writeFile(folder.filePath("QXLink"), "a file where the folder should be");
    IniSettingsStore store(folder.filePath("QXLink"));
    ManFormFixture f(&store);
    f.action("mnuCommSetupBR4")->trigger();
    // The choice stays checked for this run even though it could not be saved.
    QCOMPARE(checkedItem(f, "mnuCommSetupBR", 7), QStringLiteral("&600"));
    QCOMPARE(f.status(), QStringLiteral("Cannot save the settings to %1: Not a directory")
                             .arg(folder.filePath("QXLink/QXLink.conf")));
}

QTEST_MAIN(TestLineChoiceStore)
#include "tst_line_choice_store.moc"
