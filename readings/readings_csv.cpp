// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_csv.h"

#include "csv_field.h"
#include "local_clock.h"

#include <QLocale>
#include <cstdlib>

namespace {

constexpr qint64 MsecsPerDay = 24 * 60 * 60 * 1000;
constexpr qint64 JulianDayOfEpoch = 2440588;

// Digits into a row being written, without a string for each.
class RowText {
public:
    void digits(qint64 value, int width) {
        char text[20];
        int length = 0;
        do {
            text[length++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0 || length < width);
        while (length > 0)
            m_text[m_size++] = text[--length];
    }
    void put(char c) { m_text[m_size++] = c; }
    void put(QByteArrayView text) {
        std::copy(text.begin(), text.end(), m_text + m_size);
        m_size += text.size();
    }
    QByteArrayView text() const { return {m_text, m_size}; }

private:
    char m_text[96]; // a row of readings: at most about 60
    qsizetype m_size = 0;
};

// "2027-09-24T14:05:09+02:00": the meter's clock, and the PC's offset from
// UTC then. Written by hand, the date worked out once a day: a log of a
// million readings is exported in a moment rather than in seconds.
class IsoClock {
public:
    void write(RowText &row, const QDateTime &clock, LocalClock &zone) {
        const qint64 wall = clock.toMSecsSinceEpoch(); // the meter's clock as if it were UTC
        const qint64 offset = (wall - zone.msecsSinceEpoch(clock)) / 1000;
        const qint64 day = wall >= 0 ? wall / MsecsPerDay : (wall + 1) / MsecsPerDay - 1;
        const qint64 second = (wall - day * MsecsPerDay) / 1000;
        if (day != m_day || m_date.isEmpty()) {
            m_day = day;
            RowText date;
            int year = 0, month = 0, dayOfMonth = 0;
            QDate::fromJulianDay(JulianDayOfEpoch + day).getDate(&year, &month, &dayOfMonth);
            if (year < 0)
                date.put('-');
            date.digits(std::abs(year), 4);
            date.put('-');
            date.digits(month, 2);
            date.put('-');
            date.digits(dayOfMonth, 2);
            date.put('T');
            m_date = date.text().toByteArray();
        }
        const qint64 offsetMinutes = std::abs(offset) / 60;
        row.put(m_date);
        row.digits(second / 3600, 2);
        row.put(':');
        row.digits(second / 60 % 60, 2);
        row.put(':');
        row.digits(second % 60, 2);
        row.put(offset < 0 ? '-' : '+');
        row.digits(offsetMinutes / 60, 2);
        row.put(':');
        row.digits(offsetMinutes % 60, 2);
    }

private:
    qint64 m_day = 0;
    QByteArray m_date;
};

// The value's text, worked out again only when it changes: most readings
// repeat the one before.
class ValueText {
public:
    const QByteArray &of(double value) {
        if (m_text.isEmpty() || value != m_value) {
            m_value = value;
            m_text = QByteArray::number(value, 'f', QLocale::FloatingPointShortest);
        }
        return m_text;
    }

private:
    double m_value = 0;
    QByteArray m_text;
};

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
    IsoClock iso;
    ValueText value;
    for (const LogReading &record : records) {
        csv += instrument.of(record.instrumentId());
        RowText row;
        row.put(',');
        csv += row.text();
        csv += user.of(record.userId());
        row = RowText();
        row.put(',');
        iso.write(row, record.clock, zone);
        row.put(',');
        row.put(record.overRange ? QByteArrayView("over range") : value.of(record.ppm));
        row.put("\r\n");
        csv += row.text();
    }
    return csv;
}
