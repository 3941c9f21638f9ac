// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

// A wire trace's events as the tests read them back: the file's text is
// checked line by line, independently of the program's own formatting.
struct TraceEvent {
    qint64 micros = -1;
    QByteArray kind;
    QByteArray data; // the rest of the line, as written
};

struct TraceLines {
    QList<QByteArray> header; // the first line and the "# key: value" lines
    QList<TraceEvent> events;
    bool wellFormed = true; // every event line is "<digits> <kind>[ <data>]"

    static TraceLines read(const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {{}, {}, false};
        return parse(file.readAll());
    }

    static TraceLines parse(const QByteArray &text) {
        TraceLines trace;
        QList<QByteArray> lines = text.split('\n');
        trace.wellFormed = text.endsWith('\n');
        lines.removeLast(); // after the last line end
        for (const QByteArray &line : std::as_const(lines)) {
            if (trace.header.size() < 4) {
                trace.header << line;
                continue;
            }
            const qsizetype space = line.indexOf(' ');
            bool number = false;
            TraceEvent event;
            event.micros = line.left(space).toLongLong(&number);
            const QByteArray rest = line.mid(space + 1);
            const qsizetype dataAt = rest.indexOf(' ');
            event.kind = dataAt < 0 ? rest : rest.left(dataAt);
            event.data = dataAt < 0 ? QByteArray() : rest.mid(dataAt + 1);
            trace.wellFormed = trace.wellFormed && space > 0 && number && !event.kind.isEmpty();
            trace.events << event;
        }
        return trace;
    }

    // Every byte of the lines of `kind` ("<", ">", "drop"), in order.
    QByteArray bytes(const QByteArray &kind) const {
        QByteArray all;
        for (const TraceEvent &event : events)
            if (event.kind == kind)
                all += QByteArray::fromHex(event.data);
        return all;
    }

    // The kinds in order, with the data of the events that are not bytes:
    // "open /dev/x 9600,n,8,1", "lines cts=1", ">", "<".
    QList<QByteArray> outline() const {
        QList<QByteArray> kinds;
        for (const TraceEvent &event : events) {
            const bool bytes = event.kind == ">" || event.kind == "<" || event.kind == "drop";
            const QByteArray entry =
                bytes || event.data.isEmpty() ? event.kind : event.kind + ' ' + event.data;
            if (bytes && !kinds.isEmpty() && kinds.last() == entry)
                continue;
            kinds << entry;
        }
        return kinds;
    }

    bool timesNeverGoBack() const {
        for (qsizetype i = 1; i < events.size(); ++i)
            if (events[i].micros < events[i - 1].micros)
                return false;
        return true;
    }
};
