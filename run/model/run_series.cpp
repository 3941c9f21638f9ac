// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_series.h"

#include <algorithm>

void RunSeries::clear() {
    std::fill(m_readings.begin(), m_readings.begin() + Capacity + 1, EndMarker);
    m_count = 0;
    m_polledAt.clear();
    m_view = 0;
    m_follow = true;
}

bool RunSeries::append(float value, const QDateTime &polledAt) {
    if (isFull())
        return false;
    m_readings[m_count] = value;
    m_polledAt.append(polledAt);
    m_readings[m_count + 1] = EndMarker;
    ++m_count;
    return true;
}

// Going back never leaves the first full view unless fewer readings exist.
void RunSeries::back(int steps) {
    const int target = m_view - steps;
    scrollTo(target > FullView ? target : std::min(FullView, m_count - 1));
}

void RunSeries::forward(int steps) {
    const int target = m_view + steps;
    scrollTo(target < m_count ? target : m_count - 1);
}

// With no readings the view stays at index 0.
void RunSeries::scrollTo(int index) {
    m_follow = false;
    m_view = qint16(std::max(0, index));
}
