// SPDX-License-Identifier: GPL-3.0-or-later
// The exposure figures against cases worked out by hand: the 8-hour TWA of a
// day is value × time over that day divided by 8 hours, and the STEL the
// highest 15-minute average over time that was logged without a break.
#include "exposure.h"
#include "exposure_text.h"

#include "meter_model.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QDateTime Start(QDate(2027, 3, 1), QTime(6, 0), Qt::UTC);

// `count` readings of `ppm`, `step` seconds apart from `from`.
QList<LogReading> steady(const QDateTime &from, int count, double ppm, int step = 60) {
    QList<LogReading> records;
    for (int i = 0; i < count; ++i)
        records.append({"QX1", "U1", from.addSecs(qint64(step) * i), ppm});
    return records;
}

ExposureLimits limits(qint64 interval, double peak = 100, double stel = 50) {
    return {peak, stel, interval, {}};
}

QString rowValue(const TextRows &rows, const QString &caption) {
    for (const auto &[name, value] : rows) {
        if (name == caption)
            return value;
    }
    return QStringLiteral("(no row %1)").arg(caption);
}

// The figures second by second: each second is logged or not; a reading
// holds until the next, at most `interval` seconds.
struct SecondBySecond {
    QList<double> ppm; // NaN where nothing was logged
    QDateTime start;

    SecondBySecond(const QList<LogReading> &records, qint64 interval) : start(records[0].clock) {
        const qint64 length = start.secsTo(records.last().clock) + interval;
        ppm.fill(std::numeric_limits<double>::quiet_NaN(), length);
        for (qsizetype i = 0; i < records.size(); ++i) {
            const qint64 from = start.secsTo(records[i].clock);
            const qint64 to = i + 1 < records.size()
                                  ? std::min(start.secsTo(records[i + 1].clock), from + interval)
                                  : from + interval;
            for (qint64 s = from; s < to; ++s)
                ppm[s] = records[i].ppm;
        }
    }

    // The highest average over 900 seconds that were all logged; -1 when none were.
    double stel() const {
        double best = -1;
        for (qsizetype from = 0; from + StelSeconds <= ppm.size(); ++from) {
            double sum = 0;
            bool logged = true;
            for (qsizetype s = from; s < from + StelSeconds && logged; ++s) {
                logged = !std::isnan(ppm[s]);
                sum += logged ? ppm[s] : 0;
            }
            if (logged)
                best = std::max(best, sum / StelSeconds);
        }
        return best;
    }

    double twa(QDate day) const {
        double sum = 0;
        for (qsizetype s = 0; s < ppm.size(); ++s) {
            if (!std::isnan(ppm[s]) && start.addSecs(s).date() == day)
                sum += ppm[s];
        }
        return sum / TwaSeconds;
    }
};

} // namespace

class TestExposure : public QObject {
    Q_OBJECT
private slots:
    void tenHoursAtOneLevelIsMoreThanEightHoursOfIt() {
        const QList<LogReading> records = steady(Start, 10 * 60, 25);
        const ExposureSummary summary = summariseExposure(records, limits(60));
        QCOMPARE(summary.days.size(), 1);
        QCOMPARE(summary.days[0].day, Start.date());
        QCOMPARE(summary.days[0].twaPpm, 25.0 * 10 / 8);
        QCOMPARE(summary.days[0].loggedSeconds, 10 * 3600);
        QCOMPARE(summary.days[0].loggedAveragePpm, 25.0);
        QCOMPARE(summary.loggedAveragePpm, 25.0);
        QCOMPARE(summary.stel.missing, StelFigure::Missing::None);
        QCOMPARE(summary.stel.ppm, 25.0);
        QVERIFY(!summary.stel.windowsSkipped);
        const TextRows rows = exposureRows(summary, limits(60));
        QCOMPARE(rowValue(rows, QStringLiteral("8-h TWA, 2027-03-01")),
                 QStringLiteral("31.25 ppm (10:00 logged; average over logged time 25.00 ppm)"));
    }

    void theSimulatorsHalfHourLogIsAFractionOfAnEightHourDay() {
        const auto start = *qx740sim::fromCivil({2026, 12, 15, 12, 0, 0});
        qx740sim::MeterModel meter(qx740sim::MeterConfig{}, start);
        const std::string text = meter.receive("D", start);
        const LogReadings log =
            parseLogReadings(QByteArray::fromStdString(text), QDate(2026, 12, 15));
        QCOMPARE(log.records.size(), 30);
        QCOMPARE(log.logIntervalSeconds, 60);
        double sum = 0;
        for (const LogReading &record : log.records)
            sum += record.ppm * 60;
        const ExposureLimits limits{100, 50, log.logIntervalSeconds, {}};
        const ExposureSummary summary = summariseExposure(log.records, limits);
        QCOMPARE(summary.days.size(), 1);
        QCOMPARE(summary.days[0].twaPpm, sum / (8 * 3600));
        QVERIFY(qAbs(summary.days[0].twaPpm - 3.44) < 0.005);
        QCOMPARE(summary.days[0].loggedSeconds, 30 * 60);
        QVERIFY(rowValue(exposureRows(summary, limits), QStringLiteral("8-h TWA, 2026-12-15"))
                    .startsWith(QStringLiteral("3.44 ppm (0:30 logged;")));
    }

