// SPDX-License-Identifier: GPL-3.0-or-later
// The local queue file: events come back byte for byte, a line cut short by
// a crash costs that line only, a queue that is not a regular file is refused
// without waiting, and appending while another thread delivers loses nothing.
#include "records_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/stat.h>

namespace {
// Builds an event whose values are awkward to store as text: quotes, line breaks, a zero byte and
// bytes that are not UTF-8. The id is random, so two calls with the same n still give different
// events.
RecordEvent sampleEvent(EventKind kind, int n) {
    RecordEvent e;
    e.id = QUuid::createUuid();
    e.at = QDateTime(QDate(2026, 12, 16), QTime(9, 0, 0, 7), Qt::UTC).addSecs(n);
    e.osUser = QStringLiteral("tech-ø \"q\"\n");
    e.instrumentId = QByteArray("QX\0740\xE9", 6);
    // The explicit length keeps what follows the zero byte; without it the array would end after
    // the T.
    e.userId = QByteArray("T\0\xFF\n", 4);
    e.port = QStringLiteral("Com2");
    e.baud = 1200;
    e.kind = kind;
    // Since 7 and 256 share no factor, the first 256 steps give each byte value once, and the last
    // 44 start the round again.
    for (int i = 0; i < 300; ++i)
        e.payload += char(i * 7 + n);
    e.path = QStringLiteral("/home/o'brien/{\"site\"}\n.740");
    e.clockSent = "090514240927";
    // An odd n sets a count of zero and an even n leaves the field as constructed, so events 1 and
    // 2 show that the two come back as they were.
    if (n % 2)
        e.recordCount = 0;
    return e;
}

// Keeps order and repeats, so an event delivered twice shows up as a longer list.
QList<QUuid> idsOf(const QList<RecordEvent> &events) {
    QList<QUuid> ids;
    for (const RecordEvent &e : events)
        ids << e.id;
    return ids;
}
} // namespace

// The slots work on a queue in a temporary folder of their own. append() and remove() return no
// value on success and an error otherwise, hence the comparisons with std::nullopt.
class TestRecordsJournal : public QObject {
    Q_OBJECT
private slots:
    void eventsComeBackAsWrittenAndLeaveWhenDelivered() {
        QTemporaryDir temp;
        // The QXLink folder does not exist yet, so the first append has to make it.
        const RecordsJournal queue(temp.filePath("QXLink/records-queue.jsonl"));
        const QList<RecordEvent> first{sampleEvent(EventKind::LogDownloaded, 1),
                                       sampleEvent(EventKind::ClockSet, 2)};
        const RecordEvent later = sampleEvent(EventKind::SettingsFileSaved, 3);
        QCOMPARE(queue.append(first), std::nullopt);
        QCOMPARE(queue.append({later}), std::nullopt);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(queue.path()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0600));

        auto read = queue.read();
        QVERIFY2(read.ok(), qPrintable(read.error));
        // Two appends read back as one list, in the order written.
        QCOMPARE(read.value, first + QList<RecordEvent>{later});

