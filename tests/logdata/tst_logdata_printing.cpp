// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_text_printer.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Prints generated text to PDF files through printPlainText and checks the outcome by counting the
// pages in the written bytes. lines() makes the text and pdfPages() reads the file back; its -1
// for a file that cannot be opened fails either page check. The failure test prints into a folder
// that does not exist and wants both a false result and a filled problem text.
int pdfPages(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The page tree of a PDF is an object of /Type /Pages; [^s] leaves it out, so a one-page file
    // counts 1 and not 2.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // Latin-1 turns each byte into one character, so compressed streams cannot upset the decoding.
    return int(QString::fromLatin1(file.readAll()).count(page));
}

QString lines(int count) {
    QStringList all;
    for (int i = 0; i < count; ++i)
        all << QStringLiteral("09/24/27  14:%1:09      12.3").arg(i % 60, 2, 10, QLatin1Char('0'));
    return all.join(u'\n');
}
} // namespace

// Printing through QPrinter: the text runs over as many pages as it needs.
class TestTextPrinting : public QObject {
    Q_OBJECT
private slots:
    void longTextRunsOverPages_data() {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("severalPages");
        QTest::newRow("a few lines") << 5 << false;
        QTest::newRow("a long log") << 400 << true;
    }
    void longTextRunsOverPages() {
        QFETCH(int, lineCount);
        QFETCH(bool, severalPages);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QString problem;
        QVERIFY(printPlainText(printer, lines(lineCount), problem));
        QVERIFY(problem.isEmpty());
        const int pages = pdfPages(path);
        QVERIFY2(severalPages ? pages > 1 : pages == 1, qPrintable(QString::number(pages)));
    }

    void anUnwritableOutputIsAFailure() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/print.pdf"));
        QString problem;
        QVERIFY(!printPlainText(printer, lines(3), problem));
        QVERIFY(!problem.isEmpty());
    }
};

QTEST_MAIN(TestTextPrinting)
#include "tst_logdata_printing.moc"
