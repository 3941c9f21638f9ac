// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdio>

// The progress of a log download on standard error: a bar redrawn in place on
// a terminal, a line at every tenth otherwise (a log file, a pipe), nothing
// with --quiet. The share is of the lines the meter said it holds; without
// that count the lines received are shown. Not translated, as all of the
// command line's output: scripts read it.
class DownloadProgress {
public:
    enum class Style { Bar, Lines, Off };
    static constexpr int BarWidth = 30;
    // Lines between two progress lines when the total is not known.
    static constexpr qint64 LinesBetween = 1000;

    // A bar when `stream` is a terminal, lines otherwise, nothing when `quiet`.
    static Style styleFor(FILE *stream, bool quiet);

    // `expectedLines` 0: the total is not known.
    DownloadProgress(Style style, FILE *stream, qint64 expectedLines);
    // Everything received so far.
    void update(qint64 bytes, qint64 lines);
    // The download ended, `complete` when with the meter's end mark.
    void finish(bool complete);

private:
    int percent() const;
    QString barText() const;
    void print(const QString &text, bool inPlace);

    const Style m_style;
    FILE *const m_stream;
    const qint64 m_expected;
    qint64 m_bytes = 0;
    qint64 m_lines = 0;
    int m_shownStep = 0; // tenths, or thousands of lines, printed so far
    bool m_complete = false;
};
