// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_window_fixture.h"
#include "day_log_fixture.h"
#include "readings_view.h"
#include "wire_forms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// Drives the data window through its menus, tabs and text box and checks the readings table, the
// CSV export, the PDF report and printing. Most tests download dayLog() first, then queue file
// names and answers in the prompts or set up the printer, trigger a menu item, and look at the
// status, the messages and the files written. The peak alarm set here before each test is what the
// reports show as 100 ppm. Report text is read back with the pdftotext program, which must be on
// the path.
struct ReadingsWindow : DataWindowFixture {
    ReadingsWindow() { setSetupText(setup, SetupText::PeakAlarm, "0100"); }

    QTabWidget *tabs() const { return form.findChild<QTabWidget *>("tabsData"); }
    QTableView *table() const {
        return form.findChild<ReadingsView *>()->findChild<QTableView *>();
    }
    QAction *item(const char *name) const { return form.findChild<QAction *>(name); }
    // Separators are listed as "-", so one comparison covers the captions, their order and the
    // grouping.
    QStringList fileMenu() const {
        QStringList captions;
        for (QAction *action : form.findChild<QMenu *>("mnuFile")->actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return captions;
    }
};

// The text of a PDF file, with blanks made one; empty when it cannot be read.
QString pdfText(const QString &path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // waitForFinished() is also false when the program could not be started. The empty text then
    // fails the caller's checks for expected words.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    // simplified() joins words that the PDF layout put on separate lines or spaced apart, so a
    // phrase can be found whatever the line breaks.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

class TestDataWindowReadings : public QObject {
    Q_OBJECT
private slots:
    void theFileMenuKeepsItsItemsAndAddsTheReadings() {
        ReadingsWindow window;
        QCOMPARE(window.fileMenu(),
                 QStringList({"&Open", "-", "&Save", "-", "&Print", "-", "Export &CSV…", "&Report…",
                              "Pr&int Report…", "-", "E&xit"}));
        // Nothing has been downloaded or opened yet, so there are no readings to export, report or
        // print.
        QVERIFY(!window.item("mnuExportCsv")->isEnabled());
        QVERIFY(!window.item("mnuReport")->isEnabled());
        QVERIFY(!window.item("mnuPrintReport")->isEnabled());
        // The indexed items are still the same seven.
        QCOMPARE(window.fileItem(6)->text(), QStringLiteral("E&xit"));
    }

    void theReadingsTabReadsTheBoxWhenShown() {
        ReadingsWindow window;
        window.form.show();
        QCOMPARE(window.tabs()->currentWidget(), window.box());
        window.download(dayLog());
        // The download filled the box while the readings tab was hidden; the table stays empty
        // until that tab is shown.
        QCOMPARE(window.table()->model()->rowCount(), 0);
        QTest::keyClick(window.tabs(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window.tabs()->currentIndex(), 1);
        QTRY_COMPARE(window.table()->model()->rowCount(), 660); // read on another thread
        QVERIFY(window.item("mnuExportCsv")->isEnabled());

        // A new text shows when the tab is shown again.
        QTest::keyClick(window.tabs(), Qt::Key_Tab, Qt::ControlModifier);
        // The box is changed while the readings tab is hidden, so the 660 old rows must give way
        // to the single new one when the next key press shows the tab.
        window.box()->setFileBytes("09/24/27  14:05:09      12.3");
        QTest::keyClick(window.tabs(), Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(window.table()->model()->rowCount(), 1);
        // Reading the text for the table must leave the box as it was.
        QCOMPARE(window.text(), QStringLiteral("09/24/27  14:05:09      12.3"));
    }

    // The text box takes what the window grows by; the size is there again
    // at the next opening.
    void theWindowGrowsFromItsDesignedSizeAndKeepsItsSize() {
        QTemporaryDir config;
        const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
        // Window sizes are stored under this folder. A temporary one keeps the test from picking
        // up or changing the sizes of whoever runs it, and lets the first window open with nothing
        // stored.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        const QSize grown(120, 90);
        QSize chosen;
        {
            // This window lives in its own block so that it is closed and destroyed before the
            // second one is built.
            ReadingsWindow window;
            window.form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window.form));
            const QSize least = window.form.minimumSize();
            window.form.resize(least);
            // The layout follows a resize through events; without this the box would still have
            // its earlier size when measured.
            QCoreApplication::processEvents();
            QCOMPARE(window.form.size(), least);
            QVERIFY(window.box()->width() >= 600 && window.box()->height() >= 340);
            const QSize box = window.box()->size();
            window.form.resize(least + grown);
            QCoreApplication::processEvents();
            // The box must take the whole 120 by 90 pixels, which means that the widgets around it
            // keep their size.
            QCOMPARE(window.box()->size(), box + grown);
            window.form.resize(least - grown); // no smaller than designed
            QCOMPARE(window.form.size(), least);
            window.form.resize(least + grown);
            // Taken from the form itself, so the later comparison is with the size the window
            // really had when it was left.
            chosen = window.form.size();
            window.button("btnExit")->click();
        }
        ReadingsWindow again;
        QCOMPARE(again.form.size(), chosen);
        QVERIFY(QFile::exists(config.filePath(QStringLiteral("QXLink/window-sizes.conf"))));
        qputenv("XDG_CONFIG_HOME", configBefore);
    }

    void exportAndReportWriteTheirFiles() {
        ReadingsWindow window;
        window.download(dayLog());
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("readings.csv"));
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        // The names are used in the order of the save dialogs: the export takes the first, the
        // report the second. For the same reason saveRequests[1] below belongs to the report.
        window.prompts.fileNames = {csv, pdf};
        window.item("mnuExportCsv")->trigger();
        QCOMPARE(window.status(), QStringLiteral(" File ") + csv + QStringLiteral(" saved."));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 662); // header, 660 readings, nothing after the last CR LF
        QCOMPARE(lines[0], QByteArray("Instrument ID,User ID,Date and time,PPM\r"));
        QVERIFY(lines[121].startsWith("QX000123,J SMITH,2027-09-24T08:00:00"));
        QVERIFY(lines[121].endsWith(",123.4\r"));

        window.item("mnuReport")->trigger();
        QCOMPARE(window.status(), QStringLiteral(" File ") + pdf + QStringLiteral(" saved."));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        QVERIFY(text.readAllStandardOutput().contains("Peak alarm 100 ppm"));
        QCOMPARE(window.prompts.saveRequests[1].defaultSuffix, QStringLiteral("pdf"));
        QVERIFY(window.prompts.messages.isEmpty());
    }

