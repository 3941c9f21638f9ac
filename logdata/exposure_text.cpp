/*
 * Turns readings and their exposure summary into rows of caption and value, and such rows into an
 * HTML table. The rows hold plain text; escaping is left to htmlRows, the last step. The small
 * helpers give both kinds of rows the same form of clock times, and the exposure rows one form of
 * ppm values and durations.
 */
#include "exposure_text.h"

#include <QSet>
#include <QStringList>

namespace {

QString clockText(const QDateTime &clock) {
    return clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString ppmText(double ppm) {
    return QString::number(ppm, 'f', 1) + QStringLiteral(" ppm");
}

// Hours run on past a day and are not padded: 90061 seconds give 25:01:01.
QString duration(qint64 seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Named one by one; the rest are counted, so a report keeps to its pages.
constexpr qsizetype ValuesNamed = 5;

// The distinct values in order of appearance.
QString distinct(const QList<LogReading> &records, QString LogReading::*field) {
    // The list keeps the order of appearance, the set makes the check for repeats quick on a long
    // log.
    QStringList values;
    QSet<QString> seen;
    for (const LogReading &record : records) {
        const QString &value = record.*field;
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            values.append(value);
        }
    }
    if (values.isEmpty())
        return QStringLiteral("not in the log");
    // Seven distinct values give the first five and "and 2 more".
    QString text = values.first(std::min(values.size(), ValuesNamed)).join(QStringLiteral(", "));
    if (values.size() > ValuesNamed)
        text += QStringLiteral(" and %1 more").arg(values.size() - ValuesNamed);
    return text;
}

QString windowText(const WindowAverage &average, qint64 loggedSeconds, const QString &window) {
    QString text = ppmText(average.ppm) + QStringLiteral(", ") + clockText(average.from) +
                   QStringLiteral(" to ") + clockText(average.to);
    // A window that is not full gets two averages: first the one over what was logged, then the
    // one that counts the unlogged rest of the window as zero.
    if (!average.complete)
        text += QStringLiteral(" (only %1 logged; %2 if the rest of the %3 had none)")
                    .arg(duration(loggedSeconds), ppmText(average.ppmOverWindow), window);
    return text;
}

} // namespace

TextRows readingsIdentity(const QList<LogReading> &records) {
    TextRows rows{{QStringLiteral("Instrument"), distinct(records, &LogReading::instrumentId)},
                  {QStringLiteral("User"), distinct(records, &LogReading::userId)},
                  {QStringLiteral("Readings"), QString::number(records.size())}};
    // first() and last() need a record, so an empty list has no Period row. The records must be in
    // time order for the two to be the ends of the period.
    if (!records.isEmpty())
        rows.append({QStringLiteral("Period"), clockText(records.first().clock) +
                                                   QStringLiteral(" to ") +
                                                   clockText(records.last().clock)});
    return rows;
}

TextRows exposureRows(const ExposureSummary &summary, const ExposureLimits &limits) {
    if (!summary.hasReadings)
        return {{QStringLiteral("Exposure"), QStringLiteral("no readings")}};
    return {
        {QStringLiteral("Peak"),
         ppmText(summary.peakPpm) + QStringLiteral(" at ") + clockText(summary.peakAt)},
        {QStringLiteral("STEL (15 min)"),
         windowText(summary.stel, summary.loggedSeconds, QStringLiteral("15 min"))},
        {QStringLiteral("TWA (8 h)"),
         windowText(summary.twa, summary.loggedSeconds, QStringLiteral("8 h"))},
        {QStringLiteral("At or above peak alarm (%1)").arg(ppmText(limits.peakAlarm)),
         duration(summary.secondsAtPeakAlarm)},
        {QStringLiteral("At or above STEL alarm (%1)").arg(ppmText(limits.stelAlarm)),
         duration(summary.secondsAtStelAlarm)},
        {QStringLiteral("Logged time"),
         QStringLiteral("%1, gaps: %2").arg(duration(summary.loggedSeconds)).arg(summary.gaps)},
    };
}

QString htmlRows(const TextRows &rows) {
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='3'>");
    // Ids come from the log and may hold "<" or "&". Both texts go into one arg() call, so a "%2"
    // inside a caption is not taken for a placeholder.
    for (const auto &[caption, value] : rows)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(caption.toHtmlEscaped(), value.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}