        // Takes out the first and the last event, so the one left has to survive from the middle
        // of the file.
        QCOMPARE(queue.remove({first[0].id, later.id}), std::nullopt);
        QCOMPARE(queue.read().value, QList<RecordEvent>{first[1]});
        // Looked up again by path, because the mode must hold for whatever file removal left
        // there.
        QCOMPARE(::stat(QFile::encodeName(queue.path()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
        // Taking out the last event deletes the file, and a missing file then reads as an empty
        // queue, not as an error.
        QCOMPARE(queue.remove({first[1].id}), std::nullopt);
        QVERIFY(!QFile::exists(queue.path()));
        QVERIFY(queue.read().ok());
        QVERIFY(queue.read().value.isEmpty());
    }

    void lineCutShortCostsThatLineOnly() {
        QTemporaryDir temp;
        const RecordsJournal queue(temp.filePath("records-queue.jsonl"));
        const RecordEvent before = sampleEvent(EventKind::MemoryReset, 1);
        const RecordEvent after = sampleEvent(EventKind::RFTableFileLoaded, 2);
        QCOMPARE(queue.append({before}), std::nullopt);
        QFile file(queue.path());
        QVERIFY(file.open(QIODevice::Append));
        // Ends inside a key and without a line break, so the next append would run on from it
        // unless it starts a new line.
        const QByteArray cut = "{\"id\":\"" + QUuid::createUuid().toByteArray() + "\",\"kin";
        file.write(cut); // as a crash mid-write leaves it
        file.close();
        QCOMPARE(queue.append({after}), std::nullopt);

        QCOMPARE(queue.read().value, (QList<RecordEvent>{before, after}));
        // Delivered, the events go; what could not be read stays as it was.
        QCOMPARE(queue.remove({before.id, after.id}), std::nullopt);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The fragment keeps its bytes and gains only the line break that separates it from the
        // event appended after it.
        QCOMPARE(file.readAll(), cut + '\n');
    }

    void queueThatIsNoFileIsRefusedAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("folder") << "folder";
    }
    void queueThatIsNoFileIsRefusedAtOnce() {
        QFETCH(QString, kind);
        QTemporaryDir temp;
        const RecordsJournal queue(temp.filePath("records-queue.jsonl"));
        // mkfifo() takes the name as bytes in the file system's encoding, not as a QString.
        const QByteArray name = QFile::encodeName(queue.path());
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == u"device")
            QVERIFY(QFile::link("/dev/zero", queue.path()));
        else
            QVERIFY(QDir().mkdir(queue.path()));
        // A blocking open of the pipe or a read of the device would never return.
        QVERIFY(queue.append({sampleEvent(EventKind::MemoryReset, 1)}).has_value());
        QVERIFY(!queue.read().ok());
        // The id is in no queue, yet the call must still report the problem instead of finding
        // nothing to do.
        QVERIFY(queue.remove({QUuid::createUuid()}).has_value());
        QFileInfo still(queue.path());
        // The refused calls must not have put a regular file in place of the link or the folder.
        QCOMPARE(still.isSymLink(), kind == u"device");
        QCOMPARE(still.isDir(), kind == u"folder");
    }

    // One thread queues while another delivers and takes out what it read.
    void appendingWhileDeliveringLosesNothing() {
        QTemporaryDir temp;
        const QString path = temp.filePath("records-queue.jsonl");
        QList<QUuid> written;
        // The writer has a queue object of its own on the same path, so the two sides share
        // nothing but the file.
        QThread *writer = QThread::create([&] {
            const RecordsJournal queue(path);
            for (int i = 0; i < 200; ++i) {
                const RecordEvent e = sampleEvent(EventKind::MemoryReset, i);
                // Notes the id only when append reports no error. The main thread leaves this list
                // alone until the writer has ended.
                if (!queue.append({e}))
                    written << e.id;
            }
        });
        writer->start();
        const RecordsJournal queue(path);
        QList<QUuid> delivered;
        for (bool writing = true; writing || QFile::exists(path);) {
            // Taken before the read: once it is false no append can follow, so this pass sees
            // whatever is left, and the loop ends when the file is gone.
            writing = !writer->isFinished();
            const auto read = queue.read();
            QVERIFY2(read.ok(), qPrintable(read.error));
            // Removes only what was read, so an event appended since the read has to stay for a
            // later pass. An empty read passes an empty list, which must succeed too.
            QCOMPARE(queue.remove(idsOf(read.value)), std::nullopt);
            delivered += idsOf(read.value);
        }
        writer->wait();
        delete writer;
        QCOMPARE(written.size(), 200);
        // The sets show that nothing was lost or made up; the sizes below show that nothing came
        // twice, as 201 deliveries of 200 events would.
        QCOMPARE(QSet<QUuid>(delivered.begin(), delivered.end()),
                 QSet<QUuid>(written.begin(), written.end()));
        QCOMPARE(delivered.size(), written.size());
    }
};

QTEST_GUILESS_MAIN(TestRecordsJournal)
#include "tst_records_journal.moc"
