// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_settings_store.h"
#include "process_load.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <sys/stat.h>

// The INI settings store on real files: what it finds, and what a write leaves.
class TestSettingsStore : public QObject {
    Q_OBJECT

    static bool writeFile(const QString &path, const QByteArray &content) {
        // WriteOnly empties a file that is already there. The result is true only if every byte
        // was accepted, and the file is closed on return, before a store looks at it.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    // A file that cannot be opened gives a marker text instead of an empty array, so a missing
    // file is not mistaken for an empty one.
    static QByteArray readFile(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

private slots:
    // Qt Test finds test functions among the private slots. It runs the one ending in _data first
    // and then calls the test of the same name once for each row.
    void valuesAreFound_data();
    void valuesAreFound();
    void writeChangesOnlyItsLine_data();
    void writeChangesOnlyItsLine();
    void writtenTextsReadBack_data();
    void writtenTextsReadBack();
    void fileChangedOutsideIsReadAgain();
    void bigFileIsParsedOnce();
    void failedSaveSaysWhyAndKeepsTheFile();
    void storeThatIsNoFileIsLeftAlone_data();
    void storeThatIsNoFileIsLeftAlone();
};

void TestSettingsStore::valuesAreFound_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // The two headers differ only in letter case and count as one section. Port stands in both,
    // with different values, to show which one is used.
    const QByteArray twoSpellings = "[Communications]\nPort=2\nCom1=/dev/a\n"
                                    "[COMMUNICATIONS]\nBaud Rate=5\nPort=3\n";
    QTest::newRow("section spelt twice: value in the first") << twoSpellings << "Communications"
                                                             << "Com1"
                                                             << "/dev/a";
    QTest::newRow("section spelt twice: value in the second") << twoSpellings << "Communications"
                                                              << "Baud Rate"
                                                              << "5";
    // Port is 2 in the first section and 3 in the second; the lookup gives 2.
    QTest::newRow("section spelt twice: first occurrence wins") << twoSpellings << "communications"
                                                                << "port"
                                                                << "2";
    QTest::newRow("names in any case") << QByteArray("[defaults]\nmaxhold=1\n") << "Defaults"
                                       << "MaxHold"
                                       << "1";
    // QSettings writes a blank in a key as %20, so a file it has written must be found under the
    // plain name too.
    QTest::newRow("Qt's spelling of a blank")
        << QByteArray("[Communications]\nBaud%20Rate=6\n") << "Communications"
        << "Baud Rate"
        << "6";
    // Blanks and tabs around the name and the value are dropped, but the value stays text: the
    // leading zero of 0250 survives.
    QTest::newRow("blanks around the sign")
        << QByteArray("[Defaults]\n  PeakAlarm =  0250 \t\n") << "Defaults"
        << "PeakAlarm"
        << "0250";
    // The header behind the # opens no section, the line without a sign is passed over, and
    // ;MaxHold=1 does not count as a first occurrence, so the answer is 0.
    QTest::newRow("comments and stray lines")
        << QByteArray("; Port=1\n# [Defaults]\nnonsense\n[Defaults]\n;MaxHold=1\nMaxHold=0\n")
        << "Defaults"
        << "MaxHold"
        << "0";
    // The carriage return belongs to the line end and must not become the last character of the
    // value.
    QTest::newRow("Windows line ends")
        << QByteArray("[RF_Defaults]\r\nName3=ISOBUTYLENE\r\n") << "RF_Defaults"
        << "name3"
        << "ISOBUTYLENE";
    // The name is there, so the caller's fallback must not be used although the value has no
    // characters.
    QTest::newRow("empty value is a value")
        << QByteArray("[Communications]\nCom2=\n") << "Communications"
        << "Com2"
        << "";
    // In the file this reads UserID=" a \"b\" ". The outer quotes keep the blanks at both ends,
    // and \" stands for a quote inside the value.
    QTest::newRow("quoted value") << QByteArray("[Defaults]\nUserID=\" a \\\"b\\\" \"\n")
                                  << "Defaults"
                                  << "UserID"
                                  << " a \"b\" ";
    // QSettings would split this into a list of three; here the text comes back whole.
    QTest::newRow("commas are text") << QByteArray("[Defaults]\nUserID=1,2,3\n") << "Defaults"
                                     << "UserID"
                                     << "1,2,3";
    // Neither the Port ahead of any header nor the one under Defaults may answer for
    // Communications, so the fallback text is returned.
    QTest::newRow("value in another section")
        << QByteArray("Port=3\n[Defaults]\nPort=3\n") << "Communications"
        << "Port"
        << "default";
    QTest::newRow("last line without line end") << QByteArray("[Defaults]\nMaxHold=1") << "Defaults"
                                                << "MaxHold"
                                                << "1";
}

void TestSettingsStore::valuesAreFound() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("QXLink.conf"), ini));
    // The store is given the folder; the first argument of read names the file in it, QXLink for
    // QXLink.conf.
    const IniSettingsStore store(folder.path());
    QCOMPARE(store.read("QXLink", section, name, "default"), expected);
}

