// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_report.h"

#include "meter_settings.h"

#include <cstdio>

namespace qx740sim {
namespace {

// Lays out logged readings as text. The constructor copies the layout switches and identifiers out
// of the settings block, and header and line work from those copies, so changed settings need a
// new LogReport. The European style is applied in dateText and valueText, which serve both
// layouts.
constexpr const char *LineEnd = "\r\n";

Bytes trimmed(Bytes text) {
    const auto end = text.find_last_not_of(' ');
    // A text of blanks alone becomes empty.
    text.resize(end == Bytes::npos ? 0 : end + 1);
    return text;
}

} // namespace

LogReport::LogReport(const Bytes &settingsBlock) {
    const MeterSettings settings(settingsBlock);
    m_commaSeparated = settings.commaSeparatedLog();
    m_european = settings.europeanStyle();
    m_instrumentId = trimmed(settings.instrumentId());
    m_userId = trimmed(settings.userId());
}

Bytes LogReport::header() const {
    if (m_commaSeparated)
        return Bytes("INST ID,USER ID,DATE,TIME,PPM") + LineEnd;
    return "740QX DATA LOG" + Bytes(LineEnd) + "INST ID " + m_instrumentId + "  USER ID " +
           m_userId + LineEnd + "  DATE      TIME         PPM" + LineEnd;
}

Bytes LogReport::line(const LogRecord &entry) const {
    const CivilTime c = toCivil(entry.meterTime);
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", c.hour, c.minute, c.second);
    if (m_commaSeparated) {
        // A decimal comma would split the value in two: quote it.
        const Bytes value = m_european ? '"' + valueText(entry.ppm) + '"' : valueText(entry.ppm);
        return m_instrumentId + ',' + m_userId + ',' + dateText(c) + ',' + time + ',' + value +
               LineEnd;
    }
    char value[32];
    // Right-aligns the value in 8 columns: 12.5 gets four blanks in front. A longer value is not
    // cut to fit but widens the line.
    std::snprintf(value, sizeof value, "%8s", valueText(entry.ppm).c_str());
    return dateText(c) + "  " + time + "  " + value + LineEnd;
}

Bytes LogReport::dateText(const CivilTime &c) const {
    char text[16];
    // Day and month swap places for the European style; the year keeps its last two digits, so
    // 1998 prints as 98.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", m_european ? c.day : c.month,
                  m_european ? c.month : c.day, c.year % 100);
    return text;
}

Bytes LogReport::valueText(double ppm) const {
    Bytes value = decimalText(ppm, 1);
    if (m_european)
        value[value.find('.')] = ',';
    return value;
}

} // namespace qx740sim
