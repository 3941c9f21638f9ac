// SPDX-License-Identifier: GPL-3.0-or-later
// The records store's pure parts: settings snapshots as the dialogs show them
// and their diff, CSV export, and the [Records] Database setting.
#include "memory_settings_store.h"
#include "records_csv.h"
#include "records_location.h"
#include "settings_snapshot.h"
#include "setup_codec.h"
#include "setup_fixture.h"
#include "wire_forms.h"

#include <QTest>

namespace {
// An independent RFC 4180 reader: quoted fields, doubled quotes, CRLF rows.
QList<QStringList> readCsv(const QString &text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << std::exchange(field, {});
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << std::exchange(field, {});
            rows << std::exchange(row, {});
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}
} // namespace

class TestRecordsFormats : public QObject {
    Q_OBJECT
private slots:
    void snapshotListsEachSettingOnce() {
        QStringList keys;
        for (const ShownSetting &setting : settingsBlockFields(handMadeBlock()))
            keys << setting.key;
        QCOMPARE(keys, (QStringList{"LowGas",    "HighGas",     "AutoLog",  "LogInterval",
                                    "TWA",       "TWAInterval", "Dilution", "MaxHold",
                                    "PeakAlarm", "StelAlarm",   "Average",  "RecorderRange",
                                    "BackLight", "Speaker",     "EditMode", "PPMMode",
                                    "European",  "LampEV",      "InstID",   "UserID",
                                    "DLFormat",  "RFIndex"}));
    }

    // A byte that changes anywhere in the block shows as a change of exactly
    // one setting: no byte is left out, none counted twice. A separator byte
    // belongs to its text's setting and changes only its wire form.
    void everyByteOfTheBlockBelongsToOneSetting() {
        const QByteArray before = handMadeBlock();
        const QList<int> separators{7, 16, 25, 34, 44, 53, 62, 71, 92, 102, 108};
        for (int i = 0; i < before.size(); ++i) {
            QByteArray after = before;
            after[i] = char(after[i] ^ 0x40);
            QStringList changed;
            bool shownDiffers = false;
            for (const SettingsFieldChange &change : diffSettingsBlocks(before, after)) {
                if (change.differs)
                    changed << change.key;
                shownDiffers |= change.valueDiffers;
            }
            QVERIFY2(changed.size() == 1,
                     qPrintable(QStringLiteral("byte %1: %2").arg(i).arg(changed.join(u','))));
            if (separators.contains(i))
                QVERIFY2(!shownDiffers, qPrintable(QStringLiteral("byte %1").arg(i)));
        }
    }

    void snapshotOfAnyOtherSizeHasNoFields() {
        QVERIFY(settingsBlockFields(handMadeBlock().chopped(1)).isEmpty());
        QVERIFY(settingsBlockFields(handMadeRecord()).isEmpty());
        QVERIFY(diffSettingsBlocks(handMadeBlock(), QByteArray()).isEmpty());
    }

    // "1:30 " and "01:00" both last 60 seconds, and the dialog shows both as
    // 01:00: a change of the wire form only.
    void diffTellsShownChangesFromWireOnlyOnes() {
        SetupRecord record = decodeSetupRecord(handMadeRecord());
        setSetupText(record, SetupText::LogInterval, "01:00");
        const QByteArray before = encodeSettingsBlock(record);
        setSetupText(record, SetupText::LogInterval, "1:30");
        record.Speaker = 0;
        QStringList changed;
        for (const SettingsFieldChange &change :
             diffSettingsBlocks(before, encodeSettingsBlock(record)))
            if (change.differs)
                changed << QStringLiteral("%1 %2 -> %3 %4")
                               .arg(change.key, change.before, change.after)
                               .arg(change.valueDiffers ? "shown" : "wire only");
        QCOMPARE(changed,
                 (QStringList{"LogInterval 01:00 -> 01:00 wire only", "Speaker Off -> On shown"}));
    }

