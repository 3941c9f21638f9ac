// SPDX-License-Identifier: GPL-3.0-or-later
// The exposure figures against cases worked out by hand: the 8-hour TWA of a
// day is value × time over that day divided by 8 hours, and the STEL the
// highest 15-minute average over time that was logged without a break.
#include "exposure.h"
#include "exposure_text.h"

#include "meter_model.h"

#include <QTest>

namespace {

// In UTC no daylight saving shifts the clock, so adding seconds moves the time of day by exactly
// as much.
const QDateTime Start(QDate(2027, 3, 1), QTime(6, 0), Qt::UTC);

// `count` readings of `ppm`, `step` seconds apart from `from`.
QList<LogReading> steady(const QDateTime &from, int count, double ppm, int step = 60) {
    // The last reading lies at (count - 1) × step, but it stands for a step of its own as well. So
    // 600 readings a minute apart count as 10 hours, not 9:59.
    QList<LogReading> records;
    for (int i = 0; i < count; ++i)
        records.append({"QX1", "U1", from.addSecs(qint64(step) * i), ppm});
    return records;
}

// Unit and period keep their defaults, ppm and the calendar day; tests that need others set them
// on the result.
ExposureLimits limits(double peak = 100, double stel = 50) {
    return {peak, stel, {}};
}

// A missing caption gives a text that names it, so a failed comparison shows which row was not
// there. If a caption occurs twice, the first row counts.
QString rowValue(const TextRows &rows, const QString &caption) {
    for (const auto &[name, value] : rows) {
        if (name == caption)
            return value;
    }
    return QStringLiteral("(no row %1)").arg(caption);
}

} // namespace

// Most expected figures are written out as arithmetic, so that the working can be followed. The
// tests build readings, pass them to `summariseExposure` and check both the numbers and the text
// that `exposureRows` makes of them.
class TestExposure : public QObject {
    Q_OBJECT
private slots:
    void tenHoursAtOneLevelIsMoreThanEightHoursOfIt() {
        const QList<LogReading> records = steady(Start, 10 * 60, 25);
        const ExposureSummary summary = summariseExposure(records, limits());
        QCOMPARE(summary.days.size(), 1);
        QCOMPARE(summary.days[0].day, Start.date());
        // 25 ppm × 10 h / 8 h = 31.25 ppm. The divisor stays at 8 hours however long the log is,
        // which is why the TWA lies above the 25 ppm average over logged time.
        QCOMPARE(summary.days[0].twaPpm, 25.0 * 10 / 8);
        QCOMPARE(summary.days[0].loggedSeconds, 10 * 3600);
        QCOMPARE(summary.days[0].loggedAveragePpm, 25.0);
        QCOMPARE(summary.loggedAveragePpm, 25.0);
        QCOMPARE(summary.stel.missing, StelFigure::Missing::None);
        QCOMPARE(summary.stel.ppm, 25.0);
        QVERIFY(!summary.stel.windowsSkipped);
        const TextRows rows = exposureRows(summary, limits());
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
        // Each reading stands for its 60 seconds, so the sum is in ppm × seconds and is divided by
        // the 28800 seconds of 8 hours.
        for (const LogReading &record : log.records)
            sum += record.ppm * 60;
        const ExposureLimits limits{100, 50, {}};
        const ExposureSummary summary = summariseExposure(log.records, limits);
        QCOMPARE(summary.days.size(), 1);
        QCOMPARE(summary.days[0].twaPpm, sum / (8 * 3600));
        // The fixed figure also ties the test to the simulator's log: other readings there would
        // change it. Half an hour is a sixteenth of 8 hours, so 3.44 ppm means about 55 ppm while
        // logging.
        QVERIFY(qAbs(summary.days[0].twaPpm - 3.44) < 0.005);
        QCOMPARE(summary.days[0].loggedSeconds, 30 * 60);
        QVERIFY(rowValue(exposureRows(summary, limits), QStringLiteral("8-h TWA, 2026-12-15"))
                    .startsWith(QStringLiteral("3.44 ppm (0:30 logged;")));
    }

