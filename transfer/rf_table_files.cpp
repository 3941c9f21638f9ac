// SPDX-License-Identifier: GPL-3.0-or-later
#include "rf_table_files.h"

#include "rf_table_codec.h"
#include "rf_table_file.h"
#include "whole_file_save.h"

#include <QCoreApplication>

namespace {
// Lets the user pick an RF table file and then loads or saves it, showing a warning when that
// fails. Both functions return nothing for a cancelled choice as well as for a failure, and a
// failure has already been reported by then. `msgAnswer` is assigned only when a warning was shown
// and otherwise keeps the caller's value.
const QString FileSuffix = QStringLiteral("RFT");

// The editor's texts, translated as its own.
QString fileFilter() {
    return QCoreApplication::translate("Res_form", "740QX RF Table|*.RFT|");
}
} // namespace

std::optional<ChosenRFTable> loadRFTableFile(UserPrompts &prompts, qint16 &msgAnswer) {
    const auto request = UserPrompts::FileRequest::toOpen(
        QCoreApplication::translate("Res_form", "Load 740QX Response Factor Table"), FileSuffix,
        fileFilter());
    const QString path = prompts.openFileName(request);
    // No path means no file was chosen, so this leaves quietly, without a message.
    if (path.isEmpty())
        return std::nullopt;
    QString problem;
    // `problem` receives the words for the user when no table comes back.
    const std::optional<RFTableArray> table = readRFTableFile(path, problem);
    if (!table) {
        msgAnswer = prompts.message(problem, UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok);
        return std::nullopt;
    }
    return ChosenRFTable{path, *table};
}

std::optional<QString> saveRFTableFile(UserPrompts &prompts, const RFTableArray &table,
                                       qint16 &msgAnswer) {
    const auto request = UserPrompts::FileRequest::toSave(
        QCoreApplication::translate("Res_form", "Save 740QX Response Factor Table"), FileSuffix,
        fileFilter());
    const QString path = prompts.saveFileName(request);
    if (path.isEmpty())
        return std::nullopt;
    // A value here is the reason the save failed, the reverse of the load above, where a value is
    // the table.
    if (const std::optional<QString> reason = saveWholeFile(path, encodeRFTable(table))) {
        // Passing both strings to one arg() call fills the places in a single pass, so a "%2"
        // inside the path is not taken for a place marker.
        msgAnswer = prompts.message(QCoreApplication::translate("Res_form",
                                                                "The table could not be saved as "
                                                                "%1: %2. An earlier file of that "
                                                                "name is unchanged.")
                                        .arg(path, *reason),
                                    UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok);
        return std::nullopt;
    }
    return path;
}
