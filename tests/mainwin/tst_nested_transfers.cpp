// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_line.h"
#include "recording_host.h"
#include "rf_transfer.h"
#include "scripted_prompts.h"
#include "settings_transfer.h"
#include "setup_codec.h"

#include <QTest>

// One transfer started from an event served inside another's wait, both on
// the main window: the inner one must leave the outer one's hourglass and
// disabled window standing until the outer one ends.
namespace {
// Names the four transfers so that a data row can say which one runs outside and which inside.
enum class Transfer { RetrieveSettings, TransmitSettings, RetrieveRFTable, TransmitRFTable };

// Both transfers of a test share this one exchange, host and set of definitions, as they would in
// the program.
struct Line : MemoryLine {
    RecordingHost host; // the one main window both transfers report to
    ScriptedPrompts prompts;
    Setupdef defs;

    Line() {
        // The two retrievals are answered with blocks of full length and the two transmissions
        // with "OKAY", so any of the four can run to its end.
        meter.replyTo("S", QByteArray(SettingsBlockBytes, '0'), 20);
        meter.replyTo("N", "OKAY", 20);
        meter.replyTo("F", QByteArray(RFTableBytes, '0'), 20);
        meter.replyTo("f", "OKAY", 20);
    }

    void run(Transfer transfer) {
        switch (transfer) {
        case Transfer::RetrieveSettings:
            Retrieve_Settings(exchange, host, prompts, defs);
            break;
        case Transfer::TransmitSettings:
            Transmit_Settings(exchange, host, defs);
            break;
        case Transfer::RetrieveRFTable:
            Retrieve_RFtable(exchange, host, defs);
            break;
        case Transfer::TransmitRFTable:
            Transmit_RFtable(exchange, host, defs);
            break;
        }
    }
};
} // namespace

// Needed for the enum to travel through the data columns and QFETCH. The macro has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Transfer)

class TestNestedTransfers : public QObject {
    Q_OBJECT
private slots:
    void theOuterTransferKeepsTheWindowBusyToItsEnd_data() {
        QTest::addColumn<Transfer>("outer");
        QTest::addColumn<Transfer>("inner");
        // False only for the RF table retrieval, which leaves the window enabled while it runs.
        QTest::addColumn<bool>("outerDisablesWindow");
        QTest::newRow("settings retrieval inside RF table retrieval")
            << Transfer::RetrieveRFTable << Transfer::RetrieveSettings << false;
        QTest::newRow("settings retrieval inside RF table transmission")
            << Transfer::TransmitRFTable << Transfer::RetrieveSettings << true;
        QTest::newRow("RF table transmission inside settings retrieval")
            << Transfer::RetrieveSettings << Transfer::TransmitRFTable << true;
        QTest::newRow("RF table retrieval inside settings transmission")
            << Transfer::TransmitSettings << Transfer::RetrieveRFTable << true;
    }

    void theOuterTransferKeepsTheWindowBusyToItsEnd() {
        QFETCH(Transfer, outer);
        QFETCH(Transfer, inner);
        QFETCH(bool, outerDisablesWindow);
        Line line;
        bool innerRan = false;
        QList<bool> hourglassAfterInner;
        QList<bool> enabledAfterInner;
        // Called during the waits of a transfer. On the third pass it runs the inner transfer to
        // its end from inside the outer one's wait; later passes sample the host.
        line.pacer.onPass = [&] {
            if (!innerRan && line.pacer.passes == 3) {
                // Set before the inner run, because that run waits on the same pacer and must not
                // start yet another transfer from here.
                innerRan = true;
                line.run(inner);
            } else if (innerRan) {
                hourglassAfterInner << line.host.hourglass;
                enabledAfterInner << line.host.windowEnabled;
            }
        };

        line.run(outer);

        QVERIFY(innerRan);
        // Without a sample the two checks below would pass without having tested anything.
        QVERIFY(!hourglassAfterInner.isEmpty());
        QVERIFY(!hourglassAfterInner.contains(false));
        // One check for both cases: if the outer transfer disables the window, no sample may be
        // "enabled"; if it does not, no sample may be "disabled".
        QVERIFY(!enabledAfterInner.contains(outerDisablesWindow));
        QVERIFY(!line.host.hourglass);
        QVERIFY(line.host.windowEnabled);
    }
};

// The host only records what it is told, so no widgets and no GUI application are needed.
QTEST_GUILESS_MAIN(TestNestedTransfers)
#include "tst_nested_transfers.moc"
