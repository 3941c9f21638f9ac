// SPDX-License-Identifier: GPL-3.0-or-later
// What the History window's tables say: each kind of event, times in the
// PC's own zone (Berlin's here), and compared settings as the dialogs show
// them.
#include "history_rows.h"
#include "setup_codec.h"
#include "setup_fixture.h"
#include "wire_forms.h"

#include <QTest>

#include <ctime>

namespace {
// One setting changed from the hand-made record, as the comparison lists it.
struct SettingEdit {
    const char *tag;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*edit)(SetupRecord &);
    // Not the window's column order: the mark comes last here, and the older wire form is left
    // out.
    QStringList row; // setting, older, newer, newer wire form, mark
};

// Each edit must touch exactly one setting, as the test expects a single changed row. The last
// entry alters no text: "0123" stays on both sides and just the byte after it differs, which has a
// mark of its own.
const SettingEdit SettingEdits[] = {
    {"identifier, in the mask's upper case",
     [](SetupRecord &r) { setSetupText(r, SetupText::UserID, "ab12"); },
     {"User ID", "TECH00042", "AB12_____", "\"ab12     \" | AA", "changed"}},
    {"number with decimals",
     [](SetupRecord &r) { setSetupText(r, SetupText::Dilution, "10.75"); },
     {"Dilution Ratio (##.##)", "02.50", "10.75", "\"10.75\" | FF | 41 2C 00 00 = 10.75",
      "changed"}},
    // "1:30 " lasts 60 seconds, which the dialog shows as 01:00.
    {"interval",
     [](SetupRecord &r) { setSetupText(r, SetupText::LogInterval, "1:30"); },
     {"Auto Log Interval (mm:ss)", "10:15", "01:00", "\"1:30 \" | A5 | 42 70 00 00 = 60",
      "changed"}},
    {"hours and minutes",
     [](SetupRecord &r) { setSetupText(r, SetupText::TWAInterval, "0:5"); },
     {"TWA Interval (h:mm)", "8:00", "0:05", "\"0:5 \" | A6 | 40 A0 00 00 = 5", "changed"}},
    {"alarm level",
     [](SetupRecord &r) { setSetupText(r, SetupText::PeakAlarm, "50"); },
     {"Peak Alarm", "0123", "0050", "\"50  \" | A1 | 42 48 00 00 = 50", "changed"}},
    {"span gas in ppm",
     [](SetupRecord &r) { setSetupText(r, SetupText::LowGas, "0075"); },
     {"Low span gas ppm", "0050", "0075", "\"0075\" | A7 | 42 96 00 00 = 75", "changed"}},
    {"flag", [](SetupRecord &r) { r.AutoLog = 0; }, {"Auto Log", "On", "Off", "00", "changed"}},
    // Speaker and Live Zero are "On" when their byte is 0.
    {"inverted flag",
     [](SetupRecord &r) { r.Speaker = 0; },
     {"Speaker", "Off", "On", "00", "changed"}},
    {"choice",
     [](SetupRecord &r) { r.DLFormat = 0; },
     {"Download Format", "Data Base (Comma separated)", "Standard (Space separated)", "00",
      "changed"}},
    {"lamp energy in eV",
     [](SetupRecord &r) { r.LampEV = 0; },
     {"Lamp eV", "10.6", "11.8", "00", "changed"}},
    {"response factor index, which no dialog shows",
     [](SetupRecord &r) { r.RFIndex = 3; },
     {"Response factor index", "11", "3", "03", "changed"}},
    {"separator byte",
     [](SetupRecord &r) { r.PeakAlarmSep = 0; },
     {"Peak Alarm", "0123", "0123", "\"0123\" | 00 | 42 F6 00 00 = 123", "wire form changed"}},
};

// Seconds are left at zero, so the expected texts end in :00.
QDateTime utc(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}
} // namespace

