// SPDX-License-Identifier: GPL-3.0-or-later
#include "exposure_text.h"

#include "shown_number.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

namespace {

// Words a log's identity and its exposure summary as rows of caption and value, and turns such
// rows into an HTML table. The three functions at the end are the way in: two pass on to this
// class, which gives the strings their translation context, and the third takes finished rows. The
// figures arrive worked out; the code here chooses wording, rounding and how many entries to name,
// and picks the highest of the periods it does not list. Long lists and IDs are shortened, so the
// size of the text does not grow with the log.
class ExposureText {
    Q_DECLARE_TR_FUNCTIONS(ExposureText)
public:
    static TextRows identity(const QList<LogReading> &records);
    static TextRows exposure(const ExposureSummary &summary, const ExposureLimits &limits);

private:
    static QString distinct(const QList<LogReading> &records,
                            const QString &(LogReading::*field)() const);
    static QString stelText(const StelFigure &stel, LogUnit unit);
    static QString peakText(const ExposureSummary &summary, LogUnit unit);
    static TextRows periodRows(const QList<PeriodExposure> &periods, TwaPeriod kind, LogUnit unit);
    static QString periodCaption(const PeriodExposure &period, TwaPeriod kind);
    static TextRows alarmRows(const ExposureSummary &summary, const ExposureLimits &limits);
    static QString intervalsText(const QList<IntervalChange> &intervals);
    static QString origin(const AlarmLevelsOrigin &from);
    static QString valueText(double value, LogUnit unit);
    static QString averageText(double value, LogUnit unit, bool lowerBound = false);
};

QString clockText(const QDateTime &clock) {
    return clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString ExposureText::valueText(double value, LogUnit unit) {
    return tr("%1 %2").arg(shownDecimal(value, 1), unitSymbol(unit));
}

// Averages are worked out, not read: one more decimal.
QString ExposureText::averageText(double value, LogUnit unit, bool lowerBound) {
    const QString text = tr("%1 %2").arg(shownDecimal(value, 2), unitSymbol(unit));
    return lowerBound ? tr("at least %1").arg(text) : text;
}

// "0:30", "8:00", "0:00:45".
QString duration(qint64 seconds) {
    QString text =
        QStringLiteral("%1:%2").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
    if (seconds % 60 != 0)
        text += QStringLiteral(":%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return text;
}

// "30 s", "5 min", "90 s".
QString interval(qint64 seconds) {
    return seconds % 60 == 0 && seconds > 0 ? ExposureText::tr("%1 min").arg(seconds / 60)
                                            : ExposureText::tr("%1 s").arg(seconds);
}

// Named one by one; the rest are counted, so a report keeps to its pages.
constexpr qsizetype ValuesNamed = 5;
// Limits shifts as well as days.
constexpr qsizetype DaysNamed = 10;
constexpr qsizetype LongestIdShown = 32;

// An ID of 32 characters is shown whole; a longer one is cut to 32 and given an ellipsis.
QString elided(const QString &id) {
    return id.size() > LongestIdShown ? id.first(LongestIdShown) + u'…' : id;
}

// The distinct values in order of appearance.
QString ExposureText::distinct(const QList<LogReading> &records,
                               const QString &(LogReading::*field)() const) {
    // `seen` holds the whole values and this list the shortened ones, so IDs that differ after the
    // 32nd character still count as two.
    QStringList values;
    QSet<QString> seen;
    const ReadingIds *last = nullptr;
    // `field` picks which ID is read. Comparing the pointer merely saves work: equal IDs held in
    // different objects are still caught by `seen`.
    for (const LogReading &record : records) {
        // Readings that share their IDs are looked at once: hashing a long
        // one for each of them would take minutes.
        if (record.ids() == last)
            continue;
        last = record.ids();
        const QString &value = (record.*field)();
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            values.append(elided(value));
        }
    }
    if (values.isEmpty())
        return tr("not in the log");
    // first() must not be asked for more than the list holds, hence the smaller of the two. Seven
    // IDs give five names "and 2 more".
    QString text = values.first(std::min(values.size(), ValuesNamed)).join(QStringLiteral(", "));
    if (values.size() > ValuesNamed)
        text += tr(" and %1 more").arg(values.size() - ValuesNamed);
    return text;
}

// The two missing cases return before the figure is used, since its value and times are not set
// then.
QString ExposureText::stelText(const StelFigure &stel, LogUnit unit) {
    switch (stel.missing) {
    case StelFigure::Missing::IntervalTooLong:
        return tr("not available from this log: its readings are %1 apart, more than 15 minutes")
            .arg(interval(stel.intervalSeconds));
    case StelFigure::Missing::NoQuarterHourLogged:
        return tr("not available from this log: no 15 minutes of it were logged without a break");
    case StelFigure::Missing::None:
        break;
    }
    QString text = tr("%1, %2 to %3")
                       .arg(averageText(stel.ppm, unit, stel.lowerBound), clockText(stel.from),
                            clockText(stel.to));
    if (stel.windowsSkipped)
        text += tr(" (15 minutes that reach into unlogged time were not used)");
    return text;
}

// An over-range peak gets no number: the value it counts as is the highest reading in range, not
// what was measured. The "Over range" row gives that value.
QString ExposureText::peakText(const ExposureSummary &summary, LogUnit unit) {
    if (summary.peakOverRange)
        return tr("over range at %1").arg(clockText(summary.peakAt));
    return tr("%1 at %2").arg(valueText(summary.peakPpm, unit), clockText(summary.peakAt));
}

// A shift that ends on the day it began shows just the time of its end; one that crosses midnight
// repeats the date, so that 22:00 to 06:00 is not misread.
QString ExposureText::periodCaption(const PeriodExposure &period, TwaPeriod kind) {
    if (kind == TwaPeriod::CalendarDay)
        return tr("8-h TWA, %1").arg(period.day.toString(Qt::ISODate));
    return tr("8-h TWA, shift %1 to %2")
        .arg(period.from.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
             period.to.toString(period.to.date() == period.from.date()
                                    ? QStringLiteral("HH:mm")
                                    : QStringLiteral("yyyy-MM-dd HH:mm")));
}

TextRows ExposureText::periodRows(const QList<PeriodExposure> &periods, TwaPeriod kind,
                                  LogUnit unit) {
    TextRows rows;
    for (const PeriodExposure &period : periods.first(std::min(periods.size(), DaysNamed)))
        rows.append({periodCaption(period, kind),
                     tr("%1 (%2 logged; average over logged time %3)")
                         .arg(averageText(period.twaPpm, unit, period.lowerBound),
                              duration(period.loggedSeconds),
                              averageText(period.loggedAveragePpm, unit, period.lowerBound))});
    // The periods beyond the first ten share one row, which names the highest of them so that a
    // high TWA is not lost from view. Thirteen days give ten rows and "3 more days". The condition
    // also ensures there is an element to point to.
    if (periods.size() > DaysNamed) {
        const auto highest = std::max_element(
            periods.begin() + DaysNamed, periods.end(),
            [](const PeriodExposure &a, const PeriodExposure &b) { return a.twaPpm < b.twaPpm; });
        const QString more = kind == TwaPeriod::Shift ? tr("%1 more shifts; the highest %2 on %3")
                                                      : tr("%1 more days; the highest %2 on %3");
        // All three places are filled in one call, so text put in for one is not searched for the
        // markers of the others. For a shift, the date is the day it began.
        rows.append(
            {kind == TwaPeriod::Shift ? tr("8-h TWA, other shifts") : tr("8-h TWA, other days"),
             more.arg(QString::number(periods.size() - DaysNamed),
                      averageText(highest->twaPpm, unit, highest->lowerBound),
                      highest->day.toString(Qt::ISODate))});
    }
    return rows;
}

QString ExposureText::origin(const AlarmLevelsOrigin &from) {
    if (!from.fromMeter())
        return tr("from the loaded settings, not from the meter");
    return tr("from the settings read from %1 at %2")
        .arg(elided(from.instrumentId), from.readAt.toString(QStringLiteral("HH:mm")));
}

TextRows ExposureText::identity(const QList<LogReading> &records) {
    TextRows rows{{tr("Instrument"), distinct(records, &LogReading::instrumentId)},
                  {tr("User"), distinct(records, &LogReading::userId)},
                  {tr("Readings"), QString::number(records.size())}};
    // The first and last readings in log order, not the earliest and latest: they differ where the
    // clock went back. The end is when the last reading was taken, without the time it stands for.
    if (!records.isEmpty())
        rows.append({tr("Period"),
                     tr("%1 to %2")
                         .arg(clockText(records.first().clock), clockText(records.last().clock))});
    return rows;
}

// The levels are captioned in ppm whatever unit the readings have. When they were not compared,
// the counted times are 0, and showing them would read as no time at alarm level; the reason is
// given instead.
TextRows ExposureText::alarmRows(const ExposureSummary &summary, const ExposureLimits &limits) {
    const QString peak =
        tr("At or above peak alarm (%1)").arg(valueText(limits.peakAlarm, LogUnit::Ppm));
    const QString stel =
        tr("At or above STEL alarm (%1)").arg(valueText(limits.stelAlarm, LogUnit::Ppm));
    if (!limits.alarmsApply()) {
        const QString why = tr("not compared: the readings are in %1, the alarm levels in ppm")
                                .arg(unitSymbol(limits.unit));
        return {{peak, why}, {stel, why}};
    }
    return {{peak, duration(summary.secondsAtPeakAlarm)},
            {stel, duration(summary.secondsAtStelAlarm)}};
}

// "1 min", "1 min; 5 min from 2027-03-01 08:00:00".
QString ExposureText::intervalsText(const QList<IntervalChange> &intervals) {
    // An interval of 0 here means that none was found. The empty check must come first, and it
    // also lets the code below drop the first entry.
    if (intervals.isEmpty() || intervals.first().seconds == 0)
        return tr("not known: no two readings at different times");
    QStringList runs{interval(intervals.first().seconds)};
    // The first interval stands without a time, as it holds from the start, and up to five changes
    // follow. Eight entries make seven changes: five are named, and "2 more changes" ends the
    // text.
    for (const IntervalChange &change :
         intervals.sliced(1).first(std::min<qsizetype>(intervals.size() - 1, ValuesNamed)))
        runs << tr("%1 from %2").arg(interval(change.seconds), clockText(change.from));
    if (intervals.size() - 1 > ValuesNamed)
        runs << tr("%1 more changes").arg(intervals.size() - 1 - ValuesNamed);
    return runs.join(QStringLiteral("; "));
}

// The order of the rows here is the order the reader sees. A summary without readings gets one
// row, because its other fields hold just their defaults.
TextRows ExposureText::exposure(const ExposureSummary &summary, const ExposureLimits &limits) {
    if (!summary.hasReadings)
        return {{tr("Exposure"), tr("no readings")}};
    const LogUnit unit = limits.unit;
    TextRows rows{{tr("Peak"), peakText(summary, unit)},
                  {tr("STEL (15 min)"), stelText(summary.stel, unit)}};
    rows += periodRows(summary.days, limits.period, unit);
    rows.append({tr("Average over logged time"),
                 averageText(summary.loggedAveragePpm, unit, summary.averageLowerBound)});
    // Both are tested because an over-range reading may stand for no time; it is still the peak,
    // and the value it counted as still needs telling.
    if (summary.secondsOverRange > 0 || summary.peakOverRange)
        rows.append({tr("Over range"), tr("%1, counted as %2")
                                           .arg(duration(summary.secondsOverRange),
                                                valueText(summary.overRangeCountedAs, unit))});
    rows += alarmRows(summary, limits);
    rows += TextRows{
        {tr("Alarm levels"), origin(limits.alarmLevelsFrom)},
        {tr("Log interval"), intervalsText(summary.intervals)},
        {tr("Logged time"),
         tr("%1, gaps: %2").arg(duration(summary.loggedSeconds)).arg(summary.gaps)},
    };
    return rows;
}

} // namespace

TextRows readingsIdentity(const QList<LogReading> &records) {
    return ExposureText::identity(records);
}

TextRows exposureRows(const ExposureSummary &summary, const ExposureLimits &limits) {
    return ExposureText::exposure(summary, limits);
}

// IDs come from the log and may hold characters such as < or &, so both texts are escaped. They
// are put in by one call, which leaves a "%2" inside a caption as it is.
QString htmlRows(const TextRows &rows) {
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='3'>");
    for (const auto &[caption, value] : rows)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(caption.toHtmlEscaped(), value.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}
