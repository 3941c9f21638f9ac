// SPDX-License-Identifier: GPL-3.0-or-later
#include "chosen_files.h"
#include "default_setup.h"
#include "memory_settings_store.h"
#include "recording_host.h"
#include "scripted_prompts.h"
#include "settings_files.h"
#include "setup_codec.h"
#include "setup_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// A failed check returns from this helper alone: the test is marked as failed, but its caller runs
// on. The file is closed when the helper ends, so the bytes are there for the next reader.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An unopenable file reads as empty, which then fails the comparison with a full record.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Built on an empty store, so no saved default can alter the starting record.
Setupdef withDefaults() {
    Setupdef defs;
    Fill_Default_Setup(MemorySettingsStore(), defs);
    return defs;
}

} // namespace

class TestSettingsFiles : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    // QtTest runs the test functions on one object, so the host, the prompts and the remembered
    // name would carry over from test to test if init() did not reset them.
    RecordingHost m_host;
    ScriptedPrompts m_prompts;
    // Handed to both loading and saving, which is how a name chosen in one dialog reaches the next
    // load dialog.
    QString m_lastFileName;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // The answers to the question a file that fails its checks gets, left to right.
    enum { LoadAnyway, DontLoad };

    // The hand-made records are no meter's (their switches hold 2 to 12):
    // the question they get is answered as `answer`.
    bool load(Setupdef &defs, const QString &chosen, int answer = LoadAnyway) {
        // Both scripts are replaced, not extended, so an answer left unused by one call can't be
        // taken by the next. An empty file name plays the part of a cancelled dialog.
        m_prompts.fileNames = {chosen};
        m_prompts.questionAnswers = {answer};
        return Load_Settings(m_prompts, m_host, defs, m_lastFileName);
    }
    void save(Setupdef &defs, const QString &chosen) {
        m_prompts.fileNames = {chosen};
        Save_Settings(m_prompts, m_host, defs, m_lastFileName);
    }

    // Exactly one warning naming the file; no status message.
    void verifyReportedProblemWith(const QString &file) {
        // The size check comes first because a failure returns here, before first() could be
        // called on an empty list.
        QCOMPARE(m_prompts.messages.size(), 1);
        QCOMPARE(m_prompts.messages.first().icon, UserPrompts::Icon::Warning);
        QCOMPARE(m_prompts.messages.first().buttons, UserPrompts::Buttons::Ok);
        QVERIFY2(m_prompts.messages.first().text.contains(file),
                 qPrintable(m_prompts.messages.first().text));
        QVERIFY(m_host.events.isEmpty());
    }

