// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_csv.h"

#include "csv_field.h"
#include "local_clock.h"

#include <QLocale>
#include <cstdlib>

namespace {

constexpr qint64 MsecsPerDay = 24 * 60 * 60 * 1000;
constexpr qint64 JulianDayOfEpoch = 2440588;

// "2027-09-24T14:05:09+02:00": the meter's clock, and the PC's offset from
// UTC then. Written by hand: a log of a million readings is exported in a
// moment rather than in seconds.
void appendIsoWithOffset(QByteArray &into, const QDateTime &clock, LocalClock &zone) {
    const qint64 wall = clock.toMSecsSinceEpoch(); // the meter's clock as if it were UTC
    const qint64 offset = (wall - zone.msecsSinceEpoch(clock)) / 1000;
    const qint64 day = wall >= 0 ? wall / MsecsPerDay : (wall + 1) / MsecsPerDay - 1;
    const qint64 second = (wall - day * MsecsPerDay) / 1000;
    int year = 0, month = 0, dayOfMonth = 0;
    QDate::fromJulianDay(JulianDayOfEpoch + day).getDate(&year, &month, &dayOfMonth);
    const qint64 offsetMinutes = std::abs(offset) / 60;
    auto digits = [&into](qint64 value, int width) {
        char text[20];
        int length = 0;
        do {
            text[length++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0 || length < width);
        while (length > 0)
            into += text[--length];
    };
    if (year < 0)
        into += '-';
    digits(std::abs(year), 4);
    into += '-';
    digits(month, 2);
    into += '-';
    digits(dayOfMonth, 2);
    into += 'T';
    digits(second / 3600, 2);
    into += ':';
    digits(second / 60 % 60, 2);
    into += ':';
    digits(second % 60, 2);
    into += offset < 0 ? '-' : '+';
    digits(offsetMinutes / 60, 2);
    into += ':';
    digits(offsetMinutes % 60, 2);
}

// The field of an ID, worked out once for all the readings that share it.
class IdField {
public:
    const QByteArray &of(const QString &id) {
        if (!m_known || id.constData() != m_id.constData()) {
            m_id = id; // shared: its data stays where it is
            m_field = csvField(id).toUtf8();
            m_known = true;
        }
        return m_field;
    }

private:
    bool m_known = false;
    QString m_id;
    QByteArray m_field;
};

} // namespace

QByteArray readingsCsv(const QList<LogReading> &records, LogUnit unit) {
    QByteArray csv = "Instrument ID,User ID,Date and time,";
    csv += unit == LogUnit::Ppm ? QByteArray("PPM") : csvField(unitSymbol(unit)).toUtf8();
    csv += "\r\n";
    csv.reserve(csv.size() + records.size() * 48);
    LocalClock zone;
    IdField instrument, user;
    for (const LogReading &record : records) {
        csv += instrument.of(record.instrumentId());
        csv += ',';
        csv += user.of(record.userId());
        csv += ',';
        appendIsoWithOffset(csv, record.clock, zone);
        csv += ',';
        if (record.overRange)
            csv += "over range";
        else
            csv += QByteArray::number(record.ppm, 'f', QLocale::FloatingPointShortest);
        csv += "\r\n";
    }
    return csv;
}
