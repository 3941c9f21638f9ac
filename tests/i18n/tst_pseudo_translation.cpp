// SPDX-License-Identifier: GPL-3.0-or-later
// Every window under a pseudo-translation that wraps each text in "[[...]]":
// a caption that shows without the brackets never went through tr(). And the
// files the program writes hold the same bytes with a translation as without,
// the pseudo-translation's or a shipped one's.
#include "abo_form.h"
#include "command_line.h"
#include "program_windows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

namespace {
// The program's name, in the title bar and the logo, is the same in every language.
const QStringList NeverTranslated = {QStringLiteral("QXLink"), QStringLiteral("QX"),
                                     QStringLiteral("Link")};

// What is left of `text` once every "[[...]]" is taken out, nested ones included.
QString outsideTranslations(const QString &text) {
    // For "[[a [[b]] c]] d" the marks are 0 and 2. The inner "]]" cuts `outside` back to "a ", the
    // outer one cuts it to nothing, and " d" is left.
    QString outside;
    QList<qsizetype> opened; // where each "[[" not yet closed began in `outside`
    for (qsizetype i = 0; i < text.size(); ++i) {
        // At the last character the view is one character long and equals neither pair, so no
        // check for the end is needed.
        const QStringView pair = QStringView(text).mid(i, 2);
        if (pair == u"[[") {
            opened.append(outside.size());
            ++i;
        } else if (pair == u"]]" && !opened.isEmpty()) {
            // Takes away all that was added since the matching "[[". A "]]" with nothing open is
            // kept as text, and the text behind a "[[" that is never closed stays in the result,
            // so it still counts as untranslated.
            outside.truncate(opened.takeLast());
            ++i;
        } else {
            outside += text[i];
        }
    }
    return outside;
}

// Translated, or data: a text with no letter outside the translated parts
// (numbers, punctuation, arrows) or the program's name.
bool isTranslatedOrData(const QString &text) {
    // The name has to be the whole text. "QXLink settings" is not let through here and fails on
    // its letters below.
    if (NeverTranslated.contains(text))
        return true;
    // Letters of any script count, so "12:30 →" passes as data while a single unit letter outside
    // the brackets does not.
    static const QRegularExpression letter(QStringLiteral(R"(\p{L})"));
    return !outsideTranslations(text).contains(letter);
}

// What a tooltip or a label left to guess shows: data in a tooltip comes
// escaped inside a paragraph.
QString plain(const QString &text) {
    // Plain text is returned untouched. Rich text has to be turned into what it shows, or the
    // letters of its tags would count as untranslated text.
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Every text a person or a screen reader meets in `window`, with where it is.
class ShownTexts {
public:
    // Collects everything at once, when it is built: a text that changes later is not seen. The
    // window has to be complete by then.
    explicit ShownTexts(QWidget *window) {
        add(window, QStringLiteral("window title"), window->windowTitle());
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        // findChildren() returns the descendants but not the window itself, whose own tips and
        // actions count too.
        widgets.prepend(window);
        for (QWidget *widget : std::as_const(widgets)) {
            // Qt's own parts of a widget (a tab bar's scroll buttons) are
            // translated by Qt's catalogue, qtbase_*.qm.
            if (!qobject_cast<QTabBar *>(widget->parentWidget()))
                addWidget(widget);
        }
    }
    QStringList untranslated() const { return m_untranslated; }
    // The number of texts that were not empty, translated or not. It lets a test tell a window
    // without faults from one in which nothing was found.
    int count() const { return m_count; }

private:
    // Takes a QObject and not a widget, because actions are reported through it as well. The class
    // and object name in the message say which one to look for.
    void add(const QObject *where, const QString &what, const QString &text) {
        if (text.isEmpty())
            return;
        ++m_count;
        if (!isTranslatedOrData(text))
            m_untranslated << QStringLiteral("%1 \"%2\" %3: %4")
                                  .arg(QString::fromLatin1(where->metaObject()->className()),
                                       where->objectName(), what, text);
    }

    // The casts are tried one after another without "else", since a widget can fit several of them
    // and its tips and actions are wanted in any case.
    void addWidget(QWidget *widget) {
        add(widget, QStringLiteral("tool tip"), plain(widget->toolTip()));
        add(widget, QStringLiteral("status tip"), widget->statusTip());
        add(widget, QStringLiteral("accessible name"), widget->accessibleName());
        add(widget, QStringLiteral("accessible description"), widget->accessibleDescription());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, QStringLiteral("text"), button->text());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, QStringLiteral("text"), plain(label->text()));
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            add(widget, QStringLiteral("title"), box->title());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(widget, QStringLiteral("placeholder"), edit->placeholderText());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        }
        // Only the column headers are read; the cells are not looked at here. A view may have no
        // model yet, which the second condition covers.
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            for (int c = 0; c < view->model()->columnCount(); ++c)
                add(widget, QStringLiteral("column %1").arg(c),
                    view->model()->headerData(c, Qt::Horizontal).toString());
        }
        if (auto *menu = qobject_cast<QMenu *>(widget))
            add(widget, QStringLiteral("title"), menu->title());
        if (auto *chartView = qobject_cast<QChartView *>(widget))
            addChart(chartView);
        // Menus hold their entries as actions, so this is where the texts of menu entries come
        // from. An action that sits in several widgets is checked once for each.
        for (const QAction *action : widget->actions()) {
            // The Port menu names the serial devices present as the system does.
            if (action->objectName() != u"mnuPortDevice")
                add(action, QStringLiteral("text"), action->text());
            // Checked for the serial devices too: only their text is let through. An action
            // without a tool tip of its own returns one made from its text.
            add(action, QStringLiteral("tool tip"), plain(action->toolTip()));
            add(action, QStringLiteral("status tip"), action->statusTip());
        }
    }

    // The chart draws these texts itself and has no child widgets for them, so findChildren()
    // can't reach them.
    void addChart(QChartView *view) {
        for (const QAbstractAxis *axis : view->chart()->axes())
            add(view, QStringLiteral("axis title"), axis->titleText());
        for (const QAbstractSeries *series : view->chart()->series())
            add(view, QStringLiteral("series"), series->name());
    }

    QStringList m_untranslated;
    int m_count = 0;
};

