// SPDX-License-Identifier: GPL-3.0-or-later
#include "rep_form.h"
#include "scripted_prompts.h"
#include "set_form.h"
#include "setupdef.h"
#include "sim_line.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <memory>

// The clock and memory exchanges over the real serial path (QSerialPort,
// paced waits) to qx740-sim on a pseudo-terminal.
namespace {
struct SimDialogs : SimLine {
    ScriptedPrompts prompts;
    Setupdef defs;

    bool start() { return open(); }
};

QString text(QWidget *dialog, const char *label) {
    return dialog->findChild<QLabel *>(QLatin1String(label))->text();
}

bool panelShown(QWidget *dialog) {
    return !dialog->findChild<QWidget *>(QStringLiteral("IDFRAME"))->isHidden();
}

void click(QWidget *dialog, const char *button) {
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(QLatin1String(button)), Qt::LeftButton);
}
} // namespace

class TestDialogsEndToEnd : public QObject {
    Q_OBJECT
private slots:
    // The meter's clock runs on from the example time, so the minute is read
    // back well within it.
    void clockSetFromThePcReadsBack() {
        SimDialogs line;
        QVERIFY(line.start());
        Set_form form(line.defs, line.link(), line.prompts);
        form.show(); // as exec() shows it: the controls inside frames are laid out then
        QVERIFY(panelShown(&form));
        QCOMPARE(text(&form, "IDDATE").size(), 8);

        form.setPcClock([] { return QDateTime(QDate(2027, 9, 24), QTime(14, 5, 9)); });
        click(&form, "IDADJUST");

        QVERIFY(line.prompts.messages.isEmpty());
        QCOMPARE(text(&form, "IDDATE"), QStringLiteral("09/24/27"));
        QCOMPARE(text(&form, "IDTIME"), QStringLiteral("14:05"));

        Set_form reopened(line.defs, line.link(), line.prompts);
        QVERIFY(panelShown(&reopened));
        QCOMPARE(text(&reopened, "IDDATE"), QStringLiteral("09/24/27"));
        QCOMPARE(text(&reopened, "IDTIME"), QStringLiteral("14:05"));
    }

    // The simulator starts with 30 records of an earlier session logged.
    void memoryResetFreesAllOfIt() {
        SimDialogs line;
        QVERIFY(line.start());
        Rep_form form(line.defs, line.link(), line.prompts);
        form.show();
        QVERIFY(panelShown(&form));
        QCOMPARE(text(&form, "IDPERCENT"), QStringLiteral("(99%)"));

        click(&form, "IDRESET");

        QCOMPARE(line.prompts.messages.size(), 1); // the question before clearing, answered OK
        QCOMPARE(line.prompts.messages.first().icon, UserPrompts::Icon::Question);
        QCOMPARE(text(&form, "IDPERCENT"), QStringLiteral("(100%)"));
        QCOMPARE(line.exchange.Get_Comm_Data("C", 4), QByteArray("4095"));
    }
};

QTEST_MAIN(TestDialogsEndToEnd)
#include "tst_dialogs_e2e.moc"
