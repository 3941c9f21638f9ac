// SPDX-License-Identifier: GPL-3.0-or-later
#include "dat_form.h"
#include "log_text_view.h"
#include "recording_printer.h"
#include "scripted_prompts.h"
#include "sim_line.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// The data window on the real serial path (QSerialPort, paced polls) to
// qx740-sim at 9600 baud.
struct SimDataWindow : SimLine {
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    SetupRecord setup;
    std::unique_ptr<Dat_form> form;

    bool start(const QStringList &options = {}) {
        if (!open(options))
            return false;
        form = std::make_unique<Dat_form>(link(), setup, prompts, printer);
        return true;
    }
    // Seconds the download took.
    double retrieve() {
        QElapsedTimer clock;
        clock.start();
        form->findChild<QPushButton *>("btnRetrieve")->click();
        return clock.elapsed() / 1000.0;
    }
    QStringList lines() const {
        return form->findChild<LogTextView *>("txtoutput")->logText().text().split(u'\n');
    }
    QString status() const { return form->findChild<QLabel *>("sspStatus")->text(); }
};

// The meter's factory settings ask for the data base layout.
const QString Header = QStringLiteral("INST ID,USER ID,DATE,TIME,PPM");
const QRegularExpression
    Record(QStringLiteral("^\\d+,\\d+,\\d\\d/\\d\\d/\\d\\d,\\d\\d:\\d\\d:\\d\\d,[\\d.]+$"));

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestLogDataEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void theMetersLogArrivesWholeAndSavesWithItsLineEnds() {
        SimDataWindow w;
        QVERIFY(w.start());
        const double seconds = w.retrieve();
        QCOMPARE(w.status(), QStringLiteral(" Data retrieved."));
        QVERIFY2(seconds < 3.0, qPrintable(QString::number(seconds))); // ended on "#"

        const QStringList lines = w.lines();
        QCOMPARE(lines.value(0), Header);
        QCOMPARE(lines.last(), QStringLiteral("#"));
        const QStringList records = lines.mid(1, lines.size() - 2);
        QVERIFY(records.size() >= 30);
        for (const QString &record : records)
            QVERIFY2(Record.match(record).hasMatch(), qPrintable(record));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        w.prompts.fileNames << path;
        w.form->findChild<QAction *>("mnuFileItem2")->trigger();
        const QByteArray saved = fileBytes(path);
        QCOMPARE(saved.count('\n'), saved.count("\r\n"));
        QCOMPARE(saved.count('\r'), qsizetype(lines.size() - 1));
        QVERIFY(saved.endsWith("\r\n#"));
    }

    void aLogWithoutEndMarkEndsAfterTheSilence() {
        SimDataWindow w;
        QVERIFY(w.start({QStringLiteral("--fault"), QStringLiteral("nohash")}));
        const double seconds = w.retrieve();
        QCOMPARE(w.status(), QStringLiteral(" Data retrieved."));
        // It waited for the silence; the upper bound only catches a hang.
        QVERIFY2(seconds > 3.0 && seconds < 60.0, qPrintable(QString::number(seconds)));
        const QStringList lines = w.lines();
        QCOMPARE(lines.value(0), Header);
        QVERIFY(Record.match(lines.value(lines.size() - 2)).hasMatch());
        QVERIFY(!lines.join(u'\n').contains(u'#'));
    }

    // The noise fault never ends its log: Stop ends the download on the real
    // serial path, the text so far stays and saves as it is shown.
    void stopEndsALineThatNeverGoesQuiet() {
        SimDataWindow w;
        QVERIFY(w.start({QStringLiteral("--fault"), QStringLiteral("noise")}));
        QTimer::singleShot(2000, w.form.get(), [&w] {
            QTest::mouseClick(w.form->findChild<QPushButton *>("btnRetrieve"), Qt::LeftButton);
        });
        w.form->show();
        // Stop ended it (the status says so); the timer runs from before the
        // window was shown, so the time only catches a hang.
        const double seconds = w.retrieve();
        QVERIFY2(seconds < 60.0, qPrintable(QString::number(seconds)));
        QCOMPARE(w.status(),
                 QStringLiteral(" Download stopped: the text received so far is kept."));
        const QStringList lines = w.lines();
        QCOMPARE(lines.value(0), Header);
        QVERIFY2(lines.last().size() > 300, qPrintable(lines.last())); // the noise so far

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stopped.txt"));
        w.prompts.fileNames << path;
        w.form->findChild<QAction *>("mnuFileItem2")->trigger();
        QCOMPARE(QString::fromLatin1(fileBytes(path)).replace(QStringLiteral("\r\n"), "\n"),
                 lines.join(u'\n'));
    }

    void aHangUpEndsTheDownloadAndKeepsWhatArrived() {
        SimDataWindow w;
        QVERIFY(w.start({QStringLiteral("--fault"), QStringLiteral("hangup=200")}));
        const double seconds = w.retrieve();
        QVERIFY2(seconds < 3.0, qPrintable(QString::number(seconds)));
        QCOMPARE(
            w.status(),
            QStringLiteral(" The link to the 740QX was lost. The data received so far is shown."));
        QCOMPARE(w.lines().value(0), Header);
        QVERIFY(!w.port.isOpen());
    }
};

QTEST_MAIN(TestLogDataEndToEnd)
#include "tst_logdata_e2e.moc"
