// SPDX-License-Identifier: GPL-3.0-or-later
// qxlink-cli end to end: the executable against qx740-sim on pseudo-terminals,
// each run in a throwaway home of its own (settings store, records store).
#include "cli_process.h"
#include "records_location.h"
#include "records_store.h"
#include "rf_table_codec.h"
#include "setup_fixture.h"
#include "sim_process.h"
#include "stored_events.h"
#include "trace_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>

namespace {
// Runs qxlink-cli against simulated meters and checks its exit status, what it prints, the bytes
// the meter then holds and the events in the records store. SimMeter gives the simulator a known
// block and table in a state folder, which the simulator rewrites when it receives a new block, so
// a test reads the meter's memory from files. A typical test starts a SimMeter, makes a CliHome,
// calls runCli with arguments from on() and compares. The last tests cut the examples out of the
// manual page and run them with sh. These constants are the exit statuses expected, where a higher
// number is a worse result in a chain.
const int Ok = 0, Differs = 1, Usage = 2, NoAnswer = 3, FileProblem = 4;

// A file that cannot be opened reads as empty, so a comparison with expected bytes fails instead
// of stopping the test program.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The hand-made block under another instrument ID (8 characters).
QByteArray blockOf(const QByteArray &instrumentId) {
    QByteArray block = handMadeBlock();
    // The ID fills the 8 bytes from offset 84. A shorter one is padded with blanks; a longer one
    // would make the block grow past its 113 bytes and shift what follows.
    block.replace(84, 8, instrumentId.leftJustified(8, ' '));
    return block;
}

// A table with a factor of its own in every entry, texts and values agreeing.
// Entry 0 is DEFAULT, as in every 740QX's table.
QByteArray handMadeTable() {
    RFTableArray table;
    for (int i = 0; i < RFEntryCount; ++i) {
        table[i].Name.assign(i == 0 ? QByteArray("DEFAULT") : "GAS" + QByteArray::number(i));
        // Entry i gets the factor 10 + i and a half: entry 0 has 10.50 and entry 19 has 29.50. As
        // no two are equal, a mixed-up order would show. responseFactors compares with these
        // numbers.
        setRFValue(table[i], QByteArray::number(10 + i) + ".50");
    }
    return encodeRFTable(table);
}

// The start of a text file chosen by mistake.
QByteArray textFile(int size) {
    // Eight copies come to more than the 460 bytes of the longest request; first() needs a size
    // that lies within the text.
    return QByteArray("# Network services, Internet style\n#\ntcpmux\t\t1/tcp\t\t\t# TCP port "
                      "service multiplexer\necho\t\t7/tcp\necho\t\t7/udp\n")
        .repeated(8)
        .first(size);
}

// qx740-sim holding `block` and a table, its state kept in a folder the test reads.
struct SimMeter {
    QTemporaryDir state;
    SimProcess sim;

