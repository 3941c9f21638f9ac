// SPDX-License-Identifier: GPL-3.0-or-later
// A meter still sending its log after Stop, over the real serial path: the
// next Retrieve waits it out and gets the real block, or fails in its own
// words; log bytes never become settings, and nothing is recorded of them.
#include "dat_form.h"
#include "log_text_view.h"
#include "modal_window.h"
#include "real_line.h"
#include "setup_codec.h"
#include "setup_fixture.h"
#include "stored_events.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
QPushButton *button(QWidget &window, const char *name) {
    return window.findChild<QPushButton *>(QLatin1String(name));
}
const QString Stopped = QStringLiteral(" Download stopped: the text received so far is kept.");
} // namespace

class TestE2eStoppedLog : public QObject {
    Q_OBJECT

private slots:
    void retrieveAfterAStoppedDownload_data() {
        QTest::addColumn<QStringList>("fault");
        QTest::addColumn<bool>("retrieved");
        // About 4 KB of log at 9600 baud: it goes on for seconds after Stop,
        // then ends, well within the wait for a quiet line.
        QTest::newRow("log ends after Stop") << QStringList{"--log-records", "100"} << true;
        // Megabytes of line noise after the log's start: it never ends.
        QTest::newRow("meter never stops") << QStringList{"--fault", "noise"} << false;
    }
    void retrieveAfterAStoppedDownload() {
        QFETCH(QStringList, fault);
        QFETCH(bool, retrieved);
        QTemporaryDir state;
        QFile file(state.filePath("settings.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(handMadeBlock()) == 113);
        file.close();

        RealLine line;
        QVERIFY(line.start(QStringList{"--state", state.path()} + fault));
        Man_Form &form = *line.form;
        form.Connect_Communication();
        QVERIFY(form.Connected());
        const QByteArray before = encodeSettingsBlock(form.setupdef().Setup);

        QVERIFY(withModal<Dat_form>(
            form, [&] { button(form, "btn_Data")->click(); },
            [](Dat_form &window) {
                QTimer::singleShot(1000, &window,
                                   [&window] { button(window, "btnRetrieve")->click(); });
                button(window, "btnRetrieve")->click(); // returns once stopped
                QCOMPARE(window.findChild<QLabel *>("sspStatus")->text(), Stopped);
                const QString text = window.findChild<LogTextView *>("txtoutput")->logText().text();
                QVERIFY2(text.size() > 100 && !text.contains(u'#'), qPrintable(text.left(200)));
            }));

        // The window goes on serving events while the line drains, and says so.
        QStringList shown;
        int ticks = 0;
        QTimer watch;
        watch.setInterval(50);
        connect(&watch, &QTimer::timeout, this, [&] {
            ++ticks;
            if (shown.isEmpty() || shown.last() != form.statusLine().text())
                shown << form.statusLine().text();
        });
        watch.start();
        button(form, "btn_Retrieve")->click();
        watch.stop();

        if (retrieved) {
            QCOMPARE(form.statusLine().text(), QStringLiteral("Settings retrieved successfully."));
            QCOMPARE(encodeSettingsBlock(form.setupdef().Setup).toHex(), handMadeBlock().toHex());
            QVERIFY(line.prompts.messages.isEmpty());
            const QList<RecordEvent> events = storedEvents(form.records(), "QX740A01");
            QCOMPARE(events.size(), 1);
            QCOMPARE(events[0].kind, EventKind::SettingsRetrieved);
            QCOMPARE(events[0].payload, handMadeBlock());
            form.records().sync().waitForFinished();
            QCOMPARE(form.records().instruments().result().value.size(), 1);
        } else {
            QCOMPARE(form.statusLine().text(),
                     QStringLiteral("Problem... Wait exceeded during settings transfer. The "
                                    "740QX kept sending: the line did not go quiet within 10 "
                                    "seconds."));
            QCOMPARE(line.prompts.messages.size(), 1);
            QCOMPARE(line.prompts.messages[0].text,
                     QStringLiteral("There was a problem during retrieval."));
            QCOMPARE(encodeSettingsBlock(form.setupdef().Setup).toHex(), before.toHex());
            form.records().sync().waitForFinished();
            QVERIFY(form.records().instruments().result().value.isEmpty());
        }
        QVERIFY2(shown.contains(QStringLiteral("Waiting for the 740QX to stop sending...")),
                 qPrintable(shown.join(" | ")));
        QVERIFY(ticks > 1);
    }
};

QTEST_MAIN(TestE2eStoppedLog)
#include "tst_e2e_stopped_log.moc"