    void aShortExposureEitherSideOfAGapHasNoSTEL() {
        // Eight minutes, three hours of nothing, then seven minutes. Together that is 15 logged
        // minutes, but neither side has them in one piece.
        const QList<LogReading> records =
            steady(Start, 8, 200) + steady(Start.addSecs(8 * 60 + 3 * 3600), 7, 200);
        const ExposureSummary summary = summariseExposure(records, limits());
        QCOMPARE(summary.stel.missing, StelFigure::Missing::NoQuarterHourLogged);
        QCOMPARE(rowValue(exposureRows(summary, limits()), QStringLiteral("STEL (15 min)")),
                 QStringLiteral("not available from this log: no 15 minutes of it were logged "
                                "without a break"));
        // The TWA does use both sides: 200 ppm × 900 s / 28800 s = 6.25 ppm. An unbroken stretch
        // is needed for the STEL alone.
        QCOMPARE(summary.days[0].twaPpm, 200.0 * 15 * 60 / (8 * 3600));
        QCOMPARE(summary.gaps, 1);
    }

    void alternatingReadingsEveryFiveMinutes() {
        // 96 readings of five minutes fill 8 hours. With every second one set to zero, the TWA is
        // half of 100.
        QList<LogReading> records = steady(Start, 96, 100, 300);
        for (qsizetype i = 1; i < records.size(); i += 2)
            records[i].ppm = 0;
        const ExposureSummary summary = summariseExposure(records, limits());
        QCOMPARE(summary.days[0].twaPpm, 50.0);
        // Two readings of 100 and one of 0 in the best quarter hour.
        QCOMPARE(summary.stel.ppm, 200.0 / 3);
        // Later quarter hours reach the same average, for example the one from 06:10. The earliest
        // is reported.
        QCOMPARE(summary.stel.from, Start);
        QCOMPARE(summary.stel.to, Start.addSecs(StelSeconds));
        QVERIFY(rowValue(exposureRows(summary, limits()), QStringLiteral("STEL (15 min)"))
                    .startsWith(QStringLiteral("66.67 ppm, 2027-03-01 06:00:00 to")));
    }

    void eachDayOfTheMetersClockHasItsOwnTWA() {
        // The first run goes from 22:00 to 02:00, with two hours on each side of midnight. The
        // second begins 16 hours after 22:00, at 14:00, and lasts until 20:00, so 2 March has 2 +
        // 6 = 8 hours.
        const QDateTime evening(QDate(2027, 3, 1), QTime(22, 0), Qt::UTC);
        const QList<LogReading> records =
            steady(evening, 4 * 60, 25) + steady(evening.addSecs(16 * 3600), 6 * 60, 25);
        const ExposureSummary summary = summariseExposure(records, limits());
        QCOMPARE(summary.days.size(), 2);
        QCOMPARE(summary.days[0].day, QDate(2027, 3, 1));
        QCOMPARE(summary.days[0].loggedSeconds, 2 * 3600);
        // 25 ppm × 2 h / 8 h = 6.25 ppm: the hours after midnight add nothing to the first day.
        QCOMPARE(summary.days[0].twaPpm, 25.0 * 2 / 8);
        QCOMPARE(summary.days[1].day, QDate(2027, 3, 2));
        QCOMPARE(summary.days[1].loggedSeconds, 8 * 3600);
        QCOMPARE(summary.days[1].twaPpm, 25.0);
        QCOMPARE(summary.loggedSeconds, 10 * 3600);
    }

