// SPDX-License-Identifier: GPL-3.0-or-later
// A shipped translation covers every text of qxlink.ts, finished, and keeps
// what the program relies on: the %1 placeholders it fills in, an access key
// where the text has one, its markup (tags and character references, none
// gained, none lost, none left half-typed), the blank at either end that
// status texts are put together with, and the patterns of a file dialog's
// filter; and it says nothing twice that its source says once.
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// The translation side of one message. The source text is not held here: it is part of the key in
// Catalogue, and catalogueProblems() cuts it out of there again.
struct Entry {
    QStringList translations; // one, or one per plural form
    bool finished = false;
};

// context + '\n' + source + '\n' + comment, as lupdate keeps them apart.
using Catalogue = QHash<QString, Entry>;

// A hash has no order to rely on, so the keys are listed as well, and problems are reported in the
// order of that list. When `error` is set, the other two hold just what came before the error.
struct Read {
    Catalogue catalogue;
    QStringList order; // the keys as they come in the file
    QString error;
};

// Goes through the XML once, remembers the latest context, source and comment, and stores an entry
// at each translation element. The source and the comment must therefore come before the
// translation, as lupdate writes them. A key that comes twice keeps its last entry in `catalogue`
// but stands twice in `order`.
Read readCatalogue(const QByteArray &xml) {
    Read read;
    QXmlStreamReader reader(xml);
    QString context, source, comment;
    bool plural = false;
    // atEnd() is also true after an error, so malformed XML ends the loop and is reported below.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        if (name == u"message") {
            plural = reader.attributes().value(QStringLiteral("numerus")) == u"yes";
            // A message need not have a comment. Without the clearing it would take over the one
            // of the message before and get a wrong key. The context is kept, as it holds for
            // every message up to the next name element.
            source.clear();
            comment.clear();
        } else if (name == u"name") {
            context = reader.readElementText();
        } else if (name == u"source") {
            source = reader.readElementText();
        } else if (name == u"comment") {
            comment = reader.readElementText();
        } else if (name == u"translation") {
            Entry entry;
            // Any type at all, be it "unfinished", "vanished" or "obsolete", makes the entry
            // unfinished; a finished translation carries no such attribute.
            entry.finished = reader.attributes().value(QStringLiteral("type")).isEmpty();
            if (plural) {
                // Each plural form is a child element of its own. readElementText() on the
                // translation itself would raise an error at the first child, so the forms are
                // read one by one until the translation element ends.
                while (reader.readNextStartElement())
                    entry.translations << reader.readElementText();
            } else {
                entry.translations << reader.readElementText();
            }
            const QString key = context + u'\n' + source + u'\n' + comment;
            read.catalogue.insert(key, entry);
            read.order << key;
        }
    }
    if (reader.hasError())
        read.error = reader.errorString();
    return read;
}

