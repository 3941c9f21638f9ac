// SPDX-License-Identifier: GPL-3.0-or-later
// The History window shows what the records store holds as literal text: a
// path, a user or an ID that looks like HTML is never rendered, in a cell or
// in its tooltip.
#include "history_window.h"
#include "records_store.h"
#include "scripted_prompts.h"
#include "shown_text.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class TestHistoryDataAsText : public QObject {
    Q_OBJECT
private slots:
    void storedTextsShowLiterally_data() {
        QTest::addColumn<QString>("name");
        for (const QString &name : htmlLookingNames())
            QTest::addRow("%s", qPrintable(name)) << name;
    }

    // Every field the timeline shows from the store carries the name.
    void storedTextsShowLiterally() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        RecordsStore store(localRecordsLocation(folder.path()));
        RecordEvent event =
            newRecordEvent(EventKind::SettingsFileLoaded, SetupRecord(), name, 9600);
        event.instrumentId = name.toLatin1();
        event.userId = name.toLatin1();
        event.osUser = name;
        event.path = name;
        store.record(event);
        store.sync().waitForFinished();

        ScriptedPrompts prompts;
        HistoryWindow window(store, prompts, {});
        auto *instruments = window.findChild<QTableWidget *>("tblInstruments");
        auto *timeline = window.findChild<QTableWidget *>("tblTimeline");
        QTRY_COMPARE(timeline->rowCount(), 1);

        QCOMPARE(instruments->item(0, 0)->text(), name);
        // OS user, User ID, Port and Details.
        for (int column : {2, 3, 4, 6})
            QCOMPARE(timeline->item(0, column)->text(), name);
        for (QTableWidget *table : {instruments, timeline}) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *cell = table->item(0, column);
                QCOMPARE(textAsShown(cell->toolTip()), cell->text());
            }
        }
    }
};

QTEST_MAIN(TestHistoryDataAsText)
#include "tst_history_data_as_text.moc"
