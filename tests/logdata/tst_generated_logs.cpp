// SPDX-License-Identifier: GPL-3.0-or-later
// Generated logs as real meters and spreadsheets write them (a clock that
// steps a second either way, an interval changed part-way, gaps, repeated and
// backward times, ppb, thousands separators, over-range marks), read as text
// and summed up, against a count of their seconds one by one from what the
// generator knows it wrote. Each case is named by its seed.
#include "exposure.h"
#include "log_readings.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QDate Today(2026, 12, 15);

// What the generator wrote for one reading.
struct Written {
    QDateTime clock;
    double ppm = 0; // the true value, in tenths of a ppm
    bool overRange = false;
    qint64 interval = 0; // the meter's interval when it logged it
    qint64 standsFor = 0;
};

enum class Layout { MeterPpm, IsoPpb, CsvThousands };

// The rules a reading's time follows, written out plainly: its step to the
// next when that is a step the meter makes (up to 1.5 intervals, or the
// interval within 2 s or 2 %), nothing for a reading at the next one's time,
// else its own interval.
qint64 standsFor(qint64 step, qint64 interval, bool last) {
    if (last || step < 0)
        return interval;
    const double tolerance = std::max(2.0, interval * 0.02);
    return step <= std::max(1.5 * interval, interval + tolerance) ? step : interval;
}

class GeneratedLog {
public:
    explicit GeneratedLog(quint32 seed) : m_random(seed), m_layout(Layout(seed % 3)) {
        const QList<qint64> intervals{10, 30, 60, 120, 300};
        const qint64 first = intervals[m_random.bounded(int(intervals.size()))];
        qint64 second = first;
        while (second == first)
            second = intervals[m_random.bounded(int(intervals.size()))];
        const int before = 30 + m_random.bounded(120);
        const int count = before + 30 + m_random.bounded(120);
        QDateTime clock(QDate(2027, 3, 1), QTime(20, 0), Qt::UTC);
        double ppm = 50;
        for (int i = 0; i < count; ++i) {
            const qint64 interval = i < before ? first : second;
            ppm = std::clamp(ppm + (m_random.bounded(41) - 20) * 7.3, 0.0, 1900.0);
            ppm = std::round(ppm * 10) / 10;
            written.append({clock, ppm, m_random.bounded(50) == 0, interval, 0});
            // No odd step where the interval changes: three steps show a new one.
            const bool plain = i < 3 || (i >= before - 2 && i < before + 3);
            clock = clock.addSecs(plain ? interval : oddStep(interval));
        }
        for (qsizetype i = 0; i < written.size(); ++i) {
            const bool last = i + 1 == written.size();
            const qint64 step = last ? 0 : written[i].clock.secsTo(written[i + 1].clock);
            written[i].standsFor = standsFor(step, written[i].interval, last);
        }
    }

    QByteArray text() const {
        QByteArray text = m_layout == Layout::CsvThousands ? "Date,Time,PPM\r\n" : "";
        for (const Written &reading : written)
            text += line(reading) + "\r\n";
        return text;
    }

    QList<Written> written;

private:
    qint64 oddStep(qint64 interval) {
        const int draw = m_random.bounded(100);
        if (draw < 4)
            return interval * (2 + m_random.bounded(20)); // a gap
        if (draw < 6)
            return 0; // the same time again
        if (draw < 8)
            return -1 - m_random.bounded(int(interval) * 3); // the clock set back
        if (draw < 30)
            return interval + (m_random.bounded(2) == 0 ? -1 : 1); // the clock's drift
        return interval;
    }

    QByteArray value(const Written &reading) const {
        switch (m_layout) {
        case Layout::MeterPpm:
            return reading.overRange ? "OVR" : QByteArray::number(reading.ppm, 'f', 1);
        case Layout::IsoPpb:
            return reading.overRange ? "---"
                                     : QByteArray::number(qRound64(reading.ppm * 1000)) + "ppb";
        case Layout::CsvThousands:
            break;
        }
        if (reading.overRange)
            return "OR";
        // "1,234.5"; whole numbers as "1,234" beside them.
        const qint64 whole = qint64(reading.ppm);
        const qint64 tenths = qRound64(reading.ppm * 10) % 10;
        QByteArray text = QByteArray::number(whole % 1000);
        if (whole >= 1000)
            text = QByteArray::number(whole / 1000) + ',' + text.rightJustified(3, '0');
        if (tenths != 0)
            text += '.' + QByteArray::number(tenths);
        return '"' + text + '"';
    }

    QByteArray line(const Written &reading) const {
        const QDateTime &clock = reading.clock;
        switch (m_layout) {
        case Layout::MeterPpm:
            return clock.toString(QStringLiteral("MM/dd/yy  HH:mm:ss")).toLatin1() + "  " +
                   value(reading);
        case Layout::IsoPpb:
            return clock.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + ' ' +
                   value(reading);
        case Layout::CsvThousands:
            break;
        }
        return clock.toString(QStringLiteral("yyyy-MM-dd,HH:mm:ss")).toLatin1() + ',' +
               value(reading);
    }

    QRandomGenerator m_random;
    Layout m_layout;
};