    void noSTELFromReadingsFurtherApartThanAQuarterHour() {
        // 16 readings half an hour apart cover 8 hours, so the TWA is still 10 ppm although no
        // STEL can be given.
        const ExposureSummary summary = summariseExposure(steady(Start, 16, 10, 1800), limits());
        // A reason of its own, different from `NoQuarterHourLogged`: here the interval is at
        // fault, not a break in the log.
        QCOMPARE(summary.stel.missing, StelFigure::Missing::IntervalTooLong);
        QCOMPARE(rowValue(exposureRows(summary, limits()), QStringLiteral("STEL (15 min)")),
                 QStringLiteral("not available from this log: its readings are 30 min apart, more "
                                "than 15 minutes"));
        QCOMPARE(summary.days[0].twaPpm, 10.0);
    }

    void aSTELBesideAGapSaysWindowsWereSkipped() {
        // Logged from 06:00 to 06:30 and from 07:30 to 07:50. The second part is longer than 15
        // minutes, so a STEL of 40 ppm fits into it, starting at 07:30.
        const QList<LogReading> records =
            steady(Start, 30, 10) + steady(Start.addSecs(90 * 60), 20, 40);
        const ExposureSummary summary = summariseExposure(records, limits());
        QCOMPARE(summary.stel.ppm, 40.0);
        QCOMPARE(summary.stel.from, Start.addSecs(90 * 60));
        // Set although a figure was found, because a window across the break might have been
        // higher.
        QVERIFY(summary.stel.windowsSkipped);
        QVERIFY(rowValue(exposureRows(summary, limits()), QStringLiteral("STEL (15 min)"))
                    .endsWith(QStringLiteral(
                        "(15 minutes that reach into unlogged time were not used)")));
    }

    void peakAndTimeAtTheAlarmLevels() {
        QList<LogReading> records = steady(Start, 30, 0) + steady(Start.addSecs(30 * 60), 15, 50) +
                                    steady(Start.addSecs(45 * 60), 30, 0);
        // The two readings of 80 lie inside the quarter hour at 50 ppm, which covers readings 30
        // to 44.
        records[40].ppm = 80;
        records[42].ppm = 80;
        const ExposureSummary summary = summariseExposure(records, limits(80, 50));
        QCOMPARE(summary.peakPpm, 80.0);
        // Two readings share the highest value; the first gives the time of the peak.
        QCOMPARE(summary.peakAt, records[40].clock);
        // Reaching a level is enough: 50 counts at a level of 50, and 80 at a level of 80. The two
        // minutes at 80 also count towards the lower level, so the total is the full 15 minutes.
        QCOMPARE(summary.secondsAtStelAlarm, 15 * 60);
        QCOMPARE(summary.secondsAtPeakAlarm, 2 * 60);
    }

    // In a one-minute log a step of up to 90 s is the meter's own: the reading
    // stands for it. A longer one is a gap, the reading standing for a minute.
    void aReadingStandsForItsStepUpToOneAndAHalfIntervals() {
        QList<LogReading> records = steady(Start, 10, 30);
        records += steady(records.last().clock.addSecs(85), 10, 30);  // kept whole
        records += steady(records.last().clock.addSecs(120), 10, 30); // a gap
        records += steady(records.last().clock.addSecs(20), 10, 30);  // closer: its step
        const ExposureSummary summary = summariseExposure(records, limits());
        QCOMPARE(summary.gaps, 1);
        // Four runs of ten readings have nine steps each, 36 minutes in all. Between the runs, 85
        // s counts whole, 120 s is over the 90 s limit and counts as 60, and 20 s counts as it is.
        // The last reading has no step after it and stands for 60 s.
        QCOMPARE(summary.loggedSeconds, 36 * 60 + 85 + 60 + 20 + 60);
        // The odd steps between the runs must not be taken for a change of the log interval.
        QCOMPARE(summary.intervals.size(), 1);
        QCOMPARE(summary.intervals[0].seconds, 60);
    }

