// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The lines of a wire trace (link/WIRE_TRACE.md): its header, and each event
// as "<µs> <kind>[ <data>]\n".
namespace WireTrace {
inline constexpr int FormatVersion = 1;
inline constexpr int BytesPerLine = 32;

struct Header {
    QString program;      // "QXLink 1.0.0"
    QString device;       // the device the port opens
    QString lineSettings; // "9600,n,8,1"
};

// The first line and the header lines.
QByteArray headerText(const Header &header);

// One event whose data is text (open, close, speed, lines, lost, note); a
// line break in the text becomes a space.
QByteArray eventLine(qint64 micros, QByteArrayView kind, const QString &text = {});

// Bytes as hex, BytesPerLine to a line, every line with the same time;
// nothing for no bytes.
QByteArray byteLines(qint64 micros, QByteArrayView kind, QByteArrayView bytes);
} // namespace WireTrace
