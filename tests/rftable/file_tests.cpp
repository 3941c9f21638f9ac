// SPDX-License-Identifier: GPL-3.0-or-later
#include "chosen_files.h"
#include "res_form_driver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
using Icon = UserPrompts::Icon;

// An unreadable file and an empty one both give an empty array, so a comparison with a non-empty
// block fails in either case.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing empties a file that already exists. A short write counts as a failure, so a
// test doesn't go on with a truncated file.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything a load or save may touch, to show that nothing changed.
struct Snapshot {
    // Both tables are kept, since a load that went into the wrong one, or into both, would
    // otherwise pass unnoticed.
    RFTableArray table;
    RFTableArray edit;
    QStringList lines;
    int selected;
    QString name;
    QString factor;

    // Copies the shown texts as well as the data, so a display refreshed from a rejected file is
    // caught even if the tables are untouched. Take it after moving the selection; a later move
    // would itself count as a change.
    explicit Snapshot(const Program &program, const Editor &editor)
        : table(program.defs.RFTable), edit(program.defs.RFTableEdit),
          selected(editor.list->currentIndex()), name(editor.name->displayText()),
          factor(editor.factor->displayText()) {
        for (int i = 0; i < editor.list->count(); ++i)
            lines << editor.list->itemText(i);
    }
    // Compares member by member, so a field added to the struct is taken into the comparison
    // without further work.
    bool operator==(const Snapshot &) const = default;
};

const QString Filter = QStringLiteral("740QX RF Table|*.RFT|");
} // namespace

// Covers loading and saving through the dialog's buttons, with real files in temporary folders and
// prompts that answer from lists. A test queues file names and question answers before it clicks,
// then reads back which requests, questions and messages the dialog raised. A load goes into the
// edited copy, and a save writes that copy, so neither needs the accepted table to change.
class TestResFormFiles : public QObject {
    Q_OBJECT
private slots:
    void savedTableLoadsBackByteForByte() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MINE.RFT"));
        QVERIFY(writeFile(path, QByteArray(600, 'z'))); // an earlier, longer file
        Program saving;
        saving.prompts.fileNames << path;
        Editor saver(saving);
        saver.click("IDSAVE");

        // If saving didn't empty the file first, the rest of the old z bytes would follow the
        // block and the comparison would fail.
        QCOMPARE(fileBytes(path), distinctBlock());
        const UserPrompts::FileRequest &save = saving.prompts.saveRequests.at(0);
        QCOMPARE(save.title, QStringLiteral("Save 740QX Response Factor Table"));
        QCOMPARE(save.defaultSuffix, QStringLiteral("RFT"));
        QCOMPARE(save.filter, Filter);
        QVERIFY(save.fileName.isEmpty() && save.confirmOverwrite && save.confirmCreate);
        QCOMPARE(saving.prompts.messages.size(), 1);
        QCOMPARE(saving.prompts.messages[0].text, " File saved as " + path + ".");
        QCOMPARE(saving.prompts.messages[0].icon, Icon::None);
        QCOMPARE(saving.prompts.messages[0].buttons, UserPrompts::Buttons::Ok);
        QCOMPARE(saving.prompts.messages[0].title, QStringLiteral("QXLink"));

        Program loading;
        // The second program starts from a table of nothing but q, so the values found after
        // loading can only have come from the file.
        loading.defs.RFTable = decodeRFTable(QByteArray(RFTableBytes, 'q'));
        // Starts at entry 7 to show that a load moves the selection, and the remembered position,
        // to entry 0.
        loading.state.LastIndex = 7;
        loading.prompts.fileNames << path;
        // Its values disagree with their texts and entry 0 is no DEFAULT: asked, and loaded.
        loading.prompts.questionAnswers = {0};
        Editor loader(loading);
        loader.click("IDLOAD");
        QCOMPARE(loading.prompts.questions.size(), 1);