    // Both files have to be there before the simulator starts, because it loads them at its start.
    // The && chain keeps it from starting on a folder that is only half filled.
    bool start(const QByteArray &block = handMadeBlock(), const QStringList &options = {}) {
        return writeFile(state.path() + QStringLiteral("/settings.bin"), block) &&
               writeFile(state.path() + QStringLiteral("/rftable.bin"), handMadeTable()) &&
               sim.start(QStringList{QStringLiteral("--state"), state.path()} + options);
    }
    QString device() const { return sim.devicePath(); }
    QByteArray settings() const {
        // Read anew at each call, so a test can hold the block from before a command against the
        // one after it.
        return fileBytes(state.path() + QStringLiteral("/settings.bin"));
    }
    QByteArray table() const { return fileBytes(state.path() + QStringLiteral("/rftable.bin")); }
};

// Puts the port in front, since it is a global option and comes before the command's own words.
QStringList on(const SimMeter &meter, const QStringList &command) {
    return QStringList{QStringLiteral("--port"), meter.device()} + command;
}

// Opens the store that the program wrote under `home`. The ID is padded to 8 characters, the width
// it has in the settings block.
QList<RecordEvent> recordedEvents(const CliHome &home, const QByteArray &instrumentId) {
    RecordsStore store(localRecordsLocation(home.recordsFolder()));
    return storedEvents(store, instrumentId.leftJustified(8, ' '));
}

QList<EventKind> kindsOf(const QList<RecordEvent> &events) {
    QList<EventKind> kinds;
    for (const RecordEvent &event : events)
        kinds.append(event.kind);
    return kinds;
}

// Looks a setting up by its shown name in the "fields" array of a settings document. A name that
// is not there gives an empty string, which then fails the caller's comparison.
QString fieldValue(const QJsonObject &document, const QString &name) {
    for (const QJsonValue &field : document.value(QStringLiteral("fields")).toArray())
        if (field[QStringLiteral("name")].toString() == name)
            return field[QStringLiteral("value")].toString();
    return {};
}
// The examples of qxlink-cli(1), each as the shell script it shows: groff's
// escapes undone, a quoted line's quotes taken off.
QStringList manPageExamples() {
    QFile page(QStringLiteral(QXLINK_CLI_MAN_PAGE));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The first cut keeps what follows the EXAMPLES heading, the second ends it at the next
    // section heading. Without the heading the result is empty, and so is the list of examples.
    const QString section = QString::fromUtf8(page.readAll())
                                .section(QStringLiteral("\n.SH EXAMPLES\n"), 1)
                                .section(QStringLiteral("\n.SH "), 0, 0);
    QStringList examples;
    QString script;
    // An example runs from .nf to .fi, and its script is made of the .B lines between them. Other
    // lines add nothing, so explanatory text on the page stays out of the script.
    for (const QString &line : section.split(u'\n')) {
        if (line == u".nf") {
            script.clear();
        } else if (line == u".fi") {
            examples.append(script);
        } else if (line.startsWith(QStringLiteral(".B "))) {
            QString shown = line.mid(3);
            // The size check keeps a line that is a single quote from being taken as both its
            // opening and its closing one.
            if (shown.size() > 1 && shown.startsWith(u'"') && shown.endsWith(u'"'))
                shown = shown.mid(1, shown.size() - 2);
            // The escape for a backslash is undone last. Done first, the page's "\e-" would become
            // "\-" and then lose its backslash to the hyphen rule.
            script += shown.replace(QStringLiteral("\\-"), QStringLiteral("-"))
                          .replace(QStringLiteral("\\(dq"), QStringLiteral("\""))
                          .replace(QStringLiteral("\\e"), QStringLiteral("\\")) +
                      u'\n';
        }
    }
    return examples;
}

// What tells each example of the page apart; each has a test of its own.
const QStringList ExampleKeys{
    QStringLiteral("settings diff fleet.740"),
    QStringLiteral("settings put --only"),
    QStringLiteral("+ memory clear --yes"),
    QStringLiteral("--keep-going"),
};

// Returns the first example that contains the key, so a key must not occur in an earlier example
// as well. An empty result means that the page no longer has it, which the callers check before
// going on.
QString manPageExample(const QString &key) {
    for (const QString &example : manPageExamples())
        if (example.contains(key))
            return example;
    return {};
}

// Runs `script` with sh in `home`'s folder, this build's qxlink-cli first on the PATH.
CliResult runScript(const CliHome &home, const QString &script) {
    QProcessEnvironment environment = home.environment();
    environment.insert(QStringLiteral("PATH"),
                       QFileInfo(QStringLiteral(QXLINK_CLI_PATH)).absolutePath() + u':' +
                           environment.value(QStringLiteral("PATH")));
    QProcess shell;
    shell.setProcessEnvironment(environment);
    // The examples name files without a folder, such as fleet.740 and log.txt; they are then found
    // and made in the throwaway home.
    shell.setWorkingDirectory(home.path());
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    CliResult result;
    // After a timeout the result keeps exit code -1. Leaving the function destroys the QProcess,
    // which kills a shell that is still running.
    if (!shell.waitForFinished(120000))
        return result;
    result.exitCode = shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
    result.out = shell.readAllStandardOutput();
    result.err = shell.readAllStandardError();
    return result;
}

// The meter's record under `instrumentId`, its Peak Alarm at `peakAlarm` (4 digits).
QByteArray fleetMeter(const QByteArray &instrumentId, int peakAlarm) {
    // The meter holds 113 bytes; what a settings file has after them is cut off here, and callers
    // that write a file add it again.
    QByteArray record = meterRecord().first(113);
    record.replace(84, 8, instrumentId.leftJustified(8, ' '));
    // The alarm is held twice, as four digits at offset 3 and as a float at offset 8. Both have to
    // be set, because the program refuses a file in which they disagree.
    record.replace(3, 4, QByteArray::number(peakAlarm).rightJustified(4, '0'));
    const float value = float(peakAlarm);
    quint32 bits = 0;
    // Copies the float's bits unchanged, where a cast would convert the number. 123 has the bits
    // 42F60000, and the loop below stores them as 42 F6 00 00 whatever the byte order of this
    // machine.
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) // big-endian, as the hand-made block holds it
        record[8 + i] = char(bits >> (24 - 8 * i));
    return record;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the test it is named after. The tests share no meter and no home: each builds what it needs,
// so they can run alone or in another order.
class TestCliE2e : public QObject {
    Q_OBJECT
private slots:
    // Reads the same settings twice, as text and as JSON, and then checks what the two runs left
    // in the records store.
    void settingsGet() {
        SimMeter meter;
        QVERIFY(meter.start());
        CliHome home;
        const QString saved = home.path() + QStringLiteral("/meter.740");
        const CliResult text = runCli(home, on(meter, {"settings", "get", "-o", saved}));
        QCOMPARE(text.exitCode, Ok);
        const QList<QByteArray> lines = text.out.split('\n');
        QVERIFY(lines.contains("Peak Alarm: 0123"));
        QVERIFY(lines.contains("Auto Log Interval (mm:ss): 10:15"));
        QVERIFY(lines.contains("Speaker: Off")); // 5: not 0, so off
        QVERIFY(lines.contains("Instrument ID: QX740A01"));
        QVERIFY(text.err.contains("Settings retrieved successfully."));
        // The file as the window's Save writes it: the record, its last byte the program's own.
        QCOMPARE(fileBytes(saved).first(113), handMadeBlock());
        // The file is one byte longer than the block of 113 that the meter sends.
        QCOMPARE(fileBytes(saved).size(), 114);

        const CliResult json = runCli(home, on(meter, {"--quiet", "--json", "settings", "get"}));
        QCOMPARE(json.exitCode, Ok);
        // The text run above put its success message on standard error; --quiet has to leave that
        // empty.
        QVERIFY(json.err.isEmpty());
        QCOMPARE(json.documents().size(), 1);
        const QJsonObject document = json.documents().constFirst();
        QCOMPARE(document[QStringLiteral("command")].toString(), QStringLiteral("settings get"));
        QCOMPARE(document[QStringLiteral("exit")].toInt(), Ok);
        QCOMPARE(document[QStringLiteral("fields")].toArray().size(), 22);
        QCOMPARE(fieldValue(document, QStringLiteral("STEL Alarm")), QStringLiteral("0045"));
        QCOMPARE(fieldValue(document, QStringLiteral("Lamp eV")), QStringLiteral("10.6"));

        const QList<RecordEvent> events = recordedEvents(home, "QX740A01");
        // The first run gives two events, the retrieval and the file it saved with -o; the JSON
        // run adds a retrieval without a file.
        QCOMPARE(kindsOf(events),
                 (QList<EventKind>{EventKind::SettingsRetrieved, EventKind::SettingsFileSaved,
                                   EventKind::SettingsRetrieved}));
        QCOMPARE(events[0].payload, handMadeBlock());
        QCOMPARE(events[0].port, meter.device());
        QCOMPARE(events[0].baud, 9600);
        QCOMPARE(events[1].path, saved);
    }

