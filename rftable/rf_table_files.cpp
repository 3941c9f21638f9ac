// SPDX-License-Identifier: GPL-3.0-or-later
#include "rf_table_files.h"

#include "load_anyway.h"

#include <QCoreApplication>

namespace {
const QString FileSuffix = QStringLiteral("RFT");

// The editor's texts, translated as its own.
QString fileFilter() {
    return QCoreApplication::translate("Res_form", "740QX RF Table|*.RFT|");
}

void tellProblem(UserPrompts &prompts, const ProcedureResult &result, qint16 &msgAnswer) {
    msgAnswer = prompts.message(result.words, UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok);
}
} // namespace

// Three steps can end in nothing, and they differ in what they leave behind: a cancelled dialog
// leaves msgAnswer alone, a failed read sets it through tellProblem, and a refusal in loadAnyway
// does not touch it here.
std::optional<ChosenRFTable> loadRFTableFile(UserPrompts &prompts, qint16 &msgAnswer) {
    const auto request = UserPrompts::FileRequest::toOpen(
        QCoreApplication::translate("Res_form", "Load 740QX Response Factor Table"), FileSuffix,
        fileFilter());
    const QString path = prompts.openFileName(request);
    if (path.isEmpty())
        return std::nullopt;
    const RFTableFileRead read = loadRFTableFrom(path);
    // done and problems are separate: a file that was read can still carry problems, and those go
    // to loadAnyway below instead of ending the load here.
    if (!read.done) {
        tellProblem(prompts, read, msgAnswer);
        return std::nullopt;
    }
    if (!loadAnyway(prompts,
                    QCoreApplication::translate("Res_form", "The RF table file %1").arg(path),
                    read.problems))
        return std::nullopt;
    // The table is handed back, not stored, so the caller decides when its current table is
    // replaced.
    return ChosenRFTable{path, read.table};
}

std::optional<QString> saveRFTableFile(UserPrompts &prompts, const RFTableArray &table,
                                       qint16 &msgAnswer) {
    const auto request = UserPrompts::FileRequest::toSave(
        QCoreApplication::translate("Res_form", "Save 740QX Response Factor Table"), FileSuffix,
        fileFilter());
    const QString path = prompts.saveFileName(request);
    if (path.isEmpty())
        return std::nullopt;
    const ProcedureResult saved = saveRFTableAs(path, table);
    if (!saved.done) {
        tellProblem(prompts, saved, msgAnswer);
        return std::nullopt;
    }
    // Reached only after a successful write, so a path in hand means the table is in that file.
    return path;
}
