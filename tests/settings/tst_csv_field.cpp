// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_field.h"

#include <QTest>

// Pins how csvField() turns a text into one CSV field, each row pairing an input with the exact
// output. Two rules combine: a text starting with =, +, -, @, tab or CR gets a leading apostrophe,
// and one holding a comma, quote or line end is wrapped in quotes with its inner quotes doubled.
class TestCsvField : public QObject {
    Q_OBJECT
private slots:
    void fieldsReadBackAsTheirText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "QX740-01"
                               << "QX740-01";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\"";
        QTest::newRow("quote") << "say \"hi\""
                               << "\"say \"\"hi\"\"\"";
        QTest::newRow("line end") << "a\r\nb"
                                  << "\"a\r\nb\"";
        // Both rules apply here: the apostrophe goes inside the quotes, so a spreadsheet that
        // strips the quotes still meets it before the equals sign.
        QTest::newRow("formula") << "=HYPERLINK(\"x\")"
                                 << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("plus") << "+1"
                              << "'+1";
        QTest::newRow("minus") << "-1+2"
                               << "'-1+2";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("tab") << "\tx"
                             << "'\tx";
        // Unlike the tab above, CR is also a line end, so this field needs quotes too.
        QTest::newRow("CR first") << "\rx"
                                  << "\"'\rx\"";
        QTest::newRow("sign inside") << "A-1=2"
                                     << "A-1=2";
    }
    void fieldsReadBackAsTheirText() {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(csvField(text), field);
    }
};

QTEST_APPLESS_MAIN(TestCsvField)
#include "tst_csv_field.moc"
