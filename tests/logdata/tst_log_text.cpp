// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_text.h"

#include <QTest>

namespace {
// Reads the lines back one at a time through lineCount() and line(), so a wrong count shows as a
// list of another length.
QByteArrayList linesOf(const LogText &text) {
    QByteArrayList lines;
    for (qsizetype i = 0; i < text.lineCount(); ++i)
        lines << text.line(i).toByteArray();
    return lines;
}

// Every view of the text agrees with the lines it should hold.
void checkText(const LogText &text, const QByteArrayList &lines) {
    // A failing QCOMPARE returns from this function only. A caller that goes on afterwards has to
    // ask QTest::currentTestFailed().
    QCOMPARE(linesOf(text), lines);
    QCOMPARE(text.text(), QString::fromLatin1(lines.join('\n')));
    // Line ends come back as CR LF whatever came in: "ab", LF, "cd" gives "ab", CR LF, "cd".
    QCOMPARE(text.fileBytes(), lines.join("\r\n"));
    qsizetype longest = 0;
    for (qsizetype i = 0; i < text.lineCount(); ++i) {
        const qsizetype start = text.lineStart(i);
        QCOMPARE(text.lineAt(start), i);
        QCOMPARE(text.lineAt(start + text.lineLength(i)), i); // its line end
        longest = std::max(longest, text.lineLength(i));
    }
    QCOMPARE(text.longestLine(), longest);
}
} // namespace

// The data box's text and its line index, however the bytes arrive.
class TestLogText : public QObject {
    Q_OBJECT
private slots:
    void linesAreTheSameHoweverTheBytesAreSplit_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArrayList>("lines");
        // An empty text has one empty line, not none.
        QTest::newRow("empty") << QByteArray() << QByteArrayList{""};
        QTest::newRow("CR LF") << QByteArray("ab\r\ncd\r\n") << QByteArrayList{"ab", "cd", ""};
        QTest::newRow("LF only") << QByteArray("ab\ncd") << QByteArrayList{"ab", "cd"};
        QTest::newRow("lone CR") << QByteArray("ab\rcd\r") << QByteArrayList{"ab", "cd", ""};
        // The first CR ends a line by itself; only the second one pairs with the LF. That makes
        // two line ends and three lines.
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QByteArrayList{"a", "", "b"};
        QTest::newRow("LF then CR") << QByteArray("a\n\rb") << QByteArrayList{"a", "", "b"};
        // LF, CR LF and CR are three line ends, so four empty lines.
        QTest::newRow("only line ends") << QByteArray("\n\r\n\r") << QByteArrayList{"", "", "", ""};
        QTest::newRow("bytes above 127")
            << QByteArray("\x80\xff\r\n\xb5#") << QByteArrayList{"\x80\xff", "\xb5#"};
        // The explicit length 5 is needed because the constructor would otherwise stop at the NUL.
        QTest::newRow("NUL and tab")
            << QByteArray("a\0b\tc", 5) << QByteArrayList{QByteArray("a\0b\tc", 5)};
    }
    void linesAreTheSameHoweverTheBytesAreSplit() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArrayList, lines);
        LogText whole;
        whole.setFileBytes(bytes);
        checkText(whole, lines);

        // Both bounds are included, so an empty first and an empty second append are tried too.
        // For "ab", CR LF, "cd" a split at 3 parts the CR from its LF.
        for (qsizetype split = 0; split <= bytes.size(); ++split) {
            LogText text;
            text.append(bytes.left(split));
            text.append(bytes.mid(split));
            checkText(text, lines);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("split after byte %1").arg(split)));
        }

        LogText byteByByte;
        for (const char c : bytes)
            byteByByte.append(QByteArrayView(&c, 1));
        checkText(byteByByte, lines);
    }

    // An append after a CR that ended a text opened or cleared before starts
    // afresh: its LF is a line end of its own.
    void replacingTheTextForgetsAPendingCr() {
        LogText text;
        text.append("a\r");
        text.setFileBytes("b");
        // Were the CR of "a" still pending, this LF would be taken as its second half and the text
        // would be the single line "bc".
        text.append("\nc");
        checkText(text, {"b", "c"});
        text.append("\r");
        text.clear();
        text.append("\n");
        checkText(text, {"", ""});
    }

    void rangesOfTextCountALineEndAsOneCharacter() {
        LogText text;
        text.setFileBytes("one\r\ntwo\r\nthree#");
        // Three line ends would be too many: 3 + 1 + 3 + 1 + 6 characters make 14, though the file
        // bytes are 16.
        QCOMPARE(text.size(), 14);
        // The end is exclusive: positions 1 to 5 are returned, with the line end at 3 as a single
        // LF.
        QCOMPARE(text.text(1, 6), QStringLiteral("ne\ntw"));
        QCOMPARE(text.text(-5, 100), QStringLiteral("one\ntwo\nthree#")); // clamped
        QCOMPARE(text.text(9, 2), QString());
        QCOMPARE(text.lineAt(-1), 0);
        QCOMPARE(text.lineAt(100), 2);
    }
};

QTEST_APPLESS_MAIN(TestLogText)
#include "tst_log_text.moc"
