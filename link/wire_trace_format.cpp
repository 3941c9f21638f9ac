// SPDX-License-Identifier: GPL-3.0-or-later
#include "wire_trace_format.h"

namespace WireTrace {
namespace {
// Each break character is replaced on its own, so CR LF becomes two spaces and the length stays
// the same. A raw break would split one event or header entry into two lines.
QByteArray oneLine(const QString &text) {
    QString line = text;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    return line.toUtf8();
}

QByteArray lineStart(qint64 micros, QByteArrayView kind) {
    return QByteArray::number(micros) + ' ' + kind.toByteArray();
}
} // namespace

QByteArray headerText(const Header &header) {
    return "QXLink wire trace " + QByteArray::number(FormatVersion) + '\n' +
           "# program: " + oneLine(header.program) + '\n' + "# device: " + oneLine(header.device) +
           '\n' + "# speed: " + oneLine(header.lineSettings) + '\n';
}

// With no text the line ends right after the kind, with no trailing space: "1500 close\n".
QByteArray eventLine(qint64 micros, QByteArrayView kind, const QString &text) {
    QByteArray line = lineStart(micros, kind);
    if (!text.isEmpty())
        line += ' ' + oneLine(text);
    return line + '\n';
}

// The prefix is built once, so 70 bytes give lines of 32, 32 and 6 bytes that all carry the same
// time.
QByteArray byteLines(qint64 micros, QByteArrayView kind, QByteArrayView bytes) {
    const QByteArray start = lineStart(micros, kind) + ' ';
    QByteArray lines;
    for (qsizetype at = 0; at < bytes.size(); at += BytesPerLine)
        lines += start +
                 bytes.sliced(at, std::min<qsizetype>(BytesPerLine, bytes.size() - at))
                     .toByteArray()
                     .toHex(' ') +
                 '\n';
    return lines;
}
} // namespace WireTrace
