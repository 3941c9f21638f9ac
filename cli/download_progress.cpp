// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_progress.h"

#include <QLocale>
#include <unistd.h>

// Shows how far a download has come, in a style fixed when the object is made: a bar redrawn on
// each update, a line at each new step, or nothing. The caller reports running totals through
// update and ends with finish, which marks completion and closes the bar's line. Both styles share
// percent, which holds back 100 until the end has been confirmed. An expected count of 0 switches
// to plain line counts.
DownloadProgress::Style DownloadProgress::styleFor(FILE *stream, bool quiet) {
    if (quiet)
        return Style::Off;
    return ::isatty(fileno(stream)) ? Style::Bar : Style::Lines;
}

DownloadProgress::DownloadProgress(Style style, FILE *stream, qint64 expectedLines)
    : m_style(style), m_stream(stream), m_expected(expectedLines) {}

// Short of 100 % until the end mark: the meter may hold more than it said.
int DownloadProgress::percent() const {
    if (m_complete)
        return 100;
    // Divides by the expected count, so callers must rule out 0 first. With 1000 expected, 250
    // lines give 25, and both 1000 and 1200 give 99.
    return int(qMin<qint64>(99, m_lines * 100 / m_expected));
}

void DownloadProgress::update(qint64 bytes, qint64 lines) {
    m_bytes = bytes;
    m_lines = lines;
    switch (m_style) {
    case Style::Off:
        return;
    case Style::Bar:
        print(barText(), true);
        return;
    case Style::Lines:
        if (m_expected > 0) {
            // At 37 % the step is 3 and "30%" is printed once. A jump from 8 % to 47 % prints
            // "40%" alone, and step 0 is not printed. The cap of 99 makes 90 the last line from
            // here.
            const int step = percent() / 10;
            if (step > m_shownStep) {
                m_shownStep = step;
                print(QStringLiteral("Log download: %1%").arg(step * 10), false);
            }
        } else if (lines / LinesBetween > m_shownStep) {
            // Without a total the step counts thousands: 2500 lines give step 2 and the text "2000
            // lines received".
            m_shownStep = int(lines / LinesBetween);
            print(QStringLiteral("Log download: %1 lines received").arg(m_shownStep * LinesBetween),
                  false);
        }
        return;
    }
}

void DownloadProgress::finish(bool complete) {
    // Must be set before the bar is drawn, since percent reads it to allow 100.
    m_complete = complete;
    if (m_style == Style::Bar) {
        print(barText(), true);
        // Ends the redrawn line, also after a broken download, so that later output starts on a
        // line of its own.
        std::fputc('\n', m_stream);
    } else if (m_style == Style::Lines && complete) {
        print(m_expected > 0 ? QStringLiteral("Log download: %1%").arg(100)
                             : QStringLiteral("Log download: %1 lines received").arg(m_lines),
              false);
    }
    std::fflush(m_stream);
}

QString DownloadProgress::barText() const {
    // The C locale keeps the number's form the same whatever the user's language.
    const QString size = QLocale::c().formattedDataSize(m_bytes, 1, QLocale::DataSizeSIFormat);
    if (m_expected == 0)
        return QStringLiteral("Log download: %1 lines, %2").arg(m_lines).arg(size);
    // Rounded down: 50 % fills 15 of the 30 places and 99 % fills 29, so the last dot stays until
    // completion.
    const int filled = percent() * BarWidth / 100;
    const QString bar = QString(filled, u'#') + QString(BarWidth - filled, u'.');
    return QStringLiteral("Log download: %1% [%2] %3 lines, %4")
        .arg(percent(), 3)
        .arg(bar)
        .arg(m_lines)
        .arg(size);
}

// On a terminal the line is drawn over the last one: carriage return, the
// text, and the end of the line erased in case the text got shorter.
void DownloadProgress::print(const QString &text, bool inPlace) {
    const QByteArray line = QStringLiteral("qxlink-cli: ").toLocal8Bit() + text.toLocal8Bit();
    if (inPlace) {
        std::fputs("\r", m_stream);
        std::fwrite(line.constData(), 1, size_t(line.size()), m_stream);
        std::fputs("\033[K", m_stream);
    } else {
        std::fwrite(line.constData(), 1, size_t(line.size()), m_stream);
        std::fputc('\n', m_stream);
    }
    // A redrawn line has no newline, so a buffered stream could hold it back without this.
    std::fflush(m_stream);
}
