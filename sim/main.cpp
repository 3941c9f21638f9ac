// SPDX-License-Identifier: GPL-3.0-or-later
// qx740-sim: a 740QX meter on a pseudo-terminal or a real serial port.

#include "byte_recorder.h"
#include "device_link.h"
#include "line_session.h"
#include "sim_options.h"
#include "state_store.h"
#include "trace_replayer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>

using namespace qx740sim;

namespace {

// Builds the simulator from its options, runs one session and turns the way it ended into an exit
// status. The model, any saved state, the trace, the recorder, the line and the link are set up in
// that order, and a failure ends the program before the session starts. Either the model or a
// trace replayer then answers on the line. The session holds references to main's locals, so they
// must be declared before it. This flag is what the signal handler shares with the session loop.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    // Storing to a volatile sig_atomic_t is among the few things a signal handler may do; the real
    // shutdown happens in main once the loop sees the flag.
    stopRequested = 1;
}

// Blocks the stop signals except while the session waits on the line; returns
// the mask to wait with.
sigset_t installStopHandlers() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
        sigaddset(&stopSignals, signal);
    }
    // With SIGPIPE ignored, writing to a closed pipe fails with an error instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t waitMask;
    // waitMask receives the mask as it was before the block, so waiting with it lets the stop
    // signals in again.
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    return waitMask;
}

// The meter starts on the PC's local time, as if set from it the day before.
WallClock::duration localUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC with summer time included: one hour ahead gives 3600.
    return std::chrono::seconds(local.tm_gmtoff);
}

int fail(const std::string &message) {
    // Messages go to stderr, because stdout carries the device path that a starting program reads.
    std::cerr << "qx740-sim: " << message << '\n';
    return 1;
}

// The exit status of a replay that was stopped: whether it went as traced.
int replayStatus(const TraceReplayer &replayer) {
    std::cerr << replayer.summary() << '\n';
    // The statuses 2 and 3 keep a replay that fell short apart from 1, which fail returns for
    // errors.
    switch (replayer.outcome()) {
    case TraceReplayer::Outcome::Whole:
        return 0;
    case TraceReplayer::Outcome::Unseen:
        return 2;
    case TraceReplayer::Outcome::Unfinished:
        return 3;
    }
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    std::string error;
    const auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options)
        return fail(error + " (see --help)");
    // Answered before any signal handler, file or device is touched.
    if (options->help) {
        std::cout << usageText();
        return 0;
    }
    const sigset_t waitMask = installStopHandlers();

    MeterModel model({options->fault, localUtcOffset(), options->logRecords}, WallClock::now());
    std::optional<StateStore> state;
    if (options->stateDir) {
        state.emplace(*options->stateDir);
        // Loads into the model, which must therefore exist already.
        if (!state->load(model, error))
            return fail(error);
        // Set after loading. The listener holds a reference to the local state, which has to
        // outlive the session that feeds the model. A failed save is reported and the meter
        // carries on.
        model.setBlockListener([&state](BlockKind kind, const Bytes &data) {
            std::string saveError;
            if (!state->save(kind, data, saveError))
                std::cerr << "qx740-sim: " << saveError << '\n';
        });
    }
    std::optional<TraceReplayer> replayer;
    int baud = options->baud;
    if (options->replayPath) {
        const auto trace = wiretrace::readWireTraceFile(*options->replayPath, error);
        if (!trace)
            return fail(error);
        // The traced meter's line, unless told otherwise.
        if (!options->baudGiven)
            baud = tracedBaud(*trace).value_or(baud);
        replayer.emplace(replayScript(*trace),
                         options->replayFast ? TraceReplayer::Pace::Fast
                                             : TraceReplayer::Pace::AsTraced,
                         std::cerr);
    }
    ByteRecorder recorder;
    // Opened before the device path is printed, so a caller that has read the path knows recording
    // is ready.
    if (options->recordPath && !recorder.open(*options->recordPath, error))
        return fail(error);

    // The pseudo-terminal is opened without a rate; there the baud figure still sets the pace of
    // the output below.
    auto line = options->devicePath ? SerialEndpoint::openDevice(*options->devicePath, baud, error)
                                    : SerialEndpoint::openPseudoTerminal(error);
    if (!line)
        return fail(error);
    DeviceLink link;
    if (options->linkPath && !link.create(*options->linkPath, line->devicePath(), error))
        return fail(error);
    // Whoever started us reads this line to learn which device to open.
    std::cout << line->devicePath() << std::endl;

    const bool slow = options->fault.kind == FaultKind::Slow;
    // Only the slow fault gets bursts, 16 at a time with the chosen pause; otherwise the output is
    // paced by the baud rate alone.
    PacedOutput output(baud, slow ? std::optional(PacedOutput::Bursts{16, options->slowPause})
                                  : std::nullopt);
    ModelPeer meter(model);
    if (replayer)
        replayer->start(PacedOutput::Clock::now(), output);
    // The cast gives both arms of the choice the common type LinePeer; a replayer and a ModelPeer
    // have no other.
    LineSession session(*line, replayer ? static_cast<LinePeer &>(*replayer) : meter, output,
                        recorder);
    // Uses the rate settled above, which may come from the trace.
    if (options->onlyAtBaud)
        session.answerOnlyAt(baud);
    if (options->fault.kind == FaultKind::Hangup)
        session.hangUpAfter(options->fault.hangupAfterBytes);
    if (options->fault.kind == FaultKind::Flood)
        session.floodFromFirstCommand();

    switch (session.run(stopRequested, waitMask)) {
    case LineSession::End::Stopped:
        // Being stopped is the normal end, so without a replay it counts as success.
        return replayer ? replayStatus(*replayer) : 0;
    case LineSession::End::HungUp:
        if (replayer) {
            std::cerr << "qx740-sim: replay: hung up where the trace lost the device (line "
                      << replayer->lostAtLine() << ")\n";
            return replayStatus(*replayer);
        }
        std::cerr << "qx740-sim: hung up after " << options->fault.hangupAfterBytes << " bytes\n";
        return 0;
    case LineSession::End::LineLost:
        return fail("lost the serial line");
    }
    return 1;
}
