// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+letter reaches every push button of every window, and no letter is
// claimed twice in one window or one menu: Qt would then only cycle focus
// between the two. The same holds in every language the program ships.
#include "program_windows.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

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

// Where the same letter is claimed twice among `keys`.
QStringList clashes(const QList<AccessKey> &keys) {
    QStringList problems;
    QHash<QKeySequence, QString> firstCaption;
    for (const AccessKey &found : keys) {
        if (found.key.isEmpty())
            continue;
        if (firstCaption.contains(found.key))
            problems << QStringLiteral("%1 is both \"%2\" and \"%3\"")
                            .arg(found.key.toString(), firstCaption[found.key], found.caption);
        else
            firstCaption.insert(found.key, found.caption);
    }
    return problems;
}

// The clashes within each menu of the window's menu bar and their submenus:
// a menu's items share its keys, apart from the window's.
QStringList menuClashes(QWidget *window) {
    QStringList problems;
    QList<QMenu *> menus;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (const QAction *title : bar->actions()) {
            if (title->menu())
                menus << title->menu();
        }
    }
    while (!menus.isEmpty()) {
        QMenu *menu = menus.takeFirst();
        QList<AccessKey> keys;
        for (const QAction *item : menu->actions()) {
            keys.append({QKeySequence::mnemonic(item->text()), item->text()});
            if (item->menu())
                menus << item->menu();
        }
        for (const QString &clash : clashes(keys))
            problems << menu->title() + QStringLiteral(": ") + clash;
    }
    return problems;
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
        addWindowRowsInEveryLanguage(QStringLiteral(SHIPPED_TRANSLATIONS));
    }

    void everyButtonHasAKeyOfItsOwn() {
        QFETCH(WindowMaker, make);
        QFETCH(QString, translation);
        QTranslator translator;
        if (!translation.isEmpty()) {
            QVERIFY2(translator.load(translation), qPrintable(translation));
            QCoreApplication::installTranslator(&translator);
        }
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

        problems << clashes(accessKeys(window)) << menuClashes(window);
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
