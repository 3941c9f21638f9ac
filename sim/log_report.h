// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data_log.h"

// The text the meter sends in answer to "D". Its layout follows two settings:
// standard (columns separated by blanks) or data base (comma separated), and
// U.S.A. (month first, decimal point) or European (day first, decimal comma).
namespace qx740sim {

class LogReport {
public:
    static constexpr char EndMark = '#';

    // Reads the layout and the identifiers from a settings block.
    explicit LogReport(const Bytes &settingsBlock);

    Bytes header() const;
    Bytes line(const LogRecord &entry) const;

private:
    Bytes dateText(const CivilTime &c) const;
    Bytes valueText(double ppm) const;

    bool m_commaSeparated;
    bool m_european;
    Bytes m_instrumentId;
    Bytes m_userId;
};

} // namespace qx740sim
