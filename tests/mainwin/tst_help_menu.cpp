// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu through the real main window, and the handbook it opens:
// its text is the repository's handbook, its links lead where they say, and
// nothing opens outside the program unless the user agrees.
#include "abo_form.h"
#include "handbook_window.h"
#include "man_form_fixture.h"
#include "modal_window.h"

#include <QFile>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace {
// The first line of a handbook in the repository, without its "# ".
QString handbookFirstHeading(const char *path = QXLINK_HANDBOOK) {
    // An unreadable file gives an empty string. The tests check for that before comparing, so a
    // missing handbook cannot pass by matching an empty first block.
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The cut of two characters does not look at what they are, so the line must begin with "# ":
    // "# Title" and its line end become "Title".
    return QString::fromUtf8(file.readLine()).trimmed().remove(0, 2);
}

// Every "#anchor" link of a document, with the text that shows it.
QList<std::pair<QString, QString>> internalLinks(const QTextDocument &document) {
    QList<std::pair<QString, QString>> links;
    // Link formatting belongs to the text fragments inside a block, hence the two loops. A link
    // whose text changes format midway gives one entry per fragment, each with part of the text.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            if (format.isAnchor() && format.anchorHref().startsWith(u'#'))
                links.append({format.anchorHref(), piece.fragment().text()});
        }
    }
    return links;
}

// The text of the line at the top of the browser's view.
QString topLine(QTextBrowser &browser) {
    // The point lies a few pixels inside the view's corner, in viewport coordinates. The block's
    // text is the whole paragraph, so a heading that wraps is still returned complete.
    QTextCursor line = browser.cursorForPosition(QPoint(8, 4));
    return line.block().text();
}

// Null while the main window has no handbook among its children, so callers test the result before
// using it.
HandbookWindow *openHandbook(const ManFormFixture &f) {
    return f.form->findChild<HandbookWindow *>();
}
} // namespace

// The menu, F1 and About tests work through the main window of ManFormFixture. The link tests
// build a HandbookWindow directly, with scripted answers and a function of their own in place of
// the one that opens addresses, so they can see what was asked and what would have been opened.
class TestHelpMenu : public QObject {
    Q_OBJECT

private slots:
    void comesAfterTheOtherMenusWithItsTwoItems() {
        ManFormFixture f;
        QStringList titles;
        for (const QAction *menu : f.form->menuBar()->actions())
            titles << menu->text();
        // One comparison of the whole list covers the order, the wording and the mnemonic letters;
        // a menu added or moved fails here.
        QCOMPARE(titles, QStringList({"&File", "&Comm", "&Settings", "&Response Factors",
                                      "&Windows", "&Help"}));

        QAction *handbook = f.action("mnuHelpHandbook");
        QAction *about = f.action("mnuHelpAbout");
        QVERIFY(handbook && about);
        QCOMPARE(handbook->text(), QStringLiteral("QXLink &Handbook"));
        QCOMPARE(handbook->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(about->text(), QStringLiteral("&About QXLink"));
        // The About box stays under Windows too.
        QCOMPARE(f.action("mnuWindowsItem3")->text(), QStringLiteral("&About QXLink"));
    }

    void f1OpensTheHandbookBesideTheWindowAndEscapeClosesIt() {
        ManFormFixture f;
        f.form->show();
        // A window's shortcut fires while that window is active, so F1 is sent after activation.
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));

        QTest::keyClick(f.form.get(), Qt::Key_F1);
        // The macro evaluates the expression again until it holds or times out. The first half
        // guards the second while no handbook exists yet.
        QTRY_VERIFY(openHandbook(f) && openHandbook(f)->isVisible());
        HandbookWindow *handbook = openHandbook(f);
        QCOMPARE(handbook->windowTitle(), QStringLiteral("QXLink Handbook"));
        const QString heading = handbookFirstHeading();
        QVERIFY(!heading.isEmpty());
        // The rendered document has no "# " mark, which is why the expected heading was read
        // without it.
        QCOMPARE(handbook->browser().document()->firstBlock().text(), heading);
        QVERIFY(handbook->browser().toPlainText().contains(u"Troubleshooting"));
        // The main window stays usable while the handbook is read.
        QVERIFY(!handbook->isModal());
        QVERIFY(!QApplication::activeModalWidget());

        // Asked again, the same window comes forward.
        f.action("mnuHelpHandbook")->trigger();
        // findChildren also counts hidden windows, so a second handbook would be noticed even if
        // it were not shown.
        QCOMPARE(f.form->findChildren<HandbookWindow *>().size(), 1);