    // The named setting changes on the meter and nothing else does: the
    // simulator's own copy of the block, read byte for byte, differs from
    // before exactly at the setting's text and its wire value.
    void settingsPutOnly_data() {
        QTest::addColumn<QStringList>("changes");
        // Offsets have to be listed in rising order, since the test gathers the changed bytes from
        // the front of the block to its end and compares them with newBytes in one piece.
        QTest::addColumn<QList<int>>("changedBytes");
        QTest::addColumn<QByteArray>("newBytes");
        // The text "0060" goes to offsets 3 to 6 and the value 60 to offsets 8 to 11, as the
        // big-endian float 42 70 00 00. Offset 7 between them is not listed and must stay as it
        // was.
        QTest::newRow("alarm") << QStringList{"--only", "Peak Alarm=0060"}
                               << QList<int>{3, 4, 5, 6, 8, 9, 10, 11}
                               << QByteArray("0060") + QByteArray::fromHex("42700000");
        // The setting is named here as the record names it, without regard to case, and not by its
        // shown label. It is a single byte, where 0 means on.
        QTest::newRow("option, record name")
            << QStringList{"--only", "speaker=on"} << QList<int>{77} << QByteArray(1, '\0');
        // 01:30 is 90 seconds, the float 42 B4 00 00 at offsets 45 to 48 behind the text at 39 to
        // 43. The ID comes out in capitals and padded to 8, so "ab12" fills offsets 84 to 91.
        QTest::newRow("interval and ID")
            << QStringList{"--only", "LogInterval=01:30", "--only", "Instrument ID=ab12"}
            << QList<int>{39, 40, 41, 42, 43, 45, 46, 47, 48, 84, 85, 86, 87, 88, 89, 90, 91}
            << QByteArray("01:30") + QByteArray::fromHex("42b40000") + "AB12    ";
    }
    void settingsPutOnly() {
        QFETCH(QStringList, changes);
        QFETCH(QList<int>, changedBytes);
        QFETCH(QByteArray, newBytes);
        SimMeter meter;
        QVERIFY(meter.start());
        CliHome home;
        const CliResult put =
            runCli(home, on(meter, QStringList{"--json", "settings", "put"} + changes));
        QVERIFY2(put.exitCode == Ok, put.err.constData());
        const QByteArray before = handMadeBlock();
        const QByteArray after = meter.settings();
        QCOMPARE(after.size(), before.size());
        QByteArray changedNow;
        // Sorts the block's bytes in two: a listed offset is collected for the comparison below,
        // and another one has to equal the byte from before. A change in the wrong place is
        // reported with its offset.
        for (int i = 0; i < before.size(); ++i) {
            if (changedBytes.contains(i))
                changedNow += after[i];
            else
                QVERIFY2(after[i] == before[i], qPrintable(QStringLiteral("byte %1").arg(i)));
        }
        QCOMPARE(changedNow, newBytes);
        QVERIFY(!put.documents().constFirst()[QStringLiteral("changed")].toArray().isEmpty());
        // Read back through the program as well: every other setting as it was.
        const CliResult get = runCli(home, on(meter, {"--json", "settings", "get"}));
        const QJsonArray fields = get.documents().constFirst()[QStringLiteral("fields")].toArray();
        QCOMPARE(fields.size(), 22);
    }

    // Follows one settings file through its use: compared with a meter that agrees, compared with
    // one that does not, sent to the meter and compared again. Files that are too short or missing
    // come last, when the meter holds the standard, so that a block changed by them would show.
    void settingsFileAndDiff() {
        SimMeter meter;
        QVERIFY(meter.start(meterRecord().first(113)));
        CliHome home;
        // The same settings as the meter's: no difference.
        const QString same = home.path() + QStringLiteral("/same.740");
        QVERIFY(writeFile(same, meterRecord()));
        // Status 0 means no difference, so the file's extra last byte must not count as one.
        QCOMPARE(runCli(home, on(meter, {"settings", "diff", same})).exitCode, Ok);

        QByteArray standard = meterRecord();
        standard.replace(3, 4, "0200"); // Peak Alarm, and its value
        // 43 48 00 00 is 200 as a big-endian float. Left at 123, it would disagree with the text
        // "0200", and the later put would refuse the file.
        standard.replace(8, 4, QByteArray::fromHex("43480000"));
        standard.replace(84, 8, "FLEETSTD");
        const QString file = home.path() + QStringLiteral("/fleet.740");
        QVERIFY(writeFile(file, standard));
        const CliResult diff = runCli(home, on(meter, {"settings", "diff", file}));
        QCOMPARE(diff.exitCode, Differs);
        QCOMPARE(diff.out, QByteArray("Peak Alarm: meter 0123, file 0200\n"
                                      "Instrument ID: meter QX740A01, file FLEETSTD\n"));
        // Leaving the ID out removes one of the two differences. The alarm still differs, so the
        // status stays Differs and the list has one entry.
        const CliResult ignoring =
            runCli(home, on(meter, {"--json", "settings", "diff", file, "--ignore", "instid"}));
        QCOMPARE(ignoring.exitCode, Differs);
        const QJsonObject document = ignoring.documents().constFirst();
        QCOMPARE(document[QStringLiteral("differ")].toBool(), true);
        QCOMPARE(document[QStringLiteral("differences")].toArray().size(), 1);

        // The file goes to the meter as it is, and the meter then holds it.
        const CliResult put = runCli(home, on(meter, {"settings", "put", file}));
        QVERIFY2(put.exitCode == Ok, put.err.constData());
        // Compared with the simulator's own file, so it shows what arrived at the meter and not
        // what the program says it sent.
        QCOMPARE(meter.settings(), standard.first(113));
        QCOMPARE(runCli(home, on(meter, {"settings", "diff", file})).exitCode, Ok);

        // A file too short to be settings changes nothing on the meter.
        const QString shortFile = home.path() + QStringLiteral("/short.740");
        QVERIFY(writeFile(shortFile, standard.first(50)));
        for (const QString &command : {QStringLiteral("put"), QStringLiteral("diff")}) {
            const CliResult bad = runCli(home, on(meter, {"settings", command, shortFile}));
            QCOMPARE(bad.exitCode, FileProblem);
            QVERIFY2(bad.err.contains("could not be loaded"), bad.err.constData());
        }
        // A file that is not there ends with the same status as one that is too short.
        const CliResult missing = runCli(home, on(meter, {"settings", "put", "/nonexistent.740"}));
        QCOMPARE(missing.exitCode, FileProblem);
        QCOMPARE(meter.settings(), standard.first(113));
    }

    // A file unlike what QXLink or a 740QX writes never reaches the meter
    // unless forced: text chosen by mistake, or one flipped bit (a Peak Alarm
    // text of "0923" beside its value of 123). Each problem is named.
    void filesThatFailTheirChecks_data() {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QByteArray>("named");
        QByteArray flipped = meterRecord();
        // Offset 4 is the second digit of "0123". '1' is 31 in hexadecimal and '9' is 39, so they
        // differ in a single bit, and the text becomes "0923" while the value stays 123.
        flipped[4] = '9';
        // 200 bytes are enough for a settings file, and the 460 of the last row are exactly a
        // table. These files are therefore refused for what they hold and not for their length.
        QTest::newRow("text as settings")
            << QStringList{"settings", "put"} << textFile(200)
            << QByteArray("Instrument ID: holds characters its dialog does not take");
        QTest::newRow("flipped bit in settings")
            << QStringList{"settings", "put"} << flipped
            << QByteArray("Peak Alarm: its text and its value disagree");
        QTest::newRow("text as an RF table") << QStringList{"rf", "put"} << textFile(460)
                                             << QByteArray("the first entry is always DEFAULT");
    }
    // Tries each file twice, without and with --force. The first try must name the problem,
    // mention --force and leave the meter's block alone; the second names the problem again but
    // sends the file.
    void filesThatFailTheirChecks() {
        QFETCH(QStringList, command);
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, named);
        SimMeter meter;
        QVERIFY(meter.start(meterRecord().first(113)));
        CliHome home;
        const QString file = home.path() + QStringLiteral("/chosen");
        QVERIFY(writeFile(file, contents));
        // Chooses the block that the command would change, and with it the file of the simulator
        // that is compared.
        const bool settings = command.first() == u"settings";
        const QByteArray before = settings ? meter.settings() : meter.table();

