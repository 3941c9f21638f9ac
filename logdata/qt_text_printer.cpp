// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_text_printer.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

TextPrinter::Outcome QtTextPrinter::printText(const QString &text, QString &problem) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // With no default printer the outcome alone tells the caller; `problem` is left as it was.
    if (defaultPrinter.isNull())
        return Outcome::NoPrinter;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    return printPlainText(printer, text, problem) ? Outcome::Printed : Outcome::Failed;
}

std::unique_ptr<QPrinter> QtTextPrinter::choosePrinter(const QString &documentName,
                                                       QWidget *parent) {
    // The dialog below edits this same object, so the printer returned already carries the user's
    // choices.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    // The margins a report wants; the dialog's page setup can change them.
    printer->setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    QPrintDialog dialog(printer.get(), parent);
    // A report of one or two pages prints whole.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // On cancel the half-configured printer is destroyed along with its pointer, and the caller
    // gets null.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

bool printPlainText(QPrinter &printer, const QString &text, QString &problem) {
    // Checked before any layout, so that an unusable printer gets its own message and no job is
    // begun.
    if (!printer.isValid()) {
        problem = QCoreApplication::translate("QtTextPrinter", "The printer %1 cannot be used.")
                      .arg(printer.printerName());
        return false;
    }
    QTextDocument document;
    document.setPlainText(text);
    document.print(&printer); // splits the text over pages and ends the job
    // QTextDocument::print() returns nothing, so the printer's state is the only sign left of a
    // failed job.
    if (printer.printerState() == QPrinter::Error) {
        problem = QCoreApplication::translate("QtTextPrinter", "The printer %1 reported an error.")
                      .arg(printer.printerName());
        return false;
    }
    return true;
}
