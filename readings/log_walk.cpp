// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_walk.h"

#include "log_words.h"

#include <optional>

namespace {

bool hasDigit(QByteArrayView line) {
    for (char c : line) {
        if (c >= '0' && c <= '9')
            return true;
    }
    return false;
}

// What the header lines of one log have said so far.
class Section {
public:
    explicit Section(LogWalkSink &sink) : m_sink(sink) {}

    void restart() {
        m_columns.reset();
        m_readingSeen = false;
        m_candidate.instrumentId.clear();
        m_candidate.userId.clear();
        m_candidate.idColumns = nullptr;
        m_candidate.columns = nullptr;
    }

    void read(int lineNumber, QByteArrayView piece) {
        const QByteArrayView line = piece.trimmed();
        if (line.isEmpty())
            return;
        if (line.front() == '7' && isLogTitle(line)) {
            restart();
            return;
        }
        if ((isAsciiLetter(line.front()) || line.front() == '"') && readHeader(line))
            return;
        if (auto reading = readReadingLine(line)) {
            if (reading->severalNumbers)
                valueFromColumn(line, *reading);
            m_readingSeen = true;
            m_candidate.lineNumber = lineNumber;
            m_candidate.text = piece;
            m_candidate.reading = *reading;
            m_candidate.commaShownByLayout =
                !reading->commaSeparated || (m_columns && m_columns->separator == ',' &&
                                             reading->commaFields == m_columns->count + 1);
            m_sink.candidate(m_candidate);
            return;
        }
        // Words above the readings are a header, in whatever wording.
        if (!m_readingSeen && !hasDigit(line))
            return;
        m_sink.notUnderstood(lineNumber, piece);
    }

private:
    // Of several numbers, the one in the column named for the value.
    void valueFromColumn(QByteArrayView line, LogLineReading &reading) const {
        if (!m_columns || m_columns->value < 0 || reading.commaFields > m_columns->count + 1)
            return;
        const QByteArray field = columnField(line, *m_columns, m_columns->value);
        reading.value = readLogNumber(field);
        if (reading.value && reading.value->unit)
            reading.unit = reading.value->unit;
        reading.severalNumbers = !reading.value;
    }

    bool readHeader(QByteArrayView line) {
        if (const auto columns = readColumnNames(line)) {
            m_columns = *columns;
            m_readingSeen = false;
            m_candidate.idColumns = m_columns->namesIds() ? &*m_columns : nullptr;
            m_candidate.columns = &*m_columns;
            return true;
        }
        const auto ids = readIdentifiers(line);
        if (!ids)
            return false;
        if (!ids->instrumentId.isNull()) {
            m_candidate.instrumentId = QString::fromLatin1(ids->instrumentId);
            m_sink.instrumentNamed(m_candidate.instrumentId);
        }
        if (!ids->userId.isNull())
            m_candidate.userId = QString::fromLatin1(ids->userId);
        return true;
    }

    LogWalkSink &m_sink;
    std::optional<LogColumns> m_columns;
    bool m_readingSeen = false;
    // The IDs and ID columns of the header lines stay in it from line to line.
    CandidateLine m_candidate;
};

// The length of the line break at `at`, 0 when there is none.
qsizetype lineBreak(QByteArrayView text, qsizetype at) {
    if (text[at] == '\r')
        return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    return text[at] == '\n' ? 1 : 0;
}

} // namespace

int walkLog(QByteArrayView text, LogWalkSink &sink) {
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    Section section(sink);
    int lineNumber = 1;
    qsizetype start = 0;
    bool quoted = false; // a "#" in double quotes is part of a field
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text[at];
        quoted = c == '"' ? !quoted : quoted;
        if (c != '\r' && c != '\n' && (c != '#' || quoted))
            continue;
        quoted = false;
        section.read(lineNumber, text.sliced(start, at - start));
        start = at + 1;
        if (c == '#') {
            section.restart();
            continue;
        }
        at += lineBreak(text, at) - 1;
        start = at + 1;
        ++lineNumber;
    }
    section.read(lineNumber, text.sliced(start));
    // A last line break ends the last line rather than starting one.
    const bool emptyLastLine =
        text.isEmpty() || (start == text.size() && (text.back() == '\r' || text.back() == '\n'));
    return emptyLastLine ? lineNumber - 1 : lineNumber;
}