// Gives null when the window has no action of that name. The callers use the result at once, so
// the names have to match the object names in the windows.
QAction *action(QWidget *window, const QString &name) {
    return window->findChild<QAction *>(name);
}

// Saves every kind of file the program writes into `folder`, as a user would.
void writeEveryFile(const QDir &folder) {
    {
        // Each block builds its window anew and destroys it at the end. The texts are thus fetched
        // under whichever translator is installed at the time, which the comparison of the written
        // files depends on.
        ManFormFixture main;
        main.prompts.fileNames << folder.filePath(QStringLiteral("settings.740"));
        action(main.form.get(), QStringLiteral("mnuFileItem4"))->trigger();
    }
    Program program;
    {
        Res_form editor(program.defs, program.rfState, program.prompts);
        program.prompts.fileNames << folder.filePath(QStringLiteral("table.RFT"));
        editor.findChild<QPushButton *>(QStringLiteral("IDSAVE"))->click();
    }
    {
        const std::unique_ptr<Dat_form> data = downloadedDataWindow(program);
        // The two paths stand in the order of the two triggers below; swapped, the log and the
        // readings would change names.
        program.prompts.fileNames << folder.filePath(QStringLiteral("log.txt"))
                                  << folder.filePath(QStringLiteral("readings.csv"));
        action(data.get(), QStringLiteral("mnuFileItem2"))->trigger();
        action(data.get(), QStringLiteral("mnuExportCsv"))->trigger();
    }
    {
        Run_form run(program.defs, program.link(), program.prompts);
        // The two runs that are compared happen at different moments. A fixed time keeps the clock
        // from making the files differ.
        run.setClock([] { return QDateTime(QDate(2027, 9, 24), QTime(6, 0)); });
        program.prompts.fileNames << folder.filePath(QStringLiteral("run.txt"));
        run.findChild<QPushButton *>(QStringLiteral("btnStop"))->click();
        run.findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    }
}

} // namespace

