// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_text.h"

#include <algorithm>

void LogText::setFileBytes(QByteArray bytes) {
    clear();
    m_text = std::move(bytes);
    // Room for every line at once: growing the index of a file of empty lines
    // step by step would hold two copies of it for a moment.
    m_lineStarts.reserve(1 + m_text.count('\n') + m_text.count('\r'));
    indexFrom(0);
}

void LogText::append(QByteArrayView bytes) {
    const qsizetype from = m_text.size();
    m_text.append(bytes);
    indexFrom(from);
}

void LogText::clear() {
    m_text.clear();
    m_lineStarts = {0};
    m_longestLine = 0;
    m_endsInCr = false;
}

// Turns the line ends from `from` on into "\n" in place and indexes the lines
// they start.
void LogText::indexFrom(qsizetype from) {
    const qsizetype size = m_text.size();
    if (from == size)
        return;
    const qsizetype firstNewLine = lineCount() - 1;
    char *data = m_text.data();
    qsizetype read = from;
    qsizetype write = from;
    if (m_endsInCr && data[read] == '\n')
        ++read; // the LF of a CR LF split between two appends
    m_endsInCr = false;
    while (read < size) {
        char c = data[read++];
        if (c == '\r') {
            if (read == size)
                m_endsInCr = true;
            else if (data[read] == '\n')
                ++read;
            c = '\n';
        }
        data[write++] = c;
        if (c == '\n')
            m_lineStarts.append(quint32(write));
    }
    m_text.truncate(write);
    for (qsizetype line = firstNewLine; line < lineCount(); ++line)
        m_longestLine = std::max(m_longestLine, lineLength(line));
}

qsizetype LogText::lineLength(qsizetype line) const {
    const qsizetype end = line + 1 < lineCount() ? m_lineStarts[line + 1] - 1 : m_text.size();
    return end - m_lineStarts[line];
}

QByteArrayView LogText::line(qsizetype line) const {
    return QByteArrayView(m_text).sliced(m_lineStarts[line], lineLength(line));
}

qsizetype LogText::lineAt(qsizetype position) const {
    if (position <= 0)
        return 0;
    const auto after = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), position);
    return after - m_lineStarts.cbegin() - 1;
}

QString LogText::text(qsizetype from, qsizetype to) const {
    from = std::clamp<qsizetype>(from, 0, size());
    to = std::clamp<qsizetype>(to, from, size());
    return QString::fromLatin1(QByteArrayView(m_text).sliced(from, to - from));
}

QByteArray LogText::fileBytes() const {
    QByteArray bytes;
    bytes.reserve(m_text.size() + lineCount() - 1);
    for (qsizetype i = 0; i < lineCount(); ++i) {
        if (i > 0)
            bytes.append("\r\n");
        bytes.append(line(i));
    }
    return bytes;
}
