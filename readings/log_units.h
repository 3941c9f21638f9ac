// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The units a log's values may be written in. Parts per billion and
// micrograms per cubic metre turn exactly into parts per million and
// milligrams per cubic metre; the others stay as written, as no factor
// between them holds for every gas.
enum class LogUnit : quint8 {
    Ppm,
    Ppb,
    MgPerM3,
    UgPerM3,
    PercentLel,
    PercentVol,
    Unknown, // a unit this program does not know: figures in the log's units
};

// "ppm", "PPB", "mg/m3", "mg/m³", "µg/m3", "ug/m3", "%LEL", "%vol", "vol%",
// "LEL%"; none for any other word.
std::optional<LogUnit> readLogUnit(QByteArrayView word);
// Whether `word` is "%" and `next` "LEL" or "vol": a unit written in two words.
std::optional<LogUnit> readTwoWordUnit(QByteArrayView word, QByteArrayView next);

// The unit a value is shown in: ppb as ppm, µg/m³ as mg/m³.
LogUnit shownUnit(LogUnit unit);
// What a value in `unit` is divided by to be in its shown unit: a division
// by 1000 gives the nearest double to "1.234" for "1234" where a
// multiplication by 0.001 may not.
double shownUnitDivisor(LogUnit unit);

// "ppm", "mg/m³", "% LEL", "% vol"; for an unknown unit "(log's units)".
QString unitSymbol(LogUnit unit);