private slots:
    void init() {
        // Runs before each test function and data row. Replacing the pointer destroys the former
        // QTemporaryDir, which removes its folder, so files can't leak between rows.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_host = RecordingHost();
        m_prompts = ScriptedPrompts();
        m_lastFileName.clear();
    }

    void saveThenLoadRestoresEveryByte() {
        Setupdef saved;
        saved.Setup = decodeSetupRecord(handMadeRecord());
        save(saved, path("site.740"));
        // Comparing as hex makes a mismatch readable in the test log, as the record holds bytes
        // that don't print.
        QCOMPARE(readFile(path("site.740")).toHex(), handMadeRecord().toHex());
        QCOMPARE(m_host.events, QStringList{"status:File saved as " + path("site.740")});

        // Loading into a record of defaults, not the saved one, shows that the bytes came from the
        // file.
        Setupdef loaded = withDefaults();
        QVERIFY(load(loaded, path("site.740")));
        QCOMPARE(encodeSetupRecord(loaded.Setup).toHex(), handMadeRecord().toHex());
        QCOMPARE(m_host.statusLine, " " + path("site.740") + " loaded successfully.");
        QVERIFY(m_prompts.messages.isEmpty());
    }

    void dialogsAskAsTheMenuDoesAndRememberTheName() {
        Setupdef defs = withDefaults();
        writeFile(path("a.740"), handMadeRecord());
        QVERIFY(load(defs, path("a.740")));
        // Proved by the second open request below, which still proposes a.740 after this cancelled
        // call was made.
        QVERIFY(!load(defs, QString())); // cancelled: the name stays
        save(defs, path("b.740"));
        QVERIFY(load(defs, path("b.740")));

        QCOMPARE(m_prompts.openRequests.size(), 3);
        const UserPrompts::FileRequest &open = m_prompts.openRequests.first();
        QCOMPARE(open.title, QStringLiteral("Load 740QX settings"));
        QCOMPARE(open.defaultSuffix, QStringLiteral("740"));
        QCOMPARE(open.filter, QStringLiteral("740QX Settings|*.740|"));
        QVERIFY(open.mustExist);
        QCOMPARE(open.fileName, QString());
        // Saving updates the name as loading does: the third request proposes b.740, which had
        // only been saved at that moment.
        QCOMPARE(m_prompts.openRequests[1].fileName, path("a.740"));
        QCOMPARE(m_prompts.openRequests[2].fileName, path("b.740"));

        QCOMPARE(m_prompts.saveRequests.size(), 1);
        const UserPrompts::FileRequest &saveAs = m_prompts.saveRequests.first();
        QCOMPARE(saveAs.title, QStringLiteral("Save 740QX settings"));
        QCOMPARE(saveAs.defaultSuffix, QStringLiteral("740"));
        QCOMPARE(saveAs.filter, QStringLiteral("740QX Setup|*.740|"));
        QVERIFY(saveAs.confirmOverwrite);
        QVERIFY(saveAs.confirmCreate);
        // a.740 was remembered by then, so the empty name is a property of the save dialog and not
        // of a fresh start.
        QCOMPARE(saveAs.fileName, QString()); // no name proposed
    }

    void cancelledDialogsChangeNothing() {
        Setupdef defs = withDefaults();
        const QByteArray before = encodeSetupRecord(defs.Setup);
        QVERIFY(!load(defs, QString()));
        save(defs, QString());
        QCOMPARE(encodeSetupRecord(defs.Setup), before);
        QVERIFY(m_host.events.isEmpty());
        QVERIFY(m_prompts.messages.isEmpty());
        // A cancelled save must not leave even an empty file behind.
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }

    void loadTakesTheFirst114BytesOrJustTheBlock_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("dilutionControl");
        // The record is 114 bytes and the block 113, the difference being DilutionControl. The
        // longer file supplies that byte, 0x0C; the block can't, so the 0x77 planted by the test
        // has to survive.
        QTest::newRow("longer file") << handMadeRecord() + "TRAILING BYTES" << 0x0C;
        QTest::newRow("block only keeps DilutionControl") << handMadeBlock() << 0x77;
    }
    void loadTakesTheFirst114BytesOrJustTheBlock() {
        QFETCH(QByteArray, contents);
        QFETCH(int, dilutionControl);
        writeFile(path("long.740"), contents);
        Setupdef defs = withDefaults();
        defs.Setup.DilutionControl = 0x77;
        QVERIFY(load(defs, path("long.740")));

        SetupRecord expected = decodeSetupRecord(handMadeRecord());
        expected.DilutionControl = quint8(dilutionControl);
        QCOMPARE(encodeSetupRecord(defs.Setup).toHex(), encodeSetupRecord(expected).toHex());
    }

    void unusableFileIsRefusedAndChangesNothing_data() {
        QTest::addColumn<ChosenFile>("kind");
        QTest::addColumn<QByteArray>("contents");
        // One byte less than the block, the shortest content that loads.
        QTest::newRow("112 bytes") << ChosenFile::Bytes << handMadeBlock().first(112);
        QTest::newRow("empty") << ChosenFile::Bytes << QByteArray("");
        // Adds rows to the two columns above, so it has to come after them and fill both.
        addChosenFileRows(handMadeRecord());
    }
    void unusableFileIsRefusedAndChangesNothing() {
        QFETCH(ChosenFile, kind);
        QFETCH(QByteArray, contents);
        QString skip;
        const QString chosen = makeChosenFile(path("chosen.740"), kind, contents, skip);
        // Not every kind of file can be made on every system. The skip text is looked at before
        // the path, so such a row is skipped and not failed.
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY(!chosen.isEmpty());
        Setupdef defs = withDefaults();
        const QByteArray before = encodeSetupRecord(defs.Setup);

        // Starts as true so that the check below passes only if load() really ran and returned
        // false.
        bool loaded = true;
        const QString fault = loadFault(chosen, [&] { loaded = load(defs, chosen); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(!loaded);
        QCOMPARE(encodeSetupRecord(defs.Setup), before);
        verifyReportedProblemWith(chosen);
        // The ending matters to the user: it says the failed load left the settings alone, which
        // the byte comparison has just confirmed.
        QVERIFY(m_prompts.messages.first().text.endsWith(
            QStringLiteral(". The current settings are unchanged.")));
    }

    // A wrong file of enough bytes is asked about; loaded all the same, its
    // bytes become the settings as they stand.
    void binaryGarbageLoadsAsItStandsWhenTheUserSaysSo() {
        QByteArray garbage(300, '\0');
        // A fixed formula keeps failures repeatable. The cast wraps the values to a byte: 7, 158,
        // then 309 - 256 = 53, and so on.
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = char(i * 151 + 7);
        writeFile(path("garbage.740"), garbage);
        Setupdef defs = withDefaults();
        QVERIFY(load(defs, path("garbage.740"), LoadAnyway));
        QCOMPARE(m_prompts.questions.size(), 1);
        // 300 bytes are on disk but SetupRecordBytes of them count. They are stored unrepaired.
        QCOMPARE(encodeSetupRecord(defs.Setup).toHex(), garbage.first(SetupRecordBytes).toHex());
    }

    // A file as QXLink writes it from a meter loads without a word; one with
    // a flipped bit (Peak Alarm "0923", its value still 123) names it and
    // loads only when the user says so. Don't Load changes nothing.
    void fileThatFailsItsChecksIsAskedAbout() {
        const QByteArray meterFile = meterRecord();
        writeFile(path("meter.740"), meterFile);
        Setupdef defs = withDefaults();
        // Answering DontLoad is deliberate: if a question did come up, the load would be refused
        // and this check would fail.
        QVERIFY(load(defs, path("meter.740"), DontLoad));
        QVERIFY(m_prompts.questions.isEmpty());
        QCOMPARE(encodeSetupRecord(defs.Setup), meterFile);

        QByteArray flipped = meterFile;
        // Offset 4 is the second character of the Peak Alarm text; '1' (0x31) and '9' (0x39)
        // differ in one bit.
        flipped[4] = '9';
        writeFile(path("flipped.740"), flipped);
        // Clears the status of the first load, so the check for no events covers the refused load
        // alone.
        m_host = RecordingHost();
        QVERIFY(!load(defs, path("flipped.740"), DontLoad));
        QCOMPARE(m_prompts.questions.size(), 1);
        const UserPrompts::Question &question = m_prompts.questions.first();
        QVERIFY2(question.text.contains(path("flipped.740")) &&
                     question.text.contains(
                         QStringLiteral("Peak Alarm: its text and its value disagree")),
                 qPrintable(question.text));
        QCOMPARE(question.buttons[question.cancelIndex].caption, QStringLiteral("&Don't Load"));
        // The settings are still those of meter.740, loaded above, and not the defaults.
        QCOMPARE(encodeSetupRecord(defs.Setup), meterFile);
        QVERIFY(m_host.events.isEmpty());

        QVERIFY(load(defs, path("flipped.740"), LoadAnyway));
        // Loading anyway takes the disagreeing text and value as they are, without bringing one in
        // line with the other.
        QCOMPARE(encodeSetupRecord(defs.Setup), flipped);
    }

    void unwritablePathIsReported_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder that does not exist") << "nowhere/site.740";
        QTest::newRow("a folder") << "folder.740";
    }
    void unwritablePathIsReported() {
        QFETCH(QString, name);
        QVERIFY(QDir(m_dir->path()).mkdir("folder.740"));
        Setupdef defs = withDefaults();
        save(defs, path(name));
        verifyReportedProblemWith(path(name));
        QVERIFY(QFileInfo(path("folder.740")).isDir());
        // Saving must not create a missing folder to make the path work.
        QVERIFY(!QFileInfo::exists(path("nowhere")));
    }

    void restoreDefaultsAsksFirst_data() {
        QTest::addColumn<qint16>("answer");
        QTest::addColumn<bool>("restored");
        QTest::newRow("OK") << UserPrompts::AnswerOk << true;
        QTest::newRow("Cancel") << UserPrompts::AnswerCancel << false;
    }
    void restoreDefaultsAsksFirst() {
        QFETCH(qint16, answer);
        QFETCH(bool, restored);
        MemorySettingsStore store;
        // The stored default differs both from the hand-made record's "0123" and from an empty
        // store, so finding "0200" shows that the store was consulted.
        store.write("QXLink", "Defaults", "PeakAlarm", "0200");
        Setupdef defs;
        defs.Setup = decodeSetupRecord(handMadeRecord());
        m_prompts.answers = {answer};
        Restore_Default_Settings(m_prompts, store, defs);

        QCOMPARE(m_prompts.messages.size(), 1);
        const ScriptedPrompts::Message &box = m_prompts.messages.first();
        QCOMPARE(box.text,
                 QStringLiteral("This will reset the current settings to the default values."));
        QCOMPARE(box.icon, UserPrompts::Icon::Warning);
        QCOMPARE(box.buttons, UserPrompts::Buttons::OkCancel);
        QCOMPARE(box.title, QStringLiteral("QXLink"));
        QCOMPARE(defs.MsgAnswer, answer);
        QCOMPARE(defs.Setup.PeakAlarm.text(), QByteArray(restored ? "0200" : "0123"));
        // The reset reaches the response factor table's first name as well. After Cancel it still
        // has the twelve zero bytes of a freshly built Setupdef; after OK it is "DEFAULT" padded
        // with blanks to the same twelve.
        QCOMPARE(defs.RFTable[0].Name.text(),
                 QByteArray(restored ? "DEFAULT     " : QByteArray(12, '\0')));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settings_files.moc"
