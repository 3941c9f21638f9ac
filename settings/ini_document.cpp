// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_document.h"

namespace {
bool sameName(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Percent signs are decoded after trimming, so an encoded blank at an end survives: "%20Key" gives
// a name that starts with a blank.
QString decodedName(QByteArrayView raw) {
    const QByteArray name = raw.trimmed().toByteArray();
    return QString::fromUtf8(name.contains('%') ? QByteArray::fromPercentEncoding(name) : name);
}

// A value in double quotes may hold blanks at its ends and line breaks.
QString decodedValue(QByteArrayView raw) {
    const QString text = QString::fromUtf8(raw);
    // The length test keeps a lone quote, which both starts and ends the text, from being taken as
    // a quoted value.
    if (text.size() < 2 || !text.startsWith(u'"') || !text.endsWith(u'"'))
        return text;
    QString plain;
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        QChar c = text[i];
        // A backslash right before the closing quote has nothing to escape and is kept: "a\" gives
        // a\. Without the bound the closing quote would be read as part of the value.
        if (c == u'\\' && i + 1 < text.size() - 1) {
            c = text[++i];
            c = c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c;
        }
        plain += c;
    }
    return plain;
}

QByteArray encodedValue(const QString &text) {
    // Quotes are used only where the plain form would not read back the same: parse() strips
    // blanks at the ends, a leading quote looks like a quoted value, and a line break would split
    // the line. A backslash alone needs none, as decodedValue() leaves unquoted text as it is.
    const bool plain = text == text.trimmed() && !text.startsWith(u'"') && !text.contains(u'\n') &&
                       !text.contains(u'\r');
    if (plain)
        return text.toUtf8();
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text)
        quoted += c == u'\n'                ? QStringLiteral("\\n")
                  : c == u'\r'              ? QStringLiteral("\\r")
                  : c == u'"' || c == u'\\' ? QString(u'\\') + c
                                            : QString(c);
    return (quoted + u'"').toUtf8();
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
} // namespace

// Splits the file into lines and keeps each line's ending beside its text, so that content() gives
// back the same bytes for lines nobody changed. A CR counts as part of an ending only before a LF.
// A last line without a newline gets an empty ending.
IniDocument::IniDocument(const QByteArray &content) {
    static const QByteArray Lf = "\n";
    static const QByteArray CrLf = "\r\n";
    m_lines.reserve(content.count('\n') + 1);
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype newline = content.indexOf('\n', start);
        const qsizetype end = newline < 0 ? content.size() : newline;
        QByteArray text = content.sliced(start, end - start);
        QByteArray ending;
        if (newline >= 0)
            ending = text.endsWith('\r') ? CrLf : Lf;
        if (ending == CrLf)
            text.chop(1);
        m_lines.append(parse(std::move(text), std::move(ending)));
        start = end + 1;
    }
    index();
}

IniDocument::Line IniDocument::parse(QByteArray text, QByteArray ending) {
    Line line;
    line.text = std::move(text);
    line.ending = std::move(ending);
    const QByteArray trimmed = line.text.trimmed();
    // Blank lines, comments and, further down, lines without "=" keep the default kind. They are
    // not indexed but stay in m_lines, so they are written back.
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
        return line;
    if (trimmed.startsWith('[') && trimmed.contains(']')) {
        line.kind = Line::Section;
        // For "[Defaults]" the bracket is at 9, so 8 bytes are taken from position 1.
        line.name = decodedName(QByteArrayView(trimmed).sliced(1, trimmed.lastIndexOf(']') - 1));
        return line;
    }
    // The first "=" ends the name; later ones belong to the value.
    const qsizetype equals = line.text.indexOf('=');
    if (equals < 0)
        return line;
    line.kind = Line::Entry;
    line.name = decodedName(QByteArrayView(line.text).first(equals));
    qsizetype begin = equals + 1;
    qsizetype end = line.text.size();
    while (begin < end && isBlank(line.text[begin]))
        ++begin;
    while (end > begin && isBlank(line.text[end - 1]))
        --end;
    // The value's place is kept in bytes of the raw line, so that setValue() can replace just that
    // part. "Name0 = STANDARD" gives start 8 and length 8.
    line.valueStart = begin;
    line.valueLength = end - begin;
    return line;
}

