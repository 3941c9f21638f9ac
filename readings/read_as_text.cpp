// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_as_text.h"

#include <QCoreApplication>

namespace {

// The unit as the log wrote it.
QString writtenUnit(LogUnit unit) {
    // unitSymbol names the unit shown, which would turn ppb into ppm here. Only the two units that
    // are converted need their own text; the others read the same either way.
    switch (unit) {
    case LogUnit::Ppb:
        return QStringLiteral("ppb");
    case LogUnit::UgPerM3:
        return QStringLiteral("µg/m³");
    default:
        return unitSymbol(unit);
    }
}

// Builds the description from static functions that only read the LogReadings. The functions named
// for a note return an empty string when they have nothing to say, and text() drops those before
// joining the rest.
class ReadAs {
    Q_DECLARE_TR_FUNCTIONS(ReadAsText)
public:
    static QString text(const LogReadings &readings);

private:
    static QString dateField(const LogReadings &readings);
    static QString valueField(const LogReadings &readings);
    static QString fields(const LogReadings &readings);
    static QString notUnderstood(const LogReadings &readings);
    static QString dateOrderNote(const LogReadings &readings);
    static QString unitNote(const LogReadings &readings);
    static QString thousandsNote(const LogReadings &readings);
    static QString clockNote(const LogReadings &readings);
    static QString stepsBackNote(const LogReadings &readings);
    static QString intervalsNote(const LogReadings &readings);
    static QString readingsCount(qsizetype count);
    static QString linesCount(qsizetype count);
};

QString ReadAs::readingsCount(qsizetype count) {
    return count == 1 ? tr("1 reading") : tr("%1 readings").arg(count);
}

QString ReadAs::linesCount(qsizetype count) {
    return count == 1 ? tr("1 line") : tr("%1 lines").arg(count);
}

QString ReadAs::dateField(const LogReadings &readings) {
    // A named month or a leading year already shows which number is the day, so the decided date
    // order is mentioned only when neither is there.
    if (readings.layout.monthNamed)
        return tr("date (month by name)");
    if (readings.layout.yearFirst)
        return tr("date (year first)");
    return readings.dateOrder.order == DateOrder::DayFirst ? tr("date (day first)")
                                                           : tr("date (month first)");
}

QString ReadAs::valueField(const LogReadings &readings) {
    QString value = tr("value");
    if (readings.decimalMark == DecimalMark::Comma)
        value = tr("value with a decimal comma");
    else if (readings.decimalMark == DecimalMark::Point)
        value = tr("value with a decimal point");
    // Without a stated unit the value is described by its decimal mark alone, rather than with a
    // unit the log never gave.
    if (!readings.unitStated)
        return value;
    // An unknown unit is quoted by the log's own name for it. Both arguments go into one arg call,
    // so a "%1" inside that name is not taken for a placeholder.
    if (readings.unit == LogUnit::Unknown)
        return tr("%1 in '%2'").arg(value, readings.unitName);
    return tr("%1 in %2").arg(value, writtenUnit(readings.unit));
}

QString ReadAs::fields(const LogReadings &readings) {
    const ReadingLayout &layout = readings.layout;
    QStringList fields;
    // ID columns win over whatever the leading words were found to be, so at most one of these
    // three descriptions opens the list.
    if (layout.idColumns)
        fields << tr("instrument and user IDs");
    else if (layout.leading == LeadingWords::RecordNumber)
        fields << tr("record number");
    else if (layout.leading == LeadingWords::Other)
        fields << tr("words");
    const QString time = layout.twelveHour ? tr("time (AM/PM)") : tr("time");
    // The date and time stay together in this order; only the value changes sides.
    if (layout.valueFirst)
        fields << valueField(readings) << dateField(readings) << time;
    else
        fields << dateField(readings) << time << valueField(readings);
    if (layout.flags)
        fields << tr("flags");
    return fields.join(QStringLiteral(", "));
}

QString ReadAs::notUnderstood(const LogReadings &readings) {
    QStringList lines;
    // The line number is made a string so that both arguments fit the arg call that replaces all
    // placeholders at once. Text from the log may hold "%1" or "%2", which a second call would
    // fill in.
    for (const LineExcerpt &line : readings.excerpts)
        lines << tr("line %1 '%2'").arg(QString::number(line.lineNumber), line.text);
    // The excerpts may be fewer than the lines counted: with 12 lines not understood and 5
    // excerpts, the five are followed by "…".
    if (readings.notUnderstoodCount > readings.excerpts.size())
        lines << QStringLiteral("…");
    return tr("%1 not understood: %2")
        .arg(linesCount(readings.notUnderstoodCount), lines.join(QStringLiteral(", ")));
}

QString ReadAs::dateOrderNote(const LogReadings &readings) {
    switch (readings.dateOrder.reason) {
    case DateOrderReason::DecimalComma:
        return tr("No date tells whether the day or the month comes first: they were read day "
                  "first, as the meter writes dates with a decimal comma.");
    case DateOrderReason::Assumed:
        return tr("No date tells whether the day or the month comes first: they were read month "
                  "first.");
    // Any other reason needs no note: text() drops the empty string.
    default:
        return {};
    }
}

QString ReadAs::unitNote(const LogReadings &readings) {
    QStringList notes;
    // shownUnit gives mg/m³ for both µg/m³ and mg/m³, so the written unit named here is the same
    // whichever of the pair `unit` holds. The count goes in last, as %3.
    if (readings.unitConverted > 0)
        notes << tr("Values in %1 were divided by 1000 into %2: %3.")
                     .arg(shownUnit(readings.unit) == LogUnit::MgPerM3 ? QStringLiteral("µg/m³")
                                                                       : QStringLiteral("ppb"),
                          unitSymbol(readings.unit))
                     .arg(readings.unitConverted);
    if (readings.unit == LogUnit::Unknown)
        notes << tr("The unit '%1' is not one this program knows: the figures are in the log's "
                    "units.")
                     .arg(readings.unitName);
    if (readings.otherUnit > 0)
        notes << tr("Lines not understood for another unit: %1.").arg(readings.otherUnit);
    return notes.join(u' ');
}

QString ReadAs::thousandsNote(const LogReadings &readings) {
    // The examples show how one figure is read under each separator; any other value of
    // `thousands` gives no note.
    switch (readings.thousands) {
    case ',':
        return tr("Thousands are separated by commas (\"1,100\" is 1100).");
    case '.':
        return tr("Thousands are separated by points (\"1.100\" is 1100).");
    case '\'':
        return tr("Thousands are separated by apostrophes (\"1'100\" is 1100).");
    case ' ':
        return tr("Thousands are separated by blanks (\"1 100\" is 1100).");
    default:
        return {};
    }
}

// "UTC+02:00"
QString utcOffset(int seconds) {
    // The sign is taken off before dividing, so that hours and minutes both come out positive:
    // -12600 s is 210 min, giving "UTC-03:30". Seconds short of a whole minute are dropped.
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(QChar(seconds < 0 ? u'-' : u'+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString ReadAs::clockNote(const LogReadings &readings) {
    // Tests whether an offset is there, not whether it is zero: a clock at UTC+00:00 still gets
    // its note.
    if (!readings.clockOffsetSeconds)
        return {};
    const QString clock = utcOffset(*readings.clockOffsetSeconds);
    QString note = readings.clockFromUtc
                       ? tr("Times were written in UTC: they were placed on the meter's clock "
                            "at %1, this PC's offset then.")
                             .arg(clock)
                       : tr("Times were written with their offset from UTC: they were placed on "
                            "the meter's clock at %1, the first one's offset.")
                             .arg(clock);
    if (readings.clockShifted > 0)
        note += tr(" Readings moved to that clock: %1.").arg(readings.clockShifted);
    return note;
}

QString ReadAs::stepsBackNote(const LogReadings &readings) {
    if (readings.stepsBack.isEmpty())
        return {};
    QStringList places;
    for (const ClockStepBack &step : readings.stepsBack) {
        // A step of 0 s is a repeated time and gets its own wording, as "0 s before" would read as
        // a step back.
        places << (step.seconds == 0
                       ? tr("line %1 has the time of line %2").arg(step.line).arg(step.previousLine)
                       : tr("line %1 is %2 s before line %3")
                             .arg(step.line)
                             .arg(step.seconds)
                             .arg(step.previousLine));
    }
    // The two counts together cover both kinds of step. With 7 repeated times and 3 steps back but
    // 5 places listed, 10 > 5 adds the "…".
    if (readings.sameTimes + readings.backwardSteps > readings.stepsBack.size())
        places << QStringLiteral("…");
    // Each kind is counted apart because its effect differs: a repeated time leaves the earlier
    // reading standing for no time, a step back breaks the log.
    QStringList counted;
    if (readings.sameTimes > 0)
        counted << tr("%1 at the time of the reading before: that one stands for no time")
                       .arg(readings.sameTimes);
    if (readings.backwardSteps > 0)
        counted << tr("%1 back in time: the log breaks there").arg(readings.backwardSteps);
    return tr("Times not after the one before: %1 (%2).")
        .arg(places.join(QStringLiteral(", ")), counted.join(QStringLiteral("; ")));
}

// "30 s", "5 min".
QString intervalText(qint64 seconds) {
    // Whole minutes are given as minutes, anything else in seconds: 300 gives "5 min", 90 gives
    // "90 s". Calling the class's tr keeps these texts in the same translation context as the
    // rest.
    return seconds % 60 == 0 ? ReadAs::tr("%1 min").arg(seconds / 60)
                             : ReadAs::tr("%1 s").arg(seconds);
}

QString ReadAs::intervalsNote(const LogReadings &readings) {
    // One interval the summary gives; here only where it changes.
    if (readings.intervals.size() < 2)
        return {};
    QStringList runs;
    // The first run is listed too, so the note reads as a sequence: "1 min from" one time, "30 s
    // from" a later one. `run.first` is an index into `records`, so the runs must have been found
    // on this same list.
    for (const IntervalRun &run : readings.intervals)
        runs << tr("%1 from %2")
                    .arg(intervalText(run.seconds), readings.records[run.first].clock.toString(
                                                        QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    return tr("Log intervals: %1.").arg(runs.join(QStringLiteral(", ")));
}

QString ReadAs::text(const LogReadings &readings) {
    const qsizetype count = readings.records.size();
    // fields() can carry a unit name from the log, so its text goes in together with both counts
    // in one call.
    QString text = count == 0 ? tr("No readings in %1").arg(linesCount(readings.lineCount))
                              : tr("Read as: %1; %2 from %3")
                                    .arg(fields(readings), readingsCount(count),
                                         linesCount(readings.lineCount));
    if (readings.readingsInOtherLayouts > 0)
        text += tr(" (in other layouts: %1)").arg(readings.readingsInOtherLayouts);
    if (readings.notUnderstoodCount > 0)
        text += QStringLiteral("; ") + notUnderstood(readings);
    // The full stop waits until here because the two optional parts above continue the same
    // sentence.
    text += u'.';
    QStringList notes{text};
    // These notes tell how readings were interpreted, so they are left out when there are none.
    // The counts below are tested by themselves, as lines can be refused without a single reading
    // being found.
    if (count > 0)
        notes << dateOrderNote(readings) << thousandsNote(readings) << unitNote(readings)
              << clockNote(readings) << intervalsNote(readings) << stepsBackNote(readings);
    if (readings.overRange > 0)
        notes << tr("Over-range readings: %1.").arg(readings.overRange);
    if (readings.otherDecimalMark > 0)
        notes << tr("Lines not understood for their other decimal mark: %1.")
                     .arg(readings.otherDecimalMark);
    if (readings.belowZero > 0)
        notes << tr("Readings below zero, shown as the log has them: %1.").arg(readings.belowZero);
    // Null and empty strings compare equal, so this takes out each note that had nothing to say;
    // left in, they would put extra blanks between the sentences.
    notes.removeAll(QString());
    return notes.join(u' ');
}

} // namespace

QString readAsText(const LogReadings &readings) {
    return ReadAs::text(readings);
}
