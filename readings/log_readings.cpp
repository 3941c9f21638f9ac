// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_readings.h"

#include "log_walk.h"
#include "reading_intervals.h"

#include <QHash>
#include <array>

namespace {

// Enough to tell one meter from several; a text may name any number.
constexpr qsizetype InstrumentsKept = 8;
// Enough to show what the lines not understood look like.
constexpr qsizetype ExcerptsKept = 3;
// Enough to find the places where the clock stood or went back.
constexpr qsizetype StepsBackKept = 5;
constexpr qsizetype ExcerptLength = 40;

// The value a line holds, as far as the line and its layout tell.
std::optional<LogNumber> lineValue(const CandidateLine &line) {
    if (line.reading.value)
        return line.reading.value;
    return line.commaShownByLayout ? line.reading.joinedValue : std::nullopt;
}

// The unit a line's value is in: its own, else its column names'.
std::optional<LogUnit> lineUnit(const CandidateLine &line) {
    if (line.reading.unit)
        return line.reading.unit;
    return line.columns ? line.columns->unit : std::nullopt;
}

constexpr int UnitCount = int(LogUnit::Unknown) + 1;

// The first pass: what the whole text says about decimal marks, thousands
// separators, units and dates.
class Evidence : public LogWalkSink {
public:
    explicit Evidence(QDate today) : dates(today) {}

    void candidate(const CandidateLine &line) override {
        ++candidates;
        if (const auto value = lineValue(line)) {
            points += value->mark == DecimalMark::Point;
            commas += value->mark == DecimalMark::Comma;
            // A thousands separator shows the other mark is the decimal one.
            points += value->grouping == ',';
            commas += value->grouping == '.';
            if (value->grouping && !grouping)
                grouping = value->grouping;
            if (value->twoWays && !twoWays)
                twoWays = value->twoWays;
            plainWholes += !line.reading.overRange && value->mark == DecimalMark::None &&
                           !value->grouping && !value->twoWays;
        }
        if (const auto unit = lineUnit(line)) {
            ++units[int(*unit)];
            if (*unit == LogUnit::Unknown && unitName.isEmpty() && line.columns)
                unitName = QString::fromLatin1(line.columns->unitName);
        }
        dates.add(line.reading.date, line.reading.time);
    }
    void notUnderstood(int, QByteArrayView) override {}
    void instrumentNamed(const QString &) override {}

    // The decimal mark the values show beyond doubt.
    DecimalMark decimalMark() const {
        if (commas > points)
            return DecimalMark::Comma;
        return points > 0 ? DecimalMark::Point : DecimalMark::None;
    }

    // The thousands separator: the one values show beyond doubt; else a comma
    // or point followed by three digits where the decimal mark is the other
    // one, or where no value has decimals.
    char thousands() const {
        const DecimalMark mark = decimalMark();
        if (grouping)
            return grouping;
        if (!twoWays)
            return 0;
        const DecimalMark twoWaysAsMark = twoWays == '.' ? DecimalMark::Point : DecimalMark::Comma;
        if (mark != DecimalMark::None)
            return mark == twoWaysAsMark ? 0 : twoWays;
        return plainWholes > 0 ? twoWays : 0;
    }

    // The unit most lines that name one give, in the unit they are shown in.
    std::optional<LogUnit> unit() const {
        std::array<qsizetype, UnitCount> shown{};
        for (int u = 0; u < UnitCount; ++u)
            shown[int(shownUnit(LogUnit(u)))] += units[u];
        const auto most = std::max_element(shown.begin(), shown.end());
        if (*most == 0)
            return std::nullopt;
        const LogUnit family = LogUnit(most - shown.begin());
        // As written: ppb when every such line is in ppb.
        for (int u = 0; u < UnitCount; ++u) {
            if (u != int(family) && shownUnit(LogUnit(u)) == family && units[u] == *most)
                return LogUnit(u);
        }
        return family;
    }

