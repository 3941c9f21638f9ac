// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_text_file.h"
#include "default_setup.h"
#include "file_size_limit.h"
#include "memory_line.h"
#include "memory_settings_store.h"
#include "recording_host.h"
#include "res_form.h"
#include "run_form.h"
#include "scripted_prompts.h"
#include "settings_files.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// Every kind of file the program saves, saved while the disk refuses to take
// all of it: the save must say so and leave the earlier file as it was.
namespace {
// Runs four of the program's save routes under a 16-byte file size limit and compares what the
// user is told and what is left on disk. Each data row names a Kind; save() takes that route, with
// scripted prompts supplying the file name where the program would ask for one, and returns the
// problem text. The test writes the earlier file before the limit starts and reads it back after
// the limit has ended.
enum class Kind { Settings, RFTable, DataText, RunReadings };

// The text of the first message with the Warning icon. Messages with other icons are passed over,
// so empty means that no warning was shown.
QString warning(const ScriptedPrompts &prompts) {
    for (const ScriptedPrompts::Message &message : prompts.messages)
        if (message.icon == UserPrompts::Icon::Warning)
            return message.text;
    return {};
}

// Saves a file of `kind` at `path` the way the program does; returns the
// problem the user is told of, empty when the save reported success or said nothing.
QString save(Kind kind, const QString &path) {
    Setupdef defs;
    Fill_Default_Setup(MemorySettingsStore(), defs);
    QString problem;
    switch (kind) {
    case Kind::Settings: {
        ScriptedPrompts prompts;
        RecordingHost host;
        QString lastFileName;
        prompts.fileNames << path;
        Save_Settings(prompts, host, defs, lastFileName);
        return warning(prompts);
    }
    case Kind::RFTable: {
        ScriptedPrompts prompts;
        RFEditorState state;
        Res_form editor(defs, state, prompts);
        prompts.fileNames << path;
        editor.findChild<QPushButton *>(QStringLiteral("IDSAVE"))->click();
        return warning(prompts);
    }
    case Kind::DataText:
        // This route has no prompts: the problem comes back through the third argument. The 300
        // bytes cannot fit under the test's limit of 16.
        writeDataTextFile(path, QByteArray(300, 'd'), problem);
        return problem;
    case Kind::RunReadings: {
        MemoryLine line;
        ScriptedPrompts prompts;
        Run_form window(defs, line.link(), prompts);
        prompts.fileNames << path;
        window.findChild<QPushButton *>(QStringLiteral("btnStop"))->click();
        window.findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
        return warning(prompts);
    }
    }
    // Each enumerator returns inside the switch; this gives the function a value on the path after
    // it.
    return problem;
}
} // namespace

// Lets Kind travel through the test table's QVariant cells. The macro has to stand at global
// scope, after the enum is defined.
Q_DECLARE_METATYPE(Kind)

class TestFileSaves : public QObject {
    Q_OBJECT
private slots:
    void aShortWriteIsReportedAndKeepsTheEarlierFile_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("settings") << Kind::Settings << QStringLiteral("old.740");
        QTest::newRow("response factor table") << Kind::RFTable << QStringLiteral("old.RFT");
        QTest::newRow("data text") << Kind::DataText << QStringLiteral("log.txt");
        QTest::newRow("run readings") << Kind::RunReadings << QStringLiteral("run.txt");
    }

    void aShortWriteIsReportedAndKeepsTheEarlierFile() {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // A save that emptied the file and then hit the limit would leave at most 16 bytes, which
        // cannot equal these 40.
        const QByteArray earlier(40, 'o');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        }

        QString problem;
        {
            // The block keeps the limit object alive for the save alone.
            const FileSizeLimit limit(16);
            problem = save(kind, path);
        }

        QVERIFY2(!problem.isEmpty(), "the save reported success");
        // EFBIG is the system's error for a write past the file size limit, so the message must
        // carry the real cause and not just say that saving failed.
        QVERIFY2(problem.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(problem));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    }
};

QTEST_MAIN(TestFileSaves)
#include "tst_file_saves.moc"