// The pseudo-translation is installed once for all tests. Only the comparison of written files
// takes it out, and puts it back when it is done.
class TestPseudoTranslation : public QObject {
    Q_OBJECT
    QTranslator m_pseudo;

private slots:
    // Qt Test runs no test function if this one fails, so a missing catalogue shows up here and
    // not as a fault in every window.
    void initTestCase() {
        QVERIFY2(m_pseudo.load(QStringLiteral(PSEUDO_QM)), PSEUDO_QM);
        QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
        // Loading and installing can succeed with a catalogue that doesn't fit the program. This
        // looks up one text that is known to be in it.
        QCOMPARE(Man_Form::tr("&File"), QStringLiteral("[[&File]]"));
    }

    void theWindowsShowNoUntranslatedText_data() {
        QTest::addColumn<WindowMaker>("make");
        for (const auto &[name, make] : programWindows())
            QTest::newRow(name) << make;
        // The about window needs neither the program nor the main window, so both arguments are
        // left unused.
        QTest::newRow("about") << WindowMaker(
            [](Program &, ManFormFixture &) { return std::make_unique<Abo_form>(); });
    }

    void theWindowsShowNoUntranslatedText() {
        QFETCH(WindowMaker, make);
        const ShownWindow shown(make);
        QWidget *window = shown.window.get();
        // The texts are collected only after the window is on the screen, so what it fills in
        // while opening is checked too.
        QVERIFY(QTest::qWaitForWindowExposed(window));

        const ShownTexts texts(window);
        QVERIFY2(texts.untranslated().isEmpty(), qPrintable(texts.untranslated().join(u'\n')));
        QVERIFY2(texts.count() > 0, "the window showed no text at all");
        // Stricter than the check above, which leaves out an empty title and accepts one without
        // letters.
        QVERIFY2(window->windowTitle().startsWith(u"[[") || window->windowTitle() == u"QXLink",
                 qPrintable(window->windowTitle()));
    }

    void statusAndMessageTextsAreTranslated() {
        Program program;
        const std::unique_ptr<Dat_form> data = downloadedDataWindow(program);
        const QString status = data->findChild<QLabel *>(QStringLiteral("sspStatus"))->text();
        // Only the start is compared, because the rest of the status depends on the data that was
        // downloaded.
        QVERIFY2(status.startsWith(u"[["), qPrintable(status));

        Run_form run(program.defs, program.link(), program.prompts);
        run.findChild<QPushButton *>(QStringLiteral("btnClear"))->click();
        QCOMPARE(program.prompts.messages.size(), 1);
        // The whole text is compared, so the closing brackets are checked as well: nothing may be
        // added behind the translated question.
        QCOMPARE(program.prompts.messages[0].text,
                 QStringLiteral("[[This will erase all data. Continue?]]"));
    }

    void historyRowsAreTranslated() {
        ManFormFixture main;
        RecordEvent download = newRecordEvent(EventKind::LogDownloaded, main.form->setupdef().Setup,
                                              QStringLiteral("Com1"), 9600);
        download.recordCount = 3;
        RecordEvent clock = newRecordEvent(EventKind::ClockSet, main.form->setupdef().Setup,
                                           QStringLiteral("Com1"), 9600);
        clock.clockSent = "010203040506";
        clock.clockRead = "0102030405";
        for (const RecordEvent &event : {download, clock})
            main.form->records().record(event);
        // Waits until the events are stored, so the window opened below can find both of them.
        main.form->records().sync().waitForFinished();

        // Declared after `main` and so destroyed before it; the window works on records that
        // belong to the main form.
        HistoryWindow history(main.form->records(), main.prompts, nullptr);
        history.show();
        auto *timeline = history.findChild<QTableWidget *>(QStringLiteral("tblTimeline"));
        // Tries again until the rows are there or the time is up, since the table may fill only
        // once events are handled.
        QTRY_COMPARE(timeline->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            for (int column : {1, 6}) { // the event and its details
                // The brackets at the start show that the text was translated, and the second
                // condition that no words were added outside them, such as an English unit behind
                // a number.
                const QString text = timeline->item(row, column)->text();
                QVERIFY2(text.startsWith(u"[[") && isTranslatedOrData(text), qPrintable(text));
            }
        }
    }

    void theHelpIsTranslated() {
        const CommandLine help =
            parseCommandLine({QStringLiteral("qxlink"), QStringLiteral("--help")});
        // The line break is part of the source text, so the closing brackets come after it, at the
        // start of the next line.
        QVERIFY2(help.text.startsWith(u"[[Usage: qxlink [options]\n]]"), qPrintable(help.text));
        QVERIFY2(help.text.contains(u"[[Show this help and exit.]]"), qPrintable(help.text));
    }