    // 480 readings every 60.1 s logged in whole seconds, 30 minutes of them at
    // 300 ppm: no step is a gap, and the STEL is there.
    void aMeterClockThatDoesNotStepExactly_data() {
        QTest::addColumn<QList<qint64>>("offsets");
        QList<qint64> drifting, everyFifthLonger;
        for (int i = 0; i < 480; ++i) {
            // Rounding down gives steps of 60 s with a 61 about every tenth time, so the steps
            // vary although the meter's clock runs evenly.
            drifting << qint64(std::floor(i * 60.1));
            // The whole-number division adds one second after every five readings: 0, 60, 120,
            // 180, 240, 301.
            everyFifthLonger << 60 * i + i / 5;
        }
        QTest::newRow("60.1 s") << drifting;
        QTest::newRow("every fifth step 61 s") << everyFifthLonger;
    }
    void aMeterClockThatDoesNotStepExactly() {
        QFETCH(QList<qint64>, offsets);
        QList<LogReading> records;
        // Readings 200 to 229 last about half an hour, twice the STEL window, so a window of
        // nothing but 300 ppm exists and the figure is exact.
        for (qsizetype i = 0; i < offsets.size(); ++i)
            records.append({"", "", Start.addSecs(offsets[i]), i >= 200 && i < 230 ? 300.0 : 20.0});
        const ExposureSummary summary = summariseExposure(records, limits());
        QCOMPARE(summary.gaps, 0);
        QCOMPARE(summary.intervals.size(), 1);
        QCOMPARE(summary.intervals[0].seconds, 60);
        QCOMPARE(summary.stel.missing, StelFigure::Missing::None);
        QCOMPARE(summary.stel.ppm, 300.0);
        QVERIFY(!summary.stel.windowsSkipped);
        // With no gap, the logged time is the whole span from first to last reading, plus the one
        // interval that the last reading stands for.
        QCOMPARE(summary.loggedSeconds, offsets.last() + 60);
    }

    // 2 h every minute, then 6 h every five minutes, all at 100 ppm.
    void anIntervalChangedPartWay() {
        // The first run ends at 08:00, where the second begins, so the log is unbroken until
        // 14:00.
        const QList<LogReading> records =
            steady(Start, 120, 100) + steady(Start.addSecs(120 * 60), 72, 100, 300);
        const ExposureSummary summary = summariseExposure(records, limits());
        // A 300 s step is far more than one and a half times 60 s. Because the steps stay that
        // long, they are a new interval and not a row of gaps.
        QCOMPARE(summary.gaps, 0);
        QCOMPARE(summary.loggedSeconds, 8 * 3600);
        QCOMPARE(summary.days.value(0).twaPpm, 100.0);
        const TextRows rows = exposureRows(summary, limits());
        QCOMPARE(rowValue(rows, QStringLiteral("Log interval")),
                 QStringLiteral("1 min; 5 min from 2027-03-01 08:00:00"));
        QCOMPARE(rowValue(rows, QStringLiteral("Logged time")), QStringLiteral("8:00, gaps: 0"));
    }

