// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_choice.h"

#include <QStringList>

namespace LineChoice {

// Converts menu indexes and settings text to numbers, and a character count to its time on the
// line.
int portNumber(int portIndex) {
    return portIndex + 1;
}

int baudRate(int baudIndex) {
    // Index 0 gives 9600, index 3 gives 1200 and index 6, the last, gives 150.
    return 9600 >> baudIndex;
}

QString lineSettings(int baudRate) {
    return QString::number(baudRate) + QStringLiteral(",n,8,1");
}

int rateOf(const QString &lineSettings) {
    const QStringList parts = lineSettings.split(u',');
    bool ok = false;
    const int rate = parts.value(0).toInt(&ok);
    const bool shapeOk = parts.size() == 4 && parts[1].compare(u"n", Qt::CaseInsensitive) == 0 &&
                         parts[2] == u"8" && parts[3] == u"1";
    return ok && shapeOk && rate > 0 ? rate : 0;
}

std::chrono::microseconds lineTime(int rate, qint64 characters) {
    const int slowest = baudRate(BaudItems - 1);
    // One character at 9600 is 10 * 1000000 / 9600 = 1041 us, at 150 it is 66666 us.
    return std::chrono::microseconds(characters * 10 * 1000000 / (rate > 0 ? rate : slowest));
}

} // namespace LineChoice
