// SPDX-License-Identifier: GPL-3.0-or-later
#include "exposure_text.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

namespace {

QString clockText(const QDateTime &clock) {
    return clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString ppmText(double ppm) {
    return QString::number(ppm, 'f', 1) + QStringLiteral(" ppm");
}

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
        return QCoreApplication::translate("ExposureText", "not in the log");
    QString text = values.first(std::min(values.size(), ValuesNamed)).join(QStringLiteral(", "));
    if (values.size() > ValuesNamed)
        text += QCoreApplication::translate("ExposureText", " and %1 more")
                    .arg(values.size() - ValuesNamed);
    return text;
}

QString windowText(const WindowAverage &average, qint64 loggedSeconds, const QString &window) {
    QString text = QCoreApplication::translate("ExposureText", "%1, %2 to %3")
                       .arg(ppmText(average.ppm), clockText(average.from), clockText(average.to));
    if (!average.complete)
        text += QCoreApplication::translate("ExposureText",
                                            " (only %1 logged; %2 if the rest of the %3 had none)")
                    .arg(duration(loggedSeconds), ppmText(average.ppmOverWindow), window);
    return text;
}

} // namespace

TextRows readingsIdentity(const QList<LogReading> &records) {
    TextRows rows{
        {QCoreApplication::translate("ExposureText", "Instrument"),
         distinct(records, &LogReading::instrumentId)},
        {QCoreApplication::translate("ExposureText", "User"),
         distinct(records, &LogReading::userId)},
        {QCoreApplication::translate("ExposureText", "Readings"), QString::number(records.size())}};
    if (!records.isEmpty())
        rows.append({QCoreApplication::translate("ExposureText", "Period"),
                     QCoreApplication::translate("ExposureText", "%1 to %2")
                         .arg(clockText(records.first().clock), clockText(records.last().clock))});
    return rows;
}

TextRows exposureRows(const ExposureSummary &summary, const ExposureLimits &limits) {
    if (!summary.hasReadings)
        return {{QCoreApplication::translate("ExposureText", "Exposure"),
                 QCoreApplication::translate("ExposureText", "no readings")}};
    return {
        {QCoreApplication::translate("ExposureText", "Peak"),
         QCoreApplication::translate("ExposureText", "%1 at %2")
             .arg(ppmText(summary.peakPpm), clockText(summary.peakAt))},
        {QCoreApplication::translate("ExposureText", "STEL (15 min)"),
         windowText(summary.stel, summary.loggedSeconds,
                    QCoreApplication::translate("ExposureText", "15 min"))},
        {QCoreApplication::translate("ExposureText", "TWA (8 h)"),
         windowText(summary.twa, summary.loggedSeconds,
                    QCoreApplication::translate("ExposureText", "8 h"))},
        {QCoreApplication::translate("ExposureText", "At or above peak alarm (%1)")
             .arg(ppmText(limits.peakAlarm)),
         duration(summary.secondsAtPeakAlarm)},
        {QCoreApplication::translate("ExposureText", "At or above STEL alarm (%1)")
             .arg(ppmText(limits.stelAlarm)),
         duration(summary.secondsAtStelAlarm)},
        {QCoreApplication::translate("ExposureText", "Logged time"),
         QCoreApplication::translate("ExposureText", "%1, gaps: %2")
             .arg(duration(summary.loggedSeconds))
             .arg(summary.gaps)},
    };
}

QString htmlRows(const TextRows &rows) {
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='3'>");
    for (const auto &[caption, value] : rows)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(caption.toHtmlEscaped(), value.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}