// A write as the Comm menu makes it: the file a person wrote stays as written,
// but for the one value.
void TestSettingsStore::writeChangesOnlyItsLine_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("after");

    // Odd capitals, blanks around the sign, trailing blanks, comments and an empty line: details
    // that would be lost if the file were written anew from parsed values.
    const QByteArray handMade = "; QXLink settings, kept by hand\n"
                                "[COMMUNICATIONS]\n"
                                "# the adapter on the bench\n"
                                "com1 = /dev/ttyUSB0\n"
                                "PORT = 1   \n"
                                "Baud Rate=2\n"
                                "\n"
                                "[Defaults]\n"
                                "MaxHold=1\n";
    QByteArray portChanged = handMade;
    // Only the digit changes. The capitals of PORT and the three blanks after the value stay.
    portChanged.replace("PORT = 1   \n", "PORT = 3   \n");
    QTest::newRow("value in place") << handMade << "Port" << portChanged;
    QByteArray baudChanged = handMade;
    baudChanged.replace("Baud Rate=2", "Baud Rate=3");
    QTest::newRow("blank in the name") << handMade << "Baud Rate" << baudChanged;
    // The name is asked for with a blank but the file has %20. Its line is changed under the
    // spelling it has, not joined by a second one, and the line ends stay CR LF.
    QTest::newRow("Qt's spelling kept")
        << QByteArray("[Communications]\r\nBaud%20Rate=6\r\nPort=1\r\n") << "Baud Rate"
        << QByteArray("[Communications]\r\nBaud%20Rate=3\r\nPort=1\r\n");
    // The new line goes behind the last value of its section, ahead of the empty line and the
    // comment that lead to the next section.
    QTest::newRow("added to its section")
        << QByteArray("[Communications]\nCom2=/dev/ttyS9\n\n; next\n[Defaults]\nMaxHold=1\n")
        << "Port"
        << QByteArray("[Communications]\nCom2=/dev/ttyS9\nPort=3\n\n; next\n[Defaults]\n"
                      "MaxHold=1\n");
    // The first matching section takes the new value even though it is empty and the second one
    // already holds values.
    QTest::newRow("added to the first of two sections")
        << QByteArray("[communications]\n[Communications]\nCom1=x\n") << "Port"
        << QByteArray("[communications]\nPort=3\n[Communications]\nCom1=x\n");
    // The last line lacks its line end, so that is added first, then an empty line and the new
    // section, all with the CR LF the file already uses.
    QTest::newRow("section added at the end, line ends kept")
        << QByteArray("[Defaults]\r\nMaxHold=1") << "Port"
        << QByteArray("[Defaults]\r\nMaxHold=1\r\n\r\n[Communications]\r\nPort=3\r\n");
    QTest::newRow("no file yet") << QByteArray() << "Port"
                                 << QByteArray("[Communications]\nPort=3\n");
}

void TestSettingsStore::writeChangesOnlyItsLine() {
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, after);
    QTemporaryDir folder;
    const QString path = folder.filePath("QXLink.conf");
    // An empty "before" means that no file is made at all, so that row checks that the write
    // creates it.
    if (!before.isEmpty())
        QVERIFY(writeFile(path, before));
    IniSettingsStore store(folder.path());
    // Each row writes the same value, 3, which is why the expected files all show a 3.
    QVERIFY(store.write("QXLink", "Communications", name, "3"));
    QCOMPARE(readFile(path), after);
    // Read back through the store that wrote, under other capitals, so what it remembers must
    // agree with what it saved.
    QCOMPARE(store.read("QXLINK", "communications", name, "?"), QStringLiteral("3"));
    // The settings file must be the only one listed in the folder: a helper file left over from
    // saving would show here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"QXLink.conf"});
}

