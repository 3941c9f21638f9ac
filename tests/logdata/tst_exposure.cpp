// SPDX-License-Identifier: GPL-3.0-or-later
#include "exposure.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QDateTime Start(QDate(2027, 3, 1), QTime(8, 0), Qt::UTC);

// `count` readings of `ppm`, one a minute from `from`.
QList<LogReading> steady(const QDateTime &from, int count, double ppm) {
    QList<LogReading> records;
    for (int i = 0; i < count; ++i)
        records.append({"QX1", "U1", from.addSecs(60 * i), ppm});
    return records;
}

ExposureLimits limits(double peak, double stel) {
    return {peak, stel, 60};
}

// The highest average over `window` seconds of logged time, second by second.
double slowHighestAverage(const QList<LogReading> &records, qint64 window) {
    QList<double> perSecond;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const qint64 step =
            i + 1 < records.size() ? records[i].clock.secsTo(records[i + 1].clock) : 60;
        for (qint64 s = 0; s < (step <= 90 ? step : 60); ++s)
            perSecond.append(records[i].ppm);
    }
    const qsizetype span = std::min<qsizetype>(window, perSecond.size());
    double best = 0;
    for (qsizetype from = 0; from + span <= perSecond.size(); ++from) {
        double sum = 0;
        for (qsizetype s = from; s < from + span; ++s)
            sum += perSecond[s];
        best = std::max(best, sum / double(span));
    }
    return best;
}

} // namespace

class TestExposure : public QObject {
    Q_OBJECT
private slots:
    void aQuarterHourAtTheAlarmLevelIsASTELAtTheLevel() {
        const QList<LogReading> records = steady(Start, 30, 0) +
                                          steady(Start.addSecs(30 * 60), 15, 50) +
                                          steady(Start.addSecs(45 * 60), 30, 0);
        const ExposureSummary summary = summariseExposure(records, limits(80, 50));
        QCOMPARE(summary.stel.ppm, 50.0);
        QVERIFY(summary.stel.complete);
        QCOMPARE(summary.stel.from, Start.addSecs(30 * 60));
        QCOMPARE(summary.stel.to, Start.addSecs(45 * 60));
        QCOMPARE(summary.secondsAtStelAlarm, 15 * 60);
        QCOMPARE(summary.secondsAtPeakAlarm, 0);
        QCOMPARE(summary.gaps, 0);
        QCOMPARE(summary.loggedSeconds, 75 * 60);
    }

    void eightHoursAtOneLevelIsATWAOfThatLevel() {
        const ExposureSummary summary =
            summariseExposure(steady(Start, 8 * 60, 25), limits(100, 50));
        QCOMPARE(summary.twa.ppm, 25.0);
        QVERIFY(summary.twa.complete);
        QCOMPARE(summary.twa.from, Start);
        QCOMPARE(summary.twa.to, Start.addSecs(8 * 3600));
        QCOMPARE(summary.stel.ppm, 25.0);
    }

    // Four hours before and four after half a day with no readings: the gap is
    // no exposure at zero, so the eight hours logged make the TWA.
    void aGapIsLeftOutNotCountedAsZero() {
        const QList<LogReading> records =
            steady(Start, 4 * 60, 10) + steady(Start.addSecs(16 * 3600), 4 * 60, 30);
        const ExposureSummary summary = summariseExposure(records, limits(100, 50));
        QCOMPARE(summary.gaps, 1);
        QCOMPARE(summary.loggedSeconds, 8 * 3600);
        QCOMPARE(summary.twa.ppm, 20.0);
        QVERIFY(summary.twa.complete);
        QCOMPARE(summary.twa.from, Start);
        QCOMPARE(summary.twa.to, Start.addSecs(20 * 3600));
    }

    void lessThanAWindowLoggedAveragesAllOfIt() {
        const QList<LogReading> records = steady(Start, 5, 10) + steady(Start.addSecs(300), 5, 20);
        const ExposureSummary summary = summariseExposure(records, limits(15, 15));
        QCOMPARE(summary.stel.ppm, 15.0);
        QVERIFY(!summary.stel.complete);
        QCOMPARE(summary.stel.from, Start);
        QCOMPARE(summary.stel.to, Start.addSecs(600));
        QCOMPARE(summary.twa.ppm, 15.0);
        QVERIFY(!summary.twa.complete);
        // 9000 ppm × s logged, over the whole window.
        QCOMPARE(summary.stel.ppmOverWindow, 10.0);
        QCOMPARE(summary.twa.ppmOverWindow, 9000.0 / (8 * 3600));
        QCOMPARE(summary.secondsAtPeakAlarm, 300);
    }

    void thePeakIsTheFirstHighestReading() {
        QList<LogReading> records = steady(Start, 10, 3);
        records[4].ppm = 9.5;
        records[7].ppm = 9.5;
        const ExposureSummary summary = summariseExposure(records, limits(9.5, 100));
        QVERIFY(summary.hasReadings);
        QCOMPARE(summary.peakPpm, 9.5);
        QCOMPARE(summary.peakAt, records[4].clock);
        QCOMPARE(summary.secondsAtPeakAlarm, 120);
    }

    void aReadingBeforeAGapStandsForOneInterval() {
        // Readings 2 minutes apart with a 60 s interval: each one is cut off.
        QList<LogReading> records;
        for (int i = 0; i < 5; ++i)
            records.append({"", "", Start.addSecs(120 * i), double(i)});
        const ExposureSummary summary = summariseExposure(records, limits(100, 100));
        QCOMPARE(summary.gaps, 4);
        QCOMPARE(summary.loggedSeconds, 5 * 60);
        QCOMPARE(summary.stel.ppm, 2.0);
    }

    void noReadingsNoFigures() {
        const ExposureSummary summary = summariseExposure({}, limits(100, 50));
        QVERIFY(!summary.hasReadings);
        QCOMPARE(summary.loggedSeconds, 0);
    }

    // The window search against a plain second-by-second scan.
    void highestAveragesMatchASlowScan() {
        QRandomGenerator random(15);
        for (int round = 0; round < 20; ++round) {
            QList<LogReading> records;
            QDateTime clock = Start;
            const int count = 20 + int(random.bounded(60));
            for (int i = 0; i < count; ++i) {
                records.append({"", "", clock, double(random.bounded(100))});
                const int draw = int(random.bounded(10));
                clock = clock.addSecs(draw == 0   ? 3600
                                      : draw == 1 ? 0
                                                  : 30 + int(random.bounded(60)));
            }
            const ExposureSummary summary = summariseExposure(records, limits(50, 50));
            QCOMPARE(summary.stel.ppm, slowHighestAverage(records, StelSeconds));
            QCOMPARE(summary.twa.ppm, slowHighestAverage(records, TwaSeconds));
        }
    }

    void theMethodNamesTheGapRule() {
        const QString method = exposureMethod({100, 50, 30});
        QVERIFY(method.contains(QStringLiteral("(45 s) is a gap")));
        QVERIFY(method.contains(QStringLiteral("not counted as zero")));
    }
};

QTEST_GUILESS_MAIN(TestExposure)
#include "tst_exposure.moc"
