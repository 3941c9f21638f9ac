// SPDX-License-Identifier: GPL-3.0-or-later
// The run window's reply to the reading poll: the failure it may be, the
// reading it becomes, its status text and its place on the chart.
#include "chart_picture.h"
#include "chart_scale.h"
#include "default_setup.h"
#include "empty_settings_store.h"
#include "fuzz_check.h"
#include "poll_reply.h"
#include "run_series.h"
#include "setupdef.h"
#include "text_to_number.h"

#include <QDateTime>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray reply(reinterpret_cast<const char *>(data), qsizetype(size));
    if (pollFailureText(reply))
        return 0;
    for (bool european : {false, true})
        FUZZ_CHECK(readingStatusText(reply, european).endsWith(QStringLiteral(" ppm")));

    static const ChartScale scale = [] {
        Setupdef defs;
        Fill_Default_Setup(EmptySettingsStore(), defs);
        return Set_Dependent_Values(defs.Setup, QSize(600, 300));
    }();
    // A minute of readings on the chart, this one the newest.
    static const QDateTime polledAt = QDateTime::currentDateTime();
    RunSeries series;
    for (int i = 0; i < 60; ++i)
        FUZZ_CHECK(series.append(float(i), polledAt));
    FUZZ_CHECK(series.append(float(Text_To_Number(reply)), polledAt));
    series.viewNewest();
    // Readings off the scale are drawn on its edges.
    for (const QLineF &line : drawChart(series, scale, true, true).trace)
        for (qreal y : {line.y1(), line.y2()})
            FUZZ_CHECK(y >= 0 && y <= scale.ChartHeight);
    return 0;
}
