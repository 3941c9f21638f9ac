// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's wire trace: Comm → Record Wire Trace… and --trace, the
// line under the status line that says a trace is being recorded, the trace
// ended on Exit with its last bytes, and a file that cannot be written, which
// is said once and leaves the link working.
#include "file_size_limit.h"
#include "man_form_fixture.h"
#include "trace_lines.h"

#include <QLabel>
#include <QTest>

namespace {
QByteArray fileText(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestWireTraceMenu : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    static QLabel *notice(const ManFormFixture &fixture) {
        return fixture.form->findChild<QLabel *>(QStringLiteral("lblWireTrace"));
    }
    static QAction *item(const ManFormFixture &fixture) {
        return fixture.action(QStringLiteral("mnuRecordWireTrace"));
    }
    static void connectToMeter(ManFormFixture &fixture) {
        fixture.meter.replyTo("X", "OK");
        fixture.button("btn_Connect")->click();
    }

private slots:
    void recordedFromTheMenu() {
        ManFormFixture fixture;
        const QString path = m_dir.filePath(QStringLiteral("menu.txt"));
        QVERIFY(item(fixture)->isCheckable());
        QVERIFY(!item(fixture)->isChecked());
        QVERIFY(notice(fixture)->isHidden());

        fixture.prompts.fileNames << path;
        item(fixture)->trigger();
        QCOMPARE(fixture.prompts.saveRequests.size(), 1);
        QCOMPARE(fixture.prompts.saveRequests[0].title, QStringLiteral("Record Wire Trace"));
        QVERIFY(item(fixture)->isChecked());
        QVERIFY(!notice(fixture)->isHidden());
        QCOMPARE(notice(fixture)->text(), QStringLiteral("Recording wire trace to %1").arg(path));
        QVERIFY(!notice(fixture)->accessibleName().isEmpty());

        connectToMeter(fixture);
        QCOMPARE(fixture.status(), QStringLiteral("Link established."));
        item(fixture)->trigger();
        QVERIFY(!item(fixture)->isChecked());
        QVERIFY(notice(fixture)->isHidden());
        QCOMPARE(fixture.status(), QStringLiteral("Wire trace saved in %1.").arg(path));

        const TraceLines trace = TraceLines::read(path);
        QVERIFY(trace.wellFormed);
        // Com2 of a fresh settings store, at the checked 9600.
        QCOMPARE(trace.header.value(2), QByteArray("# device: /dev/ttyS1"));
        QCOMPARE(trace.header.value(3), QByteArray("# speed: 9600,n,8,1"));
        QCOMPARE(trace.outline(), (QList<QByteArray>{"open /dev/ttyS1 9600,n,8,1", "lines cts=1",
                                                     ">", "<", "note trace stopped"}));
        QCOMPARE(trace.bytes(">"), QByteArray("X"));
        QCOMPARE(trace.bytes("<"), QByteArray("OK"));
    }

    void fileDialogCancelled() {
        ManFormFixture fixture;
        item(fixture)->trigger();
        QCOMPARE(fixture.prompts.saveRequests.size(), 1);
        QVERIFY(!item(fixture)->isChecked());
        QVERIFY(notice(fixture)->isHidden());
    }

    // qxlink --trace FILE: recording from the start; Exit ends the process
    // at once, the trace complete on disk before.
    void recordedFromStartToExit() {
        ManFormFixture fixture;
        fixture.traceFile = m_dir.filePath(QStringLiteral("start.txt"));
        fixture.open(fixture.ownStore);
        QVERIFY(item(fixture)->isChecked());
        QCOMPARE(notice(fixture)->text(),
                 QStringLiteral("Recording wire trace to %1").arg(fixture.traceFile));
        connectToMeter(fixture);
        fixture.button("btn_Exit")->click();
        QCOMPARE(fixture.exits, 1);

        const TraceLines trace = TraceLines::parse(fileText(fixture.traceFile));
        QCOMPARE(trace.bytes("<"), QByteArray("OK"));
        QCOMPARE(trace.outline().last(), QByteArray("note trace stopped"));
    }

    void traceFileThatCannotBeCreated() {
        ManFormFixture fixture;
        fixture.traceFile = m_dir.filePath(QStringLiteral("missing/folder/trace.txt"));
        fixture.open(fixture.ownStore);
        QVERIFY(!item(fixture)->isChecked());
        QVERIFY(!notice(fixture)->isHidden());
        QVERIFY2(notice(fixture)->text().startsWith(
                     QStringLiteral("No wire trace is recorded: %1 cannot be written (")
                         .arg(fixture.traceFile)),
                 qPrintable(notice(fixture)->text()));
        QVERIFY(fixture.prompts.messages.isEmpty()); // nothing that stops the user
        connectToMeter(fixture);
        QCOMPARE(fixture.status(), QStringLiteral("Link established."));
    }

    // The disk fills up while linked: said once, the link goes on.
    void traceFileThatFillsUp() {
        ManFormFixture fixture;
        fixture.traceFile = m_dir.filePath(QStringLiteral("full.txt"));
        fixture.open(fixture.ownStore);
        const FileSizeLimit limit(fileText(fixture.traceFile).size() + 10);
        connectToMeter(fixture);
        fixture.button("btn_Disconnect")->click(); // the trace is written on closing
        QVERIFY(!item(fixture)->isChecked());
        const QString said = notice(fixture)->text();
        QVERIFY2(said.startsWith(QStringLiteral("Wire trace stopped: %1 could not be written (")
                                     .arg(fixture.traceFile)),
                 qPrintable(said));
        connectToMeter(fixture);
        QCOMPARE(fixture.status(), QStringLiteral("Link established."));
        QCOMPARE(notice(fixture)->text(), said);
        QCOMPARE(fixture.meter.written, QByteArray("XX"));
    }
};

QTEST_MAIN(TestWireTraceMenu)
#include "tst_wire_trace_menu.moc"
