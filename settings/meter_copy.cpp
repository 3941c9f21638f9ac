// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_copy.h"

#include "rf_table_codec.h"
#include "setup_codec.h"

MeterCopy::MeterCopy(const Setupdef &start)
    : m_settingsBlock(encodeSettingsBlock(start.Setup)),
      m_rfTableBlock(encodeRFTable(start.RFTable)) {}

// Moves the baseline for settingsUnsent(), so call it once an exchange has succeeded.
void MeterCopy::settingsExchanged(const SetupRecord &setup) {
    m_settingsBlock = encodeSettingsBlock(setup);
}

void MeterCopy::rfTableExchanged(const RFTableArray &table) {
    m_rfTableBlock = encodeRFTable(table);
}

// Encodes the record afresh for the comparison. DilutionControl lies outside the settings block,
// so changing it alone does not count as unsent.
bool MeterCopy::settingsUnsent(const SetupRecord &setup) const {
    return encodeSettingsBlock(setup) != m_settingsBlock;
}

bool MeterCopy::rfTableUnsent(const RFTableArray &table) const {
    return encodeRFTable(table) != m_rfTableBlock;
}
