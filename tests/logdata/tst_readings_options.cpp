// SPDX-License-Identifier: GPL-3.0-or-later
// The readings' alarm levels come from the settings read from the meter that
// wrote the log when the session has them, else from the loaded settings;
// the log interval always from the log.
#include "readings_options.h"
#include "wire_forms.h"

#include <QTest>

namespace {

// Builds a settings record for one meter. The levels go in as text, so readingsOptions has to turn
// "0090" into 90.0.
SetupRecord settings(const char *instrument, const char *peak, const char *stel,
                     const char *range) {
    SetupRecord setup;
    setup.InstID.assign(instrument);
    setSetupText(setup, SetupText::PeakAlarm, peak);
    setSetupText(setup, SetupText::StelAlarm, stel);
    setSetupText(setup, SetupText::RecorderRange, range);
    // Never the log's: a five-minute log read with one-minute settings loaded.
    setSetupText(setup, SetupText::LogInterval, "01:00");
    return setup;
}

// Differs from the log's own times, so a readAt taken from the readings would not match it.
const QDateTime ReadAt(QDate(2027, 3, 1), QTime(10, 2));

// Two readings five minutes apart, under `header`.
LogReadings twoReadings(const QByteArray &header) {
    return parseLogReadings(header + "09/24/27 10:00 1.0\r\n09/24/27 10:05 1.0\r\n#",
                            QDate(2026, 12, 15));
}

} // namespace

class TestReadingsOptions : public QObject {
    Q_OBJECT
private slots:
    // The peak tells which settings were used: 150 from those read from the meter, 90 from the
    // loaded ones.
    void alarmLevelsComeFromTheMeterThatWroteTheLog_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("retrieved");
        QTest::addColumn<double>("peak");
        QTest::addColumn<QString>("from");
        QTest::newRow("read from that meter")
            << QByteArray("INST ID QXA12345  USER ID U\r\n") << true << 150.0 << "QXA12345";
        QTest::newRow("nothing read this session")
            << QByteArray("INST ID QXA12345  USER ID U\r\n") << false << 90.0 << QString();
        QTest::newRow("read from another meter")
            << QByteArray("INST ID QXB99999  USER ID U\r\n") << true << 90.0 << QString();
        QTest::newRow("the log names no meter") << QByteArray() << true << 90.0 << QString();
        // The second of the two is the meter that was read, yet the loaded levels apply: one
        // matching name among several is not enough.
        QTest::newRow("the log names two meters")
            << QByteArray("INST ID QXB99999\r\n#INST ID QXA12345\r\n") << true << 90.0 << QString();
    }
    void alarmLevelsComeFromTheMeterThatWroteTheLog() {
        QFETCH(QByteArray, header);
        QFETCH(bool, retrieved);
        QFETCH(double, peak);
        QFETCH(QString, from);
        // The loaded settings carry the ID of the "other" meter. Even when the log names that same
        // meter, levels taken from here name no source.
        const SetupRecord loaded = settings("QXB99999", "0090", "40", "1000");
        std::optional<RetrievedSettings> read;
        if (retrieved)
            read = RetrievedSettings{settings("QXA12345", "0150", "60", "2000"), ReadAt};
        const ReadingsChartOptions options =
            readingsOptions(loaded, read, twoReadings(header), true);
        QCOMPARE(options.limits.peakAlarm, peak);
        // The other two values must come from the same record as the peak: 150 goes with 60 and
        // 2000, 90 with 40 and 1000. A mixture of the records fails here.
        QCOMPARE(options.limits.stelAlarm, peak == 150.0 ? 60.0 : 40.0);
        QCOMPARE(options.recorderRange, peak == 150.0 ? 2000.0 : 1000.0);
        QCOMPARE(options.limits.alarmLevelsFrom.instrumentId, from);
        QCOMPARE(options.limits.alarmLevelsFrom.fromMeter(), !from.isEmpty());
        if (options.limits.alarmLevelsFrom.fromMeter())
            QCOMPARE(options.limits.alarmLevelsFrom.readAt, ReadAt);
        // The log texts state no unit, and ppm is what they come out with.
        QCOMPARE(options.limits.unit, LogUnit::Ppm);
    }

    void theUnitIsTheLogs() {
        const SetupRecord loaded = settings("QXB99999", "0090", "40", "1000");
        const LogReadings inMg =
            parseLogReadings("09/24/27 10:00 1.0 mg/m3\r\n", QDate(2026, 12, 15));
        QCOMPARE(readingsOptions(loaded, std::nullopt, inMg, false).limits.unit, LogUnit::MgPerM3);
    }

    void theRecorderRangeOnlyWhenAsked() {
        const SetupRecord loaded = settings("QXB99999", "0090", "40", "1000");
        // Without the last argument the range stays 0, although the loaded settings hold 1000.
        QCOMPARE(readingsOptions(loaded, std::nullopt, twoReadings({}), false).recorderRange, 0.0);
    }
};

// The options are worked out without a window, so a core application is enough.
QTEST_GUILESS_MAIN(TestReadingsOptions)
#include "tst_readings_options.moc"