void TestSettingsStore::writtenTextsReadBack_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "/dev/ttyUSB0";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks at the ends") << "  two blanks  ";
    // Holds LF, CR LF, quotes and a backslash followed by a letter. Unescaped, the breaks would
    // split the line and \d could be taken for an escape.
    QTest::newRow("line breaks and quotes") << "a\nb\r\n\"c\" \\d";
    // A semicolon opens a comment at the start of a line; at the start of a value it must stay
    // text.
    QTest::newRow("comment sign") << "; not a comment";
}

// Whatever a value holds, it stays on its one line and reads back unchanged.
void TestSettingsStore::writtenTextsReadBack() {
    QFETCH(QString, text);
    QTemporaryDir folder;
    IniSettingsStore store(folder.path());
    QVERIFY(store.write("QXLink", "Defaults", "UserID", text));
    // A second value written after the first: if the first had spilled over its line, this write
    // or its reading back would go wrong.
    QVERIFY(store.write("QXLink", "Defaults", "InstID", "after"));
    // A new store has nothing in memory, so it must get the texts from the file itself.
    const IniSettingsStore fresh(folder.path());
    QCOMPARE(fresh.read("QXLink", "Defaults", "UserID", "?"), text);
    QCOMPARE(fresh.read("QXLink", "Defaults", "InstID", "?"), QStringLiteral("after"));
}

void TestSettingsStore::fileChangedOutsideIsReadAgain() {
    QTemporaryDir folder;
    const QString path = folder.filePath("QXLink.conf");
    QVERIFY(writeFile(path, "[Communications]\nPort=1\n"));
    IniSettingsStore store(folder.path());
    QCOMPARE(store.read("QXLink", "Communications", "Port", "?"), QStringLiteral("1"));

    // This content is also longer than the first, so the change can be told by size even if both
    // writes fall into one tick of the file time.
    QVERIFY(writeFile(path, "[Communications]\nPort=2\nCom1=/dev/x\n"));
    QCOMPARE(store.read("QXLink", "Communications", "Port", "?"), QStringLiteral("2"));
    QVERIFY(store.write("QXLink", "Communications", "Port", "0"));
    // Com1 came from outside after the first read. It survives only if the write starts from the
    // file as it is now.
    QCOMPARE(readFile(path), QByteArray("[Communications]\nPort=0\nCom1=/dev/x\n"));
    QVERIFY(QFile::remove(path));
    // With the file gone the fallback is returned, not the value remembered from before.
    QCOMPARE(store.read("QXLink", "Communications", "Port", "?"), QStringLiteral("?"));
}

// Start-up reads some fifty values; a big file must not be parsed for each.
void TestSettingsStore::bigFileIsParsedOnce() {
    QTemporaryDir folder;
    QByteArray ini = "[Defaults]\nMaxHold=1\n[Junk]\n";
    // Fills up to 8 MiB, roughly 250000 lines. Parsing that for each of the fifty reads would mean
    // going through some 400 MiB.
    for (int i = 0; ini.size() < 8 * 1024 * 1024; ++i)
        ini += "Key" + QByteArray::number(i) + "=some value kept by hand\n";
    QVERIFY(writeFile(folder.filePath("QXLink.conf"), ini));
    const IniSettingsStore store(folder.path());

    // CPU seconds: what the reads cost, whatever else the machine is doing.
    const double before = cpuSeconds();
    // The first read has to parse the file; the other forty-nine should be answered from what it
    // left in memory.
    for (int i = 0; i < 50; ++i)
        QCOMPARE(store.read("QXLink", "Defaults", "MaxHold", "?"), QStringLiteral("1"));
    const double spent = cpuSeconds() - before;
    // The limit is stretched by timingSlack(), and a failure prints the CPU seconds spent.
    QVERIFY2(spent < 5.0 * timingSlack(), QByteArray::number(spent).constData());
}