        const CliResult refused = runCli(home, on(meter, command + QStringList{file}));
        QCOMPARE(refused.exitCode, FileProblem);
        QVERIFY2(refused.err.contains(named), refused.err.constData());
        QVERIFY2(refused.err.contains("--force"), refused.err.constData());
        QCOMPARE(settings ? meter.settings() : meter.table(), before);

        const CliResult forced = runCli(home, on(meter, command + QStringList{"--force", file}));
        QVERIFY2(forced.err.contains(named), forced.err.constData());
        // The meter takes just its own block from the file: of the 200 bytes of text, the first
        // 113 arrive.
        QCOMPARE(settings ? meter.settings() : meter.table(), contents.first(settings ? 113 : 460));
    }

    // A meter that holds another value than it was sent: the change is an
    // error, naming what did not take. The simulator flips a bit of the
    // instrument ID in every block it sends, so the ID sent back differs.
    void settingNotTaken() {
        SimMeter meter;
        // The ID fills offsets 84 to 91, so byte 85 lies in it whether counted from 0 or from 1.
        // The program reads a flipped character and sends it back that way; the meter stores it
        // and flips it again when it is read back, so it returns as the former character and not
        // as the one transmitted.
        QVERIFY(meter.start(handMadeBlock(), {"--fault", "flip=85"}));
        CliHome home;
        const CliResult put =
            runCli(home, on(meter, {"--json", "settings", "put", "--only", "Peak Alarm=0070"}));
        QCOMPARE(put.exitCode, NoAnswer);
        QVERIFY2(put.err.contains("does not hold what was transmitted: Instrument ID."),
                 put.err.constData());
        // The alarm itself was taken, so the ID is the one entry in the list.
        QCOMPARE(put.documents().constFirst()[QStringLiteral("notTaken")].toArray(),
                 QJsonArray{QStringLiteral("Instrument ID")});
    }

    // Takes the RF table through a save, a put and a second get. In the records the first get
    // leaves two events, retrieved and saved; the put leaves three, as it loads the file,
    // transmits it and reads the table back; the last get leaves one. The file that is a byte
    // short leaves none.
    void responseFactors() {
        SimMeter meter;
        QVERIFY(meter.start());
        CliHome home;
        const QString saved = home.path() + QStringLiteral("/meter.RFT");
        const CliResult get = runCli(home, on(meter, {"rf", "get", "-o", saved}));
        QCOMPARE(get.exitCode, Ok);
        QCOMPARE(fileBytes(saved), handMadeTable());
        const QList<QByteArray> lines = get.out.split('\n');
        QCOMPARE(lines.value(0), QByteArray(" 0  DEFAULT       10.50"));
        QCOMPARE(lines.value(19), QByteArray("19  GAS19         29.50"));

        QByteArray changed = handMadeTable();
        // The 460 bytes are 20 entries of 23, so entry 1 begins at offset 23, and its name is the
        // first 12 bytes. The replacement has the same 12 bytes, padded with blanks, so that the
        // later entries keep their places.
        changed.replace(23, 12, "BENZENE     ");
        const QString file = home.path() + QStringLiteral("/new.RFT");
        QVERIFY(writeFile(file, changed));
        const CliResult put = runCli(home, on(meter, {"--json", "rf", "put", file}));
        QVERIFY2(put.exitCode == Ok, put.err.constData());
        QCOMPARE(meter.table(), changed);
        const CliResult json = runCli(home, on(meter, {"--json", "rf", "get"}));
        const QJsonArray entries =
            json.documents().constFirst()[QStringLiteral("entries")].toArray();
        QCOMPARE(entries.size(), 20);
        // JSON gives the name as the table holds it, with the blanks that fill it up to 12
        // characters.
        QCOMPARE(entries[1][QStringLiteral("name")].toString(), QStringLiteral("BENZENE     "));

        const QString shortFile = home.path() + QStringLiteral("/short.RFT");
        // One byte less than a table's 460.
        QVERIFY(writeFile(shortFile, changed.first(459)));
        QCOMPARE(runCli(home, on(meter, {"rf", "put", shortFile})).exitCode, FileProblem);
        QCOMPARE(meter.table(), changed);

        // Recorded under the meter's own ID, read for them.
        QCOMPARE(kindsOf(recordedEvents(home, "QX740A01")),
                 (QList<EventKind>{EventKind::RFTableRetrieved, EventKind::RFTableFileSaved,
                                   EventKind::RFTableFileLoaded, EventKind::RFTableTransmitted,
                                   EventKind::RFTableRetrieved, EventKind::RFTableRetrieved}));
    }

    // Sets the clock to a fixed time and follows it through the bytes sent, the clock read back
    // and the record kept of both.
    void clock() {
        SimMeter meter;
        QVERIFY(meter.start());
        CliHome home;
        const CliResult set =
            runCli(home, on(meter, {"--json", "clock", "set", "--to", "2027-09-24 14:05:09"}));
        QVERIFY2(set.exitCode == Ok, set.err.constData());
        const QJsonObject document = set.documents().constFirst();
        // The digits go out as second, minute, hour, day, month, year: 09 05 14 24 09 27 for
        // 14:05:09 on 24 September 2027.
        QCOMPARE(document[QStringLiteral("sent")].toString(), QStringLiteral("090514240927"));
        // The hand-made settings are European: day first.
        QCOMPARE(document[QStringLiteral("date")].toString(), QStringLiteral("24/09/27"));
        QCOMPARE(document[QStringLiteral("time")].toString(), QStringLiteral("14:05"));

        const CliResult get = runCli(home, on(meter, {"clock", "get"}));
        QCOMPARE(get.exitCode, Ok);
        // The last digit of the minute is left open, because the meter's clock runs on between the
        // two commands and may have passed 14:05.
        QVERIFY2(get.out.startsWith("Date: 24/09/27\nTime: 14:0"), get.out.constData());

        // Recorded under the meter's own ID, read for it.
        const QList<RecordEvent> events = recordedEvents(home, "QX740A01");
        // Setting the clock leaves one event; reading it leaves none.
        QCOMPARE(kindsOf(events), QList<EventKind>{EventKind::ClockSet});
        QCOMPARE(events[0].clockSent, QByteArray("090514240927"));
        // Read back, the order is another one: day, month, year, hour, minute, and no seconds.
        QCOMPARE(events[0].clockRead, QByteArray("2409271405"));
    }

