// SPDX-License-Identifier: GPL-3.0-or-later
#include "exposure_text.h"

#include "shown_number.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

namespace {

class ExposureText {
    Q_DECLARE_TR_FUNCTIONS(ExposureText)
public:
    static TextRows identity(const QList<LogReading> &records);
    static TextRows exposure(const ExposureSummary &summary, const ExposureLimits &limits);

private:
    static QString distinct(const QList<LogReading> &records, QString LogReading::*field);
    static QString stelText(const StelFigure &stel, qint64 logInterval);
    static TextRows dayRows(const QList<DayExposure> &days);
    static QString origin(const AlarmLevelsOrigin &from);
    static QString ppmText(double ppm);
    static QString averageText(double ppm);
};

QString clockText(const QDateTime &clock) {
    return clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString ExposureText::ppmText(double ppm) {
    return tr("%1 ppm").arg(shownDecimal(ppm, 1));
}

// Averages are worked out, not read: one more decimal.
QString ExposureText::averageText(double ppm) {
    return tr("%1 ppm").arg(shownDecimal(ppm, 2));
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
    return seconds % 60 == 0 && seconds > 0 ? QStringLiteral("%1 min").arg(seconds / 60)
                                            : QStringLiteral("%1 s").arg(seconds);
}

// Named one by one; the rest are counted, so a report keeps to its pages.
constexpr qsizetype ValuesNamed = 5;
constexpr qsizetype DaysNamed = 10;
constexpr qsizetype LongestIdShown = 32;

QString elided(const QString &id) {
    return id.size() > LongestIdShown ? id.first(LongestIdShown) + u'…' : id;
}

// The distinct values in order of appearance.
QString ExposureText::distinct(const QList<LogReading> &records, QString LogReading::*field) {
    QStringList values;
    QSet<QString> seen;
    const QChar *last = nullptr;
    for (const LogReading &record : records) {
        const QString &value = record.*field;
        // Readings under one header line share its ID: hashing a long one
        // for each of them would take minutes.
        if (value.constData() == last)
            continue;
        last = value.constData();
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            values.append(elided(value));
        }
    }
    if (values.isEmpty())
        return tr("not in the log");
    QString text = values.first(std::min(values.size(), ValuesNamed)).join(QStringLiteral(", "));
    if (values.size() > ValuesNamed)
        text += tr(" and %1 more").arg(values.size() - ValuesNamed);
    return text;
}

QString ExposureText::stelText(const StelFigure &stel, qint64 logInterval) {
    switch (stel.missing) {
    case StelFigure::Missing::IntervalTooLong:
        return tr("not available from this log: its readings are %1 apart, more than 15 minutes")
            .arg(interval(logInterval));
    case StelFigure::Missing::NoQuarterHourLogged:
        return tr("not available from this log: no 15 minutes of it were logged without a break");
    case StelFigure::Missing::None:
        break;
    }
    QString text =
        tr("%1, %2 to %3").arg(averageText(stel.ppm), clockText(stel.from), clockText(stel.to));
    if (stel.windowsSkipped)
        text += tr(" (15 minutes that reach into unlogged time were not used)");
    return text;
}

TextRows ExposureText::dayRows(const QList<DayExposure> &days) {
    TextRows rows;
    for (const DayExposure &day : days.first(std::min(days.size(), DaysNamed)))
        rows.append({tr("8-h TWA, %1").arg(day.day.toString(Qt::ISODate)),
                     tr("%1 (%2 logged; average over logged time %3)")
                         .arg(averageText(day.twaPpm), duration(day.loggedSeconds),
                              averageText(day.loggedAveragePpm))});
    if (days.size() > DaysNamed) {
        const auto highest = std::max_element(
            days.begin() + DaysNamed, days.end(),
            [](const DayExposure &a, const DayExposure &b) { return a.twaPpm < b.twaPpm; });
        rows.append({tr("8-h TWA, other days"),
                     tr("%1 more days; the highest %2 on %3")
                         .arg(QString::number(days.size() - DaysNamed),
                              averageText(highest->twaPpm), highest->day.toString(Qt::ISODate))});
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
    if (!records.isEmpty())
        rows.append({tr("Period"),
                     tr("%1 to %2")
                         .arg(clockText(records.first().clock), clockText(records.last().clock))});
    return rows;
}

TextRows ExposureText::exposure(const ExposureSummary &summary, const ExposureLimits &limits) {
    if (!summary.hasReadings)
        return {{tr("Exposure"), tr("no readings")}};
    TextRows rows{
        {tr("Peak"), tr("%1 at %2").arg(ppmText(summary.peakPpm), clockText(summary.peakAt))},
        {tr("STEL (15 min)"), stelText(summary.stel, limits.logIntervalSeconds)}};
    rows += dayRows(summary.days);
    rows += TextRows{
        {tr("Average over logged time"), averageText(summary.loggedAveragePpm)},
        {tr("At or above peak alarm (%1)").arg(ppmText(limits.peakAlarm)),
         duration(summary.secondsAtPeakAlarm)},
        {tr("At or above STEL alarm (%1)").arg(ppmText(limits.stelAlarm)),
         duration(summary.secondsAtStelAlarm)},
        {tr("Alarm levels"), origin(limits.alarmLevelsFrom)},
        {tr("Log interval"), limits.logIntervalSeconds > 0
                                 ? tr("%1 (the most common step between readings)")
                                       .arg(interval(limits.logIntervalSeconds))
                                 : tr("not known: no two readings at different times")},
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

QString htmlRows(const TextRows &rows) {
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='3'>");
    for (const auto &[caption, value] : rows)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(caption.toHtmlEscaped(), value.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}