    // The program finds its translation for the system's language beside
    // itself (a build tree) or in share/qxlink/translations (installed), and
    // stays in English when there is none for the language.
    void theProgramLoadsTheTranslationForItsLanguage_data() {
        QTest::addColumn<QString>("qmFolder"); // from the folder qxlink is in
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstLine");
        // No closing brackets are expected: they follow the line break, and only the first line is
        // compared.
        QTest::newRow("build tree") << "translations"
                                    << "de"
                                    << "[[Usage: qxlink [options]";
        QTest::newRow("installed") << "../share/qxlink/translations"
                                   << "de"
                                   << "[[Usage: qxlink [options]";
        // The folder holds a catalogue for "de" only, so a program started in French has nothing
        // to load.
        QTest::newRow("another language") << "translations"
                                          << "fr"
                                          << "Usage: qxlink [options]";
    }

    void theProgramLoadsTheTranslationForItsLanguage() {
        QFETCH(QString, qmFolder);
        QFETCH(QString, language);
        QFETCH(QString, firstLine);
        QTemporaryDir prefix;
        const QDir bin(prefix.filePath(QStringLiteral("bin")));
        const QDir translations(bin.filePath(qmFolder));
        // No other call makes bin, which the copy of qxlink needs next.
        QVERIFY(QDir().mkpath(translations.path()));
        // QFile::copy() takes the permissions along, so the copy can be started. A copy is used so
        // that the program looks for its translations from the folder made here and not from the
        // build tree.
        QVERIFY(QFile::copy(QStringLiteral(QXLINK_PATH), bin.filePath(QStringLiteral("qxlink"))));
        // The pseudo-translation takes the name of the German one. Its brackets prove that the
        // file was loaded from here.
        QVERIFY(QFile::copy(QStringLiteral(PSEUDO_QM),
                            translations.filePath(QStringLiteral("qxlink_de.qm"))));

        QProcess qxlink;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LANGUAGE would win over LC_ALL, so one set by whoever runs the test would decide the
        // language.
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LC_ALL"), language);
        qxlink.setProcessEnvironment(environment);
        qxlink.start(bin.filePath(QStringLiteral("qxlink")), {QStringLiteral("--help")});
        // False as well if the program could not be started. 30000 is in milliseconds, half a
        // minute.
        QVERIFY(qxlink.waitForFinished(30000));
        QCOMPARE(qxlink.exitCode(), 0);
        const QString help = QString::fromLocal8Bit(qxlink.readAllStandardOutput());
        QCOMPARE(help.section(u'\n', 0, 0), firstLine);
    }

    // As a German user starts it: only LANG set, for a locale the system
    // need not have installed; the build tree's own German catalogue.
    void theHelpIsInGermanUnderAGermanLang() {
        // The first path in the list that contains this file name, or an empty string if there is
        // none.
        const QString german = QStringLiteral(SHIPPED_TRANSLATIONS)
                                   .split(u'|')
                                   .filter(QStringLiteral("qxlink_de.qm"))
                                   .value(0);
        if (german.isEmpty())
            QSKIP("no German translation is built");
        QTranslator translation;
        QVERIFY2(translation.load(german), qPrintable(german));
        // Asked directly, without installing the translator, so the result is the bare
        // translation. It comes back empty if the text is not in the catalogue.
        const QString usage = translation.translate("CommandLine", "Usage: qxlink [options]\n");
        // Every text starts with an empty string, so an empty `usage` would let the check of the
        // help pass without saying anything.
        QVERIFY(!usage.isEmpty() && !usage.startsWith(u"Usage"));

        QProcess qxlink;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These three take precedence over LANG and would hide the value set below.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        qxlink.setProcessEnvironment(environment);
        qxlink.start(QStringLiteral(QXLINK_PATH), {QStringLiteral("--help")});
        QVERIFY(qxlink.waitForFinished(30000));
        QCOMPARE(qxlink.exitCode(), 0);
        const QString help = QString::fromUtf8(qxlink.readAllStandardOutput());
        QVERIFY2(help.startsWith(usage), qPrintable(help));
        QVERIFY2(help.contains(translation.translate("CommandLine", "Show this help and exit.")),
                 qPrintable(help));
        // A terminal shows markup as it is: no tag, no character reference
        // (whole or with its "&" lost), and no clause pasted in twice.
        static const QRegularExpression markup(
            QStringLiteral(R"(</?[a-z]+\s*/?>|(?<!\p{L})&?(amp|lt|gt|quot|apos|nbsp|#[0-9]+);)"));
        // Tags are looked for in small letters and without attributes, so an operand in capitals
        // between angle brackets would not be taken for one.
        QVERIFY2(!markup.match(help).hasMatch(),
                 qPrintable(markup.match(help).captured() + u'\n' + help));
        static const QRegularExpression word(QStringLiteral(R"([\p{L}\p{N}]+)"));
        QStringList words;
        for (const QRegularExpressionMatch &match : word.globalMatch(help))
            words << match.captured().toLower();
        QSet<QString> clauses;
        // The window runs over the whole help, across lines and options, so four words in a row
        // may not come twice anywhere in it. Case and punctuation make no difference.
        for (qsizetype i = 0; i + 4 <= words.size(); ++i) {
            const QString clause = words.mid(i, 4).join(u' ');
            QVERIFY2(!clauses.contains(clause), qPrintable(clause + u'\n' + help));
            clauses.insert(clause);
        }
    }

