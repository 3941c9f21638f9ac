// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_run.h"

#include "default_setup.h"
#include "exit_code.h"
#include "line_choice.h"
#include "line_quiet.h"
#include "link_handshake.h"
#include "open_error.h"
#include "open_error_text.h"
#include "port_devices.h"
#include "port_list.h"
#include "records_location.h"
#include "records_store.h"
#include "stored_line_choice.h"

#include <QCoreApplication>

namespace {
// How long quitting waits for the records store before it queues the rest.
constexpr int KeepRecordsMs = 5000;

} // namespace

// The device name and the port handle are passed as functions, since they are looked up when
// needed: the port is not open yet and its handle does not exist. The settings are read before the
// trace starts because startTrace() takes the device and the baud rate from them. A problem in
// reading them is reported as status and does not stop the run.
CliRun::CliRun(const GlobalOptions &options, CliOutput &out)
    : m_options(options), m_out(out), m_store(IniSettingsStore::defaultFolder()),
      m_port([this](int) { return device(); }), m_pacer([this] { return m_port.handle(); }),
      m_tracedPort(m_port, QStringLiteral("QXLink " QXLINK_VERSION),
                   [this](int) { return device(); }),
      m_exchange(m_tracedPort, m_pacer) {
    Fill_Default_Setup(m_store, m_defs);
    if (const QString problem = m_store.readProblem(); !problem.isEmpty())
        m_out.status(problem);
    m_exchange.setRepliesCutToCount(true);
    m_exchange.line().setNotice([this](LineQuiet::Drain drain) {
        if (drain == LineQuiet::Drain::Started)
            m_out.status(LineQuiet::drainingText());
    });
    if (!m_options.traceFile.isEmpty())
        startTrace();
}

CliRun::~CliRun() {
    // Closed here, while the members that the port's callbacks use still exist.
    m_tracedPort.close();
}

// A trace that cannot be written is said once; the run goes on unrecorded.
void CliRun::startTrace() {
    const QString path = m_options.traceFile;
    // Set before the trace starts, and holding its own copy of the path, as it may be called long
    // after this method has returned.
    m_tracedPort.setTraceFailureHandler([this, path](const QString &reason) {
        m_out.warning(
            QStringLiteral("Wire trace stopped: %1 could not be written (%2).").arg(path, reason));
    });
    QString error;
    if (!m_tracedPort.startTrace(path, device(), LineChoice::lineSettings(baudRate()), error))
        m_out.warning(QStringLiteral("No wire trace is recorded: %1 cannot be written (%2).")
                          .arg(path, error));
}

// A slot given on the command line wins; 0 or less means none was given, and the stored choice is
// used.
int CliRun::portNumber() const {
    if (m_options.comSlot > 0)
        return m_options.comSlot;
    return LineChoice::portNumber(StoredLineChoice::portIndex(m_store));
}

QString CliRun::device() const {
    return portDevice(m_store, portNumber(), m_options.portDevice);
}

// Follows the same rule as portNumber(): a rate above 0 from the command line, otherwise the
// stored one.
int CliRun::baudRate() const {
    if (m_options.baudRate > 0)
        return m_options.baudRate;
    return LineChoice::baudRate(StoredLineChoice::baudIndex(m_store));
}

// The name that recorded events carry. A device given on the command line appears as it was typed,
// otherwise slot 3 becomes "Com3".
QString CliRun::portName() const {
    if (!m_options.portDevice.isEmpty())
        return m_options.portDevice;
    return QStringLiteral("Com%1").arg(portNumber());
}

// Opens the port and shakes hands once per run; later calls find m_linked set and only wait for a
// quiet line. A failure after opening closes the port again and leaves m_linked unset, so the next
// call starts from the beginning.
int CliRun::linkMeter() {
    if (m_linked)
        return settleLine();
    m_out.status(linkAttemptText());
    m_tracedPort.setCommPort(portNumber());
    m_tracedPort.setSettings(LineChoice::lineSettings(baudRate()));
    m_tracedPort.setRtsEnable(true);
    if (!m_tracedPort.open()) {
        const SerialPortService::OpenError error = m_tracedPort.openError();
        // The cause is worked out from the error number and the device, and the advice can then
        // draw on the ports present now.
        const OpenTrouble trouble = diagnoseOpenFailure(device(), error.number, error.description);
        return fail(ExitNoAnswer,
                    openErrorText(error) + u'\n' +
                        openTroubleAdvice(trouble, listPorts(systemPortSource(), {})));
    }
    // Done before the handshake as well, since leftover bytes could be taken for its reply.
    if (const int settled = settleLine(); settled != ExitDone) {
        m_tracedPort.close();
        return settled;
    }
    const ProcedureResult handshake = shakeHands(m_exchange);
    if (!handshake.done) {
        m_tracedPort.close();
        return fail(ExitNoAnswer, handshake.wordsWithReason());
    }
    m_linked = true;
    m_out.status(handshake.words);
    // What followed the handshake's reply is no reply to the first command either.
    return settleLine();
}

// Whatever the meter still sends before a command (a reply that ran on, a
// download cut short earlier) would be taken for the command's reply: it is
// waited out first, and said.
int CliRun::settleLine() {
    // No value means the line never went quiet within the limit, which fails the command. 0 means
    // it was quiet already, and a count above 0 is what was dropped, which is worth a warning
    // only.
    const std::optional<qsizetype> came = m_exchange.line().waitOut();
    if (!came)
        return fail(ExitNoAnswer,
                    QStringLiteral("The 740QX is still sending (an interrupted download?): the "
                                   "line did not go quiet within %1 s. Try again once it has "
                                   "stopped.")
                        .arg(LineQuiet::DrainLimit.count()));
    if (*came > 0)
        m_out.warning(QStringLiteral("The 740QX was still sending: %1 bytes that were no reply "
                                     "to this command were dropped.")
                          .arg(*came));
    return ExitDone;
}

// Returns the code it was given, so that a caller can report and leave in one statement.
int CliRun::fail(int code, const QString &message) {
    m_out.error(message);
    return code;
}

// Fills in what events have in common, the setup, port name and baud rate; the caller adds what
// belongs to the kind.
RecordEvent CliRun::stampedEvent(EventKind kind) const {
    return newRecordEvent(kind, m_defs.Setup, portName(), baudRate());
}

void CliRun::record(const RecordEvent &event) {
    records().record(event);
}

void CliRun::record(EventKind kind, const QByteArray &payload, const QString &path) {
    RecordEvent event = stampedEvent(kind);
    event.payload = payload;
    event.path = path;
    record(event);
}

// Opened at first use, so a run that records nothing never touches the records store. The store is
// owned here and the reference stays good as long as this object.
RecordsStore &CliRun::records() {
    if (!m_records) {
        m_records =
            std::make_unique<RecordsStore>(recordsLocation(m_store, defaultRecordsFolder()));
        // Events wait in the local queue meanwhile: worth a word, not a failure.
        QObject::connect(m_records.get(), &RecordsStore::unavailable,
                         [this](const QString &text) { m_out.status(text); });
    }
    return *m_records;
}

// Uses m_records directly, as records() would open a store merely to find nothing pending.
// Otherwise it waits up to KeepRecordsMs and returns the problem, if there was one, for the caller
// to report.
std::optional<QString> CliRun::keepRecords() {
    if (!m_records)
        return std::nullopt;
    const std::optional<QString> problem = m_records->keepPending(QDeadlineTimer(KeepRecordsMs));
    QCoreApplication::processEvents(); // a problem the store found meanwhile is told
    return problem;
}
