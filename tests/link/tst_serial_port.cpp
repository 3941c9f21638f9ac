// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_serial_port.h"

#include <QElapsedTimer>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

// QtSerialPort on a real pseudo-terminal, whose far end the test writes.
class TestSerialPort : public QObject {
    Q_OBJECT

    // A pseudo-terminal pair: the test holds the far end, the port opens the near one.
    struct Pty {
        int far = -1;
        QString near;
        Pty() {
            far = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (far >= 0 && ::grantpt(far) == 0 && ::unlockpt(far) == 0)
                near = QString::fromLocal8Bit(::ptsname(far));
        }
        ~Pty() {
            if (far >= 0)
                ::close(far);
        }
        // Writes as much of `total` bytes as the line takes within `span`, letting the port read.
        qint64 flood(qint64 total, std::chrono::milliseconds span) const {
            const QByteArray chunk(4096, '\x55');
            qint64 written = 0;
            QElapsedTimer timer;
            timer.start();
            while (written < total && timer.elapsed() < span.count()) {
                const ssize_t n = ::write(far, chunk.constData(), size_t(chunk.size()));
                if (n > 0)
                    written += n;
                QCoreApplication::processEvents();
            }
            return written;
        }
    };

    static bool openOn(QtSerialPort &port) {
        port.setSettings(QStringLiteral("9600,n,8,1"));
        return port.open();
    }

private slots:
    void floodWhileIdleIsBounded();
    void discardDropsWhatTheSystemHolds();
    void portWithoutDeviceSaysSo();
};

// Noise pouring in while nothing reads: memory stays bounded, the sender is held back.
void TestSerialPort::floodWhileIdleIsBounded() {
    Pty pty;
    QVERIFY(!pty.near.isEmpty());
    QtSerialPort port([&](int) { return pty.near; });
    QVERIFY(openOn(port));

    const qint64 written = pty.flood(8 * 1024 * 1024, std::chrono::milliseconds(1500));
    QVERIFY2(written < 1024 * 1024, QByteArray::number(written).constData());
    QVERIFY(port.inBufferCount() > 0);
    QVERIFY(port.inBufferCount() <= QtSerialPort::ReadBufferBytes);
}

void TestSerialPort::discardDropsWhatTheSystemHolds() {
    Pty pty;
    QVERIFY(!pty.near.isEmpty());
    QtSerialPort port([&](int) { return pty.near; });
    QVERIFY(openOn(port));
    pty.flood(QtSerialPort::ReadBufferBytes + 64 * 1024, std::chrono::milliseconds(1000));
    QVERIFY(port.inBufferCount() > 0);

    port.discardInput();
    QTest::qWait(100); // anything the system still held would be read now
    QCOMPARE(port.inBufferCount(), 0);
    QVERIFY(::write(pty.far, "OK", 2) == 2);
    QTRY_COMPARE(port.inBufferCount(), 2);
    QCOMPARE(port.input(), QByteArray("OK"));
}

// An empty device entry ("Com2=") is a setting to fill in, not a system error.
void TestSerialPort::portWithoutDeviceSaysSo() {
    QtSerialPort port([](int) { return QString(); });
    port.setCommPort(2);
    QVERIFY(!openOn(port));
    QCOMPARE(port.openError().number, int(QSerialPort::DeviceNotFoundError));
    QCOMPARE(port.openError().description,
             QStringLiteral("No device is set for Com2 (value \"Com2\" of section "
                            "\"Communications\" in the settings file)"));
    QVERIFY(!port.isOpen());
}

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serial_port.moc"