// The figures from the log's seconds one by one: each reading's seconds in
// order, a stretch of them unbroken while each second follows the one before.
struct Seconds {
    struct Second {
        qint64 at;
        double ppm;
        bool overRange;
    };
    QList<Second> seconds;
    double overRangeAs = 0;

    explicit Seconds(const QList<Written> &written) {
        for (const Written &reading : written) {
            if (!reading.overRange)
                overRangeAs = std::max(overRangeAs, reading.ppm);
        }
        for (const Written &reading : written) {
            const qint64 from = reading.clock.toSecsSinceEpoch();
            for (qint64 s = 0; s < reading.standsFor; ++s)
                seconds.append(
                    {from + s, reading.overRange ? overRangeAs : reading.ppm, reading.overRange});
        }
    }

    // The highest average of 900 seconds in a row; none when no stretch is so long.
    std::optional<double> stel() const {
        std::optional<double> best;
        double sum = 0;
        qsizetype stretchStart = 0;
        for (qsizetype i = 0; i < seconds.size(); ++i) {
            if (i > 0 && seconds[i].at != seconds[i - 1].at + 1) {
                stretchStart = i;
                sum = 0;
            }
            sum += seconds[i].ppm;
            if (i - stretchStart >= StelSeconds)
                sum -= seconds[i - StelSeconds].ppm;
            if (i - stretchStart + 1 >= StelSeconds)
                best = std::max(best.value_or(sum / StelSeconds), sum / StelSeconds);
        }
        return best;
    }

    double twa(QDate day) const {
        double sum = 0;
        for (const Second &second : seconds) {
            if (QDateTime::fromSecsSinceEpoch(second.at, Qt::UTC).date() == day)
                sum += second.ppm;
        }
        return sum / TwaSeconds;
    }

    double sum() const {
        double sum = 0;
        for (const Second &second : seconds)
            sum += second.ppm;
        return sum;
    }

    qint64 overRangeSeconds() const {
        return std::count_if(seconds.begin(), seconds.end(),
                             [](const Second &second) { return second.overRange; });
    }
};

bool near(double a, double b) {
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b));
}

} // namespace

class TestGeneratedLogs : public QObject {
    Q_OBJECT
private slots:
    void figuresMatchTheLogsSecondBySecond_data() {
        QTest::addColumn<quint32>("seed");
        QRandomGenerator seeds(20271);
        for (int i = 0; i < 24; ++i) {
            const quint32 seed = seeds.generate();
            QTest::addRow("seed %u", seed) << seed;
        }
    }
    void figuresMatchTheLogsSecondBySecond() {
        QFETCH(quint32, seed);
        const GeneratedLog log(seed);
        const LogReadings read = parseLogReadings(log.text(), Today);
        QCOMPARE(read.records.size(), log.written.size());
        QCOMPARE(read.notUnderstoodCount, 0);
        for (qsizetype i = 0; i < read.records.size(); ++i) {
            QCOMPARE(read.records[i].clock, log.written[i].clock);
            QCOMPARE(read.records[i].overRange, log.written[i].overRange);
            if (!log.written[i].overRange)
                QCOMPARE(read.records[i].ppm, log.written[i].ppm);
        }

        const ExposureSummary summary = summariseExposure(read.records, {100, 50, {}});
        const Seconds expected(log.written);
        QCOMPARE(summary.loggedSeconds, qint64(expected.seconds.size()));
        QCOMPARE(summary.secondsOverRange, expected.overRangeSeconds());
        QVERIFY(near(summary.loggedAveragePpm, expected.sum() / expected.seconds.size()));
        const auto stel = expected.stel();
        QCOMPARE(summary.stel.missing == StelFigure::Missing::None, stel.has_value());
        if (stel)
            QVERIFY2(near(summary.stel.ppm, *stel),
                     qPrintable(QStringLiteral("STEL %1, second by second %2")
                                    .arg(summary.stel.ppm)
                                    .arg(*stel)));
        double twaSum = 0;
        for (const PeriodExposure &day : summary.days) {
            QVERIFY2(near(day.twaPpm, expected.twa(day.day)), qPrintable(day.day.toString()));
            twaSum += day.twaPpm;
        }
        QVERIFY(near(twaSum * TwaSeconds, expected.sum()));
        const bool anyOverRange =
            std::any_of(log.written.begin(), log.written.end(),
                        [](const Written &reading) { return reading.overRange; });
        QCOMPARE(summary.peakOverRange, anyOverRange);
        if (!anyOverRange) {
            const auto highest =
                std::max_element(log.written.begin(), log.written.end(),
                                 [](const Written &a, const Written &b) { return a.ppm < b.ppm; });
            QCOMPARE(summary.peakPpm, highest->ppm);
        }
        // The interval each reading was logged at, as found.
        QCOMPARE(summary.intervals.size(), 2);
        QCOMPARE(summary.intervals[0].seconds, log.written.first().interval);
        QCOMPARE(summary.intervals[1].seconds, log.written.last().interval);
    }
};

QTEST_GUILESS_MAIN(TestGeneratedLogs)
#include "tst_generated_logs.moc"
