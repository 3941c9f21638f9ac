// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QtGlobal>
#include <array>

// The readings collected by the run window, at most half an hour of them at one
// a second, each with the PC's time of its poll, and the index of the reading
// shown at the chart's right edge.
class RunSeries {
public:
    static constexpr int Capacity = 1800;
    // Stands in the slot after the newest reading; the chart stops there.
    static constexpr float EndMarker = -99.0f;
    // The first index whose chart shows a full width of readings (0 to 60).
    static constexpr int FullView = 60;

    RunSeries() { clear(); }

    // Empties the series and returns to following the newest reading.
    void clear();
    bool isFull() const { return m_count == Capacity; }
    qint16 ReadingCount() const { return m_count; }
    // Slot i; slot ReadingCount() holds the end marker.
    float at(int i) const { return m_readings[i]; }

    // The PC's date and time when reading i arrived.
    QDateTime polledAt(int i) const { return m_polledAt.at(i); }

    // Stores `value`, polled at `polledAt`, after the newest reading. Returns
    // false, storing nothing, when the series is full.
    bool append(float value, const QDateTime &polledAt);

    qint16 ViewIndex() const { return m_view; }
    bool FollowLatest() const { return m_follow; }
    void follow() { m_follow = true; }
    void viewNewest() { m_view = qint16(m_count - 1); }

    // The scroll buttons; each leaves following.
    void back(int steps);
    void forward(int steps);

private:
    void scrollTo(int index);

    // One slot beyond the capacity for the end marker, one spare.
    std::array<float, Capacity + 2> m_readings{};
    QList<QDateTime> m_polledAt;
    qint16 m_count = 0;
    qint16 m_view = 0;
    bool m_follow = true;
};
