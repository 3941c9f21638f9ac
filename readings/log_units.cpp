// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_units.h"

#include "log_words.h"

#include <QCoreApplication>

namespace {

// "m3", "m³" in UTF-8 or in Latin-1.
bool isCubicMetre(QByteArrayView word) {
    // Letter case is ignored only in the plain "m3" form, so "M3" matches; the forms with "³" are
    // compared byte for byte.
    return sameLetters(word, "m3") || word == "m\xC2\xB3" || word == "m\xB3";
}

// The prefix of "/m3" when `word` ends in it: "mg", "µg".
std::optional<QByteArrayView> perCubicMetre(QByteArrayView word) {
    // The first slash splits the word, and all that follows it must be the cubic metre: "mg/m3"
    // gives "mg", "mg/m3/h" gives none. "/m3" gives an empty prefix, which names no mass. The
    // result is a view into `word` and lives no longer than its bytes.
    const qsizetype slash = word.indexOf('/');
    if (slash < 0 || !isCubicMetre(word.sliced(slash + 1)))
        return std::nullopt;
    return word.first(slash);
}

} // namespace

std::optional<LogUnit> readLogUnit(QByteArrayView word) {
    if (sameLetters(word, "ppm"))
        return LogUnit::Ppm;
    if (sameLetters(word, "ppb"))
        return LogUnit::Ppb;
    // A word ending in "/m3" is settled in this block: "g/m3" gives none.
    if (const auto mass = perCubicMetre(word)) {
        if (sameLetters(*mass, "mg"))
            return LogUnit::MgPerM3;
        // µ as the micro sign or the Greek letter, in UTF-8 or Latin-1, or "u".
        if (sameLetters(*mass, "ug") || *mass == "\xC2\xB5g" || *mass == "\xB5g" ||
            *mass == "\xCE\xBCg")
            return LogUnit::UgPerM3;
        return std::nullopt;
    }
    if (sameLetters(word, "%lel") || sameLetters(word, "lel%") || sameLetters(word, "lel"))
        return LogUnit::PercentLel;
    if (sameLetters(word, "%vol") || sameLetters(word, "vol%") || sameLetters(word, "%v/v"))
        return LogUnit::PercentVol;
    return std::nullopt;
}

// splitLogWords cuts at blanks, so "% LEL" arrives as two words, while "%LEL" stays one and is
// matched by readLogUnit.
std::optional<LogUnit> readTwoWordUnit(QByteArrayView word, QByteArrayView next) {
    if (word != "%")
        return std::nullopt;
    if (sameLetters(next, "lel"))
        return LogUnit::PercentLel;
    if (sameLetters(next, "vol"))
        return LogUnit::PercentVol;
    return std::nullopt;
}

LogUnit shownUnit(LogUnit unit) {
    switch (unit) {
    case LogUnit::Ppb:
        return LogUnit::Ppm;
    case LogUnit::UgPerM3:
        return LogUnit::MgPerM3;
    default:
        return unit;
    }
}

double shownUnitDivisor(LogUnit unit) {
    // Holds only while each unit that shownUnit changes is a thousandth of its shown unit: 1234
    // ppb / 1000 = 1.234 ppm.
    return shownUnit(unit) == unit ? 1 : 1000;
}

QString unitSymbol(LogUnit unit) {
    // Switching on the shown unit leaves ppb and µg/m³ without cases of their own; ppm comes from
    // the default.
    switch (shownUnit(unit)) {
    case LogUnit::MgPerM3:
        return QCoreApplication::translate("LogUnits", "mg/m³");
    case LogUnit::PercentLel:
        return QCoreApplication::translate("LogUnits", "% LEL");
    case LogUnit::PercentVol:
        return QCoreApplication::translate("LogUnits", "% vol");
    case LogUnit::Unknown:
        return QCoreApplication::translate("LogUnits", "(log's units)");
    default:
        return QCoreApplication::translate("LogUnits", "ppm");
    }
}
