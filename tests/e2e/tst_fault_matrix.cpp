// SPDX-License-Identifier: GPL-3.0-or-later
#include "dat_form.h"
#include "load_probe.h"
#include "real_line.h"
#include "recording_host.h"
#include "recording_printer.h"
#include "rep_form.h"
#include "rf_table_codec.h"
#include "rf_transfer.h"
#include "run_form.h"
#include "scripted_prompts.h"
#include "serve_events.h"
#include "set_form.h"
#include "settings_transfer.h"
#include "setup_codec.h"
#include "sim_line.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>

#include <functional>

// Every exchange path against every way the meter can misbehave, over the real
// serial path: the program stays responsive and idle, says what went wrong in
// that path's own words, and keeps what it held.
namespace {

struct Meter : SimLine {
    Setupdef defs;
    RecordingHost host;
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    // A user presses Stop on a download still running after this long; 0: never.
    int stopDownloadAfterMs = 0;

    // The run window's scale needs a range; set before anything is measured.
    Meter() { defs.Setup.RecorderRange.assign("1000"); }

    // The message shown after `shownBefore` messages had been, if any.
    QString messageAfter(qsizetype shownBefore) const {
        return prompts.messages.size() > shownBefore ? prompts.messages.last().text
                                                     : QStringLiteral("(no message)");
    }
};

// What the windows hold that a failed exchange must leave alone.
QByteArray heldData(const Setupdef &defs) {
    return encodeSettingsBlock(defs.Setup) + encodeRFTable(defs.RFTable);
}

QString labelText(QWidget *window, const char *name) {
    return window->findChild<QLabel *>(QLatin1String(name))->text();
}

void press(QWidget *window, const char *button) {
    window->findChild<QAbstractButton *>(QLatin1String(button))->click();
}

// Each path runs on an open line and returns the text it showed.
using PathRun = std::function<QString(Meter &)>;

QString settingsRetrieve(Meter &m) {
    Retrieve_Settings(m.exchange, m.host, m.prompts, m.defs);
    return m.host.statusLine;
}
QString settingsTransmit(Meter &m) {
    Transmit_Settings(m.exchange, m.host, m.defs);
    return m.host.statusLine;
}
QString tableRetrieve(Meter &m) {
    Retrieve_RFtable(m.exchange, m.host, m.defs);
    return m.host.statusLine;
}
QString tableTransmit(Meter &m) {
    Transmit_RFtable(m.exchange, m.host, m.defs);
    return m.host.statusLine;
}
// The dialog reads the clock as it opens; the adjusting is what is under test,
// so its button is pressed even where the failed read hid it.
QString clockSet(Meter &m) {
    Set_form form(m.defs, m.link(), m.prompts);
    press(&form, "IDADJUST");
    return m.messageAfter(0);
}
QString memoryRead(Meter &m) {
    Rep_form form(m.defs, m.link(), m.prompts);
    form.show();
    const bool panel = !form.findChild<QWidget *>(QStringLiteral("IDFRAME"))->isHidden();
    return panel ? labelText(&form, "IDPERCENT") : QStringLiteral("(panel hidden)");
}
// The question before clearing is answered OK; what follows it is the outcome.
QString memoryReset(Meter &m) {
    Rep_form form(m.defs, m.link(), m.prompts);
    press(&form, "IDRESET");
    return m.messageAfter(1);
}
// Retrieve reads "Stop" while the download runs; pressing it ends the download.
QString logDownload(Meter &m) {
    Dat_form form(m.link(), m.defs.Setup, m.prompts, m.printer);
    auto *retrieve = form.findChild<QAbstractButton *>(QStringLiteral("btnRetrieve"));
    QString captionWhileRunning = QStringLiteral("Stop");
    if (m.stopDownloadAfterMs > 0)
        QTimer::singleShot(m.stopDownloadAfterMs, &form, [&] {
            captionWhileRunning = retrieve->text().remove(u'&'); // less its access key
            retrieve->click();
        });
    retrieve->click();
    if (captionWhileRunning != QLatin1String("Stop"))
        return QStringLiteral("(the button read \"%1\")").arg(captionWhileRunning);
    return labelText(&form, "sspStatus");
}
// The poll runs on its own one-second timer: the text of the tick that stopped
// it, or the third reading.
QString livePoll(Meter &m) {
    Run_form form(m.defs, m.link(), m.prompts);
    form.show();
    const auto *go = form.findChild<QAbstractButton *>(QStringLiteral("btnStop"));
    QElapsedTimer waited;
    waited.start();
    while (go->text() != QStringLiteral("&Go") && form.series().ReadingCount() < 3 &&
           waited.elapsed() < 6000)
        serveEvents(20);
    return labelText(&form, "StatOutput");
}

struct Path {
    const char *name;
    PathRun run;
    QRegularExpression success;
    QStringList failures;       // the texts this path defines for a failed exchange
    QString stoppedByUser = {}; // what it shows when the user stops it, if one can
    QStringList simOptions = {};
};

QRegularExpression exactly(const QString &text) {
    return QRegularExpression(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(text)));
}

