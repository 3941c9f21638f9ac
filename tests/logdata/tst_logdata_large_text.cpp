// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_text_file.h"
#include "data_window_fixture.h"
#include "process_load.h"
#include "readings_view.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

namespace {
// Line noise: printable bytes, no line end, no end mark.
QByteArray noise(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('$' + i % 90);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Readings a minute apart from the start of 2027, as the meter writes them,
// until the text is `size` bytes; `gapEvery` readings a 10-minute gap.
QByteArray readings(qsizetype size, int gapEvery = 0) {
    QByteArray text;
    text.reserve(size + 64);
    const QDateTime start(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
    qint64 minute = 0;
    for (int i = 0; text.size() < size; ++i) {
        text +=
            start.addSecs(60 * minute).toString(QStringLiteral("MM/dd/yy  HH:mm:ss")).toLatin1() +
            "       5.0\r\n";
        minute += gapEvery > 0 && i % gapEvery == gapEvery - 1 ? 10 : 1;
    }
    return text;
}

// CPU seconds until `step` has run and the window has painted its result:
// what the work cost, whatever else the machine is doing.
template <typename Step> double shownAfter(DataWindowFixture &f, Step step) {
    const double before = cpuSeconds();
    step();
    f.form.repaint();
    QCoreApplication::processEvents();
    return cpuSeconds() - before;
}
} // namespace

// Texts far larger than a meter's log, and lines without end, keep the window
// quick: the box draws only what is on screen.
class TestLargeText : public QObject {
    Q_OBJECT
private slots:
    void longLinesKeepTheirBytesThroughTheBox_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("one long line") << noise(3 * 1024 + 7);
        QTest::newRow("long lines with line ends") << noise(1024) + "\r\n" + noise(1025) + "\r\n";
        QTest::newRow("long line between records")
            << QByteArray("09/24/27  14:05:09  1.0\r\n") + noise(2500) + "\r\n";
    }
    void longLinesKeepTheirBytesThroughTheBox() {
        QFETCH(QByteArray, bytes);
        DataWindowFixture f;
        f.box()->setFileBytes(bytes);
        QCOMPARE(f.fileBytes(), bytes);

        // Downloaded in small chunks, shown batch by batch.
        f.meter.replyTo("D", bytes + "#", 0, 1);
        f.retrieve();
        QCOMPARE(f.fileBytes(), bytes + "#");
    }

    // Files at the size limit open within 2 s of CPU and 300 MB resident,
    // however their lines fall. The wall time is the bench's open_31mb_s.
    void aFileAtTheSizeLimitOpensQuickly_data() {
        QTest::addColumn<bool>("lineEnds"); // else one line
        QTest::newRow("one line") << false;
        QTest::newRow("only line ends") << true;
    }
    void aFileAtTheSizeLimitOpensQuickly() {
        QFETCH(bool, lineEnds);
        const qsizetype size = DataTextFileLimit;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.txt"));
        QVERIFY(writeFile(path, lineEnds ? QByteArray(size, '\n') : noise(size)));
        DataWindowFixture f;
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        f.prompts.fileNames << path;
        resetPeakResident();
        const double seconds = shownAfter(f, [&f] { f.fileItem(0)->trigger(); });
        const double peakMb = peakResidentMb();
        QVERIFY2(seconds < 2.0 * timingSlack(), qPrintable(QString::number(seconds)));
        if (residentSizeIsOurs())
            QVERIFY2(peakMb < 300, qPrintable(QString::number(peakMb)));
        QCOMPARE(f.status(), QStringLiteral(" File ") + path + QStringLiteral(" loaded."));
        QCOMPARE(f.fileBytes(), lineEnds ? QByteArray("\r\n").repeated(size) : noise(size));
    }

    // Whatever a file at the size limit holds, its readings, their CSV and
    // their report come without a hang and within a bounded memory.
    void theReadingsOfAnyFileAtTheSizeLimitShow_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("readings");
        const qsizetype size = DataTextFileLimit;
        const QByteArray record = "00000000,000000000,09/24/27,14:05:09,12.3\r\n";
        QTest::newRow("the 31 MB test file") << record.repeated(31 * 1024 * 1024 / record.size())
                                             << int(31 * 1024 * 1024 / record.size());
        const QByteArray pairs = readings(1024 * 1024, 2); // 20 000 pairs, a gap after each
        QTest::newRow("20 000 pairs between gaps") << pairs << int(pairs.count('\n'));
        QByteArray header = "INST ID " + QByteArray(1024 * 1024, 'Q') + "  USER ID J SMITH\r\n";
        header += readings(size - header.size() - 64);
        QTest::newRow("a header line of 1 MB over the readings")
            << header << int(header.count('\n') - 1);
        const QByteArray unread = QByteArray("?\r\n").repeated(size / 3);
        QTest::newRow("lines not understood") << unread << 0;
        // A reading a minute, over four years.
        QByteArray shortLines;
        shortLines.reserve(size);
        QByteArray day;
        for (int minute = 0; shortLines.size() < size - 32; ++minute) {
            if (minute % 1440 == 0)
                day = QDate(2027, 1, 1).addDays(minute / 1440).toString("MM/dd/yy ").toLatin1();
            shortLines += day + QByteArray::number(minute / 60 % 24).rightJustified(2, '0') + ':' +
                          QByteArray::number(minute % 60).rightJustified(2, '0') + " 1\n";
        }
        QTest::newRow("short lines") << shortLines << int(shortLines.count('\n'));
    }
    void theReadingsOfAnyFileAtTheSizeLimitShow() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, readings);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.txt"));
        QVERIFY(writeFile(path, bytes));
        bytes.clear(); // the window holds the text, not the test
        DataWindowFixture f;
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        f.prompts.fileNames << path << dir.filePath(QStringLiteral("readings.csv"))
                            << dir.filePath(QStringLiteral("report.pdf"));
        f.fileItem(0)->trigger();
        resetPeakResident();
        QElapsedTimer clock;
        clock.start();
        auto *view = f.form.findChild<ReadingsView *>();
        f.form.findChild<QTabWidget *>()->setCurrentIndex(1);
        QTRY_VERIFY_WITH_TIMEOUT(!view->isPreparing(), 60000);
        f.form.repaint();
        QCOMPARE(view->findChild<QTableView *>()->model()->rowCount(), readings);
        f.form.findChild<QAction *>(QStringLiteral("mnuExportCsv"))->trigger();
        f.form.findChild<QAction *>(QStringLiteral("mnuReport"))->trigger();
        const double seconds = clock.elapsed() / 1000.0;
        const double peakMb = peakResidentMb();
        QVERIFY(f.prompts.messages.isEmpty());
        QFile csv(dir.filePath(QStringLiteral("readings.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll().count('\n'), readings + 1);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("report.pdf"))).size() > 0);
        // A hang, not a figure: the bench measures how quick it is.
        QVERIFY2(seconds < 30.0 * timingSlack(), qPrintable(QString::number(seconds)));
        if (residentSizeIsOurs())
            QVERIFY2(peakMb < 600, qPrintable(QString::number(peakMb)));
    }

    // A noisy line without line ends, 10 bytes a poll, as the window paints
    // between polls: each append must not cost the whole line again.
    void noiseWithoutLineEndsDownloadsAtLineSpeed() {
        constexpr qsizetype Size = 1024 * 1024;
        constexpr qsizetype Chunk = 10;
        const QByteArray bytes = noise(Size);
        DataWindowFixture f;
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        qsizetype sent = 0;
        f.pacer.onPass = [&] {
            if (sent < Size)
                f.meter.arrive(bytes.mid(sent, Chunk));
            sent += Chunk;
            if (f.pacer.passes % 100 == 0)
                QCoreApplication::processEvents();
        };
        const double seconds = shownAfter(f, [&f] { f.retrieve(); });
        QVERIFY2(seconds < 5.0 * timingSlack(), qPrintable(QString::number(seconds)));
        QCOMPARE(f.fileBytes(), bytes);
    }
};

QTEST_MAIN(TestLargeText)
#include "tst_logdata_large_text.moc"
