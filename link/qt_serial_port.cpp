// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_serial_port.h"

#include "device_lock.h"
#include "line_choice.h"
#include "meter_line.h"

#include <poll.h>
#include <sys/ioctl.h>

QtSerialPort::QtSerialPort(DeviceResolver resolver, QObject *parent)
    : QObject(parent), m_resolver(std::move(resolver)) {
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
    m_hangUpWatch.setInterval(HangUpCheck);
    connect(&m_hangUpWatch, &QTimer::timeout, this, &QtSerialPort::checkForHangUp);
}

bool QtSerialPort::open() {
    if (m_port.isOpen())
        return failOpen(QSerialPort::OpenError, tr("Port already open"));
    const int rate = baudRate();
    if (rate == 0)
        return failOpen(QSerialPort::UnsupportedOperationError,
                        tr("Invalid line settings \"%1\"").arg(m_lineSettings));
    const QString device = m_resolver(m_portNumber).trimmed();
    if (device.isEmpty())
        return failOpen(QSerialPort::DeviceNotFoundError,
                        tr("No device is set for Com%1 (value \"Com%1\" of section "
                           "\"Communications\" in the settings file)")
                            .arg(m_portNumber));
    m_port.setPortName(device);
    m_port.setReadBufferSize(ReadBufferBytes);
    m_port.setBaudRate(rate);
    setMeterFraming(m_port);
    if (!m_port.open(QIODevice::ReadWrite)) {
        const int number = m_port.error();
        const QString reason = m_port.errorString();
        m_port.clearError();
        return failOpen(number, QStringLiteral("%1 (%2)").arg(reason, device));
    }
    if (!holdDevice(int(m_port.handle()))) {
        m_port.close();
        return failOpen(QSerialPort::PermissionError,
                        tr("Another program holds the device (%1)").arg(device));
    }
    m_port.setRequestToSend(m_rtsEnable);
    m_port.setDataTerminalReady(true);
    m_port.clearError();
    // A pseudo-terminal and some USB adapters report no modem lines; they then
    // have no CTS to wait for.
    m_port.pinoutSignals();
    m_hasModemLines = m_port.error() != QSerialPort::UnsupportedOperationError;
    m_port.clearError();
    return true;
}

bool QtSerialPort::failOpen(int number, const QString &description) {
    m_openError = {number, description};
    return false;
}

void QtSerialPort::close() {
    m_hangUpWatch.stop();
    if (m_port.isOpen())
        m_port.close();
}

// Qt stops reading once its buffer holds its limit, so a limit of what it
// already holds (one byte at least) leaves every later byte in the system's
// queue: a flooding line then wakes the program a few times a second instead
// of for every byte it sends.
void QtSerialPort::rest() {
    if (!m_port.isOpen() || m_hangUpWatch.isActive())
        return;
    m_port.setReadBufferSize(std::max<qint64>(m_port.bytesAvailable(), 1));
    m_hangUpWatch.start();
}

// Raising the limit makes Qt read again; what waited in the system's queue
// follows on the next pass of the event loop.
void QtSerialPort::listen() {
    if (!m_hangUpWatch.isActive())
        return;
    m_hangUpWatch.stop();
    if (m_port.isOpen())
        m_port.setReadBufferSize(ReadBufferBytes);
}

// A device gone away (adapter unplugged, far end closed) shows as a hang-up on
// its descriptor.
bool QtSerialPort::hungUp() const {
    pollfd device{int(m_port.handle()), POLLIN, 0};
    return ::poll(&device, 1, 0) > 0 && (device.revents & (POLLHUP | POLLERR | POLLNVAL));
}

// Qt reports a hang-up (and the port is closed, see onError) once it reads up to it.
void QtSerialPort::checkForHangUp() {
    if (m_port.isOpen() && hungUp())
        listen();
}

void QtSerialPort::onError(QSerialPort::SerialPortError error) {
    // An unplugged adapter leaves Qt reporting the same error in a tight loop:
    // close at once, and let the exchange in progress see a closed port.
    if (!isLostDeviceError(error) || !m_port.isOpen())
        return;
    // Qt reads a hang-up as an end of file and reports whatever the system's
    // last error happened to be ("Unknown error", "Inappropriate ioctl").
    const QString reason = hungUp() ? tr("the serial device hung up") : m_port.errorString();
    close();
    if (m_lostHandler)
        m_lostHandler(reason);
}

bool QtSerialPort::ctsHolding() {
    if (!m_port.isOpen())
        return false;
    if (!m_hasModemLines)
        return true;
    return m_port.pinoutSignals().testFlag(QSerialPort::ClearToSendSignal);
}

void QtSerialPort::output(const QByteArray &bytes) {
    listen();
    if (m_port.isOpen())
        m_port.write(bytes);
}

int QtSerialPort::inBufferCount() {
    listen();
    return m_port.isOpen() ? int(m_port.bytesAvailable()) : 0;
}

QByteArray QtSerialPort::input() {
    listen();
    return m_port.isOpen() ? m_port.readAll() : QByteArray();
}

int QtSerialPort::baudRate() const {
    return LineChoice::rateOf(m_lineSettings);
}

void QtSerialPort::discardInput() {
    listen();
    if (!m_port.isOpen())
        return;
    m_port.clear(QSerialPort::Input);
    // Qt stops reading while its buffer is full and starts again only on a read.
    m_port.readAll();
}

int QtSerialPort::outBufferCount() {
    if (!m_port.isOpen())
        return 0;
    // Qt's own buffer, then what the kernel still holds: "written" is not "sent".
    int kernelQueue = 0;
    if (::ioctl(m_port.handle(), TIOCOUTQ, &kernelQueue) != 0)
        kernelQueue = 0;
    return int(m_port.bytesToWrite()) + kernelQueue;
}

int QtSerialPort::handle() const {
    return m_port.isOpen() ? int(m_port.handle()) : -1;
}