    void memory() {
        SimMeter meter;
        QTemporaryDir folder;
        const QString heard = folder.path() + QStringLiteral("/heard");
        // --record has the simulator append each byte it receives to a file, so a test can prove
        // that a command sent nothing.
        QVERIFY(meter.start(handMadeBlock(), {"--log-records", "1000", "--record", heard}));
        CliHome home;
        const CliResult status = runCli(home, on(meter, {"--json", "memory", "status"}));
        QCOMPARE(status.exitCode, Ok);
        const QJsonObject document = status.documents().constFirst();
        // 4095 places less 1000 records leave 3095 free. That is 75.6 percent of 4095, shown as
        // 76.
        QCOMPARE(document[QStringLiteral("free")].toInt(), 3095);
        QCOMPARE(document[QStringLiteral("percent")].toInt(), 76);

        // Refused before the meter hears a byte.
        const QByteArray heardBefore = fileBytes(heard);
        // Clearing without --yes counts as wrong usage, and the unchanged file shows that the
        // refusal came before anything was sent.
        const CliResult refused = runCli(home, on(meter, {"memory", "clear"}));
        QCOMPARE(refused.exitCode, Usage);
        QVERIFY(refused.err.contains("give --yes"));
        QCOMPARE(fileBytes(heard), heardBefore);

        const CliResult clear = runCli(home, on(meter, {"memory", "clear", "--yes"}));
        QVERIFY2(clear.exitCode == Ok, clear.err.constData());
        QCOMPARE(clear.out, QByteArray("Memory space free: (100%), 4095 of 4095\n"));
        QCOMPARE(kindsOf(recordedEvents(home, "QX740A01")),
                 QList<EventKind>{EventKind::MemoryReset});
    }

    // Standard output that takes nothing (a full disk): the result is lost,
    // so the command fails and nothing after it runs: the meter's memory is
    // not cleared after a log that was not kept.
    void resultThatCannotBeWrittenStopsTheChain_data() {
        // One row prints plain text and the other a JSON document, as the failure must be noticed
        // for both kinds of output.
        QTest::addColumn<QStringList>("first");
        QTest::newRow("log text") << QStringList{"--quiet", "log", "download"};
        QTest::newRow("JSON document") << QStringList{"--json", "memory", "status"};
    }
    void resultThatCannotBeWrittenStopsTheChain() {
        QFETCH(QStringList, first);
        SimMeter meter;
        QTemporaryDir folder;
        const QString heard = folder.path() + QStringLiteral("/heard");
        QVERIFY(meter.start(handMadeBlock(), {"--log-records", "20", "--record", heard}));
        CliHome home;
        QProcess cli;
        cli.setProcessEnvironment(home.environment());
        // Writes to /dev/full fail as on a disk without space. runCli collects standard output
        // itself, so this test starts the program on its own to send the output there.
        cli.setStandardOutputFile(QStringLiteral("/dev/full"));
        cli.start(QStringLiteral(QXLINK_CLI_PATH),
                  on(meter, first + QStringList{"+", "memory", "clear", "--yes"}));
        QVERIFY(cli.waitForFinished(120000));
        const QByteArray err = cli.readAllStandardError();
        QCOMPARE(cli.exitCode(), FileProblem);
        QVERIFY2(err.contains("Standard output could not be written"), err.constData());
        // An 'M' among the bytes the meter received is the mark of a memory clear; the tests in
        // which a clear goes through look for the same letter.
        QVERIFY2(!fileBytes(heard).contains('M'), fileBytes(heard).constData());
    }

    // A meter that sends a few bytes more after every reply: each reply is
    // taken as its own bytes and the line is waited out before the next
    // command, so no reply runs into the next, whatever the timing.
    void repliesThatRunOnStayApart() {
        SimMeter meter;
        QVERIFY(meter.start(handMadeBlock(), {"--fault", "extra"}));
        CliHome home;
        const CliResult chain = runCli(
            home, on(meter, {"settings", "get", "+", "clock", "get", "+", "memory", "status"}));
        QVERIFY2(chain.exitCode == Ok, chain.err.constData());
        const QList<QByteArray> lines = chain.out.split('\n');
        QVERIFY(lines.contains("Peak Alarm: 0123"));
        // The clock as the meter sent it, not the rest of the reply before it.
        const QRegularExpression clock(QStringLiteral("^Date: \\d\\d/\\d\\d/\\d\\d\nTime: "
                                                      "\\d\\d:\\d\\d$"),
                                       QRegularExpression::MultilineOption);
        // The pattern spans two whole lines, with ^ and $ matching at line ends inside the output.
        // A byte left over from the settings reply would break the pairs of digits.
        QVERIFY2(clock.match(QString::fromLatin1(chain.out)).hasMatch(), chain.out.constData());
        QVERIFY2(chain.out.contains("Memory space free: "), chain.out.constData());
    }

    // The meter answers, but with a refusal. Each command turns that into a message of its own,
    // and the status is the same as for a meter that stays silent.
    void meterThatRefuses() {
        SimMeter meter;
        QVERIFY(meter.start(handMadeBlock(), {"--fault", "nope"}));
        CliHome home;
        const CliResult status = runCli(home, on(meter, {"memory", "status"}));
        QCOMPARE(status.exitCode, NoAnswer);
        QVERIFY2(status.err.contains("answered \"NOPE\""), status.err.constData());
        const CliResult clear = runCli(home, on(meter, {"--json", "memory", "clear", "--yes"}));
        QCOMPARE(clear.exitCode, NoAnswer);
        QCOMPARE(clear.documents().constFirst()[QStringLiteral("error")].toString(),
                 QStringLiteral("Memory NOT Reset!"));
        const CliResult set = runCli(home, on(meter, {"clock", "set"}));
        QCOMPARE(set.exitCode, NoAnswer);
        QVERIFY(set.err.contains("There was a problem while adjusting time."));
        // The two commands that failed to change the meter leave no event either.
        QVERIFY(recordedEvents(home, "QX740A01").isEmpty());
    }

    // Checks how a missing answer is told: in text mode standard output stays empty and the
    // message goes to standard error, while with --json a document still comes and carries both
    // the status and the error.
    void meterThatDoesNotAnswer() {
        SimMeter meter;
        QVERIFY(meter.start(handMadeBlock(), {"--fault", "silent"}));
        CliHome home;
        const CliResult text = runCli(home, on(meter, {"settings", "get"}));
        QCOMPARE(text.exitCode, NoAnswer);
        QVERIFY(text.out.isEmpty());
        QVERIFY2(text.err.contains(
                     "qxlink-cli: Cannot establish connection with 740QX, check connections."),
                 text.err.constData());
        const CliResult json = runCli(home, on(meter, {"--json", "clock", "get"}));
        QCOMPARE(json.exitCode, NoAnswer);
        const QJsonObject document = json.documents().constFirst();
        QCOMPARE(document[QStringLiteral("exit")].toInt(), NoAnswer);
        QVERIFY(document[QStringLiteral("error")].toString().startsWith(
            QStringLiteral("Cannot establish connection with 740QX")));

        // A device that does not exist gives the same status as a silent meter but another
        // message.
        const CliResult gone =
            runCli(home, {"--port", home.path() + QStringLiteral("/no-such-device"), "rf", "get"});
        QCOMPARE(gone.exitCode, NoAnswer);
        QVERIFY2(gone.err.contains(" ERROR = "), gone.err.constData());
    }

