// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_output.h"
#include "command_exchange.h"
#include "event_loop_pacer.h"
#include "global_options.h"
#include "ini_settings_store.h"
#include "qt_serial_port.h"
#include "record_event.h"
#include "setupdef.h"
#include "wire_trace_port.h"

#include <memory>
#include <optional>

class RecordsStore;

// One run of qxlink-cli: the settings store (read, never written), the link
// with the meter (opened once, for every command of the run that needs it),
// the shared settings, the records store and the output.
class CliRun {
public:
    // How the run's last log download ended, for clearing the memory after it.
    enum class LogDownload { None, ReachedEndMark, CutShort };

    CliRun(const GlobalOptions &options, CliOutput &out);
    ~CliRun();
    CliRun(const CliRun &) = delete;
    CliRun &operator=(const CliRun &) = delete;

    const GlobalOptions &options() const { return m_options; }
    CliOutput &out() { return m_out; }
    const SettingsStore &store() const { return m_store; }
    Setupdef &defs() { return m_defs; }
    SerialPortService &port() { return m_tracedPort; }
    PassPacer &pacer() { return m_pacer; }
    CommandExchange &exchange() { return m_exchange; }

    // The device this run opens and its speed, from the command line or the
    // settings store as the window would use them.
    QString device() const;
    int baudRate() const;
    // The port as events record it: "Com2", or the device given with --port.
    QString portName() const;

    // Opens the port and shakes hands with the meter, once per run; before
    // every command the line is waited out until quiet (settleLine). ExitDone
    // when linked; otherwise the error is printed and ExitNoAnswer returned.
    int linkMeter();
    // Before every command on the link: the line waited out until quiet.
    int settleLine();

    // Prints `message` as the command's error and returns `code`.
    int fail(int code, const QString &message);

    // An event stamped now, for the meter the settings in hand name.
    RecordEvent stampedEvent(EventKind kind) const;
    void record(const RecordEvent &event);
    void record(EventKind kind, const QByteArray &payload = {}, const QString &path = {});
    RecordsStore &records();
    // Waits, within a bounded time, until every event is in the database or
    // the local queue. Nothing once they are; otherwise why not.
    std::optional<QString> keepRecords();

    // Whether the settings in hand carry the linked meter's identifiers.
    bool meterIdentified() const { return m_meterIdentified; }
    void setMeterIdentified() { m_meterIdentified = true; }

    LogDownload logDownload() const { return m_logDownload; }
    void setLogDownload(LogDownload download) { m_logDownload = download; }

private:
    int portNumber() const;
    void startTrace();

    const GlobalOptions m_options;
    CliOutput &m_out;
    IniSettingsStore m_store;
    Setupdef m_defs;
    QtSerialPort m_port;
    EventLoopPacer m_pacer;
    WireTracePort m_tracedPort; // every exchange goes through it: --trace records them
    CommandExchange m_exchange;
    std::unique_ptr<RecordsStore> m_records;
    bool m_linked = false;
    bool m_meterIdentified = false;
    LogDownload m_logDownload = LogDownload::None;
};
