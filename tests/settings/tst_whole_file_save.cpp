// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a whole file where the name already stands for something: a file is
// replaced in one step; a device or a named pipe is written, never replaced.
#include "pseudo_terminal.h"
#include "whole_file_save.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool isFifo(const QString &path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}
} // namespace

class TestWholeFileSave : public QObject {
    Q_OBJECT

private slots:
    void aFileIsReplacedWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run.txt"));
        QVERIFY(!saveWholeFile(path, "first, longer text"));
        QVERIFY(!saveWholeFile(path, "second"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        QVERIFY(saveWholeFile(dir.filePath(QStringLiteral("missing/run.txt")), "x"));
    }

    // A pipe a program reads from gets the bytes and stays a pipe.
    void aNamedPipeIsWrittenNotReplaced() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QCOMPARE(saveWholeFile(path, "INST ID QX740A01\r\n#"), std::nullopt);
        char received[64] = {};
        const ssize_t got = ::read(reader, received, sizeof received);
        ::close(reader);
        QCOMPARE(QByteArray(received, int(got)), QByteArray("INST ID QX740A01\r\n#"));
        QVERIFY(isFifo(path));
    }

    // Nothing reads from it: refused at once, not waited on, and left a pipe.
    void aPipeNothingReadsIsRefusedAtOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QElapsedTimer took;
        took.start();
        const std::optional<QString> problem = saveWholeFile(path, "text");
        QVERIFY(took.elapsed() < 10000);
        QCOMPARE(problem, std::optional<QString>(QStringLiteral("no program reads from it")));
        QVERIFY(isFifo(path));
    }

    // A terminal device, as /dev/stdout can be: written, still the device.
    void aDeviceIsWrittenNotReplaced() {
        PseudoTerminal terminal;
        QVERIFY(terminal.isValid());
        QCOMPARE(saveWholeFile(terminal.device(), "0924271050"), std::nullopt);
        QByteArray received;
        QTRY_VERIFY((received += terminal.takeReceived()).size() >= 10);
        QCOMPARE(received, QByteArray("0924271050"));
        QVERIFY(!QFileInfo(terminal.device()).isFile());
    }
};

QTEST_GUILESS_MAIN(TestWholeFileSave)
#include "tst_whole_file_save.moc"
