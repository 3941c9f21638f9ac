// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_matrix.h"

#include "dat_form.h"
#include "load_probe.h"
#include "log_download.h"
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
#include <QTimer>

// The program's real serial path to the simulator, with what the windows
// opened on it hold and ask.
struct Meter : SimLine {
    Setupdef defs;
    RecordingHost host;
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    // A user presses Stop on a download still running after this long; 0: never.
    int stopDownloadAfterMs = 0;
    int downloadIdlePolls = LogDownload::IdlePolls;

    // The run window's scale needs a range; set before anything is measured.
    explicit Meter(ExchangePassLimits limits) : SimLine(limits) {
        defs.Setup.RecorderRange.assign("1000");
    }

    // The message shown after `shownBefore` messages had been, if any.
    QString messageAfter(qsizetype shownBefore) const {
        return prompts.messages.size() > shownBefore ? prompts.messages.last().text
                                                     : QStringLiteral("(no message)");
    }
};

namespace {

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
    form.setDownloadIdlePolls(m.downloadIdlePolls);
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

QRegularExpression exactly(const QString &text) {
    return QRegularExpression(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(text)));
}

// The simulator's pause between the bursts of its slow fault.
constexpr int SlowPauseMs = 500;

// A block that disagrees with itself is read again; random bytes never read
// the same twice.
const QString SettingsReadsDiffer = QStringLiteral(
    "Problem... the settings read from the 740QX differ between two reads — check the cable.");
const QString TableReadsDiffer = QStringLiteral(
    "Problem... the RF table read from the 740QX differs between two reads — check the cable.");

const QString DownloadStopped =
    QStringLiteral(" Download stopped: the text received so far is kept.");

} // namespace

const QList<MatrixPath> &matrixPaths() {
    static const QList<MatrixPath> all{
        {"settings retrieve",
         settingsRetrieve,
         exactly(QStringLiteral("Settings retrieved successfully.")),
         {QStringLiteral("Problem... Wait exceeded during settings transfer."),
          QStringLiteral("Problem... CTS Timeout during settings transfer. Check connections."),
          SettingsReadsDiffer}},
        {"settings transmit",
         settingsTransmit,
         exactly(QStringLiteral("Transfer of settings complete.")),
         {QStringLiteral("There was a problem while transferring settings.")}},
        {"table retrieve",
         tableRetrieve,
         exactly(QStringLiteral("RF table retrieved successfully.")),
         {QStringLiteral("Problem... Wait exceeded during RF table transfer."),
          QStringLiteral("Problem... CTS Timeout during RF table transfer. Check connections."),
          TableReadsDiffer}},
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

const QList<MatrixFault> &matrixFaults() {
    static const QList<MatrixFault> all{
        {"silent", true}, {"partial", true},      {"garbage", false}, {"extra", false},
        {"slow", false},  {"flood", false, true}, {"hangup=3", true},
    };
    return all;
}

QString RowLoad::describe() const {
    return QStringLiteral("longest stall %1 ms (and %2 ms waiting for a CPU), %3 % of a core")
        .arg(stallMs)
        .arg(waitedForCpuMs)
        .arg(100 * coreShare, 0, 'f', 1);
}

RowLoad measureLoad(const std::function<void()> &work) {
    QElapsedTimer wall;
    wall.start();
    LoadProbe probe;
    work();
    const double seconds = wall.elapsed() / 1000.0;
    if (wall.elapsed() < RowLoad::SampleMs)
        serveEvents(RowLoad::SampleMs - wall.elapsed());
    probe.stop();
    return {seconds, probe.longestStallMs(), probe.longestGapWaitedForCpuMs(), probe.coreShare()};
}

RowOutcome runMatrixRow(const MatrixPath &path, const MatrixFault &fault, int waitDivisor) {
    const ExchangePassLimits real;
    Meter meter({real.cts / waitDivisor, real.ctsLoss / waitDivisor, real.noProgress / waitDivisor,
                 real.drain / waitDivisor});
    meter.stopDownloadAfterMs = fault.neverEnds ? 1000 : 0;
    meter.downloadIdlePolls = LogDownload::IdlePolls / waitDivisor;
    const QStringList slowPause{QStringLiteral("--slow-pause"),
                                QString::number(SlowPauseMs / waitDivisor)};
    RowOutcome outcome;
    outcome.opened =
        meter.open(QStringList{QStringLiteral("--fault"), QLatin1String(fault.option)} + slowPause +
                   path.simOptions);
    if (!outcome.opened)
        return outcome;
    const QByteArray before = heldData(meter.defs);
    outcome.load = measureLoad([&] { outcome.shown = path.run(meter); });
    outcome.succeeded = path.success.match(outcome.shown).hasMatch();
    outcome.intact = heldData(meter.defs) == before;
    outcome.lineFree = !meter.exchange.CommBusy();
    return outcome;
}
