// SPDX-License-Identifier: GPL-3.0-or-later
#include "rf_table_file_procedures.h"

#include "outside_block_check.h"
#include "rf_table_codec.h"
#include "rf_table_file.h"
#include "whole_file_save.h"

#include <QCoreApplication>

// Loads and saves RF tables on a path the caller supplies, reporting through the result without
// prompting. A table that loads but looks unusual is still done, with its oddities listed in
// `problems`, so a caller has to look at both before taking it.
RFTableFileRead loadRFTableFrom(const QString &path) {
    RFTableFileRead read;
    const std::optional<RFTableArray> table = readRFTableFile(path, read.words);
    read.done = table.has_value();
    if (table) {
        read.table = *table;
        read.problems = rfTableProblems(*table);
    }
    return read;
}

// The editor's text, translated as its own.
ProcedureResult saveRFTableAs(const QString &path, const RFTableArray &table) {
    // The optional carries the reason for a failure, so holding a value is the bad case here.
    if (const std::optional<QString> reason = saveWholeFile(path, encodeRFTable(table)))
        return {false,
                QCoreApplication::translate("Res_form",
                                            "The table could not be saved as %1: %2. An "
                                            "earlier file of that name is unchanged.")
                    .arg(path, *reason),
                {},
                {}};
    return {true, {}, {}, {}};
}
