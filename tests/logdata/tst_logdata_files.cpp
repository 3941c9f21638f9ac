// SPDX-License-Identifier: GPL-3.0-or-later
#include "chosen_files.h"
#include "data_window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>

namespace {
// A log as the meter sends it: CR LF line ends, bytes above 127 (micro sign,
// no-break space) that must come back unchanged.
const QByteArray MeterLog = "INST ID 00000000\r\n09/24/27  14:05:09  \xb5 1.0\xa0\r\n"
                            "09/24/27  14:06:09     2.5\r\n#";

// A file that can't be opened gives the same empty array as an empty one. Comparing with non-empty
// bytes therefore also proves that the file exists, but comparing with empty bytes does not.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opened without the Text flag, so an LF reaches the disk as an LF on every platform. The file
// closes when the function returns, so the bytes are there for the window to open.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The data window's File menu and Exit: text files, printing, closing, keyboard.
class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    // Goes round twice: download, save, open, save again. Both saved files are compared with the
    // meter's bytes, so a loss on the way in or on the way out shows up.
    void savedDownloadOpensAgainUnchanged() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        DataWindowFixture f;
        f.download(MeterLog);
        f.box()->setSelection(3, 8); // a selection still saves the whole text

        // The answer to a file dialog is queued before the menu item is triggered, because the
        // dialog is answered while trigger() runs.
        f.prompts.fileNames << path;
        f.fileItem(2)->trigger();
        // Compared as raw bytes: \xb5 and \xa0 must each stay one byte, where UTF-8 would write
        // two, and each CR LF must be back although the window's text holds plain LF.
        QCOMPARE(fileBytes(path), MeterLog);
        QCOMPARE(f.status(), QStringLiteral(" File ") + path + QStringLiteral(" saved."));
        // value(0) gives a default request when none was recorded, so a missing dialog fails the
        // comparisons below instead of reading past the end of the list.
        const UserPrompts::FileRequest save = f.prompts.saveRequests.value(0);
        QCOMPARE(save.title, QStringLiteral("Save data file"));
        QCOMPARE(save.defaultSuffix, QStringLiteral("txt"));
        QCOMPARE(save.filter, QStringLiteral("Text File|*.txt|All Files (*.*)|*.*"));
        QVERIFY(save.fileName.isEmpty());
        QVERIFY(save.confirmOverwrite && save.confirmCreate && !save.mustExist);

        // Other text goes into the box first. Otherwise the second save could match just because
        // the download was still there.
        f.box()->setFileBytes("something else");
        f.prompts.fileNames << path;
        f.fileItem(0)->trigger();
        QCOMPARE(f.status(), QStringLiteral(" File ") + path + QStringLiteral(" loaded."));
        const UserPrompts::FileRequest open = f.prompts.openRequests.value(0);
        QCOMPARE(open.title, QStringLiteral("Load data text file."));
        QCOMPARE(open.defaultSuffix, QStringLiteral("txt"));
        QCOMPARE(open.filter, QStringLiteral("Text File|*.txt|All Files(*.*)|*.*"));
        QCOMPARE(open.fileName, path); // offers the file just saved
        QVERIFY(open.mustExist);