// Sorted, because a translation may need another word order: "%1 of %2" and "%2 of %1" both give
// %1, %2. Repeats stay in the list, so a placeholder used twice has to be used twice in the
// translation, and "%L1" does not match "%1".
QStringList placeholders(const QString &text) {
    static const QRegularExpression placeholder(QStringLiteral(R"(%L?(\d{1,2}|n))"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The '&' that makes the next letter an access key; "&&" is an ampersand.
int accessKeys(const QString &text) {
    int keys = 0;
    // Stops one short of the end, so text[i + 1] exists and a trailing '&' counts for nothing.
    // Both characters of a pair are passed over: in "&&&x" the first two are skipped and the third
    // counts, which gives 1.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&')
                ++keys;
            ++i;
        }
    }
    return keys;
}

// Tags such as "<b>" and character references such as "&gt;", whole or with
// the "&" lost ("gt;"): a translation written as if the text were escaped twice
// shows them as they are.
QStringList markup(const QString &text) {
    // The lookbehind keeps the end of a word from passing for a reference: the "amp;" in "Lamp;"
    // follows a letter and is left out, while the "gt;" in "es.gt;" follows a full stop and is
    // found.
    static const QRegularExpression piece(QStringLiteral(
        R"(</?[A-Za-z][A-Za-z0-9]*(\s[^<>]*)?/?>|(?<!\p{L})&?(amp|lt|gt|quot|apos|nbsp|#[0-9]+|#x[0-9A-Fa-f]+);)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : piece.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The first run of four words that comes twice in `text`: a clause pasted in
// twice. Empty when there is none.
QString repeatedClause(const QString &text) {
    // Punctuation and case do not count, so a clause is found again behind a full stop or with a
    // capital at its start. '%' belongs to a word, which keeps "%1" apart from a plain "1".
    static const QRegularExpression word(QStringLiteral(R"([\p{L}\p{N}%]+)"));
    QStringList words;
    for (const QRegularExpressionMatch &match : word.globalMatch(text))
        words << match.captured().toLower();
    QSet<QString> seen;
    // Moves a window of four words on by one word at a time. With fewer than four words the loop
    // does not run. "a b c d a b c d" gives five windows, and the fifth equals the first.
    for (qsizetype i = 0; i + 4 <= words.size(); ++i) {
        const QString clause = words.mid(i, 4).join(u' ');
        if (seen.contains(clause))
            return clause;
        seen.insert(clause);
    }
    return {};
}

// The blanks and line breaks at the start and at the end.
std::pair<QString, QString> ends(const QString &text) {
    // Both patterns also match nothing at all, so a text without blanks gives two empty strings.
    // The blanks are compared as they are: "\n" at the end is not the same as " ".
    static const QRegularExpression start(QStringLiteral(R"(^\s*)"));
    static const QRegularExpression end(QStringLiteral(R"(\s*$)"));
    return {start.match(text).captured(), end.match(text).captured()};
}

// "Text File|*.txt|All Files (*.*)|*.*": every second part is a pattern.
QStringList filterPatterns(const QString &text) {
    // A text counts as a filter only if its second part starts with '*' and another '|' follows.
    // Other texts give an empty list, so for them the comparison in catalogueProblems() finds no
    // difference.
    static const QRegularExpression filter(QStringLiteral(R"(^[^|]+\|\*[^|]*\|)"));
    if (!filter.match(text).hasMatch())
        return {};
    QStringList patterns;
    const QStringList parts = text.split(u'|');
    // The parts at 1, 3 and so on are the patterns; for the example above they are "*.txt" and
    // "*.*". They are not sorted, so their order has to stay too, while the labels between them
    // may change freely.
    for (qsizetype i = 1; i < parts.size(); i += 2)
        patterns << parts[i];
    return patterns;
}

// Puts a key on one line for a message: context, source and comment with " / " between them. Line
// breaks inside the source are replaced in the same way.
QString shown(const QString &key) {
    QString text = key;
    return text.replace(u'\n', QStringLiteral(" / "));
}

// What is wrong with `translationXml` as a translation of `templateXml`.
QStringList catalogueProblems(const QByteArray &templateXml, const QByteArray &translationXml) {
    const Read source = readCatalogue(templateXml);
    const Read translated = readCatalogue(translationXml);
    if (!source.error.isEmpty() || !translated.error.isEmpty())
        return {QStringLiteral("unreadable: %1%2").arg(source.error, translated.error)};
    // Without this, an empty template would pass every translation, as the loop below would have
    // nothing to compare.
    if (source.order.isEmpty())
        return {QStringLiteral("the template holds no text")};

    QStringList problems;
    // The template decides what is checked: an entry that only the translation has is not
    // reported.
    for (const QString &key : source.order) {
        // Drops the first field, the context, and the last, the comment. What lies between is the
        // source even if it holds line breaks: "Man_Form\nUsage\n\n" gives "Usage\n". A line break
        // in a comment would shift this cut.
        const QString text = key.section(u'\n', 1, -2);
        const auto problem = [&](const QString &what) {
            problems << QStringLiteral("%1: %2").arg(shown(key), what);
        };
        const auto found = translated.catalogue.constFind(key);
        if (found == translated.catalogue.cend()) {
            problem(QStringLiteral("not translated"));
            continue;
        }
        if (!found->finished)
            problem(QStringLiteral("unfinished"));
        // Every plural form is checked by itself. The chain stops at the first difference, so a
        // form adds one problem at most, however much is wrong with it; "unfinished" above comes
        // on top of that. A repeated clause counts only if the source repeats none.
        for (const QString &translation : found->translations) {
            if (translation.trimmed().isEmpty())
                problem(QStringLiteral("empty translation"));
            else if (placeholders(translation) != placeholders(text))
                problem(QStringLiteral("placeholders differ in \"%1\"").arg(translation));
            else if (markup(translation) != markup(text))
                problem(QStringLiteral("markup differs in \"%1\"").arg(translation));
            else if (accessKeys(translation) != accessKeys(text))
                problem(QStringLiteral("access keys differ in \"%1\"").arg(translation));
            else if (!repeatedClause(translation).isEmpty() && repeatedClause(text).isEmpty())
                problem(QStringLiteral("\"%1\" comes twice in \"%2\"")
                            .arg(repeatedClause(translation), translation));
            else if (ends(translation) != ends(text))
                problem(QStringLiteral("blanks or line breaks at the ends differ in \"%1\"")
                            .arg(translation));
            else if (filterPatterns(translation) != filterPatterns(text))
                problem(QStringLiteral("file patterns differ in \"%1\"").arg(translation));
        }
    }
    return problems;
}

// A file that can't be opened and an empty one both give an empty array, so the caller has to
// check for that.
QByteArray readWhole(const char *path) {
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A catalogue of one context holding `messages`, each a <message> element.
QByteArray catalogue(const QByteArray &messages) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
           "<context>\n<name>Man_Form</name>\n" +
           messages + "</context>\n</TS>\n";
}

// Both texts go into the XML as they are, so the caller escapes them: "E&amp;xit" stands for the
// text "E&xit". An empty `type` leaves the attribute out, which makes the message finished.
QByteArray message(const QByteArray &source, const QByteArray &translation,
                   const QByteArray &type = {}) {
    return "<message>\n<source>" + source + "</source>\n<translation" +
           (type.isEmpty() ? QByteArray() : " type=\"" + type + "\"") + ">" + translation +
           "</translation>\n</message>\n";
}
} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    // The check itself, on small catalogues: it finds each kind of fault.
    void theCheckFindsEachFault_data() {
        QTest::addColumn<QByteArray>("translation");
        QTest::addColumn<QString>("problem"); // empty where none is expected

        // The two messages match the template in theCheckFindsEachFault(). The rows below change
        // one thing each, so each can expect exactly one problem.
        QTest::newRow("complete") << catalogue(
                                         message(" File %1 saved.", " Datei %1 gespeichert.") +
                                         message("E&amp;xit", "&amp;Beenden"))
                                  << QString();
        QTest::newRow("an entry removed")
            << catalogue(message("E&amp;xit", "&amp;Beenden")) << "not translated";
        QTest::newRow("unfinished")
            << catalogue(message(" File %1 saved.", " Datei %1 gespeichert.", "unfinished") +
                         message("E&amp;xit", "&amp;Beenden"))
            << "unfinished";
        // Has no type attribute, so it counts as finished and only its emptiness is reported.
        QTest::newRow("empty") << catalogue(message(" File %1 saved.", "") +
                                            message("E&amp;xit", "&amp;Beenden"))
                               << "empty translation";
        QTest::newRow("placeholder lost")
            << catalogue(message(" File %1 saved.", " Datei gespeichert.") +
                         message("E&amp;xit", "&amp;Beenden"))
            << "placeholders differ";
        QTest::newRow("placeholder renumbered")
            << catalogue(message(" File %1 saved.", " Datei %2 gespeichert.") +
                         message("E&amp;xit", "&amp;Beenden"))
            << "placeholders differ";
        QTest::newRow("access key lost")
            << catalogue(message(" File %1 saved.", " Datei %1 gespeichert.") +
                         message("E&amp;xit", "Beenden"))
            << "access keys differ";
        // The text reads "Beenden && Schluss", which accessKeys() counts as 0, against 1 for
        // "E&xit".
        QTest::newRow("an ampersand is no access key")
            << catalogue(message(" File %1 saved.", " Datei %1 gespeichert.") +
                         message("E&amp;xit", "Beenden &amp;&amp; Schluss"))
            << "access keys differ";
        QTest::newRow("leading blank lost")
            << catalogue(message(" File %1 saved.", "Datei %1 gespeichert.") +
                         message("E&amp;xit", "&amp;Beenden"))
            << "blanks or line breaks";
    }

    void theCheckFindsEachFault() {
        QFETCH(QByteArray, translation);
        QFETCH(QString, problem);
        // The template is unfinished and empty, as lupdate leaves it. That doesn't matter, since
        // only the keys of the template are used.
        const QByteArray source = catalogue(message(" File %1 saved.", "", "unfinished") +
                                            message("E&amp;xit", "", "unfinished"));
        const QStringList problems = catalogueProblems(source, translation);
        if (problem.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        } else {
            // Exactly one, so a check that reports too much fails here as well.
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems[0].contains(problem), qPrintable(problems[0]));
        }
    }

    // What a reader would see as garbage: markup gained, lost or half-typed,
    // and a clause said twice.
    void markupStaysAndNothingIsSaidTwice_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("translation");
        QTest::addColumn<QString>("problem"); // empty where none is expected

        const QByteArray help = "Record into FILE; Comm &gt; Record Wire Trace stops it.";
        QTest::newRow("a sign written as a sign")
            << help << QByteArray("In DATEI aufzeichnen; Verbindung &gt; Mitschnitt beendet ihn.")
            << QString();
        // After the XML is read, the translation holds the five characters of "&gt;" less one,
        // that is '&', "gt" and ';', where the source holds a plain '>'. markup() finds one piece
        // in the translation and none in the source.
        QTest::newRow("a reference escaped twice")
            << help
            << QByteArray("In DATEI aufzeichnen; Verbindung &amp;gt; Mitschnitt beendet ihn.")
            << "markup differs";
        // Two faults in one text, but markup is compared before the clauses, so only the first is
        // reported and the count stays at one.
        QTest::newRow("a reference with its & lost, and the clause twice")
            << help
            << QByteArray("In DATEI aufzeichnen; Verbindung &gt; Mitschnitt aufzeichnen beendet "
                          "es.gt; Mitschnitt aufzeichnen beendet es.")
            << "markup differs";
        QTest::newRow("a clause twice")
            << help
            << QByteArray("In DATEI aufzeichnen; Verbindung &gt; Mitschnitt aufzeichnen beendet "
                          "ihn. Mitschnitt aufzeichnen beendet ihn.")
            << "comes twice";
        QTest::newRow("a tag kept")
            << QByteArray("Press &lt;b&gt;Retrieve&lt;/b&gt; first.")
            << QByteArray("Zuerst &lt;b&gt;Auslesen&lt;/b&gt; drücken.") << QString();
        QTest::newRow("a tag lost")
            << QByteArray("Press &lt;b&gt;Retrieve&lt;/b&gt; first.")
            << QByteArray("Zuerst &lt;b&gt;Auslesen drücken.") << "markup differs";
        // "at or above the" starts at the first and at the sixth word of the source, so the repeat
        // in the translation is no fault.
        QTest::newRow("a repeat the source has too")
            << QByteArray("at or above the level, at or above the level")
            << QByteArray("auf oder über der Schwelle, auf oder über der Schwelle") << QString();
    }

    void markupStaysAndNothingIsSaidTwice() {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, translation);
        QFETCH(QString, problem);
        const QStringList problems = catalogueProblems(catalogue(message(source, "", "unfinished")),
                                                       catalogue(message(source, translation)));
        if (problem.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        } else {
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems[0].contains(problem), qPrintable(problems[0]));
        }
    }

    void filterPatternsAndLineBreaksStay() {
        const QByteArray source =
            catalogue(message("Text File|*.txt|All Files (*.*)|*.*", "", "unfinished") +
                      message("Usage: qxlink [options]\n", "", "unfinished"));
        // The labels of the filter are translated and "(*.*)" is gone from one of them; only the
        // parts that are patterns have to stay.
        QCOMPARE(catalogueProblems(source, catalogue(message("Text File|*.txt|All Files (*.*)|*.*",
                                                             "Textdatei|*.txt|Alle Dateien|*.*") +
                                                     message("Usage: qxlink [options]\n",
                                                             "Aufruf: qxlink [Optionen]\n"))),
                 QStringList());
        const QStringList problems = catalogueProblems(
            source, catalogue(message("Text File|*.txt|All Files (*.*)|*.*",
                                      "Textdatei|*.text|Alle Dateien|*.*") +
                              message("Usage: qxlink [options]\n", "Aufruf: qxlink [Optionen]")));
        // One problem for each message, in the order of the template, so the filter comes first
        // and the lost line break second.
        QCOMPARE(problems.size(), 2);
        QVERIFY2(problems[0].contains(u"file patterns differ"), qPrintable(problems[0]));
        QVERIFY2(problems[1].contains(u"line breaks"), qPrintable(problems[1]));
    }

    void everyShippedTranslationIsComplete_data() {
        QTest::addColumn<QString>("path");
        // SHIPPED_TS is a list of paths with '|' between them. Empty parts are skipped, so an
        // empty list adds no row with an empty path. The file name alone names the row.
        for (const QString &path : QStringLiteral(SHIPPED_TS).split(u'|', Qt::SkipEmptyParts))
            QTest::newRow(qPrintable(path.section(u'/', -1))) << path;
    }

    void everyShippedTranslationIsComplete() {
        QFETCH(QString, path);
        const QByteArray source = readWhole(TEMPLATE_TS);
        // readWhole() gives no reason for an empty result, so the path is shown instead.
        QVERIFY2(!source.isEmpty(), TEMPLATE_TS);
        QFile translation(path);
        QVERIFY2(translation.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList problems = catalogueProblems(source, translation.readAll());
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("Build the lupdate_translations target and translate "
                                           "what it leaves unfinished:\n") +
                            problems.join(u'\n')));
    }
};

// The checks work on text and files only, so no GUI application is set up.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