    // No meter is started, since these runs end before one is needed. The checks cover an unknown
    // command, a value out of range and the help text.
    void usageErrors() {
        CliHome home;
        const CliResult unknown = runCli(home, {"settings", "fetch"});
        QCOMPARE(unknown.exitCode, Usage);
        QVERIFY(unknown.err.contains("Try 'qxlink-cli --help'"));
        // 1000 is not one of the meter's rates. --json stands before the bad value, and the error
        // still comes as a document with its exit status.
        const CliResult json = runCli(home, {"--json", "--baud", "1000", "settings", "get"});
        QCOMPARE(json.exitCode, Usage);
        QCOMPARE(json.documents().constFirst()[QStringLiteral("exit")].toInt(), Usage);
        const CliResult help = runCli(home, {"settings", "put", "--help"});
        QCOMPARE(help.exitCode, Ok);
        QVERIFY(help.out.startsWith("Usage: qxlink-cli [global options] settings put"));
    }

    // The port and speed the window would use, from its settings store, which
    // stays byte for byte as it was.
    void portFromSettingsStore() {
        SimMeter meter;
        // A pseudo-terminal carries bytes at whatever rate is set, so without --only-baud a wrong
        // speed would go unnoticed. With it, the meter answers at 1200 and ignores the rest.
        QVERIFY(meter.start(handMadeBlock(), {"--baud", "1200", "--only-baud"}));
        CliHome home;
        // Port and Baud Rate count from 0: Port=2 means Com3, and Baud Rate=3 is the fourth rate
        // of 150, 300, 600 and 1200. The comment line at the top would be lost if the program
        // rewrote the file.
        const QByteArray store =
            "; hand-written\n[Communications]\nCom3=" + meter.device().toUtf8() +
            "\nPort=2\nBaud Rate=3\n";
        home.writeStore(store);
        QCOMPARE(runCli(home, {"settings", "get"}).exitCode, Ok);
        QCOMPARE(runCli(home, {"--com", "3", "--baud", "1200", "clock", "get"}).exitCode, Ok);
        // Options win over the store: 9600 replaces the stored speed here, and below --com 1
        // replaces the stored port. Neither reaches the meter.
        const CliResult wrongSpeed = runCli(home, {"--baud", "9600", "clock", "get"});
        QCOMPARE(wrongSpeed.exitCode, NoAnswer);
        const CliResult otherSlot = runCli(home, {"--com", "1", "clock", "get"});
        QCOMPARE(otherSlot.exitCode, NoAnswer);
        QCOMPARE(fileBytes(home.storeFile()), store);
        const QList<RecordEvent> events = recordedEvents(home, "QX740A01");
        // Of the four runs only the settings retrieval leaves an event: reading the clock is not
        // recorded, and two runs got no answer. The event names the slot, Com3, and not the device
        // behind it.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].port, QStringLiteral("Com3"));
        QCOMPARE(events[0].baud, 1200);
    }

    // Two runs at once on two meters, both writing one records store.
    void twoMetersOneStore() {
        SimMeter first, second;
        QVERIFY(first.start(blockOf("METER001")));
        QVERIFY(second.start(blockOf("METER002")));
        CliHome home;
        QProcess a, b;
        // Both programs are started before either is waited for, so that their writes to the store
        // can overlap.
        for (auto [process, meter] : {std::pair{&a, &first}, std::pair{&b, &second}}) {
            process->setProcessEnvironment(home.environment());
            process->start(QStringLiteral(QXLINK_CLI_PATH),
                           on(*meter, {"settings", "get", "+", "clock", "set", "+", "rf", "get",
                                       "+", "settings", "put", "--only", "Peak Alarm=0099"}));
        }
        QVERIFY(a.waitForFinished(120000));
        QVERIFY(b.waitForFinished(120000));
        QCOMPARE(a.exitCode(), Ok);
        QCOMPARE(b.exitCode(), Ok);
        // The put at the end of the chain accounts for the last three events: it reads the block,
        // transmits it with the new alarm and reads it back. Events of the other meter mixed in
        // here would break the order.
        const QList<EventKind> expected{
            EventKind::SettingsRetrieved,   EventKind::ClockSet,
            EventKind::RFTableRetrieved,    EventKind::SettingsRetrieved,
            EventKind::SettingsTransmitted, EventKind::SettingsRetrieved};
        QCOMPARE(kindsOf(recordedEvents(home, "METER001")), expected);
        QCOMPARE(kindsOf(recordedEvents(home, "METER002")), expected);

        const CliResult list = runCli(home, {"--json", "records", "list"});
        QCOMPARE(list.exitCode, Ok);
        const QJsonArray instruments =
            list.documents().constFirst()[QStringLiteral("instruments")].toArray();
        QCOMPARE(instruments.size(), 2);
        const CliResult events = runCli(home, {"records", "list", "--instrument", "METER002"});
        // One line an event, and no header line in this listing.
        QCOMPARE(events.out.count('\n'), 6);
        const QString csv = home.path() + QStringLiteral("/records.csv");
        QCOMPARE(runCli(home, {"records", "export", "-o", csv}).exitCode, Ok);
        const QList<QByteArray> rows = fileBytes(csv).split('\n');
        QCOMPARE(rows.size(), 1 + 12 + 1); // header, 12 events, the empty end
        QVERIFY(rows[0].startsWith("id,"));
        const CliResult one = runCli(home, {"records", "export", "--instrument", "METER001"});
        // The export does have a header, so one meter's six events make seven lines.
        QCOMPARE(one.out.count('\n'), 1 + 6);
    }

