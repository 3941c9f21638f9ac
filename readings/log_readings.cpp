// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_readings.h"

#include "log_date_order.h"
#include "log_line.h"

namespace {

// The data lines of one log: from a title or column-name line, or a "#", to
// the next. Their date order is decided together.
class Section {
public:
    explicit Section(QDate today) : m_today(today) {}

    void setIds(const QByteArray &instrumentId, const QByteArray &userId) {
        m_instrumentId = QString::fromLatin1(instrumentId);
        m_userId = QString::fromLatin1(userId);
    }

    void add(int lineNumber, QByteArrayView text, const LogDataFields &fields) {
        m_fields.append(fields);
        if (fields.hasIds)
            m_lines.append({lineNumber, text, QString::fromLatin1(fields.instrumentId),
                            QString::fromLatin1(fields.userId), m_fields.size() - 1});
        else
            m_lines.append({lineNumber, text, m_instrumentId, m_userId, m_fields.size() - 1});
    }

    void addNotUnderstood(int lineNumber, QByteArrayView text) {
        m_lines.append({lineNumber, text, {}, {}, -1});
    }

    // Hands the section's lines over, in their order, and starts afresh with
    // no identifiers.
    void close(LogReadings &into) {
        const DateOrderFinding finding = findDateOrder(m_fields, m_today);
        into.dateOrderAssumed = into.dateOrderAssumed || finding.assumed;
        for (const Line &line : std::as_const(m_lines)) {
            const LogDataFields *fields = line.data < 0 ? nullptr : &m_fields[line.data];
            const QDate date =
                fields ? calendarDate(fields->date, finding.order, m_today) : QDate();
            if (date.isValid())
                into.records.append({line.instrumentId, line.userId,
                                     QDateTime(date, fields->time, Qt::UTC), fields->ppm});
            else
                into.notUnderstood.append({line.number, line.text.toByteArray()});
        }
        *this = Section(m_today);
    }

private:
    struct Line {
        int number;
        QByteArrayView text; // into the text being read, which outlives the section
        QString instrumentId, userId;
        qsizetype data; // index in m_fields, -1 for a line not understood
    };

    QDate m_today;
    QString m_instrumentId, m_userId; // of the standard layout's identifier line
    QList<LogDataFields> m_fields;
    QList<Line> m_lines;
};

// Reads one piece of a line (a "#" splits a line in pieces).
void readPiece(QByteArrayView piece, int lineNumber, Section &section, LogReadings &into) {
    const LogLine line = readLogLine(piece);
    switch (line.kind) {
    case LogLineKind::Blank:
    case LogLineKind::ColumnNames:
        return;
    case LogLineKind::SectionStart:
        section.close(into);
        return;
    case LogLineKind::Identifiers:
        section.setIds(line.instrumentId, line.userId);
        return;
    case LogLineKind::Data:
        section.add(lineNumber, piece, line.data);
        return;
    case LogLineKind::Unknown:
        section.addNotUnderstood(lineNumber, piece);
        return;
    }
}

// The length of the line break at `at`, 0 when there is none.
qsizetype lineBreak(QByteArrayView text, qsizetype at) {
    if (text[at] == '\r')
        return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    return text[at] == '\n' ? 1 : 0;
}

} // namespace

LogReadings parseLogReadings(QByteArrayView text, QDate today) {
    LogReadings result;
    Section section(today);
    int lineNumber = 1;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        const qsizetype breakLength = at < text.size() ? lineBreak(text, at) : 1;
        const bool endMark = at < text.size() && text[at] == '#';
        if (breakLength == 0 && !endMark)
            continue;
        readPiece(text.sliced(start, at - start), lineNumber, section, result);
        // The end mark closes the log; whatever follows it is read as well.
        if (endMark) {
            section.close(result);
            start = at + 1;
            continue;
        }
        ++lineNumber;
        at += breakLength - 1;
        start = at + 1;
    }
    section.close(result);
    return result;
}
