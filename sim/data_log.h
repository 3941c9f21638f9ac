// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter_clock.h"

#include <vector>

// The meter's logging memory: timestamped readings, one memory unit each.
namespace qx740sim {

struct LogRecord {
    WallTime meterTime;
    double ppm;
};

class DataLog {
public:
    // The meter reports its free memory on a scale where this means all free.
    static constexpr int Capacity = 4095;

    // A full memory takes no more records, as the instrument stops logging.
    void record(const LogRecord &entry) {
        if (freeCount() > 0)
            m_records.push_back(entry);
    }
    void clear() { m_records.clear(); }
    int freeCount() const { return Capacity - static_cast<int>(m_records.size()); }
    const std::vector<LogRecord> &records() const { return m_records; }

private:
    std::vector<LogRecord> m_records;
};

} // namespace qx740sim
