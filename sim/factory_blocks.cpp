// SPDX-License-Identifier: GPL-3.0-or-later
#include "factory_blocks.h"

#include "meter_settings.h"

#include <array>
#include <string_view>

namespace qx740sim {
namespace {

// A numeric setting: its text, a separator byte (0) and its wire single.
void putNumber(Bytes &block, std::size_t offset, std::size_t width, std::string_view text,
               float value) {
    putText(block, offset, width, text);
    putBytes(block, offset + width + 1, wireSingle(value));
}

struct GasFactor {
    std::string_view name;
    std::string_view factor;
};

// Response factors of a 10.6 eV lamp relative to isobutylene.
constexpr std::array<GasFactor, RfEntryCount> FactoryGases{{
    {"DEFAULT", "01.00"},     {"ISOBUTYLENE", "01.00"}, {"BENZENE", "00.53"},
    {"TOLUENE", "00.50"},     {"M-XYLENE", "00.43"},    {"ETHYLBENZENE", "00.52"},
    {"STYRENE", "00.40"},     {"ACETONE", "01.10"},     {"HEXANE", "04.30"},
    {"CYCLOHEXANE", "01.40"}, {"ETHANOL", "10.00"},     {"ISOPROPANOL", "06.00"},
    {"MEK", "00.86"},         {"TCE", "00.54"},         {"PERC", "00.57"},
    {"VINYL CHLOR", "02.00"}, {"BUTADIENE", "00.85"},   {"AMMONIA", "09.70"},
    {"H2S", "03.30"},         {"PHENOL", "01.00"},
}};

} // namespace

Bytes factorySettingsBlock() {
    Bytes block(SettingsBlockSize, '\0');
    block[0] = 1; // Max Hold on
    block[1] = 0; // Auto Log off
    block[2] = 0; // TWA off
    putNumber(block, SettingsOffset::PeakAlarm, 4, "0100", 100.0f);
    putNumber(block, SettingsOffset::StelAlarm, 4, "0100", 100.0f);
    putNumber(block, 21, 4, "1000", 1000.0f); // recorder range
    putNumber(block, 30, 4, "0:01", 1.0f);    // averaging, seconds
    putNumber(block, 39, 5, "01:00", 60.0f);  // log interval, seconds
    putNumber(block, 49, 4, "0:01", 1.0f);    // TWA interval, minutes
    putNumber(block, 58, 4, "0000", 0.0f);    // low span gas
    putNumber(block, 67, 4, "0000", 0.0f);    // high span gas
    block[76] = 1;                            // 10.6 eV lamp
    block[77] = 0;                            // speaker on
    block[78] = 1;                            // back light on
    block[79] = 1;                            // alpha edit mode
    block[80] = 1;                            // live zero off
    block[SettingsOffset::DLFormat] = 1;      // data base layout
    block[SettingsOffset::European] = 0;      // U.S.A. style
    block[83] = 0;                            // response factor index
    putText(block, SettingsOffset::InstID, 8, "00000000");
    putText(block, SettingsOffset::UserID, 9, "000000000");
    putNumber(block, 103, 5, "01.00", 1.0f); // dilution
    return block;
}

Bytes factoryRfTable() {
    Bytes table(RfTableSize, '\0');
    for (std::size_t i = 0; i < RfEntryCount; ++i) {
        const std::size_t entry = i * RfEntrySize;
        const GasFactor &gas = FactoryGases[i];
        putText(table, entry, 12, gas.name);
        const auto value = static_cast<float>(leadingNumber(gas.factor));
        putNumber(table, entry + 13, 5, gas.factor, value);
    }
    return table;
}

} // namespace qx740sim