    // The highest reading in range is what an over-range reading is at least.
    void overRangeReadingsMakeLowerBounds() {
        QList<LogReading> records = steady(Start, 60, 40);
        // These twenty keep their 40 ppm in the record, but the flag overrides it: they are
        // counted as 90, the highest reading in range, set below at 06:10.
        for (int i = 20; i < 40; ++i)
            records[i].overRange = true;
        records[10].ppm = 90;
        const ExposureSummary summary = summariseExposure(records, limits(80, 50));
        QVERIFY(summary.peakOverRange);
        // The peak is the first over-range reading, not the earlier 90: being over range ranks
        // above any figure in range.
        QCOMPARE(summary.peakAt, records[20].clock);
        QCOMPARE(summary.secondsOverRange, 20 * 60);
        QCOMPARE(summary.loggedSeconds, 60 * 60);
        // The twenty over-range minutes count as at the alarm level, and the single reading of 90
        // adds one more.
        QCOMPARE(summary.secondsAtPeakAlarm, 20 * 60 + 60);
        // A quarter hour within the over-range minutes averages 90, which is the least it can have
        // been, hence `lowerBound`.
        QCOMPARE(summary.stel.ppm, 90.0);
        QVERIFY(summary.stel.lowerBound);
        const TextRows rows = exposureRows(summary, limits(80, 50));
        QCOMPARE(rowValue(rows, QStringLiteral("Peak")),
                 QStringLiteral("over range at 2027-03-01 06:20:00"));
        // 39 readings of 40, one of 90 and twenty counted as 90 add up to 3450. That is 3450 × 60
        // / 28800 = 7.19 ppm over 8 hours and 3450 / 60 = 57.50 ppm over the logged hour.
        QCOMPARE(rowValue(rows, QStringLiteral("8-h TWA, 2027-03-01")),
                 QStringLiteral("at least %1 ppm (1:00 logged; average over logged time at least "
                                "%2 ppm)")
                     .arg((39 * 40 + 90 + 20 * 90) * 60.0 / TwaSeconds, 0, 'f', 2)
                     .arg((39 * 40 + 90 + 20 * 90) / 60.0, 0, 'f', 2));
        QCOMPARE(rowValue(rows, QStringLiteral("Over range")),
                 QStringLiteral("0:20, counted as 90.0 ppm"));
        // Without them the figures are exact.
        const ExposureSummary inRange = summariseExposure(steady(Start, 60, 40), limits());
        QVERIFY(!inRange.stel.lowerBound && !inRange.days[0].lowerBound);
        QVERIFY(!rowValue(exposureRows(inRange, limits()), QStringLiteral("STEL (15 min)"))
                     .startsWith(QStringLiteral("at least")));
    }

    // A night shift from 22:00 to 06:00 with a half-hour break at 02:00.
    void aShiftAcrossMidnightHasOneTWA() {
        const QDateTime evening(QDate(2027, 3, 1), QTime(22, 0), Qt::UTC);
        const QList<LogReading> records =
            steady(evening, 4 * 60, 25) + steady(evening.addSecs(4 * 3600 + 1800), 3 * 60 + 30, 25);
        ExposureLimits byShift = limits();
        byShift.period = TwaPeriod::Shift;
        const ExposureSummary shifts = summariseExposure(records, byShift);
        QCOMPARE(shifts.days.size(), 1);
        // 4 hours before the break and 3.5 after it: 25 × 7.5 / 8 = 23.4375, shown as 23.44. The
        // break adds no time but does not split the shift.
        QCOMPARE(shifts.days[0].twaPpm, 25.0 * 7.5 / 8);
        QCOMPARE(shifts.days[0].loggedSeconds, qint64(7.5 * 3600));
        QCOMPARE(rowValue(exposureRows(shifts, byShift),
                          QStringLiteral("8-h TWA, shift 2027-03-01 22:00 to 2027-03-02 06:00")),
                 QStringLiteral("23.44 ppm (7:30 logged; average over logged time 25.00 ppm)"));
        QVERIFY(exposureMethod(byShift).contains(QStringLiteral("8-h TWA of each shift")));
        // By calendar day the same log makes two.
        const ExposureSummary days = summariseExposure(records, limits());
        QCOMPARE(days.days.size(), 2);
        // A break of two hours or more begins another shift.
        const QList<LogReading> twoShifts =
            steady(evening, 60, 25) + steady(evening.addSecs(3 * 3600), 60, 25);
        // The first run ends at 23:00 and the next starts at 01:00, which puts two hours between
        // them.
        QCOMPARE(summariseExposure(twoShifts, byShift).days.size(), 2);
    }

    // The alarm levels are in ppm: readings in another unit are not compared.
    void alarmLevelsApplyToReadingsInPpmOnly() {
        // Both levels are below the readings of 20, so comparing the bare numbers would report 30
        // minutes of alarm instead of none.
        ExposureLimits inMg = limits(10, 5);
        inMg.unit = LogUnit::MgPerM3;
        const ExposureSummary summary = summariseExposure(steady(Start, 30, 20), inMg);
        QCOMPARE(summary.secondsAtPeakAlarm, 0);
        const TextRows rows = exposureRows(summary, inMg);
        QCOMPARE(
            rowValue(rows, QStringLiteral("At or above peak alarm (10.0 ppm)")),
            QStringLiteral("not compared: the readings are in mg/m³, the alarm levels in ppm"));
        QCOMPARE(rowValue(rows, QStringLiteral("Peak")),
                 QStringLiteral("20.0 mg/m³ at 2027-03-01 06:00:00"));
        QVERIFY(exposureMethod(inMg).contains(QStringLiteral("they are not compared")));
    }

