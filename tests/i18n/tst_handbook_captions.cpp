// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption a handbook quotes is one the program shows in that handbook's
// language: a menu path ("*Comm → Setup → Port*", each step a caption) and a
// button, tab, box or figure in bold ("**Print Report…**"). Messages, bold and
// in quotes, are left aside: they name files and devices in italics.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// The texts of a catalogue: its sources, or its finished translations.
enum class Side { Source, Translation };

QStringList catalogueTexts(const QByteArray &xml, Side side) {
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (side == Side::Source && reader.name() == u"source")
            texts << reader.readElementText();
        else if (side == Side::Translation && reader.name() == u"translation")
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

// A caption as the handbook writes it: without its access-key marker and the
// blanks a label is laid out with; "..." and "…" are the same dots. The dots
// stay: "Print…" is not "Print".
QString asWritten(QString text) {
    static const QRegularExpression accessKey(QStringLiteral(R"(&(?!&))"));
    text.remove(accessKey).replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text.replace(QStringLiteral("..."), QStringLiteral("…")).trimmed();
}

// Each caption of `texts` as written, and each text cut before its first
// placeholder as well: the handbook names "8-h TWA, %1" as "8-h TWA".
QSet<QString> captions(const QStringList &texts) {
    static const QRegularExpression tail(QStringLiteral(R"([\s(,:]*%.*$)"));
    QSet<QString> found;
    for (const QString &text : texts) {
        found.insert(asWritten(text));
        if (text.contains(u'%'))
            found.insert(asWritten(QString(text).remove(tail)));
    }
    return found;
}

// The captions `markdown` quotes: every step of an italic menu path, and
// every bold text that holds no quotation mark.
QStringList quotedCaptions(const QString &markdown) {
    // Bold may hold italics: **"*device* does not exist"**.
    static const QRegularExpression bold(QStringLiteral(R"(\*\*((?:[^*]|\*(?!\*))+?)\*\*)"));
    static const QRegularExpression italic(QStringLiteral(R"((?<!\*)\*([^*\s][^*]*)\*(?!\*))"));
    static const QRegularExpression quote(QStringLiteral("[\"„“”']"));
    QStringList quoted;
    for (const QRegularExpressionMatch &match : bold.globalMatch(markdown)) {
        const QString text = match.captured(1).simplified();
        if (!text.contains(quote))
            quoted << text;
    }
    QString withoutBold = markdown;
    withoutBold.remove(bold);
    for (const QRegularExpressionMatch &match : italic.globalMatch(withoutBold)) {
        const QString path = match.captured(1).simplified();
        if (!path.contains(u'→'))
            continue;
        for (const QString &step : path.split(u'→'))
            quoted << step.trimmed();
    }
    return quoted;
}

// The quoted captions of `markdown` that `texts` do not hold.
QStringList unknownCaptions(const QString &markdown, const QStringList &texts) {
    const QSet<QString> known = captions(texts);
    QStringList unknown;
    for (const QString &caption : quotedCaptions(markdown)) {
        if (!known.contains(asWritten(caption)) && !unknown.contains(caption))
            unknown << caption;
    }
    return unknown;
}

QByteArray readWhole(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestHandbookCaptions : public QObject {
    Q_OBJECT

private slots:
    // The check on a small handbook: what it quotes wrongly, and only that.
    void theCheckFindsACaptionTheProgramDoesNotShow() {
        const QStringList texts{QStringLiteral("&File"),          QStringLiteral("&Print"),
                                QStringLiteral("Pr&int Report…"), QStringLiteral("8-h TWA, %1"),
                                QStringLiteral("Peak Alarm "),    QStringLiteral("E&xit")};
        const QString handbook = QStringLiteral(
            "*File → Print* prints the text, **Print…** the report; **8-h TWA** and\n"
            "**Peak Alarm**. **\"*printer* failed.\"** is a message; *File → Exi*\n"
            "and *a word* in italics.\n");
        QCOMPARE(unknownCaptions(handbook, texts), QStringList({"Print…", "Exi"}));
        QCOMPARE(unknownCaptions(QStringLiteral("**Print Report…** and *File → Exit*"), texts),
                 QStringList());
    }

    void everyCaptionAHandbookQuotesIsShown_data() {
        QTest::addColumn<QString>("handbook");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<bool>("translated"); // the catalogue's translations, else its sources
        QTest::newRow("English") << QStringLiteral(HANDBOOK_EN) << QStringLiteral(TEMPLATE_TS)
                                 << false;
        QTest::newRow("German") << QStringLiteral(HANDBOOK_DE) << QStringLiteral(GERMAN_TS) << true;
    }

    void everyCaptionAHandbookQuotesIsShown() {
        QFETCH(QString, handbook);
        QFETCH(QString, catalogue);
        QFETCH(bool, translated);
        const QString markdown = QString::fromUtf8(readWhole(handbook));
        const QStringList texts =
            catalogueTexts(readWhole(catalogue), translated ? Side::Translation : Side::Source);
        QVERIFY2(!markdown.isEmpty(), qPrintable(handbook));
        QVERIFY2(texts.size() > 100, qPrintable(catalogue));
        // The handbook quotes captions at all, so an empty list means something.
        QVERIFY(quotedCaptions(markdown).size() > 20);
        const QStringList unknown = unknownCaptions(markdown, texts);
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("%1 quotes captions the program "
                                                              "does not show:\n")
                                                   .arg(handbook) +
                                               unknown.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestHandbookCaptions)
#include "tst_handbook_captions.moc"