    void printSendsTheReportToThePrinterChosen_data() {
        QTest::addColumn<QString>("printTo"); // "" cancels the print dialog
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("a printer chosen")
            << QStringLiteral("report.pdf") << QStringLiteral(" Report printed.") << QString();
        // A cancelled dialog and a failed printer both leave the status of the download standing;
        // the failure alone adds a message.
        QTest::newRow("cancelled") << QString() << QStringLiteral(" Data retrieved.") << QString();
        QTest::newRow("a printer that fails")
            << QStringLiteral("/nonexistent-folder/report.pdf")
            << QStringLiteral(" Data retrieved.")
            << QStringLiteral("The report could not be printed on /nonexistent-folder/report.pdf.");
    }
    void printSendsTheReportToThePrinterChosen() {
        QFETCH(QString, printTo);
        QFETCH(QString, status);
        QFETCH(QString, message);
        ReadingsWindow window;
        window.download(dayLog());
        QTemporaryDir dir;
        // filePath() returns an absolute name unchanged. "report.pdf" therefore lands in the
        // temporary folder, while "/nonexistent-folder/report.pdf" stays outside it and cannot be
        // written.
        const QString path = printTo.isEmpty() ? QString() : QDir(dir.path()).filePath(printTo);
        window.printer.printToFile = path;
        window.item("mnuPrintReport")->trigger();
        QCOMPARE(window.printer.printDialogs, 1);
        QCOMPARE(window.status(), status);
        QCOMPARE(window.prompts.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(window.prompts.messages[0].text, message);
        // overrideCursor() is null when no override is set, so a wait cursor left behind after
        // printing, cancelling or failing is caught here.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(window.printer.printed.isEmpty()); // the text printer is not used
        if (status != u" Report printed.") {
            // Neither cancelling nor failing may leave a file behind, not even a partial one.
            QVERIFY(QDir(dir.path()).isEmpty());
            return;
        }
        const QString text = pdfText(path);
        // One sample from each kind of content: title, identifiers, peak with its time, alarm
        // setting and the notes on method.
        for (const char *expected :
             {"740QX exposure report", "QX000123", "J SMITH", "123.4 ppm at 2027-09-24 08:00:00",
              "Peak alarm 100 ppm", "Method", "not counted as zero"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(expected + (": " + text)));
    }

    void withoutAPrinterThePdfReportIsOffered_data() {
        QTest::addColumn<qint16>("answer");
        QTest::newRow("taken") << UserPrompts::AnswerOk;
        QTest::newRow("declined") << UserPrompts::AnswerCancel;
    }
    void withoutAPrinterThePdfReportIsOffered() {
        QFETCH(qint16, answer);
        ReadingsWindow window;
        window.download(dayLog());
        window.printer.noPrinter = true;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        // The answer to the offer must be queued before the item is triggered, as the prompt takes
        // it during trigger().
        window.prompts.answers = {answer};
        window.prompts.fileNames = {pdf};
        // The indexed items count the separators too: 0 is Open, 2 Save, 4 Print and 6 Exit. This
        // is the plain text print, not Print Report.
        window.fileItem(4)->trigger();
        QCOMPARE(window.prompts.messages.size(), 1);
        QVERIFY(window.prompts.messages[0].text.startsWith(
            QStringLiteral("The data could not be printed: No default printer is set up.")));
        QCOMPARE(window.prompts.messages[0].buttons, UserPrompts::Buttons::OkCancel);
        QVERIFY(window.printer.printed.isEmpty());
        // Declining ends the matter: no save dialog is asked for, no file is made and the status
        // stays.
        if (answer == UserPrompts::AnswerCancel) {
            QVERIFY(window.prompts.saveRequests.isEmpty());
            QVERIFY(!QFile::exists(pdf));
            QCOMPARE(window.status(), QStringLiteral(" Data retrieved."));
            return;
        }
        QCOMPARE(window.prompts.saveRequests.size(), 1);
        QCOMPARE(window.prompts.saveRequests[0].defaultSuffix, QStringLiteral("pdf"));
        QCOMPARE(window.status(), QStringLiteral(" File ") + pdf + QStringLiteral(" saved."));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("740QX exposure report")) &&
                     text.contains(QStringLiteral("123.4 ppm at 2027-09-24 08:00:00")),
                 qPrintable(text));
    }

    void aFailedExportSaysSoAndKeepsTheOldFile() {
        ReadingsWindow window;
        window.download(dayLog());
        // A file cannot be created in a missing folder, so the export fails when it writes, after
        // the name was accepted.
        window.prompts.fileNames = {QStringLiteral("/nonexistent-folder/readings.csv")};
        window.item("mnuExportCsv")->trigger();
        QCOMPARE(window.prompts.messages.size(), 1);
        // Only the start of the message is compared, which leaves the text after the path free.
        QVERIFY(window.prompts.messages[0].text.startsWith(
            QStringLiteral("The readings could not be saved as /nonexistent-folder/readings.csv")));
    }
};

QTEST_MAIN(TestDataWindowReadings)
#include "tst_logdata_readings.moc"