    // --trace: exactly the bytes the simulator received and sent; a trace
    // file that cannot be written is said once, and the run goes on.
    void wireTrace() {
        QTemporaryDir dir;
        const QString received = dir.filePath(QStringLiteral("received.bin"));
        SimMeter meter;
        QVERIFY(meter.start(handMadeBlock(), {"--record", received}));
        CliHome home;
        const QString trace = dir.filePath(QStringLiteral("trace.txt"));
        const CliResult run = runCli(home, on(meter, {"--trace", trace, "settings", "get"}));
        QVERIFY2(run.exitCode == Ok, run.err.constData());
        const TraceLines lines = TraceLines::read(trace);
        QVERIFY(lines.wellFormed);
        QCOMPARE(lines.header.value(2), "# device: " + meter.device().toUtf8());
        QCOMPARE(lines.header.value(3), QByteArray("# speed: 9600,n,8,1"));
        // ">" marks what the program sent and "<" what it received. The simulator's own recording
        // is the independent witness for the first of them.
        QCOMPARE(lines.bytes(">"), fileBytes(received));
        QCOMPARE(lines.bytes(">"), QByteArray("XS"));
        QCOMPARE(lines.bytes("<"), "OK" + handMadeBlock());
        // The trace has to be ended properly: the closing of the port and the final note are its
        // last two entries.
        QCOMPARE(lines.outline().mid(lines.outline().size() - 2),
                 (QList<QByteArray>{"close", "note trace stopped"}));

        // The folder does not exist, so the trace file cannot be made.
        const QString unwritable = dir.filePath(QStringLiteral("no/such/folder/trace.txt"));
        const CliResult untraced =
            runCli(home, on(meter, {"--trace", unwritable, "--json", "settings", "get"}));
        QCOMPARE(untraced.exitCode, Ok);
        QCOMPARE(untraced.err.count("No wire trace is recorded: " + unwritable.toUtf8()), 1);
        // The command itself succeeded, so its document must not carry an error because of the
        // trace.
        QVERIFY(!untraced.documents().constFirst().contains(QStringLiteral("error")));
    }

    void find() {
        SimMeter meter;
        // Answers at 2400 alone, so the search has to go through the rates as well as the devices.
        QVERIFY(meter.start(handMadeBlock(), {"--baud", "2400", "--only-baud"}));
        SimMeter silent;
        QVERIFY(silent.start(handMadeBlock(), {"--fault", "silent"}));
        CliHome home;
        // The silent meter comes first, so the search has to give it up and go on to the next
        // device.
        const CliResult found = runCli(home, {"find", silent.device(), meter.device()});
        QVERIFY2(found.exitCode == Ok, found.err.constData());
        QCOMPARE(found.out, meter.device().toUtf8() + " 2400\n");
        // With no other device to try, the search fails and the error names the device that was
        // searched.
        const CliResult none = runCli(home, {"--json", "find", silent.device()});
        QCOMPARE(none.exitCode, NoAnswer);
        QVERIFY(none.documents().constFirst()[QStringLiteral("error")].toString().contains(
            silent.device()));
    }
    // In a chain a difference is a finding: what follows still runs, and the
    // run ends with 1. Any other failure stops the chain unless --keep-going
    // is given, and the run ends with the worst status; memory clear never
    // follows a failure. FLEET stands for a file that differs from the
    // meter, MISSING for one that is not there.
    void chains_data() {
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<int>("exit");
        QTest::addColumn<bool>("clockRead");
        QTest::addColumn<bool>("memoryCleared");
        QTest::addColumn<QByteArray>("said"); // on standard error
        // The difference gives status 1 but does not count as a failure, so even the memory clear
        // at the end runs.
        QTest::newRow("a difference goes on")
            << QStringList{"settings", "diff", "FLEET",  "+",     "clock",
                           "get",      "+",    "memory", "clear", "--yes"}
            << Differs << true << true << QByteArray();
        QTest::newRow("a failure stops")
            << QStringList{"settings", "put", "MISSING", "+", "clock", "get"} << FileProblem
            << false << false << QByteArray();
        // A missing file gives 4 and the difference after it 1; the run ends with 4, the worse of
        // them, and not with the last.
        QTest::newRow("--keep-going past a failure and a difference")
            << QStringList{"--keep-going", "settings", "put", "MISSING", "+",  "settings",
                           "diff",         "FLEET",    "+",   "clock",   "get"}
            << FileProblem << true << false << QByteArray();
        QTest::newRow("--keep-going, a difference the worst")
            << QStringList{"--keep-going", "settings", "diff", "FLEET", "+", "clock", "get"}
            << Differs << true << false << QByteArray();
        // The clock is still read after the failure, but the clear is refused although --yes and
        // --keep-going are both given.
        QTest::newRow("--keep-going, no clearing after a failure")
            << QStringList{"--keep-going", "settings", "put",    "MISSING", "+",    "clock",
                           "get",          "+",        "memory", "clear",   "--yes"}
            << FileProblem << true << false
            << QByteArray("memory clear is not run: a command before it in this run failed.");
    }
    void chains() {
        QFETCH(QStringList, chain);
        QFETCH(QByteArray, said);
        SimMeter meter;
        QTemporaryDir folder;
        const QString heard = folder.filePath(QStringLiteral("heard"));
        // The meter and the file have the same ID and differ in the alarm, 123 against 200, so the
        // diff has something to find.
        QVERIFY(meter.start(fleetMeter("METER001", 123), {"--record", heard}));
        CliHome home;
        const QString fleet = home.path() + QStringLiteral("/fleet.740");
        QVERIFY(writeFile(fleet, fleetMeter("METER001", 200) + meterRecord().mid(113)));
        // The rows are written before the home folder exists, so its paths are filled in here.
        chain.replaceInStrings(QStringLiteral("FLEET"), fleet);
        chain.replaceInStrings(QStringLiteral("MISSING"), home.path() + QStringLiteral("/no.740"));
        const CliResult run = runCli(home, on(meter, chain));
        QTEST(run.exitCode, "exit");
        // A date that is the first thing printed has no newline before it; after the lines of a
        // diff it has one.
        QTEST(run.out.contains("\nDate: ") || run.out.startsWith("Date: "), "clockRead");
        QTEST(fileBytes(heard).contains('M'), "memoryCleared");
        QVERIFY2(run.err.contains(said), run.err.constData());
    }

    // Ctrl+C ends the run even with --keep-going: the person wants it over.
    void stopSignalEndsAChain() {
        // Stops a poll, which runs until it is told to end, and checks that the command after it
        // is not started.
        SimMeter meter;
        QVERIFY(meter.start());
        CliHome home;
        QProcess cli;
        cli.setProcessEnvironment(home.environment());
        cli.start(QStringLiteral(QXLINK_CLI_PATH),
                  on(meter, {"--keep-going", "poll", "--interval", "0.5", "+", "clock", "get"}));
        QByteArray out;
        QDeadlineTimer deadline(60000);
        // Waits for the header and one reading, so that the signal meets a poll already at work
        // and not a program still starting. The deadline ends the wait if nothing comes.
        while (out.count('\n') < 2 && !deadline.hasExpired()) { // the header and a reading
            cli.waitForReadyRead(100);
            out += cli.readAllStandardOutput();
        }
        QVERIFY2(out.count('\n') >= 2, out.constData());
        ::kill(pid_t(cli.processId()), SIGINT);
        QVERIFY(cli.waitForFinished(60000));
        // Takes in what was printed between the last read and the end; without it a date written
        // late would escape the check below.
        out += cli.readAllStandardOutput();
        // 130 is 128 plus 2, the number of SIGINT, as a shell reports a program ended by Ctrl+C.
        QCOMPARE(cli.exitCode(), 130);
        QVERIFY2(!out.contains("Date: "), out.constData());
    }

