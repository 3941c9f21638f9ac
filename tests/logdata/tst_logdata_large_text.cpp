// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_text_file.h"
#include "data_window_fixture.h"
#include "load_probe.h"
#include "process_load.h"

#include <QElapsedTimer>
#include <QFile>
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

// Seconds until `step` has run and the window has painted its result.
template <typename Step> double shownAfter(DataWindowFixture &f, Step step) {
    QElapsedTimer clock;
    clock.start();
    step();
    f.form.repaint();
    QCoreApplication::processEvents();
    return clock.elapsed() / 1000.0;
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

    // Files at the size limit open within 2 s and 300 MB resident, however
    // their lines fall.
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
        if (ResidentSizeIsOurs)
            QVERIFY2(peakMb < 300, qPrintable(QString::number(peakMb)));
        QCOMPARE(f.status(), QStringLiteral(" File ") + path + QStringLiteral(" loaded."));
        QCOMPARE(f.fileBytes(), lineEnds ? QByteArray("\r\n").repeated(size) : noise(size));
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
        QVERIFY2(seconds < 5.0, qPrintable(QString::number(seconds)));
        QCOMPARE(f.fileBytes(), bytes);
    }
};

QTEST_MAIN(TestLargeText)
#include "tst_logdata_large_text.moc"