QString IniDocument::key(const QString &section, const QString &name) {
    // The line feed keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would
    // share a key.
    return section.toCaseFolded() + u'\n' + name.toCaseFolded();
}

// Big hand-kept files are read often at start: look values up by name, not line by line.
void IniDocument::index() {
    m_index.clear();
    m_index.reserve(m_lines.size());
    // Of several entries with the same section and name the first one counts, for reading and for
    // setValue() alike.
    const auto addFirst = [this](const QString &key, qsizetype line) {
        if (!m_index.contains(key))
            m_index.insert(key, line);
    };
    // Entries above the first header are filed under an empty section name.
    QString section;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.kind == Line::Section)
            section = line.name;
        else if (line.kind == Line::Entry)
            addFirst(key(section, line.name), i);
    }
}

qsizetype IniDocument::find(const QString &section, const QString &name) const {
    return m_index.value(key(section, name), -1);
}

// Gives nothing when the entry is missing, but an empty text when it is there without a value.
std::optional<QString> IniDocument::value(const QString &section, const QString &name) const {
    const qsizetype i = find(section, name);
    if (i < 0)
        return std::nullopt;
    const Line &line = m_lines[i];
    return decodedValue(QByteArrayView(line.text).sliced(line.valueStart, line.valueLength));
}

// The last value line of the first section of that name, else its header; -1 without one.
qsizetype IniDocument::lastLineOfSection(const QString &section) const {
    qsizetype last = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.kind == Line::Section) {
            // Stops at the next header, so a later section of the same name is not looked at.
            if (last >= 0)
                break;
            if (sameName(line.name, section))
                last = i;
        } else if (last >= 0 && line.kind == Line::Entry) {
            last = i;
        }
    }
    return last;
}

QByteArray IniDocument::newLineEnding() const {
    for (const Line &line : m_lines)
        if (!line.ending.isEmpty())
            return line.ending;
    return "\n";
}

// Changes the first matching entry in place, else adds one at the end of its section, else adds
// the section at the end of the document.
void IniDocument::setValue(const QString &section, const QString &name, const QString &text) {
    const QByteArray value = encodedValue(text);
    if (const qsizetype i = find(section, name); i >= 0) {
        Line &line = m_lines[i];
        line.text.replace(line.valueStart, line.valueLength, value);
        // The length must follow the new bytes, or the next value() would cut the line wrongly:
        // "01:00" replaced by "0:01" goes from 5 to 4. No line moves, so the index stays valid.
        line.valueLength = value.size();
        return;
    }
    const QByteArray ending = newLineEnding();
    const QByteArray entry = name.toUtf8() + '=' + value;
    if (const qsizetype last = lastLineOfSection(section); last >= 0) {
        // A last line without an ending would otherwise run into the new entry.
        if (m_lines[last].ending.isEmpty())
            m_lines[last].ending = ending;
        m_lines.insert(last + 1, parse(entry, ending));
        // The insertion shifts the lines after it, so their stored positions have to be rebuilt.
        index();
        return;
    }
    if (!m_lines.isEmpty()) {
        if (m_lines.last().ending.isEmpty())
            m_lines.last().ending = ending;
        // One blank line sets the new section off, unless the document already ends with one or is
        // empty.
        if (!m_lines.last().text.trimmed().isEmpty())
            m_lines.append(parse({}, ending));
    }
    m_lines.append(parse('[' + section.toUtf8() + ']', ending));
    m_lines.append(parse(entry, ending));
    index();
}

QByteArray IniDocument::content() const {
    QByteArray all;
    for (const Line &line : m_lines)
        all += line.text + line.ending;
    return all;
}
