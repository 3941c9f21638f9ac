// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_as_text.h"

#include <QCoreApplication>

namespace {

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
    return readings.layout.unit ? tr("%1 in ppm").arg(value) : value;
}

QString ReadAs::fields(const LogReadings &readings) {
    const ReadingLayout &layout = readings.layout;
    QStringList fields;
    if (layout.idColumns)
        fields << tr("instrument and user IDs");
    else if (layout.leading == LeadingWords::RecordNumber)
        fields << tr("record number");
    else if (layout.leading == LeadingWords::Other)
        fields << tr("words");
    fields << dateField(readings) << (layout.twelveHour ? tr("time (AM/PM)") : tr("time"))
           << valueField(readings);
    if (layout.flags)
        fields << tr("flags");
    return fields.join(QStringLiteral(", "));
}

QString ReadAs::notUnderstood(const LogReadings &readings) {
    QStringList lines;
    for (const LineExcerpt &line : readings.excerpts)
        lines << tr("line %1 '%2'").arg(QString::number(line.lineNumber), line.text);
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
    default:
        return {};
    }
}

QString ReadAs::text(const LogReadings &readings) {
    const qsizetype count = readings.records.size();
    QString text = count == 0 ? tr("No readings in %1").arg(linesCount(readings.lineCount))
                              : tr("Read as: %1; %2 from %3")
                                    .arg(fields(readings), readingsCount(count),
                                         linesCount(readings.lineCount));
    if (readings.readingsInOtherLayouts > 0)
        text += tr(" (in other layouts: %1)").arg(readings.readingsInOtherLayouts);
    if (readings.notUnderstoodCount > 0)
        text += QStringLiteral("; ") + notUnderstood(readings);
    text += u'.';
    QStringList notes{text};
    if (count > 0)
        notes << dateOrderNote(readings);
    if (readings.otherDecimalMark > 0)
        notes << tr("Lines not understood for their other decimal mark: %1.")
                     .arg(readings.otherDecimalMark);
    if (readings.belowZero > 0)
        notes << tr("Readings below zero, shown as the log has them: %1.").arg(readings.belowZero);
    notes.removeAll(QString());
    return notes.join(u' ');
}

} // namespace

QString readAsText(const LogReadings &readings) {
    return ReadAs::text(readings);
}
