// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setupdef.h"

#include <QByteArray>

// What the meter holds, as far as this program knows: the settings block and
// the RF table last retrieved from it or transmitted to it. Until the first
// exchange it is what the program held at start, so that only changes made
// here count as unsent. Blocks are compared byte for byte, so an edit undone
// is no change.
class MeterCopy {
public:
    explicit MeterCopy(const Setupdef &start);

    void settingsExchanged(const SetupRecord &setup);
    void rfTableExchanged(const RFTableArray &table);

    bool settingsUnsent(const SetupRecord &setup) const;
    bool rfTableUnsent(const RFTableArray &table) const;

private:
    QByteArray m_settingsBlock;
    QByteArray m_rfTableBlock;
};
