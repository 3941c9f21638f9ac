// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_line.h"

// Stateless helpers: the first leaves the baud rate to its caller, the second counts failed reads
// and writes as a lost device.
void setMeterFraming(QSerialPort &port) {
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
}

bool isLostDeviceError(QSerialPort::SerialPortError error) {
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
           error == QSerialPort::WriteError;
}