const QString DownloadStopped =
    QStringLiteral(" Download stopped: the text received so far is kept.");

const QList<Path> &paths() {
    static const QList<Path> all{
        {"settings retrieve",
         settingsRetrieve,
         exactly(QStringLiteral("Settings retrieved successfully.")),
         {QStringLiteral("Problem... Wait exceeded during settings transfer."),
          QStringLiteral("Problem... CTS Timeout during settings transfer. Check connections.")}},
        {"settings transmit",
         settingsTransmit,
         exactly(QStringLiteral("Transfer of settings complete.")),
         {QStringLiteral("There was a problem while transferring settings.")}},
        {"table retrieve",
         tableRetrieve,
         exactly(QStringLiteral("RF table retrieved successfully.")),
         {QStringLiteral("Problem... Wait exceeded during RF table transfer."),
          QStringLiteral("Problem... CTS Timeout during RF table transfer. Check connections.")}},
        {"table transmit",
         tableTransmit,
         exactly(QStringLiteral(" Transmitting RF table data.... finished.")),
         {QStringLiteral("There was a problem transferring RF table.")}},
        {"clock set",
         clockSet,
         exactly(QStringLiteral("(no message)")),
         {QStringLiteral(" There was a problem while adjusting time.")}},
        {"memory read",
         memoryRead,
         QRegularExpression(QStringLiteral("^\\(\\d+%\\)$")),
         {QStringLiteral("(panel hidden)")}},
        // A link failure during the reset shows nothing; a refusal says so.
        {"memory reset",
         memoryReset,
         exactly(QStringLiteral("(no message)")),
         {QStringLiteral("Memory NOT Reset!"), QStringLiteral("(no message)")}},
        // A meter gone silent ends the download as the end mark does. A log of
        // two records keeps the slow meter's download to a few seconds.
        {"log download",
         logDownload,
         exactly(QStringLiteral(" Data retrieved.")),
         {QStringLiteral(" The link to the 740QX was lost. The data received so far is shown."),
          QStringLiteral(" Data retrieved."), DownloadStopped},
         DownloadStopped,
         {QStringLiteral("--log-records"), QStringLiteral("2")}},
        // Any reply that is no failure word is a reading, shown as received.
        {"live poll",
         livePoll,
         QRegularExpression(QStringLiteral("^[\\s\\S]* ppm$")),
         {QStringLiteral("Wait exceeded!"), QStringLiteral("740QX is not ready.")}},
    };
    return all;
}

struct Fault {
    const char *option;
    bool breaksEveryExchange; // else the path may still succeed
    bool neverEnds = false;   // a download under it runs until the user stops it
};

const QList<Fault> Faults{
    {"silent", true}, {"partial", true},      {"garbage", false}, {"extra", false},
    {"slow", false},  {"flood", false, true}, {"hangup=3", true},
};

// How `work` went for the user: its own time, and the longest stall and CPU
// share over at least a second, so a line left spinning afterwards shows and a
// few milliseconds of set-up do not count.
struct Load {
    double seconds = 0;
    qint64 stallMs = 0;
    qint64 stallWaitedForCpuMs = 0;
    double cpuPercent = 0;

