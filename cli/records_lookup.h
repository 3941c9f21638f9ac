// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records_reads.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class CliRun;

// The option that picks one meter's records: --instrument ID.
inline const QString InstrumentOption = QStringLiteral("instrument");

// The meters the records store knows, or nothing with the error printed.
std::optional<QList<InstrumentSummary>> recordedInstruments(CliRun &run);

// The stored IDs that are `wanted` once trailing blanks are set aside (the
// store keeps an ID as the settings' 8 characters, blanks included).
QList<QByteArray> matchingInstruments(const QList<InstrumentSummary> &instruments,
                                      const QString &wanted);