        QVERIFY(QTest::qWaitForWindowActive(handbook));
        QTest::keyClick(&handbook->browser(), Qt::Key_Escape);
        // Closing may delete the window or just hide it, and either will do. It is looked up
        // afresh because the handbook pointer may no longer be valid.
        QTRY_VERIFY(!openHandbook(f) || !openHandbook(f)->isVisible());
    }

    // The handbook in the language the program's texts are chosen by: the
    // first of the locale's languages that has one, else English.
    void theHandbookIsInTheLocalesLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("handbook");
        const QString english = QStringLiteral(QXLINK_HANDBOOK);
        const QString german = QStringLiteral(QXLINK_HANDBOOK_DE);
        QTest::newRow("German") << "de_DE" << german;
        // The region has no row of its own to match: Austrian German must arrive at the same file
        // as German, by language.
        QTest::newRow("Austrian German") << "de_AT" << german;
        QTest::newRow("English") << "en_GB" << english;
        QTest::newRow("a language without a handbook") << "fr_FR" << english;
        QTest::newRow("C") << "C" << english;
    }

    void theHandbookIsInTheLocalesLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, handbook);
        QFile file(handbook);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(handbook));
        const QString expected = QString::fromUtf8(file.readAll());
        QVERIFY(!expected.isEmpty());
        const QString shown = handbookMarkdown(QLocale(locale));
        // The complete texts are compared, but a failure prints just the first line of what was
        // shown, enough to tell which handbook it was.
        QVERIFY2(shown == expected, qPrintable(shown.section(u'\n', 0, 0)));
    }

    void f1OpensTheGermanHandbookWhenTheProgramRunsInGerman() {
        const QLocale before;
        // Set before the fixture is built, so that the main window and its handbook both start
        // under the German locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ManFormFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTest::keyClick(f.form.get(), Qt::Key_F1);
        QTRY_VERIFY(openHandbook(f) && openHandbook(f)->isVisible());
        const QString firstBlock = openHandbook(f)->browser().document()->firstBlock().text();
        // The heading has been copied out, and the locale goes back before the comparisons below,
        // since a failing check leaves the function at once.
        QLocale::setDefault(before);
        const QString heading = handbookFirstHeading(QXLINK_HANDBOOK_DE);
        // The two headings must differ, or the comparison below would also pass with the English
        // handbook on show.
        QVERIFY(!heading.isEmpty() && heading != handbookFirstHeading());
        QCOMPARE(firstBlock, heading);
    }

    void aboutItemOpensTheAboutBox() {
        ManFormFixture f;
        QString title;
        // The title is carried out to be compared here: a failing QCOMPARE inside the lambda would
        // return from the lambda alone.
        QVERIFY(withModal<Abo_form>(
            *f.form, [&] { f.action("mnuHelpAbout")->trigger(); },
            [&](Abo_form &about) { title = about.windowTitle(); }));
        QCOMPARE(title, QStringLiteral("About QXLink"));
    }

    // Every contents and cross-reference link of the real handbook brings its
    // heading to the top of the view: a renamed heading breaks its links here.
    void everyLinkInTheHandbookLeadsToItsHeading_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("German") << "de_DE";
    }

    void everyLinkInTheHandbookLeadsToItsHeading() {
        QFETCH(QString, locale);
        ScriptedPrompts prompts;
        HandbookWindow handbook(handbookMarkdown(QLocale(locale)), prompts,
                                [](const QUrl &) { return false; });
        handbook.show();
        // The view needs its real size and layout before scroll positions and the line at the top
        // mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(&handbook));
        QTextBrowser &browser = handbook.browser();

        const auto links = internalLinks(*browser.document());
        QVERIFY2(!links.isEmpty(), "the handbook has no links to follow");
        for (const auto &[href, text] : links) {
            // Back to the top before each link, so that a link that does nothing cannot pass on
            // the position the one before it left.
            browser.verticalScrollBar()->setValue(0);
            // Emitting the signal follows the link without having to scroll to it and click it.
            emit browser.anchorClicked(QUrl(href));
            QVERIFY2(topLine(browser) == text,
                     qPrintable(QStringLiteral("%1 shows \"%2\"").arg(href, topLine(browser))));
        }
        QVERIFY(prompts.messages.isEmpty());
    }

    // A link is reached with Tab and followed with Enter, as a keyboard user would.
    void linksOutOfTheHandbookAskFirst_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<qint16>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");

        // Typed as qint16 because a table cell must have exactly the type of its column.
        const qint16 ok = UserPrompts::AnswerOk;
        const qint16 cancel = UserPrompts::AnswerCancel;
        QTest::newRow("web page, agreed") << "https://example.org/740qx" << ok << true << true;
        QTest::newRow("web page, refused")
            << "https://example.org/740qx" << cancel << true << false;
        QTest::newRow("mail, agreed") << "mailto:service@example.org" << ok << true << true;
        // Ok is waiting even though no question is expected, so a window that did ask would be
        // told to go ahead, and both the message count and the list of opened addresses could show
        // it.
        QTest::newRow("local file") << "file:///etc/passwd" << ok << false << false;
        QTest::newRow("another document") << "README.md" << ok << false << false;
    }

    void linksOutOfTheHandbookAskFirst() {
        QFETCH(QString, link);
        QFETCH(qint16, answer);
        QFETCH(bool, asked);
        QFETCH(bool, opened);

        ScriptedPrompts prompts;
        prompts.answers << answer;
        QList<QUrl> opens;
        HandbookWindow handbook(QStringLiteral("# Links\n\nSee [the link](%1).\n").arg(link),
                                prompts, [&opens](const QUrl &url) {
                                    // Records the address and reports success, so nothing is
                                    // really opened.
                                    opens << url;
                                    return true;
                                });
        handbook.show();
        QVERIFY(QTest::qWaitForWindowActive(&handbook));
        QTextBrowser &browser = handbook.browser();
        browser.setFocus();
        QTest::keyClick(&browser, Qt::Key_Tab);
        // Tab selects the link it reaches; this confirms that Return will act on the link and not
        // on plain text.
        QCOMPARE(browser.textCursor().selectedText(), QStringLiteral("the link"));
        QTest::keyClick(&browser, Qt::Key_Return);

        QCOMPARE(prompts.messages.size(), asked ? 1 : 0);
        // The count was checked just above, so the first message exists. It must name the address
        // the user is agreeing to.
        if (asked)
            QVERIFY2(prompts.messages[0].text.contains(link), qPrintable(prompts.messages[0].text));
        // Comparing the list also catches an address opened twice or altered on the way.
        QCOMPARE(opens, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
        // The handbook itself stays as it was.
        QCOMPARE(browser.document()->firstBlock().text(), QStringLiteral("Links"));
        QVERIFY(handbook.isVisible());
    }
};

QTEST_MAIN(TestHelpMenu)
#include "tst_help_menu.moc"