    void aShortExposureEitherSideOfAGapHasNoSTEL() {
        const QList<LogReading> records =
            steady(Start, 8, 200) + steady(Start.addSecs(8 * 60 + 3 * 3600), 7, 200);
        const ExposureSummary summary = summariseExposure(records, limits(60));
        QCOMPARE(summary.stel.missing, StelFigure::Missing::NoQuarterHourLogged);
        QCOMPARE(rowValue(exposureRows(summary, limits(60)), QStringLiteral("STEL (15 min)")),
                 QStringLiteral("not available from this log: no 15 minutes of it were logged "
                                "without a break"));
        QCOMPARE(summary.days[0].twaPpm, 200.0 * 15 * 60 / (8 * 3600));
        QCOMPARE(summary.gaps, 1);
    }

    void alternatingReadingsEveryFiveMinutes() {
        QList<LogReading> records = steady(Start, 96, 100, 300);
        for (qsizetype i = 1; i < records.size(); i += 2)
            records[i].ppm = 0;
        const ExposureSummary summary = summariseExposure(records, limits(300));
        QCOMPARE(summary.days[0].twaPpm, 50.0);
        // Two readings of 100 and one of 0 in the best quarter hour.
        QCOMPARE(summary.stel.ppm, 200.0 / 3);
        QCOMPARE(summary.stel.from, Start);
        QCOMPARE(summary.stel.to, Start.addSecs(StelSeconds));
        QVERIFY(rowValue(exposureRows(summary, limits(300)), QStringLiteral("STEL (15 min)"))
                    .startsWith(QStringLiteral("66.67 ppm, 2027-03-01 06:00:00 to")));
    }

    void eachDayOfTheMetersClockHasItsOwnTWA() {
        const QDateTime evening(QDate(2027, 3, 1), QTime(22, 0), Qt::UTC);
        const QList<LogReading> records =
            steady(evening, 4 * 60, 25) + steady(evening.addSecs(16 * 3600), 6 * 60, 25);
        const ExposureSummary summary = summariseExposure(records, limits(60));
        QCOMPARE(summary.days.size(), 2);
        QCOMPARE(summary.days[0].day, QDate(2027, 3, 1));
        QCOMPARE(summary.days[0].loggedSeconds, 2 * 3600);
        QCOMPARE(summary.days[0].twaPpm, 25.0 * 2 / 8);
        QCOMPARE(summary.days[1].day, QDate(2027, 3, 2));
        QCOMPARE(summary.days[1].loggedSeconds, 8 * 3600);
        QCOMPARE(summary.days[1].twaPpm, 25.0);
        QCOMPARE(summary.loggedSeconds, 10 * 3600);
    }

    void noSTELFromReadingsFurtherApartThanAQuarterHour() {
        const ExposureSummary summary =
            summariseExposure(steady(Start, 16, 10, 1800), limits(1800));
        QCOMPARE(summary.stel.missing, StelFigure::Missing::IntervalTooLong);
        QCOMPARE(rowValue(exposureRows(summary, limits(1800)), QStringLiteral("STEL (15 min)")),
                 QStringLiteral("not available from this log: its readings are 30 min apart, more "
                                "than 15 minutes"));
        QCOMPARE(summary.days[0].twaPpm, 10.0);
    }

    void aSTELBesideAGapSaysWindowsWereSkipped() {
        const QList<LogReading> records =
            steady(Start, 30, 10) + steady(Start.addSecs(90 * 60), 20, 40);
        const ExposureSummary summary = summariseExposure(records, limits(60));
        QCOMPARE(summary.stel.ppm, 40.0);
        QCOMPARE(summary.stel.from, Start.addSecs(90 * 60));
        QVERIFY(summary.stel.windowsSkipped);
        QVERIFY(rowValue(exposureRows(summary, limits(60)), QStringLiteral("STEL (15 min)"))
                    .endsWith(QStringLiteral(
                        "(15 minutes that reach into unlogged time were not used)")));
    }

    void peakAndTimeAtTheAlarmLevels() {
        QList<LogReading> records = steady(Start, 30, 0) + steady(Start.addSecs(30 * 60), 15, 50) +
                                    steady(Start.addSecs(45 * 60), 30, 0);
        records[40].ppm = 80;
        records[42].ppm = 80;
        const ExposureSummary summary = summariseExposure(records, limits(60, 80, 50));
        QCOMPARE(summary.peakPpm, 80.0);
        QCOMPARE(summary.peakAt, records[40].clock);
        QCOMPARE(summary.secondsAtStelAlarm, 15 * 60);
        QCOMPARE(summary.secondsAtPeakAlarm, 2 * 60);
    }

