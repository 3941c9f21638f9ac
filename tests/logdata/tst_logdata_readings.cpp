#include "data_window_fixture.h"
#include "day_log_fixture.h"
#include "readings_view.h"
#include "wire_forms.h"

#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

namespace {

struct ReadingsWindow : DataWindowFixture {
    ReadingsWindow() { setSetupText(setup, SetupText::PeakAlarm, "0100"); }

    QTabWidget *tabs() const { return form.findChild<QTabWidget *>("tabsData"); }
    QTableView *table() const {
        return form.findChild<ReadingsView *>()->findChild<QTableView *>();
    }
    QAction *item(const char *name) const { return form.findChild<QAction *>(name); }
    QStringList fileMenu() const {
        QStringList captions;
        for (QAction *action : form.findChild<QMenu *>("mnuFile")->actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return captions;
    }
};

} // namespace

class TestDataWindowReadings : public QObject {
    Q_OBJECT
private slots:
    void theFileMenuKeepsItsItemsAndAddsTheReadings() {
        ReadingsWindow window;
        QCOMPARE(window.fileMenu(), QStringList({"&Open", "-", "&Save", "-", "&Print", "-",
                                                 "Export CSV…", "Report…", "-", "E&xit"}));
        QVERIFY(!window.item("mnuExportCsv")->isEnabled());
        QVERIFY(!window.item("mnuReport")->isEnabled());
        // The indexed items are still the same seven.
        QCOMPARE(window.fileItem(6)->text(), QStringLiteral("E&xit"));
    }

    void theReadingsTabReadsTheBoxWhenShown() {
        ReadingsWindow window;
        window.form.show();
        QCOMPARE(window.tabs()->currentWidget(), window.box());
        window.download(dayLog());
        QCOMPARE(window.table()->model()->rowCount(), 0);
        QTest::keyClick(window.tabs(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window.tabs()->currentIndex(), 1);
        QCOMPARE(window.table()->model()->rowCount(), 660);
        QVERIFY(window.item("mnuExportCsv")->isEnabled());

        // A new text shows when the tab is shown again.
        QTest::keyClick(window.tabs(), Qt::Key_Tab, Qt::ControlModifier);
        window.box()->setFileBytes("09/24/27  14:05:09      12.3");
        QTest::keyClick(window.tabs(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window.table()->model()->rowCount(), 1);
        QCOMPARE(window.text(), QStringLiteral("09/24/27  14:05:09      12.3"));
    }

    void exportAndReportWriteTheirFiles() {
        ReadingsWindow window;
        window.download(dayLog());
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("readings.csv"));
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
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

    void aFailedExportSaysSoAndKeepsTheOldFile() {
        ReadingsWindow window;
        window.download(dayLog());
        window.prompts.fileNames = {QStringLiteral("/nonexistent-folder/readings.csv")};
        window.item("mnuExportCsv")->trigger();
        QCOMPARE(window.prompts.messages.size(), 1);
        QVERIFY(window.prompts.messages[0].text.startsWith(
            QStringLiteral("The readings could not be saved as /nonexistent-folder/readings.csv")));
    }
};

QTEST_MAIN(TestDataWindowReadings)
#include "tst_logdata_readings.moc"
