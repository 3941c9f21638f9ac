#include "qt_text_printer.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

bool QtTextPrinter::printText(const QString &text, QString &problem) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        problem = QCoreApplication::translate("QtTextPrinter", "No default printer is set up.");
        return false;
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    return printPlainText(printer, text, problem);
}

bool printPlainText(QPrinter &printer, const QString &text, QString &problem) {
    if (!printer.isValid()) {
        problem = QCoreApplication::translate("QtTextPrinter", "The printer %1 cannot be used.")
                      .arg(printer.printerName());
        return false;
    }
    QTextDocument document;
    document.setPlainText(text);
    document.print(&printer); // splits the text over pages and ends the job
    if (printer.printerState() == QPrinter::Error) {
        problem = QCoreApplication::translate("QtTextPrinter", "The printer %1 reported an error.")
                      .arg(printer.printerName());
        return false;
    }
    return true;
}