    // Every example of qxlink-cli(1) has its test below.
    void manPageExamplesAllTested() {
        const QStringList examples = manPageExamples();
        // An unreadable page or a renamed section gives an empty list, and the loop below would
        // then pass without checking anything.
        QVERIFY(!examples.isEmpty());
        for (const QString &example : examples)
            QVERIFY2(std::any_of(ExampleKeys.cbegin(), ExampleKeys.cend(),
                                 [&example](const QString &key) { return example.contains(key); }),
                     qPrintable(example));
    }

    // Every meter on the bench compared with the fleet's standard, and every
    // one's clock set: the one that differs too.
    void manPageFleetCheck() {
        QString example = manPageExample(ExampleKeys[0]);
        QVERIFY(!example.isEmpty());
        SimMeter matching, differing;
        QVERIFY(matching.start(fleetMeter("METER001", 123)));
        QVERIFY(differing.start(fleetMeter("METER002", 200)));
        CliHome home;
        // The standard has the first meter's alarm but an ID of its own, and the next line gives
        // it another text at offset 93. The example has to leave both out of the comparison, or
        // the first meter would differ too.
        QByteArray standard = fleetMeter("FLEETSTD", 123) + meterRecord().mid(113);
        standard.replace(93, 9, "FLEETUSER");
        QVERIFY(writeFile(home.path() + QStringLiteral("/fleet.740"), standard));
        // The example loops over a shell pattern for real adapters. Two device paths with a blank
        // between them take its place, and the loop visits them in that order.
        example.replace(QStringLiteral("/dev/serial/by-id/*"),
                        matching.device() + u' ' + differing.device());
        const CliResult loop = runScript(home, example);
        // A loop's status is that of its last command, so the meter that differs has to come
        // second.
        QCOMPARE(loop.exitCode, Differs); // the last meter's
        // The first meter agrees with the file, so nothing is printed before its date.
        QVERIFY2(loop.out.startsWith("Date: "), loop.out.constData());
        QVERIFY2(loop.out.contains("\nPeak Alarm: meter 0200, file 0123\nDate: "),
                 loop.out.constData());
        // A line with "ID: meter" would be a difference in an ID, which the example is meant to
        // ignore.
        QVERIFY2(!loop.out.contains("ID: meter"), loop.out.constData());
        for (const QByteArray &id : {QByteArray("METER001"), QByteArray("METER002")})
            QVERIFY2(kindsOf(recordedEvents(home, id)).contains(EventKind::ClockSet), id);
    }

    void manPagePeakAlarm() {
        const QString example = manPageExample(ExampleKeys[1]);
        QVERIFY(!example.isEmpty());
        SimMeter meter;
        QVERIFY(meter.start());
        CliHome home;
        // The example runs as it stands on the page, so the meter's port has to come from the
        // settings store. No slot is chosen there, and the program then uses Com1.
        home.writeStore("[Communications]\nCom1=" + meter.device().toUtf8() + "\n");
        const CliResult put = runScript(home, example);
        QVERIFY2(put.exitCode == Ok, put.err.constData());
        QByteArray expected = handMadeBlock();
        expected.replace(3, 4, "0100");
        // Offsets 8 to 11 are left out: they hold the alarm's value, which changes along with the
        // text, while `expected` still has the former one there.
        QCOMPARE(meter.settings().first(8), expected.first(8));
        QCOMPARE(meter.settings().mid(12), expected.mid(12));
    }

    void manPageLogThenClear() {
        const QString example = manPageExample(ExampleKeys[2]);
        QVERIFY(!example.isEmpty());
        SimMeter meter;
        QTemporaryDir folder;
        const QString heard = folder.filePath(QStringLiteral("heard"));
        QVERIFY(meter.start(handMadeBlock(), {"--log-records", "20", "--record", heard}));
        CliHome home;
        // replace() changes the string it is called on, so it works on a copy of the constant
        // example.
        const CliResult run = runScript(
            home, QString(example).replace(QStringLiteral("/dev/ttyUSB0"), meter.device()));
        QVERIFY2(run.exitCode == Ok, run.err.constData());
        QVERIFY(fileBytes(home.path() + QStringLiteral("/log.txt")).size() > 100);
        QVERIFY(fileBytes(home.path() + QStringLiteral("/log.pdf")).startsWith("%PDF"));
        // The clear is the last part of the chain, so the 'M' also shows that no command before it
        // failed.
        QVERIFY(fileBytes(heard).contains('M'));
    }

    // Each part saved even when another fails: here the settings file cannot
    // be made (a folder has its name), and the table and clock still come.
    void manPageKeepGoing() {
        // Runs the example twice in the same home, first with nothing in its way and then with one
        // file that cannot be written.
        const QString example = manPageExample(ExampleKeys[3]);
        QVERIFY(!example.isEmpty());
        SimMeter meter;
        QVERIFY(meter.start());
        CliHome home;
        const QString script =
            QString(example).replace(QStringLiteral("/dev/ttyUSB0"), meter.device());
        const CliResult whole = runScript(home, script);
        QVERIFY2(whole.exitCode == Ok, whole.err.constData());
        QCOMPARE(fileBytes(home.path() + QStringLiteral("/meter.740")).first(113), handMadeBlock());
        QCOMPARE(fileBytes(home.path() + QStringLiteral("/meter.RFT")), handMadeTable());
        QVERIFY(fileBytes(home.path() + QStringLiteral("/meter.txt")).contains("\nDate: "));

        // The folder made under the file's name is what makes the second save fail. The old table
        // file is removed as well, so that finding one afterwards proves that it was saved again.
        QVERIFY(QFile::remove(home.path() + QStringLiteral("/meter.740")));
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("meter.740")));
        QVERIFY(QFile::remove(home.path() + QStringLiteral("/meter.RFT")));
        const CliResult part = runScript(home, script);
        // The later commands succeed, but the failed save still decides the status of the run.
        QCOMPARE(part.exitCode, FileProblem);
        QCOMPARE(fileBytes(home.path() + QStringLiteral("/meter.RFT")), handMadeTable());
        QVERIFY(fileBytes(home.path() + QStringLiteral("/meter.txt")).contains("\nDate: "));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCliE2e)
#include "tst_cli_e2e.moc"
