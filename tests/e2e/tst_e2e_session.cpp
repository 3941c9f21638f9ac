// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session with the simulated meter over the real serial path, and
// what the records store holds of it afterwards.
#include "dat_form.h"
#include "modal_window.h"
#include "real_line.h"
#include "rep_form.h"
#include "set_form.h"
#include "settings_snapshot.h"
#include "stored_events.h"

#include <QRadioButton>
#include <QTest>

namespace {
QPushButton *button(QWidget &window, const char *name) {
    return window.findChild<QPushButton *>(QLatin1String(name));
}

QStringList changedFields(const QByteArray &before, const QByteArray &after) {
    QStringList names;
    for (const SettingsFieldChange &change : diffSettingsBlocks(before, after))
        if (change.differs)
            names << change.key;
    return names;
}

// The hour and minute a clock text holds, from the two digits at `hour` and
// the two after them.
QTime hourAndMinute(const QByteArray &clock, int hour, int minute) {
    return QTime(clock.mid(hour, 2).toInt(), clock.mid(minute, 2).toInt());
}
} // namespace

class TestE2eSession : public QObject {
    Q_OBJECT

private slots:
    void everyEventOfTheSessionIsStoredInOrder() {
        RealLine line;
        QVERIFY(line.start());
        Man_Form &form = *line.form;
        form.Connect_Communication();
        QVERIFY(form.Connected());

        button(form, "btn_Retrieve")->click();
        QCOMPARE(form.statusLine().text(), QStringLiteral("Settings retrieved successfully."));
        // The meter's own layout is the data base one: the log is to come space separated.
        QCOMPARE(form.setupdef().Setup.DLFormat, 1);
        QVERIFY(withModal<Rep_form>(
            form, [&] { button(form, "btn_Reports")->click(); },
            [](Rep_form &dialog) {
                dialog.findChild<QRadioButton *>(QStringLiteral("IDSTD"))->click();
                button(dialog, "IDEXIT")->click();
            }));
        QCOMPARE(form.setupdef().Setup.DLFormat, 0);
        button(form, "btn_Apply")->click();
        QCOMPARE(form.statusLine().text(), QStringLiteral("Transfer of settings complete."));
        button(form, "btn_Get")->click();
        QVERIFY(withModal<Dat_form>(
            form, [&] { button(form, "btn_Data")->click(); },
            [](Dat_form &window) { button(window, "btnRetrieve")->click(); }));
        QVERIFY(withModal<Set_form>(
            form, [&] { button(form, "btn_Setup")->click(); },
            [](Set_form &dialog) { button(dialog, "IDADJUST")->click(); }));

        const QByteArray meter = form.setupdef().Setup.InstID.text();
        const QList<RecordEvent> events = storedEvents(form.records(), meter);
        QList<EventKind> kinds;
        for (const RecordEvent &event : events)
            kinds << event.kind;
        QCOMPARE(kinds,
                 (QList<EventKind>{EventKind::SettingsRetrieved, EventKind::SettingsTransmitted,
                                   EventKind::RFTableRetrieved, EventKind::LogDownloaded,
                                   EventKind::ClockSet}));
        for (const RecordEvent &event : events) {
            QCOMPARE(event.instrumentId, meter);
            QCOMPARE(event.port, QStringLiteral("Com2"));
            QCOMPARE(event.baud, 9600);
        }

        // The transmitted block is the retrieved one with the format chosen.
        QCOMPARE(changedFields(events[0].payload, events[1].payload), QStringList{"DLFormat"});
        QCOMPARE(events[2].payload.size(), 460);

        // The meter starts with 30 logged readings, and sends them in the
        // layout it was given; the log ends with its mark.
        const RecordEvent &log = events[3];
        QVERIFY2(log.payload.startsWith("740QX DATA LOG\r\n"), log.payload.first(40));
        QVERIFY(log.payload.endsWith('#'));
        QCOMPARE(log.recordCount, 30);

        // The meter's clock read back ("MMddyyHHmm") is the PC time sent
        // ("ssmmHHddMMyy"), give or take the minute it may have turned.
        const RecordEvent &clock = events[4];
        QCOMPARE(clock.clockSent.size(), 12);
        QCOMPARE(clock.clockRead.size(), 10);
        const int secondsOn =
            hourAndMinute(clock.clockSent, 4, 2).secsTo(hourAndMinute(clock.clockRead, 6, 8));
        const int drift = (secondsOn + 24 * 3600) % (24 * 3600); // over midnight too
        QVERIFY2(drift == 0 || drift == 60, clock.clockSent + " / " + clock.clockRead);
    }
};

QTEST_MAIN(TestE2eSession)
#include "tst_e2e_session.moc"