    void fewReadingsFewFigures() {
        // An empty log is not an error: the summary says it has no readings, and the first row
        // says so in words.
        QVERIFY(!summariseExposure({}, limits()).hasReadings);
        QCOMPARE(exposureRows(summariseExposure({}, limits()), limits()).value(0).second,
                 QStringLiteral("no readings"));
        // One reading shows no interval: it stands for no time, and is its own average.
        const ExposureSummary one = summariseExposure(steady(Start, 1, 7), limits());
        QCOMPARE(one.peakPpm, 7.0);
        QCOMPARE(one.loggedSeconds, 0);
        // With no logged time, dividing by it would be 0 / 0, so the reading itself is the
        // average.
        QCOMPARE(one.loggedAveragePpm, 7.0);
        QCOMPARE(rowValue(exposureRows(one, limits()), QStringLiteral("Average over logged time")),
                 QStringLiteral("7.00 ppm"));
        // The TWA is 0 because the reading is multiplied by no time, even though the peak is 7
        // ppm.
        QCOMPARE(one.days.value(0).twaPpm, 0.0);
        QCOMPARE(one.stel.missing, StelFigure::Missing::NoQuarterHourLogged);
        QCOMPARE(rowValue(exposureRows(one, limits()), QStringLiteral("Log interval")),
                 QStringLiteral("not known: no two readings at different times"));
    }

    void longIdentifiersAreCutShort() {
        QList<LogReading> records = steady(Start, 2, 1);
        // 64 characters are cut to 32 with an ellipsis, and the second instrument still follows
        // after the comma.
        records[0] = LogReading(QString(64, u'Q'), {}, records[0].clock, 1);
        records[1] = LogReading(QStringLiteral("QX2"), {}, records[1].clock, 1);
        QCOMPARE(rowValue(readingsIdentity(records), QStringLiteral("Instrument")),
                 QString(32, u'Q') + QStringLiteral("…, QX2"));
    }

    void theAlarmLevelsSayWhereTheyCameFrom() {
        const ExposureSummary summary = summariseExposure(steady(Start, 20, 1), limits());
        QCOMPARE(rowValue(exposureRows(summary, limits()), QStringLiteral("Alarm levels")),
                 QStringLiteral("from the loaded settings, not from the meter"));
        ExposureLimits read = limits();
        // The time is shown to the minute with the seconds dropped: 10:02:30 reads 10:02.
        read.alarmLevelsFrom = {QStringLiteral("QXA12345"),
                                QDateTime(QDate(2027, 3, 1), QTime(10, 2, 30))};
        QCOMPARE(rowValue(exposureRows(summary, read), QStringLiteral("Alarm levels")),
                 QStringLiteral("from the settings read from QXA12345 at 10:02"));
    }

    void theMethodNamesTheRules() {
        // Only fragments are compared, so the wording around them may change. The numbers in them
        // describe how the figures are calculated, so a changed rule needs its sentence changed
        // too.
        const QString method = exposureMethod(limits());
        QVERIFY(method.contains(QStringLiteral("within 2 s or 2 %")));
        QVERIFY(method.contains(QStringLiteral("at most 1.5 times its log interval")));
        QVERIFY(method.contains(QStringLiteral("divided by 8 hours")));
        QVERIFY(method.contains(QStringLiteral("not counted as zero")));
    }
};

QTEST_GUILESS_MAIN(TestExposure)
#include "tst_exposure.moc"