    // The pseudo-translation and every translation the program ships.
    void theFilesWrittenAreTheSameWithAndWithoutTheTranslation_data() {
        QTest::addColumn<QString>("qm");
        QTest::newRow("pseudo") << QStringLiteral(PSEUDO_QM);
        for (const QString &qm :
             QStringLiteral(SHIPPED_TRANSLATIONS).split(u'|', Qt::SkipEmptyParts))
            QTest::newRow(qPrintable(QFileInfo(qm).baseName())) << qm;
    }

    void theFilesWrittenAreTheSameWithAndWithoutTheTranslation() {
        QFETCH(QString, qm);
        QTemporaryDir english, translated;
        // initTestCase() has installed the pseudo-translation. Left in, it would make the first
        // set of files a translated one too.
        QCoreApplication::removeTranslator(&m_pseudo);
        writeEveryFile(QDir(english.path()));
        QTranslator translation;
        QVERIFY2(translation.load(qm), qPrintable(qm));
        QCoreApplication::installTranslator(&translation);
        // If the translation had no effect, both sets would be written in English and agree for
        // the wrong reason.
        QVERIFY(QCoreApplication::translate("Man_Form", "&File") != u"&File");
        writeEveryFile(QDir(translated.path()));
        QCoreApplication::removeTranslator(&translation);
        // Back to the state that initTestCase() set up: the other tests expect the brackets, and
        // the next row starts by removing this translator again.
        QCoreApplication::installTranslator(&m_pseudo);

        const QStringList names{QStringLiteral("settings.740"), QStringLiteral("table.RFT"),
                                QStringLiteral("log.txt"), QStringLiteral("readings.csv"),
                                QStringLiteral("run.txt")};
        // Compares the names that were written, so a file that comes only with a translation, or
        // under another name, is noticed. The loop below then needs the five names to exist.
        QCOMPARE(QDir(english.path()).entryList(QDir::Files, QDir::Name),
                 QDir(translated.path()).entryList(QDir::Files, QDir::Name));
        for (const QString &name : names) {
            QFile plainFile(QDir(english.path()).filePath(name));
            QFile translatedFile(QDir(translated.path()).filePath(name));
            QVERIFY2(plainFile.open(QIODevice::ReadOnly), qPrintable(name));
            QVERIFY2(translatedFile.open(QIODevice::ReadOnly), qPrintable(name));
            const QByteArray bytes = plainFile.readAll();
            // Two empty files would be equal, so a file that was never filled has to fail before
            // the comparison.
            QVERIFY2(!bytes.isEmpty(), qPrintable(name));
            QCOMPARE(translatedFile.readAll(), bytes);
        }
        // The readings were read from the log, not just a header written.
        QFile csv(QDir(translated.path()).filePath(QStringLiteral("readings.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Looking at one of the two files is enough, as the loop has shown them to be equal.
        QCOMPARE(csv.readAll().count("00000123"), 3);
    }
};

// The tests open real windows, so a full application is set up here.
QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudo_translation.moc"
