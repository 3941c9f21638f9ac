// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_readings.h"

#include "log_walk.h"

#include <QHash>
#include <array>

namespace {

// Enough to tell one meter from several; a text may name any number.
constexpr qsizetype InstrumentsKept = 8;
// Enough to show what the lines not understood look like.
constexpr qsizetype ExcerptsKept = 3;
constexpr qsizetype ExcerptLength = 40;

// The value a line holds, as far as the line and its layout tell.
std::optional<LogNumber> lineValue(const CandidateLine &line) {
    if (line.reading.value)
        return line.reading.value;
    return line.commaShownByLayout ? line.reading.joinedValue : std::nullopt;
}

// The first pass: what the whole text says about decimal marks and dates.
class Evidence : public LogWalkSink {
public:
    explicit Evidence(QDate today) : dates(today) {}

    void candidate(const CandidateLine &line) override {
        ++candidates;
        if (const auto value = lineValue(line)) {
            points += value->mark == DecimalMark::Point;
            commas += value->mark == DecimalMark::Comma;
        }
        dates.add(line.reading.date, line.reading.time);
    }
    void notUnderstood(int, QByteArrayView) override {}
    void instrumentNamed(const QString &) override {}

    DecimalMark decimalMark() const {
        if (commas > points)
            return DecimalMark::Comma;
        return points > 0 ? DecimalMark::Point : DecimalMark::None;
    }

    DateOrderEvidence dates;
    qsizetype candidates = 0;
    qsizetype points = 0;
    qsizetype commas = 0;
};

int layoutIndex(const ReadingLayout &layout) {
    return int(layout.leading) * 32 + layout.idColumns * 16 + layout.yearFirst * 8 +
           layout.twelveHour * 4 + layout.unit * 2 + layout.flags;
}

constexpr int LayoutCount = 3 * 32;

ReadingLayout layoutOf(const CandidateLine &line) {
    const LogLineReading &reading = line.reading;
    return {reading.leading,        line.idColumns != nullptr,
            reading.date.yearFirst, reading.time.twelveHour,
            reading.unit,           reading.flags};
}

QString excerpt(QByteArrayView text) {
    QString shown = QString::fromLatin1(text.first(std::min(text.size(), ExcerptLength)));
    for (QChar &c : shown) {
        if (c == u'\t')
            c = u' ';
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QChar::ReplacementCharacter;
    }
    return text.size() > ExcerptLength ? shown + u'…' : shown;
}

// The second pass: the readings, as the first pass decided.
class Builder : public LogWalkSink {
public:
    Builder(LogReadings &into, const Evidence &evidence, QDate today)
        : m_into(into), m_thisYear(today.year()), m_mark(evidence.decimalMark()),
          m_order(evidence.dates.finding(m_mark)) {
        m_into.records.reserve(evidence.candidates);
        m_into.decimalMark = m_mark;
        m_into.dateOrder = m_order;
    }

    void candidate(const CandidateLine &line) override {
        const auto value = lineValue(line);
        const QDate date = calendarDate(line.reading.date, m_order.order, m_thisYear);
        if (!value || !value->plausible || !date.isValid()) {
            notUnderstood(line.lineNumber, line.text);
            return;
        }
        if (value->mark != DecimalMark::None && value->mark != m_mark) {
            ++m_into.otherDecimalMark;
            notUnderstood(line.lineNumber, line.text);
            return;
        }
        LogReading reading{line.instrumentId, line.userId,
                           QDateTime(date, line.reading.time.time, Qt::UTC), value->value};
        if (line.idColumns && !readIdColumns(line, reading)) {
            notUnderstood(line.lineNumber, line.text);
            return;
        }
        m_into.belowZero += reading.ppm < 0;
        ++m_layouts[layoutIndex(layoutOf(line))];
        m_into.records.append(std::move(reading));
    }

    void notUnderstood(int lineNumber, QByteArrayView text) override {
        QList<LineRun> &runs = m_into.notUnderstood;
        if (!runs.isEmpty() && runs.last().last >= lineNumber)
            return; // another piece of the same line
        if (m_into.excerpts.size() < ExcerptsKept)
            m_into.excerpts.append({lineNumber, excerpt(text.trimmed())});
        ++m_into.notUnderstoodCount;
        if (!runs.isEmpty() && runs.last().last + 1 == lineNumber)
            runs.last().last = lineNumber;
        else
            runs.append({lineNumber, lineNumber});
    }

    void instrumentNamed(const QString &id) override {
        QStringList &named = m_into.instrumentsNamed;
        if (!id.isEmpty() && named.size() < InstrumentsKept && !named.contains(id))
            named.append(id);
    }

    void finish() {
        const auto most = std::max_element(m_layouts.begin(), m_layouts.end());
        const int index = int(most - m_layouts.begin());
        m_into.layout = {LeadingWords(index / 32), bool(index & 16), bool(index & 8),
                         bool(index & 4),          bool(index & 2),  bool(index & 1)};
        m_into.readingsInOtherLayouts = m_into.records.size() - *most;
    }

private:
    // The IDs from the line's own columns; false when one is no identifier.
    bool readIdColumns(const CandidateLine &line, LogReading &reading) {
        const QByteArray instrument =
            columnField(line.text, *line.idColumns, line.idColumns->instrumentId);
        const QByteArray user = columnField(line.text, *line.idColumns, line.idColumns->userId);
        if (instrument.size() > LongestId || user.size() > LongestId)
            return false;
        // Most lines repeat the line before: they share its text.
        if (instrument != m_lastInstrument) {
            m_lastInstrument = instrument;
            m_instrumentId = QString::fromLatin1(instrument);
            instrumentNamed(m_instrumentId);
        }
        if (user != m_lastUser) {
            m_lastUser = user;
            m_userId = QString::fromLatin1(user);
        }
        reading.instrumentId = m_instrumentId;
        reading.userId = m_userId;
        return true;
    }

    LogReadings &m_into;
    int m_thisYear;
    DecimalMark m_mark;
    DateOrderFinding m_order;
    std::array<qsizetype, LayoutCount> m_layouts{};
    QByteArray m_lastInstrument, m_lastUser;
    QString m_instrumentId, m_userId;
};

qint64 mostCommonStep(const QList<LogReading> &records) {
    QHash<qint64, qsizetype> steps;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const qint64 step = records[i - 1].clock.secsTo(records[i].clock);
        if (step > 0)
            ++steps[step];
    }
    qint64 best = 0;
    qsizetype bestCount = 0;
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

} // namespace

LogReadings parseLogReadings(QByteArrayView text, QDate today) {
    Evidence evidence(today);
    walkLog(text, evidence);
    LogReadings result;
    Builder builder(result, evidence, today);
    result.lineCount = walkLog(text, builder);
    builder.finish();
    result.logIntervalSeconds = mostCommonStep(result.records);
    return result;
}

QString loggedInstrument(const LogReadings &readings) {
    return readings.instrumentsNamed.size() == 1 ? readings.instrumentsNamed.first() : QString();
}