    DateOrderEvidence dates;
    qsizetype candidates = 0;
    qsizetype points = 0;
    qsizetype commas = 0;
    qsizetype plainWholes = 0;
    char grouping = 0;
    char twoWays = 0;
    std::array<qsizetype, UnitCount> units{};
    QString unitName;
};

int layoutIndex(const ReadingLayout &layout) {
    return int(layout.leading) * 128 + layout.idColumns * 64 + layout.yearFirst * 32 +
           layout.twelveHour * 16 + layout.unit * 8 + layout.flags * 4 + layout.monthNamed * 2 +
           layout.valueFirst;
}

constexpr int LayoutCount = 3 * 128;

ReadingLayout layoutFromIndex(int index) {
    return {LeadingWords(index / 128), bool(index & 64), bool(index & 32), bool(index & 16),
            bool(index & 8),           bool(index & 4),  bool(index & 2),  bool(index & 1)};
}

ReadingLayout layoutOf(const CandidateLine &line) {
    const LogLineReading &reading = line.reading;
    return {reading.leading,         line.idColumns != nullptr, reading.date.yearFirst,
            reading.time.twelveHour, reading.unit.has_value(),  reading.flags,
            reading.date.monthNamed, reading.valueFirst};
}

// The offset from UTC the PC's zone had at `utc`.
int pcOffsetAt(const QDateTime &utc) {
    return utc.toLocalTime().offsetFromUtc();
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
          m_thousands(evidence.thousands()), m_unit(evidence.unit()),
          m_order(evidence.dates.finding(m_mark)) {
        m_into.records.reserve(evidence.candidates);
        m_into.decimalMark = m_mark;
        m_into.thousands = m_thousands;
        m_into.dateOrder = m_order;
        m_into.unit = m_unit.value_or(LogUnit::Ppm);
        m_into.unitStated = m_unit.has_value();
        m_into.unitName = evidence.unitName;
    }

    void candidate(const CandidateLine &line) override {
        const auto number = lineValue(line);
        const QDate date = dateOf(line.reading.date);
        if (!number || !number->plausible || !date.isValid()) {
            notUnderstood(line.lineNumber, line.text);
            return;
        }
        const auto value = valueOf(*number);
        if (!value) {
            ++m_into.otherDecimalMark;
            notUnderstood(line.lineNumber, line.text);
            return;
        }
        const LogUnit unit = lineUnit(line).value_or(m_into.unit);
        if (shownUnit(unit) != shownUnit(m_into.unit)) {
            ++m_into.otherUnit;
            notUnderstood(line.lineNumber, line.text);
            return;
        }
        const bool idsRead = line.idColumns ? readIdColumns(line) : headerIds(line);
        if (!idsRead) {
            notUnderstood(line.lineNumber, line.text);
            return;
        }
        LogReading reading(m_ids, onMetersClock(date, line.reading.time),
                           *value / shownUnitDivisor(unit), line.reading.overRange);
        m_into.unitConverted += shownUnit(unit) != unit;
        m_into.overRange += reading.overRange;
        m_into.belowZero += reading.ppm < 0;
        noteStepBack(reading.clock, line.lineNumber);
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
        m_into.layout = layoutFromIndex(int(most - m_layouts.begin()));
        m_into.readingsInOtherLayouts = m_into.records.size() - *most;
    }

private:
    // The value as the whole text reads its marks; none when it has the
    // other decimal mark, or a thousands separator the text does not use.
    std::optional<double> valueOf(const LogNumber &number) const {
        if (number.mark != DecimalMark::None && number.mark != m_mark)
            return std::nullopt;
        if (number.grouping && number.grouping != m_thousands)
            return std::nullopt;
        if (!number.twoWays)
            return number.value;
        if (number.twoWays == m_thousands)
            return number.groupedValue;
        const DecimalMark asMark = number.twoWays == '.' ? DecimalMark::Point : DecimalMark::Comma;
        if (m_mark != DecimalMark::None && m_mark != asMark)
            return std::nullopt;
        return number.value;
    }

    // The calendar date, worked out again only when the log's date changes.
    QDate dateOf(const LogDate &date) {
        const auto same = [](const LogDate &a, const LogDate &b) {
            return a.first == b.first && a.second == b.second && a.year == b.year &&
                   a.twoDigitYear == b.twoDigitYear && a.yearFirst == b.yearFirst &&
                   a.monthNamed == b.monthNamed;
        };
        if (!m_lastDate || !same(*m_lastDate, date)) {
            m_lastDate = date;
            m_lastCalendarDate = calendarDate(date, m_order.order, m_thisYear);
        }
        return m_lastCalendarDate;
    }

    // The time as the meter's clock read it. A time written with an offset
    // from UTC is placed on one clock for the whole log, so that its steps
    // stay true: the first such time's offset, or the PC's for UTC.
    QDateTime onMetersClock(QDate date, const LogTime &time) {
        QDateTime clock(date, time.time, Qt::UTC);
        if (!time.offsetSeconds)
            return clock;
        if (!m_into.clockOffsetSeconds) {
            m_into.clockFromUtc = time.utc;
            m_into.clockOffsetSeconds =
                time.utc ? pcOffsetAt(clock.addSecs(-*time.offsetSeconds)) : *time.offsetSeconds;
        }
        const int shift = *m_into.clockOffsetSeconds - *time.offsetSeconds;
        m_into.clockShifted += shift != 0;
        return shift != 0 ? clock.addSecs(shift) : clock;
    }

    void noteStepBack(const QDateTime &clock, int line) {
        if (m_previousLine > 0 && clock <= m_previous) {
            const qint64 back = clock.secsTo(m_previous);
            m_into.sameTimes += back == 0;
            m_into.backwardSteps += back > 0;
            if (m_into.stepsBack.size() < StepsBackKept)
                m_into.stepsBack.append({line, m_previousLine, back});
        }
        m_previous = clock;
        m_previousLine = line;
    }

    // The IDs the header lines above gave, shared with the reading before.
    bool headerIds(const CandidateLine &line) {
        const auto same = [](const QString &a, const QString &b) {
            return a.constData() == b.constData() || a == b;
        };
        if (line.instrumentId.isEmpty() && line.userId.isEmpty())
            m_ids.reset();
        else if (!m_ids || !same(m_ids->instrument, line.instrumentId) ||
                 !same(m_ids->user, line.userId))
            newIds(line.instrumentId, line.userId);
        m_idsFromColumns = false;
        return true;
    }

    // The IDs from the line's own columns; false when one is no identifier.
    bool readIdColumns(const CandidateLine &line) {
        const QByteArray instrument =
            columnField(line.text, *line.idColumns, line.idColumns->instrumentId);
        const QByteArray user = columnField(line.text, *line.idColumns, line.idColumns->userId);
        if (instrument.size() > LongestId || user.size() > LongestId)
            return false;
        // Most lines repeat the line before: they share its IDs.
        if (m_idsFromColumns && instrument == m_lastInstrument && user == m_lastUser)
            return true;
        m_idsFromColumns = true;
        m_lastInstrument = instrument;
        m_lastUser = user;
        newIds(QString::fromLatin1(instrument), QString::fromLatin1(user));
        instrumentNamed(m_ids->instrument);
        return true;
    }

    void newIds(const QString &instrument, const QString &user) {
        m_ids = new ReadingIds;
        m_ids->instrument = instrument;
        m_ids->user = user;
    }

    LogReadings &m_into;
    int m_thisYear;
    DecimalMark m_mark;
    char m_thousands;
    std::optional<LogUnit> m_unit;
    DateOrderFinding m_order;
    QDateTime m_previous;
    int m_previousLine = 0;
    std::optional<LogDate> m_lastDate;
    QDate m_lastCalendarDate;
    std::array<qsizetype, LayoutCount> m_layouts{};
    SharedReadingIds m_ids;                  // of the reading before
    QByteArray m_lastInstrument, m_lastUser; // the ID columns m_ids came from
    bool m_idsFromColumns = false;
};

} // namespace

LogReading::LogReading(const QString &instrumentId, const QString &userId, const QDateTime &clock,
                       double ppm, bool overRange)
    : clock(clock), ppm(ppm), overRange(overRange) {
    if (instrumentId.isEmpty() && userId.isEmpty())
        return;
    m_ids = new ReadingIds;
    m_ids->instrument = instrumentId;
    m_ids->user = userId;
}

const QString &LogReading::instrumentId() const {
    static const QString none;
    return m_ids ? m_ids->instrument : none;
}

const QString &LogReading::userId() const {
    static const QString none;
    return m_ids ? m_ids->user : none;
}

LogReadings parseLogReadings(QByteArrayView text, QDate today) {
    Evidence evidence(today);
    walkLog(text, evidence);
    LogReadings result;
    Builder builder(result, evidence, today);
    result.lineCount = walkLog(text, builder);
    builder.finish();
    result.intervals = readingIntervals(result.records);
    result.logIntervalSeconds = result.intervals.isEmpty() ? 0 : result.intervals[0].seconds;
    return result;
}

QString loggedInstrument(const LogReadings &readings) {
    return readings.instrumentsNamed.size() == 1 ? readings.instrumentsNamed.first() : QString();
}
