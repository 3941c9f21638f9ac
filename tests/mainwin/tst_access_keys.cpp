// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+letter reaches every push button of every window, and no letter is
// claimed twice in one window: Qt would then only cycle focus between the two.
#include "program_windows.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

namespace {
struct AccessKey {
    QKeySequence key; // empty when the text has none
    QString caption;
};

// The access keys of what `window` shows now: buttons, tabs, menu titles,
// frames, and labels that lead to a field.
// A tab is its bar and its index; anything else has -1 for an index.
using Owner = std::pair<const QObject *, int>;

void addShownKeys(QWidget *window, QHash<Owner, AccessKey> &keys) {
    const auto add = [&keys](const QObject *owner, const QString &text, int tab = -1) {
        keys.insert({owner, tab}, {QKeySequence::mnemonic(text), text});
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // A tab bar's own scroll buttons carry arrows, not captions.
        if (!widget->isVisibleTo(window) || qobject_cast<QTabBar *>(widget->parentWidget()))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button, button->text());
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            add(box, box->title());
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            add(label, label->text());
        if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                add(bar, bar->tabText(i), i);
        }
        if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (const QAction *menu : bar->actions())
                add(menu, menu->text());
        }
    }
}

// Alt works across the tabs of a window, so every tab's controls count.
QList<AccessKey> accessKeys(QWidget *window) {
    QHash<Owner, AccessKey> keys;
    addShownKeys(window, keys);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            addShownKeys(window, keys);
        }
        tabs->setCurrentIndex(shown);
    }
    return keys.values();
}

bool hasLetter(const QString &caption) {
    static const QRegularExpression letter(QStringLiteral(R"(\p{L})"));
    return caption.contains(letter);
}
} // namespace

class TestAccessKeys : public QObject {
    Q_OBJECT

private slots:
    void everyButtonHasAKeyOfItsOwn_data() {
        QTest::addColumn<WindowMaker>("make");
        for (const auto &[name, make] : programWindows())
            QTest::newRow(name) << make;
    }

    void everyButtonHasAKeyOfItsOwn() {
        QFETCH(WindowMaker, make);
        const ShownWindow shown(make);
        QWidget *window = shown.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QStringList problems;
        int pushButtons = 0;
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(window))
                continue;
            ++pushButtons;
            // The chart's scroll arrows ("<", ">>") have no letter to give.
            if (QKeySequence::mnemonic(button->text()).isEmpty() && hasLetter(button->text()))
                problems << QStringLiteral("\"%1\" has no access key").arg(button->text());
        }
        QVERIFY2(pushButtons > 0, "the window showed no push button");

        QHash<QKeySequence, QString> firstCaption;
        for (const AccessKey &found : accessKeys(window)) {
            if (found.key.isEmpty())
                continue;
            if (firstCaption.contains(found.key))
                problems << QStringLiteral("%1 is both \"%2\" and \"%3\"")
                                .arg(found.key.toString(), firstCaption[found.key], found.caption);
            else
                firstCaption.insert(found.key, found.caption);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The keys work: Alt+O connects, then Alt+D disconnects.
    void altWithTheLetterPressesTheMainWindowsButton() {
        ManFormFixture f;
        f.meter.replyTo("X", "OK");
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));

        QTest::keyClick(f.form.get(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(f.form->Connected());
        QCOMPARE(f.status(), QStringLiteral("Link established."));

        QTest::keyClick(f.form.get(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(!f.form->Connected());
        QVERIFY(f.button("btn_Connect")->isEnabled());
    }
};

QTEST_MAIN(TestAccessKeys)
#include "tst_access_keys.moc"