        QCOMPARE(encodeRFTable(loading.defs.RFTableEdit), distinctBlock());
        // The accepted table keeps its q bytes: a loaded file is still an edit that the user can
        // drop.
        QCOMPARE(loading.defs.RFTable, decodeRFTable(QByteArray(RFTableBytes, 'q')));
        QCOMPARE(loader.list->currentIndex(), 0);
        QCOMPARE(loading.state.LastIndex, qint16(0));
        QCOMPARE(loader.name->displayText(), QStringLiteral("G10NAME4567X"));
        // Entry 0 must have its name locked again, though the dialog opened on entry 7, where it
        // can be edited.
        QVERIFY(!loader.name->isEnabled());
        for (int i = 0; i < RFEntryCount; ++i)
            QCOMPARE(loader.list->itemText(i), line(saving.defs.RFTable[i]));
        const UserPrompts::FileRequest &open = loading.prompts.openRequests.at(0);
        QCOMPARE(open.title, QStringLiteral("Load 740QX Response Factor Table"));
        QCOMPARE(open.defaultSuffix, QStringLiteral("RFT"));
        QCOMPARE(open.filter, Filter);
        QVERIFY(open.fileName.isEmpty() && open.mustExist);
        QCOMPARE(loading.prompts.messages.size(), 1);
        QCOMPARE(loading.prompts.messages[0].text, " " + path + " loaded successfully.");
        QCOMPARE(loading.prompts.messages[0].icon, Icon::None);
        QCOMPARE(loading.prompts.messages[0].buttons, UserPrompts::Buttons::Ok);
    }

    void savingKeepsEditsNotYetAccepted() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("EDITED.RFT"));
        Program program;
        program.prompts.fileNames << path;
        Editor editor(program);
        QVERIFY(editor.active());
        editor.list->setCurrentIndex(19);
        editor.type(editor.name, QStringLiteral("toluene"));
        editor.click("IDSAVE");

        QByteArray expected = distinctBlock();
        // The name is the first 12 bytes of an entry, and the replacement is padded from 7 letters
        // to 12, so the bytes behind it keep their places. The rest of the block must be as it
        // was.
        expected.replace(19 * RFEntryBytes, 12, "TOLUENE     ");
        QCOMPARE(fileBytes(path), expected);
    }

    void cancelledDialogsChangeNothing() {
        // No file name is queued, which the prompts treat as a cancelled dialog. The request
        // counts below show that both dialogs were really opened, so the unchanged snapshot isn't
        // due to buttons that did nothing.
        Program program;
        Editor editor(program);
        editor.list->setCurrentIndex(9);
        const Snapshot before(program, editor);

        editor.click("IDLOAD");
        editor.click("IDSAVE");

        QCOMPARE(program.prompts.openRequests.size(), 1);
        QCOMPARE(program.prompts.saveRequests.size(), 1);
        QVERIFY(program.prompts.messages.isEmpty());
        QVERIFY(Snapshot(program, editor) == before);
    }

    // A table as a 740QX holds it loads without a word; one flipped bit (a
    // factor's text no longer its value) names the entry and loads only when
    // the user says so. Don't Load changes nothing.
    void tableThatFailsItsChecksIsAskedAbout() {
        QByteArray meterTable = agreeingBlock();
        // The sample's entry 0 has another name, which would raise a question by itself. With
        // DEFAULT there, and texts that agree with their values, the table has nothing to ask
        // about.
        meterTable.replace(0, 12, "DEFAULT     ");
        QByteArray flipped = meterTable;
        // Three entries of 23 bytes take 69, and the factor's text starts 13 bytes into the
        // fourth, so byte 82 is changed. The value stored beside the text stays, and the two no
        // longer agree. The question counts entries from one, so index 3 is its entry 4.
        flipped[3 * 23 + 13] = '2'; // entry 4's "13.63" -> "23.63"
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("METER.RFT"));
        const QString bad = dir.filePath(QStringLiteral("FLIPPED.RFT"));
        QVERIFY(writeFile(good, meterTable) && writeFile(bad, flipped));

        Program program;
        // The names are used in order, the good file first. The single answer is meant for the
        // second load, so the first must not ask anything.
        program.prompts.fileNames << good << bad;
        program.prompts.questionAnswers = {1}; // Don't Load
        Editor editor(program);
        editor.click("IDLOAD");
        QVERIFY(program.prompts.questions.isEmpty());
        QCOMPARE(encodeRFTable(program.defs.RFTableEdit), meterTable);

        // A completed load selects entry 0, so standing on entry 4 makes a partly done load
        // visible in the snapshot.
        editor.list->setCurrentIndex(4);
        const Snapshot before(program, editor);
        editor.click("IDLOAD");
        QCOMPARE(program.prompts.questions.size(), 1);
        const QString question = program.prompts.questions.first().text;
        QVERIFY2(
            question.contains(bad) &&
                question.contains(QStringLiteral(
                    R"(entry 4 "G13NAME4567X", factor "23.63": its text and its value disagree)")),
            qPrintable(question));
        QVERIFY(Snapshot(program, editor) == before);
    }

    // These rows cover files that are too short, down to a single missing byte; the shared helper
    // adds further kinds of unusable file.
    void unusableFileChangesNothing_data() {
        QTest::addColumn<ChosenFile>("kind");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("100 bytes") << ChosenFile::Bytes << distinctBlock().left(100);
        QTest::newRow("one byte short")
            << ChosenFile::Bytes << distinctBlock().left(RFTableBytes - 1);
        QTest::newRow("empty") << ChosenFile::Bytes << QByteArray("");
        addChosenFileRows(distinctBlock());
    }

    void unusableFileChangesNothing() {
        QFETCH(ChosenFile, kind);
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        QString skip;
        const QString path =
            makeChosenFile(dir.filePath(QStringLiteral("BAD.RFT")), kind, contents, skip);
        // Some kinds of file can't be made on each system, and the helper then gives a reason to
        // skip. An empty path without a reason is a failure of the test's own setup.
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY(!path.isEmpty());
        Program program;
        program.prompts.fileNames << path;
        Editor editor(program);
        editor.list->setCurrentIndex(4);
        const Snapshot before(program, editor);

        // The click runs inside the helper, which returns a description of what went wrong, or an
        // empty string. The dialog's own state is checked separately afterwards.
        const QString fault = loadFault(path, [&] { editor.click("IDLOAD"); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        QVERIFY(Snapshot(program, editor) == before);
        QCOMPARE(program.prompts.messages.size(), 1);
        QCOMPARE(program.prompts.messages[0].icon, Icon::Warning);
        QVERIFY2(program.prompts.messages[0].text.contains(path),
                 qPrintable(program.prompts.messages[0].text));
        QVERIFY(program.prompts.messages[0].text.endsWith(" The table was not changed."));
    }

    void failedSaveIsReportedAndNotCalledASuccess() {
        QTemporaryDir dir;
        // The folders don't exist, so the file can't be created whatever rights the test runs
        // with.
        const QString path = dir.filePath(QStringLiteral("NO/SUCH/FOLDER/T.RFT"));
        Program program;
        program.prompts.fileNames << path;
        Editor editor(program);

        editor.click("IDSAVE");

        QVERIFY(!QFile::exists(path));
        QCOMPARE(program.prompts.messages.size(), 1);
        QCOMPARE(program.prompts.messages[0].icon, Icon::Warning);
        QVERIFY(program.prompts.messages[0].text.contains(path));
        // The warning names the path just as the success message does, so finding the path isn't
        // enough; the opening words must differ too.
        QVERIFY(!program.prompts.messages[0].text.startsWith(QStringLiteral(" File saved as")));
    }
};

// Builds the test object for this one run and passes on Qt Test's result, which is not 0 when a
// case failed.
int runFileTests(int argc, char **argv) {
    TestResFormFiles tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "file_tests.moc"