    void csvFollowsRfc4180() {
        RecordEvent block;
        block.id = QUuid::createUuid();
        block.at = QDateTime(QDate(2026, 12, 15), QTime(8, 1, 2, 345), Qt::UTC);
        block.osUser = QStringLiteral("o'brien");
        block.instrumentId = "QX,740\"A";
        block.userId = "TECH00042";
        block.port = QStringLiteral("Com2");
        block.baud = 9600;
        block.kind = EventKind::SettingsRetrieved;
        block.payload = handMadeBlock();
        RecordEvent log = block;
        log.id = QUuid::createUuid();
        log.kind = EventKind::LogDownloaded;
        log.payload = "1,  12:00, \"0012\"\r\n2,  12:01, 0013\n";
        log.recordCount = 2;
        RecordEvent file = block;
        file.id = QUuid::createUuid();
        file.kind = EventKind::SettingsFileSaved;
        file.payload.clear();
        file.path = QStringLiteral("/home/tech/site \"B\", line 2.740");
        RecordEvent clock = block;
        clock.id = QUuid::createUuid();
        clock.kind = EventKind::ClockSet;
        clock.payload.clear();
        clock.clockSent = "090514240927";
        clock.clockRead = "0924271050";

        const QByteArray csv = eventsToCsv({block, log, file, clock});
        QVERIFY(csv.endsWith("\r\n"));
        QVERIFY(!csv.contains("\r\r"));
        const QList<QStringList> rows = readCsv(QString::fromUtf8(csv));
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0], (QStringList{"id", "time_utc", "event", "os_user", "instrument_id",
                                       "user_id", "port", "speed", "record_count", "path",
                                       "clock_sent", "clock_read", "payload"}));
        for (const QStringList &row : rows)
            QCOMPARE(row.size(), 13);
        QCOMPARE(rows[1], (QStringList{block.id.toString(QUuid::WithoutBraces),
                                       "2026-12-15T08:01:02.345Z", "settings_retrieved", "o'brien",
                                       "QX,740\"A", "TECH00042", "Com2", "9600", "", "", "", "",
                                       QString::fromLatin1(handMadeBlock().toHex().toUpper())}));
        QCOMPARE(rows[2][2], QStringLiteral("log_downloaded"));
        QCOMPARE(rows[2][8], QStringLiteral("2"));
        QCOMPARE(rows[2][12], QString::fromLatin1(log.payload));
        QCOMPARE(rows[3][9], file.path);
        QCOMPARE(rows[4][10], QStringLiteral("090514240927"));
        QCOMPARE(rows[4][11], QStringLiteral("0924271050"));
    }

    // Settings the driver gets, each option quoted as libpq reads a value back.
    void databaseSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("options");
        const QString timeout = QStringLiteral("connect_timeout='5'");
        QTest::newRow("server") << "postgresql://tech@db.lab:5433/qxlink"
                                << "db.lab" << 5433 << "tech"
                                << "qxlink" << timeout;
        QTest::newRow("default port, short scheme") << " postgres://tech@db.lab/qxlink "
                                                    << "db.lab" << 5432 << "tech"
                                                    << "qxlink" << timeout;
        QTest::newRow("socket folder")
            << "postgresql://tech@/qxlink?host=%2Fvar%2Frun%2Fpostgresql&port=5444"
            << "/var/run/postgresql" << 5444 << "tech"
            << "qxlink" << timeout;
        QTest::newRow("socket folder with a blank and a quote")
            << "postgresql://tech@/qxlink?host=/run/team%20pg/o'brien"
            << "/run/team pg/o'brien" << 5432 << "tech"
            << "qxlink" << timeout;
        QTest::newRow("every other allowed option, in order")
            << "postgresql://tech@db.lab/qxlink?sslmode=verify-full&sslrootcert=/etc/team%20ca.pem"
               "&sslcert=/home/t/c.pem&sslkey=/home/t/c.key&sslcrl=/etc/crl.pem"
               "&application_name=bench%202&connect_timeout=12&target_session_attrs=read-write"
            << "db.lab" << 5432 << "tech"
            << "qxlink"
            << "sslmode='verify-full';sslrootcert='/etc/team ca.pem';sslcert='/home/t/c.pem';"
               "sslkey='/home/t/c.key';sslcrl='/etc/crl.pem';application_name='bench 2';"
               "connect_timeout='12';target_session_attrs='read-write'";
        QTest::newRow("quotes and backslashes escaped")
            << "postgresql://tech@db.lab/qxlink?application_name=O'Brien%5C's%20'bench"
            << "db.lab" << 5432 << "tech"
            << "qxlink" << timeout + R"(;application_name='O\'Brien\\\'s \'bench')";
        QTest::newRow("user and database the driver quotes itself")
            << "postgresql://o'brien%20lab@db.lab/site%20'B'"
            << "db.lab" << 5432 << "o'brien lab"
            << "site 'B'" << timeout;
    }
    void databaseSetting() {
        QFETCH(QString, setting);
        MemorySettingsStore store;
        store.write("qxlink", "RECORDS", "database", setting);
        const RecordsLocation location = recordsLocation(store, "/data/QXLink");
        QCOMPARE(int(location.kind), int(RecordsLocation::Kind::PostgreSQL));
        QTEST(location.host, "host");
        QTEST(location.port, "port");
        QTEST(location.user, "user");
        QTEST(location.database, "database");
        QTEST(location.connectOptions, "options");
        QCOMPARE(location.queuePath, QStringLiteral("/data/QXLink/records-queue.jsonl"));
    }

    void unsetSettingMeansTheLocalFile() {
        MemorySettingsStore store;
        const RecordsLocation location = recordsLocation(store, "/data/QXLink");
        QCOMPARE(int(location.kind), int(RecordsLocation::Kind::SQLite));
        QCOMPARE(location.sqlitePath, QStringLiteral("/data/QXLink/records.sqlite"));
        QCOMPARE(location.queuePath, QStringLiteral("/data/QXLink/records-queue.jsonl"));
    }

    // A password, or a user or database other than the URL's own, in any
    // disguise; and whatever else the driver is not to be given.
    void refusedSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("problem"); // a part of the reason given
        const QString base = QStringLiteral("postgresql://tech@db.lab/qxlink");
        const QString password = QStringLiteral("password");
        QTest::newRow("password in the URL")
            << "postgresql://tech:secret@db.lab/qxlink" << password;
        QTest::newRow("password option") << base + "?password=secret" << password;
        QTest::newRow("password option, other case") << base + "?PassWord=secret" << password;
        QTest::newRow("password option, encoded name") << base + "?pass%77ord=secret" << password;
        QTest::newRow("key password option") << base + "?sslpassword=secret" << password;
        QTest::newRow("password inside a value") << base + "?application_name=x%20password=secret"
                                                 << "application_name";
        QTest::newRow("password inside a value, encoded")
            << base + "?application_name=x%20password%3Dsecret"
            << "application_name";
        QTest::newRow("quote that tries to end the value")
            << base + "?application_name=x'%20password='secret"
            << "application_name";
        QTest::newRow("database inside a value") << base + "?application_name=x%20dbname=postgres"
                                                 << "application_name";
        QTest::newRow("option after the driver's separator")
            << base + "?application_name=x;dbname=postgres"
            << "application_name";
        QTest::newRow("option after a new line") << base + "?application_name=x%0Adbname=postgres"
                                                 << "application_name";
        QTest::newRow("database option") << base + "?dbname=postgres"
                                         << "dbname";
        QTest::newRow("user option") << base + "?user=postgres"
                                     << "user";
        QTest::newRow("database in the user part")
            << "postgresql://tech%20dbname%3Dpostgres@db.lab/qxlink"
            << "user";
        QTest::newRow("user in the database part")
            << "postgresql://tech@db.lab/qxlink%20user%3Dpostgres"
            << "database";
        QTest::newRow("service file") << base + "?service=team"
                                      << "service";
        QTest::newRow("password file") << base + "?passfile=/tmp/pw"
                                       << "passfile";
        QTest::newRow("server options") << base + "?options=-c%20role%3Dadmin"
                                        << "options";
        QTest::newRow("option given twice") << base + "?application_name=a&application_name=b"
                                            << "application_name";
        QTest::newRow("host given twice") << base + "?host=/run/a&host=/run/b"
                                          << "host";
        QTest::newRow("port not a number") << base + "?port=5432x"
                                           << "port";
        QTest::newRow("no database") << "postgresql://tech@db.lab"
                                     << "database";
        QTest::newRow("other database") << "mysql://tech@db.lab/qxlink"
                                        << "postgresql://";
        QTest::newRow("not a URL") << "postgresql://tech@db lab:x/qxlink"
                                   << "URL";
    }
    void refusedSetting() {
        QFETCH(QString, setting);
        QFETCH(QString, problem);
        MemorySettingsStore store;
        store.write("QXLink", "Records", "Database", setting);
        const RecordsLocation location = recordsLocation(store, "/data/QXLink");
        QCOMPARE(int(location.kind), int(RecordsLocation::Kind::Invalid));
        QVERIFY2(location.problem.contains(problem, Qt::CaseInsensitive),
                 qPrintable(location.problem));
        QVERIFY(!location.describe().contains(u"secret"));
        QVERIFY(location.connectOptions.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecordsFormats)
#include "tst_records_formats.moc"