        // Saved once more, the opened text gives the same bytes.
        const QString again = dir.filePath(QStringLiteral("again.txt"));
        f.prompts.fileNames << again;
        f.fileItem(2)->trigger();
        QCOMPARE(fileBytes(again), MeterLog);
        // Save still offers no name, even though a file has been saved and opened by now; Open is
        // the one that offers the last path.
        QVERIFY(f.prompts.saveRequests.value(1).fileName.isEmpty());
    }

    // Opens the same file twice, first into a new window and then over a download, so that text
    // added to the old text instead of replacing it would be noticed.
    void openingReplacesTheTextAndEnablesSaveAndPrint() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lf.txt"));
        QVERIFY(writeFile(path, "one\ntwo\n"));
        DataWindowFixture f;
        f.prompts.fileNames << path;
        f.fileItem(0)->trigger();
        QCOMPARE(f.text(), QStringLiteral("one\ntwo\n"));
        QVERIFY(f.saveAndPrintEnabled());

        f.download("downloaded#");
        f.prompts.fileNames << path;
        f.fileItem(0)->trigger();
        QCOMPARE(f.text(), QStringLiteral("one\ntwo\n"));
    }

    void cancelledDialogsChangeNothing_data() {
        // The item is the position in the File menu: 0 opens and 2 saves. The status column holds
        // the text that each leaves standing when its dialog is cancelled.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("status");
        QTest::newRow("open") << 0 << QStringLiteral(" Load a file.");
        QTest::newRow("save") << 2 << QStringLiteral(" Save text to a file.");
    }
    void cancelledDialogsChangeNothing() {
        QFETCH(int, item);
        QFETCH(QString, status);
        DataWindowFixture f;
        f.download("log#");
        // A null name stands for a cancelled dialog.
        f.prompts.fileNames << QString();
        f.fileItem(item)->trigger();
        QCOMPARE(f.status(), status);
        QCOMPARE(f.text(), QStringLiteral("log#"));
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void unreadableFilesLeaveTheTextAsItWas_data() {
        QTest::addColumn<ChosenFile>("kind");
        QTest::addColumn<QByteArray>("contents");
        addChosenFileRows(MeterLog);
    }
    void unreadableFilesLeaveTheTextAsItWas() {
        QFETCH(ChosenFile, kind);
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        QString skip;
        const QString path =
            makeChosenFile(dir.filePath(QStringLiteral("chosen.txt")), kind, contents, skip);
        // The skip must come before the path check: a kind of file that can't be made here gives a
        // reason in skip, and that row is then left out rather than failed.
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY(!path.isEmpty());
        DataWindowFixture f;
        f.box()->setFileBytes("kept");

        f.prompts.fileNames << path;
        // The trigger is handed over as a callback so that loadFault can run it and watch the
        // load; an empty result means it found nothing wrong.
        const QString fault = loadFault(path, [&] { f.fileItem(0)->trigger(); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(f.text(), QStringLiteral("kept"));
        QCOMPARE(f.status(), QStringLiteral(" Load a file."));
        // Filling the box directly does not enable Save and Print, so finding them disabled shows
        // that the failed open did not enable them either.
        QVERIFY(!f.saveAndPrintEnabled());
        QCOMPARE(f.prompts.messages.size(), 1);
        QVERIFY(f.prompts.messages[0].text.contains(path));
        QVERIFY(f.prompts.messages[0].text.endsWith(" The text in the window was not changed."));
        QCOMPARE(f.prompts.messages[0].icon, UserPrompts::Icon::Warning);
    }

    // Whatever bytes a regular file holds become the text, one character per
    // byte; only its line ends come back as CR LF.
    void anyRegularFileOpens_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("short") << QByteArray("#");
        // 3 MiB without a single line end, so the whole file is one line of 3145728 characters.
        QTest::newRow("long") << QByteArray(3 * 1024 * 1024, 'L');
        QByteArray garbage(4096, '\0');
        // 151 is odd, so any 256 steps in a row give every byte value once: 7, 158, 53 and so on.
        // The 4096 bytes thus hold each value 16 times, including NUL, CR and LF.
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = char(i * 151 + 7);
        QTest::newRow("binary garbage") << garbage;
    }
    void anyRegularFileOpens() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("any.txt"));
        QVERIFY(writeFile(path, content));
        DataWindowFixture f;
        f.box()->setFileBytes("replaced");

        f.prompts.fileNames << path;
        f.fileItem(0)->trigger();
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.status(), QStringLiteral(" File ") + path + QStringLiteral(" loaded."));
        QByteArray expected = content;
        // The order matters. Pairs shrink to LF first, then lone CRs become LF, and last every LF
        // grows to CR LF. With lone CRs replaced first, "\r\n" would turn into "\n\n" and count as
        // two line ends.
        expected.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
        QCOMPARE(f.fileBytes(), expected);
    }

    // What Save writes of an opened file: its own bytes when its lines end in
    // CR LF, else the same lines ending in CR LF.
    void savingAnOpenedFileWritesItsLines_data() {
        QTest::addColumn<QByteArray>("opened");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
        // A missing file would also read as empty, so in this row it is the status check that
        // proves the save took place.
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QByteArray high;
        // The counter is an int because a one-byte type could never pass 0xff and the loop would
        // not end.
        for (int byte = 0x80; byte <= 0xff; ++byte)
            high += char(byte);
        QTest::newRow("bytes 0x80 to 0xFF") << high + "\r\n" << high + "\r\n";
        QTest::newRow("LF only") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone CR") << QByteArray("a\rb") << QByteArray("a\r\nb");
        // The first CR is a line end by itself and the CR LF is another, so an empty line appears
        // between them.
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\n") << QByteArray("a\r\n\r\n");
    }
    void savingAnOpenedFileWritesItsLines() {
        QFETCH(QByteArray, opened);
        QFETCH(QByteArray, saved);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.txt"));
        const QString out = dir.filePath(QStringLiteral("out.txt"));
        QVERIFY(writeFile(in, opened));
        DataWindowFixture f;
        // Names are used in the order they were queued: the open takes the first and the save the
        // second.
        f.prompts.fileNames << in << out;
        f.fileItem(0)->trigger();
        f.fileItem(2)->trigger();
        QCOMPARE(f.status(), QStringLiteral(" File ") + out + QStringLiteral(" saved."));
        QCOMPARE(fileBytes(out), saved);
    }

    void aFailedSaveIsReportedNotAnnounced_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << QStringLiteral("nowhere/log.txt");
        QTest::newRow("a folder") << QStringLiteral("folder");
    }
    void aFailedSaveIsReportedNotAnnounced() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // Made for both rows. Only the second row saves to it, and there a folder already holds
        // the name, so no file can be written.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        DataWindowFixture f;
        f.download("log#");
        f.prompts.fileNames << dir.filePath(name);
        f.fileItem(2)->trigger();
        // The prompt's text stays in the status line; " saved." must not appear after a failure.
        QCOMPARE(f.status(), QStringLiteral(" Save text to a file."));
        QCOMPARE(f.prompts.messages.size(), 1);
        QVERIFY(f.prompts.messages[0].text.contains(dir.filePath(name)));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    }

    void printPrintsTheSelectionOrElseAll_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("printed");
        QTest::newRow("nothing selected") << 0 << 0 << QStringLiteral("one\ntwo\nthree#");
        // Positions count a line end as one character, and the end is exclusive. In "one\ntwo", 1
        // to 6 covers n, e, the line end, t and w. Counting CR and LF apart would give "ne\r\nt".
        QTest::newRow("across a line end") << 1 << 6 << QStringLiteral("ne\ntw");
    }
    void printPrintsTheSelectionOrElseAll() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, printed);
        DataWindowFixture f;
        f.download("one\r\ntwo\r\nthree#");
        f.box()->setSelection(from, to);
        f.fileItem(4)->trigger();
        // Comparing the whole list also proves that there was exactly one print job.
        QCOMPARE(f.printer.printed, QStringList{printed});
        QCOMPARE(f.status(), QStringLiteral(" Data printed."));
        // overrideCursor() is null only when every cursor that was set has been restored, so no
        // busy cursor outlives the printing.
        QVERIFY(!QApplication::overrideCursor());
    }

    void aFailingPrinterIsReported() {
        DataWindowFixture f;
        f.download("log#");
        f.printer.failure = QStringLiteral("No default printer is set up.");
        f.fileItem(4)->trigger();
        // The status goes back to what the download left, not to " Data printed.".
        QCOMPARE(f.status(), QStringLiteral(" Data retrieved."));
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages[0].text,
                 QStringLiteral("The data could not be printed: No default printer is set up."));
        QVERIFY(!QApplication::overrideCursor());
    }

    void exitClosesAtOnceWithoutAsking_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << QStringLiteral("button");
        QTest::newRow("menu") << QStringLiteral("menu");
        QTest::newRow("escape") << QStringLiteral("escape");
    }
    // The text is downloaded but never saved, the case where a question could be expected. Each
    // way out must hide the window before the event call returns, since nothing waits here.
    void exitClosesAtOnceWithoutAsking() {
        QFETCH(QString, how);
        DataWindowFixture f;
        f.download("unsaved log#");
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        if (how == u"button")
            QTest::mouseClick(f.button("btnExit"), Qt::LeftButton);
        else if (how == u"menu")
            f.fileItem(6)->trigger();
        else
            QTest::keyClick(&f.form, Qt::Key_Escape);
        QVERIFY(!f.form.isVisible());
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void keyboardReachesEveryControl() {
        DataWindowFixture f;
        f.meter.replyTo("D", "log#");
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        // focusWidget() is null while no window of the application is active, so the form is
        // activated before the focus is read.
        QApplication::setActiveWindow(&f.form);
        QCOMPARE(QApplication::focusWidget(), f.button("btnRetrieve"));
        // The text is compared straight after the key press, so the download has to finish inside
        // the click. The reply was set up earlier and ends in "#", so it is complete.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.text(), QStringLiteral("log#"));

        // Each key goes to the widget that has the focus at that moment, so the steps depend on
        // each other. The first Tab also shows that the focus stayed on Retrieve during the
        // download.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.button("btnExit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.form.findChild<QTabBar *>()); // text or readings
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.box());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // leaves the box
        QCOMPARE(QApplication::focusWidget(), f.button("btnRetrieve"));

        QTest::keyClick(&f.form, Qt::Key_F, Qt::AltModifier);
        auto *menu = f.form.findChild<QMenu *>("mnuFile");
        // The menu may open only after some events have run, so this polls instead of checking
        // once.
        QTRY_VERIFY(menu->isVisible());
        // An open popup takes the keyboard and mouse, so it is closed before the window is
        // destroyed.
        menu->close();
    }

    void accessibilityToolsSeeTheCaptions() {
        DataWindowFixture f;
        f.form.show();
        // Reads the name the way a screen reader gets it. For a button, Qt falls back on the
        // caption without its mnemonic ampersand when no accessible name is set.
        const auto name = [](QObject *object) {
            return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
        };
        QCOMPARE(name(f.button("btnRetrieve")), QStringLiteral("Retrieve"));
        QCOMPARE(name(f.button("btnExit")), QStringLiteral("Exit"));
        QCOMPARE(name(f.form.findChild<QLabel *>("sspStatus")),
                 QStringLiteral(" Press the Retrieve button to retrieve data."));
        // Only the presence of a name is required; its wording may change.
        QVERIFY(!name(f.box()).isEmpty());
    }
};

// Supplies main() with the QApplication that widgets need. Each test builds its own fixture, so
// none depends on what an earlier one left behind.
QTEST_MAIN(TestDataFiles)
#include "tst_logdata_files.moc"