void TestSettingsStore::failedSaveSaysWhyAndKeepsTheFile() {
    QTemporaryDir folder;
    // The store's folder is a file: nothing can be saved in it.
    QVERIFY(writeFile(folder.filePath("QXLink"), "keep me"));
    IniSettingsStore store(folder.filePath("QXLink"));
    QVERIFY(!store.write("QXLink", "Communications", "Port", "3"));
    // The message must name the full path of the file that could not be saved and end in the
    // system's wording for the cause.
    QCOMPARE(store.errorString(), QStringLiteral("Cannot save the settings to %1: Not a directory")
                                      .arg(folder.filePath("QXLink/QXLink.conf")));
    QCOMPARE(readFile(folder.filePath("QXLink")), QByteArray("keep me"));
}

namespace {
// Runs `call` on a thread of its own: a store that waits on a pipe or reads a
// device forever ends the test run here instead of hanging it.
template <typename Call> auto withinHangBound(Call call) {
    // Made before the thread starts and returned after it ends, so the call must return a type
    // that can be built empty; void will not do.
    decltype(call()) result{};
    // The lambda refers to locals of this function, which must therefore not return while the
    // thread still runs. That is why a timeout ends the program instead of failing one test.
    std::unique_ptr<QThread> thread(QThread::create([&] { result = call(); }));
    thread->start();
    if (!thread->wait(10000))
        qFatal("the settings store did not return within 10 s");
    return result;
}
} // namespace

void TestSettingsStore::storeThatIsNoFileIsLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The second column is a word that the problem text must contain, not the whole message.
    QTest::newRow("named pipe") << "fifo"
                                << "named pipe";
    QTest::newRow("link to a device") << "device"
                                      << "device";
    QTest::newRow("huge file") << "huge"
                               << "bytes";
}

// Put in the store's place after a first read, so the re-read is what meets it.
void TestSettingsStore::storeThatIsNoFileIsLeftAlone() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath("QXLink.conf");
    QVERIFY(writeFile(path, "[Communications]\nPort=2\n"));
    IniSettingsStore store(folder.path());
    // Makes the store remember a good file with Port=2, so a later answer of 2 would show that the
    // old content was used.
    QCOMPARE(store.read("QXLink", "Communications", "Port", "?"), QStringLiteral("2"));
    QVERIFY(store.readProblem().isEmpty());

    QVERIFY(QFile::remove(path));
    // 4 * 2^30 = 4294967296 bytes, too many for an int, hence the qint64 before the shift.
    const qint64 hugeSize = qint64(4) << 30; // sparse: no room taken on disk
    if (kind == u"fifo") {
        // Opening a pipe for reading normally waits until a program opens it for writing, and none
        // does here.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"device") {
        // Reading /dev/zero never comes to an end, so a store that reads to the end would not
        // return.
        QVERIFY(QFile::link("/dev/zero", path));
    } else {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // The head of the huge file is a valid setting. A store that read only the start would
        // answer 3, not the fallback.
        QVERIFY(huge.write("[Communications]\nPort=3\n") > 0);
        QVERIFY(huge.resize(hugeSize));
    }

    // The expected answer is the fallback: 2 would be the remembered value and 3 the one at the
    // head of the huge file.
    QCOMPARE(withinHangBound([&] { return store.read("QXLink", "Communications", "Port", "?"); }),
             QStringLiteral("?"));
    const QString problem = withinHangBound([&] { return store.readProblem(); });
    QVERIFY2(problem.contains(path) && problem.contains(reason), qPrintable(problem));
    // Never written over: a write says why and leaves it as it is.
    QVERIFY(!withinHangBound([&] { return store.write("QXLink", "Communications", "Port", "1"); }));
    QVERIFY2(store.errorString().contains(reason), qPrintable(store.errorString()));
    const QFileInfo after(path);
    // If the write had put a new file under this name, the link to the device would be gone.
    QCOMPARE(after.isSymLink(), kind == u"device");
    // The size is 0 for the pipe and, through the link, for the device; the huge file must keep
    // its full length.
    QCOMPARE(after.size(), kind == u"huge" ? hugeSize : 0);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