    // A reading stands for the step to the next, never more than one log
    // interval: two minutes apart in a one-minute log, half of the time is logged.
    void aReadingStandsForOneIntervalAtMost() {
        const ExposureSummary summary = summariseExposure(steady(Start, 5, 30, 120), limits(60));
        QCOMPARE(summary.loggedSeconds, 5 * 60);
        QCOMPARE(summary.gaps, 4);
        QCOMPARE(summary.days[0].twaPpm, 30.0 * 5 * 60 / (8 * 3600));
        QCOMPARE(summary.stel.missing, StelFigure::Missing::NoQuarterHourLogged);
        // Readings closer than the interval stand for the step.
        const QList<LogReading> close = steady(Start, 3, 30, 20);
        QCOMPARE(summariseExposure(close, limits(60)).loggedSeconds, 20 + 20 + 60);
    }

    void fewReadingsFewFigures() {
        QVERIFY(!summariseExposure({}, limits(60)).hasReadings);
        QCOMPARE(exposureRows(summariseExposure({}, limits(60)), limits(60)).value(0).second,
                 QStringLiteral("no readings"));
        // One reading shows no interval: it stands for no time.
        const ExposureSummary one = summariseExposure(steady(Start, 1, 7), limits(0));
        QCOMPARE(one.peakPpm, 7.0);
        QCOMPARE(one.loggedSeconds, 0);
        QCOMPARE(one.days.value(0).twaPpm, 0.0);
        QCOMPARE(one.stel.missing, StelFigure::Missing::NoQuarterHourLogged);
        QCOMPARE(rowValue(exposureRows(one, limits(0)), QStringLiteral("Log interval")),
                 QStringLiteral("not known: no two readings at different times"));
    }

    void longIdentifiersAreCutShort() {
        QList<LogReading> records = steady(Start, 2, 1);
        records[0].instrumentId = QString(64, u'Q');
        records[1].instrumentId = QStringLiteral("QX2");
        QCOMPARE(rowValue(readingsIdentity(records), QStringLiteral("Instrument")),
                 QString(32, u'Q') + QStringLiteral("…, QX2"));
    }

    void theAlarmLevelsSayWhereTheyCameFrom() {
        const ExposureSummary summary = summariseExposure(steady(Start, 20, 1), limits(60));
        QCOMPARE(rowValue(exposureRows(summary, limits(60)), QStringLiteral("Alarm levels")),
                 QStringLiteral("from the loaded settings, not from the meter"));
        ExposureLimits read = limits(60);
        read.alarmLevelsFrom = {QStringLiteral("QXA12345"),
                                QDateTime(QDate(2027, 3, 1), QTime(10, 2, 30))};
        QCOMPARE(rowValue(exposureRows(summary, read), QStringLiteral("Alarm levels")),
                 QStringLiteral("from the settings read from QXA12345 at 10:02"));
    }

    // Random logs with gaps, odd steps and repeated times, against a plain
    // second-by-second count.
    void figuresMatchASecondBySecondCount() {
        QRandomGenerator random(15);
        for (int round = 0; round < 20; ++round) {
            QList<LogReading> records;
            QDateTime clock = Start.addSecs(20 * 3600);
            const int count = 20 + int(random.bounded(60));
            for (int i = 0; i < count; ++i) {
                records.append({"", "", clock, double(random.bounded(100))});
                const int draw = int(random.bounded(12));
                clock = clock.addSecs(draw == 0 ? 3600 : draw == 1 ? 0 : draw == 2 ? 90 : 60);
            }
            const ExposureSummary summary = summariseExposure(records, limits(60));
            const SecondBySecond slow(records, 60);
            const double stel = slow.stel();
            if (stel < 0)
                QCOMPARE(summary.stel.missing, StelFigure::Missing::NoQuarterHourLogged);
            else
                QVERIFY(qAbs(summary.stel.ppm - stel) < 1e-9);
            for (const DayExposure &day : summary.days)
                QVERIFY(qAbs(day.twaPpm - slow.twa(day.day)) < 1e-9);
        }
    }

    void theMethodNamesTheRules() {
        const QString method = exposureMethod(limits(30));
        QVERIFY(method.contains(QStringLiteral("The log interval, 30 s")));
        QVERIFY(method.contains(QStringLiteral("divided by 8 hours")));
        QVERIFY(method.contains(QStringLiteral("not counted as zero")));
    }
};

QTEST_GUILESS_MAIN(TestExposure)
#include "tst_exposure.moc"