    // Responsive: a 10 ms timer never waits over 50 ms, leaving out the time the
    // thread stood ready while other processes held every CPU (on a loaded
    // 2-core machine that alone reached 129 ms); idle: under 10 % of a core.
    bool bothWithinBounds() const {
        return stallMs - stallWaitedForCpuMs <= 50 * timingSlack() &&
               cpuPercent < 10.0 * timingSlack();
    }
    QString describe() const {
        return QStringLiteral("longest stall %1 ms (%2 ms of it waiting for a CPU), %3 % of a core")
            .arg(stallMs)
            .arg(stallWaitedForCpuMs)
            .arg(cpuPercent);
    }
};
Load measure(const std::function<void()> &work) {
    QElapsedTimer wall;
    wall.start();
    const LoadProbe probe;
    work();
    const double seconds = wall.elapsed() / 1000.0;
    if (wall.elapsed() < 1000)
        serveEvents(1000 - wall.elapsed());
    return {seconds, probe.longestStallMs(), probe.longestStallWaitedForCpuMs(),
            probe.cpuPercent()};
}

} // namespace

class TestFaultMatrix : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_clock.start(); }
    void everyPathUnderEveryFault_data();
    void everyPathUnderEveryFault();
    void portPathsThatAreNoSerialLine_data();
    void portPathsThatAreNoSerialLine();
    void cleanupTestCase() { qInfo("matrix took %.1f s", m_clock.elapsed() / 1000.0); }

private:
    QElapsedTimer m_clock;
};

void TestFaultMatrix::everyPathUnderEveryFault_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("fault");
    for (int p = 0; p < paths().size(); ++p)
        for (int f = 0; f < Faults.size(); ++f)
            QTest::addRow("%s/%s", paths()[p].name, Faults[f].option) << p << f;
}

void TestFaultMatrix::everyPathUnderEveryFault() {
    QFETCH(int, path);
    QFETCH(int, fault);
    const Path &under = paths()[path];
    const Fault &misbehaving = Faults[fault];

    Meter meter;
    meter.stopDownloadAfterMs = misbehaving.neverEnds ? 1000 : 0;
    QVERIFY(meter.open(QStringList{QStringLiteral("--fault"), QLatin1String(misbehaving.option)} +
                       under.simOptions));
    const QByteArray before = heldData(meter.defs);
    QString shown;
    const Load load = measure([&] { shown = under.run(meter); });
    const bool succeeded = under.success.match(shown).hasMatch();
    const bool intact = heldData(meter.defs) == before;
    qInfo("ROW|%s|%s|%s|%.1f|%lld|%lld|%s|%.1f s", under.name, misbehaving.option,
          qPrintable(shown), load.cpuPercent, load.stallMs, load.stallWaitedForCpuMs,
          intact ? "yes" : (succeeded ? "replaced" : "NO"), load.seconds);

    QVERIFY2(load.bothWithinBounds(), qPrintable(load.describe()));
    if (misbehaving.neverEnds && !under.stoppedByUser.isEmpty())
        QCOMPARE(shown, under.stoppedByUser);
    if (misbehaving.breaksEveryExchange || !succeeded) {
        QVERIFY2(under.failures.contains(shown), qPrintable(shown));
        QVERIFY(intact);
    }
}

void TestFaultMatrix::portPathsThatAreNoSerialLine_data() {
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"regular file", "directory", "/dev/null", "missing", "no permission"})
        QTest::addRow("%s", kind) << QString::fromLatin1(kind);
}

// Connecting to something that is no serial line fails with the port's own
// error or the handshake's message, and the window stays usable and idle.
void TestFaultMatrix::portPathsThatAreNoSerialLine() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("port"));
    if (kind == QLatin1String("regular file") || kind == QLatin1String("no permission")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        if (kind == QLatin1String("no permission")) {
            if (geteuid() == 0)
                QSKIP("running as root, which opens a file of mode 000 all the same");
            QVERIFY(file.setPermissions({}));
        }
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("/dev/null")) {
        path = kind;
    }

    RealLine line;
    line.openWindowOn(path);
    const Load load = measure([&] { line.form->Connect_Communication(); });
    const QString shown = line.form->statusLine().text();
    qInfo("PORT|%s|%s|%.1f|%lld|%.1f s", qPrintable(kind), qPrintable(shown), load.cpuPercent,
          load.stallMs, load.seconds);

    QVERIFY(!line.form->Connected());
    QVERIFY(!line.port.isOpen());
    QVERIFY2(shown.startsWith(QStringLiteral(" ERROR = ")) ||
                 shown ==
                     QStringLiteral("Cannot establish connection with 740QX, check connections."),
             qPrintable(shown));
    QVERIFY2(load.bothWithinBounds(), qPrintable(load.describe()));
}

QTEST_MAIN(TestFaultMatrix)
#include "tst_fault_matrix.moc"
