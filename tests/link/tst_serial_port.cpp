// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_serial_port.h"
#include "serve_events.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <fcntl.h>
#include <sys/resource.h>
#include <thread>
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

    // A meter sending a byte every millisecond from its own thread, as a
    // flooding line delivers to a pseudo-terminal.
    struct Trickle {
        std::atomic<bool> running{true};
        std::thread writer;
        explicit Trickle(int far)
            : writer([this, far] {
                  while (running) {
                      [[maybe_unused]] const ssize_t n = ::write(far, "~", 1);
                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
                  }
              }) {}
        ~Trickle() {
            running = false;
            writer.join();
        }
    };

    static bool openOn(QtSerialPort &port) {
        port.setSettings(QStringLiteral("9600,n,8,1"));
        return port.open();
    }

    // Times this thread gave up the CPU and was woken again.
    static long wakeUps() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_nvcsw;
    }

private slots:
    void floodWhileIdleIsBounded();
    void restingPortIsNotWokenByEveryByte_data();
    void restingPortIsNotWokenByEveryByte();
    void restingPortKeepsWhatWaitsAndHearsAHangUp();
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

void TestSerialPort::restingPortIsNotWokenByEveryByte_data() {
    QTest::addColumn<bool>("resting");
    QTest::addColumn<long>("fewestWakeUps");
    QTest::addColumn<long>("mostWakeUps");
    // Listening, each byte wakes the thread; at rest only the hang-up check and
    // the test's own timer do. The listening floor is only a control that the
    // count sees wake-ups: on a busy machine the trickle itself sends fewer.
    QTest::newRow("listening") << false << 90L << 100000L;
    QTest::newRow("at rest") << true << 0L << 30L;
}

// Between exchanges nobody waits for the meter: a line pouring bytes must not
// keep the program awake.
void TestSerialPort::restingPortIsNotWokenByEveryByte() {
    QFETCH(bool, resting);
    QFETCH(long, fewestWakeUps);
    QFETCH(long, mostWakeUps);
    Pty pty;
    QVERIFY(!pty.near.isEmpty());
    QtSerialPort port([&](int) { return pty.near; });
    QVERIFY(openOn(port));
    if (resting)
        port.rest();

    const Trickle meter(pty.far);
    serveEvents(100); // the first byte, which a resting port still takes
    const long before = wakeUps();
    serveEvents(1000);
    const long woken = wakeUps() - before;
    qInfo("woken %ld", woken);
    QVERIFY2(woken >= fewestWakeUps && woken <= mostWakeUps, QByteArray::number(woken));
}

// Bytes that arrive at rest wait in the system's queue for the next exchange
// (a download shows them), and a device that goes away meanwhile is reported
// within a moment, with those bytes still unread.
void TestSerialPort::restingPortKeepsWhatWaitsAndHearsAHangUp() {
    Pty pty;
    QVERIFY(!pty.near.isEmpty());
    QtSerialPort port([&](int) { return pty.near; });
    QVERIFY(openOn(port));
    QStringList lost;
    port.setLostHandler([&](const QString &reason) { lost.append(reason); });
    port.rest();
    QVERIFY(::write(pty.far, "NOISE", 5) == 5);
    serveEvents(100);
    QTRY_COMPARE(port.inBufferCount(), 5);
    QCOMPARE(port.input(), QByteArray("NOISE"));

    port.rest();
    QVERIFY(::write(pty.far, "MORE", 4) == 4);
    serveEvents(100);
    ::close(pty.far);
    pty.far = -1;
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 10000);
    QVERIFY(!port.isOpen());
    QCOMPARE(lost, QStringList{QStringLiteral("the serial device hung up")});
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