class TestHistoryRows : public QObject {
    Q_OBJECT
private slots:
    // Must run before the first time is turned into text, or the expected CET and CEST would
    // depend on the machine's own zone.
    void initTestCase() {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void comparedSettingsReadAsTheDialogs_data() {
        QTest::addColumn<int>("edit");
        // Passes the index and not the entry, since a test column needs a type Qt's meta-type
        // system knows. A new entry in the table becomes a test row without further change.
        for (int i = 0; i < int(std::size(SettingEdits)); ++i)
            QTest::newRow(SettingEdits[i].tag) << i;
    }

    void comparedSettingsReadAsTheDialogs() {
        QFETCH(int, edit);
        const SettingEdit &setting = SettingEdits[edit];
        SetupRecord record = decodeSetupRecord(handMadeRecord());
        // Encoded before the edit, which alters the record in place; afterwards both blocks would
        // be the same.
        const QByteArray before = encodeSettingsBlock(record);
        setting.edit(record);
        const QList<SettingsFieldChange> all =
            diffSettingsBlocks(before, encodeSettingsBlock(record));
        // Without the filter the unchanged settings are listed too, which makes 22 whatever was
        // edited.
        QCOMPARE(listedChanges(all, false).size(), 22);
        const QList<SettingsFieldChange> changed = listedChanges(all, true);
        QCOMPARE(changed.size(), 1);
        const QStringList row = comparedRow(changed.first());
        QCOMPARE(row.size(), 6);
        // Picks the cells in the order SettingEdit keeps them: name, older, newer, newer wire
        // form, mark. Cell 4, the older wire form, is covered by the count of six alone.
        QCOMPARE((QStringList{row[0], row[2], row[3], row[5], row[1]}), setting.row);
    }

    // With the zone, the hour repeated when summer time ends reads twice
    // apart; the instrument list says the same as the timeline.
    void timesInThePCsOwnZone_data() {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("shown");
        QTest::newRow("winter") << utc(2026, 12, 15, 8, 3) << "2026-12-15 09:03:00 CET";
        QTest::newRow("summer") << utc(2026, 7, 1, 8, 0) << "2026-07-01 10:00:00 CEST";
        // Summer time ends at 01:00 UTC on this day. 00:30 UTC plus two hours and 01:30 UTC plus
        // one hour both read 02:30, and just the zone's name tells them apart.
        QTest::newRow("last summer hour") << utc(2026, 10, 25, 0, 30) << "2026-10-25 02:30:00 CEST";
        QTest::newRow("first winter hour") << utc(2026, 10, 25, 1, 30) << "2026-10-25 02:30:00 CET";
    }

    void timesInThePCsOwnZone() {
        QFETCH(QDateTime, at);
        QFETCH(QString, shown);
        RecordEvent event = newRecordEvent(EventKind::MemoryReset, SetupRecord(), "Com1", 2400);
        event.at = at;
        QCOMPARE(timelineRow(event).first(), shown);
        // The same moment goes through the other table's row, where the time is the second cell.
        QCOMPARE(instrumentRow({"QX740A01", at, 1}).at(1), shown);
    }

    void detailsSayWhatHappened_data() {
        // The event kind travels as an int and is cast back in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("clockSent");
        QTest::addColumn<QByteArray>("clockRead");
        QTest::addColumn<int>("records"); // -1: none known
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("details");
        const auto clock = int(EventKind::ClockSet);
        // The text sent runs second, minute, hour, day, month, year: 09 05 14 24 09 27 is 14:05:09
        // on 24 September 2027. The text read back runs month, day, year, hour, minute, so 09 24
        // 27 10 50 becomes 09/24/27 10:50.
        QTest::newRow("clock set and read back")
            << clock << QByteArray("090514240927") << QByteArray("0924271050") << -1 << QString()
            << "set to 2027-09-24 14:05:09, read back 09/24/27 10:50";
        // The year 99 belongs to this century and gives 2099. The empty reading is what turns the
        // second half into "not read back".
        QTest::newRow("clock not read back")
            << clock << QByteArray("590023311299") << QByteArray() << -1 << QString()
            << "set to 2099-12-31 23:00:59, not read back";
        // A damaged or foreign database: shown as stored, not taken apart.
        QTest::newRow("clock texts of another form")
            << clock << QByteArray("0905142409") << QByteArray("NOPE") << -1 << QString()
            << "set to 0905142409, read back NOPE";
        QTest::newRow("log with its count") << int(EventKind::LogDownloaded) << QByteArray()
                                            << QByteArray() << 30 << QString() << "30 records";
        // With no count the cell stays empty; it must not claim 0 records.
        QTest::newRow("log without a count") << int(EventKind::LogDownloaded) << QByteArray()
                                             << QByteArray() << -1 << QString() << "";
        QTest::newRow("memory reset") << int(EventKind::MemoryReset) << QByteArray() << QByteArray()
                                      << -1 << QString() << "Logging memory cleared";
        // For these three kinds the details are the file's path as it stands, and the row is named
        // after the kind.
        for (const EventKind kind : {EventKind::RFTableFileLoaded, EventKind::RFTableFileSaved,
                                     EventKind::SettingsFileSaved})
            QTest::addRow("%s", qPrintable(eventKindName(kind)))
                << int(kind) << QByteArray() << QByteArray() << -1 << "/home/tech/gases.RFT"
                << "/home/tech/gases.RFT";
    }

    void detailsSayWhatHappened() {
        QFETCH(int, kind);
        QFETCH(QByteArray, clockSent);
        QFETCH(QByteArray, clockRead);
        QFETCH(int, records);
        QFETCH(QString, path);
        QFETCH(QString, details);
        RecordEvent event = newRecordEvent(EventKind(kind), SetupRecord(), "Com1", 2400);
        event.clockSent = clockSent;
        event.clockRead = clockRead;
        // The count is assigned just for a real number. For -1 the event keeps what
        // newRecordEvent() gave it, so -1 never reaches the row as a count.
        if (records >= 0)
            event.recordCount = records;
        event.path = path;
        const QStringList row = timelineRow(event);
        // Seven cells, the details last; the index below depends on it.
        QCOMPARE(row.size(), 7);
        QCOMPARE(row[6], details);
    }
};

QTEST_MAIN(TestHistoryRows)
#include "tst_history_rows.moc"
